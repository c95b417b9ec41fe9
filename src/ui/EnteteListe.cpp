#include "EnteteListe.h"

#include "logstore/LigneQso.h"

#include <QEvent>
#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QStyle>

namespace vyr {

EnteteListe::EnteteListe(QListView* liste, QWidget* parent)
    : QLabel(Ligne_Liste::entete(), parent)
    , m_liste(liste)
{
    setTextFormat(Qt::PlainText);
    setFont(liste->font());
    liste->installEventFilter(this);
}

int EnteteListe::xColonne(int colonne) const
{
    // The list draws a line's text from the left of its viewport, behind the item's margin.
    const int marge = m_liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_liste) + 1;
    const int debut = m_liste->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    const QFontMetrics mesure(m_liste->font());
    return debut + marge + mesure.horizontalAdvance(QString(colonne - 1, QLatin1Char(' ')));
}

void EnteteListe::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(m_liste->font());
    p.setPen(palette().color(foregroundRole()));
    const QRect r = contentsRect();
    for (const Ligne_Liste::Titre& t : Ligne_Liste::titres())
        p.drawText(QRect(xColonne(t.colonne), r.top(), r.right(), r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   t.texte);
}

bool EnteteListe::eventFilter(QObject* objet, QEvent* e)
{
    // A new font for the list is a new font for its headings.
    if (objet == m_liste && e->type() == QEvent::FontChange) {
        setFont(m_liste->font());
        update();
    }
    return QLabel::eventFilter(objet, e);
}

} // namespace vyr
