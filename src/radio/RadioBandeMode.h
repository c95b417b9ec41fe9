#pragma once

#include "logstore/PlanBandes.h" // bandeDeFrequence: the radio's frequency in the band plan

#include <QString>
#include <QtGlobal>

namespace vyr {

// What the radio says, turned into the log's own words.

// The log mode ("SSB", "CW" or "NUM") for a Hamlib mode name (as rig_strrmode writes it), or
// an empty text for a mode the log has no word for (AM, FM...).
QString modeDuLog(const QString& modeHamlib);

// The Hamlib mode to tune a radio to for a QSO in this log mode at this frequency: "CW" for
// CW, the usual sideband for SSB (lower below 10 MHz, upper above), and an empty text (the
// radio keeps its mode) for NUM, whose sub-mode the log does not say, or an unknown mode.
QString modeRadio(const QString& modeLog, qint64 hz);

// "14,250 MHz": the frequency in megahertz with three decimals and a French comma.
QString texteFrequence(qint64 hz);

} // namespace vyr
