// "Signaler ce QSO" without a node: the command line of a QSO, its frequency from the radio or the
// band plan, the spot it becomes read back by the program's own spot reader, and the node's
// answer picked out of what it sends.

#include "spots/Spot.h"
#include "spots/SpotSignale.h"

#include <QtTest>

using namespace vyr;

class TestSpotSignale : public QObject
{
    Q_OBJECT
private slots:
    void commande_data();
    void commande();
    void reponse_data();
    void reponse();
};

void TestSpotSignale::commande_data()
{
    QTest::addColumn<QString>("indicatif");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("bande");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("radio");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("CW, radio off: the band's CW frequency")
        << "F5ABC"
        << "22012A" << 4 << "CW" << qint64(0) << "DX 14030.0 F5ABC DID 22012A CW";
    QTest::newRow("SSB, radio on the band, rounded to 100 Hz")
        << "Q1XYZ/P"
        << "93001A" << 4 << "SSB" << qint64(14'251'460) << "DX 14251.5 Q1XYZ/P DID 93001A SSB";
    QTest::newRow("radio on another band: the QSO's band")
        << "Q1XYZ"
        << "2A001B" << 2 << "SSB" << qint64(14'251'460) << "DX 7150.0 Q1XYZ DID 2A001B SSB";
    QTest::newRow("NUM on 6 m, radio outside the bands")
        << "Q3CD"
        << "75002B" << 9 << "NUM" << qint64(5'357'000) << "DX 50313.0 Q3CD DID 75002B NUM";
    QTest::newRow("stored call sign with _, no mode")
        << "F4XYZ_P"
        << "94001A" << 11 << "" << qint64(0) << "DX 432200.0 F4XYZ/P DID 94001A";
    QTest::newRow("radio 49 Hz above 1800 kHz rounds down")
        << "Q1XYZ"
        << "93001A" << 0 << "CW" << qint64(1'800'049) << "DX 1800.0 Q1XYZ DID 93001A CW";
}

void TestSpotSignale::commande()
{
    QFETCH(QString, indicatif);
    QFETCH(QString, reference);
    QFETCH(int, bande);
    QFETCH(QString, mode);
    QFETCH(qint64, radio);
    QFETCH(QString, ligne);
    const SpotSignale::Qso qso { indicatif, reference, bande, mode };
    const QString l = SpotSignale::commande(qso, SpotSignale::frequence(qso, radio));
    QCOMPARE(l, ligne);
    // Short enough for the nodes that keep about 30 characters of a comment.
    QVERIFY2(SpotSignale::commentaire(qso).size() <= 30, qPrintable(SpotSignale::commentaire(qso)));
    // The node announces it as "DX de <spotter>: <frequency> <call> <comment> <time>Z": this
    // program's reader finds the QSO in it again.
    const std::optional<Spot> s = lireSpot(QStringLiteral("DX de Q1HUN:  ") + l.mid(3) + QStringLiteral("  2030Z"));
    QVERIFY(s);
    QCOMPARE(s->indicatif, QString(indicatif).replace(QLatin1Char('_'), QLatin1Char('/')));
    QCOMPARE(s->reference, reference);
    QVERIFY(!s->referenceProbable);
    QCOMPARE(s->bande, bande);
    QCOMPARE(s->mode, mode);
}

void TestSpotSignale::reponse_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("attendu");
    const QString echo = QStringLiteral("DX de Q1HUN:     14030.0  F5ABC        DID 22012A CW                  2030Z");
    QTest::newRow("the echo of the spot") << QStringList { echo } << QStringList { echo };
    QTest::newRow("an error, then the prompt")
        << QStringList { QStringLiteral("Sorry, spot not accepted: F5ABC is not a valid callsign"),
                         QStringLiteral("Q1HUN de NODE 12-Dec-2026 2030Z dxspider >") }
        << QStringList { QStringLiteral("Sorry, spot not accepted: F5ABC is not a valid callsign") };
    QTest::newRow("another station's spot is left out")
        << QStringList { QStringLiteral("DX de W1AW:      28400.0  K1ABC        CQ CQ   1830Z FN31"), echo }
        << QStringList { echo };
    QTest::newRow("the echo behind the node's prompt")
        << QStringList { QStringLiteral("Q1HUN de NODE 12-Dec-2026 2030Z dxspider >") + echo } << QStringList { echo };
    QTest::newRow("nothing") << QStringList() << QStringList();
}

void TestSpotSignale::reponse()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, attendu);
    QCOMPARE(SpotSignale::reponse(lignes, QStringLiteral("F5ABC")), attendu);
}

QTEST_GUILESS_MAIN(TestSpotSignale)
#include "tst_spot_signale.moc"
