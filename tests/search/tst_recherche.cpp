/*
 * Unit tests for the Recherche search functions, run without any window. They match a stored QSO
 * line or a list line against a call sign, reference or department key, turn list lines into
 * result lines and back into rows, and check what the operator typed. Each data-driven test pairs
 * a *_data table with a function that fetches its columns. The qso helper builds stored lines
 * through test::QsoTest with a fixed date and time, so only the fields a case needs vary. The last
 * test builds a log past 100000 QSOs to check that six-digit numbers keep their columns.
 */
#include "QsoTest.h"
#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"
#include "search/Recherche.h"

#include <QtTest>

using namespace vyr;
using Recherche::Cle;

// Registers Cle with the Qt meta-type system, which addColumn<Cle> and QFETCH(Cle, ...) need in
// order to store a key in a test row.
Q_DECLARE_METATYPE(vyr::Recherche::Cle)

namespace {

// Builds one stored QSO line in which only call sign, department, reference, band, remark and QSL
// flag vary. Date 05/03/14 and time 09:07 stay fixed, so the result lines of different QSOs can be
// compared column by column.
QString qso(const QString& ind, const QString& dpt, const QString& ref, const QString& bande = "14 Mhz",
            const QString& rem = "ABBAYE", bool qsl = false)
{
    return test::QsoTest()
        .ind(ind)
        .dpt(dpt)
        .ref(ref)
        .date("05/03/14")
        .heure("09:07")
        .bande(bande)
        .rem(rem)
        .qsl(qsl)
        .ligne();
}

} // namespace

class TestRecherche : public QObject
{
    Q_OBJECT
private slots:
    void correspond_data();
    void correspond();
    void ligneResultat_data();
    void ligneResultat();
    void controler_data();
    void controler();
    void saisies();
    void rangsEtRetour();
    void resultatApresCentMille();
};

void TestRecherche::correspond_data()
{
    QTest::addColumn<QString>("ligneQso");
    QTest::addColumn<Cle>("cle");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("trouve");

    const QString f5abc = qso("F5ABC", "93", "93001A");
    QTest::newRow("call sign: its beginning") << f5abc << Cle::Indicatif << "F5" << true;
    QTest::newRow("call sign: its middle") << qso("TK5F5Z", "2a", "2A001A") << Cle::Indicatif << "F5" << true;
    QTest::newRow("call sign: whole") << f5abc << Cle::Indicatif << "F5ABC" << true;
    QTest::newRow("call sign: longer than it") << f5abc << Cle::Indicatif << "F5ABCD" << false;
    QTest::newRow("call sign: blank behind it is no part of it") << f5abc << Cle::Indicatif << "ABC " << false;
    QTest::newRow("call sign: case is exact") << f5abc << Cle::Indicatif << "f5" << false;
    QTest::newRow("reference: equal") << f5abc << Cle::Reference << "93001A" << true;
    QTest::newRow("reference: another letter") << f5abc << Cle::Reference << "93001B" << false;
    QTest::newRow("reference: a part is not enough") << f5abc << Cle::Reference << "93001" << false;
    // The department is compared over two columns, its blank included: "1" alone misses the stored
    // "1 " while "1 " matches it, and "97" matches "971" by its first two characters. Letters are
    // compared as stored, so "2a" matches and "2A" does not.
    QTest::newRow("department: two characters") << f5abc << Cle::Departement << "93" << true;
    QTest::newRow("department: Corsica in small letters")
        << qso("TK5XY", "2a", "2A003B") << Cle::Departement << "2a" << true;
    QTest::newRow("department: capital letter differs")
        << qso("TK5XY", "2a", "2A003B") << Cle::Departement << "2A" << false;
    QTest::newRow("department: three characters by their first two")
        << qso("FG5HJ", "971", "97101A") << Cle::Departement << "97" << true;
    QTest::newRow("department: one digit alone") << qso("F6ZZZ", "1", "01001A") << Cle::Departement << "1" << false;
    QTest::newRow("department: digit and its blank") << qso("F6ZZZ", "1", "01001A") << Cle::Departement << "1 " << true;
    // A line shorter than its fields reads as blanks. "F6XYZ" has a department of two blanks and
    // no six-character reference, and a line cut after one department digit gives "9 ".
    QTest::newRow("short line: call sign") << "F6XYZ" << Cle::Indicatif << "6X" << true;
    QTest::newRow("short line: no reference") << "F6XYZ" << Cle::Reference << "F6XYZ " << false;
    QTest::newRow("short line: its blank department") << "F6XYZ" << Cle::Departement << "  " << true;
    QTest::newRow("empty line: its blank department") << "" << Cle::Departement << "  " << true;
    QTest::newRow("line cut inside the department") << "F6XYZ        9" << Cle::Departement << "9 " << true;
}

void TestRecherche::correspond()
{
    QFETCH(QString, ligneQso);
    QFETCH(Cle, cle);
    QFETCH(QString, texte);
    QFETCH(bool, trouve);
    // Ligne_Liste::depuis builds the list line from the stored one with 17 as its second argument;
    // no expected answer in this table depends on that value.
    QCOMPARE(Recherche::correspond(cle, Ligne_Liste::depuis(ligneQso, 17), texte), trouve);
    // The search tests the stored line the list line is made from: the answer must be the same.
    QCOMPARE(Recherche::correspondQso(cle, ligneQso, texte), trouve);
}

void TestRecherche::ligneResultat_data()
{
    QTest::addColumn<QString>("ligneListe");
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<QString>("numero");
    // Result lines keep number, call sign, department, date, band, reference, remark and QSL mark
    // in that order, and drop name, time, mode and reports. numeroResultat returns the number
    // column as written, leading blanks included.
    QTest::newRow("QSO 1, two-character department, confirmed")
        << "    1  F5ABC         93   JEAN            93001A 05/03/14  09:07  SSB  14 Mhz   59   57  ABBAYE DE "
           "SAINT-DENIS           *"
        << "    1  F5ABC         93   05/03/14  14 Mhz    93001A  ABBAYE DE SAINT-DENIS           *"
        << "    1";
    QTest::newRow("QSO 9999, three-character department, no name, not confirmed")
        << " 9999  FG5HJ         971  ANDRÉ           97101A 01/01/20  00:00  NUM  144 Mhz  5    5                  "
           "                  "
        << " 9999  FG5HJ         971  01/01/20  144 Mhz   97101A                                   "
        << " 9999";
    // The number is right-aligned in five columns followed by one blank; a sixth digit takes that
    // blank, so every later column starts where it did.
    QTest::newRow("QSO 100001: the number takes one blank, the columns stay")
        << "100001 F5ABC         93   JEAN            93001A 05/03/14  09:07  SSB  14 Mhz   59   57  ABBAYE DE "
           "SAINT-DENIS           *"
        << "100001 F5ABC         93   05/03/14  14 Mhz    93001A  ABBAYE DE SAINT-DENIS           *"
        << "100001";
}

void TestRecherche::ligneResultat()
{
    QFETCH(QString, ligneListe);
    QFETCH(QString, resultat);
    QFETCH(QString, numero);
    // Checks the fixture length against Ligne_Liste::Longueur first, so a fixture with a missing
    // or extra blank fails here rather than as a mismatch further down.
    QCOMPARE(ligneListe.size(), Ligne_Liste::Longueur);
    QCOMPARE(Recherche::ligneResultat(ligneListe), resultat);
    QCOMPARE(Recherche::numeroResultat(resultat), numero);
}

void TestRecherche::controler_data()
{
    QTest::addColumn<Cle>("cle");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("vider");

    // A call sign may have up to 12 characters, a reference exactly 6, and a department 1 or 2. An
    // empty reference gets the length message, not an empty-field message.
    const QString indicatif12 = QStringLiteral("12 caracteres maxi pour l'indicatif");
    const QString ref6 = QStringLiteral("6 caracteres maxi pour la référence ex: 77001A");
    const QString dpt2 = QStringLiteral("2 caracteres maxi pour le département");
    // vider is true only for the empty call sign and the empty department; refused lengths and the
    // empty reference leave it false.
    QTest::newRow("call sign of 12") << Cle::Indicatif << "F5ABCDEFGHIJ" << true << "" << false;
    QTest::newRow("call sign of 13") << Cle::Indicatif << "F5ABCDEFGHIJK" << false << indicatif12 << false;
    QTest::newRow("call sign empty") << Cle::Indicatif << "" << false << "Entrez un indicatif" << true;
    QTest::newRow("reference of 6") << Cle::Reference << "77001A" << true << "" << false;
    QTest::newRow("reference of 5") << Cle::Reference << "77001" << false << ref6 << false;
    QTest::newRow("reference of 7") << Cle::Reference << "77001AB" << false << ref6 << false;
    QTest::newRow("reference empty") << Cle::Reference << "" << false << ref6 << false;
    QTest::newRow("department of 1") << Cle::Departement << "1" << true << "" << false;
    QTest::newRow("department of 2") << Cle::Departement << "2a" << true << "" << false;
    QTest::newRow("department of 3") << Cle::Departement << "971" << false << dpt2 << false;
    QTest::newRow("department empty") << Cle::Departement << "" << false << "Entrez un departement" << true;
}

void TestRecherche::controler()
{
    QFETCH(Cle, cle);
    QFETCH(QString, texte);
    QFETCH(bool, accepte);
    QFETCH(QString, message);
    QFETCH(bool, vider);
    const Recherche::Controle c = Recherche::controler(cle, texte);
    QCOMPARE(c.accepte, accepte);
    QCOMPARE(c.message, message);
    QCOMPARE(c.vider, vider);
}

void TestRecherche::saisies()
{
    // majuscules raises f5abc/p but leaves é as typed, and departementSaisi lowers to the stored
    // "2a" form. sansSautDeLigneEnTete removes a CR LF only at the start of the text.
    QCOMPARE(Recherche::majuscules("f5abc/p é"), QStringLiteral("F5ABC/P é"));
    QCOMPARE(Recherche::departementSaisi("2A"), QStringLiteral("2a"));
    QCOMPARE(Recherche::sansSautDeLigneEnTete("\r\nF5"), QStringLiteral("F5"));
    QCOMPARE(Recherche::sansSautDeLigneEnTete("F5\r\n"), QStringLiteral("F5\r\n"));
    QCOMPARE(Recherche::messageChampVide(Cle::Indicatif), QStringLiteral("Entrez un indicatif"));
    QCOMPARE(Recherche::messageChampVide(Cle::Reference), QStringLiteral("Entrez une référence"));
    QCOMPARE(Recherche::messageChampVide(Cle::Departement), QStringLiteral("Entrez un departement"));
    QCOMPARE(Recherche::entete(),
             QStringLiteral("   N°   Indicatif          Dpt      Date       Bande   Reference    "
                            "      Nom de l'Abbaye              QSL"));
}

void TestRecherche::rangsEtRetour()
{
    ListeDidModel liste;
    liste.setLignes({ qso("F5ABC", "93", "93001A"), qso("F4XYZ", "2a", "2A003B"), qso("TK5F5", "38", "38001A"),
                      qso("ON4F5Z", "93", "93001A") });
    // Rows are zero-based: F5 is found inside F5ABC, TK5F5 and ON4F5Z, which are rows 0, 2 and 3,
    // while F4XYZ holds no F5.
    QCOMPARE(Recherche::rangsTrouves(liste, Cle::Indicatif, "F5"), (QList<int> { 0, 2, 3 }));
    QCOMPARE(Recherche::rangsTrouves(liste, Cle::Reference, "93001A"), (QList<int> { 0, 3 }));
    const QStringList r = Recherche::resultats(liste, Cle::Reference, "93001A");
    QCOMPARE(
        r,
        (QStringList { Recherche::ligneResultat(liste.ligneListe(0)), Recherche::ligneResultat(liste.ligneListe(3)) }));
    // rangDuResultat reads the number at the start of a result and returns its row, here number 4
    // to row 3, or -1 when no row carries that number.
    QCOMPARE(Recherche::rangDuResultat(liste, r.at(1)), 3);
    // A number the list no longer holds (the log was shortened meanwhile) finds nothing.
    QCOMPARE(Recherche::rangDuResultat(liste, "    9  F5ABC"), -1);
    QCOMPARE(Recherche::rangDuResultat(liste, ""), -1);
}

// A result past QSO 99,999 leads back to its own row, not to the row of its first five digits.
void TestRecherche::resultatApresCentMille()
{
    QStringList lignes;
    // Gives each of the 100001 lines its own call sign F0, F1 and so on. Only the last line,
    // replaced below, has reference 93001A, so exactly one result is expected: number 100001 at
    // row 100000.
    for (int i = 0; i < 100001; ++i)
        lignes << qso(QStringLiteral("F%1").arg(i), "75", "75001A");
    lignes.last() = qso("Q9ABC", "93", "93001A");
    ListeDidModel liste;
    liste.setLignes(lignes);
    const QStringList r = Recherche::resultats(liste, Cle::Reference, "93001A");
    QCOMPARE(r.size(), 1);
    QCOMPARE(r.first().left(13), QString("100001 Q9ABC "));
    QCOMPARE(Recherche::rangDuResultat(liste, r.first()), 100000);
}

QTEST_GUILESS_MAIN(TestRecherche)
#include "tst_recherche.moc"
