#include "Annulation.h"

namespace vyr {

namespace {

qsizetype indexDe(const QList<Modification>& m, const QString& sauvegarde, qsizetype avant)
{
    for (qsizetype i = qMin(avant, m.size()) - 1; i >= 0; --i) {
        if (m.at(i).sauvegarde == sauvegarde)
            return i;
    }
    return -1;
}

} // namespace

Annulation Annulation::planifier(const QList<Modification>& m)
{
    Annulation a;
    if (m.isEmpty())
        return a;
    qsizetype i = m.size() - 1;
    if (!m.last().annule.isEmpty())
        a.derniereAnnulation = m.last();
    // Each undo in the way stands for itself and the change it undid: both are passed over.
    while (i >= 0 && !m.at(i).annule.isEmpty()) {
        const qsizetype annulee = indexDe(m, m.at(i).annule, i);
        if (annulee < 0)
            return a; // the undone change has left the record: nothing further back is known
        i = annulee - 1;
    }
    if (i >= 0)
        a.enArriere = m.at(i);
    return a;
}

QString Annulation::descriptionAnnulation(const Modification& annulee)
{
    return QStringLiteral("l'annulation de ") + annulee.description;
}

} // namespace vyr
