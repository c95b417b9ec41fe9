/*
 * Binds Escape to closing the given window, through a shortcut that the window owns.
 */
#include "FermerParEchap.h"

#include <QShortcut>
#include <QWidget>

namespace vyr {

void fermerParEchap(QWidget* fenetre)
{
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), fenetre);
    echap->setObjectName(QStringLiteral("Raccourci_Fermer"));
    // Escape acts only while the focus is inside this window.
    echap->setContext(Qt::WindowShortcut);
    QObject::connect(echap, &QShortcut::activated, fenetre, &QWidget::close);
}

} // namespace vyr
