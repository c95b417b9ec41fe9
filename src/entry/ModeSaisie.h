#pragma once

#include "ChampsSaisie.h"

#include <QString>

namespace vyr {

// What the entry panel is doing: entering a new QSO (in real time or deferred, as the option
// menu says), inserting a past one, or modifying one chosen in the list. The old program's
// flags Modif_QSO, Insert_QSO and Edition_QSO read from it. "Inserer un QSO" during a
// modification keeps the modification: the save still replaces the chosen line.
class ModeSaisie
{
public:
    ModeSaisie() = default; // a new QSO, after every reset

    // The double click on a chosen line.
    static ModeSaisie modification();
    // The button "Inserer un QSO", from the present mode.
    ModeSaisie avecInsertion() const;

    bool modifQso() const { return m_modif; }
    bool insertQso() const { return m_insert; }
    bool editionQso() const { return m_modif; } // set and cleared with Modif_QSO

    // What Mode_Aff shows.
    QString libelle() const;

    // Date and time are taken from the clock: real-time entry of a new QSO.
    bool heureDeLHorloge(bool tempsReel) const { return tempsReel && !m_modif && !m_insert; }
    // The field that Enter hands over to from that one when it accepts it.
    ChampSaisie suivant(ChampSaisie champ, bool tempsReel) const;

    // Which rewrite of the log the save asks for.
    enum class Ecriture { Ajouter, Inserer, Modifier };
    Ecriture ecriture(bool tempsReel) const;

    bool operator==(const ModeSaisie& autre) const { return m_modif == autre.m_modif && m_insert == autre.m_insert; }

private:
    bool m_modif = false;
    bool m_insert = false;
};

} // namespace vyr
