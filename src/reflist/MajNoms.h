#pragma once

#include "ListeOuvrages.h"

#include <QStringList>

#include <functional>

namespace vyr {

class LogStore;
class Session;

inline const QString kTemporaireMajNoms = QStringLiteral("Temporaire1.log");

// Told after each QSO of the refresh: how many are done, out of how many.
using Progression = std::function<void(int fait, int total)>;

namespace MajNoms {

// The abbey name that the list gives for a log line, filled with blanks to 30 characters: the
// name itself when it fits in 30, otherwise the department digits, a blank and the place (cut
// to 30); the department digits alone when the reference is not in the list.
QString nouveauNom(const QString& ligneQso, const ListeOuvrages& liste);

// The same name, not filled: for the department digits and the lookup key (the first five
// characters of the reference).
QString nom(const QString& departement, const QString& cle, const ListeOuvrages& liste);

// The log line with its characters 76-105 replaced by the new name, every other character as it
// was. An empty line is no QSO and stays empty; a line too short to reach the name is filled
// with blanks up to it, so the name lands in its columns.
QString ligneRenommee(const QString& ligneQso, const ListeOuvrages& liste);

// Every line of the log renamed, in order.
QStringList renommer(const QStringList& lignes, const ListeOuvrages& liste, const Progression& progression = {});

} // namespace MajNoms

// The refresh behind "Mise à jour des noms d'ouvrage du log": reads the reference list once,
// rewrites the whole log through "Temporaire1.log" (whole or nothing; the list is reloaded
// and its last line selected), then tells "Mise à jour du nom des ouvrages términée".
// Without a readable reference list the log is left alone and the operator is told to download
// the list first. Returns true when the log was rewritten.
bool majNomsOuvrages(Session& session, LogStore& journal, const Progression& progression = {});

} // namespace vyr
