#include "MarqueLigne.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <utility>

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

const QStaticText* MarqueLigne::texteMis(const QString& texte, const QFont& police, bool* vu) const
{
    // A screenful of lines and those around it; beyond, the oldest layouts are dropped together.
    constexpr int kGardees = 512;
    if (police != m_police || m_textes.size() > kGardees) {
        m_textes.clear();
        m_police = police;
    }
    auto it = m_textes.find(texte);
    *vu = it != m_textes.end();
    if (!*vu) {
        QStaticText t(texte);
        t.setTextFormat(Qt::PlainText);
        t.prepare(QTransform(), police);
        it = m_textes.insert(texte, t);
    }
    return &*it;
}

const QImage* MarqueLigne::imageDe(const QString& texte, const QStaticText& mis, const QStyleOptionViewItem& opt,
                                   QPoint origine, const QColor& fond, const QColor& encre, qreal ratio) const
{
    // Two screenfuls of lines or so: at most 8 MB of images (a line of the QSO list is some 85 kB
    // on a common screen), dropped together.
    constexpr qint64 kOctetsGardes = 8 * 1024 * 1024;
    const qint64 octetsParImage = qint64(opt.rect.width() * ratio + 1) * qint64(opt.rect.height() * ratio + 1) * 4;
    const ImagesPour pour { opt.rect.size(), ratio, fond, encre, origine, opt.font };
    if (!(pour == m_imagesPour) || (m_images.size() + 1) * octetsParImage > kOctetsGardes) {
        m_images.clear();
        m_imagesPour = pour;
    }
    auto it = m_images.find(texte);
    if (it == m_images.end()) {
        QImage image(opt.rect.size() * ratio, QImage::Format_RGB32);
        if (image.isNull())
            return nullptr;
        image.setDevicePixelRatio(ratio);
        image.fill(fond);
        QPainter p(&image);
        p.setFont(opt.font);
        p.setPen(encre);
        p.drawStaticText(origine, mis);
        p.end();
        it = m_images.insert(texte, image);
    }
    return &*it;
}

void MarqueLigne::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* vue = opt.widget;
    QStyle* style = vue ? vue->style() : QApplication::style();
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1;
    const QRect cadre = opt.rect.adjusted(marge, 0, -marge, 0);
    const bool simple = opt.features == QStyleOptionViewItem::HasDisplay
        && opt.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) && opt.direction == Qt::LeftToRight
        && !opt.text.contains(QLatin1Char('\n')) && opt.backgroundBrush.style() == Qt::NoBrush
        && !(opt.state & QStyle::State_HasFocus); // the focus frame is drawn over the text: the style draws that line
    bool vu = false;
    const QStaticText* texte = simple ? texteMis(opt.text, opt.font, &vu) : nullptr;
    if (texte && texte->size().width() <= cadre.width()) {
        // The style draws the line's background, selection and focus; the text goes on top, where
        // and in the colour the style would have put it.
        const QString ligne = std::exchange(opt.text, QString());
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, vue);
        QPalette::ColorGroup groupe = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (groupe == QPalette::Normal && !(opt.state & QStyle::State_Active))
            groupe = QPalette::Inactive;
        const QColor encre = opt.palette.color(
            groupe, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
        const qreal hauteur = std::ceil(texte->size().height());
        const QPoint point(cadre.left(), cadre.top() + int(std::floor((cadre.height() - hauteur) / 2)));
        // A line shown before, neither selected nor under the mouse (some styles light that one):
        // on the list's own background, where the style draws nothing else for it, its image is
        // copied whole.
        const QBrush fond = opt.palette.brush(groupe, QPalette::Base);
        const QImage* image = vu && !(opt.state & (QStyle::State_Selected | QStyle::State_MouseOver))
                && fond.style() == Qt::SolidPattern && fond.color().alpha() == 255
            ? imageDe(ligne, *texte, opt, point - opt.rect.topLeft(), fond.color(), encre,
                      painter->device()->devicePixelRatioF())
            : nullptr;
        painter->save();
        painter->setClipRect(opt.rect, Qt::IntersectClip); // an accent above the line stays in it
        if (image) {
            painter->drawImage(opt.rect.topLeft(), *image);
        } else {
            painter->setFont(opt.font);
            painter->setPen(encre);
            painter->drawStaticText(point, *texte);
        }
        painter->restore();
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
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
