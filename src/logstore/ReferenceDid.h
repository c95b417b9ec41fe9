#pragma once

#include <QString>

namespace vyr {

// The DID reference and the department: what a reference looks like, and how to find one in a
// text, in one place for the ADIF import, the spots and the entry.
//
// A DID reference is the two characters of a department (01 to 95, 2A, 2B), three digits and
// one letter: "93001A". In a free text it may be written with blanks, tabs or dashes between its
// characters and in any case ("DID 93-001a"). Every finder gives the stored form (capitals,
// nothing between the characters) or an empty text.
namespace ReferenceDid {

// The reference when the whole text is one (blanks around it ignored), else empty. An ADIF
// SIG_INFO field, a hand-typed reference.
QString entiere(const QString& texte);

// The first reference anywhere in the text, with or without the word DID before it. It must not
// be glued to a digit before it nor to a letter or digit after it, so "1293001A" or "93001AB"
// hold none; a reference without its letter is none.
QString dansTexte(const QString& texte);

// The reference of a spot comment, where a reference may come without its letter: the whole
// text when it is a six-character reference alone, else the reference that follows the word DID
// (not the end of another word), whose letter may be missing ("DID 93-001" gives "93001"). Here
// the department is only its shape (two digits, 2A or 2B): a node's comment is matched against
// the log, not checked. Six digits, two glued letters or two digits too few give none.
QString lettreFacultative(const QString& texte);

// "01" to "95", "2A", "2B" (any case).
bool estDepartement(const QString& deuxCaracteres);

// A department as the entry field writes it, from a text such as an ADIF STATE: "01" to "95",
// "2a", "2b" (small letters), "971" to "976"; blanks around it ignored. Empty for anything else.
QString departementSaisi(const QString& texte);

} // namespace ReferenceDid

} // namespace vyr
