#pragma once

class QApplication;
class QTranslator;

namespace vyr {

// What the program sets once its application exists, before its first window: its name (also
// its window class, "VYR_DID", which the desktop entry names), the desktop entry it belongs to,
// its icon on every window, and French for Qt's own texts and dialogs (standard buttons, file
// dialog, dates) whatever the desktop's language. The translator must outlive the application.
void preparerApplication(QTranslator& qtFrancais);

} // namespace vyr
