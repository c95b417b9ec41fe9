#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <QTimer>

class QAbstractItemView;

namespace vyr {

// Draws a frame around one line of a list, for a moment or until told otherwise, without
// touching the selection: the line just written, the line a question is about.
class MarqueLigne : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MarqueLigne(QAbstractItemView* vue);

    // Marks that row; for that many milliseconds, or until effacer() when 0.
    void marquer(int row, int dureeMs);
    void effacer();
    int ligne() const { return m_ligne; }

    static QColor couleur();
    static constexpr int kEpaisseur = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void redessiner(int row);

    QAbstractItemView* m_vue;
    QTimer m_fin;
    int m_ligne = -1;
};

} // namespace vyr
