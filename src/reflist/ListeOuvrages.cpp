#include "ListeOuvrages.h"

namespace vyr {

ListeOuvrages ListeOuvrages::depuisLignes(const QStringList& lignes)
{
    ListeOuvrages liste;
    liste.m_revision = revision(lignes.value(0));
    for (int i = 1; i < lignes.size(); ++i) {
        const QString& ligne = lignes.at(i);
        const int p1 = ligne.indexOf(QLatin1Char(';'));
        // Field 1 is what stands before the first ";" (the whole line when there is none);
        // an empty one ends the list, whatever follows.
        const QString reference = p1 < 0 ? ligne : ligne.left(p1);
        if (reference.isEmpty())
            break;
        if (p1 < 0)
            continue;
        const int p2 = ligne.indexOf(QLatin1Char(';'), p1 + 1);
        const int p3 = p2 < 0 ? -1 : ligne.indexOf(QLatin1Char(';'), p2 + 1);
        if (p3 < 0)
            continue; // fewer than three ";": no place and name to take
        QString cle = reference;
        cle.remove(QLatin1Char('-'));
        if (liste.m_entrees.contains(cle))
            continue; // the first line of a reference is the one a scan from the top finds
        Resultat r;
        r.lieu = ligne.mid(p1 + 1, p2 - p1 - 1);
        r.nom = ligne.mid(p2 + 1, p3 - p2 - 1) + QStringLiteral(" de ") + r.lieu;
        liste.m_entrees.insert(cle, r);
    }
    return liste;
}

ListeOuvrages::Resultat ListeOuvrages::chercher(const QString& cle) const
{
    return m_entrees.value(cle, Resultat());
}

QString ListeOuvrages::revision(const QString& premiereLigne)
{
    return premiereLigne.left(17);
}

} // namespace vyr
