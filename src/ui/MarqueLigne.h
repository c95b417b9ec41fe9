#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTimer>

class QAbstractItemView;

namespace vyr {

// Draws a frame around one line of a list, for a moment or until told otherwise, without
// touching the selection: the line just written, the line a question is about. A line of plain
// text is drawn as the style draws it, with its text laid out once and kept: after a save the
// list repaints lines it has already shown, and laying their text out again is most of the cost.
// A line drawn a second time, not selected, is kept as an image of itself and copied from then on:
// the same pixels, without drawing each glyph again (the first window keeps no image).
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
    // The laid-out text, kept while the font stays the same; *vu tells whether it was kept already.
    const QStaticText* texteMis(const QString& texte, const QFont& police, bool* vu) const;
    // An unselected line drawn whole into an image, kept while its size, font and colours stay:
    // a line shown again is copied, not drawn glyph by glyph. Null when it cannot be kept.
    const QImage* imageDe(const QString& texte, const QStaticText& mis, const QStyleOptionViewItem& opt, QPoint origine,
                          const QColor& fond, const QColor& encre, qreal ratio) const;

    QAbstractItemView* m_vue;
    QTimer m_fin;
    int m_ligne = -1;
    mutable QHash<QString, QStaticText> m_textes;
    mutable QFont m_police;
    mutable QHash<QString, QImage> m_images;
    struct ImagesPour
    {
        QSize taille;
        qreal ratio = 0;
        QColor fond, encre;
        QPoint origine;
        QFont police;
        bool operator==(const ImagesPour& o) const
        {
            return taille == o.taille && ratio == o.ratio && fond == o.fond && encre == o.encre && origine == o.origine
                && police == o.police;
        }
    };
    mutable ImagesPour m_imagesPour;
};

} // namespace vyr
