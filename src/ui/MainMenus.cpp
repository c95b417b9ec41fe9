// The menus of the main window and what their entries do, and the keys of the window.
//
// Every menu and entry has its letter, marked "&" in its caption: Alt and the letter opens a
// menu of the bar, the letter alone chooses an entry of the open menu. A letter is taken once
// in the same menu; the bar's letters are shared with the buttons of the entry panel, which Alt
// presses too. Letters taken, to be kept in step when an entry is added:
//   bar and buttons: F Fichier, O Options, S Station, L Liste, C Carte, U Outils, D Diplomes,
//                    T Afficher Cluster, A Aide; buttons V Valider, N Annuler, P Supprimer,
//                    I Inserer, R Rechercher
//   Fichier:         Q Quitter, E Exporter, I Importer, S Exporter au format ADIF standard,
//                    C Importer des confirmations, O Ouvrir le dossier, A Annuler la dernière
//                    modification, R Restaurer une sauvegarde
//   Options:         S Saisie des QSO, M M à J..., A Adresses des serveurs, R Radio
//     Saisie des QSO: R En temps réel, D En differé
//     M à J ...:      N Non, O Oui
//   Station:         N Nouvel Indicatif
//   Liste:           A Alphanumerique, Q QSL à recevoir, S Signaler ce QSO
//   Carte:           D des départements
//   Outils:          M Mise à jour de la liste, N Mise à jour des noms
//   Diplomes:        M mixte, P phone, C CW, S Statistiques
//   Aide:            A A_Propos, R Reglement, H Historique
// Shortcuts of the frequent actions (Ctrl with a letter that the entry fields do not use
// themselves): Ctrl+F search, Ctrl+Maj+S ADIF export, Ctrl+L contacted list, Ctrl+M map,
// Ctrl+1, 2, 3 the award classes, Ctrl+4 the statistics, Ctrl+N new station call sign, Ctrl+D the DID
// spots, Ctrl+Maj+D the spot of a QSO to the node, Ctrl+B the band field, Ctrl+Z the undo of the log's
// last change; F10 opens the menu bar.
#include "Main.h"

#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QUrl>

namespace vyr {

QAction* Main::action(QMenu* menu, const char* nom, const QString& texte)
{
    auto* a = menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    return a;
}

void Main::construireMenus()
{
    QMenuBar* barre = menuBar();
    auto menu = [&](const char* nom, const QString& texte, QMenu* dans) {
        QMenu* m = dans ? dans->addMenu(texte) : barre->addMenu(texte);
        m->setObjectName(QLatin1String(nom));
        m->menuAction()->setObjectName(QLatin1String(nom));
        return m;
    };
    // The search is a button of the panel and a shortcut, not a menu entry: its action belongs
    // to no menu. Made here, before the panel whose button triggers it.
    auto* rechercher = new QAction(this);
    rechercher->setObjectName(QStringLiteral("Action_Rechercher"));
    poserEntree(Entree::Rechercher, rechercher);

    QMenu* fichier = menu("Mnu_Fichier", QStringLiteral("&Fichier"), nullptr);
    connect(action(fichier, "Mnu_Quitter", QStringLiteral("&Quitter VYR_DID")), &QAction::triggered, this, [this] {
        if (isVisible() && !close())
            return; // the operator keeps the entry under way
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    poserEntree(Entree::Adif, action(fichier, "Mnu_ADIF", QStringLiteral("&Exporter le log au format ADIF")));
    poserEntree(Entree::ImportAdif, action(fichier, "Mnu_Import_ADIF", QStringLiteral("&Importer un fichier ADIF…")));
    poserEntree(Entree::AdifStandard,
                action(fichier, "Mnu_ADIF_Standard", QStringLiteral("Exporter au format ADIF &standard…")));
    poserEntree(Entree::ConfirmationsAdif,
                action(fichier, "Mnu_Confirmations_ADIF", QStringLiteral("Importer des &confirmations ADIF…")));
    connect(action(fichier, "Mnu_Dossier", QStringLiteral("&Ouvrir le dossier des fichiers")), &QAction::triggered,
            this, &Main::ouvrirDossier);
    fichier->addSeparator();
    QAction* annuler = action(fichier, "Mnu_Annuler", QStringLiteral("&Annuler la dernière modification du journal"));
    // Ctrl+Z reaches it when no QSO is being typed (see the entry fields' filter).
    annuler->setShortcut(QKeySequence::Undo);
    connect(annuler, &QAction::triggered, this, &Main::annulerModification);
    connect(action(fichier, "Mnu_Restaurer", QStringLiteral("&Restaurer une sauvegarde…")), &QAction::triggered, this,
            &Main::restaurerSauvegarde);

    QMenu* options = menu("Mnu_Options", QStringLiteral("&Options"), nullptr);
    QMenu* date = menu("Mnu_Date", QStringLiteral("&Saisie des QSO"), options);
    m_dateAuto = action(date, "Mnu_Date_Auto", QStringLiteral("En temps &réel"));
    m_dateMan = action(date, "Mnu_Date_Man", QStringLiteral("En &differé"));
    QMenu* maj = menu("Mnu_MaJ", QStringLiteral("&M à J de la liste des ouvrages au demarrage du programme"), options);
    m_autoNon = action(maj, "Mnu_Auto_Non", QStringLiteral("&Non"));
    m_autoOui = action(maj, "Mnu_Auto_Oui", QStringLiteral("&Oui"));
    maj->menuAction()->setEnabled(false); // switched off in this version
    for (QAction* a : { m_dateAuto, m_dateMan, m_autoNon, m_autoOui })
        a->setCheckable(true);
    // A check mark changes only through the rules below, never by the click's own toggle.
    connect(m_dateAuto, &QAction::triggered, this, [this] { choisirDateAuto(true); });
    connect(m_dateMan, &QAction::triggered, this, [this] { choisirDateAuto(false); });
    connect(m_autoOui, &QAction::triggered, this, [this] { choisirMajAuto(true); });
    connect(m_autoNon, &QAction::triggered, this, [this] { choisirMajAuto(false); });
    poserEntree(Entree::Serveurs, action(options, "Mnu_Serveurs", QStringLiteral("&Adresses des serveurs…")));

    QMenu* station = menu("Mnu_Station", QStringLiteral("&Station"), nullptr);
    connect(action(station, "Mnu_New_Indicatif", QStringLiteral("&Nouvel Indicatif")), &QAction::triggered, this,
            [this] { ouvrirStation(false); });

    QMenu* liste = menu("Mnu_Liste", QStringLiteral("&Liste"), nullptr);
    poserEntree(Entree::Contactes,
                action(liste, "Mnu_O_Contacte", QStringLiteral("&Alphanumerique des Abbayes contactés")));
    poserEntree(Entree::QslARecevoir, action(liste, "Mnu_QSL_A_Recevoir", QStringLiteral("&QSL à recevoir")));
    liste->addSeparator();
    poserEntree(Entree::Signaler, action(liste, "Mnu_Signaler", QStringLiteral("&Signaler ce QSO")));

    QMenu* carte = menu("Mnu_Carte", QStringLiteral("&Carte"), nullptr);
    poserEntree(Entree::Carte, action(carte, "Mnu_Carte_HB", QStringLiteral("des &départements contactés")));

    QMenu* outils = menu("Mnu_Outils", QStringLiteral("O&utils"), nullptr);
    poserEntree(Entree::MajOuvrages,
                action(outils, "Mnu_Maj_Ouvrages", QStringLiteral("&Mise à jour de la liste des ouvrages")));
    poserEntree(Entree::MajNomsOuvrages,
                action(outils, "Mnu_MAJ_Nom_Ouvrage", QStringLiteral("Mise à jour des &noms d'ouvrage du log")));
    outils->menuAction()->setEnabled(false); // switched off in this version

    QMenu* diplomes = menu("Mnu_Diplomes", QStringLiteral("&Diplomes"), nullptr);
    const struct
    {
        Entree entree;
        const char* nom;
        QString texte;
        QString classe;
    } classes[] = {
        { Entree::DipMixte, "Mnu_Dip_Mixte", QStringLiteral("Chasseur &mixte"),
          QStringLiteral("Diplome Chasseur Mixte") },
        { Entree::DipPhone, "Mnu_Dip_Phone", QStringLiteral("Chasseur &phone"),
          QStringLiteral("Diplome Chasseur Phone") },
        { Entree::DipCw, "Mnu_Dip_CW", QStringLiteral("Chasseur &CW"), QStringLiteral("Diplome Chasseur CW") },
    };
    for (const auto& c : classes) {
        QAction* a = action(diplomes, c.nom, c.texte);
        const QString classe = c.classe;
        // Connected before anything is plugged into the entry, so the class is set first.
        connect(a, &QAction::triggered, this, [this, classe] { m_classeDiplome = classe; });
        poserEntree(c.entree, a);
    }
    diplomes->addSeparator();
    poserEntree(Entree::Statistiques, action(diplomes, "Mnu_Statistiques", QStringLiteral("&Statistiques")));

    QAction* cluster = barre->addAction(QStringLiteral("Afficher Clus&ter"));
    cluster->setObjectName(QStringLiteral("Mnu_Cluster"));
    poserEntree(Entree::Cluster, cluster);

    // Every letter of "Spots DID" is already the mnemonic of a menu or a button of this window:
    // the entry is reached with Ctrl+D, or with F10 and the arrows.
    QAction* spots = barre->addAction(QStringLiteral("Spots DID"));
    spots->setObjectName(QStringLiteral("Mnu_Spots"));
    poserEntree(Entree::Spots, spots);

    QMenu* aide = menu("Mnu_Aide", QStringLiteral("&Aide"), nullptr);
    connect(action(aide, "Mnu_APropos", QStringLiteral("&A_Propos")), &QAction::triggered, this,
            [this] { m_session.messages().inform(QStringLiteral("VYR_DID  Révision ") + kVersion); });
    poserEntree(Entree::Reglement, action(aide, "Mnu_Reglement", QStringLiteral("&Reglement")));
    connect(action(aide, "Mnu_Historique", QStringLiteral("&Historique")), &QAction::triggered, this,
            [this] { m_session.messages().inform(m_historique); });
}

void Main::construireRaccourcis()
{
    const struct
    {
        const char* nom;
        QKeySequence touches;
    } raccourcis[] = {
        { "Mnu_ADIF", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) },
        { "Mnu_O_Contacte", QKeySequence(Qt::CTRL | Qt::Key_L) },
        { "Mnu_Carte_HB", QKeySequence(Qt::CTRL | Qt::Key_M) },
        { "Mnu_Dip_Mixte", QKeySequence(Qt::CTRL | Qt::Key_1) },
        { "Mnu_Dip_Phone", QKeySequence(Qt::CTRL | Qt::Key_2) },
        { "Mnu_Dip_CW", QKeySequence(Qt::CTRL | Qt::Key_3) },
        { "Mnu_Statistiques", QKeySequence(Qt::CTRL | Qt::Key_4) },
        { "Mnu_New_Indicatif", QKeySequence(Qt::CTRL | Qt::Key_N) },
        { "Mnu_Spots", QKeySequence(Qt::CTRL | Qt::Key_D) },
        { "Mnu_Signaler", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D) },
    };
    for (const auto& r : raccourcis) {
        if (auto* a = menuBar()->findChild<QAction*>(QLatin1String(r.nom)))
            a->setShortcut(r.touches);
    }
    // The search is a button of the panel; its shortcut is the window's.
    auto* recherche = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    recherche->setObjectName(QStringLiteral("Raccourci_Rechercher"));
    connect(recherche, &QShortcut::activated, entree(Entree::Rechercher), &QAction::trigger);
    auto* bande = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    bande->setObjectName(QStringLiteral("Raccourci_Bande"));
    connect(bande, &QShortcut::activated, this, &Main::allerABande);
    // F10 opens the first menu of the bar; the arrows then go through the bar.
    auto* barre = new QShortcut(QKeySequence(Qt::Key_F10), this);
    barre->setObjectName(QStringLiteral("Raccourci_Menus"));
    connect(barre, &QShortcut::activated, this, [this] {
        const QList<QAction*> menus = menuBar()->actions();
        if (!menus.isEmpty())
            menuBar()->setActiveAction(menus.first());
    });
}

void Main::closeEvent(QCloseEvent* e)
{
    if ((editionQso() || m_saisieCommencee)
        && !m_session.messages().askDefaultNo(QStringLiteral("Une saisie est en cours. Quitter quand même ?"))) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void Main::poserEntree(Entree e, QAction* a)
{
    m_entrees[int(e)] = a;
}

void Main::ouvrirDossier()
{
    const QString dossier = m_session.dossier();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(dossier)))
        m_session.messages().inform(QStringLiteral("Le dossier des fichiers ne peut pas être ouvert :\n%1")
                                        .arg(QDir::toNativeSeparators(dossier)));
}

void Main::choisirDateAuto(bool oui)
{
    m_dateAuto->setChecked(oui);
    m_dateMan->setChecked(!oui);
    if (oui)
        m_date->clear();
    m_session.ecrireStation(Reglage::DateAuto, oui ? QStringLiteral("Oui") : QStringLiteral("Non"));
}

void Main::choisirMajAuto(bool oui)
{
    m_autoOui->setChecked(oui);
    m_autoNon->setChecked(!oui);
    m_session.ecrireStation(Reglage::MajAuto, oui ? QStringLiteral("Oui") : QStringLiteral("Non"));
}

} // namespace vyr
