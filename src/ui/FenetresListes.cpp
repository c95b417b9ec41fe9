#include "FenetresListes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vyr::ui {

QFont policeFixe()
{
    QFont police(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::TypeWriter);
    police.setPointSize(9);
    return police;
}

void centrer(QWidget* fenetre)
{
    fenetre->adjustSize();
    const QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    QRect cadre = fenetre->frameGeometry();
    cadre.moveCenter(ecran->availableGeometry().center());
    fenetre->move(cadre.topLeft());
}

} // namespace vyr::ui
