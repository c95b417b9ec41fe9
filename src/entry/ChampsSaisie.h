#pragma once

#include "logstore/LigneQso.h"

#include <QLatin1String>
#include <QList>
#include <QString>

namespace vyr {

// The fields of the entry panel, in the order of the log line (and of the panel, left to right).
// Valide stands for the button "Valider le QSO", where the chain of fields ends.
enum class ChampSaisie { Ind, Dpt, Prenom, Ref, Date, Heure, Mode, Bande, RST, RSTE, Rem, QSL, Valide };

// One field of the panel: what it is called, what it accepts on Enter, where Enter sends the focus.
struct DefinitionChamp
{
    ChampSaisie id;
    QLatin1String nom; // the control's name, "Ind_A"
    QString legende; // the caption above it, "Reference " with its blank
    bool liste = false; // a combo box with editable text (Mode_A, Bande_A)
    bool majuscules = true; // letters a to z become A to Z as they are typed
    int longueurMax = 0; // longer is refused on Enter and at the save; 0: no text (QSL_A)
    QString messageVide; // the refusal of an empty field; empty when an empty field is accepted
    QString messageTropLong; // the refusal of a text longer than longueurMax, or of a bad form
    Champ colonne; // its column in the log line
    ChampSaisie suivant; // the next field, in deferred entry, insertion and modification
    ChampSaisie suivantTempsReel; // the next field in real-time entry of a new QSO
};

// The twelve fields, in the order of ChampSaisie.
const QList<DefinitionChamp>& champsSaisie();
const DefinitionChamp& definition(ChampSaisie champ);

// The default reports of a mode: "599" for "CW", else "59".
QString reportParDefaut(const QString& mode);

} // namespace vyr
