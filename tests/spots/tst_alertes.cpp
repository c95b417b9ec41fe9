// Which spots alert: needed abbeys by reference and band, once per activation, the statuses
// the operator chose, an abbey put aside for two hours.

#include "SpotsTest.h"
#include "TestFolder.h"
#include "spots/AlertesSpots.h"
#include "spots/IndexDid.h"

#include <QtTest>

using namespace vyr;
using namespace vyr::test;

namespace {

// The fixture log: 93001A 14 Mhz confirmed (worked with Q9ABC); 75002B 7.0 Mhz not confirmed
// (Q8DEF); 2A001B 14 Mhz confirmed; 56003C 10 Mhz confirmed; 29004D 21 Mhz not confirmed.
IndexDid indexFixture()
{
    QStringList lignes;
    for (const QByteArray& l : dataFile(QStringLiteral("spots/Q1HUN_DID.log")).split('\n')) {
        if (!l.isEmpty())
            lignes << QString::fromLatin1(l.chopped(1));
    }
    IndexDid index;
    index.recharger(lignes);
    return index;
}

const QDateTime kMaintenant(QDate(2026, 12, 12), QTime(20, 30), Qt::UTC);

QStringList decrire(const QList<Spot>& spots)
{
    QStringList d;
    for (const Spot& s : spots)
        d << s.indicatif + QLatin1Char(' ') + s.reference + QLatin1Char(' ') + QString::number(s.bande);
    return d;
}

} // namespace

class TestAlertes : public QObject
{
    Q_OBJECT
private slots:
    void indicatifDeBase_data();
    void indicatifDeBase();
    void unefoisParActivation();
    void parReferenceEtBandeJamaisParIndicatif();
    void statutsChoisis_data();
    void statutsChoisis();
    void ignorerDeuxHeures();
};

void TestAlertes::indicatifDeBase_data()
{
    QTest::addColumn<QString>("indicatif");
    QTest::addColumn<QString>("base");
    QTest::newRow("plain") << "Q1XYZ"
                           << "Q1XYZ";
    QTest::newRow("portable") << "Q1XYZ/P"
                              << "Q1XYZ";
    QTest::newRow("mobile") << "Q1XYZ/M"
                            << "Q1XYZ";
    QTest::newRow("low power") << "Q1XYZ/QRP"
                               << "Q1XYZ";
    QTest::newRow("country prefix") << "F/Q1XYZ"
                                    << "Q1XYZ";
    QTest::newRow("prefix with a digit and a suffix") << "EA8/Q1XYZ/P"
                                                      << "Q1XYZ";
    QTest::newRow("call area") << "Q1XYZ/3"
                               << "Q1XYZ";
    QTest::newRow("lower case") << "f/q1xyz/p"
                                << "Q1XYZ";
}

void TestAlertes::indicatifDeBase()
{
    QFETCH(QString, indicatif);
    QFETCH(QString, base);
    QCOMPARE(AlertesSpots::indicatifDeBase(indicatif), base);
}

void TestAlertes::unefoisParActivation()
{
    const IndexDid index = indexFixture();
    AlertesSpots alertes;
    QCOMPARE(decrire(alertes.aAlerter({ spot("Q1XYZ/P", "94001A", 4, QTime(20, 10)) }, index, kMaintenant)),
             QStringList({ "Q1XYZ/P 94001A 4" }));
    // The same station spotted again, written otherwise, and the node's listing bringing it back.
    Spot liste = spot("Q1XYZ", "94001A", 4, QTime(20, 10));
    liste.date = kMaintenant.date();
    QCOMPARE(decrire(alertes.aAlerter({ spot("Q1XYZ/P", "94001A", 4, QTime(20, 12)),
                                        spot("F/Q1XYZ/QRP", "94001A", 4, QTime(20, 14)), liste },
                                      index, kMaintenant.addSecs(600))),
             QStringList());
    // Another band, another abbey, another station: other activations.
    QCOMPARE(decrire(alertes.aAlerter({ spot("Q1XYZ/P", "94001A", 2, QTime(20, 20)),
                                        spot("Q1XYZ/P", "94002A", 4, QTime(20, 21)),
                                        spot("Q2AB", "94001A", 4, QTime(20, 22)) },
                                      index, kMaintenant.addSecs(900))),
             QStringList({ "Q1XYZ/P 94001A 2", "Q1XYZ/P 94002A 4", "Q2AB 94001A 4" }));
    // Twice in one batch: once.
    QCOMPARE(decrire(alertes.aAlerter(
                 { spot("Q3CD", "94003A", 4, QTime(20, 23)), spot("Q3CD/P", "94003A", 4, QTime(20, 23)) }, index,
                 kMaintenant.addSecs(900))),
             QStringList({ "Q3CD 94003A 4" }));
    // A day later, the same outing is a new one.
    QCOMPARE(decrire(alertes.aAlerter({ spot("Q1XYZ/P", "94001A", 4, QTime(20, 10)) }, index, kMaintenant.addDays(1))),
             QStringList({ "Q1XYZ/P 94001A 4" }));
}

// Q9ABC was worked from 93001A on 14 Mhz: from another abbey it is still needed; 93001A itself
// is confirmed on 14 Mhz whoever activates it, and needed on 7 Mhz.
void TestAlertes::parReferenceEtBandeJamaisParIndicatif()
{
    const IndexDid index = indexFixture();
    AlertesSpots alertes;
    Spot probable = spot("Q5AB", "94009A", 4, QTime(20, 20));
    probable.referenceProbable = true;
    QCOMPARE(decrire(alertes.aAlerter(
                 { spot("Q9ABC", "94001A", 4, QTime(20, 20)), spot("Q7ZZ", "93001A", 4, QTime(20, 20)),
                   spot("Q7ZZ", "93001A", 2, QTime(20, 20)), spot("K1ABC", "", 4, QTime(20, 20)), probable },
                 index, kMaintenant)),
             QStringList({ "Q9ABC 94001A 4", "Q7ZZ 93001A 2" }));
}

void TestAlertes::statutsChoisis_data()
{
    QTest::addColumn<QString>("statuts");
    QTest::addColumn<QStringList>("alertes");
    // 94001A: new abbey; 93001A on 7 Mhz: new band; 75002B on 7 Mhz: to confirm.
    QTest::newRow("all") << "NBC" << QStringList({ "Q1A 94001A 4", "Q2A 93001A 2", "Q3A 75002B 2" });
    QTest::newRow("new abbeys") << "N" << QStringList({ "Q1A 94001A 4" });
    QTest::newRow("new bands") << "B" << QStringList({ "Q2A 93001A 2" });
    QTest::newRow("to confirm") << "C" << QStringList({ "Q3A 75002B 2" });
    QTest::newRow("new abbeys and bands") << "NB" << QStringList({ "Q1A 94001A 4", "Q2A 93001A 2" });
    QTest::newRow("none") << "" << QStringList();
}

void TestAlertes::statutsChoisis()
{
    QFETCH(QString, statuts);
    QFETCH(QStringList, alertes);
    AlertesSpots a;
    a.setStatuts(statuts);
    QCOMPARE(decrire(a.aAlerter({ spot("Q1A", "94001A", 4, QTime(20, 20)), spot("Q2A", "93001A", 2, QTime(20, 20)),
                                  spot("Q3A", "75002B", 2, QTime(20, 20)) },
                                indexFixture(), kMaintenant)),
             alertes);
}

void TestAlertes::ignorerDeuxHeures()
{
    const IndexDid index = indexFixture();
    AlertesSpots alertes;
    alertes.ignorer(QStringLiteral("94001A"), kMaintenant);
    const QList<Spot> lot = { spot("Q1XYZ", "94001A", 4, QTime(20, 30)), spot("Q2AB", "94001A", 2, QTime(20, 30)),
                              spot("Q3CD", "94002A", 4, QTime(20, 30)) };
    QCOMPARE(decrire(alertes.aAlerter(lot, index, kMaintenant)), QStringList({ "Q3CD 94002A 4" }));
    QCOMPARE(decrire(alertes.aAlerter(lot, index, kMaintenant.addSecs(2 * 3600 - 60))), QStringList());
    // Two hours later the abbey alerts again, once.
    const QDateTime apres = kMaintenant.addSecs(2 * 3600);
    QList<Spot> lotApres;
    for (Spot s : lot) {
        s.heure = apres.time();
        lotApres << s;
    }
    QCOMPARE(decrire(alertes.aAlerter(lotApres, index, apres)), QStringList({ "Q1XYZ 94001A 4", "Q2AB 94001A 2" }));
    QCOMPARE(decrire(alertes.aAlerter(lotApres, index, apres)), QStringList());
}

QTEST_GUILESS_MAIN(TestAlertes)
#include "tst_alertes.moc"
