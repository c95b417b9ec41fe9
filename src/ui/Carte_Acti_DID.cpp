#include "Carte_Acti_DID.h"

#include "FenetresListes.h"
#include "FermerParEchap.h"
#include "logstore/Session.h"
#include "reports/Rapports.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

// The resources are linked from a static library: make sure they are registered.
static void initialiserRessources()
{
    Q_INIT_RESOURCE(resources);
}

namespace vyr {

namespace {

// Map size on screen: the map file's view box times this.
constexpr double kEchelle = 1.2;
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
    case 42: // Loire and Rhône, side by side
        return QPoint(-5, 0);
    case 69:
        return QPoint(5, 0);
    default:
        return QPoint();
    }
}

const QColor kContacte(128, 255, 128);
const QColor kNonContacte(255, 255, 128);

// Picture1: the coloured map, drawn to the size of the widget.
class Picture1 : public QWidget
{
public:
    Picture1(const QByteArray& svg, QWidget* parent)
        : QWidget(parent)
        , m_rendu(svg, this)
    {
        setObjectName(QStringLiteral("Picture1"));
        setAccessibleName(QStringLiteral("Carte des départements"));
        const QSize taille = m_rendu.isValid() ? m_rendu.viewBox().size() : QSize(613, 585);
        setFixedSize(qRound(taille.width() * kEchelle), qRound(taille.height() * kEchelle));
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
    fermerParEchap(this);

    QStringList lignesLog;
    Rapports::lireJournal(session, &lignesLog);
    m_carte = CarteDepartements::calculer(lignesLog);

    QByteArray svg;
    QFile fichier(QStringLiteral(":/carte/france-departements.svg"));
    if (fichier.open(QIODevice::ReadOnly))
        svg = fichier.readAll();
    const QHash<QString, QString> noms = CarteDepartements::nomsDepartements(svg);
    auto* carte = new Picture1(CarteDepartements::svgColore(svg, m_carte), this);

    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    int apart = 0;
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
        if (i >= 1)
            fond(b, m_carte.contacte[static_cast<size_t>(i)] ? kContacte : kNonContacte);
        QPoint place;
        if (i == 0)
            place = QPoint(8, carte->height() - kHauteurBoite - 8);
        else if (!id.isEmpty() && carte->connait(id))
            place = carte->centre(id) + decalage(i) - QPoint(kLargeurBoite / 2, kHauteurBoite / 2);
        else
            place = QPoint(8 + (kLargeurBoite + 3) * apart++, 8);
        b->move(place);
        m_boites[static_cast<size_t>(i)] = b;
    }
    auto* ref = new QLabel(QStringLiteral("REF"), carte);
    ref->setObjectName(QStringLiteral("Label_REF"));
    ref->move(8 + kLargeurBoite + 4, carte->height() - kHauteurBoite - 6);
    ref->setBuddy(m_boites[0]);

    auto* nbDep = new QLabel(CarteDepartements::texteNbDep(m_carte.n), this);
    nbDep->setObjectName(QStringLiteral("NB_Dep"));
    nbDep->setAccessibleName(QStringLiteral("départements contactés"));
    auto* nbNconf = champ(QStringLiteral("Nb_Nconf"), QStringLiteral("Dpt contactés"), this);
    nbNconf->setText(CarteDepartements::texteNconf(m_carte.n));
    auto* nbNcont = champ(QStringLiteral("Nb_Ncont"), QStringLiteral("Dpt non contactés"), this);
    nbNcont->setText(CarteDepartements::texteNcont(m_carte.n));

    auto* comptes = new QHBoxLayout;
    comptes->addWidget(nbDep);
    comptes->addWidget(new QLabel(QStringLiteral("départements contactés"), this));
    comptes->addSpacing(20);
    comptes->addWidget(nbNconf);
    comptes->addWidget(nbNcont);
    comptes->addStretch();
    auto* page = new QVBoxLayout(this);
    page->addWidget(carte);
    page->addLayout(comptes);
    ui::centrer(this);
}

} // namespace vyr
