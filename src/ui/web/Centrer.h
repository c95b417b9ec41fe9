#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vyr {

// Puts a window in the middle of its screen (the web windows open there).
inline void centrerSurEcran(QWidget* fenetre)
{
    QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    QRect cadre = fenetre->frameGeometry();
    cadre.moveCenter(ecran->availableGeometry().center());
    fenetre->move(cadre.topLeft());
}

} // namespace vyr
