// The rows of the spots window follow the list line by line: spots added, spotted again,
// dropped after 30 minutes, statuses changed by the log; the view's selection stays on its
// spot, and nothing resets the model while the node talks.

#include "SpotsTest.h"
#include "logstore/LigneQso.h"
#include "spots/IndexDid.h"
#include "spots/ListeSpots.h"
#include "ui/ModeleSpots.h"

#include <QPersistentModelIndex>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace vyr;
using namespace vyr::test;

namespace {

const QDateTime kDebut(QDate(2026, 12, 12), QTime(20, 0), Qt::UTC);

// The keys of the rows, top to bottom.
QStringList cles(const ModeleSpots& m)
{
    QStringList c;
    for (int r = 0; r < m.rowCount(); ++r)
        c << m.entree(r).cle + QLatin1Char(' ') + m.entree(r).spot.indicatif + QLatin1Char(' ')
                + texteBesoin(m.entree(r).besoin);
    return c;
}

QStringList cles(const QList<EntreeSpot>& v)
{
    QStringList c;
    for (const EntreeSpot& e : v)
        c << e.cle + QLatin1Char(' ') + e.spot.indicatif + QLatin1Char(' ') + texteBesoin(e.besoin);
    return c;
}

// A log line of the abbey on the band, confirmed or not.
QString ligneLog(const QString& reference, const QString& bande, bool qsl)
{
    Ligne_QSO::Valeurs v;
    v.ind = QStringLiteral("Q9ABC");
    v.dpt = reference.left(2);
    v.ref = reference;
    v.date = QStringLiteral("12/05/14");
    v.heure = QStringLiteral("14:05");
    v.mode = QStringLiteral("SSB");
    v.bande = bande;
    v.rst = QStringLiteral("59");
    v.rste = QStringLiteral("57");
    v.rem = QStringLiteral("A.");
    v.qsl = qsl;
    return Ligne_QSO::formater(v);
}

} // namespace

Q_DECLARE_METATYPE(vyr::FiltreSpots)

class TestModeleSpots : public QObject
{
    Q_OBJECT
private slots:
    void suitLaListe_data();
    void suitLaListe();
    void selectionGardee();
};

void TestModeleSpots::suitLaListe_data()
{
    QTest::addColumn<FiltreSpots>("filtre");
    QTest::newRow("abbayes recherchées") << FiltreSpots::Recherchees;
    QTest::newRow("tous les spots DID") << FiltreSpots::TousDid;
    QTest::newRow("tous les spots") << FiltreSpots::Tous;
}

// Random batches over a few abbeys, stations and bands (so lines are added, spotted again,
// spotted late by a listing), the clock moving on (so lines age out), and the log changing (so
// statuses change and lines enter or leave the filter): after every step the rows are the
// list's, in the list's order, and the model was never reset.
void TestModeleSpots::suitLaListe()
{
    QFETCH(FiltreSpots, filtre);
    QRandomGenerator rng(12);
    IndexDid index;
    ListeSpots liste;
    ModeleSpots modele;
    QSignalSpy resets(&modele, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy insertions(&modele, &QAbstractItemModel::rowsInserted);
    QSignalSpy retraits(&modele, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changements(&modele, &QAbstractItemModel::dataChanged);
    QStringList journal;
    QDateTime maintenant = kDebut;
    for (int pas = 0; pas < 300; ++pas) {
        maintenant = maintenant.addSecs(rng.bounded(40));
        QList<Spot> lot;
        for (int n = rng.bounded(6); n > 0; --n) {
            const int age = rng.bounded(35 * 60);
            const QTime heure = maintenant.addSecs(-age).time();
            const QString ref = rng.bounded(4) == 0
                ? QString()
                : QStringLiteral("930%1A").arg(rng.bounded(10), 2, 10, QLatin1Char('0'));
            lot << spot(QStringLiteral("Q%1AB").arg(rng.bounded(8)), ref, rng.bounded(3) + 2, heure);
        }
        liste.ajouter(lot, index, maintenant);
        if (pas % 7 == 0)
            liste.purger(maintenant);
        if (pas % 23 == 0) {
            journal << ligneLog(QStringLiteral("930%1A").arg(rng.bounded(10), 2, 10, QLatin1Char('0')),
                                bandes().at(rng.bounded(3) + 2), rng.bounded(2) == 0);
            index.recharger(journal);
            liste.reclasser(index);
        }
        modele.suivre(liste, liste.prendreChangements(), filtre);
        QCOMPARE(cles(modele), cles(liste.visibles(filtre)));
    }
    QCOMPARE(resets.count(), 0);
    // Each kind of change happened, in place.
    QVERIFY(!insertions.isEmpty());
    QVERIFY(!retraits.isEmpty());
    QVERIFY(!changements.isEmpty() || filtre == FiltreSpots::Recherchees);
}

// The operator stands on a spot: new spots above it, another spot removed, its own status
// changed: the view's current row stays on it.
void TestModeleSpots::selectionGardee()
{
    IndexDid index;
    ListeSpots liste;
    ModeleSpots modele;
    liste.ajouter({ spot("Q1AB", "93001A", 4, QTime(20, 0)), spot("Q2AB", "93002A", 4, QTime(20, 1)) }, index,
                  kDebut.addSecs(5 * 60));
    modele.suivre(liste, liste.prendreChangements(), FiltreSpots::Tous);
    const QPersistentModelIndex courant = modele.index(modele.ligneDe(QStringLiteral("R 93001A 4")), 2);
    QCOMPARE(courant.data().toString(), QStringLiteral("Q1AB"));
    QCOMPARE(courant.row(), 1);

    liste.ajouter({ spot("Q3AB", "93003A", 4, QTime(20, 2)), spot("Q4AB", "", 4, QTime(20, 3)) }, index,
                  kDebut.addSecs(5 * 60));
    modele.suivre(liste, liste.prendreChangements(), FiltreSpots::Tous);
    QCOMPARE(courant.row(), 3);
    index.recharger({ ligneLog(QStringLiteral("93001A"), bandes().at(4), true) });
    liste.reclasser(index);
    modele.suivre(liste, liste.prendreChangements(), FiltreSpots::Tous);
    QCOMPARE(courant.row(), 3);
    QCOMPARE(modele.index(courant.row(), ModeleSpots::Statut).data().toString(), QStringLiteral("Déjà confirmée"));
    // 31 minutes after 20:01, the two oldest are gone, the current one with them.
    liste.purger(QDateTime(QDate(2026, 12, 12), QTime(20, 31, 30), Qt::UTC));
    modele.suivre(liste, liste.prendreChangements(), FiltreSpots::Tous);
    QCOMPARE(cles(modele), QStringList({ "I Q4AB 4 Q4AB ", "R 93003A 4 Q3AB Nouvelle abbaye" }));
    QVERIFY(!courant.isValid());
}

QTEST_MAIN(TestModeleSpots)
#include "tst_modele_spots.moc"
