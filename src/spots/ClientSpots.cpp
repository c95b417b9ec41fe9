#include "ClientSpots.h"

#include "logstore/Indicatif.h"
#include "platform/NoeudCluster.h"

#include <algorithm>
#include <utility>

namespace vyr {

namespace {

constexpr qint64 kLectureMax = 64 * 1024;

} // namespace

ClientSpots::ClientSpots(INoeudCluster& noeud, const DelaisSpots& delais, QObject* parent)
    : QObject(parent)
    , m_noeud(noeud)
    , m_delais(delais)
{
    for (QTimer* t : { &m_essai, &m_delaiConnexion, &m_liste, &m_lot, &m_reponse })
        t->setSingleShot(true);
    connect(&m_reponse, &QTimer::timeout, this, &ClientSpots::finirReponse);
    m_essai.setTimerType(Qt::PreciseTimer); // the countdown shown never starts above the wait
    connect(&m_essai, &QTimer::timeout, this, &ClientSpots::connexion);
    connect(&m_delaiConnexion, &QTimer::timeout, this,
            [this] { perdu(QStringLiteral("pas de réponse du nœud dans le délai")); });
    connect(&m_liste, &QTimer::timeout, this, &ClientSpots::envoyerListe);
    connect(&m_lot, &QTimer::timeout, this, &ClientSpots::traiterLot);
    connect(&m_noeud, &INoeudCluster::connecte, this, &ClientSpots::connecte);
    connect(&m_noeud, &INoeudCluster::donneesArrivees, this, &ClientSpots::arrivees);
    connect(&m_noeud, &INoeudCluster::perdu, this, &ClientSpots::perdu);
}

ClientSpots::~ClientSpots()
{
    // The window that listens is going too: nothing is told on the way out.
    blockSignals(true);
    arreter();
}

QString ClientSpots::indicatifAntenne(const QString& indicatifStocke)
{
    return Indicatif::affiche(indicatifStocke);
}

bool ClientSpots::estInviteLogin(const QString& texte)
{
    const QString t = texte.trimmed().toLower();
    if (t.endsWith(QLatin1String("login:")))
        return true;
    return t.endsWith(QLatin1Char(':'))
        && (t.contains(QLatin1String("call")) || t.contains(QLatin1String("indicatif")));
}

void ClientSpots::demarrer(const QString& hote, quint16 port, const QString& indicatif)
{
    arreter();
    m_hote = hote;
    m_port = port;
    m_indicatif = indicatif;
    m_delaiEssai = m_delais.premierEssaiMs;
    connexion();
}

void ClientSpots::arreter()
{
    m_etat = Etat::Arrete;
    for (QTimer* t : { &m_essai, &m_delaiConnexion, &m_liste, &m_lot })
        t->stop();
    m_noeud.fermer();
    m_attente.clear();
    m_lignes.vider();
    finirReponse();
    emit etatChange();
}

bool ClientSpots::envoyerCommande(const QString& ligne)
{
    if (!pret())
        return false;
    // A command before the last one was answered: its answer is what came so far.
    finirReponse();
    m_reponseAttendue = true;
    m_reponse.start(m_delais.reponseMs);
    m_noeud.envoyer(ligne.toLatin1() + "\r\n");
    return true;
}

void ClientSpots::finirReponse()
{
    if (!m_reponseAttendue)
        return;
    m_reponseAttendue = false;
    m_reponse.stop();
    emit reponse(std::exchange(m_lignesReponse, {}));
}

int ClientSpots::secondesAvantEssai() const
{
    return m_essai.isActive() ? (m_essai.remainingTime() + 999) / 1000 : 0;
}

void ClientSpots::changerEtat(Etat e)
{
    m_etat = e;
    emit etatChange();
}

void ClientSpots::connexion()
{
    m_lignes.vider();
    m_loginEnvoye = false;
    m_listeDemandee = false;
    m_raison.clear();
    changerEtat(Etat::Connexion);
    m_delaiConnexion.start(m_delais.connexionMs);
    m_noeud.connecter(m_hote, m_port);
}

void ClientSpots::connecte()
{
    // The wait goes on until the node's first word: a node that accepts the connection and
    // never says anything would otherwise show "Connecté" for ever, with no spot.
    changerEtat(Etat::Connecte);
}

void ClientSpots::perdu(const QString& raison)
{
    if (m_etat == Etat::Arrete || m_etat == Etat::Perdu)
        return;
    // What came before the loss is still good.
    while (m_noeud.aLire())
        lireNoeud();
    m_noeud.fermer();
    m_delaiConnexion.stop();
    m_liste.stop();
    m_raison = raison;
    m_essai.start(m_delaiEssai);
    m_delaiEssai = std::min(m_delaiEssai * 2, m_delais.dernierEssaiMs);
    finirReponse();
    changerEtat(Etat::Perdu);
}

void ClientSpots::arrivees()
{
    // While lines wait, the bytes stay in the socket; the batches read them in turn.
    if (m_attente.isEmpty())
        lireNoeud();
}

void ClientSpots::lireNoeud()
{
    const QByteArray octets = m_noeud.lire(kLectureMax);
    if (!octets.isEmpty())
        m_delaiConnexion.stop(); // the node answers
    const QStringList lignes = m_lignes.ajouter(octets);
    for (const QString& l : lignes) {
        if (m_loginEnvoye)
            m_delaiEssai = m_delais.premierEssaiMs; // the node answers: the next loss waits little
        regarderInvite(l);
    }
    regarderInvite(m_lignes.enCours());
    if (m_reponseAttendue && !lignes.isEmpty()) {
        m_lignesReponse += lignes;
        m_reponse.start(m_delais.reponseCalmeMs);
    }
    m_attente += lignes;
    if (!m_attente.isEmpty() && !m_lot.isActive())
        m_lot.start(0);
}

void ClientSpots::regarderInvite(const QString& texte)
{
    if (m_etat != Etat::Connecte)
        return;
    if (!m_loginEnvoye) {
        if (!estInviteLogin(texte))
            return;
        m_loginEnvoye = true;
        m_noeud.envoyer(indicatifAntenne(m_indicatif).toLatin1() + "\r\n");
        m_liste.start(m_delais.listeApresLoginMs);
        return;
    }
    // The node's prompt after the login ("Q1ABC de NODE 12-Dec-2026 2020Z >").
    if (!m_listeDemandee && texte.trimmed().endsWith(QLatin1Char('>')))
        envoyerListe();
}

void ClientSpots::envoyerListe()
{
    if (m_listeDemandee || m_etat != Etat::Connecte)
        return;
    m_listeDemandee = true;
    m_liste.stop();
    m_noeud.envoyer("sh/dx 30\r\n");
}

void ClientSpots::traiterLot()
{
    const qsizetype n = std::min<qsizetype>(m_delais.lignesParTour, m_attente.size());
    QList<Spot> lot;
    for (qsizetype i = 0; i < n; ++i) {
        if (std::optional<Spot> s = lireSpot(m_attente.at(i), m_connue))
            lot.append(*s);
    }
    m_attente.remove(0, n);
    if (!lot.isEmpty())
        emit spotsRecus(lot);
    if (!m_attente.isEmpty())
        m_lot.start(0);
    else if (m_noeud.aLire())
        lireNoeud();
}

} // namespace vyr
