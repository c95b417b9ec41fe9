#pragma once

#include "Sauvegardes.h"

#include <QList>
#include <QString>

namespace vyr {

// What "Annuler la dernière modification du journal" can do, read from the record of changes.
// Undos in a row go further back: after an undo of a change, the next one undoes the change
// before it (passing over the changes already undone). An undo is itself a change, so the last
// undo can also be undone, which puts back what it took away.
struct Annulation
{
    // Going further back: the change to undo (empty sauvegarde when there is none left).
    Modification enArriere;
    // When the last change was an undo: that undo, which can be undone in turn.
    Modification derniereAnnulation;

    bool possible() const { return !enArriere.sauvegarde.isEmpty() || !derniereAnnulation.sauvegarde.isEmpty(); }

    // The plan for this record of changes, oldest first.
    static Annulation planifier(const QList<Modification>& modifications);
    // The description of an undo: "l'annulation de " and what it undoes.
    static QString descriptionAnnulation(const Modification& annulee);
};

} // namespace vyr
