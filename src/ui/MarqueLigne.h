#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTimer>

class QAbstractItemView;

namespace vyr {

// Draws a frame around one line of a list, for a moment or until told otherwise, without
// touching the selection: the line just written, the line a question is about. A line of plain
// text is drawn as the style draws it, with its text laid out once and kept: after a save the
// list repaints lines it has already shown, and laying their text out again is most of the cost.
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
    // The laid-out text, kept while the font stays the same; null when it is not plain text.
    const QStaticText* texteMis(const QString& texte, const QFont& police) const;

    QAbstractItemView* m_vue;
    QTimer m_fin;
    int m_ligne = -1;
    mutable QHash<QString, QStaticText> m_textes;
    mutable QFont m_police;
};

} // namespace vyr
