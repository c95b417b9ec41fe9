#include "Bandes.h"

#include "logstore/LigneQso.h"

namespace vyr {

int positionBandeDuNombre(const QString& texte)
{
    if (texte.isEmpty())
        return -1;
    const QStringList& liste = bandes();
    for (int i = 0; i < liste.size(); ++i) {
        // Every band reads "<number> Mhz"; a number ending in ".0" may also be typed without it.
        const QString nombre = liste.at(i).section(QLatin1Char(' '), 0, 0);
        if (texte == nombre)
            return i;
        if (nombre.endsWith(QLatin1String(".0")) && texte == nombre.chopped(2))
            return i;
    }
    return -1;
}

} // namespace vyr
