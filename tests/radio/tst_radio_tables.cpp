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
    void modeRadio_data();
    void modeRadio();
    void frequence_data();
    void frequence();
};

void TestRadioTables::bande_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<int>("position");
    // Each band's two edges belong to it; one hertz outside does not.
    // The edges themselves are checked row by row in the band plan's own test.
    for (int position = 0; position < PlanBandes::kNombre; ++position) {
        const PlanBandes::Bande& b = PlanBandes::kBandes[position];
        QTest::addRow("%s first hertz", b.adif) << b.debutHz << position;
        QTest::addRow("%s middle", b.adif) << (b.debutHz + b.finHz) / 2 << position;
        QTest::addRow("%s last hertz", b.adif) << b.finHz << position;
        QTest::addRow("%s below", b.adif) << b.debutHz - 1 << -1;
        QTest::addRow("%s above", b.adif) << b.finHz + 1 << -1;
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

void TestRadioTables::modeRadio_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("radio");
    QTest::newRow("CW on 40 m") << "CW" << qint64(7'020'000) << "CW";
    QTest::newRow("SSB on 80 m, lower sideband") << "SSB" << qint64(3'700'000) << "LSB";
    QTest::newRow("SSB on 40 m, lower sideband") << "SSB" << qint64(7'150'000) << "LSB";
    QTest::newRow("SSB on 20 m, upper sideband") << "SSB" << qint64(14'250'000) << "USB";
    QTest::newRow("SSB on 2 m, upper sideband") << "SSB" << qint64(144'300'000) << "USB";
    QTest::newRow("NUM keeps the radio's mode") << "NUM" << qint64(14'074'000) << "";
    QTest::newRow("no mode named") << "" << qint64(14'074'000) << "";
}

void TestRadioTables::modeRadio()
{
    QFETCH(QString, log);
    QFETCH(qint64, hz);
    QFETCH(QString, radio);
    QCOMPARE(vyr::modeRadio(log, hz), radio);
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
