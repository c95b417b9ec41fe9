#include "RadioBandeMode.h"

namespace vyr {

namespace {

struct Mode
{
    const char* hamlib;
    const char* log;
};

// Hamlib 4.5 writes the packet FM and AM modes "FM-D" and "AM-D", older versions "PKTFM" and
// "PKTAM": both spellings are data.
constexpr Mode kModes[] = {
    { "USB", "SSB" },    { "LSB", "SSB" },    { "CW", "CW" },      { "CWR", "CW" },    { "RTTY", "NUM" },
    { "RTTYR", "NUM" },  { "PKTUSB", "NUM" }, { "PKTLSB", "NUM" }, { "PKTFM", "NUM" }, { "FM-D", "NUM" },
    { "PKTFMN", "NUM" }, { "PKTAM", "NUM" },  { "AM-D", "NUM" },   { "PSK", "NUM" },   { "PSKR", "NUM" },
};

} // namespace

QString modeRadio(const QString& modeLog, qint64 hz)
{
    if (modeLog == QLatin1String("CW"))
        return QStringLiteral("CW");
    if (modeLog == QLatin1String("SSB"))
        return hz < 10'000'000 ? QStringLiteral("LSB") : QStringLiteral("USB");
    return QString();
}

QString modeDuLog(const QString& modeHamlib)
{
    for (const Mode& m : kModes) {
        if (modeHamlib == QLatin1String(m.hamlib))
            return QString::fromLatin1(m.log);
    }
    return QString();
}

QString texteFrequence(qint64 hz)
{
    // Rounded to the kilohertz, in integers so that no binary fraction shows.
    const qint64 khz = (hz + 500) / 1000;
    return QStringLiteral("%1,%2 MHz").arg(khz / 1000).arg(khz % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace vyr
