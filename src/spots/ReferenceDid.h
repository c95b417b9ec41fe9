#pragma once

#include <QString>

#include <functional>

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

// Whether the reference list holds a reference ("93001A", or five characters for any of its
// letters). Empty when no list is present: every well-formed reference is then taken.
using ReferencesConnues = std::function<bool(const QString& reference)>;

// A reference read from a spot's comment.
struct ReferenceLue
{
    QString reference; // in capitals; empty when the comment names none
    // Read without the word DID (a six-character reference standing alone in the comment): shown
    // for what it is, never worth an alert.
    bool probable = false;
};

// The reference a spot's comment names, in the spellings nodes carry: after the word DID
// ("DID 22012A", "DID-22-012-A", "DID22012A"), right before it ("22012A DID"), in any case;
// else, as a probable reference, a whole six-character reference standing alone in the text
// ("QRV 22012A", "22-012-a"; its characters may be joined by dashes, never by blanks). With a
// list, a reference the list does not hold is passed over and the reading goes on.
ReferenceLue lireReferenceDid(const QString& commentaire, const ReferencesConnues& connue = {});

} // namespace vyr::spots
