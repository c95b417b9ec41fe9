#pragma once

#include <QString>

namespace vyr {

// The call sign without what a portable or foreign operation adds before or after it:
// "F5ABC/P", "F/G3ABC", "EA8/F5ABC/M" and "F5ABC_P" (the log's "_" for "/") all give the
// station's own call sign, the longest of the pieces between the "/" (the first of equal
// length). Capitals, blanks trimmed; a call sign without "/" is given back as it is.
QString indicatifDeBase(const QString& indicatif);

} // namespace vyr
