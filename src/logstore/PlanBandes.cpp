#include "PlanBandes.h"

namespace vyr::PlanBandes {

const QStringList& textesLog()
{
    static const QStringList liste = [] {
        QStringList l;
        for (const Bande& b : kBandes)
            l.append(QString::fromLatin1(b.log));
        return l;
    }();
    return liste;
}

int duLog(QStringView texte)
{
    for (int i = 0; i < kNombre; ++i) {
        if (texte == QLatin1String(kBandes[i].log))
            return i;
    }
    return -1;
}

int deAdif(QStringView adif)
{
    for (int i = 0; i < kNombre; ++i) {
        if (adif == QLatin1String(kBandes[i].adif))
            return i;
    }
    return -1;
}

int deFrequence(qint64 hz)
{
    for (int i = 0; i < kNombre; ++i) {
        if (hz >= kBandes[i].debutHz && hz <= kBandes[i].finHz)
            return i;
    }
    return -1;
}

int deFrequenceMhz(double mhz)
{
    // A division of two whole numbers rounds to the double nearest the true quotient, the very
    // double the text "10.15" reads as: the edges stay where they are written.
    for (int i = 0; i < kNombre; ++i) {
        if (mhz >= double(kBandes[i].debutHz) / 1e6 && mhz <= double(kBandes[i].finHz) / 1e6)
            return i;
    }
    return -1;
}

qint64 frequenceSpot(int position, QStringView mode)
{
    if (position < 0 || position >= kNombre)
        return 0;
    const FrequencesSpot& f = kBandes[position].spot;
    if (mode == QLatin1String("CW"))
        return f.cwHz;
    if (mode == QLatin1String("NUM"))
        return f.numHz;
    return f.phonieHz;
}

} // namespace vyr::PlanBandes
