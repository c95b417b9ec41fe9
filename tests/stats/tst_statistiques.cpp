// The hunt over time and the grid of bands by classes, from the log's lines, against values
// counted by hand on tests/data/stats/F1STA_DID.log.
//
// The fixture, in file order (QSL "*" or blank):
//   0 75 75001A 20/01/24 SSB 14 Mhz *      10 01 01003A 01/02/24 SSB 7.0 Mhz *
//   1 75 75001A 03/01/24 CW  7.0 Mhz *     11 01 01004A 01/02/24 SSB 7.0 Mhz *
//   2 93 93001A 05/01/24 NUM 14 Mhz *      12 2a 2A002B 15/02/24 CW  10 Mhz *
//   3 21 21001A 05/01/24 SSB 3.5 Mhz       13 2a 2A003B 15/02/24 CW  10 Mhz *
//   4 2a 2A001B 10/01/24 CW  10 Mhz *      14 2a 2A004B 15/02/24 CW  10 Mhz *
//   5 75 75002A 20/01/24 SSB 14 Mhz *      15 38 38001A 15/02/24 NUM 13 cm *
//   6 75 75003A 20/01/24 SSB 14 Mhz *      16 38 38002A 2x/02/24 SSB 14 Mhz *  (no date)
//   7 75 75004A 20/01/24 SSB 14 Mhz *      17 56 56001A 01/03/24 CW  7.0 Mhz
//   8 01 01001A 01/02/24 SSB 7.0 Mhz *     18 75 75001A 01/03/24 SSB 14 Mhz
//   9 01 01002A 01/02/24 SSB 7.0 Mhz *
// 75001A is worked on 14 Mhz (SSB) and on 7.0 Mhz (CW), confirmed on both.
#include "awards/Diplome.h"
#include "logstore/LigneQso.h"
#include "stats/GrilleBandes.h"
#include "stats/Progression.h"

#include "TestFolder.h"

#include <QtTest>

using namespace vyr;
using namespace vyr::Statistiques;

namespace {

QStringList fixture()
{
    const QString texte = QString::fromLatin1(test::dataFile("stats/F1STA_DID.log"));
    QStringList lignes = texte.split(QStringLiteral("\r\n"));
    if (lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

QVector<int> v(std::initializer_list<int> l)
{
    return QVector<int>(l);
}

// A confirmed or worked line of that department, mode and date; the rest does not count.
QString qso(const QString& dpt, const QString& mode, const QString& date, bool qsl, const QString& bande = "14 Mhz")
{
    Ligne_QSO::Valeurs l;
    l.ind = QStringLiteral("F5XYZ");
    l.dpt = dpt;
    l.ref = dpt + QStringLiteral("001A");
    l.date = date;
    l.heure = QStringLiteral("10:00");
    l.mode = mode;
    l.bande = bande;
    l.qsl = qsl;
    return Ligne_QSO::formater(l);
}

QStringList fois(int n, const QString& ligne)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << ligne;
    return l;
}

QStringList dates(const Progression& p)
{
    QStringList out;
    for (const QDate& d : p.jours)
        out << texteJour(d);
    return out;
}

QStringList niveaux(const Courbe& c)
{
    QStringList out;
    for (const QDate& d : c.niveauAtteint)
        out << (d.isNull() ? QStringLiteral("-") : texteJour(d));
    return out;
}

const QStringList kJours { "03/01/2024", "05/01/2024", "10/01/2024", "20/01/2024",
                           "01/02/2024", "15/02/2024", "01/03/2024" };

} // namespace

class TestStatistiques : public QObject
{
    Q_OBJECT
private slots:
    void progressionDuJournal_data();
    void progressionDuJournal();
    void confirmeePlusTard();
    void jourDuNiveau_data();
    void jourDuNiveau();
    void grilleDuJournal_data();
    void grilleDuJournal();
    void grilleEtDiplome();
    void qsosDUneCase_data();
    void qsosDUneCase();
    void resumeLu();
    void journalVide();
};

void TestStatistiques::progressionDuJournal_data()
{
    QTest::addColumn<int>("classe");
    QTest::addColumn<QVector<int>>("confirmes");
    QTest::addColumn<QVector<int>>("contactes");
    QTest::addColumn<QStringList>("niveauxAtteints");
    QTest::addColumn<int>("departements");
    // The mixed class counts NUM; the reference on two bands counts twice; the line without a
    // date is on no day. Level 15 is crossed on 15/02/2024 with the 15th confirmed line.
    QTest::newRow("mixte") << 0 << v({ 1, 2, 3, 7, 11, 15, 15 }) << v({ 1, 3, 4, 8, 12, 16, 18 })
                           << QStringList { "15/02/2024", "-", "-", "-" } << 5;
    QTest::newRow("phone") << 1 << v({ 0, 0, 0, 4, 8, 8, 8 }) << v({ 0, 1, 1, 5, 9, 9, 10 })
                           << QStringList { "-", "-", "-", "-" } << 2;
    QTest::newRow("CW") << 2 << v({ 1, 1, 2, 2, 2, 5, 5 }) << v({ 1, 1, 2, 2, 2, 5, 6 })
                        << QStringList { "-", "-", "-", "-" } << 2;
}

void TestStatistiques::progressionDuJournal()
{
    QFETCH(int, classe);
    QFETCH(QVector<int>, confirmes);
    QFETCH(QVector<int>, contactes);
    QFETCH(QStringList, niveauxAtteints);
    QFETCH(int, departements);
    const Progression p = progression(fixture());
    QCOMPARE(dates(p), kJours);
    QCOMPARE(p.sansDate, 1);
    const Courbe& c = p.courbes[static_cast<size_t>(classe)];
    QCOMPARE(c.confirmes, confirmes);
    QCOMPARE(c.contactes, contactes);
    QCOMPARE(niveaux(c), niveauxAtteints);
    QCOMPARE(c.departements, departements);
}

void TestStatistiques::confirmeePlusTard()
{
    // The card of the 3.5 Mhz SSB QSO of 05/01/2024 comes in later: its "*" is set in the log.
    // The log keeps no date of confirmation, so it counts from the day of its QSO, on every day
    // after; no day is added.
    QStringList lignes = fixture();
    QVERIFY(!Ligne_QSO::estConfirme(lignes[3]));
    lignes[3][Ligne_QSO::QSL.debut - 1] = QLatin1Char('*');
    const Progression p = progression(lignes);
    QCOMPARE(dates(p), kJours);
    QCOMPARE(p.courbes[1].confirmes, v({ 0, 1, 1, 5, 9, 9, 9 }));
    QCOMPARE(p.courbes[1].contactes, v({ 0, 1, 1, 5, 9, 9, 10 }));
    QCOMPARE(p.courbes[0].confirmes, v({ 1, 3, 4, 8, 12, 16, 16 }));
    QCOMPARE(p.courbes[2].confirmes, v({ 1, 1, 2, 2, 2, 5, 5 }));
    // Its department (21) is the mixed class's sixth.
    QCOMPARE(p.courbes[0].departements, 6);
}

void TestStatistiques::jourDuNiveau_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("classe");
    QTest::addColumn<QStringList>("niveauxAtteints");
    const QString ssb75 = qso("75", "SSB", "01/01/24", true);
    QTest::newRow("the 15th confirmed line, the next day")
        << fois(12, ssb75) + QStringList { qso("01", "SSB", "01/01/24", true), qso("93", "SSB", "01/01/24", true) }
            + QStringList { qso("75", "SSB", "02/01/24", true) }
        << 1 << QStringList { "02/01/2024", "-", "-", "-" };
    QTest::newRow("the third department comes later")
        << fois(20, ssb75) + QStringList { qso("01", "SSB", "03/01/24", true), qso("93", "SSB", "05/01/24", true) } << 1
        << QStringList { "05/01/2024", "-", "-", "-" };
    QTest::newRow("a worked line crosses nothing") << fois(12, ssb75)
            + QStringList { qso("01", "SSB", "01/01/24", true), qso("93", "SSB", "01/01/24", true),
                            qso("75", "SSB", "02/01/24", false), qso("75", "SSB", "04/01/24", true) }
                                                   << 1 << QStringList { "04/01/2024", "-", "-", "-" };
    QTest::newRow("four levels on one day, the log out of date order")
        << fois(248, qso("75", "CW", "02/01/00", true))
            + QStringList { qso("93", "CW", "02/01/00", true), qso("01", "CW", "31/12/99", true) }
        << 2 << QStringList { "02/01/2000", "02/01/2000", "02/01/2000", "02/01/2000" };
    const QStringList num = fois(13, qso("75", "NUM", "01/01/24", true))
        + QStringList { qso("01", "NUM", "01/01/24", true), qso("93", "NUM", "01/01/24", true) };
    QTest::newRow("NUM: mixed") << num << 0 << QStringList { "01/01/2024", "-", "-", "-" };
    QTest::newRow("NUM: not phone") << num << 1 << QStringList { "-", "-", "-", "-" };
    QTest::newRow("NUM: not CW") << num << 2 << QStringList { "-", "-", "-", "-" };
}

void TestStatistiques::jourDuNiveau()
{
    QFETCH(QStringList, lignes);
    QFETCH(int, classe);
    QFETCH(QStringList, niveauxAtteints);
    QCOMPARE(niveaux(progression(lignes).courbes[static_cast<size_t>(classe)]), niveauxAtteints);
}

void TestStatistiques::grilleDuJournal_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<QVector<int>>("contactes"); // mixed, phone, CW
    QTest::addColumn<QVector<int>>("confirmes");
    QTest::newRow("1.8 Mhz: nothing") << 0 << v({ 0, 0, 0 }) << v({ 0, 0, 0 });
    QTest::newRow("3.5 Mhz") << 1 << v({ 1, 1, 0 }) << v({ 0, 0, 0 });
    QTest::newRow("7.0 Mhz") << 2 << v({ 6, 4, 2 }) << v({ 5, 4, 1 });
    QTest::newRow("10 Mhz") << 3 << v({ 4, 0, 4 }) << v({ 4, 0, 4 });
    // NUM in the mixed column only; the line without a date still has its band.
    QTest::newRow("14 Mhz") << 4 << v({ 7, 6, 0 }) << v({ 6, 5, 0 });
    QTest::newRow("432 Mhz: nothing") << 11 << v({ 0, 0, 0 }) << v({ 0, 0, 0 });
    QTest::newRow("other bands: 13 cm") << int(RangAutres) << v({ 1, 0, 0 }) << v({ 1, 0, 0 });
    QTest::newRow("total") << int(RangTotal) << v({ 19, 11, 6 }) << v({ 16, 9, 5 });
}

void TestStatistiques::grilleDuJournal()
{
    QFETCH(int, rang);
    QFETCH(QVector<int>, contactes);
    QFETCH(QVector<int>, confirmes);
    const Grille g = grille(fixture());
    QVector<int> obtenusContactes, obtenusConfirmes;
    for (int c = 0; c < NombreClasses; ++c) {
        obtenusContactes << g.at(rang, c).contactes;
        obtenusConfirmes << g.at(rang, c).confirmes;
    }
    QCOMPARE(obtenusContactes, contactes);
    QCOMPARE(obtenusConfirmes, confirmes);
    QCOMPARE(g.plusConfirmes, 6);
}

void TestStatistiques::grilleEtDiplome()
{
    // The grid's total row is the award window's confirmed count, class by class, on the fixture
    // and on the fixture with every QSO confirmed.
    QStringList toutConfirme = fixture();
    for (QString& l : toutConfirme)
        l[Ligne_QSO::QSL.debut - 1] = QLatin1Char('*');
    for (const QStringList& lignes : { fixture(), toutConfirme }) {
        const Grille g = grille(lignes);
        for (int c = 0; c < NombreClasses; ++c) {
            const Diplome::Decompte d = Diplome::decompter(classes()[static_cast<size_t>(c)].titre, lignes);
            QCOMPARE(g.at(RangTotal, c).confirmes, d.confirmes);
        }
    }
    QCOMPARE(grille(toutConfirme).at(RangTotal, 0).confirmes, 19);
}

void TestStatistiques::qsosDUneCase_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("classe");
    QTest::addColumn<QVector<int>>("rangs");
    QTest::newRow("7.0 Mhz CW") << 2 << 2 << v({ 1, 17 });
    QTest::newRow("14 Mhz mixte") << 4 << 0 << v({ 0, 2, 5, 6, 7, 16, 18 });
    QTest::newRow("14 Mhz phone: no NUM") << 4 << 1 << v({ 0, 5, 6, 7, 16, 18 });
    QTest::newRow("other bands") << int(RangAutres) << 0 << v({ 15 });
    QTest::newRow("total CW") << int(RangTotal) << 2 << v({ 1, 4, 12, 13, 14, 17 });
    QTest::newRow("1.8 Mhz: none") << 0 << 0 << QVector<int>();
}

void TestStatistiques::qsosDUneCase()
{
    QFETCH(int, rang);
    QFETCH(int, classe);
    QFETCH(QVector<int>, rangs);
    const QStringList lignes = fixture();
    QCOMPARE(qsosCase(lignes, rang, classe), rangs);
    // Each cell lists as many QSOs as it counts worked.
    QCOMPARE(qsosCase(lignes, rang, classe).size(), grille(lignes).at(rang, classe).contactes);
}

void TestStatistiques::resumeLu()
{
    QCOMPARE(
        resume(progression(fixture())),
        QStringLiteral("Mixte : 15 confirmés, 18 contactés, 5 départements ; niveau 15 atteint le 15/02/2024 ; "
                       "prochain niveau 50.\n"
                       "Phone : 8 confirmés, 10 contactés, 2 départements ; aucun niveau atteint ; prochain niveau "
                       "15.\n"
                       "CW : 5 confirmés, 6 contactés, 2 départements ; aucun niveau atteint ; prochain niveau 15.\n"
                       "QSO sans date lisible, sur aucun jour : 1."));
    // Every level reached: no next one.
    Ligne_QSO::Valeurs l;
    l.dpt = QStringLiteral("75");
    l.date = QStringLiteral("01/01/24");
    l.mode = QStringLiteral("CW");
    l.qsl = true;
    QStringList lignes = fois(250, Ligne_QSO::formater(l));
    for (const char* d : { "01", "93" }) {
        l.dpt = QString::fromLatin1(d);
        lignes << Ligne_QSO::formater(l);
    }
    QCOMPARE(resume(progression(lignes)).section(QLatin1Char('\n'), 2, 2),
             QStringLiteral("CW : 252 confirmés, 252 contactés, 3 départements ; niveau 15 atteint le 01/01/2024, "
                            "niveau 50 atteint le 01/01/2024, niveau 100 atteint le 01/01/2024, niveau 250 atteint le "
                            "01/01/2024."));
}

void TestStatistiques::journalVide()
{
    const Progression p = progression({});
    QVERIFY(p.jours.isEmpty());
    QCOMPARE(p.sansDate, 0);
    for (const Courbe& c : p.courbes) {
        QVERIFY(c.confirmes.isEmpty());
        QCOMPARE(niveaux(c), QStringList({ "-", "-", "-", "-" }));
    }
    QCOMPARE(grille({}).at(RangTotal, 0).contactes, 0);
    QCOMPARE(grille({}).plusConfirmes, 0);
}

QTEST_GUILESS_MAIN(TestStatistiques)
#include "tst_statistiques.moc"
