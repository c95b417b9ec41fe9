#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vyr {

class Session;

namespace Adif {

// The six lines before the records.
QStringList entete(const QString& indicatifStation);

// The record of one log line, both as the Windows-1252 bytes of the files: each value is the
// log field read by position and trimmed of its blanks, its length the number of bytes (one per
// character). Appends the record, "<eor>" included, without a line end.
void ajouterRecord(QByteArray& out, const char* ligne, qsizetype taille);

// The whole export file from the bytes of the log file: the header, then one record per log line
// (lines end at CR LF or a bare LF, a last line without an end still counts), each line ended by
// CR LF.
QByteArray fichier(const QString& indicatifStation, const QByteArray& octetsLog);

// The ADIF band name of a band text of the log ("14 Mhz" gives "20m"); empty for any text
// outside the band list.
QString nomBande(const QString& bandeLog);

} // namespace Adif

// One log line (Poubelle) in, its ADIF record line out (Ligne_ADIF), "<eor>" included and
// without a line end. An empty or short line gives a record of empty fields.
QString ADIF_SP(const QString& Poubelle);

// Name of the export file of a station: call sign + "_DID.adi".
QString nomFichierAdif(const QString& indicatifStation);

// Mnu_ADIF: reads the current station's log and writes call sign + "_DID.adi" in the data
// folder, whole or not at all. Ends with the message naming the file, or with a French
// message saying why nothing was written (then returns false).
bool exporterAdif(Session& session);

} // namespace vyr
