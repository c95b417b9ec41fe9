/*
 * Completes a five-character reference from the abbeys list first, and from the log only when the
 * list gives no match. A set is used, so a reference repeated within one list counts once.
 */
#include "CompletionReference.h"

#include <QSet>

namespace vyr::spots {

namespace {

// The six-character references that begin with the five characters, each once.
QSet<QString> completes(const QString& cinq, const QStringList& references)
{
    QSet<QString> trouvees;
    for (const QString& r : references) {
        // The sixth character must be a letter, so "220123" never completes "22012".
        if (r.size() == 6 && r.startsWith(cinq) && r.at(5).isLetter())
            trouvees.insert(r);
    }
    return trouvees;
}

} // namespace

QString completerReference(const QString& reference, const QStringList& referencesListe,
                           const QStringList& referencesLog)
{
    if (reference.size() != 5)
        return reference;
    QSet<QString> trouvees = completes(reference, referencesListe);
    if (trouvees.isEmpty())
        trouvees = completes(reference, referencesLog);
    return trouvees.size() == 1 ? *trouvees.constBegin() : reference;
}

} // namespace vyr::spots
