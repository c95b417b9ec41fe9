/*
 * Normalises a call sign to trimmed capitals and, when it has "/" pieces, keeps only the longest
 * piece as the station's own call sign.
 */
#include "IndicatifPortable.h"

#include <QStringList>

namespace vyr {

QString indicatifDeBase(const QString& indicatif)
{
    QString s = indicatif.trimmed().toUpper();
    s.replace(QLatin1Char('_'), QLatin1Char('/'));
    if (!s.contains(QLatin1Char('/')))
        return s;
    // Starts empty, so an input of only "/" or "_" characters gives back an empty string.
    QStringView base;
    for (QStringView morceau : QStringView(s).split(QLatin1Char('/'))) {
        if (morceau.size() > base.size())
            base = morceau;
    }
    return base.toString();
}

} // namespace vyr
