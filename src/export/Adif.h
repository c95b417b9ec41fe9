#pragma once

#include <QString>
#include <QStringList>

namespace vyr {

class Session;

namespace Adif {

// ADIF name of a band of the vocabulary ("14 Mhz" -> "20m"); any other text gives "".
QString bande(const QString& bandeLog);

// "JJ/MM/AA" -> "20AAMMJJ", taken by position whatever the text holds.
QString date(const QString& dateLog);
// "HH:MM" -> "HHMM", the first two and the last two characters.
QString heure(const QString& heureLog);

// Characters the value takes once written in Windows-1252: one byte each, and a character
// the code page cannot hold (even one made of two QChars) is written as a single "?".
int longueurEcrite(const QString& valeur);

// "<TAG:length>value"
QString champ(QLatin1String tag, const QString& valeur);

// The six lines before the records.
QStringList entete(const QString& indicatifStation);

} // namespace Adif

// One log line (Poubelle) in, its ADIF record line out (Ligne_ADIF), "<eor>" included and
// without a line end. Every field is read by position and trimmed of its blanks; an empty or
// short line gives a record of empty fields.
QString ADIF_SP(const QString& Poubelle);

// The whole file: the header and one record per log line, in the order of the log.
QStringList lignesAdif(const QString& indicatifStation, const QStringList& lignesLog);

// Name of the export file of a station: call sign + "_DID.adi".
QString nomFichierAdif(const QString& indicatifStation);

// Mnu_ADIF: reads the current station's log and writes call sign + "_DID.adi" in the data
// folder, whole or not at all. Ends with the message naming the file, or with a French
// message saying why nothing was written (then returns false).
bool exporterAdif(Session& session);

} // namespace vyr
