/*
 * Two flags describe the entry mode. modification starts from a fresh mode, which clears
 * insertion, while avecInsertion copies the present mode and keeps any modification. libelle gives
 * insertion priority, and ecriture gives modification priority.
 */
#include "ModeSaisie.h"

namespace vyr {

ModeSaisie ModeSaisie::modification()
{
    ModeSaisie m;
    m.m_modif = true;
    return m;
}

ModeSaisie ModeSaisie::avecInsertion() const
{
    ModeSaisie m = *this;
    m.m_insert = true;
    return m;
}

QString ModeSaisie::libelle() const
{
    if (m_insert)
        return QStringLiteral("Insertion QSO");
    // An insertion made during a modification is labelled as an insertion, though the save still
    // replaces the chosen line.
    return m_modif ? QStringLiteral("Modification QSO") : QStringLiteral("Saisie QSO");
}

ChampSaisie ModeSaisie::suivant(ChampSaisie champ, bool tempsReel) const
{
    const DefinitionChamp& d = definition(champ);
    return heureDeLHorloge(tempsReel) ? d.suivantTempsReel : d.suivant;
}

ModeSaisie::Ecriture ModeSaisie::ecriture(bool tempsReel) const
{
    if (m_modif)
        return Ecriture::Modifier;
    return heureDeLHorloge(tempsReel) ? Ecriture::Ajouter : Ecriture::Inserer;
}

} // namespace vyr
