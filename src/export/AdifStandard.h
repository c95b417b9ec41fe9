#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vyr {

class Session;

// The log as ADIF 3.1.4 for the general logbooks: a header with ADIF_VER, PROGRAMID,
// PROGRAMVERSION and CREATED_TIMESTAMP, then per QSO the fields where those programs look for
// them (the reference in SIG_INFO beside SIG "DID", the department in STATE, the confirmation
// in QSL_RCVD, the abbey name in COMMENT).
//
// Text: an .adi file holds ASCII only (ADIF's String and Character types, codes 32 to 126;
// its international types exist in .adx files alone). So every value is written in ASCII, an
// accented letter as its plain letter ("é" as "e", "Œ" as "OE"), any other character as "?".
// A length then counts bytes and characters alike, and every reader finds the same value.
namespace AdifStandard {

inline constexpr char kVersionAdif[] = "3.1.4";

// MODE and SUBMODE of a mode text of the log. "SSB" and "CW" stay; an ADIF mode stays; an ADIF
// submode goes with the mode ADIF pairs it with ("FT4" is MODE MFSK, SUBMODE FT4); "NUM", a
// class of modes, becomes modeNum (one of modesNumeriques()). Any other text stays as MODE.
struct Mode
{
    QString mode;
    QString sousMode;
};
Mode modeAdif(const QString& modeLog, const QString& modeNum);

// The digital modes offered for "NUM", the first one being the default.
const QStringList& modesNumeriques();

// STATE for a department of the log, as ADIF's Primary Administrative Subdivision enumeration
// writes it: France (DXCC entity 227) has "01" to "95" without "20", Corsica (entity 214) "2A" and
// "2B". The overseas departments are DXCC entities of their own for which ADIF lists no
// subdivision, and STATE is an enumeration: a value it does not list would be refused by a strict
// reader, so any other department gives nothing (empty), as does a damaged one.
QString etatAdif(const QString& departement);

// The text in ADIF's ASCII: accents taken off, anything else outside 32 to 126 as "?".
QString ascii(const QString& texte);

struct Options
{
    QString indicatifStation; // as stored, "_" for "/"
    QString modeNum = QStringLiteral("FT8");
    QDateTime creation; // UTC
};

// One record, "<EOR>" included, without its line end; empty for a blank log line.
QByteArray record(const QString& ligneQso, const Options& options);
// The whole file: header and one record per QSO line, each line ended by CR LF.
QByteArray fichier(const QStringList& lignesLog, const Options& options);

// call sign + "_DID_standard.adi"
QString nomFichierParDefaut(const QString& indicatifStation);

} // namespace AdifStandard

// Writes the current station's log to that file, whole or not at all, with "NUM" as modeNum.
// Ends with the message naming the file, or with a French message saying why nothing was
// written (then returns false).
bool exporterAdifStandard(Session& session, const QString& chemin, const QString& modeNum);

} // namespace vyr
