// The abbey-name refresh: the reference lookup, the new name of a line, and the whole rewrite
// of a station log from a reference list, compared byte for byte with the expected log.
#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"
#include "reflist/ListeOuvrages.h"
#include "reflist/MajNoms.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace vyr;
using vyr::test::TestFolder;

namespace {

// The only message a successful refresh shows; tests compare the whole list of shown messages
// against it, so a success must show exactly this one text and nothing else.
const QString kTermine = "Mise à jour du nom des ouvrages términée";

// Each fixture serves both to seed the station folder and as the expected content, so the checks
// below compare whole files byte for byte.
QByteArray fixture(const QString& name)
{
    return vyr::test::dataFile("reflist/" + name);
}

// A station "F1ABC" whose data folder is a fresh temporary folder.
struct Station
{
    TestFolder dossier;
    // Kept apart from dossier so that DID.ini never shows up in dossier.entries().
    TestFolder configuration;
    // Declared before session, so it is destroyed after it: the session is built on references to
    // reglages, messages and horloge, and members die in reverse order.
    std::unique_ptr<SettingsStore> reglages;
    vyr::test::ScriptedMessages messages;
    vyr::test::FixedClock horloge;
    std::unique_ptr<Session> session;
    // Declared last so it is destroyed first; it is built on *session and must not outlive it.
    std::unique_ptr<LogStore> journal;

    // The order matters: settings exist before the session that reads them, and the callsign is
    // set before the log store is built. The log file the tests seed is named after that callsign:
    // F1ABC_DID.log.
    Station()
    {
        reglages = std::make_unique<SettingsStore>(configuration.file("DID.ini"));
        session = std::make_unique<Session>(dossier.path(), *reglages, messages, horloge);
        session->setIndicatif("F1ABC");
        journal = std::make_unique<LogStore>(*session);
    }
};

} // namespace

class TestMajNoms : public QObject
{
    Q_OBJECT
private slots:
    void chercher_data();
    void chercher();
    void commeUneLectureParQso();
    void revision_data();
    void revision();
    void ligneRenommee_data();
    void ligneRenommee();
    void journalReecrit();
    void deuxFoisCommeUneFois();
    void journalVide();
    void listeManquante_data();
    void listeManquante();
    void reecritureImpossible();
};

// Each row is looked up in the list built in chercher. A found entry gives field 2, " de ", then
// field 1, e.g. "Abbaye" + " de " + "Paris". A key that is not found gives an empty name and a
// place of two blanks.
void TestMajNoms::chercher_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("lieu");
    QTest::newRow("plain reference") << "75001"
                                     << "Abbaye de Paris"
                                     << "Paris";
    // "93-001" in the list matches "93001": dashes are dropped from the list's reference before it
    // is compared.
    QTest::newRow("dashes in field 1") << "93001"
                                       << "Basilique de Saint-Denis"
                                       << "Saint-Denis";
    // "21007" and "21-007" give the same key; the lookup stops at the first, so "Second" is never
    // returned.
    QTest::newRow("first of two lines wins") << "21007"
                                             << "Premier de Dijon"
                                             << "Dijon";
    // "33008;Bordeaux;Abbaye" splits into only 3 fields and is passed over; the next line with the
    // same key is the one found.
    QTest::newRow("fewer than three ; skipped, scan goes on") << "33008"
                                                              << "Abbaye Sainte-Croix de Bordeaux"
                                                              << "Bordeaux";
    QTest::newRow("line without ; skipped") << "44001"
                                            << "Abbaye de Nantes"
                                            << "Nantes";
    // "2a-010" becomes "2a010", which differs from "2A010" by case only, and that is enough to
    // miss.
    QTest::newRow("case counts") << "2A010"
                                 << ""
                                 << "  ";
    QTest::newRow("key is compared whole") << "7500"
                                           << ""
                                           << "  ";
    // The first line has four fields, so it would match this key if it were scanned; the empty
    // result shows that the first line is never read as an entry.
    QTest::newRow("revision line is no entry") << "Rev 042 15/03/24"
                                               << ""
                                               << "  ";
    // ";fin;;" starts with ";", so the scan ends there and "56006" on the next line is never
    // reached.
    QTest::newRow("after a line starting with ;") << "56006"
                                                  << ""
                                                  << "  ";
    QTest::newRow("after an empty line") << "29005"
                                         << ""
                                         << "  ";
}

void TestMajNoms::chercher()
{
    QFETCH(QString, cle);
    QFETCH(QString, nom);
    QFETCH(QString, lieu);
    const QStringList lignes = {
        "Rev 042 15/03/24;x;y;z",
        "75001;Paris;Abbaye;",
        "93-001;Saint-Denis;Basilique;x;y",
        "21007;Dijon;Premier;",
        "21-007;Dijon;Second;",
        "33008;Bordeaux;Abbaye",
        "33008;Bordeaux;Abbaye Sainte-Croix;",
        "texte sans point-virgule",
        "44001;Nantes;Abbaye;",
        "2a-010;Ajaccio;Couvent;",
        ";fin;;",
        "56006;Vannes;Abbaye;",
    };
    // The list is built once from the lines and then queried; chercher takes the key exactly as
    // given, with no dash removal on the key side.
    const ListeOuvrages::Resultat r = ListeOuvrages::depuisLignes(lignes).chercher(cle);
    QCOMPARE(r.nom, nom);
    QCOMPARE(r.lieu, lieu);

    // An empty line ends the list as a line starting with ";" does.
    const ListeOuvrages::Resultat apresVide
        = ListeOuvrages::depuisLignes({ "Rev", "75001;Paris;Abbaye;", "", "29005;Quimper;Abbaye;" }).chercher("29005");
    // The first line, "Rev", counts as the revision line. The empty third line stops the scan
    // before "29005", so the key is not found.
    QCOMPARE(apresVide.nom, QString());
}

// The lookup as a scan of the list from its top, line by line, for one key: what the list read
// once must give for every key.
static ListeOuvrages::Resultat parcourir(const QStringList& lignes, const QString& cle)
{
    ListeOuvrages::Resultat r;
    for (int i = 1; i < lignes.size(); ++i) {
        const QStringList champs = lignes.at(i).split(';');
        // An empty line splits into one empty field, and a line starting with ";" has an empty
        // first field, so both end the scan.
        if (champs.first().isEmpty())
            break;
        // Fewer than four fields means fewer than three ";". A line with no ";" at all gives a
        // single field and is skipped here too.
        if (champs.size() < 4)
            continue;
        QString reference = champs.first();
        // Every dash is removed, wherever it stands: "-12-007-" becomes "12007".
        reference.remove('-');
        // Whole, case-sensitive comparison: "7500" does not match "75001".
        if (reference == cle) {
            r.nom = champs.at(2) + " de " + champs.at(1);
            r.lieu = champs.at(1);
            break;
        }
    }
    return r;
}

void TestMajNoms::commeUneLectureParQso()
{
    // A fixed seed gives the same 600 lines on every run, so a failure can be reproduced.
    QRandomGenerator rng(2024);
    const QStringList formes = { "%1%2", "%1-%2", "-%1%2", "%1%2-", "%1-%2-" };
    QStringList lignes { "Rev 001 01/01/24" };
    for (int i = 0; i < 600; ++i) {
        // The first number is drawn from 10 to 15 and the second from 0 to 39, padded to three
        // digits. For example, form "%1-%2" with 12 and 7 gives "12-007". With only 240 possible
        // keys among 600 lines, repeated keys are common, which exercises the rule that the first
        // line wins.
        const QString reference
            = formes.at(rng.bounded(formes.size())).arg(rng.bounded(10, 16)).arg(rng.bounded(0, 40), 3, 10, QChar('0'));
        // About one line in ten has too few ";", one in ten has none, and the rest are full
        // entries with five fields.
        switch (rng.bounded(10)) {
        case 0:
            lignes << reference + ";Lieu" + QString::number(i); // too few ";"
            break;
        case 1:
            lignes << "sans point-virgule " + QString::number(i);
            break;
        default:
            lignes << reference + ";Lieu" + QString::number(i) + ";Maison" + QString::number(i) + ";reste;";
        }
    }
    // ";fin" ends the list, so "10001", which lies inside the scanned key range, must come out as
    // not found even though a valid line follows.
    lignes << ";fin"
           << "10001;Apres;Jamais;";
    const ListeOuvrages liste = ListeOuvrages::depuisLignes(lignes);
    int trouves = 0;
    // The keys run over 10–16 and 000–041, which is 7 × 42 = 294 keys. The ones with 16 as prefix
    // or 040–041 as suffix can never be generated, so some misses are guaranteed.
    for (int d = 10; d < 17; ++d) {
        for (int n = 0; n < 42; ++n) {
            const QString cle = QString("%1%2").arg(d).arg(n, 3, 10, QChar('0'));
            const ListeOuvrages::Resultat attendu = parcourir(lignes, cle);
            const ListeOuvrages::Resultat obtenu = liste.chercher(cle);
            QCOMPARE(obtenu.nom, attendu.nom);
            QCOMPARE(obtenu.lieu, attendu.lieu);
            trouves += attendu.trouve() ? 1 : 0;
        }
    }
    // Both found and missing keys were compared.
    QVERIFY(trouves > 50 && trouves < 7 * 42);
}

// revision keeps the first 17 characters of the line, or the whole line when it is shorter. "Rev
// 042 15/03/24" is 16 characters, so the 17th kept character is the ";".
void TestMajNoms::revision_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("revision");
    QTest::newRow("longer line: 17 characters") << "Rev 042 15/03/24;liste"
                                                << "Rev 042 15/03/24;";
    QTest::newRow("exactly 17") << "Rev 042 15/03/24 "
                                << "Rev 042 15/03/24 ";
    QTest::newRow("shorter: the whole line") << "Rev 7"
                                             << "Rev 7";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMajNoms::revision()
{
    QFETCH(QString, ligne);
    QFETCH(QString, revision);
    QCOMPARE(ListeOuvrages::revision(ligne), revision);
}

void TestMajNoms::ligneRenommee_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("attendue");
    // The start of a log line is exactly 75 characters long and ends just before the 30-character
    // name field. The reference 93001A sits at columns 34–39.
    const QString debut = "F1ABC        93   PIERRE          93001A01/02/24 12:30 SSB 14 Mhz  59  57  ";
    // The new name is padded with blanks to the full 30-character width of the field.
    const QString nom = QString("Basilique de Saint-Denis").leftJustified(30);
    // Everything after the name field, here " *", is kept as it was.
    QTest::newRow("full line, QSL kept") << debut + QString("ancien nom").leftJustified(30) + " *"
                                         << debut + nom + " *";
    QTest::newRow("characters after the name kept")
        << debut + QString("x").leftJustified(30) + " *reste" << debut + nom + " *reste";
    QTest::newRow("line ending inside the name") << debut + "anc" << debut + nom;
    // A line cut at column 40 is padded with blanks up to column 75 before the name is written.
    QTest::newRow("line ending before the name") << debut.left(40) << debut.left(40).leftJustified(75) + nom;
    // A line with no characters is not padded and gets no name.
    QTest::newRow("empty line stays empty") << ""
                                            << "";
}

void TestMajNoms::ligneRenommee()
{
    QFETCH(QString, ligne);
    QFETCH(QString, attendue);
    // A list with a single entry, whose dashed reference must still serve the line's 93001A.
    const ListeOuvrages liste = ListeOuvrages::depuisLignes({ "Rev", "93-001;Saint-Denis;Basilique;" });
    QCOMPARE(MajNoms::ligneRenommee(ligne, liste), attendue);
}

void TestMajNoms::journalReecrit()
{
    Station st;
    st.dossier.write("Liste_Ouvrages.csv", fixture("Liste_Ouvrages.csv"));
    st.dossier.write("F1ABC_DID.log", fixture("F1ABC_DID.log"));
    // Watches the signal that selects a row in the log view; the refresh must emit it once.
    QSignalSpy selection(st.journal.get(), &LogStore::selectionnerLigne);
    QList<QPair<int, int>> etapes;

    // The progress callback records every (step, total) pair it receives.
    QVERIFY(majNomsOuvrages(*st.session, *st.journal, [&](int n, int total) { etapes.append({ n, total }); }));

    QCOMPARE(st.dossier.read("F1ABC_DID.log"), fixture("F1ABC_DID_attendu.log"));
    QCOMPARE(st.messages.shown, QStringList { kTermine });
    // The list shows the new log and its last line is selected.
    QCOMPARE(st.journal->lignes(), TextFile::splitLines(fixture("F1ABC_DID_attendu.log")));
    QCOMPARE(selection.size(), 1);
    // Row 10, counted from zero, is the eleventh line, which matches the total of 11 that the
    // progress calls end on.
    QCOMPARE(selection.first().first().toInt(), 10);
    QCOMPARE(etapes.size(), 11);
    QCOMPARE(etapes.last(), qMakePair(11, 11));
    // The reference list is read, never changed; the scratch file is gone.
    QCOMPARE(st.dossier.read("Liste_Ouvrages.csv"), fixture("Liste_Ouvrages.csv"));
    // Only the two seeded files remain, so the scratch file (Temporaire1.log) is removed after a
    // successful rewrite.
    QCOMPARE(st.dossier.entries(), QStringList({ "F1ABC_DID.log", "Liste_Ouvrages.csv" }));
}

// Running the refresh a second time on an already refreshed log gives the same bytes, and each run
// shows the success message.
void TestMajNoms::deuxFoisCommeUneFois()
{
    Station st;
    st.dossier.write("Liste_Ouvrages.csv", fixture("Liste_Ouvrages.csv"));
    st.dossier.write("F1ABC_DID.log", fixture("F1ABC_DID.log"));
    QVERIFY(majNomsOuvrages(*st.session, *st.journal));
    QVERIFY(majNomsOuvrages(*st.session, *st.journal));
    QCOMPARE(st.dossier.read("F1ABC_DID.log"), fixture("F1ABC_DID_attendu.log"));
    QCOMPARE(st.messages.shown, QStringList({ kTermine, kTermine }));
}

// An empty log is not a failure: the file stays empty, the model holds no rows, and the success
// message is still shown.
void TestMajNoms::journalVide()
{
    Station st;
    st.dossier.write("Liste_Ouvrages.csv", fixture("Liste_Ouvrages.csv"));
    st.dossier.write("F1ABC_DID.log", QByteArray());
    QVERIFY(majNomsOuvrages(*st.session, *st.journal));
    QCOMPARE(st.dossier.read("F1ABC_DID.log"), QByteArray());
    QCOMPARE(st.journal->modele()->nombre(), 0);
    QCOMPARE(st.messages.shown, QStringList { kTermine });
}

void TestMajNoms::listeManquante_data()
{
    // cas 0 leaves the list out, cas 1 puts a folder under its name, and cas 2 writes an empty
    // file.
    QTest::addColumn<int>("cas");
    QTest::addColumn<QString>("debut");
    QTest::newRow("no list") << 0 << "La liste des ouvrages « Liste_Ouvrages.csv » est absente du dossier ";
    QTest::newRow("list cannot be read") << 1 << "La liste des ouvrages « Liste_Ouvrages.csv » ne peut pas être lue : ";
    QTest::newRow("empty list file") << 2 << "La liste des ouvrages « Liste_Ouvrages.csv » est vide.\n";
}

void TestMajNoms::listeManquante()
{
    QFETCH(int, cas);
    QFETCH(QString, debut);
    Station st;
    st.dossier.write("F1ABC_DID.log", fixture("F1ABC_DID.log"));
    if (cas == 1)
        QVERIFY(QDir(st.dossier.path()).mkdir("Liste_Ouvrages.csv")); // a folder where the file should be
    else if (cas == 2)
        st.dossier.write("Liste_Ouvrages.csv", QByteArray());
    QSignalSpy selection(st.journal.get(), &LogStore::selectionnerLigne);

    // Each of the three cases must fail before the log is touched.
    QVERIFY(!majNomsOuvrages(*st.session, *st.journal));

    // The log keeps its original bytes, no row is selected, and exactly one message appears,
    // opening with the case's own text and closing with the shared advice.
    QCOMPARE(st.dossier.read("F1ABC_DID.log"), fixture("F1ABC_DID.log"));
    QCOMPARE(selection.size(), 0);
    QCOMPARE(st.messages.shown.size(), 1);
    const QString message = st.messages.shown.first();
    QVERIFY2(message.startsWith(debut), qPrintable(message));
    QVERIFY2(message.endsWith("\nTéléchargez d'abord la liste (« Mise à jour de la liste des ouvrages »).\n"
                              "Le journal n'a pas été modifié."),
             qPrintable(message));
}

void TestMajNoms::reecritureImpossible()
{
    Station st;
    st.dossier.write("Liste_Ouvrages.csv", fixture("Liste_Ouvrages.csv"));
    st.dossier.write("F1ABC_DID.log", fixture("F1ABC_DID.log"));
    // The scratch file cannot be made: a folder with something inside holds its name.
    QVERIFY(QDir(st.dossier.path()).mkpath("Temporaire1.log/occupe"));

    QVERIFY(!majNomsOuvrages(*st.session, *st.journal));

    QCOMPARE(st.dossier.read("F1ABC_DID.log"), fixture("F1ABC_DID.log"));
    QCOMPARE(st.messages.shown.size(), 1);
    // The single message must not be the success text, and it must name the log that was left
    // alone.
    QVERIFY2(st.messages.shown.first() != kTermine, qPrintable(st.messages.shown.first()));
    QVERIFY2(st.messages.shown.first().contains("F1ABC_DID.log"), qPrintable(st.messages.shown.first()));
}

QTEST_GUILESS_MAIN(TestMajNoms)
#include "tst_majnoms.moc"
