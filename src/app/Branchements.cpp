/*
 * Wires the main window's entries and keeps one instance of each tool window. The constructor ties
 * every entry's action to a lambda through brancher, which also marks that entry in m_branchees so
 * entreesLibres can report any entry left unwired. Most windows are built through montrerUnique,
 * which is given a QPointer member and a factory lambda; the QPointer goes null once its window is
 * destroyed. The ADIF previews are application-modal and hand the keyboard back with
 * reprendreLaMain when they finish. signalerQso stores the command it sends in m_spotEnvoye, and
 * montrerReponse matches the next lines from the spots window to it and then clears it.
 */
#include "Branchements.h"

#include "export/Adif.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "platform/Downloader.h"
#include "platform/dbus/DBusNotifications.h"
#include "platform/qt/ReseauModule.h"
#include "radio/RadioBandeMode.h"
#include "reflist/MajOuvrages.h"
#include "spots/SpotSignale.h"
#include "ui/AdressesServeurs.h"
#include "ui/Aff_Contacte.h"
#include "ui/Carte_Acti_DID.h"
#include "ui/Changements_Liste.h"
#include "ui/Confirmations_ADIF.h"
#include "ui/Diplomes_Mixtes.h"
#include "ui/Export_ADIF_Standard.h"
#include "ui/FenetreUnique.h"
#include "ui/Import_ADIF.h"
#include "ui/Liste_HF.h"
#include "ui/Main.h"
#include "ui/OutilsOuvrages.h"
#include "ui/QSL_A_Recevoir.h"
#include "ui/Recherche_Indicatif.h"
#include "ui/Spots_DID.h"
#include "ui/Statistiques_DID.h"
#include "webviews/ProcessusWeb.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>

#include <utility>

namespace vyr {

// The session, log and downloader are held by reference and used inside the action lambdas, so
// they must stay alive as long as the main window, which owns this object as its QObject parent.
Branchements::Branchements(Main& main, Session& session, LogStore& log, IDownloader& telechargeur)
    : QObject(&main)
    , m_main(main)
    , m_session(session)
    , m_log(log)
    , m_telechargeur(telechargeur)
{
    brancher(Main::Entree::Adif, [this] { exporterAdif(m_session); });
    // This default opens the system file dialog in the session's folder; a test may replace it
    // after construction. Both importerFichierAdif and choisirEtLire treat an empty function like
    // a cancelled dialog.
    choisirFichierAdif = [this](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Importer un fichier ADIF"), m_session.dossier(),
                                            Import_ADIF::filtreFichiers());
    };
    brancher(Main::Entree::ImportAdif, [this] { importerFichierAdif(); });
    brancher(Main::Entree::AdifStandard, [this] {
        montrerUnique(exportStandard, [this] { return new Export_ADIF_Standard(m_session, &m_main); });
    });
    brancher(Main::Entree::ConfirmationsAdif, [this] { importerConfirmations(); });
    brancher(Main::Entree::QslARecevoir,
             [this] { montrerUnique(qslARecevoir, [this] { return new QSL_A_Recevoir(m_log, &m_main); }); });
    brancher(Main::Entree::Rechercher, [this] {
        montrerUnique(recherche, [this] {
            return new Recherche_Indicatif(
                m_session, *m_log.modele(), [this](int row) { m_main.selectionnerQso(row); }, &m_main);
        });
    });
    brancher(Main::Entree::Contactes,
             [this] { montrerUnique(contactes, [this] { return new Aff_Contacte(m_session, &m_main); }); });
    brancher(Main::Entree::Carte,
             [this] { montrerUnique(carte, [this] { return new Carte_Acti_DID(m_session, &m_main); }); });
    for (Main::Entree e : { Main::Entree::DipMixte, Main::Entree::DipPhone, Main::Entree::DipCw })
        brancher(e, [this] { ouvrirDiplomes(); });
    // Only filled with defaults here: Graphiques::charger reads it only when statistics are first
    // opened, so a caller can change it before that.
    dossiersModules = Graphiques::dossiersParDefaut();
    brancher(Main::Entree::Statistiques, [this] { ouvrirStatistiques(); });
    brancher(Main::Entree::MajOuvrages, [this] {
        Maj_Ouvrages(m_session, m_telechargeur, [this](const ChangementsListe& changements) {
            auto* fenetre = new Changements_Liste(m_session, changements, &m_main);
            fenetre->setAttribute(Qt::WA_DeleteOnClose);
            fenetre->show();
        });
    });
    brancher(Main::Entree::MajNomsOuvrages, [this] { majNomsOuvragesAvecProgression(m_session, m_log, &m_main); });
    brancher(Main::Entree::Serveurs, [this] {
        AdressesServeurs dialogue(m_session, &m_main);
        dialogue.exec();
    });
    brancher(Main::Entree::Spots, [this] { ouvrirSpots(); });
    brancher(Main::Entree::Signaler, [this] { signalerQso(); });
    // One helper program, looked for next to the executable, serves both web windows; each
    // ProcessusWeb is created now but does nothing until its entry fires.
    const QString programmeWeb = ProcessusWeb::trouverProgramme(QCoreApplication::applicationDirPath());
    cluster = new ProcessusWeb(m_session, ProtocoleWeb::Fenetre::Cluster, programmeWeb, this);
    reglement = new ProcessusWeb(m_session, ProtocoleWeb::Fenetre::Reglement, programmeWeb, this);
    brancher(Main::Entree::Cluster, [this] { cluster->ouvrir(); });
    brancher(Main::Entree::Reglement, [this] { reglement->ouvrir(); });
}

void Branchements::brancher(Main::Entree e, std::function<void()> f)
{
    // The context object is this, so the connection ends when Branchements is destroyed; the
    // function is moved into the slot lambda.
    connect(m_main.entree(e), &QAction::triggered, this, [f = std::move(f)] { f(); });
    // The entry's int value indexes m_branchees, so every entry must be below
    // Main::kNombreEntrees.
    m_branchees[int(e)] = true;
}

QStringList Branchements::entreesLibres() const
{
    QStringList libres;
    // Each index from 0 to kNombreEntrees - 1 is cast back to an Entree, so Main must provide an
    // action for every value in that range.
    for (int i = 0; i < Main::kNombreEntrees; ++i) {
        if (!m_branchees[i])
            libres.append(m_main.entree(Main::Entree(i))->objectName());
    }
    return libres;
}

void Branchements::ouvrirDiplomes()
{
    // The class is the one the menu entry has just set; a window already open keeps its own.
    montrerUnique(diplomes, [this] {
        // classeDiplome is read only when a new window is built; an open window keeps the class it
        // had.
        return new Diplomes_Mixtes(
            m_session, m_main.classeDiplome(), [this](const QString& titre) { ouvrirListe(titre); }, &m_main);
    });
}

void Branchements::ouvrirStatistiques()
{
    montrerUnique(statistiques, [this] {
        // The charts' module is loaded here, the first time: never at start-up.
        QString erreur;
        IGraphiques* graphiques = Graphiques::charger(dossiersModules, &erreur);
        // If the module fails to load, the reason is shown, but the window still opens and is
        // given a null graphiques.
        if (!graphiques)
            m_session.messages().inform(erreur);
        return new Statistiques_DID(
            m_session, *m_log.modele(), graphiques, [this](int row) { m_main.selectionnerQso(row); }, &m_main);
    });
}

bool Branchements::choisirEtLire(QWidget* ouvert, QString* nom, QList<Confirmations::Demande>* demandes)
{
    // When a preview is already open, it is only brought forward: no dialog appears and nothing is
    // read.
    if (ouvert) {
        ouvert->raise();
        ouvert->activateWindow();
        return false;
    }
    const QString chemin = choisirFichierAdif ? choisirFichierAdif(&m_main) : QString();
    // If the operator cancels or the file cannot be read, focus goes back to the main window, and
    // the out-parameters tell the caller nothing.
    if (chemin.isEmpty() || !Confirmations::lireFichier(m_session, chemin, demandes)) {
        m_main.reprendreLaMain();
        return false;
    }
    *nom = QFileInfo(chemin).fileName();
    return true;
}

void Branchements::importerFichierAdif()
{
    if (importAdif) {
        importAdif->raise();
        importAdif->activateWindow();
        return;
    }
    const QString chemin = choisirFichierAdif ? choisirFichierAdif(&m_main) : QString();
    // What cannot be an ADIF file (a pipe, a device, a folder, an empty or foreign file) is refused
    // at once, before any window; the preview reads the file off the window's thread.
    QFile fichier;
    QString message;
    if (chemin.isEmpty() || !ouvrirFichierAdif(chemin, &fichier, &message)) {
        // A cancelled dialog gives an empty path and shows no message; only a refused file
        // explains why.
        if (!chemin.isEmpty())
            m_session.messages().inform(message);
        m_main.reprendreLaMain();
        return;
    }
    // The open file was needed only for the check; Import_ADIF is given the path, not this handle.
    fichier.close();
    montrerUnique(importAdif, [&] {
        auto* d = new Import_ADIF(m_session, m_log, chemin, &m_main);
        // The log must not change under the preview: the other windows wait until it is closed.
        d->setWindowModality(Qt::ApplicationModal);
        // Whatever its outcome, the operator types on in the main window.
        connect(d, &QDialog::finished, &m_main, [this] { m_main.reprendreLaMain(); });
        return d;
    });
}

void Branchements::importerConfirmations()
{
    QString nom;
    QList<Confirmations::Demande> demandes;
    if (!choisirEtLire(confirmations, &nom, &demandes))
        return;
    montrerUnique(confirmations, [&] {
        // The requests are moved into the window, so the local list is empty afterwards.
        auto* d = new Confirmations_ADIF(m_log, nom, std::move(demandes), &m_main);
        d->setWindowModality(Qt::ApplicationModal);
        connect(d, &QDialog::finished, &m_main, [this] { m_main.reprendreLaMain(); });
        return d;
    });
}

void Branchements::ouvrirListe(const QString& titre)
{
    // titre is captured by value because the factory lambda may run after the caller's string has
    // gone.
    montrerUnique(listeHF, [this, titre] { return new Liste_HF(m_session, titre, &m_main); });
}

void Branchements::ouvrirSpots()
{
    // The node is reached through the network module, loaded the first time the window opens.
    std::unique_ptr<INoeudCluster> noeud;
    // The network module is loaded only when no spots window exists; otherwise noeud stays null
    // and the open window is just brought forward. If loading fails, the reason is shown and no
    // window opens.
    if (!spots) {
        QString raison;
        noeud = creerNoeudCluster(&raison);
        if (!noeud) {
            m_session.messages().inform(raison);
            return;
        }
    }
    montrerUnique(spots, [this, &noeud] {
        auto* w = new Spots_DID(m_session, m_log, std::move(noeud), DelaisSpots(), &m_main);
        // The desktop's notifications are asked for when the spots are.
        if (!m_notifications)
            m_notifications = new DBusNotifications(QDBusConnection::sessionBus(), this);
        w->setNotifications(m_notifications);
        connect(w, &Spots_DID::spotChoisi, &m_main,
                [this](const QString& indicatif, const QString& bande, qint64 hz, const QString& reference,
                       const QString& mode) {
                    // A spot refused by the panel leaves the radio where the QSO being typed is.
                    if (m_main.qsoDepuisSpot(indicatif, bande, reference, mode) && accorderRadio && hz > 0)
                        accorderRadio(hz, modeRadio(mode, hz));
                });
        connect(w, &Spots_DID::reponseNoeud, this, &Branchements::montrerReponse);
        return w;
    });
}

void Branchements::signalerQso()
{
    // Signalling needs a spots window whose node connection is ready; otherwise the operator is
    // told how to get one.
    if (!spots || !spots->noeudPret()) {
        m_session.messages().inform(
            QStringLiteral("Aucun nœud DX-cluster n'est connecté : le QSO n'est pas signalé.\n"
                           "Ouvrez « Spots DID » (Ctrl+D) et attendez « Connecté à … » avant de signaler un QSO."));
        return;
    }
    SpotSignale::Qso qso;
    QString pourquoi;
    if (!m_main.qsoASignaler(&qso, &pourquoi)) {
        m_session.messages().inform(pourquoi);
        return;
    }
    const QString commande
        = SpotSignale::commande(qso, SpotSignale::frequence(qso, frequenceRadio ? frequenceRadio() : 0));
    if (!spots->envoyerAuNoeud(commande))
        return; // ready a moment ago: not reached
    // A non-empty m_spotEnvoye marks a spot waiting for its answer; the callsign lets
    // SpotSignale::reponse pick out the node's lines about this QSO.
    m_spotEnvoye = commande;
    m_indicatifSignale = qso.indicatif;
    m_main.statusBar()->showMessage(QStringLiteral("Spot envoyé au nœud : %1").arg(commande));
}

void Branchements::montrerReponse(const QStringList& lignes)
{
    // Node lines that arrive while no spot is waiting are ignored.
    if (m_spotEnvoye.isEmpty())
        return;
    // The pending command is cleared before its answer is shown, so only the first batch of lines
    // after a spot is reported, and later batches are dropped.
    const QString commande = std::exchange(m_spotEnvoye, QString());
    const QStringList reponse = SpotSignale::reponse(lignes, m_indicatifSignale);
    m_main.statusBar()->clearMessage();
    if (reponse.isEmpty())
        m_session.messages().inform(QStringLiteral("Le nœud n'a rien répondu au spot « %1 ».").arg(commande));
    else
        m_session.messages().inform(
            QStringLiteral("Réponse du nœud au spot « %1 » :\n%2").arg(commande, reponse.join(QLatin1Char('\n'))));
}

} // namespace vyr
