#pragma once

#include <QByteArray>
#include <QString>

namespace vyr::Cp1252 {

// Windows-1252, one byte per character, as a bijection on all 256 byte values: the five
// bytes the code page leaves undefined (81 8D 8F 90 9D) map to the control code points of
// the same value, so any file read and written back unchanged keeps every byte.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);
// The same into a buffer of at least size characters.
void decodeInto(const char* data, qsizetype size, QChar* dst);

// A character the code page cannot hold becomes one "?" (a surrogate pair counts as one).
QByteArray encode(const QString& text);
// The same into a buffer of at least text.size() bytes; returns the end of what was written.
char* encodeInto(const QString& text, char* dst);

// True when the character has a byte of its own in the code page.
bool canEncode(QChar c);
bool canEncode(const QString& text);

// Capitals (or small letters) letter by letter, kept within the code page: a letter whose
// other case the code page cannot hold ("µ") or that would become two letters ("ß" gives "SS")
// stays as it is, so a value never grows past its column nor turns into "?".
QString majuscules(const QString& text);
QString minuscules(const QString& text);

} // namespace vyr::Cp1252
