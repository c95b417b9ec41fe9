#pragma once

#include "ui/Main.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace vyr {

class Aff_Contacte;
class Carte_Acti_DID;
class Confirmations_ADIF;
class Diplomes_Mixtes;
class Export_ADIF_Standard;
class IDownloader;
class INotificationsBureau;
class Import_ADIF;
class Liste_HF;
class LogStore;
class ProcessusWeb;
class QSL_A_Recevoir;
class Recherche_Indicatif;
class Session;
class Spots_DID;
class Statistiques_DID;

namespace Confirmations {
struct Demande;
}

// Plugs every window and tool into the main window's menus and buttons. Each window exists
// once: asking for it again while it is open brings it forward without computing it again.

class Branchements : public QObject
{
    Q_OBJECT
public:
    Branchements(Main& main, Session& session, LogStore& log, IDownloader& telechargeur);

    QPointer<Recherche_Indicatif> recherche;
    QPointer<Aff_Contacte> contactes;
    QPointer<Carte_Acti_DID> carte;
    QPointer<Diplomes_Mixtes> diplomes;
    QPointer<Liste_HF> listeHF;
    // The two web windows, each shown by VYR_DID_web in a process of its own.
    ProcessusWeb* cluster;
    ProcessusWeb* reglement;
    QPointer<Spots_DID> spots;
    QPointer<Import_ADIF> importAdif;
    QPointer<Export_ADIF_Standard> exportStandard;
    QPointer<Confirmations_ADIF> confirmations;
    QPointer<QSL_A_Recevoir> qslARecevoir;
    QPointer<Statistiques_DID> statistiques;
    // Where the charts' module of the statistics window is looked for (Graphiques::charger).
    QStringList dossiersModules;

    // Asks for the ADIF file to import; an empty text when the operator gives up. The file dialog
    // of the system unless a test puts its own answer here.
    std::function<QString(QWidget* parent)> choisirFichierAdif;
    // Tunes the radio to a chosen spot (frequency in hertz, Hamlib mode or empty); nothing when
    // the program has no radio.
    std::function<void(qint64 hz, const QString& modeRadio)> accorderRadio;
    // The radio's frequency in hertz while it is on and answering, else 0: the frequency of a QSO
    // signalled to the node. None when the program has no radio.
    std::function<qint64()> frequenceRadio;

    // The objectNames of the main window's entries that nothing is plugged into: none, once
    // the constructor has run (a test holds it to that).
    QStringList entreesLibres() const;

private:
    // Plugs f into the action of that entry.
    void brancher(Main::Entree e, std::function<void()> f);
    void ouvrirDiplomes();
    void ouvrirListe(const QString& titre);
    void ouvrirSpots();
    // "Signaler ce QSO": the spot of the QSO to the node of "Spots DID", and its answer shown.
    void signalerQso();
    void montrerReponse(const QStringList& lignes);
    void importerFichierAdif();
    void importerConfirmations();
    // Brings forward the preview already open; else asks for the ADIF file and reads what its
    // records ask for. False when there is no new preview to open (window already open, no file,
    // file unreadable).
    bool choisirEtLire(QWidget* ouvert, QString* nom, QList<Confirmations::Demande>* demandes);
    void ouvrirStatistiques();

    Main& m_main;
    Session& m_session;
    LogStore& m_log;
    IDownloader& m_telechargeur;
    bool m_branchees[Main::kNombreEntrees] = {};
    INotificationsBureau* m_notifications = nullptr; // made when the spots are first asked for
    QString m_spotEnvoye; // the command of the QSO last signalled, until the node's answer
    QString m_indicatifSignale;
};

} // namespace vyr
