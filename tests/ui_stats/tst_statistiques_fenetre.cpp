// The statistics window, driven offscreen with the real charts' module: its tables, the grid
// and the QSOs of a cell, following the log, the figures saved and printed, a log of 99,999
// QSOs. The fixture is tests/data/stats/F1STA_DID.log (its lines are described in
// tests/stats/tst_statistiques.cpp).
#include "ui/Diplomes_Mixtes.h"
#include "ui/Graphiques.h"
#include "ui/Statistiques_DID.h"

#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "stats/Progression.h"

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace vyr;

namespace {

// Builds a log over a temporary folder, with its own settings file, scripted messages and a fixed
// clock, and opens the statistics window on that log's model. Members are initialised in
// declaration order, so the folder must come before the settings that name a file in it, and the
// session before the log built on it; the window is declared last, so it is destroyed first,
// before the log and session it reads.
struct Banc
{
    test::TestFolder dossier;
    SettingsStore reglages { dossier.file("DID.ini") };
    test::ScriptedMessages messages;
    test::FixedClock horloge { QDateTime(QDate(2026, 12, 4), QTime(23, 30), Qt::UTC), 3600 };
    Session session { dossier.path(), reglages, messages, horloge };
    LogStore log { session };
    // Rows the window hands to its callback, in the order it asks, so a test can check which log
    // row was to be shown.
    QList<int> montres;
    std::unique_ptr<Statistiques_DID> fenetre;

    // The call sign is set before the log is written under the file name that carries it, then the
    // log is read; any journal given replaces the fixture's lines.
    explicit Banc(const QByteArray& journal = test::dataFile("stats/F1STA_DID.log"))
    {
        session.setIndicatif("F1STA");
        dossier.write("F1STA_DID.log", journal);
        log.Charger_Log();
    }
    // Loads the charts' module from the build's module folder; if it fails the whole run stops
    // with the loader's reason, rather than letting the chart tests pass against a window without
    // charts.
    static IGraphiques* graphiques()
    {
        QString erreur;
        IGraphiques* g = Graphiques::charger({ VYR_DOSSIER_MODULES }, &erreur);
        if (!g)
            qFatal("%s", qPrintable(erreur));
        return g;
    }
    // Each call without an argument loads the module again through the default argument; nullptr
    // opens the window without charts. Assigning to fenetre destroys any earlier window first.
    // Waiting until it is exposed gives the views real geometry, so visualRect and mouse clicks
    // land on cells.
    Statistiques_DID* ouvrir(IGraphiques* g = graphiques())
    {
        fenetre = std::make_unique<Statistiques_DID>(session, *log.modele(), g, [this](int row) { montres << row; });
        fenetre->show();
        if (!QTest::qWaitForWindowExposed(fenetre.get()))
            qFatal("window not shown");
        return fenetre.get();
    }
    // Finds a child of the window by object name; a missing one stops the run with its name
    // instead of crashing later on a null pointer.
    template <class T = QWidget> T* w(const char* nom)
    {
        T* e = fenetre->findChild<T*>(QLatin1String(nom));
        if (!e)
            qFatal("no child %s", nom);
        return e;
    }
    // The texts of one row of the levels table, column by column; every column of that row must
    // hold an item.
    QStringList rangee(int r)
    {
        auto* t = w<QTableWidget>("Niveaux_Atteints");
        QStringList out;
        for (int c = 0; c < t->columnCount(); ++c)
            out << t->item(r, c)->text();
        return out;
    }
    // The grid's data for one role as text; for Qt::BackgroundRole the QColor converts to its
    // "#rrggbb" name, which is what the tests compare against QColor::name().
    QString caseGrille(int r, int c, int role = Qt::DisplayRole)
    {
        return w<QTableView>("Grille_Bandes")->model()->index(r, c).data(role).toString();
    }
    // The display text of each entry in the list of a cell's QSOs; empty until a cell has been
    // opened.
    QStringList qsoListes()
    {
        QStringList out;
        const QAbstractItemModel* m = w<QListView>("QSO_Case")->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString();
        return out;
    }
    // The log model's text for one row, used to build the expected list entries from row numbers.
    QString ligneListe(int row) { return log.modele()->ligneListe(row); }
};

// The fixture's raw lines: splitting on CRLF leaves an empty string after the final CRLF, so
// "a\r\nb\r\n" gives a, b and "", and removeLast keeps a and b.
QStringList fixture()
{
    QStringList l = QString::fromLatin1(test::dataFile("stats/F1STA_DID.log")).split("\r\n");
    l.removeLast();
    return l;
}

} // namespace

class TestStatistiquesFenetre : public QObject
{
    Q_OBJECT
private slots:
    void niveauxEtChiffres();
    void grilleEtFenetreDesDiplomes();
    void caseListeSesQso_data();
    void caseListeSesQso();
    void qsoChoisiMontreDansLaListe();
    void suitLeJournal();
    void enregistreUneImage_data();
    void enregistreUneImage();
    void enregistrementImpossible();
    void imprime();
    void sansLeModule();
    void journalDe99999Qso();
};

// Each row of the levels table is a class, then its confirmed and contacted counts and a third
// count (the CW row's third figure is the departments count named in the chart's summary), then
// one date per level, "pas encore" while it is not reached.
void TestStatistiquesFenetre::niveauxEtChiffres()
{
    Banc b;
    Statistiques_DID* f = b.ouvrir();
    QCOMPARE(f->windowTitle(), QStringLiteral("Statistiques"));
    QCOMPARE(b.rangee(0),
             QStringList({ "Mixte", "15", "18", "5", "15/02/2024", "pas encore", "pas encore", "pas encore" }));
    QCOMPARE(b.rangee(1),
             QStringList({ "Phone", "8", "10", "2", "pas encore", "pas encore", "pas encore", "pas encore" }));
    QCOMPARE(b.rangee(2), QStringList({ "CW", "5", "6", "2", "pas encore", "pas encore", "pas encore", "pas encore" }));
    QCOMPARE(b.w<QLabel>("QSO_Sans_Date")->text(), QStringLiteral("QSO sans date lisible, sur aucun jour : 1"));
    // The chart reads as its summary.
    QWidget* courbes = b.w("Courbes");
    // The window's text must be the one computed from the same lines by Statistiques, so the
    // window and those functions agree.
    QCOMPARE(courbes->accessibleDescription(), Statistiques::resume(Statistiques::progression(fixture())));
    QVERIFY(courbes->accessibleDescription().startsWith("Mixte : 15 confirmés, 18 contactés"));
    // The numbers day by day.
    const QAbstractItemModel* jours = b.w<QTableView>("Chiffres_Jours")->model();
    // The days are cumulative: the last row repeats the levels table's totals, 15 / 18, 8 / 10 and
    // 5 / 6.
    QCOMPARE(jours->rowCount(), 7);
    QStringList entetes, premier, dernier;
    for (int c = 0; c < jours->columnCount(); ++c) {
        entetes << jours->headerData(c, Qt::Horizontal).toString();
        premier << jours->index(0, c).data().toString();
        dernier << jours->index(6, c).data().toString();
    }
    QCOMPARE(entetes,
             QStringList({ "Date", "Mixte confirmés", "Mixte contactés", "Phone confirmés", "Phone contactés",
                           "CW confirmés", "CW contactés" }));
    QCOMPARE(premier, QStringList({ "03/01/2024", "1", "1", "0", "0", "1", "1" }));
    QCOMPARE(dernier, QStringList({ "01/03/2024", "15", "18", "8", "10", "5", "6" }));
    QVERIFY(b.messages.shown.isEmpty());
}

// The grid's total row must match, class by class, the confirmed count of the award window for
// that class, on the fixture and on the same lines all marked confirmed.
void TestStatistiquesFenetre::grilleEtFenetreDesDiplomes()
{
    // The grid's total row against the award window of each class on the same log: the fixture,
    // then every QSO confirmed.
    for (bool toutConfirme : { false, true }) {
        QStringList lignes = fixture();
        if (toutConfirme) {
            for (QString& l : lignes)
                l[Ligne_QSO::QSL.debut - 1] = '*';
        }
        Banc b(test::crlf(lignes));
        b.ouvrir();
        for (int c = 0; c < Statistiques::NombreClasses; ++c) {
            Diplomes_Mixtes diplome(b.session, Statistiques::classes()[size_t(c)].titre, {});
            const QString total = b.caseGrille(Statistiques::RangTotal, c);
            // Only the part before " / " is compared: the confirmed count.
            QCOMPARE(total.section(" / ", 0, 0), QString::number(diplome.decompte().confirmes));
        }
    }
    Banc b;
    b.ouvrir();
    QCOMPARE(b.caseGrille(4, 1), QStringLiteral("5 / 6"));
    QCOMPARE(b.caseGrille(4, 1, Qt::AccessibleTextRole), QStringLiteral("5 confirmés sur 6 contactés"));
    // The grid total is read on its own here: 16 / 19, not the levels row's 15 / 18.
    QCOMPARE(b.caseGrille(Statistiques::RangTotal, 0), QStringLiteral("16 / 19"));
    QCOMPARE(b.w<QTableView>("Grille_Bandes")->model()->headerData(2, Qt::Vertical).toString(),
             QStringLiteral("7.0 Mhz"));
    // Nothing worked: white; worked and nothing confirmed: light yellow; confirmed: green.
    QCOMPARE(b.caseGrille(0, 0, Qt::BackgroundRole), QColor(255, 255, 255).name());
    QCOMPARE(b.caseGrille(1, 1, Qt::BackgroundRole), QColor(255, 255, 128).name());
    const QColor vert = b.w<QTableView>("Grille_Bandes")->model()->index(4, 0).data(Qt::BackgroundRole).value<QColor>();
    // The green is checked by its dominant channel, not by an exact shade.
    QVERIFY2(vert.green() > vert.red() && vert.green() > vert.blue(), qPrintable(vert.name()));
}

// rang is the grid row (4 is 14 Mhz, 2 is 7.0 Mhz), classe the column, rangs the log rows the list
// must show in that order; each title's QSO count equals the number of rows, 6 for the first case.
void TestStatistiquesFenetre::caseListeSesQso_data()
{
    QTest::addColumn<bool>("clavier");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("classe");
    QTest::addColumn<QList<int>>("rangs");
    QTest::addColumn<QString>("titre");
    QTest::newRow("click, 14 Mhz phone") << false << 4 << 1 << QList<int> { 0, 5, 6, 7, 16, 18 }
                                         << "14 Mhz, classe Phone : 6 QSO, 5 confirmés";
    QTest::newRow("Enter, 7.0 Mhz CW") << true << 2 << 2 << QList<int> { 1, 17 }
                                       << "7.0 Mhz, classe CW : 2 QSO, 1 confirmés";
    QTest::newRow("Enter, other bands") << true << int(Statistiques::RangAutres) << 0 << QList<int> { 15 }
                                        << "Autres, classe Mixte : 1 QSO, 1 confirmés";
}

void TestStatistiquesFenetre::caseListeSesQso()
{
    QFETCH(bool, clavier);
    QFETCH(int, rang);
    QFETCH(int, classe);
    QFETCH(QList<int>, rangs);
    QFETCH(QString, titre);
    Banc b;
    b.ouvrir();
    b.w<QTabWidget>("Onglets_Statistiques")->setCurrentIndex(Statistiques_DID::PageBandes);
    auto* grille = b.w<QTableView>("Grille_Bandes");
    const QModelIndex cellule = grille->model()->index(rang, classe);
    // By keyboard, making the cell current lists nothing; only Return opens it. A mouse click
    // opens the cell at once.
    if (clavier) {
        grille->setFocus();
        grille->setCurrentIndex(cellule);
        QVERIFY(b.qsoListes().isEmpty());
        QTest::keyClick(grille, Qt::Key_Return);
    } else {
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(cellule).center());
    }
    QStringList attendues;
    for (int r : rangs)
        attendues << b.ligneListe(r);
    QCOMPARE(b.qsoListes(), attendues);
    QCOMPARE(b.w<QLabel>("Titre_QSO_Case")->text(), titre);
}

// Cell 7.0 Mhz, CW lists log rows 1 and 17; Return on the list's second entry hands row 17 to the
// callback, not the list position.
void TestStatistiquesFenetre::qsoChoisiMontreDansLaListe()
{
    Banc b;
    b.ouvrir();
    b.w<QTabWidget>("Onglets_Statistiques")->setCurrentIndex(Statistiques_DID::PageBandes);
    auto* grille = b.w<QTableView>("Grille_Bandes");
    grille->setCurrentIndex(grille->model()->index(2, 2));
    QTest::keyClick(grille, Qt::Key_Return);
    auto* liste = b.w<QListView>("QSO_Case");
    liste->setFocus();
    liste->setCurrentIndex(liste->model()->index(1, 0));
    QTest::keyClick(liste, Qt::Key_Return);
    QCOMPARE(b.montres, QList<int>({ 17 }));
}

// A confirmed CW QSO on 7.0 Mhz in a new department raises the CW row from 5 / 6 / 2 to 6 / 7 / 3
// and the open cell from 1 / 2 to 2 / 3; its date, 02/03/24, falls after the last day 01/03/2024,
// so the days table gains a row, 7 to 8.
void TestStatistiquesFenetre::suitLeJournal()
{
    // A save, then its undo: the window shows each new state without being opened again, the
    // cell chosen too.
    Banc b;
    b.ouvrir();
    auto* grille = b.w<QTableView>("Grille_Bandes");
    grille->setCurrentIndex(grille->model()->index(2, 2));
    QTest::keyClick(grille, Qt::Key_Return);
    QCOMPARE(b.qsoListes().size(), 2);
    Ligne_QSO::Valeurs v;
    v.ind = "F5NEW";
    v.dpt = "29";
    v.ref = "29001A";
    v.date = "02/03/24";
    v.heure = "08:00";
    v.mode = "CW";
    v.bande = "7.0 Mhz";
    v.rst = "599";
    v.rste = "599";
    v.qsl = true;
    QVERIFY(b.log.Ajouter_QSO(Ligne_QSO::formater(v)));
    QCOMPARE(b.rangee(2), QStringList({ "CW", "6", "7", "3", "pas encore", "pas encore", "pas encore", "pas encore" }));
    QCOMPARE(b.caseGrille(2, 2), QStringLiteral("2 / 3"));
    // The new QSO appears as log row 19, after the fixture's rows, and joins the list already
    // open.
    QCOMPARE(b.qsoListes(), QStringList({ b.ligneListe(1), b.ligneListe(17), b.ligneListe(19) }));
    QCOMPARE(b.w<QTableView>("Chiffres_Jours")->model()->rowCount(), 8);
    QVERIFY(b.w("Courbes")->accessibleDescription().contains("CW : 6 confirmés, 7 contactés, 3 départements"));

    // The undo must restore every figure, and the cell stays open with its two QSOs.
    QVERIFY(b.log.annulerDerniereModification());
    QCOMPARE(b.rangee(2), QStringList({ "CW", "5", "6", "2", "pas encore", "pas encore", "pas encore", "pas encore" }));
    QCOMPARE(b.caseGrille(2, 2), QStringLiteral("1 / 2"));
    QCOMPARE(b.qsoListes().size(), 2);
    QCOMPARE(b.w<QTableView>("Chiffres_Jours")->model()->rowCount(), 7);
}

// The name proposed always ends in .png and carries the call sign and the page; the chart's
// numbers page saves the chart. PNG rows leave texte empty, since only SVG text is searched.
void TestStatistiquesFenetre::enregistreUneImage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("suffixe");
    QTest::addColumn<QString>("nom"); // proposed, then saved under it with that suffix
    QTest::addColumn<QString>("texte"); // a text the SVG holds
    QTest::newRow("chart, PNG") << int(Statistiques_DID::PageChasse) << "png"
                                << "F1STA_Statistiques_Chasse_05_12_26"
                                << "";
    QTest::newRow("chart, SVG") << int(Statistiques_DID::PageChasse) << "svg"
                                << "F1STA_Statistiques_Chasse_05_12_26"
                                << "La chasse de F1STA";
    QTest::newRow("numbers page: the chart, SVG") << int(Statistiques_DID::PageJours) << "svg"
                                                  << "F1STA_Statistiques_Chasse_05_12_26"
                                                  << "Mixte confirmés";
    QTest::newRow("grid, PNG") << int(Statistiques_DID::PageBandes) << "png"
                               << "F1STA_Statistiques_Bandes_05_12_26"
                               << "";
    QTest::newRow("grid, SVG") << int(Statistiques_DID::PageBandes) << "svg"
                               << "F1STA_Statistiques_Bandes_05_12_26"
                               << "16 / 19";
}

void TestStatistiquesFenetre::enregistreUneImage()
{
    QFETCH(int, page);
    QFETCH(QString, suffixe);
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    Banc b;
    Statistiques_DID* f = b.ouvrir();
    b.w<QTabWidget>("Onglets_Statistiques")->setCurrentIndex(page);
    QString propose;
    // Records the path proposed and answers the same path with the suffix swapped, so
    // F1STA_Statistiques_Chasse_05_12_26.png comes back as .svg when suffixe is svg.
    f->choisirFichier = [&](QWidget*, const QString& p) {
        propose = p;
        return QFileInfo(p).path() + "/" + QFileInfo(p).completeBaseName() + "." + suffixe;
    };
    QTest::mouseClick(b.w<QPushButton>("Enregistrer"), Qt::LeftButton);
    QCOMPARE(propose, b.dossier.file(nom + ".png"));
    const QString fichier = nom + "." + suffixe;
    QCOMPARE(b.messages.shown, QStringList({ "Fichier enregistré sous le nom : " + fichier }));
    const QByteArray octets = b.dossier.read(fichier);
    if (suffixe == "png") {
        // The eight-byte PNG signature, then a 1200 × 750 image; more than two colours once
        // indexed means something was drawn on the background.
        QVERIFY(octets.startsWith("\x89PNG\r\n\x1a\n"));
        QImage image;
        QVERIFY(image.loadFromData(octets, "PNG"));
        QCOMPARE(image.size(), QSize(1200, 750));
        // Drawn: not a blank page.
        QVERIFY(image.convertToFormat(QImage::Format_Indexed8).colorCount() > 2);
    } else {
        QXmlStreamReader xml(octets);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
        // Reads to the end so that an XML error anywhere in the file is caught, not just in the
        // opening element.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QSvgRenderer rendu(octets);
        QVERIFY(rendu.isValid());
        QCOMPARE(rendu.viewBox(), QRect(0, 0, 1200, 750));
        QVERIFY2(QString::fromUtf8(octets).contains(texte), qPrintable(texte));
    }
}

// A path in a folder that does not exist: one message naming the file, no success message, and no
// file left.
void TestStatistiquesFenetre::enregistrementImpossible()
{
    // A folder that does not exist: the operator is told, and nothing is announced as saved.
    Banc b;
    Statistiques_DID* f = b.ouvrir();
    const QString chemin = b.dossier.file("absent/image.svg");
    f->choisirFichier = [&](QWidget*, const QString&) { return chemin; };
    QTest::mouseClick(b.w<QPushButton>("Enregistrer"), Qt::LeftButton);
    QCOMPARE(b.messages.shown.size(), 1);
    QVERIFY2(b.messages.shown.first().contains("image.svg"), qPrintable(b.messages.shown.first()));
    QVERIFY(!b.messages.shown.first().startsWith("Fichier enregistré"));
    QVERIFY(!QFile::exists(chemin));
    // Given up in the dialog: nothing.
    b.messages.clear();
    // An empty path stands for a dialog given up, which must stay silent.
    f->choisirFichier = [](QWidget*, const QString&) { return QString(); };
    QTest::mouseClick(b.w<QPushButton>("Enregistrer"), Qt::LeftButton);
    QVERIFY(b.messages.shown.isEmpty());
}

// Each page gets a fresh window; fichierImpression sends the print to a PDF file, checked for its
// header and at least one page object.
void TestStatistiquesFenetre::imprime()
{
    // Each figure prints (here to a PDF file in place of the printer).
    for (int page : { int(Statistiques_DID::PageChasse), int(Statistiques_DID::PageBandes) }) {
        Banc b;
        Statistiques_DID* f = b.ouvrir();
        b.w<QTabWidget>("Onglets_Statistiques")->setCurrentIndex(page);
        f->fichierImpression = b.dossier.file("page.pdf");
        QTest::mouseClick(b.w<QPushButton>("Imprimer"), Qt::LeftButton);
        QVERIFY(b.messages.shown.isEmpty());
        const QByteArray pdf = b.dossier.read("page.pdf");
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.contains("/Type /Page"));
    }
}

// nullptr opens the window without charts; printing refuses with one message, while saving the
// grid still writes a 1200-pixel-wide image.
void TestStatistiquesFenetre::sansLeModule()
{
    // Without the module the window still opens with its tables; the chart's numbers read as
    // text where the chart would be.
    Banc b;
    b.ouvrir(nullptr);
    QCOMPARE(b.w<QLabel>("Sans_Graphique")->text(), Statistiques::resume(Statistiques::progression(fixture())));
    QCOMPARE(b.rangee(0).at(1), QStringLiteral("15"));
    QTest::mouseClick(b.w<QPushButton>("Imprimer"), Qt::LeftButton);
    QCOMPARE(b.messages.shown.size(), 1);
    QVERIFY(b.messages.shown.first().startsWith("L'impression passe par le module des graphiques"));
    // The grid is drawn without the module.
    b.messages.clear();
    b.w<QTabWidget>("Onglets_Statistiques")->setCurrentIndex(Statistiques_DID::PageBandes);
    QVERIFY(b.fenetre->enregistrer(b.dossier.file("grille.png")));
    QCOMPARE(QImage(b.dossier.file("grille.png")).width(), 1200);
}

// Confirmed when i % 3 == 0: 0, 3, … 99996, so 33333 of 99999; departments 1 + i % 95 give 95;
// dates advance every 27 QSOs, and the last i, 99998, gives day 3703, hence 3704 rows of days.
void TestStatistiquesFenetre::journalDe99999Qso()
{
    // 99,999 QSOs over ten years, on every band, in the three modes, a third confirmed.
    QStringList lignes;
    lignes.reserve(99999);
    const QDate debut(2015, 1, 1);
    for (int i = 0; i < 99999; ++i) {
        Ligne_QSO::Valeurs v;
        v.ind = QStringLiteral("F%1").arg(i % 9000, 4, 10, QLatin1Char('0'));
        v.dpt = QStringLiteral("%1").arg(1 + i % 95, 2, 10, QLatin1Char('0'));
        v.ref = v.dpt + QStringLiteral("%1A").arg(i % 500, 3, 10, QLatin1Char('0'));
        v.date = debut.addDays(i / 27).toString("dd/MM/yy");
        v.heure = "12:00";
        v.mode = modes().at(i % 3);
        v.bande = bandes().at(i % 12);
        v.qsl = i % 3 == 0;
        lignes << Ligne_QSO::formater(v);
    }
    // The generated lines are joined with CRLF into one log file before it is loaded.
    Banc b(test::crlf(lignes));
    QCOMPARE(b.log.modele()->nombre(), 99999);
    b.ouvrir();
    QCOMPARE(b.caseGrille(Statistiques::RangTotal, 0), QStringLiteral("33333 / 99999"));
    QCOMPARE(b.w<QTableView>("Chiffres_Jours")->model()->rowCount(), 3704);
    QCOMPARE(b.rangee(0).mid(0, 5), QStringList({ "Mixte", "33333", "99999", "95", "02/01/2015" }));
    QVERIFY(b.messages.shown.isEmpty());
}

QTEST_MAIN(TestStatistiquesFenetre)
#include "tst_statistiques_fenetre.moc"
