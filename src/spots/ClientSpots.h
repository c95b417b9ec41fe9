#pragma once

#include "LignesNoeud.h"
#include "Spot.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace vyr {

class INoeudCluster;

// The waits of the client; the tests shorten them.
struct DelaisSpots
{
    int premierEssaiMs = 5000; // after a first loss; doubled at each further loss
    int dernierEssaiMs = 300000; // the longest wait between two attempts
    int connexionMs = 30000; // a connection not made, or a node still silent, by then counts as lost
    int listeApresLoginMs = 3000; // "sh/dx 30" at the latest this long after the login
    int lignesParTour = 250; // lines read between two turns of the event loop
    int ticMs = 1000; // the window's countdown and the dropping of old spots
    int rafraichissementMs = 250; // the longest a new spot waits before the window shows it
    int reponseMs = 5000; // the longest wait for the node's first line after a command of ours
    int reponseCalmeMs = 500; // the node has said all it had to say once silent this long
};

// Follows a node: logs in with the station's call sign as it is spelt on the air, asks for the
// recent spots, reads the spots as they come and tries again after a loss, without end, with
// growing waits. Lines are handled a batch at a time so that a node that floods cannot hold
// the window: the rest waits for the next turn of the event loop.
class ClientSpots : public QObject
{
    Q_OBJECT
public:
    enum class Etat { Arrete, Connexion, Connecte, Perdu };

    ClientSpots(INoeudCluster& noeud, const DelaisSpots& delais, QObject* parent = nullptr);
    ~ClientSpots() override;

    // indicatif: the stored call sign ("Q1ABC_P"); it logs in as "Q1ABC/P".
    void demarrer(const QString& hote, quint16 port, const QString& indicatif);
    void arreter();
    // The reference list the spots' references are checked against; empty: none.
    void setReferencesConnues(ReferenceDid::ReferencesConnues connue) { m_connue = std::move(connue); }

    Etat etat() const { return m_etat; }
    QString raisonPerte() const { return m_raison; }
    // Seconds until the next attempt, rounded up, while lost.
    int secondesAvantEssai() const;
    // The whole wait before the next attempt, while lost.
    int attenteMs() const { return m_essai.isActive() ? m_essai.interval() : 0; }

    // Sends one command line (without its line end) while logged in, and gathers the node's
    // lines that follow until it falls silent: reponse() then gives them. False, and nothing
    // sent, while not connected or before the login.
    bool envoyerCommande(const QString& ligne);
    // Connected and logged in: a command can be sent.
    bool pret() const { return m_etat == Etat::Connecte && m_loginEnvoye; }

    static QString indicatifAntenne(const QString& indicatifStocke);
    static bool estInviteLogin(const QString& texte);

signals:
    void etatChange();
    void spotsRecus(const QList<Spot>& spots);
    // The lines the node sent after a command of envoyerCommande (none when it kept silent, or
    // when the connection was lost first).
    void reponse(const QStringList& lignes);

private:
    void connexion();
    void connecte();
    void perdu(const QString& raison);
    void arrivees();
    void lireNoeud();
    void traiterLot();
    void regarderInvite(const QString& texte);
    void envoyerListe();
    void changerEtat(Etat e);
    void finirReponse();

    INoeudCluster& m_noeud;
    DelaisSpots m_delais;
    QString m_hote;
    quint16 m_port = 0;
    QString m_indicatif;
    Etat m_etat = Etat::Arrete;
    QString m_raison;
    int m_delaiEssai = 0;
    bool m_loginEnvoye = false;
    bool m_listeDemandee = false;
    ReferenceDid::ReferencesConnues m_connue;
    LignesNoeud m_lignes;
    QStringList m_attente;
    QTimer m_essai;
    QTimer m_delaiConnexion;
    QTimer m_liste;
    QTimer m_lot;
    QTimer m_reponse; // runs while the answer to a command is gathered
    bool m_reponseAttendue = false;
    QStringList m_lignesReponse;
};

} // namespace vyr
