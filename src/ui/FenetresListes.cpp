#include "FenetresListes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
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

QLabel* etiquette(const QString& texte, const QString& nom, QWidget* parent, bool gras)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* bouton(const QString& texte, const QString& nom, QWidget* parent)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setAccessibleName(texte);
    return b;
}

} // namespace vyr::ui
