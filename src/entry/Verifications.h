#pragma once

#include <QString>
#include <QStringList>

namespace vyr {

// The checks of the entry fields that need no window. The flags keep the old program's sense:
// 0 when the text is good, 1 when it is not.

// "JJ/MM/AA": eight characters, digits and "/" in place, and a day that exists on the calendar
// (year 20AA: "29/02/24" is good, "29/02/25", "31/04/26" and "00/00/26" are not).
int Verif_Date(const QString& texte);

// A DID reference as typed: six characters, each a letter or a digit ("93001A", "2A001B").
// "22-001" has the length but can never name an abbey.
int Verif_Reference(const QString& texte);

// A digital-mode report as FT8 and FT4 give it: a sign and one or two digits ("-12", "+05", "-5").
bool estReportNumerique(const QString& texte);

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
