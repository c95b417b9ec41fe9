/*
 * Checks the standard ADIF export from several sides. A log fixture is turned into an .adi file
 * that must equal a hand-written fixture, parse under an independent reader written here, and
 * agree field by field with the program's own reader. It must also import back to the same log
 * lines. Table tests pin the mode and submode mapping, the folding of text to ASCII, and which
 * department codes become STATE. The last two tests run the whole export from a Session on
 * temporary folders, checking the message shown, the bytes written, and that a failed export
 * leaves the folder and any older file as they were.
 */
#include "export/AdifStandard.h"
#include "import/ImportAdif.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"

#include "FixedClock.h"
#include "QsoTest.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include <QDir>
#include <QMap>
#include <QtTest>

using namespace vyr;

namespace {

// A second reader of .adi files, written from the ADIF text alone and sharing nothing with the
// program's: the header is any text up to <EOH> (none when the file begins with "<"); a field is
// <NAME:LENGTH> or <NAME:LENGTH:TYPE>, names in any case, LENGTH ASCII digits counting the
// characters of the value; any text between fields is ignored; <EOR> ends a record.
struct AdiLu
{
    // Header fields keyed by upper-cased name. It stays empty when the file has no header, because
    // only <EOH> assigns it.
    QMap<QByteArray, QByteArray> entete;
    // One map per <EOR>, keyed by upper-cased field name. Two <EOR> with nothing between them
    // still append an empty map.
    QList<QMap<QByteArray, QByteArray>> records;
};

// Finds each '<', reads the tag up to the next '>', and either closes the header or record (a tag
// with no ':') or takes exactly LENGTH bytes after the '>' as the value. Scanning resumes after
// those bytes, so a '<' inside a value is never taken for a tag. It returns false with a reason at
// the first fault. Example: "<CALL:3>ABC<EOR>" reads ABC from offset 8, resumes at 11, closes at
// the tag ending at 15, and gives one record {CALL: ABC}.
bool lireAdi(const QByteArray& f, AdiLu* lu, QString* raison)
{
    qsizetype p = 0;
    QMap<QByteArray, QByteArray> courant;
    // A file that starts with '<' has no header, so its first tags are record fields. Otherwise
    // the text before the first '<' is skipped, since only tags are searched for.
    bool dansEntete = !f.startsWith('<');
    while (true) {
        // Text between fields is skipped because only the next '<' is looked for; no '<' left ends
        // the scan.
        const qsizetype ouvre = f.indexOf('<', p);
        if (ouvre < 0)
            break;
        const qsizetype ferme = f.indexOf('>', ouvre);
        if (ferme < 0) {
            *raison = QStringLiteral("< without >");
            return false;
        }
        // Name, length and an optional type part; the type is accepted but never checked.
        const QList<QByteArray> parties = f.mid(ouvre + 1, ferme - ouvre - 1).split(':');
        const QByteArray nom = parties.at(0).toUpper();
        // A tag with no ':' is a marker: EOH is accepted only while still in the header, EOR only
        // after it, and any other bare tag fails.
        if (parties.size() == 1) {
            if (nom == "EOH" && dansEntete) {
                // Fields read before <EOH> belong to the header, not to the first record.
                lu->entete = courant;
                courant.clear();
                dansEntete = false;
            } else if (nom == "EOR" && !dansEntete) {
                lu->records.append(courant);
                courant.clear();
            } else {
                *raison = QStringLiteral("unexpected tag ") + QString::fromLatin1(nom);
                return false;
            }
            p = ferme + 1;
            continue;
        }
        bool ok = false;
        const int longueur = parties.at(1).toInt(&ok);
        // Fails on a length that does not parse, is negative, or runs past the end of the data,
        // and on more than three parts. Example: "<CALL:5>AB" is 10 bytes long with '>' at 7, and
        // 7 + 1 + 5 = 13 > 10.
        if (!ok || longueur < 0 || ferme + 1 + longueur > f.size() || parties.size() > 3) {
            *raison = QStringLiteral("bad data-specifier ") + QString::fromLatin1(f.mid(ouvre, ferme - ouvre + 1));
            return false;
        }
        // A name met twice in one record, or in the header, is an error rather than one value
        // silently replacing the other.
        if (courant.contains(nom)) {
            *raison = QStringLiteral("field twice in a record: ") + QString::fromLatin1(nom);
            return false;
        }
        courant.insert(nom, f.mid(ferme + 1, longueur));
        // Jumping past the value means its bytes are never scanned for tags.
        p = ferme + 1 + longueur;
    }
    // Fields left after the last tag mean a record, or a header, that was never closed.
    if (!courant.isEmpty()) {
        *raison = QStringLiteral("last record without <EOR>");
        return false;
    }
    return true;
}

// A station on two temporary folders: log data in one, the settings file in the other, with
// scripted messages and a fixed clock so dialogs and timestamps are under test control. Members
// are built in declaration order, so the folders exist before reglages and session use their
// paths.
struct Poste
{
    test::TestFolder donnees;
    test::TestFolder config;
    SettingsStore reglages { config.file(QStringLiteral("DID.ini")) };
    test::ScriptedMessages messages;
    test::FixedClock horloge;
    Session session { donnees.path(), reglages, messages, horloge };

    // The call sign selects the log the export reads. For F4XYZ_P that is F4XYZ_P_DID.log, as the
    // failure message below confirms.
    Poste() { session.setIndicatif(QStringLiteral("F4XYZ_P")); }
};

// Options shared by the tests: the station call, the mode NUM lines are written as (FT8 unless
// given), and a fixed creation time. That time is what makes the header's CREATED_TIMESTAMP come
// out as 20241231 235959.
AdifStandard::Options options(const QString& modeNum = QStringLiteral("FT8"))
{
    AdifStandard::Options o;
    o.indicatifStation = QStringLiteral("F4XYZ_P");
    o.modeNum = modeNum;
    o.creation = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC);
    return o;
}

// The fixture is cut into lines by the program's own text layer, so the export sees what it would
// see from a real log.
QStringList lignes(const QString& fixture)
{
    return TextFile::splitLines(test::dataFile(fixture));
}

} // namespace

class TestAdifStandard : public QObject
{
    Q_OBJECT
private slots:
    void fichierEcritALaMain();
    void lecteurIndependant();
    void allerRetourParLImport();
    void modes_data();
    void modes();
    void ascii_data();
    void ascii();
    void etat_data();
    void etat();
    void exportDeLaStation();
    void echecSansRienEcrire();
};

void TestAdifStandard::fichierEcritALaMain()
{
    const QByteArray attendu = test::dataFile(QStringLiteral("export/standard/F4XYZ_P_DID_standard.adi"));
    // The fixture .adi is the expected output byte for byte, header and line ends included.
    QCOMPARE(AdifStandard::fichier(lignes(QStringLiteral("export/standard/F4XYZ_P_DID.log")), options()), attendu);
}

void TestAdifStandard::lecteurIndependant()
{
    const QByteArray f = AdifStandard::fichier(lignes(QStringLiteral("export/standard/F4XYZ_P_DID.log")), options());
    // ASCII only, so a length counts the same in bytes and in characters.
    for (char c : f)
        QVERIFY2((c >= 32 && c <= 126) || c == '\r' || c == '\n', QByteArray::number(uchar(c)).constData());
    AdiLu lu;
    QString raison;
    // Any structural fault in the output fails here, with the independent reader's reason as the
    // message.
    QVERIFY2(lireAdi(f, &lu, &raison), qPrintable(raison));
    QCOMPARE(lu.entete.value("ADIF_VER"), QByteArray("3.1.4"));
    QCOMPARE(lu.entete.value("PROGRAMID"), QByteArray("VYR_DID"));
    // The timestamp comes from options().creation, not from any clock.
    QCOMPARE(lu.entete.value("CREATED_TIMESTAMP"), QByteArray("20241231 235959"));
    QCOMPARE(lu.records.size(), 5); // the blank line of the log gives no record
    QCOMPARE(lu.records.at(0).value("SIG"), QByteArray("DID"));
    QCOMPARE(lu.records.at(0).value("SIG_INFO"), QByteArray("93001A"));
    QCOMPARE(lu.records.at(1).value("QSO_DATE"), QByteArray("19991231"));
    QCOMPARE(lu.records.at(1).value("COMMENT"), QByteArray("Couvent Saint-Francois"));
    QCOMPARE(lu.records.at(2).value("CALL"), QByteArray("F6DEF/P"));
    QCOMPARE(lu.records.at(2).value("MODE"), QByteArray("FT8"));
    QVERIFY(!lu.records.at(3).contains("BAND")); // "145" is no band of the list
    // USB in the log becomes MODE SSB with SUBMODE USB, as the modes table also checks.
    QCOMPARE(lu.records.at(4).value("SUBMODE"), QByteArray("USB"));

    // The program's own reader finds the same fields and values.
    const LectureAdif lecture = lireAdif(f);
    QCOMPARE(lecture.records.size(), lu.records.size());
    for (int i = 0; i < lu.records.size(); ++i) {
        QMap<QByteArray, QByteArray> sien;
        for (const ChampAdif& c : lecture.records.at(i).champs)
            sien.insert(c.nom.toLatin1(), c.valeur.toLatin1());
        QCOMPARE(sien, lu.records.at(i));
    }
}

void TestAdifStandard::allerRetourParLImport()
{
    // A log in date order, of ASCII text, with every mode class, a Corsican department, a
    // year of the last century, a portable call sign, with and without QSL.
    const QStringList log = lignes(QStringLiteral("export/standard/aller_retour_DID.log"));
    // Each NUM mapping, a plain mode (FT8), a submode of MFSK (FT4) and a submode of PSK (PSK31),
    // must import back to the same lines.
    for (const QString& modeNum : { QStringLiteral("FT8"), QStringLiteral("FT4"), QStringLiteral("PSK31") }) {
        const QByteArray f = AdifStandard::fichier(log, options(modeNum));
        // Imported in memory with {} and nullptr as its other arguments: no record may be ignored,
        // and the lines produced must equal the original log.
        const ImportAdif::Apercu a = ImportAdif::preparer(lireAdif(f), {}, nullptr);
        QCOMPARE(a.ignores, 0);
        QCOMPARE(a.lignesImportees(), log);
        // The same file chosen in the import window, which reads it a piece at a time.
        test::TestFolder dossier;
        dossier.write("export.adi", f);
        ImportAdif::Apercu lu;
        QString message;
        // The file path must report Prete and give the same result as the in-memory reading.
        QCOMPARE(preparerFichierAdif(dossier.file("export.adi"), {}, nullptr, &lu, &message), Preparation::Prete);
        QCOMPARE(lu.ignores, 0);
        QCOMPARE(lu.lignesImportees(), log);
    }
}

void TestAdifStandard::modes_data()
{
    // Each row gives the log's mode text, the mode chosen for NUM lines, and the expected ADIF
    // MODE and SUBMODE, empty when there is none.
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("modeNum");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("sousMode");
    QTest::newRow("SSB") << "SSB"
                         << "FT8"
                         << "SSB"
                         << "";
    QTest::newRow("CW") << "CW"
                        << "FT8"
                        << "CW"
                        << "";
    // A NUM line follows the chosen digital mode. FT8 is written as a mode of its own, while FT4
    // and PSK31 go out as submodes under MFSK and PSK.
    QTest::newRow("NUM as FT8, a mode") << "NUM"
                                        << "FT8"
                                        << "FT8"
                                        << "";
    QTest::newRow("NUM as FT4, a submode of MFSK") << "NUM"
                                                   << "FT4"
                                                   << "MFSK"
                                                   << "FT4";
    QTest::newRow("NUM as PSK31, a submode of PSK") << "NUM"
                                                    << "PSK31"
                                                    << "PSK"
                                                    << "PSK31";
    QTest::newRow("NUM as RTTY") << "NUM"
                                 << "RTTY"
                                 << "RTTY"
                                 << "";
    // A log mode that is an ADIF submode is written under its parent mode.
    QTest::newRow("USB, a submode of SSB") << "USB"
                                           << "FT8"
                                           << "SSB"
                                           << "USB";
    // A digital mode typed in the log wins over the NUM choice: JS8 goes out as MFSK/JS8 even with
    // FT8 selected.
    QTest::newRow("JS8 typed in the log") << "JS8"
                                          << "FT8"
                                          << "MFSK"
                                          << "JS8";
    QTest::newRow("FM stays") << "FM"
                              << "FT8"
                              << "FM"
                              << "";
    // Case and trailing blanks in the log's mode do not matter.
    QTest::newRow("small letters") << "cw "
                                   << "FT8"
                                   << "CW"
                                   << "";
}

void TestAdifStandard::modes()
{
    QFETCH(QString, log);
    QFETCH(QString, modeNum);
    QFETCH(QString, mode);
    QFETCH(QString, sousMode);
    const AdifStandard::Mode m = AdifStandard::modeAdif(log, modeNum);
    QCOMPARE(m.mode, mode);
    QCOMPARE(m.sousMode, sousMode);
}

void TestAdifStandard::ascii_data()
{
    // Text fields must be plain ASCII. Letters lose their accents, ligatures become two letters,
    // the curly apostrophe becomes ', a character with no ASCII form becomes ?, and a control
    // character becomes a blank.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("plain") << "Abbaye de Saint-Denis"
                           << "Abbaye de Saint-Denis";
    QTest::newRow("accents") << "Cîteaux Sénanque Ébreuil ç"
                             << "Citeaux Senanque Ebreuil c";
    // A ligature makes the string longer, so a field's LENGTH is only right if it is counted after
    // folding.
    QTest::newRow("ligatures grow") << "Œuvre cœur"
                                    << "OEuvre coeur";
    QTest::newRow("typographic quote") << QString::fromUtf8("l’abbaye") << "l'abbaye";
    QTest::newRow("no letter") << "10 €"
                               << "10 ?";
    QTest::newRow("control") << "a\tb"
                             << "a b";
}

void TestAdifStandard::ascii()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(AdifStandard::ascii(texte), attendu);
}

// STATE holds only the codes ADIF lists for France and Corsica.
void TestAdifStandard::etat_data()
{
    QTest::addColumn<QString>("departement");
    QTest::addColumn<QString>("etat");
    QTest::newRow("Ain") << "01"
                         << "01";
    QTest::newRow("Paris") << "75"
                           << "75";
    QTest::newRow("Val-d'Oise, the last") << "95"
                                          << "95";
    // Lower-case Corsican codes are upper-cased.
    QTest::newRow("Corse-du-Sud as the log writes it") << "2a"
                                                       << "2A";
    QTest::newRow("Haute-Corse") << "2B"
                                 << "2B";
    // Blanks around the code are trimmed.
    QTest::newRow("blanks around") << " 93 "
                                   << "93";
    // Every row from here on expects no STATE field.
    QTest::newRow("20, Corsica before its split: not listed") << "20"
                                                              << "";
    QTest::newRow("Reunion, an entity of its own") << "974"
                                                   << "";
    QTest::newRow("Guadeloupe") << "971"
                                << "";
    QTest::newRow("00") << "00"
                        << "";
    QTest::newRow("96") << "96"
                        << "";
    QTest::newRow("one digit") << "9"
                               << "";
    QTest::newRow("2C") << "2C"
                        << "";
    QTest::newRow("letters") << "AB"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestAdifStandard::etat()
{
    QFETCH(QString, departement);
    QFETCH(QString, etat);
    // Checked twice: the function alone, then inside a whole record for a QSO in that department.
    QCOMPARE(AdifStandard::etatAdif(departement), etat);
    // In a record: the field with that value, or no field at all.
    const QByteArray r = AdifStandard::record(test::QsoTest().ind("F5ABC").dpt(departement).ligne(), options());
    const qsizetype debut = r.indexOf("<STATE:");
    if (etat.isEmpty()) {
        QCOMPARE(debut, qsizetype(-1));
    } else {
        // The expected text ends with '<', so the value must stop exactly where the next field
        // begins. Example: 2A gives <STATE:2>2A<.
        const QByteArray champ = "<STATE:" + QByteArray::number(etat.size()) + ">" + etat.toLatin1() + "<";
        QCOMPARE(r.mid(debut, champ.size()), champ);
    }
}

void TestAdifStandard::exportDeLaStation()
{
    Poste p;
    // The clock is set to the same moment as options().creation, so the export can equal the same
    // fixture.
    p.horloge.set(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC));
    p.donnees.write(QStringLiteral("F4XYZ_P_DID.log"),
                    test::dataFile(QStringLiteral("export/standard/F4XYZ_P_DID.log")));
    // The target sits in a subfolder, so the file goes to the chosen path and the message names
    // only the file, not its folder.
    QDir(p.donnees.path()).mkdir(QStringLiteral("ailleurs"));
    const QString chemin = p.donnees.file(QStringLiteral("ailleurs/F4XYZ_P_DID_standard.adi"));
    QVERIFY(exporterAdifStandard(p.session, chemin, QStringLiteral("FT8")));
    QCOMPARE(p.messages.shown,
             QStringList { QStringLiteral("Le fichier a été enregistré sous le nom : F4XYZ_P_DID_standard.adi") });
    QCOMPARE(p.donnees.read(QStringLiteral("ailleurs/F4XYZ_P_DID_standard.adi")),
             test::dataFile(QStringLiteral("export/standard/F4XYZ_P_DID_standard.adi")));
    // The default name is the call sign followed by _DID_standard.adi.
    QCOMPARE(AdifStandard::nomFichierParDefaut(p.session.indicatif()), QStringLiteral("F4XYZ_P_DID_standard.adi"));
}

void TestAdifStandard::echecSansRienEcrire()
{
    Poste p;
    p.donnees.write(QStringLiteral("F4XYZ_P_DID.log"),
                    test::dataFile(QStringLiteral("export/standard/F4XYZ_P_DID.log")));
    // An older export under the target's name must come through a failed attempt unchanged.
    const QByteArray ancien("<CALL:3>OLD<EOR>\r\n");
    p.donnees.write(QStringLiteral("F4XYZ_P_DID_standard.adi"), ancien);
    // The scratch file cannot be made: a folder has its name.
    QVERIFY(QDir(p.donnees.path()).mkdir(QStringLiteral("Temporaire_ADIF_standard.tmp")));
    // The folder listing taken before the attempt shows that no scratch or partial file is left
    // behind.
    const QStringList avant = p.donnees.entries();
    QVERIFY(!exporterAdifStandard(p.session, p.donnees.file(QStringLiteral("F4XYZ_P_DID_standard.adi")),
                                  QStringLiteral("FT8")));
    QCOMPARE(p.messages.shown.size(), 1);
    // Only the first line of the failure message is fixed; the detail after it is not checked.
    QVERIFY(p.messages.shown.at(0).startsWith(QStringLiteral("L'exportation au format ADIF standard a échoué.\n")));
    QCOMPARE(p.donnees.entries(), avant);
    QCOMPARE(p.donnees.read(QStringLiteral("F4XYZ_P_DID_standard.adi")), ancien);

    // A second station whose log file was never written: the export must fail before it creates
    // the target.
    Poste sansLog;
    QVERIFY(
        !exporterAdifStandard(sansLog.session, sansLog.donnees.file(QStringLiteral("x.adi")), QStringLiteral("FT8")));
    QCOMPARE(sansLog.messages.shown,
             QStringList { QStringLiteral("Le log de la station F4XYZ_P (fichier F4XYZ_P_DID.log) est introuvable.\n"
                                          "Le fichier x.adi n'a pas été écrit.") });
    QVERIFY(!sansLog.donnees.exists(QStringLiteral("x.adi")));
}

QTEST_GUILESS_MAIN(TestAdifStandard)
#include "tst_adif_standard.moc"
