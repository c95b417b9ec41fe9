/*
 * Two table models over statistics values, plus a painter routine. ModeleGrille shows a
 * band-by-class grid of confirmed over worked counts. Its colours and texts come from static
 * helpers that dessiner() also uses to paint the grid onto any QPainter. ModeleJours lays out a
 * progression day by day: a date column, then a confirmed and a worked column for each class. Both
 * replace their data only through a full model reset.
 */
#include "ModelesStatistiques.h"

#include <QPainter>

namespace vyr {

using namespace Statistiques;

void ModeleGrille::setGrille(const Grille& g)
{
    beginResetModel();
    m_grille = g;
    endResetModel();
}

int ModeleGrille::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NombreRangs;
}

int ModeleGrille::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NombreClasses;
}

QColor ModeleGrille::couleur(const Case& c, int plusConfirmes)
{
    if (c.contactes == 0)
        return QColor(255, 255, 255);
    if (c.confirmes == 0)
        return QColor(255, 255, 128);
    // part is the cell's share of the grid's highest confirmed count, capped at 1, and 1 when
    // there is no maximum: 5 of 10 gives 0.5, so RGB 0.61, 0.90, 0.61.
    const double part = plusConfirmes > 0 ? qMin(1.0, double(c.confirmes) / plusConfirmes) : 1.0;
    // From a pale green to a deep one; the text stays dark on every shade.
    return QColor::fromRgbF(0.82 - 0.42 * part, 1.0 - 0.2 * part, 0.82 - 0.42 * part);
}

QString ModeleGrille::texte(const Case& c)
{
    return QStringLiteral("%1 / %2").arg(c.confirmes).arg(c.contactes);
}

QString ModeleGrille::texteLu(const Case& c)
{
    return QStringLiteral("%1 confirmés sur %2 contactés").arg(c.confirmes).arg(c.contactes);
}

QVariant ModeleGrille::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const Case& c = m_grille.at(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return texte(c);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return texteLu(c);
    case Qt::BackgroundRole:
        // The total row is not a band: it keeps the window's colour.
        return index.row() == RangTotal ? QVariant() : QVariant(couleur(c, m_grille.plusConfirmes));
    case Qt::ForegroundRole:
        // The total row also keeps the palette's text colour, to match its default background.
        return index.row() == RangTotal ? QVariant() : QVariant(QColor(Qt::black));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < NombreClasses ? classes()[static_cast<size_t>(section)].nom : QString();
    return nomRang(section);
}

void ModeleGrille::dessiner(QPainter* p, const QRectF& cible, const Grille& g, const QString& titre)
{
    // The painter state is saved so that the font and pen changes below do not reach the caller.
    p->save();
    p->fillRect(cible, Qt::white);
    // One extra line holds the class headers above the grid rows; the title takes the top tenth of
    // the height.
    const int lignes = NombreRangs + 1;
    const qreal hautTitre = cible.height() * 0.10;
    const qreal h = (cible.height() - hautTitre) / lignes;
    const qreal wEntete = cible.width() * 0.22;
    const qreal w = (cible.width() - wEntete) / NombreClasses;
    QFont police = p->font();
    // Text is 45% of a line's height, at least 6 pixels: a 600-pixel target with ten lines gives
    // 54-pixel lines and 24-pixel text.
    police.setPixelSize(qMax(6, int(h * 0.45)));
    p->setFont(police);
    p->setPen(Qt::black);
    QFont gras = police;
    gras.setBold(true);
    p->setFont(gras);
    p->drawText(QRectF(cible.left(), cible.top(), cible.width(), hautTitre), Qt::AlignCenter, titre);
    const qreal haut = cible.top() + hautTitre;
    for (int c = 0; c < NombreClasses; ++c)
        p->drawText(QRectF(cible.left() + wEntete + c * w, haut, w, h), Qt::AlignCenter,
                    classes()[static_cast<size_t>(c)].nom);
    for (int r = 0; r < NombreRangs; ++r) {
        const qreal y = haut + (r + 1) * h;
        p->setFont(gras);
        p->setPen(Qt::black);
        // Row names are right-aligned, ending 6 pixels short of the cells.
        p->drawText(QRectF(cible.left(), y, wEntete - 6, h), Qt::AlignRight | Qt::AlignVCenter, nomRang(r));
        p->setFont(r == RangTotal ? gras : police);
        for (int c = 0; c < NombreClasses; ++c) {
            const QRectF k(cible.left() + wEntete + c * w, y, w, h);
            const Case& valeur = g.at(r, c);
            // The total row gets a flat light grey instead of the shading; the grey border goes
            // over the fill, then the pen turns black for the text.
            p->fillRect(k, r == RangTotal ? QColor(235, 235, 235) : couleur(valeur, g.plusConfirmes));
            p->setPen(QColor(150, 150, 150));
            p->drawRect(k);
            p->setPen(Qt::black);
            p->drawText(k, Qt::AlignCenter, texte(valeur));
        }
    }
    p->restore();
}

void ModeleJours::setProgression(const Progression& p)
{
    beginResetModel();
    m_p = p;
    endResetModel();
}

int ModeleJours::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_p.jours.size());
}

int ModeleJours::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + 2 * NombreClasses;
}

QVariant ModeleJours::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    const int ligne = index.row();
    if (index.column() == 0)
        return texteJour(m_p.jours.at(ligne));
    const Courbe& c = m_p.courbes[static_cast<size_t>((index.column() - 1) / 2)];
    // Column 1 is class 0 confirmed, column 2 class 0 worked, column 3 class 1 confirmed:
    // (column-1)/2 picks the curve, and its parity picks the count.
    return (index.column() - 1) % 2 == 0 ? c.confirmes.at(ligne) : c.contactes.at(ligne);
}

QVariant ModeleJours::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return QStringLiteral("Date");
    // Uses the same column-to-class mapping as data(), adding a confirmed or worked suffix to the
    // class name.
    const QString nom = classes()[static_cast<size_t>((section - 1) / 2)].nom;
    return nom + ((section - 1) % 2 == 0 ? QStringLiteral(" confirmés") : QStringLiteral(" contactés"));
}

} // namespace vyr
