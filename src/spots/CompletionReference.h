#pragma once

#include <QString>
#include <QStringList>

namespace vyr::spots {

// A spot that names its abbey without the letter ("DID 22012") gives five characters, which
// Ref_A cannot take. They are completed from the references of the abbeys list when exactly one
// of them begins with those five characters; when the list has none, from the references of the
// station's log the same way. Otherwise (none anywhere, or two abbeys of the same number) the
// five characters come back as they are, for the operator to finish. A reference that is not of
// five characters comes back unchanged.
QString completerReference(const QString& reference, const QStringList& referencesListe,
                           const QStringList& referencesLog);

} // namespace vyr::spots
