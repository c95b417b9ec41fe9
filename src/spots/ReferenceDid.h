#pragma once

#include <QString>

namespace vyr::spots {

// The DID reference named in a free text (a spot comment, an ADIF field): two department
// characters (two digits, or 2A / 2B for Corsica), three digits and a letter. Blanks and dashes
// between the characters are ignored and any case is accepted ("DID 93-001 a", "did93001a").
// The text is either the whole reference alone, or holds the word DID followed by the
// reference; after DID, a reference given without its letter comes back with five characters
// ("93001"). Anything
// else (six digits, a letter glued to another letter, two digits too few) gives an empty text.
// The result is in capitals. (The ADIF import has its own finder, vyr::trouverReferenceDid,
// which knows no DID keyword and no five-character reference.)
QString trouverReferenceDid(const QString& texte);

} // namespace vyr::spots
