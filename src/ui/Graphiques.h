#pragma once

#include "stats/Progression.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>

class QPainter;
class QWidget;

namespace vyr {

// A figure drawn on any painter, into that rectangle: a PNG, an SVG, a printed page.
using Dessin = std::function<void(QPainter* p, const QRectF& cible)>;

// The charts of the statistics window. They are drawn with Qt Charts in a module of their own
// (vyr_graphiques), which the program loads the first time the window opens, as it loads its
// other modules (platform/Module.h): start-up never maps Qt Charts, whatever the log.
class IGraphiques
{
public:
    virtual ~IGraphiques() = default;
    // An empty chart of the hunt over time, to put in a layout.
    virtual QWidget* creerCourbes(QWidget* parent) = 0;
    // Shows in it the confirmed and worked lines of the three classes, day by day, the levels as
    // lines and the day each one was reached as a mark; the title above.
    virtual void montrer(QWidget* courbes, const Statistiques::Progression& p, const QString& titre) = 0;
    // The chart drawn on a painter.
    virtual void dessiner(QWidget* courbes, QPainter* p, const QRectF& cible) = 0;
    // The printer dialog, then the figure on one page, as large as the page allows; with a file
    // name, a PDF file instead and no dialog. Annule when the operator closes the dialog.
    enum class Issue { Imprime, Annule, Echec };
    virtual Issue imprimer(QWidget* parent, const Dessin& dessin, const QString& fichierPdf, QString* message) = 0;
};

namespace Graphiques {

// The file of the module ("libvyr_graphiques.so").
QString nomModule();
// Where the program looks for it: where it looks for every module (ModuleDiffere).
QStringList dossiersParDefaut();
// The module, loaded on the first call and kept; nullptr, with the reason in French, when it
// cannot be found or loaded.
IGraphiques* charger(const QStringList& dossiers, QString* erreur);

} // namespace Graphiques

} // namespace vyr

#define VYR_IID_GRAPHIQUES "fr.vyrdid.VYR_DID.Graphiques/1.0"
Q_DECLARE_INTERFACE(vyr::IGraphiques, VYR_IID_GRAPHIQUES)
