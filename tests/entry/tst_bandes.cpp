// A typed band number stands for its list entry; anything else is no list entry.

#include "entry/Bandes.h"
#include "logstore/LigneQso.h"

#include <QtTest>

using namespace vyr;

// Data-driven test of positionBandeDuNombre: each row's typed text must map to the named entry of
// bandes(), or to no entry at all.
class TestBandes : public QObject
{
    Q_OBJECT
private slots:
    void nombre_data()
    {
        QTest::addColumn<QString>("tape");
        // An empty expected band means the function must return a negative position.
        QTest::addColumn<QString>("bande"); // empty: no list entry
        QTest::newRow("14") << "14"
                            << "14 Mhz";
        QTest::newRow("144") << "144"
                             << "144 Mhz";
        // A whole number also matches a caption written with ".0", so "7" and "7.0" both give "7.0
        // Mhz".
        QTest::newRow("7") << "7"
                           << "7.0 Mhz";
        QTest::newRow("7.0") << "7.0"
                             << "7.0 Mhz";
        QTest::newRow("1.8") << "1.8"
                             << "1.8 Mhz";
        QTest::newRow("3.5") << "3.5"
                             << "3.5 Mhz";
        QTest::newRow("10") << "10"
                            << "10 Mhz";
        QTest::newRow("432") << "432"
                             << "432 Mhz";
        QTest::newRow("18 is a band of its own") << "18"
                                                 << "18 Mhz";
        // A number does not match by prefix: "3" is not 3.5 and "1" is not 1.8.
        QTest::newRow("3 is not 3.5") << "3"
                                      << "";
        QTest::newRow("1 is not 1.8") << "1"
                                      << "";
        // The text is not trimmed, a comma is not a decimal point, extra zeros are refused, and
        // the full caption is refused because only the number form counts.
        QTest::newRow("leading blank") << " 14"
                                       << "";
        QTest::newRow("trailing blank") << "14 "
                                        << "";
        QTest::newRow("comma") << "3,5"
                               << "";
        QTest::newRow("7.00") << "7.00"
                              << "";
        QTest::newRow("wavelength") << "40M"
                                    << "";
        QTest::newRow("whole caption") << "14 Mhz"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void nombre()
    {
        QFETCH(QString, tape);
        QFETCH(QString, bande);
        const int position = positionBandeDuNombre(tape);
        // A negative position becomes a null QString, which compares equal to the empty string of
        // the rows with no entry.
        QCOMPARE(position < 0 ? QString() : bandes().at(position), bande);
    }
};

QTEST_GUILESS_MAIN(TestBandes)
#include "tst_bandes.moc"
