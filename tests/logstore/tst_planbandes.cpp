// The band plan: every word for a band, once. The rows below are what the log, the ADIF files,
// the radio and the cluster's pages expect of each band.

#include "logstore/LigneQso.h"
#include "logstore/PlanBandes.h"

#include <QtTest>

using namespace vyr;

// Checks the band table PlanBandes::kBandes row by row against fixed values, and checks that every
// lookup function gives back the same row.
class TestPlanBandes : public QObject
{
    Q_OBJECT
private slots:
    void bande_data();
    void bande();
    void plan();
    void textesInconnus_data();
    void textesInconnus();
    void megahertz_data();
    void megahertz();
    void frequenceSpot_data();
    void frequenceSpot();
};

// Positions run from 0 to 11 in rising frequency, so reordering or inserting a row fails here. The
// 70 cm page text "430" differs from its log text "432 Mhz", which is why the page is a column of
// its own.
void TestPlanBandes::bande_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("adif");
    QTest::addColumn<qint64>("debut");
    QTest::addColumn<qint64>("fin");
    QTest::addColumn<QString>("page");
    QTest::newRow("160 m") << 0 << "1.8 Mhz"
                           << "160m" << qint64(1'800'000) << qint64(2'000'000) << "1.8";
    QTest::newRow("80 m") << 1 << "3.5 Mhz"
                          << "80m" << qint64(3'500'000) << qint64(4'000'000) << "3.5";
    QTest::newRow("40 m") << 2 << "7.0 Mhz"
                          << "40m" << qint64(7'000'000) << qint64(7'300'000) << "7";
    QTest::newRow("30 m") << 3 << "10 Mhz"
                          << "30m" << qint64(10'100'000) << qint64(10'150'000) << "10";
    QTest::newRow("20 m") << 4 << "14 Mhz"
                          << "20m" << qint64(14'000'000) << qint64(14'350'000) << "14";
    QTest::newRow("17 m") << 5 << "18 Mhz"
                          << "17m" << qint64(18'068'000) << qint64(18'168'000) << "18";
    QTest::newRow("15 m") << 6 << "21 Mhz"
                          << "15m" << qint64(21'000'000) << qint64(21'450'000) << "21";
    QTest::newRow("12 m") << 7 << "24 Mhz"
                          << "12m" << qint64(24'890'000) << qint64(24'990'000) << "24";
    QTest::newRow("10 m") << 8 << "28 Mhz"
                          << "10m" << qint64(28'000'000) << qint64(29'700'000) << "28";
    QTest::newRow("6 m") << 9 << "50 Mhz"
                         << "6m" << qint64(50'000'000) << qint64(54'000'000) << "50";
    QTest::newRow("2 m") << 10 << "144 Mhz"
                         << "2m" << qint64(144'000'000) << qint64(148'000'000) << "144";
    QTest::newRow("70 cm") << 11 << "432 Mhz"
                           << "70cm" << qint64(420'000'000) << qint64(450'000'000) << "430";
}

void TestPlanBandes::bande()
{
    QFETCH(int, position);
    QFETCH(QString, log);
    QFETCH(QString, adif);
    QFETCH(qint64, debut);
    QFETCH(qint64, fin);
    QFETCH(QString, page);
    // kBandes is indexed directly, so position must lie in 0..kNombre-1.
    const PlanBandes::Bande& b = PlanBandes::kBandes[position];
    QCOMPARE(QString::fromLatin1(b.log), log);
    QCOMPARE(QString::fromLatin1(b.adif), adif);
    QCOMPARE(b.debutHz, debut);
    QCOMPARE(b.finHz, fin);
    QCOMPARE(QString::fromLatin1(b.page), page);
    // Each way in finds the same row.
    QCOMPARE(PlanBandes::duLog(log), position);
    QCOMPARE(PlanBandes::deAdif(adif), position);
    // Both edges belong to the band, and one hertz outside either edge gives -1. For 20 m, 14 000
    // 000 and 14 350 000 give 4, while 13 999 999 and 14 350 001 give -1.
    QCOMPARE(PlanBandes::deFrequence(debut), position);
    QCOMPARE(PlanBandes::deFrequence(fin), position);
    QCOMPARE(PlanBandes::deFrequence(debut - 1), -1);
    QCOMPARE(PlanBandes::deFrequence(fin + 1), -1);
    // The free function bandes() must list the log texts in the same order as the table, since
    // position indexes it directly.
    QCOMPARE(bandes().at(position), log);
}

void TestPlanBandes::plan()
{
    // The joined string fixes the exact spelling of each log text, including "7.0 Mhz" with its
    // decimal and the "Mhz" casing.
    QCOMPARE(PlanBandes::kNombre, 12);
    QCOMPARE(PlanBandes::textesLog(), bandes());
    QCOMPARE(
        PlanBandes::textesLog().join(QLatin1Char('|')),
        QStringLiteral("1.8 Mhz|3.5 Mhz|7.0 Mhz|10 Mhz|14 Mhz|18 Mhz|21 Mhz|24 Mhz|28 Mhz|50 Mhz|144 Mhz|432 Mhz"));
}

// Matching is exact: case counts, blanks are not trimmed and a bare number is no band. 60 m has no
// row at all.
void TestPlanBandes::textesInconnus_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("empty") << "";
    QTest::newRow("bare number") << "14";
    QTest::newRow("other case") << "14 MHZ";
    QTest::newRow("ADIF in capitals") << "20M";
    QTest::newRow("trailing blank") << "20m ";
    QTest::newRow("60 m, not in the plan") << "60m";
}

void TestPlanBandes::textesInconnus()
{
    QFETCH(QString, texte);
    QCOMPARE(PlanBandes::duLog(texte), -1);
    QCOMPARE(PlanBandes::deAdif(texte), -1);
}

// deFrequenceMhz takes megahertz as a double. An edge typed as a decimal, such as 10.15 for 10 150
// 000 Hz, must still fall inside its band. Yet 10.1500001 MHz, only a tenth of a hertz above that
// edge, must give -1, so the conversion cannot simply round to the nearest hertz.
void TestPlanBandes::megahertz_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("position");
    QTest::newRow("30 m top edge as typed") << 10.15 << 3;
    QTest::newRow("30 m just above") << 10.1500001 << -1;
    QTest::newRow("20 m top edge as typed") << 14.35 << 4;
    QTest::newRow("17 m bottom edge as typed") << 18.068 << 5;
    // 18.0679999 MHz is 18 067 999.9 Hz, a tenth of a hertz under the 17 m bottom edge.
    QTest::newRow("17 m just below") << 18.0679999 << -1;
    QTest::newRow("12 m top edge as typed") << 24.99 << 7;
    QTest::newRow("70 cm") << 432.2 << 11;
    QTest::newRow("60 m") << 5.357 << -1;
}

void TestPlanBandes::megahertz()
{
    QFETCH(double, mhz);
    QFETCH(int, position);
    QCOMPARE(PlanBandes::deFrequenceMhz(mhz), position);
}

// The frequency of a spot sent without the radio: the mode's usual frequency, inside its band,
// so the node's listeners (and this program's own spot reader) put it on the QSO's band.
void TestPlanBandes::frequenceSpot_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("hz");
    QTest::newRow("20 m CW") << 4 << "CW" << qint64(14'030'000);
    // With no radio the mode picks a fixed frequency in the band: on 20 m, CW gives 14 030 000,
    // SSB 14 250 000 and NUM 14 074 000.
    QTest::newRow("20 m SSB") << 4 << "SSB" << qint64(14'250'000);
    QTest::newRow("20 m NUM") << 4 << "NUM" << qint64(14'074'000);
    // An empty mode gives the same value as SSB, for example 7 150 000 on 40 m.
    QTest::newRow("40 m, no mode: phone") << 2 << "" << qint64(7'150'000);
    // On 30 m, SSB gives the CW value 10 120 000.
    QTest::newRow("30 m SSB is its CW") << 3 << "SSB" << qint64(10'120'000);
    QTest::newRow("70 cm CW") << 11 << "CW" << qint64(432'050'000);
    // Modes are matched case-sensitively, so "cw" falls back to the SSB value 14 250 000, as an
    // empty mode does.
    QTest::newRow("cw in small letters is no log mode") << 4 << "cw" << qint64(14'250'000);
    // Any position outside 0..11, below or past the table, gives 0 Hz.
    QTest::newRow("no band") << -1 << "CW" << qint64(0);
    QTest::newRow("past the last band") << 12 << "CW" << qint64(0);
}

void TestPlanBandes::frequenceSpot()
{
    QFETCH(int, position);
    QFETCH(QString, mode);
    QFETCH(qint64, hz);
    QCOMPARE(PlanBandes::frequenceSpot(position, mode), hz);
    // Every mode of every band lies inside that band.
    for (int b = 0; b < PlanBandes::kNombre; ++b) {
        for (const char* m : { "CW", "SSB", "NUM" })
            QCOMPARE(PlanBandes::deFrequence(PlanBandes::frequenceSpot(b, QString::fromLatin1(m))), b);
    }
}

QTEST_GUILESS_MAIN(TestPlanBandes)
#include "tst_planbandes.moc"
