#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <iterator>

namespace vyr {

// The band plan: the twelve bands the log knows, in list order (a stored position indexes this
// table). Every word for a band lives here: the log's text, the ADIF band, the edges in hertz
// and the band text of the cluster's web pages. A new band is one more row.
namespace PlanBandes {

// The frequency a spot gives for a QSO when the radio cannot say where it was: the usual
// calling frequency of the band for each of the log's modes.
struct FrequencesSpot
{
    qint64 cwHz;
    qint64 phonieHz; // SSB, and any mode the log does not name
    qint64 numHz; // the digital modes' (FT8) frequency
};

struct Bande
{
    const char* log; // "14 Mhz": the log's column, the entry list, the cluster window's choice
    const char* adif; // "20m"
    qint64 debutHz; // the widest edges of the three IARU regions, both included
    qint64 finHz;
    const char* page; // "14": the band in the name of the cluster's top-list page
    FrequencesSpot spot; // inside the edges; 30 m has no phone segment, its SSB is its CW
};

// clang-format off
inline constexpr Bande kBandes[] = {
    { "1.8 Mhz", "160m",   1'800'000,   2'000'000, "1.8", {   1'830'000,   1'850'000,   1'840'000 } },
    { "3.5 Mhz", "80m",    3'500'000,   4'000'000, "3.5", {   3'530'000,   3'700'000,   3'573'000 } },
    { "7.0 Mhz", "40m",    7'000'000,   7'300'000, "7",   {   7'030'000,   7'150'000,   7'074'000 } },
    { "10 Mhz",  "30m",   10'100'000,  10'150'000, "10",  {  10'120'000,  10'120'000,  10'136'000 } },
    { "14 Mhz",  "20m",   14'000'000,  14'350'000, "14",  {  14'030'000,  14'250'000,  14'074'000 } },
    { "18 Mhz",  "17m",   18'068'000,  18'168'000, "18",  {  18'080'000,  18'130'000,  18'100'000 } },
    { "21 Mhz",  "15m",   21'000'000,  21'450'000, "21",  {  21'030'000,  21'250'000,  21'074'000 } },
    { "24 Mhz",  "12m",   24'890'000,  24'990'000, "24",  {  24'900'000,  24'950'000,  24'915'000 } },
    { "28 Mhz",  "10m",   28'000'000,  29'700'000, "28",  {  28'030'000,  28'500'000,  28'074'000 } },
    { "50 Mhz",  "6m",    50'000'000,  54'000'000, "50",  {  50'090'000,  50'150'000,  50'313'000 } },
    { "144 Mhz", "2m",   144'000'000, 148'000'000, "144", { 144'050'000, 144'300'000, 144'174'000 } },
    { "432 Mhz", "70cm", 420'000'000, 450'000'000, "430", { 432'050'000, 432'200'000, 432'174'000 } },
};
// clang-format on

inline constexpr int kNombre = int(std::size(kBandes));

// The log texts in list order.
const QStringList& textesLog();

// The position of the band whose log text is exactly this one, -1 for any other text.
int duLog(QStringView texte);

// The position of the band whose ADIF name is this one, compared as written ("20m", not "20M").
int deAdif(QStringView adif);

// The position of the band that holds this frequency, edges included, -1 outside the bands.
int deFrequence(qint64 hz);

// The same for a frequency in megahertz as a number: the edges are the table's hertz divided by
// a million, so "10.15" is still the 30 m band.
int deFrequenceMhz(double mhz);

// The frequency a spot of this band and log mode ("CW", "NUM", anything else is phone) gives
// without the radio; 0 outside the bands.
qint64 frequenceSpot(int position, QStringView mode);

} // namespace PlanBandes

// The position in the band list (0 "1.8 Mhz" to 11 "432 Mhz") of the amateur band that holds
// this frequency, edges included, or -1 outside the twelve bands.
inline int bandeDeFrequence(qint64 hz)
{
    return PlanBandes::deFrequence(hz);
}

} // namespace vyr
