#pragma once

#include <QString>
#include <QtGlobal>

namespace vyr {

// What the radio says, turned into the log's own words.

// The position in the band list (0 "1.8 Mhz" to 11 "432 Mhz") of the amateur band that holds
// this frequency, edges included, or -1 outside the twelve bands. The edges are the widest of
// the three IARU regions, so a radio anywhere in the world is followed.
int bandeDeFrequence(qint64 hz);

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
