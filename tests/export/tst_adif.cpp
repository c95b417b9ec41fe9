/*
 * Tests the ADIF export. ADIF_SP turns one fixed-column log line into one record of
 * length-prefixed fields. exporterAdif reads the station's log, writes a header and one record per
 * line to the .adi file, and shows one message. lireAdif parses the written file back
 * independently, so each length is checked against the bytes rather than against the writer's own
 * code. The cases cover band names, the century of two-digit years, Windows-1252 output and
 * line-end splitting. They also cover replacing an earlier export, and failures forced by folders
 * placed where files go, which must leave the folder's entries unchanged.
 */
#include "PosteTest.h"
#include "export/Adif.h"
#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include <QDir>
#include <QtTest>

using namespace vyr;

namespace {

// Fills Ligne_QSO::Valeurs in its declared order, so callers pass call, department, first name,
// reference, date, time, mode, band, rst, rste, remark and QSL flag in that order.
Ligne_QSO::Valeurs qso(const QString& ind, const QString& dpt, const QString& prenom, const QString& ref,
                       const QString& date, const QString& heure, const QString& mode, const QString& bande,
                       const QString& rst, const QString& rste, const QString& rem, bool qsl)
{
    return { ind, dpt, prenom, ref, date, heure, mode, bande, rst, rste, rem, qsl };
}

// One field of a record as a reader finds it.
struct ChampLu
{
    // Bytes between '<' and ':' of the field head.
    QByteArray tag;
    // Exactly the counted number of bytes after '>', with no terminator.
    QByteArray valeur;
};

// A reader of ADIF written here, independent of the writer: the header runs up to "<eoh>",
// then each line holds "<TAG:length>value" fields taken by their length in bytes, up to "<eor>".
// Returns false (with the reason) on anything that does not follow the format.
bool lireAdif(const QByteArray& fichier, QList<QList<ChampLu>>* records, QString* raison)
{
    // The header ends at the first "<eoh>" followed by CR LF; records start right after those
    // seven bytes.
    const qsizetype finEntete = fichier.indexOf("<eoh>\r\n");
    if (finEntete < 0) {
        *raison = QStringLiteral("no <eoh>");
        return false;
    }
    qsizetype pos = finEntete + 7;
    while (pos < fichier.size()) {
        // Every record line, the last one included, must end in CR LF; a final line without it
        // fails.
        const qsizetype finLigne = fichier.indexOf("\r\n", pos);
        if (finLigne < 0) {
            *raison = QStringLiteral("record without CR LF");
            return false;
        }
        const QByteArray ligne = fichier.mid(pos, finLigne - pos);
        QList<ChampLu> champs;
        qsizetype p = 0;
        // Fields are read until the rest of the line starts with "<eor>", and each must open with
        // '<'.
        while (!ligne.mid(p).startsWith("<eor>")) {
            if (ligne.at(p) != '<') {
                *raison = QStringLiteral("a field does not start with < in: ") + QString::fromLatin1(ligne);
                return false;
            }
            // The first ':' and first '>' at or after p bound the head. A missing '>' gives -1,
            // which lies below any colon and is rejected.
            const qsizetype deuxPoints = ligne.indexOf(':', p);
            const qsizetype chevron = ligne.indexOf('>', p);
            if (deuxPoints < 0 || chevron < deuxPoints) {
                *raison = QStringLiteral("bad field head in: ") + QString::fromLatin1(ligne);
                return false;
            }
            const QByteArray chiffres = ligne.mid(deuxPoints + 1, chevron - deuxPoints - 1);
            bool ok = false;
            const int longueur = chiffres.toInt(&ok);
            // The length must parse, be non-empty, have no leading zero ("05" fails, "0" passes)
            // and fit in the line. For "<CALL:5>F5ABC" the colon is at 5 and '>' at 7, so the
            // value is bytes 8 to 12 and p moves to 13.
            if (!ok || chiffres.isEmpty() || (chiffres.size() > 1 && chiffres.startsWith('0'))
                || chevron + 1 + longueur > ligne.size()) {
                *raison = QStringLiteral("bad length in: ") + QString::fromLatin1(ligne);
                return false;
            }
            champs.append({ ligne.mid(p + 1, deuxPoints - p - 1), ligne.mid(chevron + 1, longueur) });
            p = chevron + 1 + longueur;
            // A value reaching the line's end leaves no room for "<eor>", so the record is
            // rejected.
            if (p >= ligne.size()) {
                *raison = QStringLiteral("record without <eor>: ") + QString::fromLatin1(ligne);
                return false;
            }
        }
        // "<eor>" must be the last five bytes of the line.
        if (p + 5 != ligne.size()) {
            *raison = QStringLiteral("text after <eor>");
            return false;
        }
        records->append(champs);
        // Skips the CR LF; landing exactly on the file's end ends the loop with success.
        pos = finLigne + 2;
    }
    return true;
}

// A data folder, settings and scripted messages for the current station.
struct Poste : test::PosteTest
{
    // Defaults the station to F4XYZ, which names the log F4XYZ_DID.log and the export
    // F4XYZ_DID.adi used throughout.
    explicit Poste(const QString& indicatif = QStringLiteral("F4XYZ"))
        : PosteTest(indicatif)
    {
    }
};

// The single message shown after each successful export, compared whole.
const QString kSucces = QStringLiteral("Le fichier a été enregistré sous le nom : F4XYZ_DID.adi");

} // namespace

class TestAdif : public QObject
{
    Q_OBJECT
private slots:
    void adifSp_data();
    void adifSp();
    void bandes_data();
    void bandes();
    void fichierExporte();
    void logVide();
    void secondExportRemplaceLePremier();
    void finsDeLigne_data();
    void finsDeLigne();
    void echec_data();
    void echec();
    void lecteurAdif();
};

// Each row pairs a log line with the record ADIF_SP must give. COMMENT is "Dpt ", department, "
// Ref ", reference, a blank and the abbey name.
void TestAdif::adifSp_data()
{
    QTest::addColumn<QString>("ligneLog");
    QTest::addColumn<QString>("record");

    // COMMENT here is 4+2+5+6+1+21 = 39 characters. The date 05/03/14 becomes 20140305 and the
    // time 09:07 becomes 0907.
    QTest::newRow("14 Mhz, 05/03/14 at 09:07")
        << Ligne_QSO::formater(qso("F5ABC", "93", "JEAN", "93001A", "05/03/14", "09:07", "SSB", "14 Mhz", "59", "57",
                                   "ABBAYE DE SAINT-DENIS", true))
        << QStringLiteral("<CALL:5>F5ABC<STATE:2>93<NAME:4>JEAN<SIG:6>93001A<BAND:3>20m<MODE:3>SSB"
                          "<QSO_DATE:8>20140305<TIME_ON:4>0907<RST_RCVD:2>59<RST_SENT:2>57"
                          "<SIG_INFO:21>ABBAYE DE SAINT-DENIS<COMMENT:39>Dpt 93 Ref 93001A ABBAYE DE SAINT-DENIS<eor>");
    // A line holding only a call sign gives the same record as the same call with blank fields.
    // Empty fields have length 0 and the date is just the century "20". COMMENT is "Dpt  Ref  ",
    // 4+0+5+0+1 = 10.
    QTest::newRow("five-character call sign and nothing else")
        << QStringLiteral("F6XYZ")
        << QStringLiteral("<CALL:5>F6XYZ<STATE:0><NAME:0><SIG:0><BAND:0><MODE:0><QSO_DATE:2>20<TIME_ON:0>"
                          "<RST_RCVD:0><RST_SENT:0><SIG_INFO:0><COMMENT:10>Dpt  Ref  <eor>");
    QTest::newRow("five-character call sign padded to 107")
        << Ligne_QSO::formater(qso("F6XYZ", "", "", "", "        ", "     ", "", "", "", "", "", false))
        << QStringLiteral("<CALL:5>F6XYZ<STATE:0><NAME:0><SIG:0><BAND:0><MODE:0><QSO_DATE:2>20<TIME_ON:0>"
                          "<RST_RCVD:0><RST_SENT:0><SIG_INFO:0><COMMENT:10>Dpt  Ref  <eor>");
    // The department keeps its small "2a". Ç counts one, so NAME is 8 and SIG_INFO is 22, and year
    // 99 becomes 1999.
    QTest::newRow("accented first name counts one per letter")
        << Ligne_QSO::formater(qso("TK5XY", "2a", "FRANÇOIS", "2A003B", "31/12/99", "23:59", "CW", "7.0 Mhz", "599",
                                   "579", "COUVENT SAINT-FRANÇOIS", false))
        << QStringLiteral(
               "<CALL:5>TK5XY<STATE:2>2a<NAME:8>FRANÇOIS<SIG:6>2A003B<BAND:3>40m<MODE:2>CW"
               "<QSO_DATE:8>19991231<TIME_ON:4>2359<RST_RCVD:3>599<RST_SENT:3>579"
               "<SIG_INFO:22>COUVENT SAINT-FRANÇOIS<COMMENT:40>Dpt 2a Ref 2A003B COUVENT SAINT-FRANÇOIS<eor>");
    // The unknown band "145" gives an empty BAND. With no abbey name, COMMENT still ends in its
    // blank: 4+3+5+6+1 = 19.
    QTest::newRow("three-character department, no abbey name keeps its blank")
        << Ligne_QSO::formater(qso("FG5HJ", "971", "", "97101A", "01/01/20", "00:00", "NUM", "145", "5", "5", "", true))
        << QStringLiteral("<CALL:5>FG5HJ<STATE:3>971<NAME:0><SIG:6>97101A<BAND:0><MODE:3>NUM<QSO_DATE:8>20200101"
                          "<TIME_ON:4>0000<RST_RCVD:1>5<RST_SENT:1>5<SIG_INFO:0><COMMENT:19>Dpt 971 Ref 97101A <eor>");
    // The century as the date-ordered insert reads two-digit years: 50 to 99 are 19xx.
    QTest::newRow("15/06/50 is 1950")
        << Ligne_QSO::formater(qso("F1AAA", "75", "", "75001A", "15/06/50", "12:00", "CW", "", "599", "599", "", false))
        << QStringLiteral(
               "<CALL:5>F1AAA<STATE:2>75<NAME:0><SIG:6>75001A<BAND:0><MODE:2>CW<QSO_DATE:8>19500615"
               "<TIME_ON:4>1200<RST_RCVD:3>599<RST_SENT:3>599<SIG_INFO:0><COMMENT:18>Dpt 75 Ref 75001A <eor>");
    QTest::newRow("15/06/49 is 2049")
        << Ligne_QSO::formater(qso("F1AAA", "75", "", "75001A", "15/06/49", "12:00", "CW", "", "599", "599", "", false))
        << QStringLiteral(
               "<CALL:5>F1AAA<STATE:2>75<NAME:0><SIG:6>75001A<BAND:0><MODE:2>CW<QSO_DATE:8>20490615"
               "<TIME_ON:4>1200<RST_RCVD:3>599<RST_SENT:3>599<SIG_INFO:0><COMMENT:18>Dpt 75 Ref 75001A <eor>");
    QTest::newRow("01/01/00 is 2000")
        << Ligne_QSO::formater(qso("F1AAA", "75", "", "75001A", "01/01/00", "00:00", "CW", "", "599", "599", "", false))
        << QStringLiteral(
               "<CALL:5>F1AAA<STATE:2>75<NAME:0><SIG:6>75001A<BAND:0><MODE:2>CW<QSO_DATE:8>20000101"
               "<TIME_ON:4>0000<RST_RCVD:3>599<RST_SENT:3>599<SIG_INFO:0><COMMENT:18>Dpt 75 Ref 75001A <eor>");
    // The date is read by position as dd/mm/yy. From "1-2-2003" the year is characters 6-7 "03",
    // the month 3-4 "-2" and the day 0-1 "1-". So QSO_DATE is "20"+"03"+"-2"+"1-" = "2003-21-",
    // with 03 below 50 giving 20.
    QTest::newRow("date not in form is taken by position")
        << Ligne_QSO::formater(
               qso("F1AAA", "75", "", "75001A", "1-2-2003", "9h07 ", "SSB", "28 Mhz", "59", "59", "NOTRE-DAME", false))
        << QStringLiteral("<CALL:5>F1AAA<STATE:2>75<NAME:0><SIG:6>75001A<BAND:3>10m<MODE:3>SSB<QSO_DATE:8>2003-21-"
                          "<TIME_ON:4>9h07<RST_RCVD:2>59<RST_SENT:2>59<SIG_INFO:10>NOTRE-DAME"
                          "<COMMENT:28>Dpt 75 Ref 75001A NOTRE-DAME<eor>");
    QTest::newRow("character outside Windows-1252 keeps its columns, one ? each")
        << Ligne_QSO::formater(qso("F5ABC", "93", QStringLiteral("JO\U0001F600"), "93001A", "05/03/14", "09:07", "SSB",
                                   "14 Mhz", "59", "57", "", false))
        << QStringLiteral("<CALL:5>F5ABC<STATE:2>93<NAME:4>JO?\?<SIG:6>93001A<BAND:3>20m<MODE:3>SSB"
                          "<QSO_DATE:8>20140305<TIME_ON:4>0907<RST_RCVD:2>59<RST_SENT:2>57"
                          "<SIG_INFO:0><COMMENT:18>Dpt 93 Ref 93001A <eor>");
    // A null line gives the empty record with a CALL of length 0.
    QTest::newRow("empty line") << QString()
                                << QStringLiteral(
                                       "<CALL:0><STATE:0><NAME:0><SIG:0><BAND:0><MODE:0><QSO_DATE:2>20<TIME_ON:0>"
                                       "<RST_RCVD:0><RST_SENT:0><SIG_INFO:0><COMMENT:10>Dpt  Ref  <eor>");
}

void TestAdif::adifSp()
{
    QFETCH(QString, ligneLog);
    QFETCH(QString, record);
    QCOMPARE(ADIF_SP(ligneLog), record);
}

// Each band label maps to its ADIF wavelength, with the length in front: "1.8 Mhz" gives "160m",
// length 4. The match is exact, so "14 MHZ" and "145" give an empty BAND.
void TestAdif::bandes_data()
{
    QTest::addColumn<QString>("bande");
    QTest::addColumn<QString>("champBande");
    QTest::newRow("1.8 Mhz") << "1.8 Mhz"
                             << "<BAND:4>160m";
    QTest::newRow("3.5 Mhz") << "3.5 Mhz"
                             << "<BAND:3>80m";
    QTest::newRow("7.0 Mhz") << "7.0 Mhz"
                             << "<BAND:3>40m";
    QTest::newRow("10 Mhz") << "10 Mhz"
                            << "<BAND:3>30m";
    QTest::newRow("14 Mhz") << "14 Mhz"
                            << "<BAND:3>20m";
    QTest::newRow("18 Mhz") << "18 Mhz"
                            << "<BAND:3>17m";
    QTest::newRow("21 Mhz") << "21 Mhz"
                            << "<BAND:3>15m";
    QTest::newRow("24 Mhz") << "24 Mhz"
                            << "<BAND:3>12m";
    QTest::newRow("28 Mhz") << "28 Mhz"
                            << "<BAND:3>10m";
    QTest::newRow("50 Mhz") << "50 Mhz"
                            << "<BAND:2>6m";
    QTest::newRow("144 Mhz") << "144 Mhz"
                             << "<BAND:2>2m";
    QTest::newRow("432 Mhz") << "432 Mhz"
                             << "<BAND:4>70cm";
    QTest::newRow("other typed text") << "145"
                                      << "<BAND:0>";
    QTest::newRow("case differs") << "14 MHZ"
                                  << "<BAND:0>";
}

void TestAdif::bandes()
{
    QFETCH(QString, bande);
    QFETCH(QString, champBande);
    // Only the band varies; 15/11/23 becomes 20231115 and 18:42 becomes 1842 in the fixed part.
    const QString ligne = Ligne_QSO::formater(
        qso("F5ABC", "93", "", "93001A", "15/11/23", "18:42", "CW", bande, "599", "599", "", false));
    QCOMPARE(ADIF_SP(ligne),
             QStringLiteral("<CALL:5>F5ABC<STATE:2>93<NAME:0><SIG:6>93001A") + champBande
                 + QStringLiteral("<MODE:2>CW<QSO_DATE:8>20231115<TIME_ON:4>1842<RST_RCVD:3>599"
                                  "<RST_SENT:3>599<SIG_INFO:0><COMMENT:18>Dpt 93 Ref 93001A <eor>"));
}

// Exports the fixture log and compares the .adi with the expected fixture byte for byte. The log
// must be unchanged, and the folder must hold only the two files, so no scratch file remains.
void TestAdif::fichierExporte()
{
    // The fixture's last line has no line end; an empty line in the middle gives empty fields.
    Poste p;
    const QByteArray log = test::dataFile(QStringLiteral("export/F4XYZ_DID.log"));
    p.dossier.write(QStringLiteral("F4XYZ_DID.log"), log);

    QVERIFY(exporterAdif(p.session));

    QCOMPARE(p.dossier.read(QStringLiteral("F4XYZ_DID.adi")), test::dataFile(QStringLiteral("export/F4XYZ_DID.adi")));
    QCOMPARE(p.messages.shown, QStringList { kSucces });
    QCOMPARE(p.dossier.read(QStringLiteral("F4XYZ_DID.log")), log);
    QCOMPARE(p.dossier.entries(), (QStringList { "F4XYZ_DID.adi", "F4XYZ_DID.log" }));
}

// An empty log still gives a complete header ending in "<eoh>" and CR LF, with no record. The
// header is written in Windows-1252, so each accented letter is one byte.
void TestAdif::logVide()
{
    Poste p;
    p.dossier.write(QStringLiteral("F4XYZ_DID.log"), QByteArray());

    QVERIFY(exporterAdif(p.session));

    QCOMPARE(p.dossier.read(QStringLiteral("F4XYZ_DID.adi")),
             QByteArray("Exportation du log de la station F4XYZ au format ADIF\r\n"
                        "\r\n"
                        "Fichier cr\xe9\xe9 par VYR_DID V1.0.0\r\n"
                        "\r\n"
                        "\r\n"
                        "<eoh>\r\n"));
    QCOMPARE(p.messages.shown, QStringList { kSucces });
}

// Exporting twice gives identical bytes; each export shows its own success message, three in all
// by the end.
void TestAdif::secondExportRemplaceLePremier()
{
    Poste p;
    p.dossier.write(QStringLiteral("F4XYZ_DID.log"), test::dataFile(QStringLiteral("export/F4XYZ_DID.log")));
    QVERIFY(exporterAdif(p.session));
    const QByteArray premier = p.dossier.read(QStringLiteral("F4XYZ_DID.adi"));
    QVERIFY(exporterAdif(p.session));
    QCOMPARE(p.dossier.read(QStringLiteral("F4XYZ_DID.adi")), premier);

    // A shorter log afterwards: nothing of the longer file may remain.
    p.dossier.write(QStringLiteral("F4XYZ_DID.log"), QByteArray("F6XYZ\r\n"));
    // The new file holds exactly one record, so the export replaces the earlier file rather than
    // writing over its start.
    QVERIFY(exporterAdif(p.session));
    QCOMPARE(p.dossier.read(QStringLiteral("F4XYZ_DID.adi")),
             QByteArray("Exportation du log de la station F4XYZ au format ADIF\r\n"
                        "\r\n"
                        "Fichier cr\xe9\xe9 par VYR_DID V1.0.0\r\n"
                        "\r\n"
                        "\r\n"
                        "<eoh>\r\n"
                        "<CALL:5>F6XYZ<STATE:0><NAME:0><SIG:0><BAND:0><MODE:0><QSO_DATE:2>20<TIME_ON:0>"
                        "<RST_RCVD:0><RST_SENT:0><SIG_INFO:0><COMMENT:10>Dpt  Ref  <eor>\r\n"));
    QCOMPARE(p.messages.shown, (QStringList { kSucces, kSucces, kSucces }));
    QCOMPARE(p.dossier.entries(), (QStringList { "F4XYZ_DID.adi", "F4XYZ_DID.log" }));
}

// Lines are split on LF or CR LF, and each line, empty ones included, becomes one record. The
// row's list is the CALL of each record in order.
void TestAdif::finsDeLigne_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("indicatifs"); // CALL of each record, in order

    QTest::newRow("bare LF") << QByteArray("F1AAA\nF2BBB\n") << QStringList { "F1AAA", "F2BBB" };
    QTest::newRow("CR LF at the end gives no extra record") << QByteArray("F1AAA\r\n") << QStringList { "F1AAA" };
    QTest::newRow("last line without its end") << QByteArray("F1AAA\r\nF2BBB") << QStringList { "F1AAA", "F2BBB" };
    QTest::newRow("empty lines") << QByteArray("\r\n\nF3CCC\r\n") << QStringList { "", "", "F3CCC" };
    QTest::newRow("a CR inside a line stays in its field") << QByteArray("F1\rAA\r\n") << QStringList { "F1\rAA" };
}

void TestAdif::finsDeLigne()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, indicatifs);
    Poste p;
    p.dossier.write(QStringLiteral("F4XYZ_DID.log"), log);
    QVERIFY(exporterAdif(p.session));
    const QByteArray adi = p.dossier.read(QStringLiteral("F4XYZ_DID.adi"));
    QList<QList<ChampLu>> records;
    QString raison;
    // The export is parsed by lireAdif; on failure the reason is printed.
    QVERIFY2(lireAdif(adi, &records, &raison), qPrintable(raison));
    QStringList lus;
    for (const QList<ChampLu>& r : records)
        lus << QString::fromLatin1(r.at(0).valeur);
    QCOMPARE(lus, indicatifs);
    // The file ends with a complete record even when the log's last line had no line end.
    QVERIFY(adi.endsWith("<eor>\r\n"));
}

// Each row makes folders where files would be written or read, so opening them fails. The log is
// written only when avecLog is set, and an earlier export only when ancienAdi is non-empty.
void TestAdif::echec_data()
{
    QTest::addColumn<QStringList>("dossiers"); // folders laid where files would go
    QTest::addColumn<bool>("avecLog");
    QTest::addColumn<QByteArray>("ancienAdi"); // an earlier export, or none
    QTest::addColumn<QString>("message");

    const QByteArray ancien("<CALL:3>OLD<eor>\r\n");
    const QString ecriture
        = QStringLiteral("L'exportation au format ADIF a échoué.\n"
                         "Le fichier « F4XYZ_DID.adi » n'a pas pu être enregistré : c'est un dossier, pas un fichier.\n"
                         "L'ancien fichier est conservé tel quel.");
    // A folder at the export name or at Temporaire_ADIF.tmp gives the same write message, which
    // also says the old file is kept.
    QTest::newRow("folder in place of the export file")
        << QStringList { "F4XYZ_DID.adi" } << true << QByteArray() << ecriture;
    QTest::newRow("folder in place of the scratch file")
        << QStringList { "Temporaire_ADIF.tmp" } << true << QByteArray() << ecriture;
    QTest::newRow("folder in place of the scratch file, earlier export kept")
        << QStringList { "Temporaire_ADIF.tmp" } << true << ancien << ecriture;
    // Without the log nothing is written, and an earlier export stays as it was.
    QTest::newRow("no log") << QStringList {} << false << ancien
                            << QStringLiteral("Le log de la station F4XYZ (fichier F4XYZ_DID.log) est introuvable.\n"
                                              "Le fichier F4XYZ_DID.adi n'a pas été écrit.");
    QTest::newRow("log that cannot be read")
        << QStringList { "F4XYZ_DID.log" } << false << QByteArray()
        << QStringLiteral("Le log de la station F4XYZ (fichier F4XYZ_DID.log) n'a pas pu être lu : "
                          "c'est un dossier, pas un fichier.\n"
                          "Le fichier F4XYZ_DID.adi n'a pas été écrit.");
}

void TestAdif::echec()
{
    QFETCH(QStringList, dossiers);
    QFETCH(bool, avecLog);
    QFETCH(QByteArray, ancienAdi);
    QFETCH(QString, message);

    Poste p;
    const QByteArray log = test::dataFile(QStringLiteral("export/F4XYZ_DID.log"));
    if (avecLog)
        p.dossier.write(QStringLiteral("F4XYZ_DID.log"), log);
    if (!ancienAdi.isEmpty())
        p.dossier.write(QStringLiteral("F4XYZ_DID.adi"), ancienAdi);
    for (const QString& d : dossiers)
        QVERIFY(QDir(p.dossier.path()).mkdir(d));
    // The entries before the export are the reference: a failed export may add or remove nothing.
    const QStringList avant = p.dossier.entries();

    // exporterAdif returns false on each of these failures and shows exactly one message.
    QVERIFY(!exporterAdif(p.session));

    QCOMPARE(p.messages.shown, QStringList { message });
    // No file appeared (no half-written export, no scratch file), the others are untouched.
    QCOMPARE(p.dossier.entries(), avant);
    if (avecLog)
        QCOMPARE(p.dossier.read(QStringLiteral("F4XYZ_DID.log")), log);
    if (!ancienAdi.isEmpty())
        QCOMPARE(p.dossier.read(QStringLiteral("F4XYZ_DID.adi")), ancienAdi);
}

void TestAdif::lecteurAdif()
{
    // A log touching every band, accented names, empty fields and a full abbey name, read back
    // by an independent reader: every length must match the bytes, every value its log field.
    QStringList lignes;
    // Six first names and four abbey names cycle out of step with i, so the 24 lines mix accented,
    // empty and long values.
    const QStringList prenoms = { "JEAN", "FRANÇOIS", "", "ANDRÉ", "ÉLÉONORE", "Ž" };
    const QStringList noms = { "ABBAYE DE SAINT-DENIS", "", "SAINTE-MARIE-DE-LA-PIERRE-QUI", "CÎTEAUX" };
    // For i = 23: call F23AB, department 93 since 23 % 3 is 2, reference 93023A, date 24/06/23 and
    // mode modes().at(2). QSL is true since 23 % 2 is 1.
    for (int i = 0; i < 24; ++i) {
        const QString band = vyr::bandes().at(i % vyr::bandes().size());
        lignes << Ligne_QSO::formater(
            qso(QStringLiteral("F%1AB").arg(i), i % 3 ? "93" : "971", prenoms.at(i % prenoms.size()),
                QStringLiteral("93%1A").arg(i, 3, 10, QChar('0')),
                QStringLiteral("%1/06/%2").arg(i % 28 + 1, 2, 10, QChar('0')).arg(i, 2, 10, QChar('0')), "12:34",
                modes().at(i % 3), band, "59", "599", noms.at(i % noms.size()), i % 2));
    }
    // A final empty line must still give its own record, so the file holds lignes.size() records,
    // 25.
    lignes << QString();
    Poste p;
    p.dossier.write(QStringLiteral("F4XYZ_DID.log"), test::crlf(lignes));
    QVERIFY(exporterAdif(p.session));

    QList<QList<ChampLu>> records;
    QString raison;
    QVERIFY2(lireAdif(p.dossier.read(QStringLiteral("F4XYZ_DID.adi")), &records, &raison), qPrintable(raison));
    QCOMPARE(records.size(), lignes.size());

    // The tags must appear in this order in every record.
    const QList<QByteArray> tags = { "CALL",     "STATE",   "NAME",     "SIG",      "BAND",     "MODE",
                                     "QSO_DATE", "TIME_ON", "RST_RCVD", "RST_SENT", "SIG_INFO", "COMMENT" };
    for (int i = 0; i < lignes.size(); ++i) {
        const QList<ChampLu>& r = records.at(i);
        QCOMPARE(r.size(), tags.size());
        for (int k = 0; k < tags.size(); ++k)
            QCOMPARE(r.at(k).tag, tags.at(k));
        const QString& l = lignes.at(i);
        // Values are decoded from Windows-1252 and compared with lireChampNet's reading of the log
        // field. BAND, QSO_DATE and TIME_ON (indices 4, 6, 7) are converted by the export and are
        // not compared here.
        auto valeur = [&](int k) { return Cp1252::decode(r.at(k).valeur); };
        QCOMPARE(valeur(0), lireChampNet(l, Ligne_QSO::Ind));
        QCOMPARE(valeur(1), lireChampNet(l, Ligne_QSO::Dpt));
        QCOMPARE(valeur(2), lireChampNet(l, Ligne_QSO::Prenom));
        QCOMPARE(valeur(3), lireChampNet(l, Ligne_QSO::Ref));
        QCOMPARE(valeur(5), lireChampNet(l, Ligne_QSO::Mode));
        QCOMPARE(valeur(8), lireChampNet(l, Ligne_QSO::RST));
        QCOMPARE(valeur(9), lireChampNet(l, Ligne_QSO::RSTE));
        QCOMPARE(valeur(10), lireChampNet(l, Ligne_QSO::Rem));
        // COMMENT is rebuilt from the decoded department, reference and abbey name. Together with
        // lireAdif's length check, this covers accented names in the longest field.
        QCOMPARE(valeur(11),
                 QStringLiteral("Dpt ") + valeur(1) + QStringLiteral(" Ref ") + valeur(3) + QLatin1Char(' ')
                     + valeur(10));
    }
}

QTEST_GUILESS_MAIN(TestAdif)
#include "tst_adif.moc"
