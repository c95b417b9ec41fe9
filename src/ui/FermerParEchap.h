#pragma once

class QWidget;

namespace vyr {

// Escape closes the window, as its "Quitter" button or its close box does. For the windows
// opened beside the main window (lists, map, awards, search); a dialog does this by itself.
void fermerParEchap(QWidget* fenetre);

} // namespace vyr
