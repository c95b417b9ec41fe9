/*
 * Window that keeps a connection to a DX-cluster node through ClientSpots and shows the spots it
 * receives in a table. Each batch that reaches recevoir goes two ways. It goes into the ListeSpots
 * with the log's index kept by SuiviIndex. It also goes to AlertesSpots, which picks the spots
 * that ring the bell and go to the desktop notifications. The view does not follow every batch:
 * planifier starts the single-shot m_suivre timer, and suivre then hands the gathered changes to
 * the model, while a filter change rebuilds every row through rafraichir. demarrer restarts the
 * client from the stored server address and call sign, and runs again at each change of call sign.
 */
#include "Spots_DID.h"

#include "FermerParEchap.h"
#include "ModeleSpots.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"
#include "platform/NoeudCluster.h"
#include "platform/NotificationsBureau.h"
#include "reflist/ListeOuvrages.h"
#include "spots/AdresseNoeud.h"
#include "spots/SuiviIndex.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vyr {

namespace {

// Needed abbeys that come together (a listing, a burst) ring once.
constexpr int kSonnerieEspacementS = 3;
// The spots of the last notes, for their action; older notes have long left the desktop.
constexpr int kNotesGardees = 200;

// The reference list, when one is present.
std::shared_ptr<const ListeOuvrages> lireOuvrages(Session& session)
{
    // Returns null when the file is not read Ok, has fewer than two lines, or gives a list with no
    // entries. The list is shared so that the lookup function built in demarrer can keep its own
    // reference to it.
    const TextFile::Lecture lecture = TextFile::lire(session.chemin(kFichierListeOuvrages));
    if (lecture.etat != TextFile::Etat::Ok || lecture.lignes.size() < 2)
        return {};
    auto liste = std::make_shared<const ListeOuvrages>(ListeOuvrages::depuisLignes(lecture.lignes));
    return liste->nombre() > 0 ? liste : nullptr;
}

// The list names each abbey by its first five characters ("93-001"), as the refresh of the
// abbey names looks it up.
ListeOuvrages::Resultat chercherOuvrage(const ListeOuvrages& liste, const QString& reference)
{
    // Looks up the first five characters and falls back to the whole reference only when that
    // finds nothing. A reference of five characters or fewer is looked up twice with the same text
    // when it is absent.
    const ListeOuvrages::Resultat r = liste.chercher(reference.left(5));
    return r.trouve() ? r : liste.chercher(reference);
}

} // namespace

// m_noeud is declared before m_client, so it is built first and the client can take *m_noeud. The
// log is used here only to build SuiviIndex from its model. m_sonnerie defaults to the system beep
// until setSonnerie replaces it.
Spots_DID::Spots_DID(Session& session, LogStore& log, std::unique_ptr<INoeudCluster> noeud, const DelaisSpots& delais,
                     QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_delais(delais)
    , m_noeud(std::move(noeud))
    , m_client(std::make_unique<ClientSpots>(*m_noeud, delais))
    , m_suivi(std::make_unique<SuiviIndex>(*log.modele()))
    , m_sonnerie([] { QApplication::beep(); })
{
    setObjectName(QStringLiteral("Spots_DID"));
    setWindowTitle(QStringLiteral("Spots DID"));
    fermerParEchap(this);

    // Plain text, because the state can hold the node's address and the reason given for a lost
    // connection.
    m_etat = new QLabel(this);
    m_etat->setObjectName(QStringLiteral("Etat_Connexion"));
    m_etat->setTextFormat(Qt::PlainText);
    m_etat->setAccessibleDescription(QStringLiteral("État de la connexion au nœud DX-cluster"));
    m_etat->setWordWrap(true);
    m_noteNotifications = new QLabel(this);
    m_noteNotifications->setObjectName(QStringLiteral("Note_Notifications"));
    m_noteNotifications->setTextFormat(Qt::PlainText);
    m_noteNotifications->setWordWrap(true);
    // Hidden until sansNotifications shows it.
    m_noteNotifications->hide();

    auto* legendeFiltre = new QLabel(QStringLiteral("&Afficher :"), this);
    m_filtre = new QComboBox(this);
    m_filtre->setObjectName(QStringLiteral("Filtre_Spots"));
    m_filtre->setAccessibleName(QStringLiteral("Afficher"));
    // The order of these three items is what filtre() maps (0 Recherchees, 1 TousDid, 2 Tous), and
    // it is the index stored for the station.
    m_filtre->addItems({ QStringLiteral("Abbayes recherchées"), QStringLiteral("Tous les spots DID"),
                         QStringLiteral("Tous les spots") });
    legendeFiltre->setBuddy(m_filtre);
    m_son = new QCheckBox(QStringLiteral("&Son"), this);
    m_son->setObjectName(QStringLiteral("Son"));
    m_son->setAccessibleName(QStringLiteral("Son"));
    m_son->setToolTip(QStringLiteral("Un bip quand une abbaye recherchée apparaît"));

    // The statuses that alert (the bell, the desktop), kept for the station.
    auto* legendeAlertes = new QLabel(QStringLiteral("Alerter pour :"), this);
    // The stored statuses are a string of letters, one per Besoin. Each box's object name ends
    // with its letter, and retenirStatutsAlerte reads it back by taking the last character of that
    // name.
    const QString statuts = m_session.lireStation(Reglage::AlertesSpots);
    for (Besoin b : { Besoin::NouvelleAbbaye, Besoin::NouvelleBande, Besoin::AConfirmer }) {
        auto* c = new QCheckBox(texteBesoin(b), this);
        c->setObjectName(QStringLiteral("Alerte_") + AlertesSpots::lettre(b));
        c->setAccessibleName(QStringLiteral("Alerter pour : ") + texteBesoin(b));
        // The box is checked before it is connected, so setting it from the stored value does not
        // write that value back.
        c->setChecked(statuts.contains(AlertesSpots::lettre(b)));
        connect(c, &QCheckBox::toggled, this, &Spots_DID::retenirStatutsAlerte);
        m_statutsAlerte.append(c);
    }
    // The alerts get the stored statuses at once, so they apply before any box is touched.
    m_alertes.setStatuts(statuts);

    m_modele = new ModeleSpots(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Liste_Spots"));
    m_table->setAccessibleName(QStringLiteral("Spots"));
    m_table->setToolTip(QStringLiteral("Double click ou Entrée : commencer le QSO dans la fenêtre principale"));
    m_table->setModel(m_modele);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Row height is fixed from the font, so rows are never measured one by one.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Widths from the longest texts each column can hold: measuring the rows themselves would
    // cost a pass over thousands of spots at each update.
    const QStringList gabarits = { QStringLiteral("00:00"),
                                   QStringLiteral("144300.0"),
                                   QStringLiteral("Q1XYZ/PPPP"),
                                   QStringLiteral("144 Mhz"),
                                   QStringLiteral("Mode"),
                                   QStringLiteral("Référence"),
                                   texteBesoin(Besoin::NouvelleAbbaye) + QStringLiteral(" (probable)"),
                                   QString(),
                                   QStringLiteral("DL1ABC-12") };
    // Each width is the template's text advance plus 24 pixels of margin. An empty template leaves
    // that column's width as it is.
    for (int c = 0; c < gabarits.size(); ++c) {
        if (!gabarits.at(c).isEmpty())
            m_table->setColumnWidth(c, m_table->fontMetrics().horizontalAdvance(gabarits.at(c)) + 24);
    }
    // The action reaches the operator through the table's context menu (ActionsContextMenu below)
    // and works on the current row.
    auto* ignorer = new QAction(QStringLiteral("Ignorer cette abbaye 2 h"), m_table);
    ignorer->setObjectName(QStringLiteral("Ignorer_Abbaye"));
    connect(ignorer, &QAction::triggered, this, &Spots_DID::ignorerAbbaye);
    m_table->addAction(ignorer);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // The last section does not stretch; the Commentaire column takes the width that is left.
    m_table->horizontalHeader()->setSectionResizeMode(ModeleSpots::Commentaire, QHeaderView::Stretch);

    auto* legende = new QHBoxLayout;
    // Each legend label is filled with the colour the model uses for that need, with black text
    // set explicitly over it.
    for (Besoin b : { Besoin::NouvelleAbbaye, Besoin::NouvelleBande, Besoin::AConfirmer, Besoin::DejaConfirmee }) {
        auto* l = new QLabel(texteBesoin(b), this);
        l->setTextFormat(Qt::PlainText);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ModeleSpots::couleur(b));
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        l->setContentsMargins(6, 2, 6, 2);
        legende->addWidget(l);
    }
    legende->addStretch(1);

    auto* haut = new QHBoxLayout;
    haut->addWidget(legendeFiltre);
    haut->addWidget(m_filtre);
    haut->addWidget(m_son);
    haut->addSpacing(12);
    haut->addWidget(legendeAlertes);
    for (QCheckBox* c : m_statutsAlerte)
        haut->addWidget(c);
    haut->addStretch(1);
    auto* vertical = new QVBoxLayout(this);
    vertical->addWidget(m_etat);
    vertical->addWidget(m_noteNotifications);
    vertical->addLayout(haut);
    vertical->addWidget(m_table, 1);
    vertical->addLayout(legende);

    // The filter and the bell are kept for the station, as the operator left them.
    m_filtre->setCurrentIndex(std::max(0, m_session.lirePositionStation(Reglage::FiltreSpots, m_filtre->count())));
    m_son->setChecked(m_session.lireStation(Reglage::SonSpots) == QLatin1String("Oui"));
    connect(m_filtre, &QComboBox::currentIndexChanged, this, [this](int i) {
        m_session.ecrireStation(Reglage::FiltreSpots, QString::number(i));
        rafraichir();
    });
    connect(m_son, &QCheckBox::toggled, this, [this](bool oui) {
        m_session.ecrireStation(Reglage::SonSpots, oui ? QStringLiteral("Oui") : QStringLiteral("Non"));
    });
    // activated comes from a double click or from Enter on a row.
    connect(m_table, &QAbstractItemView::activated, this, &Spots_DID::choisir);
    connect(m_client.get(), &ClientSpots::etatChange, this, &Spots_DID::montrerEtat);
    connect(m_client.get(), &ClientSpots::spotsRecus, this, &Spots_DID::recevoir);
    connect(m_client.get(), &ClientSpots::reponse, this, &Spots_DID::reponseNoeud);
    // A change of the log's index reclasses the listed spots at once, with no wait for the timer.
    connect(m_suivi.get(), &SuiviIndex::indexChange, this, &Spots_DID::reclasser);
    // A new call sign restarts the connection under that call sign.
    connect(&m_session, &Session::indicatifChange, this, &Spots_DID::demarrer);
    // The periodic tick keeps the countdown of a lost connection current and purges old spots.
    m_tic.setInterval(m_delais.ticMs);
    connect(&m_tic, &QTimer::timeout, this, &Spots_DID::tic);
    m_tic.start();
    // The list changes with every line of the node; the view follows a few times a second.
    m_suivre.setSingleShot(true);
    // A single shot, so planifier folds many batches into one update per interval.
    m_suivre.setInterval(m_delais.rafraichissementMs);
    connect(&m_suivre, &QTimer::timeout, this, &Spots_DID::suivre);

    resize(980, 520);
    // Started last: demarrer may call montrerEtat, which needs m_etat and the client's connections
    // already in place.
    demarrer();
}

Spots_DID::~Spots_DID()
{
    // The client goes while m_noeud, which it holds by reference, still exists.
    m_client.reset(); // before the node it talks through
}

void Spots_DID::closeEvent(QCloseEvent* e)
{
    // Closing stops the connection, but the window object stays, and demarrer can connect it again
    // later.
    m_client->arreter();
    QWidget::closeEvent(e);
}

void Spots_DID::demarrer()
{
    // Any running connection is stopped, and the address and the reason are cleared, before the
    // new settings are read.
    m_client->arreter();
    m_adresse.clear();
    m_etatSansNoeud.clear();
    const QString texte = m_session.reglages().lire(Reglage::ServeurSpots).trimmed();
    const std::optional<AdresseNoeud> adresse = AdresseNoeud::lire(texte);
    const QString ou = QStringLiteral("Indiquez-la dans le menu Options, « Adresses des serveurs… », sous la forme "
                                      "serveur:port.");
    // Three checks, in this order: no address, an address that does not parse, no station chosen.
    // The first that applies becomes the reason. That reason is shown in the label and told once
    // through messages(), and no connection is tried.
    if (texte.isEmpty())
        m_etatSansNoeud = QStringLiteral("L'adresse « %1 » n'est pas réglée.\n%2").arg(kLibelleServeurSpots, ou);
    else if (!adresse)
        m_etatSansNoeud = QStringLiteral("L'adresse « %1 » n'est pas de la forme serveur:port : « %2 ».\n%3")
                              .arg(kLibelleServeurSpots, texte, ou);
    else if (!m_session.stationChoisie())
        m_etatSansNoeud = QStringLiteral("Aucun indicatif de station : le nœud en demande un pour la connexion.\n"
                                         "Choisissez-le dans le menu Station, « Nouvel Indicatif ».");
    if (!m_etatSansNoeud.isEmpty()) {
        montrerEtat();
        m_session.messages().inform(m_etatSansNoeud);
        return;
    }
    // m_adresse is set only when a connection will be tried; montrerEtat puts it into its texts.
    m_adresse = adresse->texte();
    // With a reference list, a spot's reference must be one of its abbeys.
    m_ouvrages = lireOuvrages(m_session);
    ReferenceDid::ReferencesConnues connue;
    if (m_ouvrages) {
        connue = [liste = m_ouvrages](const QString& reference) { return chercherOuvrage(*liste, reference).trouve(); };
    }
    m_client->setReferencesConnues(connue);
    m_client->demarrer(adresse->hote, adresse->port, m_session.indicatif());
}

void Spots_DID::montrerEtat()
{
    // A reason for not connecting takes precedence over whatever state the client reports.
    if (!m_etatSansNoeud.isEmpty()) {
        m_etat->setText(m_etatSansNoeud);
        return;
    }
    switch (m_client->etat()) {
    case ClientSpots::Etat::Arrete:
        m_etat->setText(QStringLiteral("Déconnecté"));
        break;
    case ClientSpots::Etat::Connexion:
        m_etat->setText(QStringLiteral("Connexion à %1…").arg(m_adresse));
        break;
    case ClientSpots::Etat::Connecte:
        m_etat->setText(QStringLiteral("Connecté à %1").arg(m_adresse));
        break;
    case ClientSpots::Etat::Perdu:
        // The second arg takes an integer, so it is called apart. For example: "Connexion perdue
        // avec hote:port (raison) — nouvel essai dans 12 s".
        m_etat->setText(QStringLiteral("Connexion perdue avec %1 (%2) — nouvel essai dans %3 s")
                            .arg(m_adresse, m_client->raisonPerte())
                            .arg(m_client->secondesAvantEssai()));
        break;
    }
}

void Spots_DID::tic()
{
    // Only the lost-connection text changes with time (its countdown), so only that state is
    // redrawn at each tick.
    if (m_client->etat() == ClientSpots::Etat::Perdu)
        montrerEtat();
    // Purges the spots that are too old at the current UTC time; a view update is scheduled only
    // when purger returns true.
    if (m_liste.purger(m_session.horloge().nowUtc()))
        planifier();
}

void Spots_DID::recevoir(const QList<Spot>& spots)
{
    // One timestamp serves both the list and the alerts, so both judge the batch at the same
    // moment.
    const QDateTime maintenant = m_session.horloge().nowUtc();
    m_liste.ajouter(spots, m_suivi->index(), maintenant);
    planifier();
    // The notifications get the alerts even when the sound is off.
    const QList<Spot> alertes = m_alertes.aAlerter(spots, m_suivi->index(), maintenant);
    notifier(alertes);
    // The bell rings only when there are alerts, the Son box is checked, and m_sonnerie holds a
    // callable (a test may set an empty one).
    if (alertes.isEmpty() || !m_son->isChecked() || !m_sonnerie)
        return;
    // Example: with the last ring at 18:31:07, a batch at 18:31:09 gives secsTo 2, which is below
    // 3, so there is no ring; a batch at 18:31:10 gives 3 and rings. The time is updated only when
    // the bell rings, so a steady flood rings at most every 3 s. The first ring always passes,
    // because the time is invalid until then.
    if (m_derniereSonnerie.isValid() && m_derniereSonnerie.secsTo(maintenant) < kSonnerieEspacementS)
        return;
    m_derniereSonnerie = maintenant;
    m_sonnerie();
}

void Spots_DID::reclasser()
{
    // The operator has just saved or changed a QSO: its abbey shows its new status at once.
    m_liste.reclasser(m_suivi->index());
    // The pending timer is stopped before suivre runs now, so the same changes do not get a
    // second, empty pass when it would have fired.
    m_suivre.stop();
    suivre();
}

void Spots_DID::planifier()
{
    // An active timer is not restarted. The update therefore comes at most one interval after the
    // first change and is not pushed back by each new batch.
    if (!m_suivre.isActive())
        m_suivre.start();
}

void Spots_DID::suivre()
{
    // prendreChangements hands over the changes gathered since the last update, so each change is
    // applied once.
    m_modele->suivre(m_liste, m_liste.prendreChangements(), filtre());
}

FiltreSpots Spots_DID::filtre() const
{
    // The cases follow the order of the combo's items; any other index, -1 included, means
    // Recherchees.
    switch (m_filtre->currentIndex()) {
    case 1:
        return FiltreSpots::TousDid;
    case 2:
        return FiltreSpots::Tous;
    default:
        return FiltreSpots::Recherchees;
    }
}

void Spots_DID::rafraichir()
{
    // The line the operator stands on stays chosen while the list moves under it.
    const QModelIndex courant = m_table->currentIndex();
    // The current row is remembered by its spot's key and not by its row number, because rows
    // shift when the list is rebuilt; its column is kept as well.
    const QString cle = courant.isValid() ? m_modele->entree(courant.row()).cle : QString();
    const int colonne = courant.isValid() ? courant.column() : 0;
    m_suivre.stop();
    // The pending changes are dropped because montrer rebuilds every row from visibles. Without
    // this, the next suivre would apply them a second time.
    m_liste.prendreChangements(); // all of them are in the new rows
    m_modele->montrer(m_liste.visibles(filtre()));
    // When the remembered spot is not visible under the new filter, ligneDe gives a negative row
    // and no row is made current.
    const int ligne = cle.isEmpty() ? -1 : m_modele->ligneDe(cle);
    if (ligne >= 0)
        m_table->setCurrentIndex(m_modele->index(ligne, colonne));
}

void Spots_DID::ignorerAbbaye()
{
    // With no current row, or a spot with no reference, nothing is ignored.
    const QModelIndex courant = m_table->currentIndex();
    if (!courant.isValid())
        return;
    const QString reference = m_modele->entree(courant.row()).spot.reference;
    if (!reference.isEmpty())
        m_alertes.ignorer(reference, m_session.horloge().nowUtc());
}

void Spots_DID::retenirStatutsAlerte()
{
    QString statuts;
    // The letters follow the order of the boxes; for example, with the first and third boxes
    // checked the string holds those two letters. The same string goes to the alerts and to the
    // station's settings.
    for (QCheckBox* c : m_statutsAlerte) {
        if (c->isChecked())
            statuts += c->objectName().right(1);
    }
    m_alertes.setStatuts(statuts);
    m_session.ecrireStation(Reglage::AlertesSpots, statuts);
}

void Spots_DID::setNotifications(INotificationsBureau* notifications)
{
    // The window does not own the service. Every connection from the previous service to this
    // window is cut, so a switch does not deliver its signals twice. A null pointer only detaches.
    if (m_notifications)
        m_notifications->disconnect(this);
    m_notifications = notifications;
    if (!m_notifications)
        return;
    connect(m_notifications, &INotificationsBureau::noter, this, &Spots_DID::noter);
    connect(m_notifications, &INotificationsBureau::indisponible, this, &Spots_DID::sansNotifications);
}

void Spots_DID::notifier(const QList<Spot>& alertes)
{
    if (!m_notifications)
        return;
    for (const Spot& s : alertes) {
        // The body is built from several parts: the call, the reference followed by its name when
        // the list knows it, the band text when the band index is not negative, the mode when it
        // is known, and the need as the index judges it now. The parts are joined with " — ".
        QString abbaye = s.reference;
        if (m_ouvrages) {
            const ListeOuvrages::Resultat r = chercherOuvrage(*m_ouvrages, s.reference);
            if (r.trouve())
                abbaye += QStringLiteral(" ") + r.nom;
        }
        QStringList details = { s.indicatif, abbaye };
        if (s.bande >= 0)
            details << bandes().at(s.bande);
        if (!s.mode.isEmpty())
            details << s.mode;
        details << texteBesoin(m_suivi->index().besoin(s.reference, s.bande));
        // "Noter" takes the spot of the note, as the note told it, even when the line has moved on.
        m_notes.insert(++m_numeroNote, s);
        if (m_notes.size() > kNotesGardees)
            m_notes.erase(m_notes.begin());
        m_notifications->notifier(QStringLiteral("Abbaye recherchée : %1").arg(s.reference),
                                  details.join(QStringLiteral(" — ")), QString::number(m_numeroNote));
    }
}

void Spots_DID::noter(const QString& cle)
{
    // A key that is not a number gives 0 from toULongLong, and 0 is never a note number because
    // the count starts at 1. An unknown or dropped note does nothing.
    const auto it = m_notes.constFind(cle.toULongLong());
    if (it != m_notes.cend())
        choisirSpot(*it);
}

void Spots_DID::sansNotifications()
{
    // The note is shown once for the life of the window, however many times the service reports it
    // is unavailable.
    if (m_sansNotificationsDit)
        return;
    m_sansNotificationsDit = true;
    m_noteNotifications->setText(QStringLiteral("Aucun service de notification du bureau ne répond : les alertes "
                                                "se limitent au son."));
    m_noteNotifications->show();
}

void Spots_DID::choisir(const QModelIndex& index)
{
    // An invalid index is ignored.
    if (!index.isValid())
        return;
    choisirSpot(m_modele->entree(index.row()).spot);
}

void Spots_DID::choisirSpot(const Spot& s)
{
    // The band text comes from bandes() when the band index is not negative; otherwise an empty
    // text goes with the spot.
    emit spotChoisi(s.indicatif, s.bande >= 0 ? bandes().at(s.bande) : QString(), s.frequenceHz, s.reference, s.mode);
}

} // namespace vyr
