/*
 * Checks the entry-form validators against tables of typed text. Date, abbey reference and time
 * each map a string to a flag, 0 for accepted and 1 for rejected. The numeric-report check gives a
 * bool instead. The already-contacted search runs on one three-line log twice: once on a list of
 * lines and once on a file in a temporary folder. Both answers must agree, and the file must be
 * byte for byte unchanged. A further table builds a file with odd line ends and short lines, and
 * requires the file search to match the line search run on TextFile::splitLines of the same bytes.
 */
#include "QsoTest.h"
#include "TestFolder.h"
#include "entry/Verifications.h"
#include "logstore/LigneQso.h"
#include "logstore/TextFile.h"

#include <QtTest>

using namespace vyr;

namespace {

// Builds one log line with the QsoTest builder, taking the department as the reference's first two
// characters: "93001A" gives department "93". Fields not set here are left to the builder.
QString ligne(const QString& ref, const QString& date, const QString& bande)
{
    return test::QsoTest().dpt(ref.left(2)).ref(ref).date(date).bande(bande).ligne();
}

} // namespace

class TestVerifications : public QObject
{
    Q_OBJECT
private slots:
    // Verif_Date expects exactly dd/mm/yy with slashes, two digits each, and checks the day
    // against the month's length. Year 00 counts as leap, so 29/02/00 passes while 29/02/25 fails.
    void date_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("flag");
        QTest::newRow("ordinary") << "12/05/14" << 0;
        QTest::newRow("last day of a century") << "31/12/99" << 0;
        QTest::newRow("zeros") << "00/00/26" << 1;
        QTest::newRow("day 00") << "00/05/14" << 1;
        QTest::newRow("month 00") << "12/00/14" << 1;
        QTest::newRow("31 February") << "31/02/26" << 1;
        QTest::newRow("31 April") << "31/04/26" << 1;
        QTest::newRow("29 February of a common year") << "29/02/25" << 1;
        QTest::newRow("29 February of a leap year") << "29/02/24" << 0;
        QTest::newRow("29 February 2000") << "29/02/00" << 0;
        QTest::newRow("28 February") << "28/02/25" << 0;
        QTest::newRow("day 32") << "32/01/14" << 1;
        QTest::newRow("month 13") << "12/13/14" << 1;
        QTest::newRow("dashes") << "12-05-14" << 1;
        QTest::newRow("one-digit day") << "1/05/14" << 1;
        QTest::newRow("four-digit year") << "12/05/2014" << 1;
        QTest::newRow("letter in year") << "12/05/1A" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("blanks") << "        " << 1;
    }
    void date()
    {
        QFETCH(QString, texte);
        QFETCH(int, flag);
        QCOMPARE(Verif_Date(texte), flag);
    }

    // Verif_Reference takes exactly six ASCII digits or letters in either case, so "2A001B" and
    // "93001a" pass. Five or seven characters, a blank, a dash, a dot or É give 1.
    void reference_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("flag");
        QTest::newRow("ordinary") << "93001A" << 0;
        QTest::newRow("Corsica") << "2A001B" << 0;
        QTest::newRow("small letter") << "93001a" << 0;
        QTest::newRow("dash") << "22-001" << 1;
        QTest::newRow("blank") << "93 01A" << 1;
        QTest::newRow("dot") << "93001." << 1;
        QTest::newRow("accent") << "93001É" << 1;
        QTest::newRow("five") << "93001" << 1;
        QTest::newRow("seven") << "93001AB" << 1;
        QTest::newRow("empty") << "" << 1;
    }
    void reference()
    {
        QFETCH(QString, texte);
        QFETCH(int, flag);
        QCOMPARE(Verif_Reference(texte), flag);
    }

    // estReportNumerique is true only for a leading + or - followed by one or two digits. An RST
    // such as 599, a sign alone or a trailing sign is not numeric.
    void reportNumerique_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("numerique");
        QTest::newRow("minus two digits") << "-12" << true;
        QTest::newRow("plus two digits") << "+05" << true;
        QTest::newRow("minus one digit") << "-5" << true;
        QTest::newRow("zero") << "+00" << true;
        QTest::newRow("no sign") << "12" << false;
        QTest::newRow("sign alone") << "-" << false;
        QTest::newRow("three digits") << "-123" << false;
        QTest::newRow("letter") << "-1A" << false;
        QTest::newRow("sign behind") << "12-" << false;
        QTest::newRow("RST") << "599" << false;
        QTest::newRow("empty") << "" << false;
    }
    void reportNumerique()
    {
        QFETCH(QString, texte);
        QFETCH(bool, numerique);
        QCOMPARE(estReportNumerique(texte), numerique);
    }

    // Verif_Heure wants hh:mm with two digits on each side, hours 00 to 23 and minutes 00 to 59.
    void heure_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("flag");
        QTest::newRow("last minute") << "23:59" << 0;
        QTest::newRow("midnight") << "00:00" << 0;
        QTest::newRow("hour 24") << "24:00" << 1;
        QTest::newRow("minute 60") << "12:60" << 1;
        QTest::newRow("h separator") << "12h30" << 1;
        QTest::newRow("one-digit hour") << "9:30" << 1;
        QTest::newRow("three-digit minutes") << "12:300" << 1;
        QTest::newRow("empty") << "" << 1;
    }
    void heure()
    {
        QFETCH(QString, texte);
        QFETCH(int, flag);
        QCOMPARE(Verif_Heure(texte), flag);
    }

    // Each row gives a reference and band, whether a contact is found (1 or 0) and the date
    // returned. The date stays empty when nothing matches.
    void dejaContacte_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("bande");
        QTest::addColumn<int>("trouve");
        QTest::addColumn<QString>("date");
        // The log: 93001A on 14 Mhz twice (12/05/14 above 01/06/15), 93001A on 7.0 Mhz in CW is
        // absent, 75002B on 7.0 Mhz.
        QTest::newRow("same abbey same band: the upper date") << "93001A"
                                                              << "14 Mhz" << 1 << "12/05/14";
        QTest::newRow("same abbey other band") << "93001A"
                                               << "7.0 Mhz" << 0 << "";
        QTest::newRow("other abbey") << "93002A"
                                     << "14 Mhz" << 0 << "";
        // Band and reference are compared character for character, so "14 MHZ" and "93001a" match
        // nothing.
        QTest::newRow("band compared exactly") << "93001A"
                                               << "14 MHZ" << 0 << "";
        QTest::newRow("reference compared exactly") << "93001a"
                                                    << "14 Mhz" << 0 << "";
        QTest::newRow("second abbey") << "75002B"
                                      << "7.0 Mhz" << 1 << "03/03/03";
    }
    void dejaContacte()
    {
        QFETCH(QString, ref);
        QFETCH(QString, bande);
        QFETCH(int, trouve);
        QFETCH(QString, date);
        // Log order matters: the two 93001A lines on 14 Mhz are 12/05/14 then 01/06/15, and the
        // first of them in log order is the expected answer, not the later date.
        const QStringList log = { ligne("93001A", "12/05/14", "14 Mhz"), ligne("75002B", "03/03/03", "7.0 Mhz"),
                                  ligne("93001A", "01/06/15", "14 Mhz") };
        const DejaContacte r = Verif_Deja_Contacte(log, ref, bande);
        QCOMPARE(r.trouve, trouve);
        QCOMPARE(r.date, date);

        // The same answer from the file, which is read and left as it was.
        test::TestFolder dossier;
        // The same lines are written with CR LF ends; the bytes are kept so the check below can
        // prove the search left the file as it was.
        const QByteArray octets = test::crlf(log);
        dossier.write("F1ABC_DID.log", octets);
        const DejaContacte f = Verif_Deja_Contacte_Fichier(dossier.file("F1ABC_DID.log"), ref, bande);
        QCOMPARE(f.trouve, trouve);
        QCOMPARE(f.date, date);
        QCOMPARE(dossier.read("F1ABC_DID.log"), octets);
    }

    // The file's answer is the one of its lines, whatever the bytes around the reference's columns:
    // a line cut before or right after them, LF alone, high bytes, a CR inside, the match below
    // a line that has the reference on another band, a line end before the reference's columns.
    void dejaContacteFichierCommeSesLignes_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("bande");
        // Rows give only a reference and a band; the expected answer is computed from the same
        // bytes by the line search rather than written in the table.
        QTest::newRow("below the same abbey on another band") << "93001A"
                                                              << "14 Mhz";
        QTest::newRow("a line cut right after the reference") << "22012A"
                                                              << "";
        // Non-ASCII references: the É one appears in a line of the file, the Ω one in none.
        QTest::newRow("high bytes") << QString::fromUtf8("93É01A") << "14 Mhz";
        QTest::newRow("a character without a byte") << QString::fromUtf8("93Ω01A") << "14 Mhz";
        // An empty reference and a four-character one probe lines that end at or inside the
        // reference's columns.
        QTest::newRow("empty reference, short lines") << ""
                                                      << "";
        QTest::newRow("shorter reference at a line's end") << "2201"
                                                           << "";
        QTest::newRow("absent") << "99999Z"
                                << "14 Mhz";
        QTest::newRow("a line end among the columns before the reference") << "93077B"
                                                                           << "14 Mhz";
    }
    void dejaContacteFichierCommeSesLignes()
    {
        QFETCH(QString, ref);
        QFETCH(QString, bande);
        // In order: a 93001A line on 7.0 Mhz, a bare-LF "F1", 34 x then 22012A with CR LF, 34 y
        // then 2201 with LF, the É line, a 93001A line on 14 Mhz, 30 z with CR CR LF, then "F1\n"
        // and the 93077B line. That last line has as many leading characters dropped as "F1\n"
        // holds, so its remainder keeps its usual offsets counted from "F1".
        const QByteArray octets = test::crlf({ ligne("93001A", "12/05/14", "7.0 Mhz") }) + QByteArray("F1\n")
            + QByteArray(34, 'x') + "22012A\r\n" + QByteArray(34, 'y') + "2201\n"
            + test::crlf({ ligne(QString::fromUtf8("93É01A"), "04/04/04", "14 Mhz") })
            + test::crlf({ ligne("93001A", "05/05/05", "14 Mhz") }) + QByteArray(30, 'z')
            + "\r\r\n"
            // A short line, then a line whose columns would hold the abbey if the two were one.
            + QByteArray("F1\n") + test::crlf({ ligne("93077B", "06/06/06", "14 Mhz") }).mid(3);
        test::TestFolder dossier;
        dossier.write("F1ABC_DID.log", octets);
        // The expectation is the list search over TextFile::splitLines of these bytes, so only
        // agreement between the two searches is pinned, not a fixed result.
        const DejaContacte attendu = Verif_Deja_Contacte(TextFile::splitLines(octets), ref, bande);
        const DejaContacte f = Verif_Deja_Contacte_Fichier(dossier.file("F1ABC_DID.log"), ref, bande);
        QCOMPARE(f.trouve, attendu.trouve);
        QCOMPARE(f.date, attendu.date);
    }

    // With no log file in the folder, the file search reports not found and a null date.
    void dejaContacteSansLog()
    {
        test::TestFolder dossier;
        const DejaContacte r = Verif_Deja_Contacte_Fichier(dossier.file("F1ABC_DID.log"), "93001A", "14 Mhz");
        QCOMPARE(r.trouve, 0);
        QCOMPARE(r.date, QString());
    }
};

QTEST_GUILESS_MAIN(TestVerifications)
#include "tst_verifications.moc"
