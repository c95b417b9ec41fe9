/*
 * Checks the log rules of Regles on lines built by QsoTest: the number read from the start of a
 * call sign, the moment read from a line's date and time, and where a new line is put, replaced or
 * removed. Each test slot has a _data twin that lists the rows. The test slot rebuilds full lines
 * from short call signs or "sign|date|time" triplets, then compares them with what the rule
 * returns. The last test checks that the one-pass insert of many lines matches repeated single
 * inserts on random logs.
 */
#include "QsoTest.h"
#include "logstore/LigneQso.h"
#include "logstore/Regles.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

using namespace vyr;

namespace {

// A log line with the fields that matter to the rules; the rest is filled in.
QString ligne(const QString& ind, const QString& date = "01/01/14", const QString& heure = "10:00",
              const QString& ref = "75001A")
{
    // The department is the first two characters of the reference, so the default reference
    // "75001A" gives every line department "75".
    return test::QsoTest().ind(ind).dpt(ref.left(2)).ref(ref).date(date).heure(heure).ligne();
}

} // namespace

class TestRegles : public QObject
{
    Q_OBJECT
private slots:
    void cleNumero_data();
    void cleNumero();
    void moment_data();
    void moment();
    void ajouter_data();
    void ajouter();
    void inserer_data();
    void inserer();
    void insererPlusieurs_data();
    void insererPlusieurs();
    void modifierEtSupprimer_data();
    void modifierEtSupprimer();
};

void TestRegles::cleNumero_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<qint64>("cle");
    // The key is the number formed by the digits at the start of the line, after any blanks,
    // within its first five characters: "123456" gives 12345. A letter first, as in F5ABC, or an
    // empty line gives 0.
    QTest::newRow("letter first") << "F5ABC       " << qint64(0);
    QTest::newRow("4X") << "4X4AB       " << qint64(4);
    QTest::newRow("9A") << "9A2XY       " << qint64(9);
    QTest::newRow("leading blanks") << "  12AB" << qint64(12);
    QTest::newRow("only five characters count") << "123456" << qint64(12345);
    QTest::newRow("empty") << "" << qint64(0);
}

void TestRegles::cleNumero()
{
    QFETCH(QString, ligne);
    QFETCH(qint64, cle);
    QCOMPARE(Regles::cleNumero(ligne), cle);
}

void TestRegles::moment_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");
    // Two-digit years are read around a pivot, as these rows show: 99 comes before 00, and 50
    // comes before 49.
    QTest::newRow("31/12/99 before 01/01/00") << ligne("A", "31/12/99", "23:59") << ligne("A", "01/01/00", "00:00");
    QTest::newRow("15/06/50 is 1950, 15/06/49 is 2049")
        << ligne("A", "15/06/50", "00:00") << ligne("A", "15/06/49", "00:00");
    // The date is day first: 02/01/14 is 2 January, so it comes before 01/02/14, which is 1
    // February.
    QTest::newRow("day first") << ligne("A", "02/01/14", "00:00") << ligne("A", "01/02/14", "00:00");
    QTest::newRow("time counts") << ligne("A", "05/03/24", "10:14") << ligne("A", "05/03/24", "10:15");
}

void TestRegles::moment()
{
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    QVERIFY(Regles::moment(avant).has_value());
    QVERIFY(Regles::moment(apres).has_value());
    QVERIFY(*Regles::moment(avant) < *Regles::moment(apres));
    // An empty line, a one-digit day padded by a trailing blank, or a time without its colon gives
    // no moment rather than a wrong one.
    QVERIFY(!Regles::moment(QString()).has_value());
    QVERIFY(!Regles::moment(ligne("A", "1/01/14 ", "10:00")).has_value());
    QVERIFY(!Regles::moment(ligne("A", "01/01/14", "1000 ")).has_value());
}

// Logs are written as call signs (and dates) only; each row gives the expected order.
void TestRegles::ajouter_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("letters only: at the end") << QStringList { "F1AA", "F2BB", "F3CC", "F4DD", "F5EE" } << "F6NEW"
                                              << QStringList { "F1AA", "F2BB", "F3CC", "F4DD", "F5EE", "F6NEW" };
    // A new line goes before the first line whose key is greater than its own. With keys 0, 0, 9,
    // 0, 0 and a new key of 0, F6NEW lands at index 2, before 9A1CC, not at the end.
    QTest::newRow("before the first 9A") << QStringList { "F1AA", "F2BB", "9A1CC", "F4DD", "F5EE" } << "F6NEW"
                                         << QStringList { "F1AA", "F2BB", "F6NEW", "9A1CC", "F4DD", "F5EE" };
    QTest::newRow("4X before 9A") << QStringList { "F1AA", "9A1BB" } << "4X4NEW"
                                  << QStringList { "F1AA", "4X4NEW", "9A1BB" };
    // Both 4X lines have key 4, like 4X4NEW, so the new line passes over them and ends up after
    // both.
    QTest::newRow("equal keys keep the new one behind")
        << QStringList { "4X1AA", "4X2BB" } << "4X4NEW" << QStringList { "4X1AA", "4X2BB", "4X4NEW" };
    QTest::newRow("empty log") << QStringList {} << "F6NEW" << QStringList { "F6NEW" };
}

void TestRegles::ajouter()
{
    QFETCH(QStringList, log);
    QFETCH(QString, nouveau);
    QFETCH(QStringList, attendu);
    QStringList lignes, attendues;
    for (const QString& i : log)
        lignes << ligne(i);
    for (const QString& i : attendu)
        attendues << ligne(i);
    QCOMPARE(Regles::Ajouter_QSO(lignes, ligne(nouveau)), attendues);
}

void TestRegles::inserer_data()
{
    // "call sign/date/time" triplets.
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QStringList>("attendu");
    // Unlike Ajouter_QSO, the insert stops at the first line whose moment is not earlier than the
    // new one, so N goes before B, which has the same moment.
    QTest::newRow("before the equal moment")
        << QStringList { "A|04/03/24|23:59", "B|05/03/24|10:15" } << "N|05/03/24|10:15"
        << QStringList { "A|04/03/24|23:59", "N|05/03/24|10:15", "B|05/03/24|10:15" };
    QTest::newRow("1999 before 2000") << QStringList { "A|31/12/99|12:00", "B|01/01/00|12:00" } << "N|01/01/00|00:00"
                                      << QStringList { "A|31/12/99|12:00", "N|01/01/00|00:00", "B|01/01/00|12:00" };
    QTest::newRow("empty log") << QStringList {} << "N|05/03/24|10:15" << QStringList { "N|05/03/24|10:15" };
    QTest::newRow("latest goes last") << QStringList { "A|01/01/14|10:00" } << "N|02/01/14|10:00"
                                      << QStringList { "A|01/01/14|10:00", "N|02/01/14|10:00" };
    // The scan does not assume the log is in order: A (2020) is already later than N (2015), so N
    // goes first even though B, after A, is earlier.
    QTest::newRow("stops at the first later line, unordered log")
        << QStringList { "A|01/01/20|10:00", "B|01/01/10|10:00" } << "N|01/01/15|10:00"
        << QStringList { "N|01/01/15|10:00", "A|01/01/20|10:00", "B|01/01/10|10:00" };
    // B's date cannot be read, so B neither stops the scan nor moves.
    QTest::newRow("unreadable lines are passed over")
        << QStringList { "A|01/01/14|10:00", "B|xx/01/14|10:00", "C|01/01/16|10:00" } << "N|01/01/15|10:00"
        << QStringList { "A|01/01/14|10:00", "B|xx/01/14|10:00", "N|01/01/15|10:00", "C|01/01/16|10:00" };
}

void TestRegles::inserer()
{
    QFETCH(QStringList, log);
    QFETCH(QString, nouveau);
    QFETCH(QStringList, attendu);
    // Every triplet in these rows has three parts, so p[1] and p[2] exist.
    auto fabriquer = [](const QString& t) {
        const QStringList p = t.split('|');
        return ligne(p[0], p[1], p[2]);
    };
    QStringList lignes, attendues;
    for (const QString& t : log)
        lignes << fabriquer(t);
    for (const QString& t : attendu)
        attendues << fabriquer(t);
    QCOMPARE(Regles::Inserer_QSO_Date(lignes, fabriquer(nouveau)), attendues);
    // A blank line in the log never stops the insert either.
    lignes.insert(0, QString());
    attendues.insert(0, QString());
    QCOMPARE(Regles::Inserer_QSO_Date(lignes, fabriquer(nouveau)), attendues);
}

void TestRegles::modifierEtSupprimer_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("attendu");
    QTest::newRow("modify replaces every equal line")
        << "M:B>X" << QStringList { "A", "B", "C", "B" } << QStringList { "A", "X", "C", "X" };
    // When no line equals the old one, the new line is appended. A delete of a missing line leaves
    // the log as it was, and a delete stops after its first match.
    QTest::newRow("modify of a missing line adds at the end")
        << "M:Z>X" << QStringList { "A", "B" } << QStringList { "A", "B", "X" };
    QTest::newRow("delete removes the first equal line")
        << "D:B" << QStringList { "A", "B", "C", "B" } << QStringList { "A", "C", "B" };
    QTest::newRow("delete of a missing line changes nothing")
        << "D:Z" << QStringList { "A", "B" } << QStringList { "A", "B" };
}

void TestRegles::modifierEtSupprimer()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, log);
    QFETCH(QStringList, attendu);
    QStringList lignes, attendues;
    for (const QString& i : log)
        lignes << ligne(i);
    for (const QString& i : attendu)
        attendues << ligne(i);
    QStringList resultat;
    if (operation.startsWith("M:")) {
        const QStringList p = operation.mid(2).split('>');
        // The row reads "old>new", but Modifier_QSO takes the new line first, so p[1] is passed
        // before p[0].
        resultat = Regles::Modifier_QSO(lignes, ligne(p[1]), ligne(p[0]));
    } else {
        resultat = Regles::Supprimer_QSO(lignes, ligne(operation.mid(2)));
    }
    QCOMPARE(resultat, attendues);
    // Comparison is on the whole line: a line that differs by one blank is another line.
    QCOMPARE(Regles::Supprimer_QSO(lignes, ligne(log.first()) + " "), lignes);
}

void TestRegles::insererPlusieurs_data()
{
    QTest::addColumn<int>("graine");
    QTest::addColumn<int>("tailleLog");
    QTest::addColumn<int>("nouvelles");
    QTest::addColumn<bool>("logOrdonne");
    QTest::newRow("empty log") << 1 << 0 << 40 << true;
    // Days 1 to 4, two years and three hours give only 24 moments, so 60 lines repeat many of
    // them.
    QTest::newRow("ordered log, many equal moments") << 2 << 60 << 60 << true;
    QTest::newRow("unordered log with unreadable lines") << 3 << 80 << 50 << false;
    QTest::newRow("one new line") << 4 << 30 << 1 << false;
    QTest::newRow("larger") << 5 << 500 << 400 << false;
}

// The one-pass insert of many lines gives exactly what that many inserts one after the other
// give, on logs in order or not, with moments that repeat and lines that cannot be read.
void TestRegles::insererPlusieurs()
{
    QFETCH(int, graine);
    QFETCH(int, tailleLog);
    QFETCH(int, nouvelles);
    QFETCH(bool, logOrdonne);
    // A fixed seed per row draws the same logs on every run, so a failing row can be replayed.
    QRandomGenerator aleas { quint32(graine) };
    // Few days and hours, so that equal moments are common.
    auto moment = [&](int i) {
        const int jour = 1 + int(aleas.bounded(4));
        // One draw in three takes year 99, which the pivot puts before 14.
        const int an = aleas.bounded(3) == 0 ? 99 : 14;
        const QString heure = QString::number(10 + aleas.bounded(3)) + QStringLiteral(":00");
        // Zero, then day 1 to 4, then the year padded to two digits: day 3 of year 14 at hour 11
        // gives "03/01/14" and "11:00".
        return ligne(QStringLiteral("C%1").arg(i), QStringLiteral("0%1/01/%2").arg(jour).arg(an, 2, 10, QChar('0')),
                     heure);
    };
    QStringList log;
    for (int i = 0; i < tailleLog; ++i)
        log << moment(i);
    if (logOrdonne) {
        // Each line built by moment has a well-formed date and time, so every optional here holds
        // a value. The stable sort keeps equal moments in the order they were drawn.
        std::stable_sort(log.begin(), log.end(),
                         [](const QString& a, const QString& b) { return *Regles::moment(a) < *Regles::moment(b); });
    } else {
        // Every seventh line, from the first, gets "xx/01/14" in the eight characters from
        // position 40, so its moment cannot be read. A blank line then goes in at index 2 when the
        // log has more than three lines.
        for (int i = 0; i < tailleLog; i += 7)
            log[i] = log[i].left(40) + QStringLiteral("xx/01/14") + log[i].mid(48);
        if (tailleLog > 3)
            log.insert(2, QString());
    }
    QStringList ajout;
    for (int i = 0; i < nouvelles; ++i)
        ajout << moment(1000 + i);
    QStringList uneAUne = log;
    // Each single insert works on the previous result, so every new line sees the lines inserted
    // before it, as the one-pass insert must.
    for (const QString& x : ajout)
        uneAUne = Regles::Inserer_QSO_Date(uneAUne, x);
    QCOMPARE(Regles::Inserer_QSO_Dates(log, ajout), uneAUne);
}

QTEST_GUILESS_MAIN(TestRegles)
#include "tst_regles.moc"
