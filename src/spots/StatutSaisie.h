#pragma once

#include "IndexDid.h"

#include <QString>

namespace vyr {

class ListeOuvrages;

// What the QSO being typed would bring, in the words of the spots list, shown beside the entry
// panel as the reference is typed.
struct StatutSaisie
{
    Besoin besoin = Besoin::SansReference; // SansReference: nothing to judge (see inconnue)
    bool inconnue = false; // a list is present and does not hold the reference
    QString texte; // empty: nothing to show
};

// For Ref_A's text (judged from six characters on) and Bande_A's text (a bare number stands for
// its band, as the band field's Enter takes it; any other band outside the list is judged on
// all bands together). With a reference list (null when there is none) a
// reference it does not hold is told as such, whatever the log says of it.
StatutSaisie statutSaisie(const IndexDid& index, const QString& reference, const QString& bande,
                          const ListeOuvrages* liste);

} // namespace vyr
