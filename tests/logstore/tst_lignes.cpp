/*
 * Pins the fixed-width text formats of the log with QtTest data tables. Ligne_QSO::formater lays
 * QSO values out in fixed columns, Ligne_Liste::depuis widens that line into a numbered list line,
 * and versLigneQso and numero take a list line back apart. Each data function builds its rows by
 * calling the code under test, and the matching slot compares them with literal strings, so a
 * column that moves shows up as a string mismatch. Further slots cover lines shorter than the
 * format, the check for values too wide for their column, the band and mode vocabularies, and the
 * heading titles of the list.
 */
#include "logstore/LigneQso.h"

#include <QtTest>

using namespace vyr;

class TestLignes : public QObject
{
    Q_OBJECT
private slots:
    void formatLigneQso_data();
    void formatLigneQso();
    void formatValeurTropLongue_data();
    void formatValeurTropLongue();
    void ligneListeEtRetour_data();
    void ligneListeEtRetour();
    void champsDUneLigneCourte();
    void champTropLong_data();
    void champTropLong();
    void vocabulaires();
    void titresSurLeursColonnes();
};

// The brace list fills Valeurs by position, so the arguments follow its member order. The last
// argument is the QSL mark, which the expected lines show as a final '*' when true.
static Ligne_QSO::Valeurs qso(const QString& ind, const QString& dpt, const QString& prenom, const QString& ref,
                              const QString& date, const QString& heure, const QString& mode, const QString& bande,
                              const QString& rst, const QString& rste, const QString& rem, bool qsl)
{
    return { ind, dpt, prenom, ref, date, heure, mode, bande, rst, rste, rem, qsl };
}

void TestLignes::formatLigneQso_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("attendue");
    // Reference and date touch with no blank between them ("93001A12/05/14"). A value shorter than
    // its column is padded, so "59" takes three characters before the next blank.
    QTest::newRow("panel example") << Ligne_QSO::formater(
        qso("Q9ABC", "93", "JEAN", "93001A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "57", "A. ABBAYE", false))
                                   << QStringLiteral(
                                          "Q9ABC        93   JEAN            93001A12/05/14 14:05 SSB 14 Mhz "
                                          " 59  57  A. ABBAYE                       ");
    QTest::newRow("no first name, dpt 38")
        << Ligne_QSO::formater(
               qso("F5ABC", "38", "", "38001B", "01/02/03", "04:05", "CW", "144 Mhz", "599", "599", "", true))
        << QStringLiteral("F5ABC        38                   38001B01/02/03 04:05 CW "
                          " 144 Mhz 599 599                                *");
    QTest::newRow("three-character dpt, name trimmed and cut")
        << Ligne_QSO::formater(qso("FK8XYZ", "971", "MARIE", "97101A", "31/12/99", "23:59", "NUM", "10 Mhz", "5", "5",
                                   "   ABBAYE DE LA GUADELOUPE      ", true))
        << QStringLiteral("FK8XYZ       971  MARIE           97101A31/12/99 23:59 NUM 10 Mhz  5   5   ABBAYE DE LA "
                          "GUADELOUPE        *");
}

void TestLignes::formatLigneQso()
{
    QFETCH(QString, ligne);
    QFETCH(QString, attendue);
    QCOMPARE(ligne, attendue);
    // Every line has exactly Longueur characters whatever its values, so padding that goes one
    // character astray fails here even when the content reads right.
    QCOMPARE(ligne.size(), Ligne_QSO::Longueur);
}

void TestLignes::formatValeurTropLongue_data()
{
    // Nothing is cut: a value wider than its column pushes every column after it (the caller
    // checks with premierChampTropLong first), and a short date or time is filled like any value.
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("attendue");
    // Ind is twelve characters wide, so the thirteen-character call sign moves the department and
    // everything after it one column to the right.
    QTest::newRow("call sign of 13") << Ligne_QSO::formater(
        qso("F5ABCDEFGHIJK", "38", "", "38001B", "01/02/03", "04:05", "CW", "144 Mhz", "599", "599", "", true))
                                     << QStringLiteral("F5ABCDEFGHIJK 38                   38001B01/02/03 04:05 CW "
                                                       " 144 Mhz 599 599                                *");
    // The 31-character remark overruns its thirty-character column by one, which makes the line
    // one character longer than Longueur. That is why this slot checks no size.
    QTest::newRow("abbey name of 31") << Ligne_QSO::formater(qso("F5ABC", "38", "", "38001B", "01/02/03", "04:05", "CW",
                                                                 "144 Mhz", "599", "599",
                                                                 QStringLiteral("A").repeated(31), false))
                                      << QStringLiteral("F5ABC        38                   38001B01/02/03 04:05 CW "
                                                        " 144 Mhz 599 599 %1  ")
                                             .arg(QStringLiteral("A").repeated(31));
    // "1/2/03" is padded to the eight characters of a full date, and "4:05" to the five of a full
    // time.
    QTest::newRow("short date and time") << Ligne_QSO::formater(
        qso("F5ABC", "38", "", "38001B", "1/2/03", "4:05", "CW", "144 Mhz", "599", "599", "", true))
                                         << QStringLiteral("F5ABC        38                   38001B1/2/03   4:05  CW "
                                                           " 144 Mhz 599 599                                *");
}

void TestLignes::formatValeurTropLongue()
{
    QFETCH(QString, ligne);
    QFETCH(QString, attendue);
    QCOMPARE(ligne, attendue);
}

void TestLignes::ligneListeEtRetour_data()
{
    QTest::addColumn<QString>("ligneQso");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("ligneListe");
    const QString a = Ligne_QSO::formater(
        qso("Q9ABC", "93", "JEAN", "93001A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "57", "A. ABBAYE", true));
    // The number is right-aligned in five characters and followed by two blanks. The QSO columns
    // are then spread with extra blanks, so "93001A" and "12/05/14", which touch in the QSO line,
    // are parted here.
    QTest::newRow("first QSO") << a << 1
                               << QStringLiteral("    1  Q9ABC         93   JEAN            93001A 12/05/14  14:05  "
                                                 "SSB  14 Mhz   59   57  A. ABBAYE                       *");
    QTest::newRow("tenth QSO") << a << 10
                               << QStringLiteral("   10  Q9ABC         93   JEAN            93001A 12/05/14  14:05  "
                                                 "SSB  14 Mhz   59   57  A. ABBAYE                       *");
    const QString b = Ligne_QSO::formater(
        qso("FK8XYZ", "971", "", "97101A", "01/01/00", "00:00", "CW", "432 Mhz", "599", "599", "", false));
    QTest::newRow("three-character dpt, 99999")
        << b << 99999
        << QStringLiteral("99999  FK8XYZ        971                  97101A 01/01/00  00:00  CW   432 Mhz  599  599    "
                          "                              ");
    // Past 99,999 the number takes the blanks behind it; the columns never move.
    QTest::newRow("100000") << a << 100000
                            << QStringLiteral("100000 Q9ABC         93   JEAN            93001A 12/05/14  14:05  "
                                              "SSB  14 Mhz   59   57  A. ABBAYE                       *");
    QTest::newRow("100001, three-character dpt")
        << b << 100001
        << QStringLiteral("100001 FK8XYZ        971                  97101A 01/01/00  00:00  CW   432 Mhz  599  599    "
                          "                              ");
    // Seven digits fill every character before the call sign, leaving no blank between the number
    // and the call sign.
    QTest::newRow("1234567") << a << 1234567
                             << QStringLiteral("1234567Q9ABC         93   JEAN            93001A 12/05/14  14:05  "
                                               "SSB  14 Mhz   59   57  A. ABBAYE                       *");
}

void TestLignes::ligneListeEtRetour()
{
    QFETCH(QString, ligneQso);
    QFETCH(int, numero);
    QFETCH(QString, ligneListe);
    const QString liste = Ligne_Liste::depuis(ligneQso, numero);
    QCOMPARE(liste, ligneListe);
    QCOMPARE(liste.size(), Ligne_Liste::Longueur);
    // versLigneQso must give back exactly the QSO line, and numero the number, even the six- and
    // seven-digit numbers that have taken the blanks after them.
    QCOMPARE(Ligne_Liste::versLigneQso(liste), ligneQso);
    QCOMPARE(Ligne_Liste::numero(liste), numero);
}

void TestLignes::champsDUneLigneCourte()
{
    // This line ends inside the first-name column. Fields are read up to the line's end, and a
    // field lying wholly past it comes back as a null QString.
    const QString courte = QStringLiteral("F5ABC        75   PAUL");
    // lireChamp keeps the column's blanks, so Ind reads as "F5ABC" plus seven blanks; lireChampNet
    // trims them.
    QCOMPARE(lireChamp(courte, Ligne_QSO::Ind), QStringLiteral("F5ABC       "));
    QCOMPARE(lireChamp(courte, Ligne_QSO::Prenom), QStringLiteral("PAUL"));
    QCOMPARE(lireChamp(courte, Ligne_QSO::Ref), QString());
    QCOMPARE(lireChampNet(courte, Ligne_QSO::Dpt), QStringLiteral("75"));
    QVERIFY(!Ligne_QSO::estConfirme(courte));
    // The list line of a short line still keeps every column in place.
    QCOMPARE(Ligne_Liste::depuis(courte, 3).size(), Ligne_Liste::Longueur);
    // An empty QSO line gives "    1" followed by 117 blanks, so Ligne_Liste::Longueur is 5 + 117
    // = 122.
    QCOMPARE(Ligne_Liste::depuis(QString(), 1), QStringLiteral("    1") + QString(117, QLatin1Char(' ')));
}

void TestLignes::champTropLong_data()
{
    QTest::addColumn<int>("champ"); // index in the list below, -1 for none
    // attendu is the debut of the field premierChampTropLong should report, or -1 when it should
    // report none.
    QTest::addColumn<int>("attendu");
    QTest::newRow("all fit") << -1 << -1;
    QTest::newRow("call sign 13") << 0 << Ligne_QSO::Ind.debut;
    QTest::newRow("dpt 5") << 1 << Ligne_QSO::Dpt.debut;
    QTest::newRow("date 7") << 2 << Ligne_QSO::Date.debut;
    QTest::newRow("time 6") << 3 << Ligne_QSO::Heure.debut;
    // The next row wraps thirty characters in blanks and is not reported, while thirty-one bare
    // characters are. So the remark is measured after trimming.
    QTest::newRow("name 31 after trim") << 4 << Ligne_QSO::Rem.debut;
    QTest::newRow("name 30 with blanks") << 5 << -1;
}

void TestLignes::champTropLong()
{
    QFETCH(int, champ);
    QFETCH(int, attendu);
    Ligne_QSO::Valeurs v
        = qso("F5ABC", "75", "PAUL", "75001A", "01/01/14", "10:00", "SSB", "14 Mhz", "59", "59", "NOTRE DAME", false);
    switch (champ) {
    case 0:
        v.ind = QStringLiteral("F5ABCDEFGHIJK");
        break;
    case 1:
        v.dpt = QStringLiteral("97111");
        break;
    case 2:
        v.date = QStringLiteral("1/01/14");
        break;
    case 3:
        v.heure = QStringLiteral("10:000");
        break;
    case 4:
        v.rem = QString(31, QLatin1Char('X'));
        break;
    case 5:
        v.rem = QStringLiteral("  ") + QString(30, QLatin1Char('X')) + QStringLiteral("  ");
        break;
    }
    // premierChampTropLong gives the first offending field or null. The test turns that into the
    // field's debut, or -1, so a single int column can hold either expected outcome.
    const Champ* c = Ligne_QSO::premierChampTropLong(v);
    QCOMPARE(c ? c->debut : -1, attendu);
}

void TestLignes::vocabulaires()
{
    // Joining with '|' fixes both the members of each list and their order.
    QCOMPARE(
        bandes().join(QLatin1Char('|')),
        QStringLiteral("1.8 Mhz|3.5 Mhz|7.0 Mhz|10 Mhz|14 Mhz|18 Mhz|21 Mhz|24 Mhz|28 Mhz|50 Mhz|144 Mhz|432 Mhz"));
    QCOMPARE(modes().join(QLatin1Char('|')), QStringLiteral("SSB|CW|NUM"));
    QCOMPARE(Ligne_Liste::entete(),
             QStringLiteral("     N°   Indicatif           Dpt   Prenom                Ref       Date       QTR  Mode "
                            "  QRG  RSTR RSTE        Mom de l'Abbaye              QSL"));
}

// The headings are the words of the caption, in its order; each stands where a value of the
// list line begins (the number's ends where the number does, the abbey name's is one character
// in, so that a blank parts it from "RSTE").
void TestLignes::titresSurLeursColonnes()
{
    QStringList textes;
    for (const Ligne_Liste::Titre& t : Ligne_Liste::titres())
        textes << t.texte;
    QCOMPARE(textes.join(QLatin1Char(' ')), Ligne_Liste::entete().simplified());
    // The band is written "14MHZ" with no blank so that it forms a single run of characters. Each
    // value is then one run, giving one run per title.
    const QString liste
        = Ligne_Liste::depuis(Ligne_QSO::formater(qso("F5AAA", "29", "JEAN", "29015A", "12/05/14", "14:05", "SSB",
                                                      "14MHZ", "59", "57", "ABBAYE", true)),
                              12);
    QStringList debuts;
    // Records the 1-based start of each run of non-blank characters. The number 12, right-aligned
    // in five characters, starts at column 4.
    for (int i = 0; i < liste.size(); ++i) {
        if (liste.at(i) != QLatin1Char(' ') && (i == 0 || liste.at(i - 1) == QLatin1Char(' ')))
            debuts << QString::number(i + 1);
    }
    // The twelfth run is the abbey name. Its title stands one column after where the value starts,
    // so its expected position moves by one.
    debuts[11] = QString::number(debuts.at(11).toInt() + 1);
    QStringList colonnes;
    QString entete(Ligne_Liste::Longueur, QLatin1Char(' '));
    for (const Ligne_Liste::Titre& t : Ligne_Liste::titres()) {
        colonnes << QString::number(t.colonne);
        // colonne is 1-based, so index colonne - 1 takes the title and colonne - 2 is the
        // character before it. A title placed earlier that reaches into this span fails the check.
        QCOMPARE(entete.mid(t.colonne - 2, t.texte.size() + 2).trimmed(), QString()); // a blank on each side
        entete.replace(t.colonne - 1, t.texte.size(), t.texte);
    }
    // Both lists run in title order, so each title's column must match the start of its run.
    QCOMPARE(colonnes, debuts);
}

QTEST_GUILESS_MAIN(TestLignes)
#include "tst_lignes.moc"
