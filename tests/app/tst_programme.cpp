// The program as it is assembled: the main window with every window and tool plugged into its
// menus and buttons.

#include "Banc.h"

#include "ServeurHttpTest.h"
#include "app/Application.h"
#include "app/Branchements.h"
#include "platform/Downloader.h"
#include "ui/Aff_Contacte.h"
#include "ui/Carte_Acti_DID.h"
#include "ui/Diplomes_Mixtes.h"
#include "ui/Liste_HF.h"
#include "ui/Recherche_Indicatif.h"
#include "ui/Spots_DID.h"
#include "ui/Statistiques_DID.h"
#include "webviews/ProcessusWeb.h"

#include "logstore/Demarrage.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <unistd.h>

using namespace vyr;
using namespace vyr::test;

namespace {

// Answers every request with the list given, and remembers the addresses asked for.
class TelechargeurFactice : public IDownloader
{
public:
    QByteArray corps;
    QList<QUrl> demandes;
    Reponse get(const QUrl& url) override
    {
        demandes << url;
        Reponse r;
        r.issue = Reponse::Issue::Recue;
        r.statut = 200;
        r.corps = corps;
        return r;
    }
};

struct Programme : Banc
{
    TelechargeurFactice reseau;
    Branchements* branchements = nullptr;

    void lancer()
    {
        session = std::make_unique<Session>(dossier.path(), reglages, messages, horloge);
        log = std::make_unique<LogStore>(*session);
        main = std::make_unique<Main>(*session, *log);
        branchements = new Branchements(*main, *session, *log, reseau);
        main->demarrer();
    }
    void declencher(const char* action) { w<QAction>(action)->trigger(); }
};

const QStringList kLog = {
    ligne("F5ABC", "93", "JEAN", "93001A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "57", "A. ABBAYE", true),
    ligne("ON4XY", "2a", "", "2A001B", "13/05/14", "10:00", "CW", "7.0 Mhz", "599", "599", "B.", true),
    ligne("F6ZZZ", "75", "PAUL", "75001A", "14/05/14", "09:00", "SSB", "14 Mhz", "59", "59", "C.", false),
};

// The real program, started as its own process on folders of the test (XDG_DATA_HOME and
// XDG_CONFIG_HOME), with the probe that writes down and closes each message box it shows.
struct ProgrammeReel
{
    QTemporaryDir racine;
    QString donnees() const { return racine.filePath("data/VYR_DID"); }
    QString reglages() const { return racine.filePath("config/VYR_DID/DID.ini"); }
    QString journal() const { return racine.filePath("sonde.txt"); }

    ProgrammeReel() { QDir().mkpath(donnees()); }

    // Runs it to its end; the lines the probe wrote. -1 when it did not end by itself.
    int lancer(QStringList* lignes)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", racine.filePath("data"));
        env.insert("XDG_CONFIG_HOME", racine.filePath("config"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QPA_GENERIC_PLUGINS", "vyrsonde");
        env.insert("QT_PLUGIN_PATH", VYR_SONDES);
        env.insert("VYR_SONDE_JOURNAL", journal());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(VYR_PROGRAMME, {});
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        QFile f(journal());
        if (f.open(QIODevice::ReadOnly))
            *lignes = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

// The libraries of the browser engine and of what it brings (Qt Quick, Qml) mapped in this process.
QStringList moteurCharge()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    const QRegularExpression moteur(QStringLiteral("libQt6(WebEngine|Quick|Qml)[^/]*$"));
    QStringList trouves;
    const QList<QByteArray> lignes = maps.readAll().split('\n');
    for (const QByteArray& ligne : lignes) {
        const QString l = QString::fromUtf8(ligne);
        if (moteur.match(l).hasMatch() && !trouves.contains(l.section(QLatin1Char(' '), -1)))
            trouves << l.section(QLatin1Char(' '), -1);
    }
    return trouves;
}

// The libraries of Qt Charts and of the program's charts module mapped in this process, by name
// without version ("libQt6Charts").
QStringList graphiquesCharges()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    const QRegularExpression graphiques(QStringLiteral("(libQt6Charts|libvyr_graphiques)[^/]*$"));
    QStringList trouves;
    for (const QByteArray& ligne : maps.readAll().split('\n')) {
        const QString nom = QString::fromUtf8(ligne).section(QLatin1Char(' '), -1);
        const QString sansVersion = QFileInfo(nom).fileName().section(QStringLiteral(".so"), 0, 0);
        if (graphiques.match(nom).hasMatch() && !trouves.contains(sansVersion))
            trouves << sansVersion;
    }
    trouves.sort();
    return trouves;
}

// Whether any library of the program itself is mapped: the check above reads the right table.
bool widgetsCharges()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Widgets");
}

constexpr int kAttenteWeb = 30000; // the engine starts slowly on a busy machine

QByteArray page(const QByteArray& chemin)
{
    if (chemin == "/favicon.ico")
        return QByteArray();
    return "<html><head><title>page " + chemin + "</title></head><body>" + chemin + "</body></html>";
}

} // namespace

class TestProgramme : public QObject
{
    Q_OBJECT
private slots:
    void everyEntryIsPlugged();
    void searchResultLeadsBackToTheQso();
    void identiteDeLApplication();
    void windowsExistOnce();
    void awardClassAndListTitle();
    void adifFromTheMenu();
    void referenceListUpdatedAtStartWhenAsked();
    void programmeReelJournalIllisible();
    void programmeReelDejaOuvert();
    void keysOpenEachWindowAndEscapeClosesIt_data();
    void keysOpenEachWindowAndEscapeClosesIt();
    void keysForExportAndNewStation();
    void spotsByCtrlDAndEscape();
    void statisticsLoadTheChartsWhenTheyOpen();
    void webWindowsInTheirOwnProcess();
    void webWindowFailsToStart_data();
    void webWindowFailsToStart();
};

void TestProgramme::everyEntryIsPlugged()
{
    // Each entry of the main window is an action that the assembled program plugs something into;
    // the menu entries among them keep their objectNames.
    Programme p;
    p.station("F4XYZ", kLog);
    p.lancer();
    QCOMPARE(p.branchements->entreesLibres(), QStringList());
    for (int i = 0; i < Main::kNombreEntrees; ++i)
        QVERIFY(p.main->entree(Main::Entree(i)) != nullptr);
    QCOMPARE(p.main->entree(Main::Entree::Adif), p.w<QAction>("Mnu_ADIF"));
    QCOMPARE(p.main->entree(Main::Entree::Reglement), p.w<QAction>("Mnu_Reglement"));
}

void TestProgramme::searchResultLeadsBackToTheQso()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    QTest::mouseClick(p.w<QPushButton>("Rechercher"), Qt::LeftButton);
    QPointer<Recherche_Indicatif> recherche = p.branchements->recherche;
    QVERIFY(recherche);
    QVERIFY(recherche->isVisible());
    auto* indica = recherche->findChild<QLineEdit*>("Indica");
    QTest::keyClicks(indica, "on4");
    QTest::keyClick(indica, Qt::Key_Return);
    auto* resultats = recherche->findChild<QListWidget*>("QSO_Effectues");
    QCOMPARE(resultats->count(), 1);
    QVERIFY(resultats->item(0)->text().startsWith("    2  ON4XY"));
    const QRect r = resultats->visualItemRect(resultats->item(0));
    QTest::mouseClick(resultats->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(resultats->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(p.liste()->currentIndex().row(), 1);
    QCOMPARE(p.l("Ind_A")->text(), QStringLiteral("ON4XY"));
    QCOMPARE(p.l("Ref_A")->text(), QStringLiteral("2A001B"));
    QTRY_VERIFY(!recherche); // closed and gone
}

// The program's name is its window class, which its desktop entry names; its windows carry the
// packaged icon and name their desktop entry; Qt's own texts (dates, dialogs) are French.
void TestProgramme::identiteDeLApplication()
{
    const QString nom = QApplication::applicationName();
    const QString bureau = QGuiApplication::desktopFileName();
    const QIcon icone = QApplication::windowIcon();
    const QLocale langue;
    QTranslator traduction;
    preparerApplication(traduction);
    const QString nomPris = QApplication::applicationName();
    const QString bureauPris = QGuiApplication::desktopFileName();
    const bool iconeDessinee = !QApplication::windowIcon().pixmap(64, 64).isNull();
    const QString date = QLocale().toString(QDate(2024, 2, 29), QStringLiteral("dddd d MMMM yyyy"));
    QString iconeFenetre;
    {
        Programme p;
        p.station("F1TST", kLog);
        p.lancer();
        iconeFenetre = p.main->windowIcon().isNull() ? QString() : QStringLiteral("icon");
    }
    QApplication::removeTranslator(&traduction);
    QApplication::setApplicationName(nom);
    QGuiApplication::setDesktopFileName(bureau);
    QApplication::setWindowIcon(icone);
    QLocale::setDefault(langue);

    QCOMPARE(nomPris, QStringLiteral("VYR_DID"));
    QCOMPARE(bureauPris, QStringLiteral(VYR_ID_APPLI));
    QVERIFY(iconeDessinee);
    QCOMPARE(iconeFenetre, QStringLiteral("icon"));
    QCOMPARE(date, QString::fromUtf8("jeudi 29 février 2024"));
    QFile entree(QStringLiteral(VYR_ENTREE_BUREAU));
    QVERIFY(entree.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(entree.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lignes.contains(QStringLiteral("StartupWMClass=") + nomPris));
    QVERIFY(lignes.contains(QStringLiteral("Icon=") + bureauPris));
}

void TestProgramme::windowsExistOnce()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.declencher("Mnu_O_Contacte");
    p.declencher("Mnu_Carte_HB");
    QWidget* contactes = p.branchements->contactes;
    QWidget* carte = p.branchements->carte;
    QVERIFY(contactes && contactes->isVisible());
    QVERIFY(carte && carte->isVisible());
    // Asked again, the same windows come forward.
    p.declencher("Mnu_O_Contacte");
    p.declencher("Mnu_Carte_HB");
    QCOMPARE(static_cast<QWidget*>(p.branchements->contactes), contactes);
    QCOMPARE(static_cast<QWidget*>(p.branchements->carte), carte);
    QCOMPARE(contactes->findChild<QLabel*>("Compt_C")->text(), QStringLiteral("3"));
    // Closed, it is computed again at the next opening.
    contactes->close();
    QTRY_VERIFY(!p.branchements->contactes);
    p.declencher("Mnu_O_Contacte");
    QVERIFY(p.branchements->contactes);
    QVERIFY(p.branchements->contactes != contactes);
}

void TestProgramme::awardClassAndListTitle()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.declencher("Mnu_Dip_CW");
    QVERIFY(p.branchements->diplomes);
    QCOMPARE(p.branchements->diplomes->classeDiplome(), QStringLiteral("Diplome Chasseur CW"));
    // Asked again with another class, the open window keeps its own.
    p.declencher("Mnu_Dip_Mixte");
    QCOMPARE(p.branchements->diplomes->classeDiplome(), QStringLiteral("Diplome Chasseur CW"));
    p.branchements->diplomes->close();
    QTRY_VERIFY(!p.branchements->diplomes);
    p.declencher("Mnu_Dip_Mixte");
    QCOMPARE(p.branchements->diplomes->classeDiplome(), QStringLiteral("Diplome Chasseur Mixte"));
}

void TestProgramme::adifFromTheMenu()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.messages.clear();
    p.declencher("Mnu_ADIF");
    QCOMPARE(p.messages.shown,
             QStringList { QString::fromUtf8("Le fichier a été enregistré sous le nom : F1TST_DID.adi") });
    const QByteArray adi = p.dossier.read("F1TST_DID.adi");
    QVERIFY(adi.startsWith("Exportation du log de la station F1TST au format ADIF\r\n"));
    QCOMPARE(adi.count("<eor>\r\n"), 3);
}

void TestProgramme::referenceListUpdatedAtStartWhenAsked()
{
    Programme p;
    p.station("F1TST", kLog);
    p.reglages.ecrire(Reglage::MajAuto, "Oui", "F1TST");
    p.reglages.ecrire(Reglage::ServeurListe, "http://127.0.0.1:9");
    p.reseau.corps = "Rev 012 01/12/26\r\n93001A;PARIS;ABBAYE;\r\n";
    p.lancer();
    QCOMPARE(p.reseau.demandes.size(), 1);
    QCOMPARE(p.reseau.demandes.first().path(), QStringLiteral("/files/Liste_Ouvrages.csv"));
    QVERIFY2(p.messages.shown.contains(QString::fromUtf8("La liste des sites à été mise à jour   Rev 012 01/12/26")),
             qPrintable(p.messages.shown.join(" | ")));
    QCOMPARE(p.dossier.read("Liste_Ouvrages.csv"), p.reseau.corps);
    QCOMPARE(p.reglages.lire(Reglage::RevisionListe, "F1TST"), QStringLiteral("Rev 012 01/12/26"));
}

// The program as built: the French translation of the standard buttons is installed, the
// leftovers of a crash are removed, and a log that cannot be read ends it after its message.
void TestProgramme::programmeReelJournalIllisible()
{
    ProgrammeReel r;
    {
        SettingsStore s(r.reglages());
        s.ecrire(Reglage::IndicatifStation, "F1ABC");
    }
    QVERIFY(QDir(r.donnees()).mkdir("F1ABC_DID.log"));
    for (const char* reste : { "Temporaire.txt", "Temporaire6.txt" }) {
        QFile f(QDir(r.donnees()).filePath(reste));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QFile copie(r.reglages() + ".AbC123");
    QVERIFY(copie.open(QIODevice::WriteOnly));
    copie.close();

    QStringList lignes;
    QCOMPARE(r.lancer(&lignes), 75);
    QCOMPARE(lignes, QStringList({ "Boutons standard\tOui|Non", QString::fromUtf8("VYR_DID\tErreur N° 75\tOK") }));
    QVERIFY(!QFile::exists(QDir(r.donnees()).filePath("Temporaire.txt")));
    QVERIFY(!QFile::exists(QDir(r.donnees()).filePath("Temporaire6.txt")));
    QVERIFY(!QFile::exists(r.reglages() + ".AbC123"));
    QVERIFY(QFileInfo(QDir(r.donnees()).filePath("F1ABC_DID.log")).isDir());
}

// A second copy on the same data folder is refused with its message, and touches nothing.
void TestProgramme::programmeReelDejaOuvert()
{
    ProgrammeReel r;
    {
        SettingsStore s(r.reglages());
        s.ecrire(Reglage::IndicatifStation, "F1ABC");
    }
    const QByteArray log = test::crlf(kLog);
    QFile f(QDir(r.donnees()).filePath("F1ABC_DID.log"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(log);
    f.close();
    QFile scratch(QDir(r.donnees()).filePath("Temporaire.txt")); // the first copy is writing
    QVERIFY(scratch.open(QIODevice::WriteOnly));
    scratch.close();
    VerrouDossier::Issue issue;
    const auto premiereCopie = VerrouDossier::prendre(r.donnees(), &issue);
    QCOMPARE(issue, VerrouDossier::Issue::Pris);

    QStringList lignes;
    QCOMPARE(r.lancer(&lignes), 1);
    const QString refus = QString::fromUtf8("VYR_DID est déjà ouvert sur ce dossier de données :\\n%1\\n\\n"
                                            "Utilisez la fenêtre déjà ouverte : deux copies du programme pourraient "
                                            "écraser le journal l'une de l'autre.")
                              .arg(QDir::toNativeSeparators(r.donnees()));
    QCOMPARE(lignes, QStringList({ "Boutons standard\tOui|Non", "VYR_DID\t" + refus + "\tOK" }));
    QVERIFY(QFile::exists(QDir(r.donnees()).filePath("Temporaire.txt")));
    QFile relu(f.fileName());
    QVERIFY(relu.open(QIODevice::ReadOnly));
    QCOMPARE(relu.readAll(), log);
}

// Ctrl and a key, typed while the call-sign field has the focus, opens the window; Escape in it
// closes it and the main window keeps the entry typed so far.
void TestProgramme::keysOpenEachWindowAndEscapeClosesIt_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("fenetre");
    QTest::newRow("search") << int(Qt::Key_F) << "Recherche_Indicatif";
    QTest::newRow("contacted list") << int(Qt::Key_L) << "Aff_Contacte";
    QTest::newRow("map") << int(Qt::Key_M) << "Carte_Acti_DID";
    QTest::newRow("mixed award") << int(Qt::Key_1) << "Diplomes_Mixtes";
    QTest::newRow("phone award") << int(Qt::Key_2) << "Diplomes_Mixtes";
    QTest::newRow("CW award") << int(Qt::Key_3) << "Diplomes_Mixtes";
}

void TestProgramme::keysOpenEachWindowAndEscapeClosesIt()
{
    QFETCH(int, touche);
    QFETCH(QString, fenetre);
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.main.get()));
    p.taper(p.l("Ind_A"), "f5");
    QTest::keyClick(p.l("Ind_A"), Qt::Key(touche), Qt::ControlModifier);
    QPointer<QWidget> w = p.main->findChild<QWidget*>(fenetre);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isWindow());
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w.data());
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
    QTRY_VERIFY(!w); // closed and gone
    QCOMPARE(p.l("Ind_A")->text(), QStringLiteral("F5"));
    QVERIFY(p.messages.shown.isEmpty());
}

// The statistics window (Ctrl+4) loads Qt Charts through the program's charts module when it
// first opens, and not before; it follows the log from then on.
void TestProgramme::statisticsLoadTheChartsWhenTheyOpen()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.branchements->dossiersModules = QStringList { QStringLiteral(VYR_DOSSIER_MODULES) };
    QVERIFY(widgetsCharges());
    QCOMPARE(graphiquesCharges(), QStringList());
    p.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.main.get()));
    QTest::keyClick(p.l("Ind_A"), Qt::Key_4, Qt::ControlModifier);
    QPointer<Statistiques_DID> w = p.branchements->statistiques;
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->findChild<QWidget*>("Courbes"));
    QCOMPARE(graphiquesCharges(), QStringList({ "libQt6Charts", "libvyr_graphiques" }));
    QCOMPARE(w->grille().at(Statistiques::RangTotal, 0).confirmes, 2);
    // The log changes: the window shows it.
    QVERIFY(p.log->Ajouter_QSO(
        ligne("F5NEW", "29", "", "29001A", "15/05/14", "11:00", "CW", "7.0 Mhz", "599", "599", "D.", true)));
    QCOMPARE(w->grille().at(Statistiques::RangTotal, 0).confirmes, 3);
    // Asked again: the same window.
    p.declencher("Mnu_Statistiques");
    QCOMPARE(p.branchements->statistiques.data(), w.data());
    QVERIFY(p.messages.shown.isEmpty());
    // Escape closes it.
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w.data());
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
    QTRY_VERIFY(!w);
}

// Ctrl+Maj+S exports the log; Ctrl+N opens the station dialog, which Escape closes.
void TestProgramme::keysForExportAndNewStation()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(p.main.get()));
    p.messages.clear();
    QTest::keyClick(p.l("Ind_A"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p.messages.shown,
             QStringList { QString::fromUtf8("Le fichier a été enregistré sous le nom : F1TST_DID.adi") });
    QCOMPARE(p.dossier.read("F1TST_DID.adi").count("<eor>\r\n"), 3);

    QTest::keyClick(p.l("Ind_A"), Qt::Key_N, Qt::ControlModifier);
    QPointer<QWidget> station = p.main->findChild<QWidget*>("Station");
    QVERIFY(station);
    QVERIFY(station->isVisible());
    station->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), station.data());
    QTest::keyClick(station->focusWidget() ? station->focusWidget() : station.data(), Qt::Key_Escape);
    QTRY_VERIFY(!station || !station->isVisible());
    QCOMPARE(p.session->indicatif(), QStringLiteral("F1TST"));
}

// Ctrl+D opens "Spots DID" (here without a node address, which it says) and Escape closes it.
void TestProgramme::spotsByCtrlDAndEscape()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(p.main.get()));
    p.taper(p.l("Ind_A"), "f5");
    QTest::keyClick(p.l("Ind_A"), Qt::Key_D, Qt::ControlModifier);
    QPointer<QWidget> w(p.branchements->spots.data());
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(p.messages.shown,
             QStringList({ QString::fromUtf8("L'adresse « Serveur de spots (DX-cluster) » n'est pas réglée.\n"
                                             "Indiquez-la dans le menu Options, « Adresses des serveurs… », sous la "
                                             "forme serveur:port.") }));
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w.data());
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
    QTRY_VERIFY(!w || !w->isVisible());
    QCOMPARE(p.l("Ind_A")->text(), QStringLiteral("F5"));
}

void TestProgramme::webWindowsInTheirOwnProcess()
{
#ifndef VYR_WEB_PROGRAMME
    QSKIP("built without the browser engine");
#else
    test::ServeurHttp serveur;
    serveur.pages = page;
    Programme p;
    p.station("F1TST", kLog);
    p.reglages.ecrire(Reglage::ServeurCluster, serveur.base());
    p.reglages.ecrire(Reglage::ServeurReglement, serveur.base());
    p.reglages.ecrire(Reglage::BandeCluster, "12", "F1TST");
    p.lancer();
    QVERIFY(widgetsCharges());
    QCOMPARE(moteurCharge(), QStringList());

    // The real web windows' program shows the cluster's page for the stored band...
    p.branchements->cluster->setProgramme(QStringLiteral(VYR_WEB_PROGRAMME));
    p.branchements->reglement->setProgramme(QStringLiteral(VYR_WEB_PROGRAMME));
    QSignalSpy demarres(p.branchements->cluster, &ProcessusWeb::demarre);
    p.declencher("Mnu_Cluster");
    QTRY_VERIFY_WITH_TIMEOUT(p.branchements->cluster->prete(), kAttenteWeb);
    QTRY_COMPARE_WITH_TIMEOUT(serveur.chemins().count("/dxc/top_50_430_MHz.html"), 1, kAttenteWeb);
    const qint64 pid = p.branchements->cluster->pid();
    QVERIFY(pid != QCoreApplication::applicationPid());
    // ... asked again, the same window comes forward ...
    p.declencher("Mnu_Cluster");
    QCOMPARE(demarres.size(), 1);
    QCOMPARE(p.branchements->cluster->pid(), pid);
    // ... and so does the rules page, while the logbook's own process never maps the engine.
    p.declencher("Mnu_Reglement");
    QTRY_COMPARE_WITH_TIMEOUT(serveur.chemins().count("/patrimoine/did/"), 1, kAttenteWeb);
    QCOMPARE(moteurCharge(), QStringList());
    QCOMPARE(p.messages.shown, QStringList());

    // The logbook leaves: its web windows see their input close and leave by themselves, cleanly.
    const qint64 pidReglement = p.branchements->reglement->pid();
    p.branchements->cluster->setDelaiFermeture(kAttenteWeb);
    p.branchements->reglement->setDelaiFermeture(kAttenteWeb);
    QCOMPARE(p.branchements->cluster->fermer(), true);
    QCOMPARE(p.branchements->reglement->fermer(), true);
    QCOMPARE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)), false);
    QCOMPARE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pidReglement)), false);
    QCOMPARE(p.messages.shown, QStringList());
#endif
}

void TestProgramme::webWindowFailsToStart_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("message");
    const QString reste = QStringLiteral("\nLe reste du programme fonctionne normalement.");
    QTest::newRow("program missing")
        << "absent"
        << "La fenêtre « Cluster » ne peut pas s'ouvrir : le programme des fenêtres web (VYR_DID_web) est "
           "introuvable à côté de VYR_DID."
            + reste;
#ifdef VYR_WEB_PROGRAMME
    // Run by root with its sandbox, the real engine refuses to start.
    QTest::newRow("root with the sandbox")
        << "root"
        << "La fenêtre « Cluster » ne peut pas s'ouvrir : le navigateur intégré n'a pas pu démarrer (code de sortie "
           "1).\nIl refuse notamment de fonctionner sous le compte administrateur (root) : lancez VYR_DID depuis "
           "votre compte habituel."
            + reste;
#endif
}

void TestProgramme::webWindowFailsToStart()
{
    QFETCH(QString, cas);
    QFETCH(QString, message);
    Programme p;
    p.station("F1TST", kLog);
    p.reglages.ecrire(Reglage::ServeurCluster, "http://127.0.0.1:9");
    p.lancer();
    p.messages.clear();
    test::TestFolder vide;
    if (cas == QLatin1String("absent")) {
        p.branchements->cluster->setProgramme(vide.file("VYR_DID_web"));
    } else {
#ifdef VYR_WEB_PROGRAMME
        if (geteuid() != 0)
            QSKIP("the engine refuses its sandbox only under root");
        p.branchements->cluster->setProgramme(QStringLiteral(VYR_WEB_PROGRAMME));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QTWEBENGINE_DISABLE_SANDBOX");
        env.remove("QTWEBENGINE_CHROMIUM_FLAGS");
        p.branchements->cluster->setEnvironnement(env);
#endif
    }
    // A QSO half typed when the operator opens the cluster.
    QTest::keyClicks(p.l("Ind_A"), "F5AB");
    p.declencher("Mnu_Cluster");
    QTRY_COMPARE_WITH_TIMEOUT(p.messages.shown, QStringList({ message }), kAttenteWeb);
    QCOMPARE(p.branchements->cluster->enCours(), false);
    // The logbook goes on: its window, the entry as typed, and the typing goes on.
    QVERIFY(p.main->isVisible());
    QCOMPARE(p.l("Ind_A")->text(), QStringLiteral("F5AB"));
    QTest::keyClicks(p.l("Ind_A"), "C");
    QCOMPARE(p.l("Ind_A")->text(), QStringLiteral("F5ABC"));
    QCOMPARE(moteurCharge(), QStringList());
}

QTEST_MAIN(TestProgramme)
#include "tst_programme.moc"
