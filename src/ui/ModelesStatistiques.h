#pragma once

#include "stats/GrilleBandes.h"
#include "stats/Progression.h"

#include <QAbstractTableModel>
#include <QColor>

class QPainter;
class QRectF;

namespace vyr {

// The grid of the bands by the classes: each cell "confirmed / worked", coloured; a screen
// reader reads "5 confirmés sur 7 contactés" with the band and the class as headers.
class ModeleGrille : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setGrille(const Statistiques::Grille& g);
    const Statistiques::Grille& grille() const { return m_grille; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // White when nothing was worked, light yellow when worked and nothing confirmed, green that
    // darkens with the confirmed count (against the most confirmed band of the grid).
    static QColor couleur(const Statistiques::Case& c, int plusConfirmes);
    static QString texte(const Statistiques::Case& c);
    static QString texteLu(const Statistiques::Case& c);

    // The grid as a figure (saved or printed): the title, the headers and the coloured cells.
    static void dessiner(QPainter* p, const QRectF& cible, const Statistiques::Grille& g, const QString& titre);

private:
    Statistiques::Grille m_grille;
};

// The chart's numbers, day by day: the date, then confirmed and worked for each class.
class ModeleJours : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setProgression(const Statistiques::Progression& p);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Statistiques::Progression m_p;
};

} // namespace vyr
