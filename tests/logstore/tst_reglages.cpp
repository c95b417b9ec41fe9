/*
 * Tests SettingsStore, the INI-backed settings keyed by Reglage. Each setting lives either in the
 * common section "Setup " or in a section named "Setup " plus the station's call sign. A store
 * over a missing file gives defaults and writes nothing until a value is set. The tests reopen the
 * store on the same file to prove values persist, and read the file through QSettings to fix the
 * section and key names. A blocked folder checks that a failed write is told once through
 * ScriptedMessages while values stay readable. A last check shows that rewrites keep the file's
 * permissions.
 */
#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/Session.h"

#include "logstore/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

using namespace vyr;
using vyr::test::TestFolder;

class TestReglages : public QObject
{
    Q_OBJECT
private slots:
    void emptyStoreGivesDefaults();
    void stationsKeepTheirOwnSections();
    void storedCallSignIsChecked_data();
    void storedCallSignIsChecked();
    void positions_data();
    void positions();
    void sectionsAndKeysAsOtherToolsSeeThem();
    void failedWriteToldOnce();
    void writeKeepsPermissions();
    void radioKeys_data();
    void radioKeys();
};

// Each default below is what lire gives for a key absent from the file.
void TestReglages::emptyStoreGivesDefaults()
{
    TestFolder dir;
    SettingsStore s(dir.file("DID.ini"));
    QCOMPARE(s.indicatifStation(), QStringLiteral("FXXXX"));
    // The third argument is the count of choices: 12 bands and 3 modes. A stored position is kept
    // only within 0 to count-1, or when it is -1, and any other value reads as 0.
    QCOMPARE(s.lirePosition(Reglage::BandeUtilisee, "F1ABC", 12), 0);
    QCOMPARE(s.lirePosition(Reglage::ModeUtilise, "F1ABC", 3), 0);
    QCOMPARE(s.lire(Reglage::DateAuto, "F1ABC"), QStringLiteral("Oui"));
    QCOMPARE(s.lire(Reglage::MajAuto, "F1ABC"), QStringLiteral("Non"));
    QCOMPARE(s.lire(Reglage::Revision, "F1ABC"), QStringLiteral("V1.0.0"));
    QCOMPARE(s.lire(Reglage::RevisionListe, "F1ABC"), QStringLiteral("Rev 000 01/01/12"));
    QCOMPARE(s.lire(Reglage::BandeCluster, "F1ABC"), QStringLiteral("0"));
    QCOMPARE(s.lire(Reglage::ServeurListe), QString());
    // Reading never creates a key.
    QVERIFY(!s.existe(Reglage::DateAuto, "F1ABC"));
    QVERIFY(!QFile::exists(dir.file("DID.ini")));
}

void TestReglages::stationsKeepTheirOwnSections()
{
    TestFolder dir;
    {
        SettingsStore s(dir.file("DID.ini"));
        s.ecrire(Reglage::IndicatifStation, "F1AAA");
        s.ecrire(Reglage::BandeUtilisee, "4", "F1AAA");
        s.ecrire(Reglage::MajAuto, "Oui", "F1AAA");
        s.ecrire(Reglage::DateAuto, "Non", "F1AAA");
        s.ecrire(Reglage::BandeUtilisee, "8", "F2BBB");
    }
    SettingsStore s(dir.file("DID.ini")); // as at the next start
    QCOMPARE(s.indicatifStation(), QStringLiteral("F1AAA"));
    QCOMPARE(s.lirePosition(Reglage::BandeUtilisee, "F1AAA", 12), 4);
    QCOMPARE(s.lirePosition(Reglage::BandeUtilisee, "F2BBB", 12), 8);
    QCOMPARE(s.lire(Reglage::MajAuto, "F1AAA"), QStringLiteral("Oui"));
    // F2BBB never set MajAuto or DateAuto, so it gets the defaults "Non" and "Oui" and nothing
    // from F1AAA's section.
    QCOMPARE(s.lire(Reglage::MajAuto, "F2BBB"), QStringLiteral("Non"));
    QCOMPARE(s.lire(Reglage::DateAuto, "F2BBB"), QStringLiteral("Oui"));
}

// A stored call sign is used only when it passes the checks these rows show: at most twelve
// characters, no slash, no dot, no small letters and not empty. Any other value gives FXXXX.
void TestReglages::storedCallSignIsChecked_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("used");
    QTest::newRow("valid") << "Q1ABC_P"
                           << "Q1ABC_P";
    QTest::newRow("twelve characters") << "ABCDEFGHIJ12"
                                       << "ABCDEFGHIJ12";
    QTest::newRow("thirteen") << "ABCDEFGHIJ123"
                              << "FXXXX";
    QTest::newRow("path") << "../../etc/x"
                          << "FXXXX";
    QTest::newRow("slash") << "Q1ABC/P"
                           << "FXXXX";
    QTest::newRow("small letters") << "q1abc"
                                   << "FXXXX";
    QTest::newRow("empty") << ""
                           << "FXXXX";
}

void TestReglages::storedCallSignIsChecked()
{
    QFETCH(QString, stored);
    QFETCH(QString, used);
    TestFolder dir;
    SettingsStore s(dir.file("DID.ini"));
    s.ecrire(Reglage::IndicatifStation, stored);
    QCOMPARE(s.indicatifStation(), used);
}

void TestReglages::positions_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("position");
    QTest::newRow("first") << "0" << 0;
    QTest::newRow("last") << "11" << 11;
    QTest::newRow("typed by hand") << "-1" << -1;
    // With a count of 12, "12" is out of range and reads as 0, while "11" is kept.
    QTest::newRow("past the list") << "12" << 0;
    QTest::newRow("below -1") << "-2" << 0;
    QTest::newRow("not a number") << "abc" << 0;
}

void TestReglages::positions()
{
    QFETCH(QString, stored);
    QFETCH(int, position);
    TestFolder dir;
    SettingsStore s(dir.file("DID.ini"));
    s.ecrire(Reglage::BandeUtilisee, stored, "F1ABC");
    QCOMPARE(s.lirePosition(Reglage::BandeUtilisee, "F1ABC", 12), position);
}

void TestReglages::sectionsAndKeysAsOtherToolsSeeThem()
{
    TestFolder dir;
    {
        SettingsStore s(dir.file("DID.ini"));
        s.ecrire(Reglage::IndicatifStation, "Q1ABC_P");
        s.ecrire(Reglage::ModeUtilise, "1", "Q1ABC_P");
    }
    QSettings raw(dir.file("DID.ini"), QSettings::IniFormat);
    // The common section's name ends with a blank. The station's call sign is written in the
    // common section, while the mode goes to the station's own section.
    QCOMPARE(raw.childGroups(), (QStringList { "Setup ", "Setup Q1ABC_P" }));
    QCOMPARE(raw.value("Setup /Indicatif Station").toString(), QStringLiteral("Q1ABC_P"));
    QCOMPARE(raw.value("Setup Q1ABC_P/Mode Utilise").toString(), QStringLiteral("1"));
}

// A store that cannot be written (its folder is a file here: the same for root as for anyone)
// is told once in French, not at every write, and the values stay readable for the session.
void TestReglages::failedWriteToldOnce()
{
    TestFolder dir;
    // A plain file named "bloque" stands where the folder should be, so the store can never be
    // written.
    dir.write("bloque", "not a folder");
    const QString chemin = dir.file("bloque/DID.ini");
    SettingsStore s(chemin);
    vyr::test::ScriptedMessages messages;
    vyr::test::FixedClock horloge;
    // The Session shares this store and message sink, so its write counts toward the one message
    // as well.
    Session session(dir.path(), s, messages, horloge);
    s.ecrire(Reglage::IndicatifStation, "F1AAA");
    session.ecrireStation(Reglage::BandeUtilisee, "4");
    s.ecrire(Reglage::MajAuto, "Oui", "F1AAA");
    // There were three writes, yet exactly one message is shown, and synchroniser reports the
    // failure.
    QVERIFY(!s.synchroniser());
    QCOMPARE(messages.shown,
             QStringList { QString::fromUtf8("Les réglages n'ont pas pu être enregistrés dans « %1 » (disque plein, "
                                             "dossier en lecture seule ou introuvable).\nLes choix faits maintenant "
                                             "seront perdus à la fermeture du programme.")
                               .arg(QDir::toNativeSeparators(chemin)) });
    // The value written this session is still returned from memory.
    QCOMPARE(s.lire(Reglage::MajAuto, "F1AAA"), QStringLiteral("Oui"));
}

// The settings file is replaced at each write; the permissions the operator gave it stay.
void TestReglages::writeKeepsPermissions()
{
    TestFolder dir;
    {
        SettingsStore s(dir.file("DID.ini"));
        s.ecrire(Reglage::IndicatifStation, "F1AAA");
    }
    QCOMPARE(::chmod(QFile::encodeName(dir.file("DID.ini")).constData(), 0600), 0);
    SettingsStore s(dir.file("DID.ini"));
    s.ecrire(Reglage::IndicatifStation, "F2BBB");
    QVERIFY(s.synchroniser());
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(dir.file("DID.ini")).constData(), &st), 0);
    // The 07777 mask keeps the permission and special bits and drops the file-type bits.
    QCOMPARE(int(st.st_mode & 07777), 0600);
    // A fresh store over the file proves that the new value reached the disk.
    QCOMPARE(SettingsStore(dir.file("DID.ini")).indicatifStation(), QStringLiteral("F2BBB"));
}

void TestReglages::radioKeys_data()
{
    QTest::addColumn<int>("reglage");
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("defaut");
    QTest::addColumn<QString>("valeur");
    // Each row gives a radio setting, its key name, its default and a value to write. The setting
    // travels as an int in the data table and is cast back below.
    QTest::newRow("on or off") << int(Reglage::RadioActive) << "Radio Active"
                               << "Non"
                               << "Oui";
    QTest::newRow("model") << int(Reglage::RadioModele) << "Radio Modele"
                           << ""
                           << "1035";
    QTest::newRow("port") << int(Reglage::RadioPort) << "Radio Port"
                          << ""
                          << "/dev/ttyUSB0";
    QTest::newRow("speed") << int(Reglage::RadioVitesse) << "Radio Vitesse"
                           << "0"
                           << "38400";
}

// One radio per computer: its settings are in the common section, whatever the station.
void TestReglages::radioKeys()
{
    QFETCH(int, reglage);
    QFETCH(QString, cle);
    QFETCH(QString, defaut);
    QFETCH(QString, valeur);
    const Reglage r = Reglage(reglage);
    TestFolder dir;
    {
        SettingsStore s(dir.file("DID.ini"));
        QCOMPARE(s.lire(r), defaut);
        s.ecrire(Reglage::IndicatifStation, "F1ABC");
        s.ecrire(r, valeur);
    }
    QSettings raw(dir.file("DID.ini"), QSettings::IniFormat);
    // Although a station's call sign was set, only the common section exists, so no radio key went
    // to a station section.
    QCOMPARE(raw.childGroups(), QStringList { "Setup " });
    QCOMPARE(raw.value("Setup /" + cle).toString(), valeur);
    SettingsStore s(dir.file("DID.ini"));
    QCOMPARE(s.lire(r), valeur);
}

QTEST_GUILESS_MAIN(TestReglages)
#include "tst_reglages.moc"
