// The twelve award lists: titles, entries, order and the saved file.
#include "QsoTest.h"
#include "awards/ListeDiplome.h"
#include "logstore/LigneQso.h"
#include "logstore/TextFile.h"

#include "TestFolder.h"

#include <QtTest>

using namespace vyr;

namespace {

// Builds one log line through QsoTest with the time fixed at 10:15, which is why every expected
// entry below shows 10:15. The fields not passed keep QsoTest's defaults.
QString qso(const QString& ind, const QString& dpt, const QString& ref, const QString& date, const QString& mode,
            const QString& rem, bool qsl)
{
    return test::QsoTest()
        .ind(ind)
        .dpt(dpt)
        .ref(ref)
        .date(date)
        .heure(QStringLiteral("10:15"))
        .mode(mode)
        .rem(rem)
        .qsl(qsl)
        .ligne();
}

// The shared log for the count, file and print tests; its mix of QSOs is given in
// memesEntreesPourLesQuatreNiveaux.
QStringList journalFixture()
{
    return TextFile::splitLines(test::dataFile(QStringLiteral("awards-reports/F6ABC_DID.log")));
}

} // namespace

class TestListeDiplome : public QObject
{
    Q_OBJECT
private slots:
    void titres_data();
    void titres();
    void titreInconnu();
    void entree_data();
    void entree();
    void ordre();
    void memesEntreesPourLesQuatreNiveaux();
    void fichierEnregistre_data();
    void fichierEnregistre();
    void impression();
};

// Three classes times four levels give the 12 rows, the same count titreInconnu checks. The
// expected file name is the call sign, then the title with underscores for spaces, then the day as
// dd_MM_yy: 5 December 2026 gives _05_12_26. Only Phone expects "Nom de l'Abbaye" as its header
// word; CW and Mixte expect the other form.
void TestListeDiplome::titres_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("nomFichier");
    QTest::addColumn<QString>("mot");

    const char* classes[] = { "Phone", "CW", "Mixte" };
    for (const char* c : classes) {
        for (const char* n : { "15", "50", "100", "250" }) {
            const QString titre
                = QStringLiteral("Diplome Chasseur %1 %2 Abbayes").arg(QLatin1String(c), QLatin1String(n));
            QTest::newRow(qPrintable(titre))
                << titre
                << QStringLiteral("F6ABC_Diplome_Chasseur_%1_%2_Abbayes_05_12_26.txt")
                       .arg(QLatin1String(c), QLatin1String(n))
                << (qstrcmp(c, "Phone") == 0 ? QStringLiteral("Nom de l'Abbaye") : QStringLiteral("Nom du l'Abbaye"));
        }
    }
}

void TestListeDiplome::titres()
{
    QFETCH(QString, titre);
    QFETCH(QString, nomFichier);
    QFETCH(QString, mot);

    // trouver gives a pointer, null for an unknown title; QVERIFY ends the row before the
    // dereferences below.
    const ListeDiplome::Titre* t = ListeDiplome::trouver(titre);
    QVERIFY(t);
    QCOMPARE(t->titre, titre);
    QCOMPARE(ListeDiplome::nomFichier(QStringLiteral("F6ABC"), *t, QDate(2026, 12, 5)), nomFichier);
    QCOMPARE(t->motEntete, mot);
}

void TestListeDiplome::titreInconnu()
{
    // Lookup is exact: level 20 is not among 15, 50, 100 and 250, and the same title in lowercase
    // is not found either. An unknown class gives an empty entry list rather than an error.
    QCOMPARE(ListeDiplome::titres().size(), 12);
    QVERIFY(!ListeDiplome::trouver(QStringLiteral("Diplome Chasseur CW 20 Abbayes")));
    QVERIFY(!ListeDiplome::trouver(QStringLiteral("diplome chasseur cw 15 abbayes")));
    QCOMPARE(ListeDiplome::entrees(QStringLiteral("Diplome Chasseur RTTY 15 Abbayes"), journalFixture()),
             QStringList());
}

void TestListeDiplome::entree_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("attendue");

    // " " Ref(6) "  " Dpt 14-15 "  " Rem(30) "  " Date(8) "  " Heure(5) "  " Ind(12) " " mode trimmed
    QTest::newRow("phone, nom accentue") << qso(
        "F4BBB", "2A", "2A001A", "02/01/15", "SSB", "Couvent Saint-François",
        true) << QStringLiteral(" 2A001A  2A  Couvent Saint-François          02/01/15  10:15  F4BBB        SSB");
    // A two-letter mode ends the entry with no padding after it.
    QTest::newRow("CW, mode de deux lettres")
        << qso("ON4CCC", "29", "29001A", "03/02/15", "CW", "Abbaye de Landévennec", true)
        << QStringLiteral(" 29001A  29  Abbaye de Landévennec           03/02/15  10:15  ON4CCC       CW");
    // Only the first two characters of a three-character department are kept ("971" shows as
    // "97"), and an empty remark still fills its 30 columns.
    QTest::newRow("departement de trois caracteres: deux premiers")
        << qso("HB9HHH", "971", "97101A", "07/06/15", "NUM", "", true)
        << QStringLiteral(" 97101A  97                                  07/06/15  10:15  HB9HHH       NUM");
    // A 12-character call sign fills its whole column, leaving one space before the mode.
    QTest::newRow("indicatif de douze caracteres")
        << qso("F4ABC_P_1234", "1", "01002B", "05/04/15", "SSB", "Abbaye d'Ambronay", true)
        << QStringLiteral(" 01002B  1   Abbaye d'Ambronay               05/04/15  10:15  F4ABC_P_1234 SSB");
}

void TestListeDiplome::entree()
{
    QFETCH(QString, ligne);
    QFETCH(QString, attendue);
    QCOMPARE(ListeDiplome::entree(ligne), attendue);
}

void TestListeDiplome::ordre()
{
    // Given in the reverse of the expected order: reference first, letters without regard to
    // case (29001a before 29001B), then the date as text (02/01/15 before 15/12/14).
    const QStringList log {
        qso("F5AAA", "75", "75001A", "15/12/14", "SSB", "Abbaye de Saint-Germain", true),
        qso("F8EEE", "75", "75001A", "02/01/15", "SSB", "Abbaye de Saint-Germain", true),
        qso("DL1DDD", "29", "29001B", "04/03/15", "SSB", "Abbaye de Daoulas", true),
        qso("ON4CCC", "29", "29001a", "03/02/15", "SSB", "Abbaye de Landévennec", true),
        qso("F6FFF", "01", "01002B", "05/04/15", "SSB", "Abbaye d'Ambronay", true),
    };
    // Each entry is cut at fixed columns: the reference at 1-6 and the date at 45-52. The date
    // sits after the leading space, the reference, the department and the 30-column remark, each
    // separated by a two-space gap.
    QStringList refsDates;
    for (const QString& e : ListeDiplome::entrees(QStringLiteral("Diplome Chasseur Phone 50 Abbayes"), log))
        refsDates << e.mid(1, 6) + QLatin1Char(' ') + e.mid(45, 8);
    QCOMPARE(refsDates,
             (QStringList { "01002B 05/04/15", "29001a 03/02/15", "29001B 04/03/15", "75001A 02/01/15",
                            "75001A 15/12/14" }));
}

// Only the class filters entries, so every level of a class must give the same list as its level
// 15. Mixte's 14 is 11 SSB + 2 CW + 1 NUM. So the SSB without QSL is left out of every list, and
// NUM counts only in Mixte.
void TestListeDiplome::memesEntreesPourLesQuatreNiveaux()
{
    const QStringList log = journalFixture();
    for (const char* c : { "Phone", "CW", "Mixte" }) {
        const QStringList base
            = ListeDiplome::entrees(QStringLiteral("Diplome Chasseur %1 15 Abbayes").arg(QLatin1String(c)), log);
        // Without this check, two empty lists would compare equal and the loop would pass while
        // testing nothing.
        QVERIFY(!base.isEmpty());
        for (const char* n : { "50", "100", "250" }) {
            QCOMPARE(ListeDiplome::entrees(
                         QStringLiteral("Diplome Chasseur %1 %2 Abbayes").arg(QLatin1String(c), QLatin1String(n)), log),
                     base);
        }
    }
    // The fixture holds 11 confirmed SSB, 2 confirmed CW, 1 confirmed NUM and one SSB without QSL.
    QCOMPARE(ListeDiplome::entrees(QStringLiteral("Diplome Chasseur Phone 15 Abbayes"), log).size(), 11);
    QCOMPARE(ListeDiplome::entrees(QStringLiteral("Diplome Chasseur CW 15 Abbayes"), log).size(), 2);
    QCOMPARE(ListeDiplome::entrees(QStringLiteral("Diplome Chasseur Mixte 15 Abbayes"), log).size(), 14);
}

void TestListeDiplome::fichierEnregistre_data()
{
    QTest::addColumn<QString>("titre");
    QTest::newRow("phone 15") << QStringLiteral("Diplome Chasseur Phone 15 Abbayes");
    QTest::newRow("mixte 250") << QStringLiteral("Diplome Chasseur Mixte 250 Abbayes");
}

// The name from nomFichier is also the name of the stored reference file, so the file name and the
// saved text are checked in one compare.
void TestListeDiplome::fichierEnregistre()
{
    QFETCH(QString, titre);
    const ListeDiplome::Titre* t = ListeDiplome::trouver(titre);
    QVERIFY(t);
    const QDate jour(2026, 12, 5);
    const QString nom = ListeDiplome::nomFichier(QStringLiteral("F6ABC"), *t, jour);
    const QStringList lignes = ListeDiplome::lignesFichier(*t, QStringLiteral("F6ABC"), jour,
                                                           ListeDiplome::entrees(titre, journalFixture()));
    QCOMPARE(TextFile::joinLines(lignes), test::dataFile(QStringLiteral("awards-reports/") + nom));
}

// The printed page is the saved file with one line more. It has the same first four lines, then a
// column header, a blank line, the entries each with its number, two blank lines and the file's
// last line. The CW fixture gives two entries.
void TestListeDiplome::impression()
{
    const ListeDiplome::Titre* t = ListeDiplome::trouver(QStringLiteral("Diplome Chasseur CW 50 Abbayes"));
    QVERIFY(t);
    const QStringList entrees = ListeDiplome::entrees(t->titre, journalFixture());
    const QStringList fichier = ListeDiplome::lignesFichier(*t, QStringLiteral("F6ABC"), QDate(2026, 12, 5), entrees);
    const QStringList page = ListeDiplome::lignesImpression(*t, QStringLiteral("F6ABC"), QDate(2026, 12, 5), entrees);
    QCOMPARE(page.size(), fichier.size() + 1);
    QCOMPARE(page.mid(0, 4), fichier.mid(0, 4));
    QCOMPARE(
        page.at(4),
        QStringLiteral("       N°   Ref   Dpt      Nom du l'Abbaye              Date    Heure  Indicatif    Mode"));
    QCOMPARE(page.at(5), QString());
    // The number is right-aligned in nine columns and followed by a space, and the entry follows
    // unchanged.
    QCOMPARE(page.at(6), QStringLiteral("        1 ") + entrees.at(0));
    QCOMPARE(page.at(7), QStringLiteral("        2 ") + entrees.at(1));
    QCOMPARE(page.mid(8), (QStringList { QString(), QString(), fichier.last() }));
}

QTEST_GUILESS_MAIN(TestListeDiplome)
#include "tst_listediplome.moc"
