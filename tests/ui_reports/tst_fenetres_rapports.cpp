// The award window, the award lists, the contacted list and the map, driven offscreen.
#include "QsoTest.h"
#include "ui/Aff_Contacte.h"
#include "ui/Carte_Acti_DID.h"
#include "ui/Diplomes_Mixtes.h"
#include "ui/FenetreUnique.h"
#include "ui/Liste_HF.h"

#include "logstore/LigneQso.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "platform/Impression.h"

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace vyr;

namespace {

// Everything a window needs, on a temporary folder, for station F6ABC. The clock reads
// 4 December 2026 23:30 UTC, already 5 December in local time: saved names carry the local date.
struct Banc
{
    // Declared before session, which takes reglages, messages and horloge at construction; members
    // are built in declaration order, so this order must stay.
    test::TestFolder dossier;
    SettingsStore reglages { dossier.file("DID.ini") };
    test::ScriptedMessages messages;
    test::FixedClock horloge { QDateTime(QDate(2026, 12, 4), QTime(23, 30), Qt::UTC), 3600 };
    Session session { dossier.path(), reglages, messages, horloge };

    // Every window then reads F6ABC_DID.log and names its saved files with F6ABC.
    Banc() { session.setIndicatif("F6ABC"); }
    // The fixture log that the expected files under awards-reports were made from; journal instead
    // writes the given lines with CRLF endings.
    void journalFixture() { dossier.write("F6ABC_DID.log", test::dataFile("awards-reports/F6ABC_DID.log")); }
    void journal(const QStringList& lignes) { dossier.write("F6ABC_DID.log", test::crlf(lignes)); }
};

// Builds one log line: call sign F<n>AB; reference made of the department padded left to two with
// '0', then n padded to three, then 'A'. Example: qso(5, "1", "CW", true) gives F5AB and 01005A,
// and qso(30, "2A", ...) gives 2A030A. Distinct n give distinct references.
QString qso(int n, const QString& dpt, const QString& mode, bool qsl)
{
    return test::QsoTest()
        .ind(QStringLiteral("F%1AB").arg(n))
        .dpt(dpt)
        .ref(QStringLiteral("%1%2A").arg(dpt, 2, QLatin1Char('0')).arg(n, 3, 10, QLatin1Char('0')))
        .date(QStringLiteral("01/02/15"))
        .mode(mode)
        .rem(QStringLiteral("Abbaye"))
        .qsl(qsl)
        .ligne();
}

template <class T> T* enfant(QWidget* w, const QString& nom)
{
    // qFatal stops the whole run when a child is missing, so a renamed widget is reported by name
    // rather than crashing on a null pointer.
    T* e = w->findChild<T*>(nom);
    if (!e)
        qFatal("no child %s", qPrintable(nom));
    return e;
}

QString texte(QWidget* w, const QString& nom)
{
    return enfant<QLabel>(w, nom)->text();
}

QStringList elements(QWidget* w)
{
    QStringList l;
    // Aff_Contacte and Liste_HF both name their list Liste_DID_Contacte; column 0 of each row
    // holds the text shown.
    const QAbstractItemModel* modele = enfant<QListView>(w, "Liste_DID_Contacte")->model();
    for (int i = 0; i < modele->rowCount(); ++i)
        l << modele->index(i, 0).data().toString();
    return l;
}

// Lines of an expected file between its header (first `entete` lines) and its last two lines,
// without the running number: what the list box shows.
QStringList corps(const QString& fichier, int entete)
{
    const QStringList l = TextFile::splitLines(test::dataFile("awards-reports/" + fichier));
    QStringList out;
    for (const QString& s : l.mid(entete, l.size() - entete - 2))
        out << s.mid(6);
    return out;
}

// A printer that keeps what it is given and answers as told.
class ImpressionEnregistree : public IImpression
{
public:
    // Records each call's lines in recu; only Echec writes a message, through a pointer the caller
    // must supply.
    Issue imprimer(const QStringList& lignes, QString* message) override
    {
        recu << lignes;
        if (issue == Issue::Echec)
            *message = QStringLiteral("L'imprimante a refusé.");
        return issue;
    }
    Issue issue = Issue::Imprime;
    QList<QStringList> recu;
};

} // namespace

class TestFenetres : public QObject
{
    Q_OBJECT
private slots:
    void diplomesAuSeuil();
    void boutonVoirLaListe();
    void listeHF();
    void listeHFEnregistrer();
    void listeHFEchap();
    void enregistrerEchoue();
    void imprimer_data();
    void imprimer();
    void affContacte();
    void listeEtEntete_data();
    void listeEtEntete();
    void carte();
    void carteToutesLesCases();
    void carteConfirmesOuContactes();
    void carteEcranPortable();
    void ouverteUneFois();
    void lecteurEcran_data();
    void lecteurEcran();
    void journalIllisible_data();
    void journalIllisible();
};

void TestFenetres::diplomesAuSeuil()
{
    Banc b;
    // Phone counts confirmed SSB QSOs only: 10 in 75, 10 in 01 and the one in 2A give 21
    // references in 3 departments. The CW QSO and the unconfirmed one in 13 do not count.
    QStringList log;
    for (int i = 0; i < 10; ++i)
        log << qso(i, "75", "SSB", true) << qso(i + 10, "01", "SSB", true);
    log << qso(30, "2A", "SSB", true) << qso(31, "38", "CW", true) << qso(32, "13", "SSB", false);
    b.journal(log);

    Diplomes_Mixtes w(b.session, "Diplome Chasseur Phone", {});
    QCOMPARE(w.windowTitle(), QStringLiteral("Diplomes DID "));
    QCOMPARE(texte(&w, "Label_Classe"), QStringLiteral("Diplome Chasseur Phone"));
    QStringList lignes;
    for (const char* n : { "15", "50", "100", "250" }) {
        const QString s = QLatin1String(n);
        QStringList morceaux;
        for (const char* nom : { "Message_", "Prefixe_", "Nombre_Ref_", "Texte_Ref_", "Nombre_Dep_", "Texte_Dep_" })
            morceaux << texte(&w, QLatin1String(nom) + s);
        lignes << morceaux.join('|');
    }
    // The references missing are thresholds minus 21: 50 gives 29, 100 gives 79 and 250 gives 229,
    // while the departments missing stay at 0.
    QCOMPARE(lignes,
             (QStringList { "Bravo vous pouvez obtenir le diplome 15 références DID|avec les QSL des|21|"
                            "références confirmés et|3|départements confirmés",
                            "Vous ne pouvez pas encore obtenir le diplome 50 rérérences DID|il vous manque |29|"
                            "références à confirmer et|0|départements à confirmer",
                            "Vous ne pouvez pas encore obtenir le diplome 100 références DID|il vous manque |79|"
                            "références à confirmer et|0|départements à confirmer",
                            "Vous ne pouvez pas encore obtenir le diplome 250 références DID|il vous manque |229|"
                            "références à confirmer et|0|Départements à confirmer" }));
    QCOMPARE(enfant<QLabel>(&w, "Message_15")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    for (const char* n : { "Message_50", "Message_100", "Message_250" })
        QCOMPARE(enfant<QLabel>(&w, n)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QStringList actifs;
    for (const char* n : { "HF_Base", "HF_Honneur", "HF_Trophe", "HF_Excellence" }) {
        auto* bouton = enfant<QPushButton>(&w, n);
        QCOMPARE(bouton->text(), QStringLiteral("Voir la liste"));
        actifs << QString::number(bouton->isEnabled());
    }
    // Only HF_Base, the button of the 15 threshold, is enabled, matching the one message in green.
    QCOMPARE(actifs, (QStringList { "1", "0", "0", "0" }));
    QCOMPARE(b.messages.shown, QStringList());

    // The window is shown and saved as a picture only when VYR_CAPTURES names a folder; otherwise
    // this test never shows it.
    if (qEnvironmentVariableIsSet("VYR_CAPTURES")) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grab().save(qEnvironmentVariable("VYR_CAPTURES") + "/awards.png");
    }
}

void TestFenetres::boutonVoirLaListe()
{
    Banc b;
    QStringList log;
    // The department is 1 + i % 4, so all 60 confirmed CW QSOs fall in departments 1 to 4.
    for (int i = 0; i < 60; ++i)
        log << qso(i, QString::number(1 + i % 4), "CW", true);
    b.journal(log);

    QStringList demandes;
    Diplomes_Mixtes w(b.session, "Diplome Chasseur CW", [&](const QString& t) { demandes << t; });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The order of the clicks, not of the thresholds, sets the order of the requests: HF_Honneur
    // (50) comes before HF_Base (15).
    for (const char* n : { "HF_Honneur", "HF_Excellence", "HF_Base", "HF_Trophe" })
        QTest::mouseClick(enfant<QPushButton>(&w, n), Qt::LeftButton);
    // 60 in 4 departments: 15 and 50 reached; the disabled buttons of 100 and 250 do nothing.
    QCOMPARE(demandes, (QStringList { "Diplome Chasseur CW 50 Abbayes", "Diplome Chasseur CW 15 Abbayes" }));
}

// Escape closes the award list, as its "Quitter" button does.
void TestFenetres::listeHFEchap()
{
    Banc b;
    b.journalFixture();
    // WA_DeleteOnClose makes the close delete the window; the QPointer then reads null, which
    // QTRY_VERIFY waits for.
    QPointer<Liste_HF> w = new Liste_HF(b.session, "Diplome Chasseur Phone 15 Abbayes");
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w.data());
    // Escape goes to the focus widget when there is one, as a key press would.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
    QTRY_VERIFY(!w);
    QVERIFY(b.messages.shown.isEmpty());
}

void TestFenetres::listeHF()
{
    Banc b;
    b.journalFixture();
    Liste_HF w(b.session, "Diplome Chasseur Phone 15 Abbayes");
    QCOMPARE(w.windowTitle(), QStringLiteral("Diplôme RIDU bande"));
    QCOMPARE(texte(&w, "Label_Titre"), QStringLiteral("Diplome Chasseur Phone 15 Abbayes"));
    QCOMPARE(texte(&w, "Label_Compte"), QStringLiteral("11 Abbayes confirmées"));
    QCOMPARE(
        texte(&w, "Label_Entete"),
        QStringLiteral("       Ref     Dpt        Nom de l'Abbaye                       Date      Heure  Indicatif"));
    // The list shows the saved file's numbered lines without their six-character number.
    QCOMPARE(elements(&w), corps("F6ABC_Diplome_Chasseur_Phone_15_Abbayes_05_12_26.txt", 6));
    QVERIFY(enfant<QPushButton>(&w, "Enregistrer")->isEnabled());
    QVERIFY(enfant<QPushButton>(&w, "Imprimer")->isEnabled());

    // From the same log the Mixte 250 list counts 14 where Phone counts 11.
    Liste_HF mixte(b.session, "Diplome Chasseur Mixte 250 Abbayes");
    QCOMPARE(texte(&mixte, "Label_Compte"), QStringLiteral("14 Abbayes confirmées"));
    QCOMPARE(elements(&mixte), corps("F6ABC_Diplome_Chasseur_Mixte_250_Abbayes_05_12_26.txt", 6));
}

void TestFenetres::listeHFEnregistrer()
{
    Banc b;
    b.journalFixture();
    const QString nom = "F6ABC_Diplome_Chasseur_Phone_15_Abbayes_05_12_26.txt";
    // An existing file of the same name is overwritten with the full list, and no second name is
    // made, as entries() shows.
    b.dossier.write(nom, "saved earlier the same day\r\n");
    Liste_HF w(b.session, "Diplome Chasseur Phone 15 Abbayes");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(enfant<QPushButton>(&w, "Enregistrer"), Qt::LeftButton);
    QCOMPARE(b.messages.shown, QStringList { "Fichier enregistré sous le nom : " + nom });
    QCOMPARE(b.dossier.read(nom), test::dataFile("awards-reports/" + nom));
    QCOMPARE(b.dossier.entries(), (QStringList { "F6ABC_DID.log", nom }));
}

void TestFenetres::enregistrerEchoue()
{
    // The name is taken by a folder: nothing can be written there, and nothing is announced.
    Banc b;
    b.journalFixture();
    const QString nom = "F6ABC_Liste_Abbayes_05_12_26.txt";
    // A folder takes the file's name so the write must fail; one message begins with the failure
    // text and the folder is left in place.
    QVERIFY(QDir(b.dossier.path()).mkdir(nom));
    Aff_Contacte w(b.session);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(enfant<QPushButton>(&w, "Enregistrer"), Qt::LeftButton);
    QCOMPARE(b.messages.shown.size(), 1);
    QVERIFY2(b.messages.shown.first().startsWith("Le fichier « " + nom + " » n'a pas pu être enregistré"),
             qPrintable(b.messages.shown.first()));
    QVERIFY(QFileInfo(b.dossier.file(nom)).isDir());
    QCOMPARE(b.dossier.entries(), QStringList { "F6ABC_DID.log" });
}

void TestFenetres::imprimer_data()
{
    // The issue travels as an int and is cast back to IImpression::Issue in imprimer().
    QTest::addColumn<int>("issue");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("imprime") << int(IImpression::Issue::Imprime) << QStringList();
    QTest::newRow("dialogue annule") << int(IImpression::Issue::Annule) << QStringList();
    QTest::newRow("echec") << int(IImpression::Issue::Echec) << QStringList { "L'imprimante a refusé." };
}

void TestFenetres::imprimer()
{
    QFETCH(int, issue);
    QFETCH(QStringList, messages);
    Banc b;
    b.journalFixture();

    // The recording printer replaces the real one in both windows, so nothing reaches a device and
    // recu counts the calls.
    ImpressionEnregistree imprimante;
    imprimante.issue = IImpression::Issue(issue);
    Aff_Contacte contactes(b.session);
    contactes.setImpression(&imprimante);
    contactes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&contactes));
    QTest::mouseClick(enfant<QPushButton>(&contactes, "Imprimer"), Qt::LeftButton);
    QCOMPARE(imprimante.recu.size(), 1);
    QCOMPARE(test::crlf(imprimante.recu.at(0)), test::dataFile("awards-reports/impression_Liste_Abbayes.txt"));
    QCOMPARE(b.messages.shown, messages);

    // Cleared so that the second comparison sees only the messages of the Liste_HF print.
    b.messages.clear();
    Liste_HF liste(b.session, "Diplome Chasseur Phone 15 Abbayes");
    liste.setImpression(&imprimante);
    liste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&liste));
    QTest::mouseClick(enfant<QPushButton>(&liste, "Imprimer"), Qt::LeftButton);
    QCOMPARE(imprimante.recu.size(), 2);
    // The printout is the saved file with the heading moved right by four and the numbered lines
    // by four, and one more empty line before the last.
    QStringList attendu
        = TextFile::splitLines(test::dataFile("awards-reports/F6ABC_Diplome_Chasseur_Phone_15_Abbayes_05_12_26.txt"));
    attendu[4] = "    " + attendu[4];
    for (int i = 6; i < attendu.size() - 2; ++i)
        attendu[i] = "    " + attendu[i];
    attendu.insert(attendu.size() - 1, QString());
    QCOMPARE(imprimante.recu.at(1), attendu);
    QCOMPARE(b.messages.shown, messages);
    // Printing writes no file: only the log is in the folder.
    QCOMPARE(b.dossier.entries(), QStringList { "F6ABC_DID.log" });
}

void TestFenetres::affContacte()
{
    Banc b;
    b.journalFixture();
    Aff_Contacte w(b.session);
    QCOMPARE(w.windowTitle(), QStringLiteral("Abbayes et Monastères contactés et confirmés"));
    QCOMPARE(
        texte(&w, "Label_Entete"),
        QStringLiteral("   Ref             Nom de l'ouvrage                      Date      Indicatif         QSL"));
    // 15 references contacted and 14 confirmed in the fixture; this list's file has a 4-line
    // header, not the 6 lines of Liste_HF.
    QCOMPARE(texte(&w, "Compt_C"), QStringLiteral("15"));
    QCOMPARE(texte(&w, "Compt_V"), QStringLiteral("14"));
    QCOMPARE(elements(&w), corps("F6ABC_Liste_Abbayes_05_12_26.txt", 4));
    QVERIFY(enfant<QPushButton>(&w, "Imprimer")->isEnabled());

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(enfant<QPushButton>(&w, "Enregistrer"), Qt::LeftButton);
    const QString nom = "F6ABC_Liste_Abbayes_05_12_26.txt";
    // Named from the station, the list and the local date 05_12_26.
    QCOMPARE(b.messages.shown, QStringList { "Fichier enregistré sous le nom : " + nom });
    QCOMPARE(b.dossier.read(nom), test::dataFile("awards-reports/" + nom));
}

void TestFenetres::listeEtEntete_data()
{
    QTest::addColumn<QString>("fenetre");
    QTest::newRow("Aff_Contacte") << "Aff_Contacte";
    QTest::newRow("Liste_HF") << "Liste_HF";
}

void TestFenetres::listeEtEntete()
{
    // The lists hand their lines to a view of rows of one height; the header is in the
    // window's own font, the lines in the fixed-pitch font; one line is selected at a time.
    QFETCH(QString, fenetre);
    Banc b;
    b.journalFixture();
    std::unique_ptr<QWidget> w;
    if (fenetre == "Aff_Contacte")
        w = std::make_unique<Aff_Contacte>(b.session);
    else
        w = std::make_unique<Liste_HF>(b.session, "Diplome Chasseur Mixte 250 Abbayes");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    auto* liste = enfant<QListView>(w.get(), "Liste_DID_Contacte");
    QVERIFY(liste->uniformItemSizes());
    QCOMPARE(liste->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(liste->font().family(), QStringLiteral("Courier New"));
    QLabel* entete = enfant<QLabel>(w.get(), "Label_Entete");
    QCOMPARE(entete->font(), w->font());
    QVERIFY(entete->font().family() != liste->font().family());
    // The header label is the buddy of the list it heads.
    QCOMPARE(entete->buddy(), liste);

    const QAbstractItemModel* modele = liste->model();
    // More than 3 rows, so that rows 0 to 2 can be clicked.
    QVERIFY(modele->rowCount() > 3);
    // Each click replaces the selection, and a Ctrl+click on row 1 still leaves only row 1: the
    // view never holds more than one selected row.
    for (int row : { 2, 0 }) {
        const QRect ligne = liste->visualRect(modele->index(row, 0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ligne.center());
        QCOMPARE(liste->selectionModel()->selectedRows(), QModelIndexList { modele->index(row, 0) });
    }
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      liste->visualRect(modele->index(1, 0)).center());
    QCOMPARE(liste->selectionModel()->selectedRows(), QModelIndexList { modele->index(1, 0) });
}

void TestFenetres::carteConfirmesOuContactes()
{
    // The colouring chosen in the window: contacted (the default) or confirmed / worked only /
    // not contacted; the counters of the first colouring stay.
    Banc b;
    // 75 twice (one confirmed SSB, one unconfirmed CW), 01 unconfirmed, and 2a confirmed and typed
    // in lowercase; 29 is never worked.
    b.journal({ qso(1, "75", "SSB", true), qso(2, "75", "CW", false), qso(3, "01", "SSB", false),
                qso(4, "2a", "NUM", true) });
    Carte_Acti_DID w(b.session);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Base colours of boxes 1, 29, 75 and 96; box 96 is the one that shows 2a.
    auto couleurs = [&] {
        QStringList out;
        for (int i : { 1, 29, 75, 96 })
            out << enfant<QLineEdit>(&w, QStringLiteral("Dep_%1").arg(i))->palette().color(QPalette::Base).name();
        return out;
    };
    const QString vert = QColor(128, 255, 128).name(), jaune = QColor(255, 255, 128).name(),
                  orange = QColor(255, 176, 64).name();
    auto* confirmes = enfant<QLabel>(&w, "Nb_Confirmes");
    // Contacted colouring: 1, 75 and 96 are green whatever their QSL, and 29 is yellow.
    QCOMPARE(couleurs(), QStringList({ vert, jaune, vert, vert }));
    QVERIFY(!confirmes->isVisible());
    QVERIFY(enfant<QRadioButton>(&w, "Coloriage_Contactes")->isChecked());

    QTest::mouseClick(enfant<QRadioButton>(&w, "Coloriage_Confirmes"), Qt::LeftButton);
    QCOMPARE(w.coloriage(), CarteDepartements::Coloriage::Confirmes);
    // Confirmed colouring: 01, worked but unconfirmed, turns orange, and 75 keeps green through
    // its one confirmed QSO. The counts are 2 confirmed (75, 2a) and 1 contacted only (01), while
    // NB_Dep keeps 3.
    QCOMPARE(couleurs(), QStringList({ orange, jaune, vert, vert }));
    QVERIFY(confirmes->isVisible());
    QCOMPARE(confirmes->text(), QStringLiteral("2 Dpt confirmés, 1 Dpt contactés seulement"));
    QCOMPARE(enfant<QLineEdit>(&w, "Dep_1")->accessibleDescription(), QStringLiteral("contacté seulement"));
    QCOMPARE(enfant<QLineEdit>(&w, "Dep_29")->accessibleDescription(), QStringLiteral("non contacté"));
    QCOMPARE(enfant<QLabel>(&w, "NB_Dep")->text(), QStringLiteral("3"));

    QTest::mouseClick(enfant<QRadioButton>(&w, "Coloriage_Contactes"), Qt::LeftButton);
    QCOMPARE(couleurs(), QStringList({ vert, jaune, vert, vert }));
    QCOMPARE(enfant<QLineEdit>(&w, "Dep_1")->accessibleDescription(), QStringLiteral("contacté"));
    QVERIFY(!confirmes->isVisible());
    QCOMPARE(b.messages.shown, QStringList());
}

void TestFenetres::carte()
{
    Banc b;
    b.journalFixture();
    Carte_Acti_DID w(b.session);
    QCOMPARE(w.windowTitle(), QStringLiteral("Carte des départements contactés"));
    // 12 contacted and 84 not: the two counters add up to 96.
    QCOMPARE(enfant<QLabel>(&w, "NB_Dep")->text(), QStringLiteral("12"));
    QCOMPARE(enfant<QLineEdit>(&w, "Nb_Nconf")->text(), QStringLiteral(" 12 Dpt contactés"));
    QCOMPARE(enfant<QLineEdit>(&w, "Nb_Ncont")->text(), QStringLiteral(" 84 Dpt non contactés"));

    // Every log line colours its department, confirmed or not; 971 has no box.
    const QList<int> contactes { 1, 13, 29, 38, 44, 56, 67, 75, 84, 93, 96, 97 };
    const QColor vert(128, 255, 128), jaune(255, 255, 128);
    QList<int> verts;
    // Boxes 1 to 99 must each be green or yellow; box 0 is checked on its own below.
    for (int i = 1; i < 100; ++i) {
        QLineEdit* boite = enfant<QLineEdit>(&w, QStringLiteral("Dep_%1").arg(i));
        const QColor c = boite->palette().color(QPalette::Base);
        QVERIFY2(c == vert || c == jaune, qPrintable(boite->objectName()));
        if (c == vert)
            verts << i;
    }
    QCOMPARE(verts, contactes);
    // Box 0 reads 00, takes neither colour and has the REF label to its right.
    QLineEdit* ref = enfant<QLineEdit>(&w, "Dep_0");
    QCOMPARE(ref->text(), QStringLiteral("00"));
    QVERIFY(ref->palette().color(QPalette::Base) != vert && ref->palette().color(QPalette::Base) != jaune);
    QCOMPARE(enfant<QLabel>(&w, "Label_REF")->text(), QStringLiteral("REF"));
    QVERIFY(enfant<QLabel>(&w, "Label_REF")->x() > ref->x() + ref->width() - 1);
    QCOMPARE(enfant<QLineEdit>(&w, "Dep_96")->text(), QStringLiteral("2a"));
    QCOMPARE(enfant<QLineEdit>(&w, "Dep_20")->text(), QStringLiteral("X"));
    QCOMPARE(enfant<QLineEdit>(&w, "Dep_75")->toolTip(), QStringLiteral("Ville de Paris"));
    QCOMPARE(enfant<QLineEdit>(&w, "Dep_29")->toolTip(), QStringLiteral("Finistère"));

    // The boxes sit on their departments: Finistère west of Bas-Rhin, Nord north of Corsica.
    // Every code stays readable: no box covers another.
    for (int i = 0; i < 100; ++i) {
        for (int j = i + 1; j < 100; ++j) {
            QVERIFY2(!w.boite(i)->geometry().intersects(w.boite(j)->geometry()),
                     qPrintable(QStringLiteral("Dep_%1 / Dep_%2 %3,%4 %5,%6")
                                    .arg(i)
                                    .arg(j)
                                    .arg(w.boite(i)->x())
                                    .arg(w.boite(i)->y())
                                    .arg(w.boite(j)->x())
                                    .arg(w.boite(j)->y())));
        }
    }
    const QPoint finistere = enfant<QLineEdit>(&w, "Dep_29")->geometry().center();
    const QPoint basRhin = enfant<QLineEdit>(&w, "Dep_67")->geometry().center();
    const QPoint nord = enfant<QLineEdit>(&w, "Dep_59")->geometry().center();
    const QPoint corse = enfant<QLineEdit>(&w, "Dep_96")->geometry().center();
    // Distances in pixels: Finistère more than 300 west of Bas-Rhin, Nord more than 400 north of
    // Corsica, and Corsica no more than 60 west of Bas-Rhin.
    QVERIFY(finistere.x() < basRhin.x() - 300);
    QVERIFY(nord.y() < corse.y() - 400);
    QVERIFY(corse.x() > basRhin.x() - 60);

    if (qEnvironmentVariableIsSet("VYR_CAPTURES")) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grab().save(qEnvironmentVariable("VYR_CAPTURES") + "/map.png");
    }
}

void TestFenetres::carteToutesLesCases()
{
    // Every department value from 01 to 99: boxes 98 and 99 colour and count like 20.
    Banc b;
    QStringList log;
    // Department d is written with two digits and confirmed when even, so half the QSOs are
    // unconfirmed, yet every box must be green under the contacted colouring.
    for (int d = 1; d <= 99; ++d)
        log << qso(d, QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')), "SSB", d % 2 == 0);
    b.journal(log);
    Carte_Acti_DID w(b.session);
    QStringList nonVertes;
    for (int i = 1; i < 100; ++i) {
        if (w.boite(i)->palette().color(QPalette::Base) != QColor(128, 255, 128))
            nonVertes << w.boite(i)->objectName();
    }
    QCOMPARE(nonVertes, QStringList());
    QCOMPARE(enfant<QLabel>(&w, "NB_Dep")->text(), QStringLiteral("99"));
    QCOMPARE(enfant<QLineEdit>(&w, "Nb_Nconf")->text(), QStringLiteral(" 99 Dpt contactés"));
    // Not contacted is 96 minus contacted, here as in carte: 96 - 99 gives -3, with the minus sign
    // in the place of the leading space.
    QCOMPARE(enfant<QLineEdit>(&w, "Nb_Ncont")->text(), QStringLiteral("-3 Dpt non contactés"));
}

void TestFenetres::carteEcranPortable()
{
    // Run by ctest a second time on a 1366 x 768 screen (tests/data/ecran_1366x768.json).
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (ecran->geometry() != QRect(0, 0, 1366, 768))
        QSKIP("needs the 1366 x 768 screen of the second run");
    Banc b;
    b.journalFixture();
    Carte_Acti_DID w(b.session);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // With a title bar of 30 pixels above it, the window stays on the screen.
    QVERIFY2(w.frameGeometry().height() + 30 <= ecran->availableGeometry().height(),
             qPrintable(QString::number(w.frameGeometry().height())));
    // The frame's top must not be above the screen either.
    QVERIFY(w.frameGeometry().top() >= 0);
    // The picture takes the room there is: larger than the map file's own size.
    QVERIFY(enfant<QWidget>(&w, "Picture1")->height() > 585);
    // The same overlap check as in carte, at this screen's size.
    for (int i = 0; i < 100; ++i) {
        for (int j = i + 1; j < 100; ++j) {
            QVERIFY2(!w.boite(i)->geometry().intersects(w.boite(j)->geometry()),
                     qPrintable(QStringLiteral("Dep_%1 / Dep_%2 %3,%4 %5,%6")
                                    .arg(i)
                                    .arg(j)
                                    .arg(w.boite(i)->x())
                                    .arg(w.boite(i)->y())
                                    .arg(w.boite(j)->x())
                                    .arg(w.boite(j)->y())));
        }
    }
}

void TestFenetres::ouverteUneFois()
{
    // Asked again while open, the window comes forward as it was: a QSO logged meanwhile
    // shows only in a window opened afterwards.
    Banc b;
    b.journalFixture();
    QPointer<Aff_Contacte> fenetre;
    int creees = 0;
    auto creer = [&] {
        ++creees;
        return new Aff_Contacte(b.session);
    };
    // montrerUnique builds through creer only while fenetre is null; the QSO appended next is not
    // read by the window already open.
    Aff_Contacte* premiere = montrerUnique(fenetre, creer);
    b.dossier.write("F6ABC_DID.log", b.dossier.read("F6ABC_DID.log") + test::crlf({ qso(99, "75", "SSB", true) }));
    QCOMPARE(montrerUnique(fenetre, creer), premiere);
    QCOMPARE(creees, 1);
    QCOMPARE(texte(premiere, "Compt_C"), QStringLiteral("15"));
    // close() leads to a deferred delete; sending the DeferredDelete events runs it without an
    // event loop, and fenetre then reads null.
    premiere->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(fenetre.isNull());
    // With the pointer null a new window is built, and it reads the log with the 16th QSO.
    Aff_Contacte* seconde = montrerUnique(fenetre, creer);
    QCOMPARE(creees, 2);
    QCOMPARE(texte(seconde, "Compt_C"), QStringLiteral("16"));
    // Freed before the test returns, since nothing else owns it.
    delete seconde;
}

void TestFenetres::lecteurEcran_data()
{
    // What a screen reader reads: the window role, then each value label by its value, with
    // its caption as description.
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("description");
    QTest::newRow("contactes") << "Aff_Contacte"
                               << "Compt_C"
                               << "15"
                               << "Abbayes et Monastères contactés";
    QTest::newRow("confirmes") << "Aff_Contacte"
                               << "Compt_V"
                               << "14"
                               << "Abbayes et Monastères confirmés";
    QTest::newRow("liste, compte") << "Liste_HF"
                                   << "Label_Compte"
                                   << "11 Abbayes confirmées"
                                   << "Diplome Chasseur Phone 15 Abbayes";
    // 4 is 15 minus the 11 confirmed Phone references of the fixture log.
    QTest::newRow("diplome, references") << "Diplomes_Mixtes"
                                         << "Nombre_Ref_15"
                                         << "4"
                                         << "références à confirmer et";
    QTest::newRow("diplome, departements") << "Diplomes_Mixtes"
                                           << "Nombre_Dep_50"
                                           << "0"
                                           << "départements à confirmer";
    QTest::newRow("carte, compte") << "Carte_Acti_DID"
                                   << "NB_Dep"
                                   << "12"
                                   << "départements contactés";
}

void TestFenetres::lecteurEcran()
{
    QFETCH(QString, fenetre);
    QFETCH(QString, controle);
    QFETCH(QString, nom);
    QFETCH(QString, description);
    Banc b;
    b.journalFixture();
    std::unique_ptr<QWidget> w;
    if (fenetre == "Aff_Contacte")
        w = std::make_unique<Aff_Contacte>(b.session);
    else if (fenetre == "Liste_HF")
        w = std::make_unique<Liste_HF>(b.session, "Diplome Chasseur Phone 15 Abbayes");
    else if (fenetre == "Diplomes_Mixtes")
        w = std::make_unique<Diplomes_Mixtes>(b.session, "Diplome Chasseur Phone", nullptr);
    else
        w = std::make_unique<Carte_Acti_DID>(b.session);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    QAccessibleInterface* f = QAccessible::queryAccessibleInterface(w.get());
    QCOMPARE(f->role(), QAccessible::Window);
    QCOMPARE(f->text(QAccessible::Name), w->windowTitle());
    QAccessibleInterface* valeur = QAccessible::queryAccessibleInterface(enfant<QLabel>(w.get(), controle));
    QCOMPARE(valeur->text(QAccessible::Name), nom);
    QCOMPARE(valeur->text(QAccessible::Description), description);

    // A list reads its lines, a map counter its value.
    if (auto* liste = w->findChild<QListView*>("Liste_DID_Contacte")) {
        QAccessibleInterface* l = QAccessible::queryAccessibleInterface(liste);
        QCOMPARE(l->role(), QAccessible::List);
        QCOMPARE(l->childCount(), liste->model()->rowCount());
        // Each row is a child of the list's accessible interface, named with that row's text.
        QCOMPARE(l->child(0)->text(QAccessible::Name), liste->model()->index(0, 0).data().toString());
    }
    if (auto* ncont = w->findChild<QLineEdit*>("Nb_Ncont")) {
        QAccessibleInterface* e = QAccessible::queryAccessibleInterface(ncont);
        // The counter's accessible name is its caption and its value is the full text with the
        // count.
        QCOMPARE(e->text(QAccessible::Name), QStringLiteral("Dpt non contactés"));
        QCOMPARE(e->text(QAccessible::Value), QStringLiteral(" 84 Dpt non contactés"));
    }
}

void TestFenetres::journalIllisible_data()
{
    QTest::addColumn<bool>("absent");
    QTest::addColumn<QString>("message");
    QTest::newRow("journal absent") << true
                                    << "Le journal de la station « F6ABC_DID.log » est introuvable dans le dossier du "
                                       "programme.\nLa fenêtre reste vide.";
    // The message begins with this prefix and continues with the reason the read failed, hence the
    // startsWith check.
    QTest::newRow("journal illisible") << false << "Le journal de la station « F6ABC_DID.log » n'a pas pu être lu : ";
}

void TestFenetres::journalIllisible()
{
    QFETCH(bool, absent);
    QFETCH(QString, message);
    Banc b;
    // A folder named like the log makes the read fail; in the other row no file exists at all.
    if (!absent)
        QVERIFY(QDir(b.dossier.path()).mkdir("F6ABC_DID.log"));

    // Each window must show exactly one message as it is built, beginning with the expected text;
    // clearing the list lets the next window be judged on its own.
    auto verifierMessage = [&] {
        QCOMPARE(b.messages.shown.size(), 1);
        QVERIFY2(b.messages.shown.first().startsWith(message), qPrintable(b.messages.shown.first()));
        b.messages.clear();
    };

    Aff_Contacte contactes(b.session);
    verifierMessage();
    // An unread log leaves the window empty: no count, no lines, and nothing to save or print.
    QCOMPARE(texte(&contactes, "Compt_C"), QStringLiteral("0"));
    QCOMPARE(elements(&contactes), QStringList());
    QVERIFY(!enfant<QPushButton>(&contactes, "Enregistrer")->isEnabled());
    QVERIFY(!enfant<QPushButton>(&contactes, "Imprimer")->isEnabled());

    Liste_HF liste(b.session, "Diplome Chasseur CW 15 Abbayes");
    verifierMessage();
    QCOMPARE(texte(&liste, "Label_Compte"), QStringLiteral("0 Abbayes confirmées"));
    QVERIFY(!enfant<QPushButton>(&liste, "Enregistrer")->isEnabled());

    Diplomes_Mixtes diplomes(b.session, "Diplome Chasseur CW", {});
    verifierMessage();
    // With nothing confirmed, the 15 threshold lacks all 15 references and its button stays
    // disabled.
    QCOMPARE(texte(&diplomes, "Nombre_Ref_15"), QStringLiteral("15"));
    QVERIFY(!enfant<QPushButton>(&diplomes, "HF_Base")->isEnabled());

    Carte_Acti_DID carte(b.session);
    verifierMessage();
    // 96 minus 0 contacted.
    QCOMPARE(enfant<QLineEdit>(&carte, "Nb_Ncont")->text(), QStringLiteral(" 96 Dpt non contactés"));
}

QTEST_MAIN(TestFenetres)
#include "tst_fenetres_rapports.moc"
