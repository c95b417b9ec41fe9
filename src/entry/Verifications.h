#pragma once

#include <QString>
#include <QStringList>

namespace vyr {

// The checks of the entry fields that need no window. The flags keep the old program's sense:
// 0 when the text is good, 1 when it is not.

// "JJ/MM/AA": eight characters, digits and "/" in place, day not above 31, month not above 12.
// Day 00, month 00 and a day the month does not have pass; the year is any two digits.
int Verif_Date(const QString& texte);

// "HH:MM": five characters, digits and ":" in place, hours not above 23, minutes not above 59.
int Verif_Heure(const QString& texte);

struct DejaContacte
{
    int trouve = 0; // 1 when a QSO with that abbey on that band is in the log
    QString date; // JJ/MM/AA of the first such QSO, from the top of the log
};

// The first log line whose reference (35-40) equals the reference and whose band (60-66,
// trimmed) equals the band, both compared exactly.
DejaContacte Verif_Deja_Contacte(const QStringList& lignesLog, const QString& reference, const QString& bande);
// The same on the station log file; a log that is missing or cannot be read finds nothing.
DejaContacte Verif_Deja_Contacte_Fichier(const QString& cheminLog, const QString& reference, const QString& bande);

} // namespace vyr
