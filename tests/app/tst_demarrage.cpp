// The real executable started as a new process with --premier-message, the way the package's
// check starts the unpacked program: on a fresh data folder it reaches its first-start message,
// writes it and leaves cleanly.
#include "ProgrammeReel.h"
#include "TestFolder.h"
#include "logstore/LigneQso.h"
#include "logstore/SettingsStore.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <chrono>

using namespace vyr;

class TestDemarrage : public QObject
{
    Q_OBJECT
private slots:
    void premierMessage_data();
    void premierMessage();
    void moteurWebJamaisCharge();
    void graphiquesPasChargesAuDemarrage();
    void mesureDemarrage();
};

void TestDemarrage::premierMessage_data()
{
    QTest::addColumn<bool>("stationChoisie");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("sortie");
    QTest::addColumn<QByteArray>("erreurs");
    QTest::newRow("fresh data folder") << false << 0
                                       << QByteArray("\nPremiere installation, vous devez entrer votre Indicatif\n\n\n")
                                       << QByteArray();
    QTest::newRow("station already set: no message")
        << true << 1 << QByteArray()
        << QByteArray("VYR_DID --premier-message : le programme a démarré sans afficher de message.\n");
}

void TestDemarrage::premierMessage()
{
    QFETCH(bool, stationChoisie);
    QFETCH(int, code);
    QFETCH(QByteArray, sortie);
    QFETCH(QByteArray, erreurs);
    vyr::test::TestFolder maison;
    const QString config = maison.file("config");
    const QString donnees = maison.file("donnees");
    if (stationChoisie) {
        SettingsStore reglages(config + "/VYR_DID/DID.ini");
        reglages.ecrire(Reglage::IndicatifStation, "F1TST");
        reglages.synchroniser();
        QDir().mkpath(donnees + "/VYR_DID");
        maison.write("donnees/VYR_DID/F1TST_DID.log", QByteArray());
    }

    QProcess programme;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", maison.path());
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("XDG_DATA_HOME", donnees);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    programme.setProcessEnvironment(env);
    programme.start(QStringLiteral(VYR_PROGRAMME), { "--premier-message" });
    QVERIFY(programme.waitForFinished(60000));
    QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programme.readAllStandardOutput(), sortie);
    // Nothing else said on stderr but our own words (the offscreen platform's notes aside).
    QByteArray dit = programme.readAllStandardError();
    QByteArray propres;
    for (const QByteArray& ligne : dit.split('\n')) {
        if (!ligne.isEmpty() && !ligne.startsWith("QStandardPaths:") && !ligne.startsWith("This plugin does not"))
            propres += ligne + '\n';
    }
    QCOMPARE(propres, erreurs);
    QCOMPARE(programme.exitCode(), code);
    // The data folder is made at start.
    QVERIFY(QFileInfo(donnees + "/VYR_DID").isDir());
}

void TestDemarrage::moteurWebJamaisCharge()
{
    // In the real program, up to its first-start message, no library of the browser engine's
    // (nor Qt Quick, Qml) is loaded.
    vyr::test::TestFolder maison;
    const vyr::test::Lancement l = vyr::test::lancer(QStringLiteral(VYR_PROGRAMME), { "--premier-message" }, maison);
    QCOMPARE(l.code, 0);
    const QStringList& charges = l.noms;
    QStringList moteur;
    for (const QString& nom : charges) {
        if (nom.contains(QRegularExpression(QStringLiteral("^libQt6(WebEngine|Quick|Qml)"))))
            moteur << nom;
    }
    // What was loaded is seen: the widgets and the platform plugin.
    QVERIFY2(charges.contains("libQt6Widgets.so.6"), qPrintable(charges.join(' ')));
    QVERIFY2(charges.contains("libqoffscreen.so"), qPrintable(charges.join(' ')));
    QCOMPARE(moteur, QStringList());
}

void TestDemarrage::graphiquesPasChargesAuDemarrage()
{
    // The real program on a log, up to its first painted, idle window (the start-up benchmark's
    // option): neither Qt Charts nor the program's charts module is loaded (they load when the
    // statistics window opens).
    vyr::test::TestFolder maison;
    vyr::test::preparerStation(maison);
    const vyr::test::Lancement l = vyr::test::lancer(QStringLiteral(VYR_PROGRAMME), { "--bench-demarrage" }, maison);
    QCOMPARE(l.code, 0);
    const QStringList& charges = l.noms;
    QStringList graphiques;
    for (const QString& nom : charges) {
        if (nom.contains(QRegularExpression(QStringLiteral("^lib(Qt6Charts|vyr_graphiques)"))))
            graphiques << nom;
    }
    QVERIFY2(charges.contains("libQt6Widgets.so.6"), qPrintable(charges.join(' ')));
    QVERIFY2(charges.contains("libqoffscreen.so"), qPrintable(charges.join(' ')));
    QCOMPARE(graphiques, QStringList());
}

void TestDemarrage::mesureDemarrage()
{
    // The benchmark's start option: the program starts on its log, paints its window, prints the
    // instant it was painted and idle (the monotonic clock, the same as this process's) and its
    // peak memory, and leaves with 0.
    vyr::test::TestFolder maison;
    const QString config = maison.file("config");
    const QString donnees = maison.file("donnees");
    vyr::test::preparerStation(maison);

    QProcess programme;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", maison.path());
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("XDG_DATA_HOME", donnees);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    programme.setProcessEnvironment(env);
    const qint64 avant
        = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count();
    programme.start(QStringLiteral(VYR_PROGRAMME), { "--bench-demarrage" });
    QVERIFY(programme.waitForFinished(60000));
    const qint64 apres
        = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count();
    QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programme.exitCode(), 0);
    const QString sortie = QString::fromLatin1(programme.readAllStandardOutput());
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^peint_et_inactif_ns (\\d+)\npointe_kio (\\d+)\n$")).match(sortie);
    QVERIFY2(m.hasMatch(), qPrintable(sortie));
    const qint64 instant = m.captured(1).toLongLong();
    QVERIFY(instant > avant);
    QVERIFY(instant < apres);
    QVERIFY(m.captured(2).toLongLong() > 0);
}

QTEST_GUILESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
