// Department numbers, the list order, the contacted list and the map counters.
#include "QsoTest.h"
#include "logstore/LigneQso.h"
#include "logstore/TextFile.h"
#include "reports/CarteDepartements.h"
#include "reports/ListeContactes.h"
#include "reports/Rapports.h"

#include "FixedClock.h"
#include "LimiteTaille.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include <QtTest>

using namespace vyr;

namespace {

// Builds one log line with a fixed time of 10:15; the callers choose only the fields that matter
// to each test.
QString qso(const QString& ind, const QString& dpt, const QString& ref, const QString& date, const QString& rem,
            bool qsl)
{
    return test::QsoTest()
        .ind(ind)
        .dpt(dpt)
        .ref(ref)
        .date(date)
        .heure(QStringLiteral("10:15"))
        .rem(rem)
        .qsl(qsl)
        .ligne();
}

// One unconfirmed QSO per department, with the same callsign, reference and date, so the
// department is the only thing that varies.
QStringList departements(const QStringList& dpts)
{
    QStringList l;
    for (const QString& d : dpts)
        l << qso(QStringLiteral("F5XYZ"), d, QStringLiteral("75001A"), QStringLiteral("01/02/15"), QString(), false);
    return l;
}

// The sample log, split into lines the same way the log store reads it.
QStringList journalFixture()
{
    return TextFile::splitLines(test::dataFile(QStringLiteral("awards-reports/F6ABC_DID.log")));
}

} // namespace

class TestRapports : public QObject
{
    Q_OBJECT
private slots:
    void numeroDepartement_data();
    void numeroDepartement();
    void tri();
    void trierCommeComparer();
    void numeroter();
    void ligneContactee();
    void contactes();
    void fichierContactes();
    void impressionContactes();
    void carte_data();
    void carte();
    void boites();
    void svgColore();
    void carteConfirmee_data();
    void carteConfirmee();
    void svgColoreConfirmes();
    void listeEnregistreeEntiereOuPas();
};

void TestRapports::numeroDepartement_data()
{
    QTest::addColumn<QString>("dpt");
    QTest::addColumn<int>("numero");
    // Accepted forms include one or two digits with leading zeros or trailing blanks, and "2a" or
    // "2b" in either case for 96 and 97. "96" written as digits also gives 96.
    QTest::newRow("01") << "01" << 1;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("75 avec blancs") << "75  " << 75;
    QTest::newRow("95") << "95" << 95;
    QTest::newRow("20") << "20" << 20;
    QTest::newRow("00") << "00" << 0;
    QTest::newRow("2a") << "2a" << 96;
    QTest::newRow("2A") << "2A" << 96;
    QTest::newRow("2b") << "2b" << 97;
    QTest::newRow("2B") << "2B" << 97;
    QTest::newRow("96 en chiffres") << "96" << 96;
    // Anything else gives -1: 98, three digits, blanks, letters, a digit followed by a letter, and
    // a sign.
    QTest::newRow("98 hors table") << "98" << -1;
    QTest::newRow("971 outre-mer") << "971" << -1;
    QTest::newRow("blanc") << "    " << -1;
    QTest::newRow("lettres") << "AB" << -1;
    QTest::newRow("2c") << "2c" << -1;
    QTest::newRow("chiffre puis lettre") << "7a" << -1;
    QTest::newRow("signe") << "-1" << -1;
}

void TestRapports::numeroDepartement()
{
    QFETCH(QString, dpt);
    QFETCH(int, numero);
    QCOMPARE(Rapports::numeroDepartement(dpt), numero);
}

void TestRapports::tri()
{
    // Case does not count; equal texts keep their order (the second "abc" stays after "ABC").
    QStringList l { "b", "ABC", "a", "abc", "B1", "Ab" };
    Rapports::trier(l);
    QCOMPARE(l, (QStringList { "a", "Ab", "ABC", "abc", "b", "B1" }));
}

void TestRapports::trierCommeComparer()
{
    // Every pair of characters of the code page (and a few outside it, a surrogate pair among
    // them), in an order of their own: the sort gives exactly the stable sort by
    // QString::compare without regard to case.
    QString jeu;
    for (int b = 0x20; b < 0x100; ++b)
        jeu += QChar(b);
    jeu += QStringLiteral("ŒœŠšŸŽž€ßẞİı");
    QStringList l;
    for (QChar a : jeu) {
        for (QChar b : QStringLiteral("aAéÉ1 ÿŸ"))
            l << QString(b) + a << QString(a) + b;
    }
    l << QString::fromUcs4(U"\U00010400x") << QString::fromUcs4(U"\U00010428X") << QStringLiteral("\xd801");
    QStringList attendu = l;
    std::stable_sort(attendu.begin(), attendu.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    Rapports::trier(l);
    QCOMPARE(l, attendu);
}

void TestRapports::numeroter()
{
    // The number is right-aligned in five columns, followed by one blank and the text: 1 gives
    // four blanks before "1", and 9999 gives one.
    QCOMPARE(Rapports::numeroter(1, "x"), QStringLiteral("    1 x"));
    QCOMPARE(Rapports::numeroter(10, "x"), QStringLiteral("   10 x"));
    QCOMPARE(Rapports::numeroter(9999, "x"), QStringLiteral(" 9999 x"));
}

void TestRapports::ligneContactee()
{
    // " " Ref(6) "  " Rem(30) "  " Date(8) "  " Ind(12) "  " QSL
    QCOMPARE(ListeContactes::ligne(qso("F4BBB", "2a", "2A001A", "02/01/15", "Couvent Saint-François", true)),
             QStringLiteral(" 2A001A  Couvent Saint-François          02/01/15  F4BBB         *"));
    // An empty remark leaves its 30 blanks, a 12-character callsign fills its field exactly, and
    // an unconfirmed QSO has a blank where "*" would stand.
    QCOMPARE(ListeContactes::ligne(qso("F4ABC_P_1234", "93", "93001A", "06/05/15", "", false)),
             QStringLiteral(" 93001A                                  06/05/15  F4ABC_P_1234   "));
}

void TestRapports::contactes()
{
    // 15 lines of the sample log count as QSO, and 14 of them are confirmed.
    const ListeContactes::Contactes c = ListeContactes::calculer(journalFixture());
    QCOMPARE(c.qso, 15);
    QCOMPARE(c.confirmes, 14);
    QStringList refs;
    for (const QString& l : c.lignes)
        refs << l.mid(1, 6);
    // 29001a before 29001B whatever the case; 75001A twice, side by side.
    QCOMPARE(refs,
             (QStringList { "01002B", "13005A", "29001a", "29001B", "2A001A", "2B003A", "38001A", "44002C", "56003A",
                            "67001B", "75001A", "75001A", "84004A", "93001A", "97101A" }));

    // An empty log gives zero counts and no lines.
    const ListeContactes::Contactes vide = ListeContactes::calculer({});
    QCOMPARE(vide.qso, 0);
    QCOMPARE(vide.confirmes, 0);
    QCOMPARE(vide.lignes, QStringList());
}

void TestRapports::fichierContactes()
{
    const QDate jour(2026, 12, 5);
    // The file name is the callsign, "_Liste_Abbayes_", then the date as two-digit day, month and
    // year, so 5 March 2014 gives 05_03_14.
    const QString nom = ListeContactes::nomFichier(QStringLiteral("F6ABC"), jour);
    QCOMPARE(nom, QStringLiteral("F6ABC_Liste_Abbayes_05_12_26.txt"));
    QCOMPARE(ListeContactes::nomFichier(QStringLiteral("F6ABC"), QDate(2014, 3, 5)),
             QStringLiteral("F6ABC_Liste_Abbayes_05_03_14.txt"));
    const QStringList lignes = ListeContactes::lignesFichier(QStringLiteral("F6ABC"), jour,
                                                             ListeContactes::calculer(journalFixture()).lignes);
    // The whole list file is compared with the expected file once the lines are joined.
    QCOMPARE(TextFile::joinLines(lignes), test::dataFile(QStringLiteral("awards-reports/") + nom));

    // An empty log: the title, the header, the empty lines and the last line.
    QCOMPARE(ListeContactes::lignesFichier(QStringLiteral("F6ABC"), jour, {}),
             (QStringList { " F6ABC Liste alphanumerique des Abbayes contactées au 05/12/2026", "",
                            "   N°    Ref        Nom de l'Abbaye              Date    Indicatif    QSL", "", "",
                            Rapports::ligneIdentification() }));
}

void TestRapports::impressionContactes()
{
    // The printed form of the same sample log is compared whole against its expected text.
    const QStringList lignes = ListeContactes::lignesImpression(QStringLiteral("F6ABC"), QDate(2026, 12, 5),
                                                                ListeContactes::calculer(journalFixture()).lignes);
    QCOMPARE(TextFile::joinLines(lignes),
             test::dataFile(QStringLiteral("awards-reports/impression_Liste_Abbayes.txt")));
}

void TestRapports::carte_data()
{
    // Columns: the department strings, the box numbers that must be coloured, and the three
    // counter texts. The not-contacted text is 96 minus the number of contacted boxes, with a
    // blank standing where a minus sign would go.
    QTest::addColumn<QStringList>("dpts");
    QTest::addColumn<QList<int>>("colorees");
    QTest::addColumn<QString>("nbDep");
    QTest::addColumn<QString>("nconf");
    QTest::addColumn<QString>("ncont");

    QTest::newRow("log vide") << QStringList() << QList<int> {} << "0"
                              << " 0 Dpt contactés"
                              << " 96 Dpt non contactés";
    QTest::newRow("2a et 2B") << QStringList { "2a", "2B" } << QList<int> { 96, 97 } << "2"
                              << " 2 Dpt contactés"
                              << " 94 Dpt non contactés";
    // "2a" and "2A" fall in the same box, so it is counted once.
    QTest::newRow("2a et 2A une fois") << QStringList { "2a", "2A" } << QList<int> { 96 } << "1"
                                       << " 1 Dpt contactés"
                                       << " 95 Dpt non contactés";
    QTest::newRow("20 colore sa case") << QStringList { "20" } << QList<int> { 20 } << "1"
                                       << " 1 Dpt contactés"
                                       << " 95 Dpt non contactés";
    // Ten QSO in 75 still colour only one box and count once.
    QStringList paris(10, QStringLiteral("75"));
    QTest::newRow("75 dix fois et 01") << (paris << "01") << QList<int> { 1, 75 } << "2"
                                       << " 2 Dpt contactés"
                                       << " 94 Dpt non contactés";
    // None of these strings colours a box. "00" is among them, even though numeroDepartement turns
    // it into 0.
    QTest::newRow("rien a colorer") << QStringList { "", "AB", "971", "00", "100", "2c" } << QList<int> {} << "0"
                                    << " 0 Dpt contactés"
                                    << " 96 Dpt non contactés";
    QStringList tous;
    QList<int> cases;
    for (int d = 1; d <= 97; ++d) {
        tous << QString::number(d);
        cases << d;
    }
    // With 97 boxes contacted, 96 − 97 gives -1, and the minus sign takes the place of the leading
    // blank.
    QTest::newRow("97 cases, compte negatif") << tous << cases << "97"
                                              << " 97 Dpt contactés"
                                              << "-1 Dpt non contactés";
    // The two "X" boxes beside 20 take 98 and 99, as 20 takes its own value.
    QTest::newRow("98 et 099") << QStringList { "98", "099 " } << QList<int> { 98, 99 } << "2"
                               << " 2 Dpt contactés"
                               << " 94 Dpt non contactés";
    QStringList de01a99;
    QList<int> toutes;
    for (int d = 1; d <= 99; ++d) {
        de01a99 << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        toutes << d;
    }
    // 99 contacted boxes give 96 − 99 = -3.
    QTest::newRow("01 a 99") << de01a99 << toutes << "99"
                             << " 99 Dpt contactés"
                             << "-3 Dpt non contactés";
}

void TestRapports::carte()
{
    QFETCH(QStringList, dpts);
    QFETCH(QList<int>, colorees);
    QFETCH(QString, nbDep);
    QFETCH(QString, nconf);
    QFETCH(QString, ncont);

    const CarteDepartements::Carte c = CarteDepartements::calculer(departements(dpts));
    QList<int> obtenues;
    // Collects the number of every box marked contacted, in rising order, so the result can be
    // compared with the expected list.
    for (int i = 0; i < CarteDepartements::NombreBoites; ++i) {
        if (c.contacte[size_t(i)])
            obtenues << i;
    }
    QCOMPARE(obtenues, colorees);
    QCOMPARE(CarteDepartements::texteNbDep(c.n), nbDep);
    QCOMPARE(CarteDepartements::texteNconf(c.n), nconf);
    QCOMPARE(CarteDepartements::texteNcont(c.n), ncont);
}

void TestRapports::boites()
{
    QStringList textes, ids;
    // Box 20 shows "X" and has no map id, as do 98 and 99. Box 0 shows "00" with no id. Boxes 96
    // and 97 show lower-case text but map to the upper-case ids "2A" and "2B".
    for (int i : { 0, 1, 9, 19, 20, 21, 95, 96, 97, 98, 99 }) {
        textes << CarteDepartements::texteBoite(i);
        ids << CarteDepartements::idCarte(i);
    }
    QCOMPARE(textes, (QStringList { "00", "01", "09", "19", "X", "21", "95", "2a", "2b", "X", "X" }));
    QCOMPARE(ids, (QStringList { "", "01", "09", "19", "", "21", "95", "2A", "2B", "", "" }));
}

void TestRapports::svgColore()
{
    const QByteArray svg("<svg viewBox=\"0 0 10 10\">\n"
                         "\t<path\n\t\tid=\"75\"\n\t\taria-label=\"Paris\"\n\t\td=\"m 1,1 z\"\n\t/>\n"
                         "\t<path\n\t\tid=\"2B\"\n\t\taria-label=\"Haute-Corse\"\n\t\td=\"m 2,2 z\"\n\t/>\n"
                         "\t<path id=\"cadre\" d=\"m 0,0 z\"/>\n</svg>\n");
    CarteDepartements::Carte c;
    c.contacte[75] = true;
    // The fill and stroke attributes go right after "<path" of every path whose id is a
    // department: 75 gets the contacted colour and 2B the other one. The path with id "cadre" is
    // left unchanged.
    QCOMPARE(CarteDepartements::svgColore(svg, c),
             QByteArray("<svg viewBox=\"0 0 10 10\">\n"
                        "\t<path fill=\"#80ff80\" stroke=\"#404040\" stroke-width=\"0.6\"\n\t\tid=\"75\"\n\t\t"
                        "aria-label=\"Paris\"\n\t\td=\"m 1,1 z\"\n\t/>\n"
                        "\t<path fill=\"#ffff80\" stroke=\"#404040\" stroke-width=\"0.6\"\n\t\tid=\"2B\"\n\t\t"
                        "aria-label=\"Haute-Corse\"\n\t\td=\"m 2,2 z\"\n\t/>\n"
                        "\t<path id=\"cadre\" d=\"m 0,0 z\"/>\n</svg>\n"));
    // The department names are read from the aria-label of each path, keyed by its id.
    const QHash<QString, QString> noms = CarteDepartements::nomsDepartements(svg);
    QCOMPARE(noms.value("75"), QStringLiteral("Paris"));
    QCOMPARE(noms.value("2B"), QStringLiteral("Haute-Corse"));
}

void TestRapports::carteConfirmee_data()
{
    // Departments with "*" for a confirmed QSO: the states of boxes 1, 75, 96 and 97 in the second
    // colouring, its counter, and the first colouring unchanged.
    QTest::addColumn<QStringList>("dpts");
    // "etats" gives one character per box, for 1, 75, 96 and 97 in that order: V for confirmed, o
    // for contacted only, - for not contacted.
    QTest::addColumn<QString>("etats");
    QTest::addColumn<QString>("compteur");
    QTest::newRow("log vide") << QStringList() << "----"
                              << "0 Dpt confirmés, 0 Dpt contactés seulement";
    QTest::newRow("contacté seulement") << QStringList { "75" } << "-o--"
                                        << "0 Dpt confirmés, 1 Dpt contactés seulement";
    // A confirmed QSO in the same department outweighs an earlier unconfirmed one.
    QTest::newRow("confirmé plus tard sur un autre QSO") << QStringList { "75", "75*" } << "-V--"
                                                         << "1 Dpt confirmés, 0 Dpt contactés seulement";
    QTest::newRow("confirmé puis contacté encore") << QStringList { "01*", "01", "2a", "2B*" } << "V-oV"
                                                   << "2 Dpt confirmés, 1 Dpt contactés seulement";
    // Departments with no box number colour nothing, even when confirmed.
    QTest::newRow("sans numéro: rien") << QStringList { "AB*", "971*", "00*" } << "----"
                                       << "0 Dpt confirmés, 0 Dpt contactés seulement";
}

void TestRapports::carteConfirmee()
{
    QFETCH(QStringList, dpts);
    QFETCH(QString, etats);
    QFETCH(QString, compteur);
    QStringList lignes;
    for (const QString& d : dpts) {
        // A trailing "*" in the row data marks the QSO as confirmed and is removed from the
        // department.
        const bool qsl = d.endsWith(QLatin1Char('*'));
        lignes << qso(QStringLiteral("F5XYZ"), qsl ? d.chopped(1) : d, QStringLiteral("75001A"),
                      QStringLiteral("01/02/15"), QString(), qsl);
    }
    const CarteDepartements::Carte c = CarteDepartements::calculer(lignes);
    QString obtenus;
    for (int i : { 1, 75, 96, 97 }) {
        switch (CarteDepartements::etat(c, i, CarteDepartements::Coloriage::Confirmes)) {
        case CarteDepartements::Etat::Confirme:
            obtenus += 'V';
            break;
        case CarteDepartements::Etat::ContacteSeulement:
            obtenus += 'o';
            break;
        case CarteDepartements::Etat::NonContacte:
            obtenus += '-';
            break;
        // The confirmed colouring must never give the plain contacted state; "?" would show up in
        // the compared string.
        case CarteDepartements::Etat::Contacte:
            obtenus += '?';
            break;
        }
        // The default colouring still tells contacted from not contacted only.
        QCOMPARE(CarteDepartements::etat(c, i, CarteDepartements::Coloriage::Contactes),
                 c.contacte[size_t(i)] ? CarteDepartements::Etat::Contacte : CarteDepartements::Etat::NonContacte);
    }
    QCOMPARE(obtenus, etats);
    QCOMPARE(CarteDepartements::texteConfirmes(c), compteur);
}

void TestRapports::svgColoreConfirmes()
{
    const QByteArray svg("<svg><path id=\"75\"/><path id=\"01\"/><path id=\"2B\"/></svg>");
    CarteDepartements::Carte c
        = CarteDepartements::calculer({ qso("F5XYZ", "75", "75001A", "01/02/15", QString(), true),
                                        qso("F5XYZ", "01", "01001A", "01/02/15", QString(), false) });
    // With the confirmed colouring, 75 (confirmed) and 01 (contacted only) get different fills,
    // and 2B (not contacted) gets the same fill it has in the default colouring.
    QCOMPARE(CarteDepartements::svgColore(svg, c, CarteDepartements::Coloriage::Confirmes),
             QByteArray("<svg><path fill=\"#80ff80\" stroke=\"#404040\" stroke-width=\"0.6\" id=\"75\"/>"
                        "<path fill=\"#ffb040\" stroke=\"#404040\" stroke-width=\"0.6\" id=\"01\"/>"
                        "<path fill=\"#ffff80\" stroke=\"#404040\" stroke-width=\"0.6\" id=\"2B\"/></svg>"));
    // The default colouring of the same log: both contacted.
    QCOMPARE(CarteDepartements::svgColore(svg, c).count("#80ff80"), 2);
}

// A saved list is written whole or not at all: with a disk that fills up half-way through, the
// list saved earlier under that name stays byte for byte and nothing is announced as saved.
void TestRapports::listeEnregistreeEntiereOuPas()
{
    test::TestFolder dossier;
    test::TestFolder configuration;
    SettingsStore reglages(configuration.file(QStringLiteral("DID.ini")));
    test::ScriptedMessages messages;
    test::FixedClock horloge;
    Session session(dossier.path(), reglages, messages, horloge);
    const QString nom = QStringLiteral("F6ABC_Liste_Abbayes_05_12_26.txt");
    const QStringList courte = { QStringLiteral(" F6ABC Liste"), QString(), QStringLiteral("    1 75001A  ABBAYE") };
    // The first save has no size limit and has to succeed, with one message naming the file.
    QVERIFY(Rapports::enregistrerListe(session, nom, courte));
    QCOMPARE(dossier.read(nom), TextFile::joinLines(courte));
    QCOMPARE(messages.shown, QStringList { QStringLiteral("Fichier enregistré sous le nom : ") + nom });

    QStringList longue = courte;
    // Adds 198 numbered lines, so the joined text is far longer than the short list.
    for (int i = 2; i < 200; ++i)
        longue << Rapports::numeroter(i, QStringLiteral("75%1A  ABBAYE NUMERO %1").arg(i, 3, 10, QLatin1Char('0')));
    messages.clear();
    bool ok = true;
    {
        // The size limit is half the length of the long text, so the write fails partway through;
        // the limit stays in force only inside this block.
        test::LimiteTaille limite(TextFile::joinLines(longue).size() / 2);
        QVERIFY(limite.ok());
        ok = Rapports::enregistrerListe(session, nom, longue);
    }
    QVERIFY(!ok);
    QCOMPARE(dossier.read(nom), TextFile::joinLines(courte));
    // No partial or scratch file is left next to the list that was saved earlier.
    QCOMPARE(dossier.entries(), QStringList { nom });
    QCOMPARE(messages.shown,
             QStringList { QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : le fichier dépasse la taille "
                                          "permise.\nL'ancien fichier est conservé tel quel.")
                               .arg(nom) });
}

QTEST_GUILESS_MAIN(TestRapports)
#include "tst_rapports.moc"
