// The import of ADIF records into the log: the reference finder, the log line of a record, a
// general logger's export imported into a log, the round trip through the program's own export,
// and a failed write.
#include "FixedClock.h"
#include "PosteTest.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include "export/Adif.h"
#include "import/ImportAdif.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"

#include "reflist/ListeOuvrages.h"
#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vyr;
using namespace vyr::test;

namespace {

// A log line from its twelve values, column by column.
QString qso(const QString& ind, const QString& dpt, const QString& prenom, const QString& ref, const QString& date,
            const QString& heure, const QString& mode, const QString& bande, const QString& rst, const QString& rste,
            const QString& rem, bool qsl)
{
    return Ligne_QSO::formater({ ind, dpt, prenom, ref, date, heure, mode, bande, rst, rste, rem, qsl });
}

// A station folder with its settings, messages and log store.
struct Poste : PosteTest
{
    LogStore log { session };

    explicit Poste(const QString& indicatif, const QByteArray& octetsLog)
        : PosteTest(indicatif)
    {
        dossier.write(indicatif + QStringLiteral("_DID.log"), octetsLog);
        log.Charger_Log();
    }
};

QString apercuComplet(const ImportAdif::Apercu& a)
{
    return (ImportAdif::lignesApercu(a)
            + QStringList { QString(), ImportAdif::bilanApercu(a), ImportAdif::champsNonGardes(a) })
               .join(QLatin1Char('\n'))
        + QLatin1Char('\n');
}

} // namespace

class TestImportAdif : public QObject
{
    Q_OBJECT
private slots:
    void ligneDuRecord_data();
    void ligneDuRecord();
    void exportDUnCarnetGeneral();
    void allerRetourParLExport();
    void annulerLImport();
    void ecritureImpossibleNeChangeRien();
    void fichiersRefuses_data();
    void fichiersRefuses();
    void doublonDansLeFichier();
    void doublonsEtAbbayesDuFichier_data();
    void doublonsEtAbbayesDuFichier();
    void lectureParMorceauxCommeEnMemoire();
    void recordPrepareAilleurs_data();
    void recordPrepareAilleurs();
    void journalChangeSousLApercu();
    void journalInchangeLApercuSuffit();
    void arretDeLaPreparation();
    void limiteDesRecords_data();
    void limiteDesRecords();
};

void TestImportAdif::ligneDuRecord_data()
{
    // One record imported into an empty log without a reference list: the log line, or the reason.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("attendu");
    const QByteArray base("<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>0907<SIG:3>DID<SIG_INFO:6>93001A");
    const QString bleu = QStringLiteral("59");
    QTest::newRow("SSB with reports and QSL")
        << base + "<BAND:3>20m<MODE:3>SSB<RST_RCVD:2>57<RST_SENT:2>55<QSL_RCVD:1>Y<eor>"
        << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "SSB", "14 Mhz", "57", "55", "", true);
    QTest::newRow("USB, seconds of the time dropped")
        << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:6>090759<SIG:6>93001A<BAND:3>20m<MODE:3>USB<eor>")
        << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "SSB", "14 Mhz", bleu, bleu, "", false);
    QTest::newRow("LSB as submode") << base + "<BAND:3>80m<MODE:3>SSB<SUBMODE:3>LSB<eor>"
                                    << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "SSB", "3.5 Mhz", bleu,
                                           bleu, "", false);
    QTest::newRow("CW default reports") << base + "<BAND:3>30M<MODE:2>cw<eor>"
                                        << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "CW", "10 Mhz", "599",
                                               "599", "", false);
    QTest::newRow("FT4 as MFSK submode") << base + "<BAND:2>6m<MODE:4>MFSK<SUBMODE:3>FT4<eor>"
                                         << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "NUM", "50 Mhz", bleu,
                                                bleu, "", false);
    QTest::newRow("PSK31, band from the frequency")
        << base + "<FREQ:9>18.100000<MODE:5>PSK31<eor>"
        << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "NUM", "18 Mhz", bleu, bleu, "", false);
    QTest::newRow("RTTY, 70cm") << base + "<BAND:4>70CM<MODE:4>RTTY<eor>"
                                << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "NUM", "432 Mhz", bleu, bleu,
                                       "", false);
    QTest::newRow("FT8, a digital mode by its name")
        << base + "<BAND:3>20m<MODE:3>ft8<eor>"
        << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "NUM", "14 Mhz", bleu, bleu, "", false);
    QTest::newRow("VARA as the submode of a mode kept")
        << base + "<BAND:3>20m<MODE:2>FM<SUBMODE:4>VARA<eor>"
        << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "NUM", "14 Mhz", bleu, bleu, "", false);
    QTest::newRow("FT, the start of a name, kept")
        << base + "<BAND:3>20m<MODE:2>FT<eor>"
        << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "FT", "14 Mhz", bleu, bleu, "", false);
    QTest::newRow("FM kept, lower edge of 160m")
        << base + "<FREQ:3>1.8<MODE:2>FM<eor>"
        << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "FM", "1.8 Mhz", bleu, bleu, "", false);
    QTest::newRow("frequency with a comma")
        << base + "<FREQ:6>24,900<MODE:3>SSB<eor>"
        << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "SSB", "24 Mhz", bleu, bleu, "", false);
    QTest::newRow("first word of the name, capitals, cut to 15")
        << base + "<BAND:2>2m<MODE:3>SSB<NAME:25>jean-christophe-alexandre dupont<eor>"
        << qso("F5ABC", "93", "JEAN-CHRISTOPHE", "93001A", "05/03/24", "09:07", "SSB", "144 Mhz", bleu, bleu, "",
               false);
    QTest::newRow("accents the log cannot hold")
        << base + "<BAND:3>17m<MODE:3>SSB<NAME:7>\xC5\x90\x64\xC3\xB6n \xF0\x9F\x98\x80<eor>"
        << qso("F5ABC", "93", QString::fromUtf8("ODÖN"), "93001A", "05/03/24", "09:07", "SSB", "18 Mhz", bleu, bleu, "",
               false);
    QTest::newRow("an emoji in the first name becomes ?")
        << base + "<BAND:3>12m<MODE:3>SSB<NAME:5>\xF0\x9F\x98\x80x<eor>"
        << qso("F5ABC", "93", "?X", "93001A", "05/03/24", "09:07", "SSB", "24 Mhz", bleu, bleu, "", false);
    QTest::newRow("French STATE wins, Corsica in small letters")
        << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>0907<SIG:6>2B011A<STATE:2>2B<BAND:3>10m<MODE:3>"
                      "SSB<SIG_INFO:40>Couvent de Corbara, tout au nord de la Corse<eor>")
        << qso("F5ABC", "2b", "", "2B011A", "05/03/24", "09:07", "SSB", "28 Mhz", bleu, bleu,
               "Couvent de Corbara, tout au no", false);
    QTest::newRow("foreign STATE: the department of the reference")
        << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>0907<STATE:2>CA<BAND:3>40m<MODE:3>SSB<COMMENT:"
                      "11>DID 2a-010b<eor>")
        << qso("F5ABC", "2a", "", "2A010B", "05/03/24", "09:07", "SSB", "7.0 Mhz", bleu, bleu, "", false);
    QTest::newRow("overseas STATE") << base + "<STATE:3>971<BAND:3>15m<MODE:3>SSB<eor>"
                                    << qso("F5ABC", "971", "", "93001A", "05/03/24", "09:07", "SSB", "21 Mhz", bleu,
                                           bleu, "", false);
    QTest::newRow("1950 is the first year")
        << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>19500101<TIME_ON:4>0000<SIG:6>"
                      "93001A<BAND:3>20m<MODE:2>CW<eor>")
        << qso("F5ABC", "93", "", "93001A", "01/01/50", "00:00", "CW", "14 Mhz", "599", "599", "", false);
    QTest::newRow("2050 cannot be written")
        << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20500101<TIME_ON:4>0000<SIG:6>"
                      "93001A<BAND:3>20m<MODE:2>CW<eor>")
        << QString::fromUtf8("année 2050 que le journal ne peut pas écrire (1950 à 2049)");
    QTest::newRow("no such day") << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20240230<TIME_ON:4>0000<SIG:6>93001A<BAND:3>"
                                               "20m<MODE:2>CW<eor>")
                                 << QString::fromUtf8("date « 20240230 » illisible (QSO_DATE)");
    QTest::newRow("no such time") << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20240228<TIME_ON:4>2400<SIG:6>93001A<BAND:"
                                                "3>20m<MODE:2>CW<eor>")
                                  << QString::fromUtf8("heure « 2400 » illisible (TIME_ON)");
    QTest::newRow("no call sign") << QByteArray("<QSO_DATE:8>20240228<TIME_ON:4>1200<SIG:6>93001A<eor>")
                                  << QString::fromUtf8("pas d'indicatif (CALL)");
    QTest::newRow("SSTV does not fit") << base + "<BAND:3>20m<MODE:4>SSTV<eor>"
                                       << QString::fromUtf8("mode « SSTV » de plus de 3 caractères");
    QTest::newRow("report of four characters") << base + "<BAND:3>20m<MODE:2>CW<RST_RCVD:4>599K<eor>"
                                               << QString::fromUtf8("report reçu « 599K » de plus de 3 caractères");
    QTest::newRow("no mode") << base + "<BAND:3>20m<eor>" << QString::fromUtf8("pas de mode (MODE)");
    QTest::newRow("frequency outside the bands") << base
            + "<FREQ:5>5.357<MODE:2>CW<eor>" << QString::fromUtf8("fréquence 5.357 MHz hors de la liste des bandes");
    QTest::newRow("neither band nor frequency")
        << base + "<MODE:2>CW<eor>" << QString::fromUtf8("ni bande ni fréquence (BAND, FREQ)");
    QTest::newRow("upper edge of 20m") << base + "<FREQ:6>14.350<MODE:2>CW<eor>"
                                       << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "CW", "14 Mhz", "599",
                                              "599", "", false);
    QTest::newRow("upper edge of 40m") << base + "<FREQ:5>7.300<MODE:2>CW<eor>"
                                       << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "CW", "7.0 Mhz", "599",
                                              "599", "", false);
    QTest::newRow("upper edge of 10m") << base + "<FREQ:6>29.700<MODE:2>CW<eor>"
                                       << qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "CW", "28 Mhz", "599",
                                              "599", "", false);
    QTest::newRow("just past 20m") << base + "<FREQ:7>14.3501<MODE:2>CW<eor>"
                                   << QString::fromUtf8("fréquence 14.3501 MHz hors de la liste des bandes");
    QTest::newRow("a four-byte character, length in characters")
        << base + "<BAND:3>20m<MODE:3>SSB<NAME:4>J\xF0\x9F\x98\x80rg<eor>"
        << qso("F5ABC", "93", "J?RG", "93001A", "05/03/24", "09:07", "SSB", "14 Mhz", bleu, bleu, "", false);
    QTest::newRow("SIG of another award") << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>0907<SIG:4>POTA"
                                                        "<SIG_INFO:7>FF-1234<BAND:3>20m<MODE:2>CW<eor>")
                                          << QString::fromUtf8("pas de référence DID");
    // The usual record is checked in place, any other value by the full check: both give the
    // same line (see ligneDuRecord). Records of a Windows-1252 file:
    const QByteArray f5 = "<QSO_DATE:8>20240229<TIME_ON:4>2359<BAND:3>20m<MODE:3>SSB";
    QTest::newRow("in place: small letters, Latin-1 name, leap day, STATE 976, abbey name from SIG_INFO")
        << "<CALL:5>f5abc" + f5
            + "<SIG:6>2b011a<STATE:3>976<NAME:13>  andr\xE9 marie<SIG_INFO:35>\t\xA0"
              "Couvent de\x01"
              "Corbara, tout au nord "
              "<QSL_RCVD:2>y <eor>"
        << qso("F5ABC", "976", QString::fromLatin1("ANDR\xC9"), "2B011A", "29/02/24", "23:59", "SSB", "14 Mhz", bleu,
               bleu, "Couvent de Corbara, tout au no", true);
    QTest::newRow("in place: SIG DID in small letters, STATE 2A, CW reports")
        << QByteArray("<CALL:4>F4CW<QSO_DATE:8>20000229<TIME_ON:6>000000<BAND:4> 40M<MODE:2>cw<SIG:3>did<SIG_INFO:8> "
                      "93001a <STATE:2>2A<RST_SENT:3>579<COMMENT:5>tnx 1<eor>")
        << qso("F4CW", "2a", "", "93001A", "29/02/00", "00:00", "CW", "7.0 Mhz", "599", "579", "", false);
    QTest::newRow("full check: a call sign beyond Latin-1")
        << "<CALL:6>F5\x80"
           "ABC"
            + f5 + "<SIG:6>93001A<eor>"
        << qso(QString::fromUtf8("F5€ABC"), "93", "", "93001A", "29/02/24", "23:59", "SSB", "14 Mhz", bleu, bleu, "",
               false);
    QTest::newRow("full check: a tab in the name, a control character in the abbey name")
        << "<CALL:5>F5ABC" + f5
            + "<SIG:6>93001A<NAME:9>jean\tpaul<SIG_INFO:9>Abbaye\x01"
              "de<eor>"
        << qso("F5ABC", "93", "JEAN", "93001A", "29/02/24", "23:59", "SSB", "14 Mhz", bleu, bleu, "Abbaye de", false);
    QTest::newRow("full check: a name with \xDF")
        << "<CALL:5>F5ABC" + f5
            + "<SIG:6>93001A<NAME:6>stra\xDF"
              "e<eor>"
        << qso("F5ABC", "93", "STRASSE", "93001A", "29/02/24", "23:59", "SSB", "14 Mhz", bleu, bleu, "", false);
    QTest::newRow("full check: the reference in a comment, STATE 977 is no department")
        << "<CALL:5>F5ABC" + f5 + "<STATE:3>977<COMMENT:15>merci 93-001 a!<eor>"
        << qso("F5ABC", "93", "", "93001A", "29/02/24", "23:59", "SSB", "14 Mhz", bleu, bleu, "", false);
    QTest::newRow("full check: SIG 96001A is no reference")
        << "<CALL:5>F5ABC" + f5 + "<SIG:6>96001A<eor>" << QString::fromUtf8("pas de référence DID");
    QTest::newRow("in place: no reference, three digits in the texts") << "<CALL:5>F5ABC" + f5
            + "<SIG:4>POTA<COMMENT:7>tnx 599<NOTES:1>1<eor>" << QString::fromUtf8("pas de référence DID");
    QTest::newRow("full check: a call sign of 13 characters") << "<CALL:13>F/DL1ABCD/QRP" + f5
            + "<SIG:6>93001A<eor>" << QString::fromUtf8("indicatif « F/DL1ABCD/QRP » de plus de 12 caractères");
    QTest::newRow("full check: 29 February of a common year")
        << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20230229<TIME_ON:4>0000<SIG:6>93001A<BAND:3>20m<MODE:2>CW<eor>")
        << QString::fromUtf8("date « 20230229 » illisible (QSO_DATE)");
    QTest::newRow("full check: seconds past 59")
        << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20240228<TIME_ON:6>120060<SIG:6>93001A<BAND:3>20m<MODE:2>CW<eor>")
        << QString::fromUtf8("heure « 120060 » illisible (TIME_ON)");
    QTest::newRow("full check: a band outside the list")
        << QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20240229<TIME_ON:4>2359<BAND:3>60m<MODE:3>SSB<SIG:6>93001A<eor>")
        << QString::fromUtf8("bande 60m hors de la liste des bandes");
}

void TestImportAdif::ligneDuRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, attendu);
    const ImportAdif::Apercu a = ImportAdif::preparer(lireAdif(record), {}, nullptr);
    QCOMPARE(a.nombre(), 1);
    const ImportAdif::Entree e = a.entree(0);
    QCOMPARE(e.issue == ImportAdif::Issue::Importe ? e.ligneQso : e.raison, attendu);
    // The line the import writes, made when the record was checked, is the one shown.
    const bool importe = e.issue == ImportAdif::Issue::Importe;
    QCOMPARE(a.lignesImportees(), importe ? QStringList { attendu } : QStringList());
    QCOMPARE(a.prenoms(), importe && !e.prenom.isEmpty() ? QStringList { e.prenom } : QStringList());
}

// A general logger's export into a log that already holds some of its QSOs: the preview, the log
// written, the first names, and a second import that finds everything already there.
void TestImportAdif::exportDUnCarnetGeneral()
{
    Poste p(QStringLiteral("F4IMP"), dataFile(QStringLiteral("import/F4IMP_DID.log")));
    for (const char* nom : { "Liste_Ouvrages.csv", "Liste_Prenom.txt" })
        p.dossier.write(QLatin1String(nom), dataFile(QStringLiteral("import/") + QLatin1String(nom)));
    LectureAdif lecture;
    QVERIFY(lireFichierAdif(p.session, QStringLiteral(VYR_TESTDATA "/import/Carnet_export.adi"), &lecture));
    QCOMPARE(lecture.entete.size(), 4);

    ImportAdif::Apercu fait;
    QSignalSpy selection(&p.log, &LogStore::selectionnerLigne);
    QVERIFY(importerAdif(p.session, p.log, lecture, &fait));
    QCOMPARE(apercuComplet(fait), QString::fromUtf8(dataFile(QStringLiteral("import/apercu_attendu.txt"))));
    const QByteArray attendu = dataFile(QStringLiteral("import/F4IMP_DID_attendu.log"));
    QCOMPARE(p.dossier.read(QStringLiteral("F4IMP_DID.log")), attendu);
    QCOMPARE(p.dossier.read(QStringLiteral("Liste_Prenom.txt")),
             dataFile(QStringLiteral("import/Liste_Prenom_attendu.txt")));
    QCOMPARE(p.messages.shown, QStringList { QStringLiteral("6 QSO importés, 8 ignorés") });
    // The list is the image of the new file, its last line selected.
    QCOMPARE(p.log.lignes(), TextFile::splitLines(attendu));
    QCOMPARE(selection.size(), 1);
    QCOMPARE(selection.first().first().toInt(), 9);
    QCOMPARE(p.dossier.entries(), (QStringList { "F4IMP_DID.log", "Liste_Ouvrages.csv", "Liste_Prenom.txt" }));

    // Everything is in the log now: nothing more comes in, and the log is not rewritten.
    p.messages.clear();
    QVERIFY(importerAdif(p.session, p.log, lecture, &fait));
    QCOMPARE(p.messages.shown, QStringList { QStringLiteral("0 QSO importés, 14 ignorés") });
    QCOMPARE(p.dossier.read(QStringLiteral("F4IMP_DID.log")), attendu);
    QCOMPARE(selection.size(), 1);
}

// The program's own export of a log, imported into an empty log of the same station, gives the
// same lines but for the QSL mark, which the export does not carry.
void TestImportAdif::allerRetourParLExport()
{
    const QStringList log = {
        qso("TK5XY", "2a", QString::fromUtf8("FRANÇOIS"), "2A003B", "31/12/01", "23:59", "CW", "1.8 Mhz", "599", "579",
            QString::fromUtf8("COUVENT SAINT-FRANÇOIS"), true),
        qso("F5ABC", "93", "JEAN", "93001A", "05/03/14", "09:07", "SSB", "14 Mhz", "59", "57", "ABBAYE DE SAINT-DENIS",
            false),
        qso("DL1ABC", "14", QString::fromUtf8("JÖRG"), "14004B", "05/03/14", "09:08", "NUM", "3.5 Mhz", "-05", "-10",
            "B.", true),
        qso("ON4ZZZ_P", "38", QString::fromUtf8("ANDRÉ"), "38012C", "14/07/19", "12:30", "SSB", "7.0 Mhz", "55", "59",
            "GRANDE CHARTREUSE", false),
        qso("G4ABC", "50", "", "50011C", "01/01/20", "00:00", "FM", "10 Mhz", "5", "5", "", false),
        qso("EA3XYZ", "84", "PEP", "84009A", "02/01/20", "10:00", "SSB", "18 Mhz", "59", "59",
            QString::fromUtf8("ABBAYE DE SÉNANQUE DE GORDES12"), false),
        qso("F6AAA", "21", "", "21007A", "03/01/20", "10:00", "CW", "21 Mhz", "599", "599", "A.", true),
        qso("F6AAB", "21", "", "21007A", "04/01/20", "10:00", "CW", "24 Mhz", "599", "599", "A.", false),
        qso("F6AAC", "21", "", "21007A", "05/01/20", "10:00", "CW", "28 Mhz", "599", "599", "A.", false),
        qso("F6AAD", "21", "", "21007A", "06/01/20", "10:00", "NUM", "50 Mhz", "59", "59", "A.", false),
        qso("F6AAE", "21", "", "21007A", "07/01/20", "10:00", "SSB", "144 Mhz", "59", "59", "A.", false),
        qso("F6AAF", "21", "", "21007A", "08/01/49", "10:00", "SSB", "432 Mhz", "59", "59", "A.", true),
    };
    const QByteArray adi = Adif::fichier(QStringLiteral("F4XYZ"), TextFile::joinLines(log));
    Poste p(QStringLiteral("F4XYZ"), QByteArray());
    ImportAdif::Apercu fait;
    QVERIFY(importerAdif(p.session, p.log, lireAdif(adi), &fait));
    QCOMPARE(ImportAdif::bilan(fait), QStringLiteral("12 QSO importés, 0 ignorés"));
    QStringList sansQsl;
    for (const QString& l : log)
        sansQsl << l.left(Ligne_QSO::QSL.debut - 1) + QLatin1Char(' ');
    QCOMPARE(TextFile::splitLines(p.dossier.read(QStringLiteral("F4XYZ_DID.log"))), sansQsl);
}

// The import is one change of the log: one undo puts the log back as it was, naming the import.
void TestImportAdif::annulerLImport()
{
    const QByteArray avant = dataFile(QStringLiteral("import/F4IMP_DID.log"));
    Poste p(QStringLiteral("F4IMP"), avant);
    p.dossier.write(QStringLiteral("Liste_Ouvrages.csv"), dataFile(QStringLiteral("import/Liste_Ouvrages.csv")));
    LectureAdif lecture;
    QVERIFY(lireFichierAdif(p.session, QStringLiteral(VYR_TESTDATA "/import/Carnet_export.adi"), &lecture));
    QVERIFY(importerAdif(p.session, p.log, lecture));
    QCOMPARE(p.dossier.read(QStringLiteral("F4IMP_DID.log")), dataFile(QStringLiteral("import/F4IMP_DID_attendu.log")));
    p.messages.clear();
    p.messages.answerNext(true);
    QVERIFY(p.log.annulerDerniereModification());
    QCOMPARE(p.messages.questions.size(), 1);
    QVERIFY2(p.messages.questions.first().contains(LogStore::descriptionImport(6)),
             qPrintable(p.messages.questions.first()));
    QCOMPARE(p.dossier.read(QStringLiteral("F4IMP_DID.log")), avant);
    QCOMPARE(p.log.lignes(), TextFile::splitLines(avant));
}

// The log cannot be replaced (its scratch file is taken by a folder): the log, the list and the
// first-name list stay as they were, and the operator is told why.
void TestImportAdif::ecritureImpossibleNeChangeRien()
{
    const QByteArray avant = dataFile(QStringLiteral("import/F4IMP_DID.log"));
    Poste p(QStringLiteral("F4IMP"), avant);
    p.dossier.write(QStringLiteral("Liste_Prenom.txt"), dataFile(QStringLiteral("import/Liste_Prenom.txt")));
    QVERIFY(QDir(p.dossier.path()).mkdir(QStringLiteral("Temporaire6.txt")));
    const QStringList lignesAvant = p.log.lignes();
    LectureAdif lecture;
    QVERIFY(lireFichierAdif(p.session, QStringLiteral(VYR_TESTDATA "/import/Carnet_export.adi"), &lecture));
    QVERIFY(!importerAdif(p.session, p.log, lecture));
    QCOMPARE(p.dossier.read(QStringLiteral("F4IMP_DID.log")), avant);
    QCOMPARE(p.dossier.read(QStringLiteral("Liste_Prenom.txt")), dataFile(QStringLiteral("import/Liste_Prenom.txt")));
    QCOMPARE(p.log.lignes(), lignesAvant);
    QCOMPARE(p.messages.shown.size(), 1);
    QVERIFY2(p.messages.shown.first().contains(QString::fromUtf8("n'a pas pu être enregistré")),
             qPrintable(p.messages.shown.first()));

    // A file that cannot be read is told and nothing is imported.
    p.messages.clear();
    QVERIFY(!lireFichierAdif(p.session, p.dossier.file(QStringLiteral("absent.adi")), &lecture));
    QCOMPARE(p.messages.shown,
             QStringList { QString::fromUtf8("Le fichier « absent.adi » ne peut pas être lu : le "
                                             "fichier ou le dossier est introuvable.\nRien n'a été "
                                             "importé.") });
}

void TestImportAdif::fichiersRefuses_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QString>("message");
    const QString pasOrdinaire = QString::fromUtf8(
        "n'est pas un fichier ordinaire (tube, périphérique…) : il ne peut pas être importé.\nRien n'a été importé.");
    QTest::newRow("named pipe") << "tube" << pasOrdinaire;
    QTest::newRow("device") << "/dev/zero" << pasOrdinaire;
    QTest::newRow("folder") << "dossier"
                            << QString::fromUtf8("est un dossier, pas un fichier ADIF.\nRien n'a été importé.");
    QTest::newRow("empty file") << "vide" << QString::fromUtf8("est vide.\nRien n'a été importé.");
    QTest::newRow("text without a field")
        << "texte"
        << QString::fromUtf8("n'est pas un fichier ADIF (aucun champ <NOM:longueur>).\nRien n'a été importé.");
}

// Only a regular ADIF file is read: anything else is refused at once with the reason, without
// waiting for a writer that never comes nor reading a device that never ends.
void TestImportAdif::fichiersRefuses()
{
    QFETCH(QString, sorte);
    QFETCH(QString, message);
    Poste p(QStringLiteral("F4IMP"), QByteArray());
    QString chemin = p.dossier.file(sorte);
    if (sorte == QLatin1String("tube"))
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    else if (sorte == QLatin1String("dossier"))
        QVERIFY(QDir(p.dossier.path()).mkdir(sorte));
    else if (sorte == QLatin1String("vide"))
        p.dossier.write(sorte, QByteArray());
    else if (sorte == QLatin1String("texte"))
        p.dossier.write(sorte, QByteArray(200000, 'x') + "<CALL:5>F5ABC<eor>");
    else
        chemin = sorte;
    // Read in a thread of its own, so that a reading that blocks fails here instead of hanging.
    std::atomic<bool> fini { false };
    LectureAdif lecture;
    bool lu = true;
    std::thread t([&] {
        lu = lireFichierAdif(p.session, chemin, &lecture);
        fini = true;
    });
    const bool aTemps = QTest::qWaitFor([&] { return fini.load(); }, 10000);
    if (!aTemps) {
        // Free the reading: a writer for the pipe; a device is left to the end of the process.
        if (sorte == QLatin1String("tube"))
            ::close(::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_NONBLOCK));
        t.detach();
        QFAIL("the file was read instead of refused");
    }
    t.join();
    QVERIFY(!lu);
    QCOMPARE(p.messages.shown,
             QStringList { QStringLiteral("Le fichier « %1 » ").arg(QFileInfo(chemin).fileName()) + message });
}

// The same QSO twice in the file: the second is told as a double of the first, by its line.
void TestImportAdif::doublonDansLeFichier()
{
    const QByteArray record(
        "<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>0907<SIG:6>93001A<BAND:3>20m<MODE:2>CW<eor>\n");
    const ImportAdif::Apercu a = ImportAdif::preparer(lireAdif("<eoh>\n" + record + "\n" + record), {}, nullptr);
    QCOMPARE(ImportAdif::lignesApercu(a),
             (QStringList { QString::fromUtf8("     2  F5ABC        93001A 05/03/24 09:07  importé"),
                            QString::fromUtf8("     4  F5ABC        93001A 05/03/24 09:07  ignoré : en double dans le "
                                              "fichier, ligne 2") }));
    QCOMPARE(ImportAdif::bilanApercu(a), QString::fromUtf8("1 QSO à importer, 1 ignorés"));
}

void TestImportAdif::doublonsEtAbbayesDuFichier_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("attendu"); // the outcome of each record, after its call sign
    const QByteArray suite = "<QSO_DATE:8>20240305<TIME_ON:4>0907<SIG:6>93001A<BAND:3>20m<MODE:2>CW<eor>\n";
    QTest::newRow("in small letters, then in capitals")
        << QByteArray("<CALL:5>f5abc" + suite + "<CALL:5>F5ABC" + suite)
        << QStringList { "F5ABC  importé", "F5ABC  ignoré : en double dans le fichier, ligne 1" };
    // A call sign with a letter outside ASCII is checked the long way: its key is kept as it was made.
    QTest::newRow("an accented call sign twice")
        << QByteArray("<CALL:6>F5\xc3\x80"
                      "BC"
                      + suite
                      + "<CALL:6>F5\xc3\x80"
                        "BC"
                      + suite)
        << QStringList { "F5ÀBC  importé", "F5ÀBC  ignoré : en double dans le fichier, ligne 1" };
    // A control character before the call sign becomes a blank of the value, which the column of
    // the line does not give back: the QSO with it and the one without are not the same.
    QTest::newRow("a control character before the call sign")
        << QByteArray("<CALL:6>\x01"
                      "F5ABC"
                      + suite + "<CALL:5>F5ABC" + suite
                      + "<CALL:6>\x01"
                        "F5ABC"
                      + suite)
        << QStringList { "F5ABC  importé", "F5ABC  ignoré : 93001A Abbaye deja contactée le 05/03/24 sur 14 Mhz",
                         "F5ABC  ignoré : en double dans le fichier, ligne 1" };
    QTest::newRow("a blank inside the call sign, then without it")
        << QByteArray("<CALL:6>F5\tABC" + suite + "<CALL:5>F5ABC" + suite)
        << QStringList { "F5 ABC  importé", "F5ABC  ignoré : 93001A Abbaye deja contactée le 05/03/24 sur 14 Mhz" };
    QTest::newRow("the abbey by another station, first in plain letters")
        << QByteArray("<CALL:5>F5ABC" + suite
                      + "<CALL:6>F5\xc3\x80"
                        "BC<QSO_DATE:8>20240306"
                      + suite.mid(20))
        << QStringList { "F5ABC  importé", "F5ÀBC  ignoré : 93001A Abbaye deja contactée le 05/03/24 sur 14 Mhz" };
    QTest::newRow("the abbey by another station, first with an accent")
        << QByteArray("<CALL:6>F5\xc3\x80"
                      "BC"
                      + suite + "<CALL:5>F5XYZ<QSO_DATE:8>20240306" + suite.mid(20))
        << QStringList { "F5ÀBC  importé", "F5XYZ  ignoré : 93001A Abbaye deja contactée le 05/03/24 sur 14 Mhz" };
}

// Doubles and abbeys already contacted among the file's own records, whether each was checked in
// place or the long way: the preview from the records read at once and from the file read a
// piece at a time are the same.
void TestImportAdif::doublonsEtAbbayesDuFichier()
{
    QFETCH(QByteArray, records);
    QFETCH(QStringList, attendu);
    TestFolder dossier;
    dossier.write(QStringLiteral("f.adi"), records);
    ImportAdif::Apercu duFichier;
    QString message;
    QCOMPARE(int(preparerFichierAdif(dossier.file(QStringLiteral("f.adi")), {}, nullptr, &duFichier, &message)),
             int(Preparation::Prete));
    for (const ImportAdif::Apercu& a : { ImportAdif::preparer(lireAdif(records), {}, nullptr), duFichier }) {
        QStringList issues;
        for (const ImportAdif::Entree& e : a.entrees())
            issues << e.indicatif.trimmed() + QStringLiteral("  ")
                    + (e.issue == ImportAdif::Issue::Importe ? QStringLiteral("importé")
                                                             : QStringLiteral("ignoré : ") + e.raison);
        QCOMPARE(issues, attendu);
    }
}

// A file of some thousands of records, read a piece at a time while they are checked, gives
// what the records read at once give: the same outcome for each record, in the same order, the
// same lines, first names, fields and confirmations. Its doubles and abbeys stand far from their
// first QSO as well as next to it, damaged records and records checked the long way among them.
void TestImportAdif::lectureParMorceauxCommeEnMemoire()
{
    const QStringList log = {
        qso("F5ABC", "93", "", "93001A", "05/03/24", "09:07", "CW", "14 Mhz", "599", "599", "", false),
        qso("ON4XY", "75", "", "75001A", "06/03/24", "10:00", "SSB", "7 Mhz", "59", "59", "", false),
    };
    const char* const indicatifs[] = { "F5ABC",
                                       "f5abc",
                                       "ON4XY",
                                       "F5\xc3\x80"
                                       "BC",
                                       "DL1ZZ",
                                       "HB9QA",
                                       "\x01"
                                       "F6AA" };
    const char* const references[] = { "93001A", "75001A", "13002C", "2B011A", "sans" };
    const char* const bandes[] = { "20m", "40m", "10m" };
    QByteArray adif = "Export\r\n<PROGRAMID:5>Autre<eoh>\r\n";
    quint32 graine = 7;
    auto hasard = [&graine](quint32 borne) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % borne;
    };
    auto champ = [](const char* nom, const QByteArray& valeur) {
        return "<" + QByteArray(nom) + ":" + QByteArray::number(valeur.size()) + ">" + valeur;
    };
    for (int i = 0; i < 3000; ++i) {
        adif += champ("CALL", indicatifs[hasard(7)]);
        adif += champ("QSO_DATE", "202403" + QByteArray::number(5 + hasard(2)).rightJustified(2, '0'));
        adif += champ("TIME_ON", hasard(2) ? "0907" : "1000");
        adif += champ(hasard(2) ? "SIG" : "COMMENT", references[hasard(5)]);
        adif += champ("BAND", bandes[hasard(3)]);
        adif += champ("MODE", hasard(2) ? "CW" : "SSB");
        if (hasard(3) == 0)
            adif += champ("NAME", hasard(2) ? "Jean" : "Andr\xc3\xa9 Paul");
        if (hasard(4) == 0)
            adif += champ("QSL_RCVD", "Y");
        if (hasard(5) == 0)
            adif += champ("GRIDSQUARE", "JN18");
        if (hasard(40) == 0)
            adif += champ("CALL", "F1XX"); // a field twice: damaged
        adif += "<eor>\r\n";
    }
    TestFolder dossier;
    dossier.write(QStringLiteral("f.adi"), adif);
    ImportAdif::Apercu duFichier;
    QString message;
    QCOMPARE(int(preparerFichierAdif(dossier.file(QStringLiteral("f.adi")), log, nullptr, &duFichier, &message)),
             int(Preparation::Prete));
    const ImportAdif::Apercu enMemoire = ImportAdif::preparer(lireAdif(adif), log, nullptr);
    QCOMPARE(duFichier.nombre(), qsizetype(3000));
    QCOMPARE(apercuComplet(duFichier), apercuComplet(enMemoire));
    QCOMPARE(duFichier.lignesImportees(), enMemoire.lignesImportees());
    QCOMPARE(duFichier.prenoms(), enMemoire.prenoms());
    QCOMPARE(duFichier.qsosConfirmes(), enMemoire.qsosConfirmes());
    // Every kind of outcome is there, and doubles of a record read long before.
    QSet<ImportAdif::Issue> issues;
    int loin = 0;
    for (const ImportAdif::Entree& e : duFichier.entrees()) {
        issues.insert(e.issue);
        const QString debut = QStringLiteral("en double dans le fichier, ligne ");
        if (e.raison.startsWith(debut) && e.ligne - QStringView(e.raison).mid(debut.size()).toInt() > 1000)
            ++loin;
    }
    const QSet<ImportAdif::Issue> attendues
        = { ImportAdif::Issue::Importe,      ImportAdif::Issue::Doublon,  ImportAdif::Issue::DoublonFichier,
            ImportAdif::Issue::DejaContacte, ImportAdif::Issue::Confirme, ImportAdif::Issue::SansReference,
            ImportAdif::Issue::Endommage };
    QCOMPARE(issues, attendues);
    QVERIFY(loin > 0);
}

void TestImportAdif::recordPrepareAilleurs_data()
{
    QTest::addColumn<QByteArray>("programme"); // PROGRAMID of the header
    QTest::addColumn<bool>("nomDansCommentPrepare");
    QTest::addColumn<bool>("avecListePreparee");
    QTest::addColumn<QString>("nom"); // the abbey name of the line
    QTest::newRow("prepared as the check reads it") << QByteArray("VYR_DID") << true << true << "ABBAYE DE SAINT-DENIS";
    QTest::newRow("prepared without the header's word on COMMENT")
        << QByteArray("VYR_DID") << false << true << "ABBAYE DE SAINT-DENIS";
    QTest::newRow("prepared without the reference list") << QByteArray("Autre") << false << false << "Saint-Denis";
}

// A record whose values were read beforehand (on the reader's thread) is checked as the check
// itself reads it, even when it was read under another header or without the reference list:
// the same line, with the abbey name the check gives.
void TestImportAdif::recordPrepareAilleurs()
{
    QFETCH(QByteArray, programme);
    QFETCH(bool, nomDansCommentPrepare);
    QFETCH(bool, avecListePreparee);
    QFETCH(QString, nom);
    const LectureAdif lecture
        = lireAdif("Export\n<PROGRAMID:" + QByteArray::number(programme.size()) + ">" + programme
                   + "<eoh>\n"
                     "<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>0907<SIG:3>DID<SIG_INFO:6>93001A<BAND:3>20m<MODE:2>CW"
                     "<COMMENT:21>ABBAYE DE SAINT-DENIS<eor>\n");
    const ListeOuvrages liste
        = ListeOuvrages::depuisLignes(TextFile::splitLines(dataFile(QStringLiteral("import/Liste_Ouvrages.csv"))));
    auto controle = [&] {
        ImportAdif::Controle c({}, &liste);
        c.entete(lecture.entete);
        return c;
    };
    ImportAdif::Controle seul = controle(), prepare = controle();
    ImportAdif::Controle::Preparateur preparateur(avecListePreparee ? &liste : nullptr, nomDansCommentPrepare);
    ImportAdif::Controle::Avance avance;
    preparateur.preparer(lecture.records.at(0), &avance);
    seul.ajouter(lecture.records.at(0));
    prepare.ajouter(lecture.records.at(0), &avance);
    auto lignes = [](ImportAdif::Controle&& c) { return std::move(c).resultat({}, {}).lignesImportees(); };
    const QStringList attendues = lignes(std::move(seul));
    QCOMPARE(attendues.size(), 1);
    QVERIFY2(attendues.at(0).contains(nom, Qt::CaseInsensitive), qPrintable(attendues.at(0)));
    QCOMPARE(lignes(std::move(prepare)), attendues);
}

namespace {
// The preview of the fixture file made against the station's log, as the window makes it.
ImportAdif::Apercu apercuDuCarnet(Poste& p, const QString& chemin)
{
    ImportAdif::Apercu a;
    QString message;
    ListeOuvrages liste;
    const bool avecListe = lireListeOuvrages(p.session, &liste);
    if (preparerFichierAdif(chemin, p.log.lignes(), avecListe ? &liste : nullptr, &a, &message) != Preparation::Prete)
        qFatal("preview refused: %s", qPrintable(message));
    return a;
}
} // namespace

// Another program writes to the log while the preview is open, among them a QSO of the file:
// "Importer" checks the records again on the log as it is now, and writes no QSO twice.
void TestImportAdif::journalChangeSousLApercu()
{
    const QByteArray avant = dataFile(QStringLiteral("import/F4IMP_DID.log"));
    Poste p(QStringLiteral("F4IMP"), avant);
    p.dossier.write(QStringLiteral("Liste_Ouvrages.csv"), dataFile(QStringLiteral("import/Liste_Ouvrages.csv")));
    p.dossier.write(QStringLiteral("carnet.adi"), dataFile(QStringLiteral("import/Carnet_export.adi")));
    const ImportAdif::Apercu a = apercuDuCarnet(p, p.dossier.file(QStringLiteral("carnet.adi")));
    QCOMPARE(a.importes, 6);
    // The QSO of line 18 of the file (F4CW), typed meanwhile in another program.
    const QString f4cw = qso("F4CW", "21", "", "21007A", "10/03/25", "07:00", "CW", "10 Mhz", "599", "599", "", false);
    p.dossier.write(QStringLiteral("F4IMP_DID.log"), avant + crlf({ f4cw }));
    ImportAdif::Apercu fait;
    QVERIFY(importerAdif(p.session, p.log, a, &fait));
    QCOMPARE(p.messages.shown, QStringList { QStringLiteral("5 QSO importés, 9 ignorés") });
    const QStringList lignes = TextFile::splitLines(p.dossier.read(QStringLiteral("F4IMP_DID.log")));
    QCOMPARE(lignes.size(), 4 + 1 + 5);
    QCOMPARE(lignes.count(f4cw), 1);
    // The log as the frame read it, and the file's records checked on it.
    QCOMPARE(fait.lignesLog(), TextFile::splitLines(avant + crlf({ f4cw })));
    QCOMPARE(fait.entrees().at(10).raison,
             QString::fromUtf8("déjà dans le journal (même indicatif, référence, bande, date et heure)"));
}

// The log has not changed since the preview: "Importer" writes what the preview checked, without
// reading the file again (here it is gone).
void TestImportAdif::journalInchangeLApercuSuffit()
{
    Poste p(QStringLiteral("F4IMP"), dataFile(QStringLiteral("import/F4IMP_DID.log")));
    for (const char* nom : { "Liste_Ouvrages.csv", "Liste_Prenom.txt" })
        p.dossier.write(QLatin1String(nom), dataFile(QStringLiteral("import/") + QLatin1String(nom)));
    p.dossier.write(QStringLiteral("carnet.adi"), dataFile(QStringLiteral("import/Carnet_export.adi")));
    const ImportAdif::Apercu a = apercuDuCarnet(p, p.dossier.file(QStringLiteral("carnet.adi")));
    QCOMPARE(apercuComplet(a), QString::fromUtf8(dataFile(QStringLiteral("import/apercu_attendu.txt"))));
    QVERIFY(QFile::remove(p.dossier.file(QStringLiteral("carnet.adi"))));
    QVERIFY(importerAdif(p.session, p.log, a));
    QCOMPARE(p.messages.shown, QStringList { QStringLiteral("6 QSO importés, 8 ignorés") });
    QCOMPARE(p.dossier.read(QStringLiteral("F4IMP_DID.log")), dataFile(QStringLiteral("import/F4IMP_DID_attendu.log")));
    QCOMPARE(p.dossier.read(QStringLiteral("Liste_Prenom.txt")),
             dataFile(QStringLiteral("import/Liste_Prenom_attendu.txt")));

    // The same preview once the log has changed: the file cannot be read again, nothing is written.
    p.messages.clear();
    QVERIFY(!importerAdif(p.session, p.log, a));
    QCOMPARE(p.messages.shown,
             QStringList { QString::fromUtf8("Le fichier ADIF ne peut plus être lu.\nRien n'a été importé.") });
    QCOMPARE(p.dossier.read(QStringLiteral("F4IMP_DID.log")), dataFile(QStringLiteral("import/F4IMP_DID_attendu.log")));
}

// "Annuler" during the reading: the preparation stops at once, with nothing kept.
void TestImportAdif::arretDeLaPreparation()
{
    Poste p(QStringLiteral("F4IMP"), QByteArray());
    QByteArray adif;
    while (adif.size() < 8 * 1024 * 1024)
        adif += "<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>0907<SIG:6>93001A<BAND:3>20m<MODE:2>CW<eor>\r\n";
    p.dossier.write(QStringLiteral("grand.adi"), adif);
    std::atomic<bool> arret { false };
    std::atomic<int> pourMille { 0 };
    ImportAdif::Apercu a;
    QString message;
    Preparation fin = Preparation::Prete;
    std::thread t([&] {
        fin = preparerFichierAdif(p.dossier.file(QStringLiteral("grand.adi")), {}, nullptr, &a, &message,
                                  { &arret, &pourMille });
    });
    QVERIFY(QTest::qWaitFor([&] { return pourMille.load() > 0; }, 10000));
    arret = true;
    t.join();
    QCOMPARE(int(fin), int(Preparation::Arretee));
    QCOMPARE(a.nombre(), 0);
    QCOMPARE(message, QString());
}

void TestImportAdif::limiteDesRecords_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("at the limit") << 10 << false;
    QTest::newRow("one past the limit") << 11 << true;
    QTest::newRow("far past the limit") << 50000 << true;
}

// A file of more records than the bound (lowered here to 10) is refused with its reason, nothing
// kept; one of exactly that many is read.
void TestImportAdif::limiteDesRecords()
{
    QFETCH(int, records);
    QFETCH(bool, refuse);
    Poste p(QStringLiteral("F4IMP"), QByteArray());
    QByteArray adif = "Export\r\n<eoh>\r\n";
    for (int i = 0; i < records; ++i)
        adif += "<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>" + QByteArray::number(1000 + i % 1400).right(4)
            + "<SIG:6>93001A<BAND:3>20m<MODE:2>CW<eor>\r\n";
    p.dossier.write(QStringLiteral("grand.adi"), adif);
    ImportAdif::Apercu a;
    QString message;
    const Preparation fin
        = preparerFichierAdif(p.dossier.file(QStringLiteral("grand.adi")), {}, nullptr, &a, &message, {}, 10);
    if (refuse) {
        QCOMPARE(int(fin), int(Preparation::Refusee));
        QCOMPARE(message,
                 QString::fromUtf8("Le fichier « grand.adi » a plus de 10 enregistrements : il ne peut pas être "
                                   "importé.\nRien n'a été importé."));
        QCOMPARE(a.nombre(), 0);
    } else {
        QCOMPARE(int(fin), int(Preparation::Prete));
        QCOMPARE(message, QString());
        QCOMPARE(a.nombre(), qsizetype(records));
    }
}

QTEST_GUILESS_MAIN(TestImportAdif)
#include "tst_importadif.moc"
