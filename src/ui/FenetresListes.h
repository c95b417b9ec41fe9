#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QListView;
class QPushButton;
class QWidget;

namespace vyr::ui {

// The fixed-pitch font of the list boxes, so that the columns line up under their header.
QFont policeFixe();
// Gives this window (a QWidget with Qt::Window) the window role for screen readers, as a
// dialog or a main window has; a plain widget is announced as a mere filler.
void roleFenetre(QWidget* fenetre);
// Places a window in the middle of its screen.
void centrer(QWidget* fenetre);
// A label and a button that carry their documented name (the button's caption is its
// accessible name).
QLabel* etiquette(const QString& texte, const QString& nom, QWidget* parent, bool gras = false);
QPushButton* bouton(const QString& texte, const QString& nom, QWidget* parent);

// The list box of a report ("Liste_DID_Contacte"): a view of the given lines in the fixed-pitch
// font, one line selectable at a time, read-only, every row of the same height so that a long
// list opens without measuring each line.
QListView* listeLignes(const QStringList& lignes, const QString& nomAccessible, QWidget* parent);
// The column header above such a list: its texts are written for the window's normal
// (proportional) font; indented like the list's text.
QLabel* enteteColonnes(const QString& texte, QListView* liste, QWidget* parent);

} // namespace vyr::ui
