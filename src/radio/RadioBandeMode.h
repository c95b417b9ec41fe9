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

// "14,250 MHz": the frequency in megahertz with three decimals and a French comma.
QString texteFrequence(qint64 hz);

} // namespace vyr
