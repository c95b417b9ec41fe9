#pragma once

#include <QByteArray>
#include <QString>

namespace vyr::test {

// The body of the reader's fuzz target: reads the bytes as an ADIF file, prepares their import
// into a small log and checks what must hold whatever the input. Returns what does not hold,
// empty when all does.
QString verifierLecteurAdif(const QByteArray& octets);

} // namespace vyr::test
