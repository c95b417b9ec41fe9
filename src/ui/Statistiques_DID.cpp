/*
 * Statistics window over the QSO lines of ListeDidModel, in three tabs. The first shows the hunt
 * over time: a chart when a graphics module is given, otherwise a text summary, with a table of
 * the levels reached per class. The second holds a day-by-day table, and the third a grid of bands
 * by classes whose cells list their QSOs. actualiser recomputes everything from liste.lignesQso()
 * at construction and at each modelReset of the list, then lists the chosen cell again. The figure
 * of the current tab, built by dessinCourant, can be saved as PNG or SVG at a fixed size, or
 * printed through IGraphiques.
 */
#include "Statistiques_DID.h"

#include "FenetresListes.h"
#include "FermerParEchap.h"
#include "ModelesStatistiques.h"
#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"
#include "reports/Rapports.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStringListModel>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vyr {

using namespace Statistiques;

namespace {

// Every figure is saved at this size, whatever the size of the window.
const QSize kTailleFigure(1200, 750);

// Shared set-up of a read-only table with single selection and fixed row heights.
QTableView* tableau(QAbstractItemModel* modele, const QString& nom, const QString& accessible, QWidget* parent)
{
    auto* t = new QTableView(parent);
    t->setObjectName(nom);
    t->setAccessibleName(accessible);
    t->setModel(modele);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return t;
}

// The figure as the bytes of a PNG or an SVG file.
QByteArray octetsFigure(const Dessin& dessin, bool svg, const QString& titre)
{
    // The figure is drawn into memory first, so no file is touched until its bytes are complete.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    const QRectF cible(QPointF(0, 0), QSizeF(kTailleFigure));
    // The SVG size and viewBox are both kTailleFigure, so one drawing unit is one pixel of the
    // target rectangle. The painter ends with the block, before the buffer is read.
    if (svg) {
        QSvgGenerator generateur;
        generateur.setOutputDevice(&tampon);
        generateur.setSize(kTailleFigure);
        generateur.setViewBox(QRect(QPoint(0, 0), kTailleFigure));
        generateur.setTitle(titre);
        generateur.setDescription(QStringLiteral("VYR_DID"));
        QPainter p(&generateur);
        dessin(&p, cible);
    } else {
        // An RGB32 image is filled white before drawing. The inner scope ends the painter before
        // the image is saved.
        QImage image(kTailleFigure, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            dessin(&p, cible);
        }
        image.save(&tampon, "PNG");
    }
    return tampon.data();
}

} // namespace

// graphiques may be null; then the chart becomes a text summary and printing is refused.
Statistiques_DID::Statistiques_DID(Session& session, const ListeDidModel& liste, IGraphiques* graphiques,
                                   std::function<void(int)> montrerQso, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_liste(liste)
    , m_graphiques(graphiques)
    , m_montrerQso(std::move(montrerQso))
{
    setObjectName(QStringLiteral("Statistiques_DID"));
    setWindowTitle(QStringLiteral("Statistiques"));
    ui::roleFenetre(this);
    fermerParEchap(this);
    // The default chooser is a save dialog offering PNG and SVG; it is a member, so a caller can
    // replace it.
    choisirFichier = [](QWidget* parent, const QString& propose) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer l'image"), propose,
                                            QStringLiteral("Image PNG (*.png);;Dessin SVG (*.svg)"));
    };

    m_onglets = new QTabWidget(this);
    m_onglets->setObjectName(QStringLiteral("Onglets_Statistiques"));

    // The hunt over time: the chart, and under it its summary as a table.
    auto* chasse = new QWidget(m_onglets);
    auto* pageChasse = new QVBoxLayout(chasse);
    // With the graphics module there is a chart widget; without it there is a label, whose text
    // actualiser fills with the summary.
    if (m_graphiques) {
        m_courbes = m_graphiques->creerCourbes(chasse);
        m_courbes->setObjectName(QStringLiteral("Courbes"));
        m_courbes->setAccessibleName(QStringLiteral("Graphique de la chasse dans le temps"));
        pageChasse->addWidget(m_courbes, 1);
    } else {
        m_sansGraphique = ui::etiquette(QString(), QStringLiteral("Sans_Graphique"), chasse);
        m_sansGraphique->setWordWrap(true);
        pageChasse->addWidget(m_sansGraphique);
    }
    // One row per class, and four fixed columns followed by one column per level of
    // Diplome::Niveaux.
    m_niveaux = new QTableWidget(NombreClasses, 4 + int(Diplome::Niveaux.size()), chasse);
    m_niveaux->setObjectName(QStringLiteral("Niveaux_Atteints"));
    m_niveaux->setAccessibleName(QStringLiteral("Niveaux atteints par classe"));
    QStringList entetes { QStringLiteral("Classe"), QStringLiteral("Confirmés"), QStringLiteral("Contactés"),
                          QStringLiteral("Départements confirmés") };
    for (int n : Diplome::Niveaux)
        entetes << QStringLiteral("Niveau %1").arg(n);
    m_niveaux->setHorizontalHeaderLabels(entetes);
    m_niveaux->verticalHeader()->hide();
    m_niveaux->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_niveaux->setAccessibleDescription(
        QStringLiteral("Pour chaque classe : les QSO confirmés et contactés, les départements confirmés et le jour où "
                       "chaque niveau a été atteint."));
    m_niveaux->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The departments column fits its contents and the others share the rest of the width.
    m_niveaux->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    // There are no scroll bars, because actualiser fixes the table's height to show every row.
    m_niveaux->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_niveaux->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageChasse->addWidget(m_niveaux);
    m_sansDate = ui::etiquette(QString(), QStringLiteral("QSO_Sans_Date"), chasse);
    pageChasse->addWidget(m_sansDate);
    m_onglets->addTab(chasse, QStringLiteral("La &chasse dans le temps"));

    // The same numbers day by day.
    m_modeleJours = new ModeleJours(this);
    auto* jours = tableau(m_modeleJours, QStringLiteral("Chiffres_Jours"),
                          QStringLiteral("Confirmés et contactés par jour"), m_onglets);
    jours->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_onglets->addTab(jours, QStringLiteral("Chiffres par &jour"));

    // The bands by the classes, and the QSOs of the cell chosen.
    auto* bandes = new QWidget(m_onglets);
    auto* pageBandes = new QVBoxLayout(bandes);
    m_modeleGrille = new ModeleGrille(this);
    m_grille = tableau(m_modeleGrille, QStringLiteral("Grille_Bandes"), QStringLiteral("Bandes et classes"), bandes);
    m_grille->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grille->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every row in sight: the fourteen rows without a scroll bar.
    m_grille->verticalHeader()->setDefaultSectionSize(m_grille->fontMetrics().height() + 8);
    m_grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The minimum height is the header, two frame widths and NombreRangs rows at the default
    // height, so every row fits without a scroll bar.
    m_grille->setMinimumHeight(m_grille->horizontalHeader()->sizeHint().height() + 2 * m_grille->frameWidth()
                               + NombreRangs * m_grille->verticalHeader()->defaultSectionSize());
    m_grille->setAccessibleDescription(QStringLiteral(
        "Chaque case : QSO confirmés / QSO contactés de la bande dans la classe. Entrée liste ses QSO."));
    auto* legende = ui::etiquette(
        QStringLiteral("Chaque case : confirmés / contactés. Vert : des QSO confirmés (plus foncé, plus nombreux) ; "
                       "jaune : contactés, aucun confirmé ; blanc : aucun QSO. Un clic ou Entrée sur une case liste "
                       "ses QSO."),
        QStringLiteral("Legende_Grille"), bandes);
    legende->setWordWrap(true);
    m_titreCase = ui::etiquette(QStringLiteral("Choisissez une case pour voir ses QSO."),
                                QStringLiteral("Titre_QSO_Case"), bandes, true);
    m_lignesCase = new QStringListModel(this);
    m_listeCase = new QListView(bandes);
    m_listeCase->setObjectName(QStringLiteral("QSO_Case"));
    m_listeCase->setAccessibleName(QStringLiteral("QSO de la case"));
    m_listeCase->setModel(m_lignesCase);
    m_listeCase->setFont(ui::policeFixe());
    m_listeCase->setUniformItemSizes(true);
    m_listeCase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_titreCase->setBuddy(m_listeCase);
    auto* coupe = new QSplitter(Qt::Vertical, bandes);
    coupe->addWidget(m_grille);
    auto* bas = new QWidget(coupe);
    auto* pageBas = new QVBoxLayout(bas);
    pageBas->setContentsMargins(0, 0, 0, 0);
    pageBas->addWidget(m_titreCase);
    pageBas->addWidget(ui::enteteColonnes(Ligne_Liste::entete(), m_listeCase, bas));
    pageBas->addWidget(m_listeCase);
    coupe->addWidget(bas);
    coupe->setStretchFactor(0, 0);
    coupe->setStretchFactor(1, 1);
    coupe->setChildrenCollapsible(false);
    pageBandes->addWidget(coupe, 1);
    pageBandes->addWidget(legende);
    m_onglets->addTab(bandes, QStringLiteral("&Bandes et classes"));

    // The grid answers both a click and activated. Where a click also activates, listerCase runs
    // twice, and that only recomputes the same list.
    connect(m_grille, &QAbstractItemView::clicked, this, &Statistiques_DID::listerCase);
    connect(m_grille, &QAbstractItemView::activated, this, &Statistiques_DID::listerCase);
    // m_qsos holds, for each row listed, the row of that QSO in the log's lines. The bound check
    // keeps a stale index from reading past it.
    connect(m_listeCase, &QAbstractItemView::activated, this, [this](const QModelIndex& i) {
        if (m_montrerQso && i.isValid() && i.row() < m_qsos.size())
            m_montrerQso(m_qsos.at(i.row()));
    });

    auto* enregistrer = ui::bouton(QStringLiteral("&Enregistrer l'image…"), QStringLiteral("Enregistrer"), this);
    auto* imprimer = ui::bouton(QStringLiteral("&Imprimer…"), QStringLiteral("Imprimer"), this);
    auto* fermer = ui::bouton(QStringLiteral("&Quitter"), QStringLiteral("Command1"), this);
    connect(enregistrer, &QPushButton::clicked, this, &Statistiques_DID::enregistrerFigure);
    connect(imprimer, &QPushButton::clicked, this, &Statistiques_DID::imprimerFigure);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(enregistrer);
    boutons->addWidget(imprimer);
    boutons->addStretch();
    boutons->addWidget(fermer);

    auto* page = new QVBoxLayout(this);
    page->addWidget(m_onglets, 1);
    page->addLayout(boutons);

    // The QSO list is reloaded from the file after every change of the log and of station.
    connect(&m_liste, &QAbstractItemModel::modelReset, this, &Statistiques_DID::actualiser);
    // Filled before sizing, so the levels table has its final height when the window is placed.
    actualiser();
    ui::centrer(this);
    // Room for the chart, within the screen.
    QSize taille(1000, 720);
    // The size is 1000×720, reduced to the screen's available size minus 40×80. The centre is
    // taken before the resize and put back after it, so the placement made by centrer is kept.
    if (const QScreen* ecran = screen())
        taille = taille.boundedTo(ecran->availableGeometry().size() - QSize(40, 80));
    const QPoint milieu = geometry().center();
    resize(taille);
    move(milieu - rect().center());
}

const Grille& Statistiques_DID::grille() const
{
    return m_modeleGrille->grille();
}

QString Statistiques_DID::titre() const
{
    return QStringLiteral("La chasse de %1 : QSO confirmés et contactés par date").arg(m_session.indicatif());
}

void Statistiques_DID::actualiser()
{
    const QStringList& lignes = m_liste.lignesQso();
    // The progression feeds the chart or its summary, the levels table and the day model.
    m_progression = Statistiques::progression(lignes);
    if (m_courbes) {
        m_graphiques->montrer(m_courbes, m_progression, titre());
        m_courbes->setAccessibleDescription(resume(m_progression));
    } else if (m_sansGraphique) {
        m_sansGraphique->setText(resume(m_progression));
    }
    for (int c = 0; c < NombreClasses; ++c) {
        const Courbe& courbe = m_progression.courbes[static_cast<size_t>(c)];
        // For each class: the last value of its confirmed and contacted curves (0 when a curve is
        // empty), its confirmed departments, then one cell per level, holding the day it was
        // reached or "pas encore". New items replace the previous ones through setItem.
        QStringList cases { courbe.nom, QString::number(courbe.confirmes.isEmpty() ? 0 : courbe.confirmes.last()),
                            QString::number(courbe.contactes.isEmpty() ? 0 : courbe.contactes.last()),
                            QString::number(courbe.departements) };
        for (const QDate& d : courbe.niveauAtteint)
            cases << (d.isNull() ? QStringLiteral("pas encore") : texteJour(d));
        for (int k = 0; k < cases.size(); ++k) {
            auto* item = new QTableWidgetItem(cases.at(k));
            item->setTextAlignment(k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            m_niveaux->setItem(c, k, item);
        }
    }
    m_niveaux->resizeRowsToContents();
    // Header height plus two frame widths plus the total length of all rows, so the table shows
    // every class without scrolling.
    m_niveaux->setFixedHeight(m_niveaux->horizontalHeader()->sizeHint().height() + 2 * m_niveaux->frameWidth()
                              + m_niveaux->verticalHeader()->length());
    m_sansDate->setText(m_progression.sansDate > 0
                            ? QStringLiteral("QSO sans date lisible, sur aucun jour : %1").arg(m_progression.sansDate)
                            : QString());
    // The line about QSOs without a date is hidden when there are none.
    m_sansDate->setVisible(m_progression.sansDate > 0);
    m_modeleJours->setProgression(m_progression);
    m_modeleGrille->setGrille(Statistiques::grille(lignes));
    // The cell chosen before shows its QSOs as they are now.
    if (m_rangCase >= 0)
        listerCase(m_modeleGrille->index(m_rangCase, m_classeCase));
}

void Statistiques_DID::listerCase(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Row and column are remembered so that actualiser can list the same cell again after a
    // reload.
    m_rangCase = index.row();
    m_classeCase = index.column();
    const QStringList& lignes = m_liste.lignesQso();
    m_qsos = qsosCase(lignes, m_rangCase, m_classeCase);
    QStringList affichees;
    affichees.reserve(m_qsos.size());
    for (int row : m_qsos)
        affichees << Ligne_Liste::depuis(lignes.at(row), row + 1);
    m_lignesCase->setStringList(affichees);
    // The counts in the title come from the grid cell itself, not from the length of the list.
    const Case& c = m_modeleGrille->grille().at(m_rangCase, m_classeCase);
    m_titreCase->setText(QStringLiteral("%1, classe %2 : %3 QSO, %4 confirmés")
                             .arg(nomRang(m_rangCase), classes()[static_cast<size_t>(m_classeCase)].nom)
                             .arg(c.contactes)
                             .arg(c.confirmes));
}

Dessin Statistiques_DID::dessinCourant() const
{
    // On the bands tab, the grid and the title are copied into the drawing, so it stays as it was
    // even if the grid changes later. Both other tabs draw the chart, and with no chart they
    // return an empty Dessin, which the callers take as nothing to draw.
    if (m_onglets->currentIndex() == PageBandes) {
        const Grille g = m_modeleGrille->grille();
        const QString t
            = QStringLiteral("Bandes et classes de %1 : QSO confirmés / contactés").arg(m_session.indicatif());
        return [g, t](QPainter* p, const QRectF& cible) { ModeleGrille::dessiner(p, cible, g, t); };
    }
    if (!m_courbes)
        return Dessin();
    IGraphiques* graphiques = m_graphiques;
    QWidget* courbes = m_courbes;
    return [graphiques, courbes](QPainter* p, const QRectF& cible) {
        // White is filled first because the SVG output has no background of its own.
        p->fillRect(cible, Qt::white);
        graphiques->dessiner(courbes, p, cible);
    };
}

QString Statistiques_DID::nomPropose() const
{
    // The tab index gives the name part; the day tab uses "Chasse" too, and qBound keeps any index
    // within the table. For example, call sign X on the bands tab gives
    // "X_Statistiques_Bandes_<date>.png" in the session's folder.
    static const char* const pages[] = { "Chasse", "Chasse", "Bandes" };
    const QString nom = m_session.indicatif() + QStringLiteral("_Statistiques_")
        + QLatin1String(pages[qBound(0, m_onglets->currentIndex(), 2)]) + QLatin1Char('_')
        + Rapports::dateNomFichier(m_session.horloge().nowLocal().date()) + QStringLiteral(".png");
    return QDir(m_session.dossier()).filePath(nom);
}

bool Statistiques_DID::enregistrer(const QString& chemin)
{
    const Dessin dessin = dessinCourant();
    if (!dessin) {
        m_session.messages().inform(QStringLiteral("Le graphique n'est pas affiché : il ne peut pas être enregistré."));
        return false;
    }
    // The format follows the suffix, compared without case, so ".SVG" also gives SVG; any other
    // suffix gives PNG.
    const bool svg = QFileInfo(chemin).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    QString message;
    // On failure, TextFile::remplacer gives the text that is shown, and nothing is reported as
    // saved.
    if (!TextFile::remplacer(chemin, octetsFigure(dessin, svg, titre()), QString(), &message)) {
        m_session.messages().inform(message);
        return false;
    }
    m_session.messages().inform(QStringLiteral("Fichier enregistré sous le nom : ") + QFileInfo(chemin).fileName());
    return true;
}

void Statistiques_DID::enregistrerFigure()
{
    // With no chooser, or a cancelled dialog, nothing is saved. A path with no suffix gets ".png".
    QString chemin = choisirFichier ? choisirFichier(this, nomPropose()) : QString();
    if (chemin.isEmpty())
        return;
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".png");
    enregistrer(chemin);
}

void Statistiques_DID::imprimerFigure()
{
    const Dessin dessin = dessinCourant();
    // Printing needs the graphics module even on the bands tab, whose drawing does not use it.
    if (!m_graphiques || !dessin) {
        m_session.messages().inform(
            QStringLiteral("L'impression passe par le module des graphiques, qui n'a pas pu être chargé."));
        return;
    }
    QString message;
    // Only the Echec outcome is reported to the operator; any other outcome passes silently.
    if (m_graphiques->imprimer(this, dessin, fichierImpression, &message) == IGraphiques::Issue::Echec)
        m_session.messages().inform(QStringLiteral("L'impression n'a pas pu se faire : ") + message);
}

} // namespace vyr
