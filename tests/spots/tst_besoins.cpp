// What the log says of each abbey spotted: new abbey, new band, to confirm, confirmed; the
// list of spots that shows it.

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "SpotsTest.h"
#include "TestFolder.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "spots/IndexDid.h"
#include "spots/ListeSpots.h"
#include "spots/SuiviIndex.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vyr;
using namespace vyr::test;

Q_DECLARE_METATYPE(vyr::Besoin)
Q_DECLARE_METATYPE(vyr::Spot)

namespace {

// The fixture log: 93001A 14 Mhz confirmed; 75002B 7.0 Mhz not confirmed; 2A001B 14 Mhz
// confirmed; 56003C 10 Mhz twice, the second confirmed; 29004D 21 Mhz not confirmed.
QStringList lignesFixture()
{
    QStringList lignes;
    for (const QByteArray& l : dataFile(QStringLiteral("spots/Q1HUN_DID.log")).split('\n')) {
        if (!l.isEmpty())
            lignes << QString::fromLatin1(l.chopped(1));
    }
    return lignes;
}

QStringList decrire(const QList<EntreeSpot>& entrees)
{
    QStringList d;
    for (const EntreeSpot& e : entrees)
        d << e.spot.indicatif + QLatin1Char(' ') + e.spot.reference + QLatin1Char(' ')
                + e.spot.heure.toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') + texteBesoin(e.besoin);
    return d;
}

const QDateTime kMaintenant(QDate(2026, 12, 12), QTime(20, 30), Qt::UTC);

} // namespace

class TestBesoins : public QObject
{
    Q_OBJECT
private slots:
    void besoin_data();
    void besoin();
    void textes();
    void changeDesQueLeQsoEstEnregistre();
    void suitLesLignesAjouteesEtRelitLeReste();
    void memeReferenceMetAJourSaLigne();
    void uneLigneParBande_data();
    void uneLigneParBande();
    void filtresEtOrdre();
    void vieillissement();
    void sonnerieSeulementPourUneNouvelleRecherchee();
};

void TestBesoins::besoin_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("bande");
    QTest::addColumn<Besoin>("attendu");
    QTest::newRow("new abbey") << "94001A" << 4 << Besoin::NouvelleAbbaye;
    QTest::newRow("new band") << "93001A" << 2 << Besoin::NouvelleBande;
    QTest::newRow("to confirm") << "75002B" << 2 << Besoin::AConfirmer;
    QTest::newRow("confirmed") << "93001A" << 4 << Besoin::DejaConfirmee;
    QTest::newRow("confirmed by the second QSO of the band") << "56003C" << 3 << Besoin::DejaConfirmee;
    QTest::newRow("Corsica confirmed") << "2A001B" << 4 << Besoin::DejaConfirmee;
    QTest::newRow("Corsica, another band") << "2A001B" << 6 << Besoin::NouvelleBande;
    QTest::newRow("Corsica, the other department") << "2B001B" << 4 << Besoin::NouvelleAbbaye;
    QTest::newRow("lower case") << "2a001b" << 4 << Besoin::DejaConfirmee;
    QTest::newRow("five characters, confirmed") << "93001" << 4 << Besoin::DejaConfirmee;
    QTest::newRow("five characters, new band") << "93001" << 6 << Besoin::NouvelleBande;
    QTest::newRow("five characters, new abbey") << "93002" << 4 << Besoin::NouvelleAbbaye;
    QTest::newRow("same five, another letter") << "93001B" << 4 << Besoin::NouvelleAbbaye;
    QTest::newRow("outside the bands, contacted") << "75002B" << -1 << Besoin::AConfirmer;
    QTest::newRow("outside the bands, confirmed") << "93001A" << -1 << Besoin::DejaConfirmee;
    QTest::newRow("outside the bands, new") << "94001A" << -1 << Besoin::NouvelleAbbaye;
    QTest::newRow("no reference") << "" << 4 << Besoin::SansReference;
}

void TestBesoins::besoin()
{
    QFETCH(QString, reference);
    QFETCH(int, bande);
    QFETCH(Besoin, attendu);
    IndexDid index;
    index.recharger(lignesFixture());
    QCOMPARE(index.besoin(reference, bande), attendu);
}

void TestBesoins::textes()
{
    const QStringList textes
        = { texteBesoin(Besoin::NouvelleAbbaye), texteBesoin(Besoin::NouvelleBande), texteBesoin(Besoin::AConfirmer),
            texteBesoin(Besoin::DejaConfirmee), texteBesoin(Besoin::SansReference) };
    QCOMPARE(textes, QStringList({ "Nouvelle abbaye", "Nouvelle bande", "À confirmer", "Déjà confirmée", "" }));
}

// The index follows the log through its rewrites: the status changes as soon as the save has
// rewritten the file, without anything else being asked.
void TestBesoins::changeDesQueLeQsoEstEnregistre()
{
    TestFolder dossier;
    dossier.write(QStringLiteral("Q1HUN_DID.log"), dataFile(QStringLiteral("spots/Q1HUN_DID.log")));
    SettingsStore reglages(dossier.file(QStringLiteral("reglages.ini")));
    ScriptedMessages messages;
    FixedClock horloge;
    Session session(dossier.path(), reglages, messages, horloge);
    session.setIndicatif(QStringLiteral("Q1HUN"));
    LogStore log(session);
    SuiviIndex suivi(*log.modele());
    QSignalSpy change(&suivi, &SuiviIndex::indexChange);
    QCOMPARE(log.Charger_Log(), LogStore::Chargement::Ok);
    QCOMPARE(suivi.index().besoin(QStringLiteral("29004D"), 4), Besoin::NouvelleBande);
    QCOMPARE(suivi.index().besoin(QStringLiteral("94001A"), 4), Besoin::NouvelleAbbaye);

    Ligne_QSO::Valeurs v;
    v.ind = QStringLiteral("Q5JKL");
    v.dpt = QStringLiteral("29");
    v.ref = QStringLiteral("29004D");
    v.date = QStringLiteral("12/12/26");
    v.heure = QStringLiteral("20:30");
    v.mode = QStringLiteral("SSB");
    v.bande = QStringLiteral("14 Mhz");
    v.rst = v.rste = QStringLiteral("59");
    v.rem = QStringLiteral("D.");
    const QString nouvelle = Ligne_QSO::formater(v);
    change.clear();
    QVERIFY(log.Ajouter_QSO(nouvelle));
    QCOMPARE(change.count(), 1);
    QCOMPARE(suivi.index().besoin(QStringLiteral("29004D"), 4), Besoin::AConfirmer);

    v.qsl = true;
    QVERIFY(log.Modifier_QSO(Ligne_QSO::formater(v), nouvelle));
    QCOMPARE(suivi.index().besoin(QStringLiteral("29004D"), 4), Besoin::DejaConfirmee);
    QVERIFY(log.Supprimer_QSO(Ligne_QSO::formater(v)));
    QCOMPARE(suivi.index().besoin(QStringLiteral("29004D"), 4), Besoin::NouvelleBande);
    QVERIFY(messages.shown.isEmpty());
}

// After a rewrite the log store hands over a list whose kept lines are the very strings of the
// old one: lines added at the end are read alone, and any other change (a line changed or
// removed, the same text decoded anew) is read whole, so that nothing of the old state remains.
void TestBesoins::suitLesLignesAjouteesEtRelitLeReste()
{
    IndexDid index;
    QStringList lignes = lignesFixture();
    index.recharger(lignes);
    const QString ajoutee
        = QStringLiteral("Q5JKL        94                   94001A01/01/25 10:00 SSB 14 Mhz  59  59  A.");
    lignes << ajoutee;
    index.recharger(lignes);
    QCOMPARE(index.besoin(QStringLiteral("94001A"), 4), Besoin::AConfirmer);
    QCOMPARE(index.dateSurBande(QStringLiteral("94001A"), 4), QString("01/01/25"));
    QCOMPARE(index.besoin(QStringLiteral("93001A"), 4), Besoin::DejaConfirmee);

    // The first line loses its QSL mark, in place: 93001A is no longer confirmed.
    lignes[0] = lignes.at(0).left(Ligne_QSO::QSL.debut - 1);
    index.recharger(lignes);
    QCOMPARE(index.besoin(QStringLiteral("93001A"), 4), Besoin::AConfirmer);

    // A line removed before the end and one added: the removed abbey is gone.
    lignes.removeAt(1);
    lignes << ajoutee;
    index.recharger(lignes);
    QCOMPARE(index.besoin(QStringLiteral("75002B"), 2), Besoin::NouvelleAbbaye);
    QCOMPARE(index.dateSurBande(QStringLiteral("94001A"), 4), QString("01/01/25"));

    // The same lines read again from the file, then the fixture alone: read whole each time.
    index.recharger(lignesFixture() << ajoutee);
    QCOMPARE(index.besoin(QStringLiteral("93001A"), 4), Besoin::DejaConfirmee);
    index.recharger(lignesFixture());
    QCOMPARE(index.besoin(QStringLiteral("94001A"), 4), Besoin::NouvelleAbbaye);
}

void TestBesoins::memeReferenceMetAJourSaLigne()
{
    IndexDid index;
    index.recharger(lignesFixture());
    ListeSpots liste;
    liste.ajouter({ spot("Q1XYZ", "94001A", 4, QTime(20, 10)), spot("Q2AB", "75002B", 2, QTime(20, 12)) }, index,
                  kMaintenant);
    // The same abbey spotted again on the same band by another station; then a listing brings an
    // older spot of it on that band.
    liste.ajouter({ spot("Q9ZZ", "94001A", 4, QTime(20, 20)) }, index, kMaintenant);
    liste.ajouter({ spot("Q1XYZ", "94001A", 4, QTime(20, 5)) }, index, kMaintenant);
    const QList<EntreeSpot> v = liste.visibles(FiltreSpots::Tous);
    QCOMPARE(decrire(v), QStringList({ "Q9ZZ 94001A 20:20 Nouvelle abbaye", "Q2AB 75002B 20:12 À confirmer" }));
    QCOMPARE(v.first().spot.bande, 4);
}

void TestBesoins::uneLigneParBande_data()
{
    QTest::addColumn<QList<Spot>>("spots");
    QTest::addColumn<QStringList>("lignes");
    // 93001A is confirmed on 14 Mhz only (band 4): on 7 Mhz (band 2) it is still a new band.
    QTest::newRow("the band needed first, the confirmed one after")
        << QList<Spot>({ spot("Q1XYZ", "93001A", 2, QTime(20, 10)), spot("Q2AB", "93001A", 4, QTime(20, 20)) })
        << QStringList({ "Q2AB 93001A 20:20 Déjà confirmée", "Q1XYZ 93001A 20:10 Nouvelle bande" });
    QTest::newRow("the confirmed band first, the needed one after")
        << QList<Spot>({ spot("Q2AB", "93001A", 4, QTime(20, 10)), spot("Q1XYZ", "93001A", 2, QTime(20, 20)) })
        << QStringList({ "Q1XYZ 93001A 20:20 Nouvelle bande", "Q2AB 93001A 20:10 Déjà confirmée" });
    QTest::newRow("a station without reference on two bands")
        << QList<Spot>({ spot("K1ABC", "", 2, QTime(20, 10)), spot("K1ABC", "", 4, QTime(20, 20)) })
        << QStringList({ "K1ABC  20:20 ", "K1ABC  20:10 " });
    QTest::newRow("two stations without reference on one band")
        << QList<Spot>({ spot("K1ABC", "", 4, QTime(20, 10)), spot("K2DEF", "", 4, QTime(20, 20)) })
        << QStringList({ "K2DEF  20:20 ", "K1ABC  20:10 " });
    QTest::newRow("the same reference and band twice: one line")
        << QList<Spot>({ spot("Q1XYZ", "93001A", 2, QTime(20, 10)), spot("Q2AB", "93001A", 2, QTime(20, 20)) })
        << QStringList({ "Q2AB 93001A 20:20 Nouvelle bande" });
}

void TestBesoins::uneLigneParBande()
{
    QFETCH(QList<Spot>, spots);
    QFETCH(QStringList, lignes);
    IndexDid index;
    index.recharger(lignesFixture());
    // One batch at a time, as a node sends them live.
    ListeSpots liste;
    for (const Spot& s : spots)
        liste.ajouter({ s }, index, kMaintenant);
    QCOMPARE(decrire(liste.visibles(FiltreSpots::Tous)), lignes);
    // The needed band stays among the abbeys the hunter looks for.
    QStringList recherchees;
    for (const QString& l : lignes) {
        if (l.endsWith(QLatin1String("Nouvelle bande")))
            recherchees << l;
    }
    QCOMPARE(decrire(liste.visibles(FiltreSpots::Recherchees)), recherchees);
}

void TestBesoins::filtresEtOrdre()
{
    IndexDid index;
    index.recharger(lignesFixture());
    ListeSpots liste;
    // Two spots of the same minute: the later arrival is on top.
    liste.ajouter({ spot("Q1XYZ", "94001A", 4, QTime(20, 10)), spot("Q2AB", "93001A", 4, QTime(20, 25)),
                    spot("K1ABC", "", 4, QTime(20, 20)), spot("K1ABC", "", 6, QTime(20, 21)),
                    spot("Q3CD", "93001A", 2, QTime(20, 15)), spot("Q4EF", "75002B", 2, QTime(20, 15)) },
                  index, kMaintenant);
    // 93001A spotted on two bands: two lines; on 40 m it is a new band.
    QCOMPARE(decrire(liste.visibles(FiltreSpots::Recherchees)),
             QStringList({ "Q4EF 75002B 20:15 À confirmer", "Q3CD 93001A 20:15 Nouvelle bande",
                           "Q1XYZ 94001A 20:10 Nouvelle abbaye" }));
    QCOMPARE(decrire(liste.visibles(FiltreSpots::TousDid)),
             QStringList({ "Q2AB 93001A 20:25 Déjà confirmée", "Q4EF 75002B 20:15 À confirmer",
                           "Q3CD 93001A 20:15 Nouvelle bande", "Q1XYZ 94001A 20:10 Nouvelle abbaye" }));
    QCOMPARE(decrire(liste.visibles(FiltreSpots::Tous)),
             QStringList({ "Q2AB 93001A 20:25 Déjà confirmée", "K1ABC  20:21 ", "K1ABC  20:20 ",
                           "Q4EF 75002B 20:15 À confirmer", "Q3CD 93001A 20:15 Nouvelle bande",
                           "Q1XYZ 94001A 20:10 Nouvelle abbaye" }));

    // The log changes: the statuses follow.
    QStringList lignes = lignesFixture();
    lignes << lignes.first().left(34) + QStringLiteral("94001A") + lignes.first().mid(40);
    index.recharger(lignes);
    liste.reclasser(index);
    QCOMPARE(decrire(liste.visibles(FiltreSpots::Recherchees)),
             QStringList({ "Q4EF 75002B 20:15 À confirmer", "Q3CD 93001A 20:15 Nouvelle bande" }));
}

void TestBesoins::vieillissement()
{
    IndexDid index;
    ListeSpots liste;
    liste.ajouter({ spot("Q1XYZ", "94001A", 4, QTime(20, 0)), spot("Q2AB", "94002A", 4, QTime(19, 59)),
                    spot("Q3CD", "94003A", 4, QTime(20, 10)) },
                  index, kMaintenant);
    // 19:59 is 31 minutes old at 20:30: it never enters; 20:00 is 30 minutes old: it stays.
    QCOMPARE(decrire(liste.visibles(FiltreSpots::Tous)),
             QStringList({ "Q3CD 94003A 20:10 Nouvelle abbaye", "Q1XYZ 94001A 20:00 Nouvelle abbaye" }));
    QVERIFY(!liste.purger(kMaintenant));
    QVERIFY(liste.purger(kMaintenant.addSecs(60)));
    QCOMPARE(decrire(liste.visibles(FiltreSpots::Tous)), QStringList({ "Q3CD 94003A 20:10 Nouvelle abbaye" }));
    QVERIFY(liste.purger(kMaintenant.addSecs(11 * 60)));
    QCOMPARE(liste.nombre(), 0);
}

void TestBesoins::sonnerieSeulementPourUneNouvelleRecherchee()
{
    IndexDid index;
    index.recharger(lignesFixture());
    ListeSpots liste;
    QVERIFY(!liste.ajouter({ spot("Q1XYZ", "93001A", 4, QTime(20, 10)), spot("K1ABC", "", 4, QTime(20, 10)) }, index,
                           kMaintenant));
    QVERIFY(liste.ajouter({ spot("Q2AB", "94001A", 4, QTime(20, 11)) }, index, kMaintenant));
    // Spotted again: already on the list as needed.
    QVERIFY(!liste.ajouter({ spot("Q2AB", "94001A", 4, QTime(20, 12)) }, index, kMaintenant));
    // The confirmed abbey moves to a band it was never worked on: needed now.
    QVERIFY(liste.ajouter({ spot("Q1XYZ", "93001A", 6, QTime(20, 13)) }, index, kMaintenant));
}

QTEST_GUILESS_MAIN(TestBesoins)
#include "tst_besoins.moc"
