#include "Main.h"

#include "EnteteListe.h"
#include "FenetreUnique.h"
#include "MarqueLigne.h"
#include "PanneauSaisie.h"
#include "Station.h"
#include "entry/ReglesSaisie.h"
#include "logstore/Indicatif.h"
#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vyr {

namespace {

const QString kHistorique = QStringLiteral("V1.0.0   le 05/11/2014 création\n");
const QString kAideListe
    = QStringLiteral("Un click sur un QSO pour l'afficher ou le supprimer, un double click pour l'editer");

QFont policeFixe()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSize(9);
    return f;
}

// What the title bar and the borders add around the window on the usual desktops, before the
// window is shown and its frame known.
constexpr int kCadreLargeur = 16;
constexpr int kCadreHauteur = 48;

// The station call sign as the operator writes it: the stored "_" is shown as "/".
QString indicatifAffiche(QString indicatif)
{
    return Indicatif::affiche(indicatif);
}

QFrame* cadre(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

} // namespace

const QColor& Main::vertClair()
{
    static const QColor c(192, 255, 192);
    return c;
}

const QColor& Main::jauneClair()
{
    static const QColor c(255, 255, 192);
    return c;
}

const QColor& Main::orangeAlerte()
{
    static const QColor c(255, 192, 128);
    return c;
}

Main::Main(Session& session, LogStore& log, QWidget* parent)
    : QMainWindow(parent)
    , m_session(session)
    , m_log(log)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("  VYR_DID Diplôme des Abbayes Françaises   Revision ") + kVersion);
    construireMenus();
    construirePanneau();
    construireRaccourcis();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &Main::Timer1_Timer);
    Timer1_Timer();
    m_timer1->start();

    connect(&m_log, &LogStore::selectionnerLigne, this, [this](int row) {
        if (!m_enregistrementEnCours)
            selectionnerQso(row);
    });
    dimensionner();
}

Main::~Main() = default;

void Main::construirePanneau()
{
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    auto* vertical = new QVBoxLayout(centre);

    // Station call sign and clock.
    auto* haut = new QHBoxLayout;
    QFrame* cadreStation = cadre(centre);
    auto* hs = new QHBoxLayout(cadreStation);
    auto* legendeStation = new QLabel(QStringLiteral("INDICATIF DE LA STATION  : "), cadreStation);
    m_iStation = new QLabel(cadreStation);
    m_iStation->setObjectName(QStringLiteral("I_Station"));
    // A value label: a screen reader reads its value as its name; the caption comes as the
    // description and through the buddy.
    m_iStation->setAccessibleDescription(QStringLiteral("INDICATIF DE LA STATION"));
    QPalette rouge = m_iStation->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    m_iStation->setPalette(rouge);
    QFont gras = m_iStation->font();
    gras.setBold(true);
    gras.setPointSizeF(gras.pointSizeF() * 1.4);
    m_iStation->setFont(gras);
    legendeStation->setBuddy(m_iStation);
    hs->addWidget(legendeStation);
    hs->addWidget(m_iStation);
    haut->addWidget(cadreStation);
    haut->addStretch(1);

    QFrame* cadreHeure = cadre(centre);
    auto* hh = new QHBoxLayout(cadreHeure);
    m_label37 = new QLabel(cadreHeure);
    m_label37->setObjectName(QStringLiteral("Label37"));
    m_label37->setAccessibleDescription(QStringLiteral("Heure UTC"));
    m_label34 = new QLabel(cadreHeure);
    m_label34->setObjectName(QStringLiteral("Label34"));
    m_label34->setAccessibleDescription(QStringLiteral("Heure locale"));
    hh->addWidget(m_label37);
    hh->addWidget(m_label34);
    haut->addWidget(cadreHeure);
    QFrame* cadreDate = cadre(centre);
    auto* hd = new QHBoxLayout(cadreDate);
    m_label33 = new QLabel(cadreDate);
    m_label33->setObjectName(QStringLiteral("Label33"));
    m_label33->setAccessibleDescription(QStringLiteral("Date UTC"));
    hd->addWidget(m_label33);
    haut->addWidget(cadreDate);
    for (QLabel* l : { m_label37, m_label34, m_label33 })
        l->setFont(gras);
    auto* image = new QLabel(centre);
    image->setObjectName(QStringLiteral("Image1"));
    image->setAccessibleName(QStringLiteral("Image"));
    haut->addWidget(image);
    vertical->addLayout(haut);

    // The entry panel, built from the table of its fields; its keys come to this window.
    m_panneau = new PanneauSaisie(this, centre);
    m_ind = m_panneau->ligne(ChampSaisie::Ind);
    m_dpt = m_panneau->ligne(ChampSaisie::Dpt);
    m_prenom = m_panneau->ligne(ChampSaisie::Prenom);
    m_ref = m_panneau->ligne(ChampSaisie::Ref);
    m_date = m_panneau->ligne(ChampSaisie::Date);
    m_heure = m_panneau->ligne(ChampSaisie::Heure);
    m_modeA = m_panneau->liste(ChampSaisie::Mode);
    m_bande = m_panneau->liste(ChampSaisie::Bande);
    m_rst = m_panneau->ligne(ChampSaisie::RST);
    m_rste = m_panneau->ligne(ChampSaisie::RSTE);
    m_rem = m_panneau->ligne(ChampSaisie::Rem);
    m_qsl = m_panneau->qsl();
    m_valide = m_panneau->bouton(PanneauSaisie::Bouton::Valide);
    m_efface = m_panneau->bouton(PanneauSaisie::Bouton::Efface);
    m_annuleSaisie = m_panneau->bouton(PanneauSaisie::Bouton::AnnuleSaisie);
    m_ajoutQso = m_panneau->bouton(PanneauSaisie::Bouton::AjoutQso);
    m_rechercher = m_panneau->bouton(PanneauSaisie::Bouton::Rechercher);
    m_modeAff = m_panneau->modeAff();
    m_statutRef = m_panneau->statutRef();
    vertical->addWidget(m_panneau);
    connect(m_panneau, &PanneauSaisie::texteTape, this, [this](ChampSaisie c) { saisieTapee(m_panneau->champ(c)); });

    connect(m_valide, &QPushButton::clicked, this, &Main::valider);
    connect(m_efface, &QPushButton::clicked, this, &Main::Init_Saisie);
    connect(m_annuleSaisie, &QPushButton::clicked, this, &Main::supprimer);
    connect(m_ajoutQso, &QPushButton::clicked, this, &Main::inserer);
    connect(m_rechercher, &QPushButton::clicked, entree(Entree::Rechercher), &QAction::trigger);
    connect(m_ref, &QLineEdit::textChanged, this, &Main::montrerStatut);
    connect(m_bande, &QComboBox::currentTextChanged, this, &Main::montrerStatut); // typed or chosen, by hand or radio
    // A rewrite of the log resets the list; the status follows once the work that rewrote it is
    // over (a save clears the panel right after, and then there is no index to rebuild).
    connect(m_log.modele(), &QAbstractItemModel::modelReset, this, [this] {
        m_indexPerime = true;
        demanderStatut();
    });

    // The QSO list under its column header, both in a fixed-pitch font so the columns line up.
    auto* communes = new QGroupBox(kAideListe, centre);
    communes->setObjectName(QStringLiteral("L_Communes"));
    auto* vl = new QVBoxLayout(communes);
    m_liste = new QListView(communes);
    m_liste->setObjectName(QStringLiteral("Liste_DID"));
    m_liste->setAccessibleName(QStringLiteral("Liste des QSO"));
    m_liste->setToolTip(kAideListe);
    m_liste->setFont(policeFixe());
    m_liste->setUniformItemSizes(true);
    // The scroll bar moves at each save: on a background of its own it is drawn alone, not the
    // group box and the window under it (a style that leaves part of it bare shows that background).
    m_liste->verticalScrollBar()->setAutoFillBackground(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setModel(m_log.modele());
    m_marque = new MarqueLigne(m_liste);
    m_liste->setItemDelegate(m_marque);
    m_liste->installEventFilter(this); // Enter and F2 on a line
    auto* entete = new EnteteListe(m_liste, communes);
    entete->setObjectName(QStringLiteral("Label_Liste_RIDU"));
    entete->setAccessibleName(QStringLiteral("Colonnes de la liste des QSO"));
    entete->setBuddy(m_liste);
    vl->addWidget(entete);
    vl->addWidget(m_liste, 1);
    vertical->addWidget(communes, 1);

    connect(m_liste->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& courant) { ligneCourante(courant.row()); });
    // A click on the line already selected shows it again (after a reset, for instance).
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex& i) { afficherLigne(i.row()); });
    // Double clicks are taken on the viewport, so that one on the empty list is answered too.
    m_liste->viewport()->installEventFilter(this);
    m_qsl->setEnabled(false);
    marquer(m_qsl, jauneClair());
    m_valide->setEnabled(false);
}

// The window fits a 1366 x 768 laptop screen with its title bar and the task bar; on a larger
// screen it takes a comfortable size. The list takes whatever height the panel leaves.
void Main::dimensionner()
{
    setMinimumSize(QSize(960, 540).expandedTo(minimumSizeHint()));
    QSize taille(1240, 860);
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        const QRect zone = ecran->availableGeometry();
        taille = taille.boundedTo(QSize(zone.width() - kCadreLargeur, zone.height() - kCadreHauteur));
    }
    resize(taille.expandedTo(minimumSize()));
}

void Main::centrer()
{
    if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        // The window's position is that of its frame, title bar included.
        const QRect zone = ecran->availableGeometry();
        const QPoint coin = zone.center() - QPoint((width() + kCadreLargeur) / 2, (height() + kCadreHauteur) / 2);
        move(qMax(coin.x(), zone.left()), qMax(coin.y(), zone.top()));
    }
}

void Main::Timer1_Timer()
{
    const QDateTime local = m_session.horloge().nowLocal();
    m_label37->setText(heureUtc(m_session.horloge()) + QStringLiteral(" Utc"));
    m_label34->setText(local.time().toString(QStringLiteral("HH:mm")) + QStringLiteral(" Loc"));
    m_label33->setText(dateUtc(m_session.horloge()));
}

// The start-up, in its fixed order; the numbers are those of its steps.
void Main::demarrer()
{
    centrer(); // 1
    m_bande->clear(); // 2
    m_bande->addItems(bandes());
    m_modeA->clear();
    m_modeA->addItems(modes());
    m_session.setIndicatif(m_session.reglages().indicatifStation()); // 3
    m_iStation->setText(indicatifAffiche(m_session.reglages().lire(Reglage::IndicatifStation)));
    if (!m_session.stationChoisie()) { // 4
        m_session.messages().inform(QStringLiteral("\nPremiere installation, vous devez entrer votre Indicatif\n\n"));
        ouvrirStation(true);
    }
    choisir(m_bande, m_session.lirePositionStation(Reglage::BandeUtilisee, m_bande->count())); // 5
    choisir(m_modeA, m_session.lirePositionStation(Reglage::ModeUtilise, m_modeA->count()));
    const QString dateAuto = m_session.lireStation(Reglage::DateAuto); // 6
    if (dateAuto == QLatin1String("Oui") || dateAuto == QLatin1String("Non")) {
        m_dateAuto->setChecked(dateAuto == QLatin1String("Oui"));
        m_dateMan->setChecked(dateAuto == QLatin1String("Non"));
    }
    m_session.reglages().ecrire(Reglage::CheminRepertoire, QDir::toNativeSeparators(m_session.dossier())); // 7
    m_modeSaisie = ModeSaisie(); // 8
    show(); // 9
    m_ind->setEnabled(true); // 10
    m_ind->setFocus();
    m_modeAff->setText(QStringLiteral("Saisie QSO"));
    m_historique = kHistorique; // 11
    setWindowTitle(QStringLiteral("  VYR_DID Diplôme des Abbayes Françaises   Revision ") + kVersion);
    m_statutSuspendu = true;
    if (m_session.stationChoisie()) // 12
        m_log.Charger_Log();
    if (m_log.modele()->nombre() > 0) // 13
        selectionnerQso(m_log.modele()->nombre() - 1);
    m_session.ecrireStation(Reglage::Revision, kVersion); // 14
    const QString majAuto = m_session.lireStation(Reglage::MajAuto); // 15
    if (majAuto == QLatin1String("Oui") || majAuto == QLatin1String("Non")) {
        m_autoOui->setChecked(majAuto == QLatin1String("Oui"));
        m_autoNon->setChecked(majAuto == QLatin1String("Non"));
    }
    if (majAuto == QLatin1String("Oui")) { // 16: the last line stays shown during the download
        m_statutSuspendu = false;
        montrerStatut();
        entree(Entree::MajOuvrages)->trigger();
    }
    m_statutSuspendu = false;
    Init_Saisie(); // 17
    montrerStatut();
}

void Main::ouvrirStation(bool bloquant)
{
    if (bloquant) {
        Station dialogue(m_session, m_log, this);
        connect(&dialogue, &Station::indicatifChoisi, this, &Main::stationChoisie);
        dialogue.exec();
        return;
    }
    montrerUnique(m_station, [this] {
        auto* d = new Station(m_session, m_log, this);
        connect(d, &Station::indicatifChoisi, this, &Main::stationChoisie);
        return d;
    });
}

void Main::stationChoisie()
{
    m_iStation->setText(indicatifAffiche(m_session.reglages().indicatifStation()));
    // The chosen line belonged to the other station's log: it is forgotten, and the new log's
    // last line is chosen as at start-up, so that F2 or Enter on the list opens a QSO of this
    // log. The panel is reset, which also restores the band and mode of the new station.
    m_ligneChoisie.clear();
    m_qsoChoisi.clear();
    m_rangChoisi = -1;
    if (m_log.modele()->nombre() > 0)
        selectionnerQso(m_log.modele()->nombre() - 1);
    Init_Saisie();
}

bool Main::tempsReel() const
{
    return m_dateAuto->isChecked();
}

} // namespace vyr
