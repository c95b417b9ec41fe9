#pragma once

// A spot as the parser would give it, for the tests of the spots list and its view.
#include "spots/Spot.h"

namespace vyr::test {

inline Spot spot(const QString& indicatif, const QString& reference, int bande, QTime heure)
{
    Spot s;
    s.spotteur = QStringLiteral("F5ABC");
    s.indicatif = indicatif;
    s.reference = reference;
    s.bande = bande;
    s.frequenceHz = 14'025'000;
    s.heure = heure;
    return s;
}

} // namespace vyr::test
