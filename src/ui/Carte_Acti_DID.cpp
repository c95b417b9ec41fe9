#include "Carte_Acti_DID.h"

#include "FenetresListes.h"
#include "FermerParEchap.h"
#include "logstore/Session.h"
#include "reports/Rapports.h"

#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

// The resources are linked from a static library: make sure they are registered.
static void initialiserRessources()
{
    Q_INIT_RESOURCE(resources);
}

namespace vyr {

namespace {

// Map size on screen: the map file's view box times this, or less when the screen is too low
// for it (a 1366 x 768 laptop), but never so little that the boxes of Paris cover each other.
constexpr double kEchellePleine = 1.2;
constexpr double kEchelleMinimale = 1.0;
// What the window manager adds above a window (title bar and frame), which the window cannot
// measure before it is shown.
constexpr int kBarreTitre = 40;
// A box of the Dep array (375 x 300 twips).
constexpr int kLargeurBoite = 25;
constexpr int kHauteurBoite = 20;

// Paris and the three departments around it are smaller than a box: their four boxes make a
// square on the city (75 and 93 above, 92 and 94 below), and the boxes of the departments
// around them step aside so that every code stays readable. Loire and Rhône do the same.
QPoint decalage(int index)
{
    switch (index) {
    case 75:
        return QPoint(-9, -4);
    case 93:
        return QPoint(12, 0);
    case 92:
        return QPoint(-4, 15);
    case 94:
        return QPoint(11, 10);
    case 95:
        return QPoint(-3, -8);
    case 78:
        return QPoint(-10, 3);
    case 91:
        return QPoint(1, 12);
    case 77:
        return QPoint(11, 1);
    case 60:
        return QPoint(6, -6);
    case 68: // Haut-Rhin above Belfort
        return QPoint(2, -8);
    case 90:
        return QPoint(-2, 6);
    case 57: // Moselle right of Meurthe-et-Moselle
        return QPoint(4, -2);
    case 42: // Loire and Rhône, side by side
        return QPoint(-5, 0);
    case 69:
        return QPoint(5, 0);
    default:
        return QPoint();
    }
}

// On a map drawn smaller than its full size, a box that would cover one already placed takes the
// nearest free place around its own (searched ring by ring), so that every code stays readable
// on any screen. At full size no box is moved.
QRect aLEcart(const QRect& boite, const QList<QRect>& posees)
{
    auto libre = [&](const QRect& r) {
        return std::none_of(posees.begin(), posees.end(), [&](const QRect& autre) { return autre.intersects(r); });
    };
    for (int rayon = 0; rayon <= 80; ++rayon) {
        QRect meilleure;
        int distance = 0;
        for (int dx = -rayon; dx <= rayon; ++dx) {
            for (int dy = -rayon; dy <= rayon; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != rayon)
                    continue;
                const QRect essai = boite.translated(dx, dy);
                const int d = dx * dx + dy * dy;
                if ((meilleure.isNull() || d < distance) && libre(essai)) {
                    meilleure = essai;
                    distance = d;
                }
            }
        }
        if (!meilleure.isNull())
            return meilleure;
    }
    return boite;
}

QColor couleurBoite(CarteDepartements::Etat etat)
{
    return QColor(QString::fromLatin1(CarteDepartements::couleur(etat)));
}

QString texteEtat(CarteDepartements::Etat etat)
{
    switch (etat) {
    case CarteDepartements::Etat::Contacte:
        return QStringLiteral("contacté");
    case CarteDepartements::Etat::Confirme:
        return QStringLiteral("confirmé");
    case CarteDepartements::Etat::ContacteSeulement:
        return QStringLiteral("contacté seulement");
    case CarteDepartements::Etat::NonContacte:
        break;
    }
    return QStringLiteral("non contacté");
}

} // namespace

// Picture1: the coloured map, drawn to the size of the widget.
class Picture1 : public QWidget
{
public:
    // hauteurPermise: the most the picture may take on the screen.
    Picture1(const QByteArray& svg, int hauteurPermise, QWidget* parent)
        : QWidget(parent)
        , m_rendu(svg, this)
    {
        setObjectName(QStringLiteral("Picture1"));
        setAccessibleName(QStringLiteral("Carte des départements"));
        const QSize taille = m_rendu.isValid() ? m_rendu.viewBox().size() : QSize(613, 585);
        const double echelle = qBound(kEchelleMinimale, double(hauteurPermise) / taille.height(), kEchellePleine);
        setFixedSize(qRound(taille.width() * echelle), qRound(taille.height() * echelle));
    }

    // Where the box of a department goes: the middle of its outline, in widget pixels.
    QPoint centre(const QString& id) const
    {
        const QRectF contour = m_rendu.transformForElement(id).mapRect(m_rendu.boundsOnElement(id));
        const QRectF vue = m_rendu.viewBoxF();
        return QPointF((contour.center().x() - vue.x()) * width() / vue.width(),
                       (contour.center().y() - vue.y()) * height() / vue.height())
            .toPoint();
    }
    bool connait(const QString& id) const { return m_rendu.isValid() && m_rendu.elementExists(id); }
    void charger(const QByteArray& svg)
    {
        m_rendu.load(svg);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(230, 240, 255));
        p.setRenderHint(QPainter::Antialiasing);
        m_rendu.render(&p, QRectF(rect()));
    }

private:
    QSvgRenderer m_rendu;
};

namespace {

QLineEdit* champ(const QString& nom, const QString& accessible, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setAccessibleName(accessible);
    e->setReadOnly(true);
    return e;
}

void fond(QLineEdit* e, const QColor& c)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, c);
    e->setPalette(p);
}

} // namespace

Carte_Acti_DID::Carte_Acti_DID(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    initialiserRessources();
    setObjectName(QStringLiteral("Carte_Acti_DID"));
    setWindowTitle(QStringLiteral("Carte des départements contactés"));
    ui::roleFenetre(this);
    fermerParEchap(this);

    QStringList lignesLog;
    Rapports::lireJournal(session, &lignesLog);
    m_carte = CarteDepartements::calculer(lignesLog);

    QFile fichier(QStringLiteral(":/carte/france-departements.svg"));
    if (fichier.open(QIODevice::ReadOnly))
        m_svg = fichier.readAll();
    const QHash<QString, QString> noms = CarteDepartements::nomsDepartements(m_svg);

    // The counters first: the picture takes the height of the screen that they leave.
    auto* nbDep = new QLabel(CarteDepartements::texteNbDep(m_carte.n), this);
    nbDep->setObjectName(QStringLiteral("NB_Dep"));
    // The count is read as its value; its caption is the label after it, its buddy.
    nbDep->setAccessibleDescription(QStringLiteral("départements contactés"));
    auto* nbNconf = champ(QStringLiteral("Nb_Nconf"), QStringLiteral("Dpt contactés"), this);
    nbNconf->setText(CarteDepartements::texteNconf(m_carte.n));
    auto* nbNcont = champ(QStringLiteral("Nb_Ncont"), QStringLiteral("Dpt non contactés"), this);
    nbNcont->setText(CarteDepartements::texteNcont(m_carte.n));
    auto* comptes = new QHBoxLayout;
    comptes->addWidget(nbDep);
    auto* legendeNbDep = new QLabel(QStringLiteral("départements contactés"), this);
    legendeNbDep->setBuddy(nbDep);
    comptes->addWidget(legendeNbDep);
    comptes->addSpacing(20);
    comptes->addWidget(nbNconf);
    comptes->addWidget(nbNcont);
    comptes->addStretch();
    // The colouring, chosen here: the departments contacted (the default), or confirmed / worked
    // only / not contacted.
    m_choixContactes = new QRadioButton(QStringLiteral("&Contactés"), this);
    m_choixContactes->setObjectName(QStringLiteral("Coloriage_Contactes"));
    m_choixConfirmes = new QRadioButton(QStringLiteral("Con&firmés ou contactés seulement"), this);
    m_choixConfirmes->setObjectName(QStringLiteral("Coloriage_Confirmes"));
    connect(m_choixConfirmes, &QRadioButton::toggled, this, [this](bool oui) {
        colorier(oui ? CarteDepartements::Coloriage::Confirmes : CarteDepartements::Coloriage::Contactes);
    });
    m_nbConfirmes = new QLabel(CarteDepartements::texteConfirmes(m_carte), this);
    m_nbConfirmes->setObjectName(QStringLiteral("Nb_Confirmes"));
    m_legende
        = new QLabel(QStringLiteral("Vert : confirmé ; orange : contacté seulement ; jaune : non contacté."), this);
    m_legende->setObjectName(QStringLiteral("Legende_Coloriage"));
    m_legende->setWordWrap(true);
    auto* choix = new QGridLayout;
    auto* couleurs = new QLabel(QStringLiteral("Couleurs :"), this);
    choix->addWidget(couleurs, 0, 0);
    choix->addWidget(m_choixContactes, 0, 1);
    choix->addWidget(m_choixConfirmes, 0, 2);
    choix->addWidget(m_nbConfirmes, 1, 1, 1, 2);
    choix->addWidget(m_legende, 2, 1, 1, 3);
    choix->setColumnStretch(3, 1);
    auto* page = new QVBoxLayout(this);
    const QMargins marges = page->contentsMargins();
    const int autour = kBarreTitre + marges.top() + marges.bottom() + 2 * page->spacing() + comptes->sizeHint().height()
        + choix->sizeHint().height();
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const int hauteurPermise = ecran ? ecran->availableGeometry().height() - autour : 10000;

    auto* carte = new Picture1(CarteDepartements::svgColore(m_svg, m_carte), hauteurPermise, this);
    m_picture = carte;

    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    int apart = 0;
    QList<QRect> posees;
    for (int i = 0; i < CarteDepartements::NombreBoites; ++i) {
        const QString texte = CarteDepartements::texteBoite(i);
        const QString id = CarteDepartements::idCarte(i);
        const QString nom = noms.value(id);
        auto* b = champ(QStringLiteral("Dep_%1").arg(i),
                        nom.isEmpty() ? QStringLiteral("Case %1").arg(texte) : id + QStringLiteral(" ") + nom, carte);
        b->setText(texte);
        b->setFont(arial);
        b->setAlignment(Qt::AlignCenter);
        b->setTextMargins(0, 0, 0, 0);
        b->setFrame(false);
        b->setFixedSize(kLargeurBoite, kHauteurBoite);
        b->setToolTip(nom);
        b->setAutoFillBackground(true);
        QPoint place;
        if (i == 0)
            place = QPoint(8, carte->height() - kHauteurBoite - 8);
        else if (!id.isEmpty() && carte->connait(id))
            place = carte->centre(id) + decalage(i) - QPoint(kLargeurBoite / 2, kHauteurBoite / 2);
        else
            place = QPoint(8 + (kLargeurBoite + 3) * apart++, 8);
        const QRect posee = aLEcart(QRect(place, b->size()), posees);
        posees.append(posee);
        b->move(posee.topLeft());
        m_boites[static_cast<size_t>(i)] = b;
    }
    auto* ref = new QLabel(QStringLiteral("REF"), carte);
    ref->setObjectName(QStringLiteral("Label_REF"));
    ref->move(8 + kLargeurBoite + 4, carte->height() - kHauteurBoite - 6);
    ref->setBuddy(m_boites[0]);

    page->addWidget(carte);
    page->addLayout(comptes);
    page->addLayout(choix);
    colorierBoites();
    ui::centrer(this);
}

void Carte_Acti_DID::colorier(CarteDepartements::Coloriage coloriage)
{
    if (coloriage == m_coloriage)
        return;
    m_coloriage = coloriage;
    m_picture->charger(CarteDepartements::svgColore(m_svg, m_carte, coloriage));
    colorierBoites();
}

void Carte_Acti_DID::colorierBoites()
{
    const bool second = m_coloriage == CarteDepartements::Coloriage::Confirmes;
    for (int i = 1; i < CarteDepartements::NombreBoites; ++i) {
        const CarteDepartements::Etat etat = CarteDepartements::etat(m_carte, i, m_coloriage);
        fond(m_boites[static_cast<size_t>(i)], couleurBoite(etat));
        m_boites[static_cast<size_t>(i)]->setAccessibleDescription(texteEtat(etat));
    }
    m_nbConfirmes->setVisible(second);
    m_legende->setVisible(second);
    (second ? m_choixConfirmes : m_choixContactes)->setChecked(true);
}

} // namespace vyr
