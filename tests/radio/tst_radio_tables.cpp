// The radio's frequency and mode in the log's words.
#include "radio/RadioBandeMode.h"

#include <QtTest>

using namespace vyr;

class TestRadioTables : public QObject
{
    Q_OBJECT
private slots:
    void bande_data();
    void bande();
    void mode_data();
    void mode();
    void frequence_data();
    void frequence();
};

void TestRadioTables::bande_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<int>("position");
    const struct
    {
        const char* nom;
        qint64 debut;
        qint64 milieu;
        qint64 fin;
        int position;
    } bandes[] = {
        { "160 m", 1'800'000, 1'840'000, 2'000'000, 0 },      { "80 m", 3'500'000, 3'650'000, 4'000'000, 1 },
        { "40 m", 7'000'000, 7'074'000, 7'300'000, 2 },       { "30 m", 10'100'000, 10'136'000, 10'150'000, 3 },
        { "20 m", 14'000'000, 14'250'000, 14'350'000, 4 },    { "17 m", 18'068'000, 18'100'000, 18'168'000, 5 },
        { "15 m", 21'000'000, 21'300'000, 21'450'000, 6 },    { "12 m", 24'890'000, 24'940'000, 24'990'000, 7 },
        { "10 m", 28'000'000, 28'500'000, 29'700'000, 8 },    { "6 m", 50'000'000, 50'313'000, 54'000'000, 9 },
        { "2 m", 144'000'000, 144'300'000, 148'000'000, 10 }, { "70 cm", 420'000'000, 432'200'000, 450'000'000, 11 },
    };
    // Each band's two edges belong to it; one hertz outside does not.
    for (const auto& b : bandes) {
        QTest::addRow("%s first hertz", b.nom) << b.debut << b.position;
        QTest::addRow("%s middle", b.nom) << b.milieu << b.position;
        QTest::addRow("%s last hertz", b.nom) << b.fin << b.position;
        QTest::addRow("%s below", b.nom) << b.debut - 1 << -1;
        QTest::addRow("%s above", b.nom) << b.fin + 1 << -1;
    }
    QTest::newRow("zero") << qint64(0) << -1;
    QTest::newRow("60 m, not in the list") << qint64(5'357'000) << -1;
    QTest::newRow("broadcast 9.6 MHz") << qint64(9'600'000) << -1;
    QTest::newRow("23 cm") << qint64(1'296'200'000) << -1;
}

void TestRadioTables::bande()
{
    QFETCH(qint64, hz);
    QFETCH(int, position);
    QCOMPARE(bandeDeFrequence(hz), position);
}

void TestRadioTables::mode_data()
{
    QTest::addColumn<QString>("hamlib");
    QTest::addColumn<QString>("log");
    QTest::newRow("USB") << "USB"
                         << "SSB";
    QTest::newRow("LSB") << "LSB"
                         << "SSB";
    QTest::newRow("CW") << "CW"
                        << "CW";
    QTest::newRow("CWR") << "CWR"
                         << "CW";
    QTest::newRow("RTTY") << "RTTY"
                          << "NUM";
    QTest::newRow("RTTYR") << "RTTYR"
                           << "NUM";
    QTest::newRow("PKTUSB") << "PKTUSB"
                            << "NUM";
    QTest::newRow("PKTLSB") << "PKTLSB"
                            << "NUM";
    QTest::newRow("PKTFM") << "PKTFM"
                           << "NUM";
    QTest::newRow("PKTAM") << "PKTAM"
                           << "NUM";
    QTest::newRow("PSK") << "PSK"
                         << "NUM";
    QTest::newRow("PSKR") << "PSKR"
                          << "NUM";
    // Modes the log has no word for leave the field as it is.
    QTest::newRow("AM") << "AM"
                        << "";
    QTest::newRow("FM") << "FM"
                        << "";
    QTest::newRow("WFM") << "WFM"
                         << "";
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("lower case is not Hamlib's") << "usb"
                                                << "";
}

void TestRadioTables::mode()
{
    QFETCH(QString, hamlib);
    QFETCH(QString, log);
    QCOMPARE(modeDuLog(hamlib), log);
}

void TestRadioTables::frequence_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("texte");
    QTest::newRow("20 m phone") << qint64(14'250'000) << "14,250 MHz";
    QTest::newRow("kilohertz kept with its zeros") << qint64(7'004'000) << "7,004 MHz";
    QTest::newRow("rounded down") << qint64(14'074'499) << "14,074 MHz";
    QTest::newRow("rounded up") << qint64(14'074'500) << "14,075 MHz";
    QTest::newRow("carries into the megahertz") << qint64(3'999'600) << "4,000 MHz";
    QTest::newRow("70 cm") << qint64(432'200'000) << "432,200 MHz";
    QTest::newRow("below 1 MHz") << qint64(475'000) << "0,475 MHz";
}

void TestRadioTables::frequence()
{
    QFETCH(qint64, hz);
    QFETCH(QString, texte);
    QCOMPARE(texteFrequence(hz), texte);
}

QTEST_GUILESS_MAIN(TestRadioTables)
#include "tst_radio_tables.moc"
