#pragma once

class QWidget;

namespace vyr {

class LogStore;
class Session;

// "Mise à jour des noms d'ouvrage du log" with a progress dialog over the QSOs; the dialog
// also lets the window answer while a long log is rewritten.
bool majNomsOuvragesAvecProgression(Session& session, LogStore& journal, QWidget* parent = nullptr);

} // namespace vyr
