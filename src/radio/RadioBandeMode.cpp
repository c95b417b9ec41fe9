#include "RadioBandeMode.h"

namespace vyr {

namespace {

struct Bande
{
    qint64 debut;
    qint64 fin;
};

// In the order of the band list, in hertz.
constexpr Bande kBandes[] = {
    { 1'800'000, 2'000'000 }, // 1.8 Mhz
    { 3'500'000, 4'000'000 }, // 3.5 Mhz
    { 7'000'000, 7'300'000 }, // 7.0 Mhz
    { 10'100'000, 10'150'000 }, // 10 Mhz
    { 14'000'000, 14'350'000 }, // 14 Mhz
    { 18'068'000, 18'168'000 }, // 18 Mhz
    { 21'000'000, 21'450'000 }, // 21 Mhz
    { 24'890'000, 24'990'000 }, // 24 Mhz
    { 28'000'000, 29'700'000 }, // 28 Mhz
    { 50'000'000, 54'000'000 }, // 50 Mhz
    { 144'000'000, 148'000'000 }, // 144 Mhz
    { 420'000'000, 450'000'000 }, // 432 Mhz
};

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

int bandeDeFrequence(qint64 hz)
{
    for (int i = 0; i < int(std::size(kBandes)); ++i) {
        if (hz >= kBandes[i].debut && hz <= kBandes[i].fin)
            return i;
    }
    return -1;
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
