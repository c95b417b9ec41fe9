/*
 * Formats the entered values into a log line and a first-name record, then hands both to the
 * log-store call that the write kind selects.
 */
#include "Enregistrement.h"

#include "logstore/LogStore.h"
#include "logstore/Prenoms.h"

namespace vyr {

bool enregistrerQso(LogStore& log, const Ligne_QSO::Valeurs& v, ModeSaisie::Ecriture ecriture, const QString& ancienne)
{
    const QString ligne = Ligne_QSO::formater(v);
    const QString prenom = Prenoms::enregistrement(v.ind, v.dpt, v.prenom);
    switch (ecriture) {
    case ModeSaisie::Ecriture::Modifier:
        return log.Modifier_QSO(ligne, ancienne, prenom);
    case ModeSaisie::Ecriture::Ajouter:
        return log.Ajouter_QSO(ligne, prenom);
    case ModeSaisie::Ecriture::Inserer:
        // Inserer breaks out to the final return, which also catches any value the switch does not
        // list.
        break;
    }
    return log.Inserer_QSO_Date(ligne, prenom);
}

} // namespace vyr
