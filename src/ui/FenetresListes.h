#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace vyr::ui {

// The fixed-pitch font of the list boxes, so that the columns line up under their header.
QFont policeFixe();
// Places a window in the middle of its screen.
void centrer(QWidget* fenetre);
// A label and a button that carry their documented name (the button's caption is its
// accessible name).
QLabel* etiquette(const QString& texte, const QString& nom, QWidget* parent, bool gras = false);
QPushButton* bouton(const QString& texte, const QString& nom, QWidget* parent);

} // namespace vyr::ui
