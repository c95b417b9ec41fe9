#include "MarqueLigne.h"

#include <QAbstractItemView>
#include <QPainter>

namespace vyr {

MarqueLigne::MarqueLigne(QAbstractItemView* vue)
    : QStyledItemDelegate(vue)
    , m_vue(vue)
{
    m_fin.setSingleShot(true);
    connect(&m_fin, &QTimer::timeout, this, &MarqueLigne::effacer);
}

QColor MarqueLigne::couleur()
{
    return QColor(230, 120, 0); // orange: seen on a white line and on the selection alike
}

void MarqueLigne::marquer(int row, int dureeMs)
{
    const int avant = m_ligne;
    m_ligne = row;
    redessiner(avant);
    redessiner(row);
    if (dureeMs > 0)
        m_fin.start(dureeMs);
    else
        m_fin.stop();
}

void MarqueLigne::effacer()
{
    m_fin.stop();
    const int avant = m_ligne;
    m_ligne = -1;
    redessiner(avant);
}

void MarqueLigne::redessiner(int row)
{
    if (row < 0 || !m_vue->model())
        return;
    m_vue->viewport()->update(m_vue->visualRect(m_vue->model()->index(row, 0)));
}

void MarqueLigne::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (index.row() != m_ligne)
        return;
    // A frame drawn over the line, so that the selection's colour does not hide it.
    const QRect r = option.rect;
    const int e = kEpaisseur;
    painter->save();
    painter->fillRect(QRect(r.left(), r.top(), r.width(), e), couleur());
    painter->fillRect(QRect(r.left(), r.bottom() - e + 1, r.width(), e), couleur());
    painter->fillRect(QRect(r.left(), r.top(), e, r.height()), couleur());
    painter->fillRect(QRect(r.right() - e + 1, r.top(), e, r.height()), couleur());
    painter->restore();
}

} // namespace vyr
