// The chart of the hunt over time, with Qt Charts. Loaded by the statistics window on its first
// opening (ui/Graphiques.h); it knows nothing of the log but the numbers it is given.
#include "ui/Graphiques.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace vyr {

namespace {

// The colours of the three classes (mixed, phone, CW), told apart by their shade as well.
const QColor kCouleurs[Statistiques::NombreClasses] = { QColor(31, 90, 180), QColor(214, 96, 0), QColor(30, 140, 60) };

qreal instant(const QDate& jour)
{
    return qreal(QDateTime(jour, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
}

// A count that only changes from one day to the next: a flat step up to each day, then the rise.
// A chart is a few hundred pixels wide: the days are taken by stretches of at most kEtapes over
// the whole span, each shown by its last day's count (a count that only grows keeps its shape),
// so that ten years of QSOs draw as fast as one.
constexpr qint64 kEtapes = 600;
QList<QPointF> marches(const QVector<QDate>& jours, const QVector<int>& valeurs)
{
    QList<QPointF> points;
    if (jours.isEmpty())
        return points;
    const qint64 premier = jours.first().toJulianDay();
    const qint64 largeur = std::max<qint64>(1, (jours.last().toJulianDay() - premier) / kEtapes + 1);
    points.reserve(int(std::min<qint64>(jours.size(), kEtapes + 1)) * 2);
    int avant = 0;
    for (qsizetype i = 0; i < jours.size(); ++i) {
        const bool finEtape = i + 1 == jours.size()
            || (jours.at(i + 1).toJulianDay() - premier) / largeur != (jours.at(i).toJulianDay() - premier) / largeur;
        if (!finEtape)
            continue;
        const qreal x = instant(jours.at(i));
        if (valeurs.at(i) != avant && !points.isEmpty())
            points.append(QPointF(x, avant));
        points.append(QPointF(x, valeurs.at(i)));
        avant = valeurs.at(i);
    }
    return points;
}

void cacherLegende(QChart* c, QAbstractSeries* s)
{
    for (QLegendMarker* m : c->legend()->markers(s))
        m->setVisible(false);
}

class GraphiquesCharts : public QObject, public IGraphiques
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VYR_IID_GRAPHIQUES)
    Q_INTERFACES(vyr::IGraphiques)

public:
    QWidget* creerCourbes(QWidget* parent) override
    {
        auto* vue = new QChartView(new QChart, parent);
        vue->setRenderHint(QPainter::Antialiasing);
        vue->chart()->setAnimationOptions(QChart::NoAnimation);
        vue->chart()->legend()->setAlignment(Qt::AlignBottom);
        vue->setMinimumSize(560, 320);
        return vue;
    }

    void montrer(QWidget* courbes, const Statistiques::Progression& p, const QString& titre) override
    {
        auto* vue = qobject_cast<QChartView*>(courbes);
        if (!vue)
            return;
        QChart* c = vue->chart();
        c->removeAllSeries();
        for (QAbstractAxis* a : c->axes())
            c->removeAxis(a);
        c->setTitle(titre);

        auto* axeX = new QDateTimeAxis;
        axeX->setFormat(QStringLiteral("MM/yyyy"));
        axeX->setTitleText(QStringLiteral("Date des QSO"));
        auto* axeY = new QValueAxis;
        axeY->setLabelFormat(QStringLiteral("%d"));
        axeY->setTitleText(QStringLiteral("QSO qui comptent"));
        c->addAxis(axeX, Qt::AlignBottom);
        c->addAxis(axeY, Qt::AlignLeft);

        const QDate premier = p.jours.isEmpty() ? QDate::currentDate() : p.jours.first();
        const QDate dernier = p.jours.isEmpty() ? premier : p.jours.last();
        const QDate fin = dernier > premier ? dernier : premier.addDays(1);
        axeX->setRange(QDateTime(premier, QTime(0, 0), Qt::UTC), QDateTime(fin, QTime(23, 59), Qt::UTC));
        axeX->setTickCount(qBound(2, int(premier.daysTo(fin) / 30) + 1, 7));

        // The scale goes up to the next level above the most worked, so that the next goal shows.
        int plus = 0;
        for (const Statistiques::Courbe& courbe : p.courbes)
            plus = std::max(plus, courbe.contactes.isEmpty() ? 0 : courbe.contactes.last());
        int haut = 0;
        for (int niveau : Diplome::Niveaux) {
            if (niveau >= plus) {
                haut = niveau;
                break;
            }
        }
        if (haut == 0)
            haut = int(plus * 1.1) + 1;
        axeY->setRange(0, haut);
        axeY->applyNiceNumbers();

        // The levels: grey lines across the whole chart, named on the right.
        auto* axeNiveaux = new QCategoryAxis;
        axeNiveaux->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axeNiveaux->setGridLineVisible(false);
        axeNiveaux->setLineVisible(false);
        axeNiveaux->setRange(axeY->min(), axeY->max());
        c->addAxis(axeNiveaux, Qt::AlignRight);
        auto attacher = [&](QAbstractSeries* s) {
            c->addSeries(s);
            s->attachAxis(axeX);
            s->attachAxis(axeY);
        };
        for (int niveau : Diplome::Niveaux) {
            if (niveau > axeY->max())
                continue;
            axeNiveaux->append(QStringLiteral("niveau %1").arg(niveau), niveau);
            auto* ligne = new QLineSeries;
            ligne->setName(QStringLiteral("Niveau %1").arg(niveau));
            ligne->append(instant(premier), niveau);
            ligne->append(instant(fin), niveau);
            QPen stylo(QColor(110, 110, 110));
            stylo.setStyle(Qt::DotLine);
            stylo.setWidthF(1.2);
            ligne->setPen(stylo);
            attacher(ligne);
            cacherLegende(c, ligne);
        }

        for (int k = 0; k < Statistiques::NombreClasses; ++k) {
            const Statistiques::Courbe& courbe = p.courbes[static_cast<size_t>(k)];
            const QString& nom = courbe.nom;
            auto* contactes = new QLineSeries;
            contactes->setName(nom + QStringLiteral(" contactés"));
            contactes->replace(marches(p.jours, courbe.contactes));
            QPen pointille(kCouleurs[k].lighter(140));
            pointille.setStyle(Qt::DashLine);
            pointille.setWidthF(1.5);
            contactes->setPen(pointille);
            attacher(contactes);

            auto* confirmes = new QLineSeries;
            confirmes->setName(nom + QStringLiteral(" confirmés"));
            confirmes->replace(marches(p.jours, courbe.confirmes));
            QPen plein(kCouleurs[k]);
            plein.setWidthF(2.5);
            confirmes->setPen(plein);
            attacher(confirmes);

            auto* atteints = new QScatterSeries;
            atteints->setName(nom + QStringLiteral(" : niveau atteint"));
            atteints->setColor(kCouleurs[k]);
            atteints->setBorderColor(Qt::white);
            atteints->setMarkerSize(11);
            for (size_t n = 0; n < courbe.niveauAtteint.size(); ++n) {
                if (!courbe.niveauAtteint[n].isNull())
                    atteints->append(instant(courbe.niveauAtteint[n]), Diplome::Niveaux[n]);
            }
            attacher(atteints);
            // The marks explain themselves on the level lines; the table under the chart dates them.
            cacherLegende(c, atteints);
        }
    }

    void dessiner(QWidget* courbes, QPainter* p, const QRectF& cible) override
    {
        if (auto* vue = qobject_cast<QChartView*>(courbes))
            vue->render(p, cible, vue->viewport()->rect());
    }

    Issue imprimer(QWidget* parent, const Dessin& dessin, const QString& fichierPdf, QString* message) override
    {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setPageOrientation(QPageLayout::Landscape);
        if (fichierPdf.isEmpty()) {
            QPrintDialog dialogue(&imprimante, parent);
            if (dialogue.exec() != QDialog::Accepted)
                return Issue::Annule;
        } else {
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(fichierPdf);
        }
        QPainter p;
        if (!p.begin(&imprimante)) {
            if (message)
                *message = QStringLiteral("L'imprimante refuse le document.");
            return Issue::Echec;
        }
        // The painter starts at the top left corner of the printable part of the page.
        dessin(&p,
               QRectF(QPointF(0, 0), QSizeF(imprimante.pageLayout().paintRectPixels(imprimante.resolution()).size())));
        if (!p.end()) {
            if (message)
                *message = QStringLiteral("L'impression n'a pas pu se terminer.");
            return Issue::Echec;
        }
        return Issue::Imprime;
    }
};

} // namespace

} // namespace vyr

#include "GraphiquesCharts.moc"
