#pragma once

#include "ListeOuvrages.h"

#include <QDateTime>
#include <QString>

namespace vyr {

// The reference list read once and kept while its file stays the same: what the entry panel
// asks at each key costs a look at the file's date and size, not a reading of the file.
class ListeEnMemoire
{
public:
    // The list of that file, read again when the file changed since the last call; null when
    // there is no readable, non-empty list.
    const ListeOuvrages* liste(const QString& chemin);

private:
    QString m_chemin;
    QDateTime m_date;
    qint64 m_taille = -1;
    bool m_presente = false;
    ListeOuvrages m_liste;
};

} // namespace vyr
