#pragma once

#include <QPointer>
#include <QWidget>

namespace vyr {

// Each window opened from the main window exists once: asking for it again while it is open
// brings the same window forward without computing it again.
template <class W, class Creer> W* montrerUnique(QPointer<W>& fenetre, Creer creer)
{
    if (!fenetre) {
        fenetre = creer();
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->show();
    } else {
        fenetre->showNormal();
        fenetre->raise();
        fenetre->activateWindow();
    }
    return fenetre.data();
}

} // namespace vyr
