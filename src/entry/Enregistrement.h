#pragma once

#include "ModeSaisie.h"
#include "logstore/LigneQso.h"

#include <QString>

namespace vyr {

class LogStore;

// The save of a QSO from the entry panel: its log line, and its first-name record (written even
// with an empty first name, which clears the one remembered for the call sign), handed together
// to the log store, which writes the first-name list just before it replaces the log. The import
// hands its first names to the same frame of the log store.
// ecriture: add at the end (real time), insert by date (deferred entry, insertion), or replace
// the line ancienne (modification). False when the log store refused (it told the operator).
bool enregistrerQso(LogStore& log, const Ligne_QSO::Valeurs& v, ModeSaisie::Ecriture ecriture,
                    const QString& ancienne = QString());

} // namespace vyr
