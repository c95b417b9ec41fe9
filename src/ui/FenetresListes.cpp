/*
 * Helpers shared by the windows: labels, buttons and read-only line lists with set object names,
 * centring on the screen, and the window role for free-standing widgets. That role comes from an
 * accessibility factory installed once. The factory answers only for top-level widgets whose class
 * name roleFenetre has recorded in a shared set.
 */
#include "FenetresListes.h"

#include "ModeleLignes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QWidget>

namespace vyr::ui {

namespace {

// A function-local static, so the set exists on its first use whatever the order in which other
// statics start.
QSet<QString>& classesFenetres()
{
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface* interfaceFenetre(const QString& classe, QObject* objet)
{
    // Returning nullptr leaves every other object to Qt's usual accessibility interfaces.
    if (!objet || !objet->isWidgetType() || !classesFenetres().contains(classe))
        return nullptr;
    auto* w = static_cast<QWidget*>(objet);
    // A recorded class used as a child widget keeps its normal role.
    return w->isWindow() ? new QAccessibleWidget(w, QAccessible::Window) : nullptr;
}

} // namespace

void roleFenetre(QWidget* fenetre)
{
    // The factory is installed only on the first call; later calls just add their class name.
    static const bool installee = [] {
        QAccessible::installFactory(interfaceFenetre);
        return true;
    }();
    Q_UNUSED(installee);
    // The class name is recorded, so every widget of that class gets the role, not only this one.
    classesFenetres().insert(QString::fromLatin1(fenetre->metaObject()->className()));
}

QFont policeFixe()
{
    QFont police(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::TypeWriter);
    police.setPointSize(9);
    return police;
}

void centrer(QWidget* fenetre)
{
    // The window is sized first, so the frame that is centred has its final size.
    fenetre->adjustSize();
    // A window not yet on a screen uses the primary screen. With no screen at all, the window is
    // left where it is.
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

QListView* listeLignes(const QStringList& lignes, const QString& nomAccessible, QWidget* parent)
{
    auto* liste = new QListView(parent);
    liste->setObjectName(QStringLiteral("Liste_DID_Contacte"));
    liste->setAccessibleName(nomAccessible);
    liste->setFont(policeFixe());
    liste->setUniformItemSizes(true);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setModel(new ModeleLignes(lignes, liste));
    return liste;
}

QLabel* enteteColonnes(const QString& texte, QListView* liste, QWidget* parent)
{
    auto* entete = etiquette(texte, QStringLiteral("Label_Entete"), parent);
    entete->setTextFormat(Qt::PlainText);
    // The header is indented by the list's frame width plus 2 pixels.
    entete->setContentsMargins(liste->frameWidth() + 2, 0, 0, 0);
    entete->setBuddy(liste);
    return entete;
}

} // namespace vyr::ui
