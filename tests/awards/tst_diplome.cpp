// The tally of an award class and the four level rows of the award window.
#include "awards/Diplome.h"
#include "logstore/LigneQso.h"

#include <QtTest>

using namespace vyr;

namespace {

// A log line from "dpt|mode|qsl" (qsl "*" or blank); the other fields do not take part.
QString ligne(const QString& forme, int n)
{
    // A form with fewer than three fields makes p.at() fail, so every test form must carry two
    // separators even when the qsl part is blank.
    const QStringList p = forme.split(QLatin1Char('|'));
    Ligne_QSO::Valeurs v;
    // Each line gets its own call sign from its position in the journal, so two lines with the
    // same form still differ. For example, the second line becomes F1ABC.
    v.ind = QStringLiteral("F%1ABC").arg(n);
    v.dpt = p.at(0);
    v.ref = QStringLiteral("75001A");
    v.date = QStringLiteral("01/02/15");
    v.heure = QStringLiteral("10:00");
    v.mode = p.at(1);
    v.bande = QStringLiteral("14 Mhz");
    v.rst = QStringLiteral("59");
    v.rste = QStringLiteral("59");
    v.rem = QStringLiteral("Abbaye");
    // A line is confirmed only when the third field is exactly "*". A blank or any other text
    // leaves it unconfirmed, as the " " forms do.
    v.qsl = p.at(2) == QLatin1String("*");
    return Ligne_QSO::formater(v);
}

// Builds the log in the order the forms are given, turning each form into one formatted line whose
// number is its position so far.
QStringList journal(const QStringList& formes)
{
    QStringList l;
    for (const QString& s : formes)
        l << ligne(s, l.size());
    return l;
}

// n confirmed QSOs in the given mode spread over the departments, in turn.
QStringList confirmes(int n, const QString& mode, const QStringList& dpts)
{
    QStringList formes;
    // Departments are used in turn by index modulo their count. For example, 20 QSOs over { "75",
    // "01" } give ten lines each, and 120 over four departments give thirty each.
    for (int i = 0; i < n; ++i)
        formes << dpts.at(i % dpts.size()) + QLatin1Char('|') + mode + QStringLiteral("|*");
    return formes;
}

// A row as one text: colour, message, then the count line's five pieces, button state.
QString rang(const Diplome::Rang& r)
{
    // Pieces are joined with '/', so each rouge constant ends with '/' and the expected text goes
    // on with the reference count as the next piece.
    return QStringList { r.atteint ? QStringLiteral("vert") : QStringLiteral("rouge"),
                         r.message,
                         r.prefixe,
                         r.nombreReferences,
                         r.texteReferences,
                         r.nombreDepartements,
                         r.texteDepartements,
                         r.atteint ? QStringLiteral("bouton actif") : QStringLiteral("bouton inactif") }
        .join(QLatin1Char('/'));
}

// The shared start of an unmet row at each level, up to the "il vous manque" prefix. Each test row
// appends the missing counts and the rest of the text.
const QString rouge15
    = QStringLiteral("rouge/Vous ne pouvez pas encore obtenir le diplome 15 références DID /il vous manque /");
const QString rouge50
    = QStringLiteral("rouge/Vous ne pouvez pas encore obtenir le diplome 50 rérérences DID/il vous manque /");
const QString rouge100
    = QStringLiteral("rouge/Vous ne pouvez pas encore obtenir le diplome 100 références DID/il vous manque /");
const QString rouge250
    = QStringLiteral("rouge/Vous ne pouvez pas encore obtenir le diplome 250 références DID/il vous manque /");

} // namespace

// Checks the tally of a log for one award class, the four level rows built from that tally, and
// the button name and list title of each row.
class TestDiplome : public QObject
{
    Q_OBJECT
private slots:
    void decompte_data();
    void decompte();
    void rangs_data();
    void rangs();
    void titresDesListes();
};

void TestDiplome::decompte_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("confirmes");
    // Lists the indexes of the department flags expected to be raised, in ascending order, which
    // is the order decompte collects them.
    QTest::addColumn<QList<int>>("drapeaux");

    const QString mixte = QStringLiteral("Diplome Chasseur Mixte");
    const QString phone = QStringLiteral("Diplome Chasseur Phone");
    const QString cw = QStringLiteral("Diplome Chasseur CW");
    // One confirmed line each in SSB, CW and NUM, plus one unconfirmed SSB line. This shows which
    // modes each class accepts.
    const QStringList troisModes { "75|SSB|*", "01|CW|*", "38|NUM|*", "13|SSB| " };

    QTest::newRow("log vide") << mixte << QStringList() << 0 << QList<int> {};
    QTest::newRow("mixte: tout mode confirme") << mixte << troisModes << 3 << QList<int> { 1, 38, 75 };
    QTest::newRow("phone: SSB seulement") << phone << troisModes << 1 << QList<int> { 75 };
    QTest::newRow("CW: CW seulement") << cw << troisModes << 1 << QList<int> { 1 };
    // The Phone class counts SSB lines but not NUM lines, so a confirmed NUM line leaves both the
    // count and the flags at zero.
    QTest::newRow("NUM ni phone ni CW") << phone << QStringList { "38|NUM|*" } << 0 << QList<int> {};
    QTest::newRow("non confirme compte nulle part")
        << mixte << QStringList { "75|SSB| ", "75|CW| " } << 0 << QList<int> {};
    // Only the exact mode text "SSB" counts for Phone. Lower-case or mixed-case forms are ignored.
    QTest::newRow("mode compare avec la casse")
        << phone << QStringList { "75|ssb|*", "75|Ssb|*" } << 0 << QList<int> {};
    // Corsican codes are matched without regard to case. Here 2a and 2A both raise flag 96, while
    // 2B raises 97, so two confirmed lines make one department.
    QTest::newRow("2a et 2A un departement")
        << mixte << QStringList { "2a|SSB|*", "2A|CW|*" } << 2 << QList<int> { 96 };
    QTest::newRow("2A et 2B deux departements")
        << mixte << QStringList { "2A|SSB|*", "2B|SSB|*" } << 2 << QList<int> { 96, 97 };
    QTest::newRow("2b minuscule") << mixte << QStringList { "2b|SSB|*" } << 1 << QList<int> { 97 };
    QTest::newRow("00 confirme sans departement") << mixte << QStringList { "00|SSB|*" } << 1 << QList<int> { 0 };
    // Lines for the same department are not merged. Two identical confirmed lines count 2 while
    // raising one flag.
    QTest::newRow("meme reference sur deux lignes")
        << phone << QStringList { "75|SSB|*", "75|SSB|*" } << 2 << QList<int> { 75 };
    // A leading zero makes no difference: "1" and "01" both raise flag 1.
    QTest::newRow("1 et 01 meme departement") << mixte << QStringList { "1|SSB|*", "01|CW|*" } << 2 << QList<int> { 1 };
    // These department texts count as confirmed QSOs but raise no flag, so the total stays 6 while
    // the department count is 0.
    QTest::newRow("blanc, lettres, 971, 98: confirmes sans drapeau")
        << mixte << QStringList { "|SSB|*", "AB|SSB|*", "971|SSB|*", "98|SSB|*", "2c|SSB|*", "7a|SSB|*" } << 6
        << QList<int> {};
    // A class name outside Mixte, Phone and CW counts nothing, even for confirmed lines.
    QTest::newRow("classe inconnue ne compte rien")
        << QStringLiteral("Diplome Chasseur RTTY") << QStringList { "75|SSB|*", "01|CW|*" } << 0 << QList<int> {};
}

void TestDiplome::decompte()
{
    QFETCH(QString, classe);
    QFETCH(QStringList, lignes);
    QFETCH(int, confirmes);
    QFETCH(QList<int>, drapeaux);

    // The log is built fresh for each row and tallied for the row's class only.
    const Diplome::Decompte d = Diplome::decompter(classe, journal(lignes));
    QCOMPARE(d.confirmes, confirmes);
    QList<int> leves;
    // Turns the flag vector into the list of raised indexes, so it can be compared with the
    // expected list.
    for (int i = 0; i < int(d.drapeaux.size()); ++i) {
        if (d.drapeaux[size_t(i)])
            leves << i;
    }
    QCOMPARE(leves, drapeaux);
    // The department total must equal the raised flags minus flag 0. For example, { 0 } gives 1 -
    // 1 = 0, and { 1, 38, 75 } gives 3.
    QCOMPARE(d.departements, int(drapeaux.size()) - int(drapeaux.contains(0)));
}

void TestDiplome::rangs_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("attendus");

    const QString phone = QStringLiteral("Diplome Chasseur Phone");
    const QString mixte = QStringLiteral("Diplome Chasseur Mixte");
    // These fragments fill in the unmet row between the missing-reference count and the
    // missing-department count. The 250 level uses the capitalised variant.
    const QString aConfirmer = QStringLiteral("/références à confirmer et/");
    const QString depAConfirmer = QStringLiteral("/départements à confirmer/bouton inactif");
    const QString DepAConfirmer = QStringLiteral("/Départements à confirmer/bouton inactif");

    // With an empty log, each level lacks its full reference threshold (15, 50, 100, 250) and 3
    // departments.
    QTest::newRow("log vide") << phone << QStringList()
                              << QStringList { rouge15 + "15" + aConfirmer + "3" + depAConfirmer,
                                               rouge50 + "50" + aConfirmer + "3" + depAConfirmer,
                                               rouge100 + "100" + aConfirmer + "3" + depAConfirmer,
                                               rouge250 + "250" + aConfirmer + "3" + DepAConfirmer };

    // Twenty confirmed SSB lines over 75 and 01 give 20 references and 2 departments. The rows
    // then lack max(0, 15-20)=0, 50-20=30, 100-20=80 and 250-20=230 references, and 3-2=1
    // department each.
    const QStringList vingt = confirmes(20, "SSB", { "75", "01" });
    QTest::newRow("20 SSB en 2 departements") << phone << vingt
                                              << QStringList { rouge15 + "0" + aConfirmer + "1" + depAConfirmer,
                                                               rouge50 + "30" + aConfirmer + "1" + depAConfirmer,
                                                               rouge100 + "80" + aConfirmer + "1" + depAConfirmer,
                                                               rouge250 + "230" + aConfirmer + "1" + DepAConfirmer };

    // One more confirmed line in 2A brings the total to 21 references and 3 departments. That
    // meets the 15 level, and the other levels lack 29, 79 and 229 references with 0 departments.
    QTest::newRow("21 SSB en 3 departements")
        << phone << (vingt + QStringList { "2A|SSB|*" })
        << QStringList { "vert/Bravo vous pouvez obtenir le diplome 15 références DID/avec les QSL des/21/"
                         "références confirmés et/3/départements confirmés/bouton actif",
                         rouge50 + "29" + aConfirmer + "0" + depAConfirmer,
                         rouge100 + "79" + aConfirmer + "0" + depAConfirmer,
                         rouge250 + "229" + aConfirmer + "0" + DepAConfirmer };

    // The extra line is CW, which the Phone class skips, so the rows match the twenty-line case
    // exactly.
    QTest::newRow("20 SSB en 2 departements et 1 CW: phone ne bouge pas")
        << phone << (vingt + QStringList { "2A|CW|*" })
        << QStringList { rouge15 + "0" + aConfirmer + "1" + depAConfirmer,
                         rouge50 + "30" + aConfirmer + "1" + depAConfirmer,
                         rouge100 + "80" + aConfirmer + "1" + depAConfirmer,
                         rouge250 + "230" + aConfirmer + "1" + DepAConfirmer };

    // 120 CW references over 75, 01, 2a and 2B count as 4 departments under Mixte. That meets the
    // first three levels, and the 250 level still lacks 130 references.
    QTest::newRow("120 en 4 departements")
        << mixte << confirmes(120, "CW", { "75", "01", "2a", "2B" })
        << QStringList { "vert/Bravo vous pouvez obtenir le diplome 15 références DID/avec les QSL des/120/"
                         "références confirmés et/4/départements confirmés/bouton actif",
                         "vert/Bravo vous pouvez obtenir le diplome 50 références DID/avec les QSL des/120/"
                         "références confirmés et/4/départements confirmés/bouton actif",
                         "vert/Bravo vous pouvez obtenir le diplome 100 références DID/avec les QSL des/120/"
                         "références confirmés et/4/départements confirmés/bouton actif",
                         rouge250 + "130" + aConfirmer + "0" + DepAConfirmer };

    // Exactly 250 references over 3 departments meet every level, so the threshold check accepts
    // equality.
    QTest::newRow("250 en 3 departements")
        << mixte << confirmes(250, "NUM", { "75", "01", "13" })
        << QStringList { "vert/Bravo vous pouvez obtenir le diplome 15 références DID/avec les QSL des/250/"
                         "références confirmés et/3/départements confirmés/bouton actif",
                         "vert/Bravo vous pouvez obtenir le diplome 50 références DID/avec les QSL des/250/"
                         "références confirmés et/3/départements confirmés/bouton actif",
                         "vert/Bravo vous pouvez obtenir le diplome 100 références DID/avec les QSL des/250/"
                         "références confirmés et/3/départements confirmés/bouton actif",
                         "vert/Bravo vous pouvez obtenir le Diplome 250 références DID/avec les QSL des/250/"
                         "références confirmés et/3/départements confirmés/bouton actif" };

    // 300 references in one department meet no level. Each row lacks 0 references but 2
    // departments, so the department condition must hold as well.
    QTest::newRow("300 dans un seul departement") << mixte << confirmes(300, "SSB", { "75" })
                                                  << QStringList { rouge15 + "0" + aConfirmer + "2" + depAConfirmer,
                                                                   rouge50 + "0" + aConfirmer + "2" + depAConfirmer,
                                                                   rouge100 + "0" + aConfirmer + "2" + depAConfirmer,
                                                                   rouge250 + "0" + aConfirmer + "2" + DepAConfirmer };
}

// Each row's data is tallied and turned into rows with the same class, then every row is flattened
// to one text for comparison.
void TestDiplome::rangs()
{
    QFETCH(QString, classe);
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, attendus);

    QStringList obtenus;
    for (const Diplome::Rang& r : Diplome::rangs(classe, Diplome::decompter(classe, journal(lignes))))
        obtenus << rang(r);
    QCOMPARE(obtenus, attendus);
}

// Button names and list titles come from the class and level alone, which is why an empty tally is
// enough here.
void TestDiplome::titresDesListes()
{
    QStringList obtenus;
    // A default Decompte is passed, because only the button name and title of each of the four
    // rows are read.
    for (const Diplome::Rang& r : Diplome::rangs(QStringLiteral("Diplome Chasseur CW"), Diplome::Decompte()))
        obtenus << r.bouton + QLatin1Char('=') + r.titreListe;
    QCOMPARE(
        obtenus,
        (QStringList { "HF_Base=Diplome Chasseur CW 15 Abbayes", "HF_Honneur=Diplome Chasseur CW 50 Abbayes",
                       "HF_Trophe=Diplome Chasseur CW 100 Abbayes", "HF_Excellence=Diplome Chasseur CW 250 Abbayes" }));
}

// Runs the tests without a GUI application. The moc include follows because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDiplome)
#include "tst_diplome.moc"
