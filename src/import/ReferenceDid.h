#pragma once

#include <QString>

namespace vyr {

// A DID reference is the two characters of a department (01 to 95, 2A, 2B), three digits and
// one letter: "93001A". In a free text it may be written with blanks or dashes between its
// characters and in any case ("DID 93-001a").

// The first reference found in the text, in its stored form (capitals, nothing between the
// characters), or an empty text. A reference must not be glued to a digit before it nor to a
// letter or digit after it, so "1293001A" or "93001AB" hold none.
QString trouverReferenceDid(const QString& texte);

// The reference when the whole text is one (blanks and dashes ignored, any case), else empty.
QString referenceDidEntiere(const QString& texte);

// "01" to "95", "2A", "2B" (any case).
bool estDepartementDid(const QString& deuxCaracteres);

} // namespace vyr
