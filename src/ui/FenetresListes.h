#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace vyr::ui {

// The fixed-pitch font of the list boxes, so that the columns line up under their header.
QFont policeFixe();
// Places a window in the middle of its screen.
void centrer(QWidget* fenetre);

} // namespace vyr::ui
