#pragma once

#include "spots/AlertesSpots.h"
#include "spots/ClientSpots.h"
#include "spots/ListeSpots.h"

#include <QDateTime>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QModelIndex;
class QTableView;

namespace vyr {

class INoeudCluster;
class INotificationsBureau;
class ListeOuvrages;
class LogStore;
class ModeleSpots;
class Session;
class SuiviIndex;

// "Spots DID": follows a DX-cluster node and shows, for each abbey spotted in the last 30
// minutes, whether the current station's log still needs it. A double click or Enter on a spot
// hands it to the main window's entry panel. Closing the window ends the connection.
class Spots_DID : public QWidget
{
    Q_OBJECT
public:
    Spots_DID(Session& session, LogStore& log, std::unique_ptr<INoeudCluster> noeud, const DelaisSpots& delais,
              QWidget* parent = nullptr);
    ~Spots_DID() override;

    // What rings for a needed abbey; the system bell unless a test puts its own.
    void setSonnerie(std::function<void()> sonnerie) { m_sonnerie = std::move(sonnerie); }
    // Where the alerts also go, beside the bell: the desktop's notifications (none by default).
    void setNotifications(INotificationsBureau* notifications);

    // "Signaler ce QSO": whether the node is connected and logged in, so a spot can go to it.
    bool noeudPret() const { return m_client->pret(); }
    // Sends that command line to the node; false, and nothing sent, when it is not ready. The
    // node's answer comes with reponseNoeud.
    bool envoyerAuNoeud(const QString& commande) { return m_client->envoyerCommande(commande); }

signals:
    // The spot the operator chose: the call, the band text of the band list (empty outside the
    // bands), the frequency, the reference ("" when none) and the mode ("" when unknown).
    void spotChoisi(const QString& indicatif, const QString& bande, qint64 frequenceHz, const QString& reference,
                    const QString& mode);
    // What the node sent back after envoyerAuNoeud (none when it kept silent).
    void reponseNoeud(const QStringList& lignes);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void demarrer();
    void montrerEtat();
    void tic();
    void recevoir(const QList<Spot>& spots);
    void reclasser();
    void planifier();
    void suivre();
    void rafraichir();
    void choisir(const QModelIndex& index);
    void choisirSpot(const Spot& s);
    void notifier(const QList<Spot>& alertes);
    void noter(const QString& cle);
    void sansNotifications();
    void ignorerAbbaye();
    void retenirStatutsAlerte();
    FiltreSpots filtre() const;

    Session& m_session;
    DelaisSpots m_delais;
    std::unique_ptr<INoeudCluster> m_noeud; // before the client, which uses it to its end
    std::unique_ptr<ClientSpots> m_client;
    std::unique_ptr<SuiviIndex> m_suivi;
    ListeSpots m_liste;
    AlertesSpots m_alertes;
    QString m_adresse; // "host:port" while it is usable
    QString m_etatSansNoeud; // why no connection is tried, else empty
    std::function<void()> m_sonnerie;
    INotificationsBureau* m_notifications = nullptr;
    bool m_sansNotificationsDit = false;
    QMap<quint64, Spot> m_notes; // the spot of each note shown, by its number
    quint64 m_numeroNote = 0;
    std::shared_ptr<const ListeOuvrages> m_ouvrages; // the reference list, when present
    QDateTime m_derniereSonnerie; // a flood of needed spots rings once, not once per batch
    QTimer m_tic;
    QTimer m_suivre; // the rows follow the list's changes when it fires

    ModeleSpots* m_modele = nullptr;
    QTableView* m_table = nullptr;
    QComboBox* m_filtre = nullptr;
    QCheckBox* m_son = nullptr;
    QList<QCheckBox*> m_statutsAlerte; // new abbey, new band, to confirm
    QLabel* m_etat = nullptr;
    QLabel* m_noteNotifications = nullptr;
};

} // namespace vyr
