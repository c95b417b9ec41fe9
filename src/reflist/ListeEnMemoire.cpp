/*
 * Keeps the parsed list of one path, and reads it again only when the path, the modification time
 * or the size differs from the last call.
 */
#include "ListeEnMemoire.h"

#include "logstore/TextFile.h"

#include <QFileInfo>

namespace vyr {

const ListeOuvrages* ListeEnMemoire::liste(const QString& chemin)
{
    const QFileInfo fichier(chemin);
    // A missing file gets an invalid date and a size of -1, so a file that appears or vanishes
    // counts as a change.
    const QDateTime date = fichier.exists() ? fichier.lastModified() : QDateTime();
    const qint64 taille = fichier.exists() ? fichier.size() : -1;
    if (chemin != m_chemin || date != m_date || taille != m_taille) {
        m_chemin = chemin;
        m_date = date;
        m_taille = taille;
        const TextFile::Lecture l = TextFile::lire(chemin);
        // An unreadable or empty file gives an empty list, and the call returns null.
        m_presente = l.etat == TextFile::Etat::Ok && !l.lignes.isEmpty();
        m_liste = m_presente ? ListeOuvrages::depuisLignes(l.lignes) : ListeOuvrages();
    }
    return m_presente ? &m_liste : nullptr;
}

} // namespace vyr
