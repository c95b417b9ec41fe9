#pragma once

#include <QString>

namespace vyr {

// The list position of the band whose number is exactly the typed text ("14" is "14 Mhz",
// "7" and "7.0" are "7.0 Mhz"), -1 for any other text. A bare number in the log would escape
// the same-band check and the export's band, so the band field takes the list entry instead.
int positionBandeDuNombre(const QString& texte);

} // namespace vyr
