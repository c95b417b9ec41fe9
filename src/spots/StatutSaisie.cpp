/*
 * Builds the status shown while a reference is typed. It shows nothing before six characters, and
 * a list lacking the reference is reported with the list's revision. Otherwise the index's need is
 * given for the typed band, followed by the bands already worked or the date of the QSO still to
 * confirm.
 */
#include "StatutSaisie.h"

#include "entry/Bandes.h"
#include "logstore/PlanBandes.h"
#include "reflist/ListeOuvrages.h"

namespace vyr {

namespace {
// "Rev 042 15/03/24" of "Rev 042 15/03/24;": the separator that the revision's 17 characters
// may take from the line is not part of it.
QString revisionMontree(QString revision)
{
    // Example: "Rev 042 15/03/24; " loses its trailing blank and ';' and becomes "Rev 042
    // 15/03/24".
    while (!revision.isEmpty() && (revision.back() == QLatin1Char(';') || revision.back().isSpace()))
        revision.chop(1);
    return revision;
}
} // namespace

StatutSaisie statutSaisie(const IndexDid& index, const QString& reference, const QString& bande,
                          const ListeOuvrages* liste)
{
    StatutSaisie s;
    if (reference.size() != 6)
        return s;
    // Only the first five characters are looked up, so any letter of a listed reference passes.
    if (liste && !liste->chercher(reference.left(5)).trouve()) {
        s.inconnue = true;
        s.texte = QStringLiteral("Référence inconnue de la liste (%1)").arg(revisionMontree(liste->revisionLue()));
        return s;
    }
    int position = PlanBandes::duLog(bande);
    if (position < 0)
        position = positionBandeDuNombre(bande); // "14" being typed is 14 Mhz

    s.besoin = index.besoin(reference, position);
    s.texte = texteBesoin(s.besoin);
    const QStringList dejaContactees = index.bandesContactees(reference);
    if (s.besoin == Besoin::NouvelleBande && !dejaContactees.isEmpty())
        s.texte += QStringLiteral(" (déjà : %1)").arg(dejaContactees.join(QStringLiteral(", ")));
    else if (s.besoin == Besoin::AConfirmer && position >= 0)
        s.texte += QStringLiteral(" (QSO du %1)").arg(index.dateSurBande(reference, position));
    return s;
}

} // namespace vyr
