/*
 * Turns QSO log lines into an ADIF export for general logbooks and writes it to a chosen path.
 * record reads each field by position and converts it: the date and time are reformatted, the band
 * goes through Adif::nomBande, the mode is split into MODE and SUBMODE, and the department is
 * filtered. Every text is folded to ASCII by ascii before champ appends it with its length, and
 * fichier puts a header before the records. exporterAdifStandard reads the station log through the
 * session, builds the file with the session clock as creation time, replaces the target through a
 * temporary file, and reports every outcome by a message.
 */
#include "AdifStandard.h"

#include "Adif.h"
#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/ReferenceDid.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"

#include <QFileInfo>

#include <cerrno>

namespace vyr {

namespace AdifStandard {

namespace {

// ADIF's submodes that fit the log's three columns or are offered for "NUM", each with the one
// mode it belongs to.
struct Paire
{
    const char* sousMode;
    const char* mode;
};
// modeAdif compares the uppercased mode text with sousMode; on a match MODE comes from the pair
// and the text stays as SUBMODE, so "USB" gives MODE SSB, SUBMODE USB.
constexpr Paire kSousModes[]
    = { { "USB", "SSB" },   { "LSB", "SSB" },   { "FT4", "MFSK" },  { "JS8", "MFSK" },         { "Q65", "MFSK" },
        { "FST4", "MFSK" }, { "PSK31", "PSK" }, { "PSK63", "PSK" }, { "DMR", "DIGITALVOICE" }, { "PCW", "CW" } };

// ADIF's modes (the Mode enumeration, without the ones kept for import only).
constexpr const char* kModes[]
    = { "AM",    "ARDOP", "ATV",    "CHIP", "CLO",    "CONTESTI", "CW",  "DIGITALVOICE", "DOMINO", "DYNAMIC",
        "FAX",   "FM",    "FSK441", "FT8",  "HELL",   "ISCAT",    "JT4", "JT6M",         "JT9",    "JT44",
        "JT65",  "MFSK",  "MSK144", "MT63", "OLIVIA", "OPERA",    "PAC", "PAX",          "PKT",    "PSK",
        "PSK2K", "Q15",   "QRA64",  "ROS",  "RTTY",   "RTTYM",    "SSB", "SSTV",         "T10",    "THOR",
        "THRB",  "TOR",   "V4",     "VOI",  "WINMOR", "WSPR" };

// Appends "<TAG:length>value"; an empty value is no field at all.
void champ(QByteArray& out, const char* tag, const QByteArray& valeur)
{
    // An unparsable date, an unknown band or a blank field leaves its tag out entirely, rather
    // than writing something like "<QSO_DATE:0>".
    if (valeur.isEmpty())
        return;
    // The length is valeur.size(), a byte count; callers pass ASCII, so it also counts characters:
    // "F4ABC" gives "<CALL:5>F4ABC".
    out.append('<').append(tag).append(':').append(QByteArray::number(valeur.size())).append('>').append(valeur);
}

QByteArray octets(const QString& texte)
{
    // ascii leaves only codes 0x20 to 0x7E, so toLatin1 keeps one byte per character and the
    // length champ writes matches the value.
    return ascii(texte).toLatin1();
}

bool chiffres(QStringView s)
{
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // An empty view is refused, so a blank group of a date or time fails the check.
    return !s.isEmpty();
}

// JJ/MM/AA as YYYYMMDD: 50 to 99 are 19xx, 00 to 49 are 20xx. Empty when it is no date.
QByteArray dateAdif(const QString& d)
{
    // Only the slash positions and the digit groups are checked, not their ranges: "31/13/24"
    // passes and gives "20241331".
    if (d.size() != 8 || d.at(2) != QLatin1Char('/') || d.at(5) != QLatin1Char('/') || !chiffres(QStringView(d).left(2))
        || !chiffres(QStringView(d).mid(3, 2)) || !chiffres(QStringView(d).right(2)))
        return {};
    // d.at(6) is the tens digit of the year: "15/03/87" gives "19870315", "15/03/24" gives
    // "20240315".
    const QString siecle = d.at(6) >= QLatin1Char('5') ? QStringLiteral("19") : QStringLiteral("20");
    return (siecle + d.right(2) + d.mid(3, 2) + d.left(2)).toLatin1();
}

// HH:MM as HHMM; empty when it is no time.
QByteArray heureAdif(const QString& h)
{
    // Only the two digit pairs are checked; the middle character is not, so "12x34" also gives
    // "1234".
    if (h.size() != 5 || !chiffres(QStringView(h).left(2)) || !chiffres(QStringView(h).right(2)))
        return {};
    return (h.left(2) + h.right(2)).toLatin1();
}

} // namespace

const QStringList& modesNumeriques()
{
    // Built once on the first call and returned by reference; the order matters because the first
    // entry, FT8, is the default (as in Options::modeNum).
    static const QStringList l
        = { QStringLiteral("FT8"),  QStringLiteral("FT4"),   QStringLiteral("JS8"),   QStringLiteral("Q65"),
            QStringLiteral("FST4"), QStringLiteral("JT65"),  QStringLiteral("JT9"),   QStringLiteral("MSK144"),
            QStringLiteral("RTTY"), QStringLiteral("PSK31"), QStringLiteral("PSK63"), QStringLiteral("OLIVIA") };
    return l;
}

Mode modeAdif(const QString& modeLog, const QString& modeNum)
{
    // Trimming and uppercasing let " ft4 " match. A "NUM" is replaced by modeNum, which then goes
    // through the same submode lookup: "FT4" gives MFSK/FT4, "FT8" gives MODE FT8 with no submode.
    QString m = modeLog.trimmed().toUpper();
    if (m == QLatin1String("NUM"))
        m = modeNum.trimmed().toUpper();
    for (const Paire& p : kSousModes) {
        if (m == QLatin1String(p.sousMode))
            return { QString::fromLatin1(p.mode), m };
    }
    // Any other text, an empty one included, becomes MODE as it stands; an empty MODE is then left
    // out by champ.
    return { m, QString() };
}

QString ascii(const QString& texte)
{
    QString out;
    out.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        const char16_t u = c.unicode();
        if (u >= 0x20 && u <= 0x7E) {
            out.append(c);
            continue;
        }
        // C0 and C1 control codes and DEL each become one space.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            out.append(QLatin1Char(' '));
            continue;
        }
        // For a surrogate pair the low half is skipped, so the pair yields one output character;
        // the high half matches no case and has no ASCII base, so the pair becomes one "?".
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
            ++i;
        // Ligatures and typographic punctuation have no canonical decomposition to a plain letter,
        // so they are mapped by hand, a ligature to two letters.
        switch (u) {
        case u'Œ':
            out.append(QLatin1String("OE"));
            continue;
        case u'œ':
            out.append(QLatin1String("oe"));
            continue;
        case u'Æ':
            out.append(QLatin1String("AE"));
            continue;
        case u'æ':
            out.append(QLatin1String("ae"));
            continue;
        case u'ß':
            out.append(QLatin1String("ss"));
            continue;
        case u'‘':
        case u'’':
            out.append(QLatin1Char('\''));
            continue;
        case u'«':
        case u'»':
        case u'“':
        case u'”':
            out.append(QLatin1Char('"'));
            continue;
        case u'–':
        case u'—':
            out.append(QLatin1Char('-'));
            continue;
        // The no-break space has no canonical decomposition; NFD would leave it as itself and it
        // would end as "?".
        case 0xA0:
            out.append(QLatin1Char(' '));
            continue;
        default:
            break;
        }
        // NFD splits an accented letter into its base and combining marks: "é" becomes "e"
        // followed by U+0301, and only the first is kept.
        const QString decompose = QString(c).normalized(QString::NormalizationForm_D);
        const QChar base = decompose.isEmpty() ? QChar() : decompose.at(0);
        // The base must be printable ASCII and differ from c; a character that NFD leaves
        // unchanged, such as "€", becomes "?".
        out.append(base.unicode() >= 0x20 && base.unicode() <= 0x7E && base != c ? base : QLatin1Char('?'));
    }
    return out;
}

QString etatAdif(const QString& departement)
{
    const QString d = departement.trimmed().toUpper();
    // "20" is refused here whatever estDepartement says, so Corsica only appears as "2A" or "2B".
    if (!ReferenceDid::estDepartement(d) || d == QLatin1String("20"))
        return QString();
    return d;
}

QByteArray record(const QString& l, const Options& o)
{
    const QString ind = lireChampNet(l, Ligne_QSO::Ind);
    // A line of blanks gives an empty record, which fichier skips.
    if (l.trimmed().isEmpty())
        return {};
    // o.modeNum only counts when the log mode is "NUM".
    const Mode mode = modeAdif(lireChampNet(l, Ligne_QSO::Mode), o.modeNum);
    const QString ref = lireChampNet(l, Ligne_QSO::Ref);
    QByteArray r;
    r.reserve(300);
    champ(r, "CALL", octets(ind));
    champ(r, "QSO_DATE", dateAdif(lireChampNet(l, Ligne_QSO::Date)));
    champ(r, "TIME_ON", heureAdif(lireChampNet(l, Ligne_QSO::Heure)));
    champ(r, "BAND", Adif::nomBande(lireChampNet(l, Ligne_QSO::Bande)).toLatin1());
    champ(r, "MODE", octets(mode.mode));
    champ(r, "SUBMODE", octets(mode.sousMode));
    champ(r, "RST_RCVD", octets(lireChampNet(l, Ligne_QSO::RST)));
    champ(r, "RST_SENT", octets(lireChampNet(l, Ligne_QSO::RSTE)));
    champ(r, "NAME", octets(lireChampNet(l, Ligne_QSO::Prenom)));
    champ(r, "STATE", octets(etatAdif(lireChampNet(l, Ligne_QSO::Dpt))));
    // SIG "DID" is written only together with a reference, so a QSO without one carries neither
    // field.
    if (!ref.isEmpty()) {
        champ(r, "SIG", "DID");
        champ(r, "SIG_INFO", octets(ref));
    }
    // Only "Y" is ever written; an unconfirmed QSO has no QSL_RCVD field at all.
    if (Ligne_QSO::estConfirme(l))
        champ(r, "QSL_RCVD", "Y");
    champ(r, "COMMENT", octets(lireChampNet(l, Ligne_QSO::Rem)));
    // The stored call sign uses "_" in place of "/": "F_ON4XYZ" is written as "F/ON4XYZ".
    champ(r, "STATION_CALLSIGN", octets(QString(o.indicatifStation).replace(QLatin1Char('_'), QLatin1Char('/'))));
    r.append("<EOR>");
    return r;
}

QByteArray fichier(const QStringList& lignesLog, const Options& o)
{
    const QString station = QString(o.indicatifStation).replace(QLatin1Char('_'), QLatin1Char('/'));
    QByteArray out;
    // Only a capacity hint; the output grows past it as needed.
    out.reserve(200 + lignesLog.size() * 260);
    // The first line is free text before any tag, passed through octets so it stays ASCII.
    out.append(octets(
        QStringLiteral("Journal DID de la station %1, VYR_DID, ADIF %2").arg(station, QLatin1String(kVersionAdif))));
    out.append("\r\n");
    const auto ligneEntete = [&out](const char* tag, const QByteArray& valeur) {
        champ(out, tag, valeur);
        out.append("\r\n");
    };
    ligneEntete("ADIF_VER", kVersionAdif);
    ligneEntete("PROGRAMID", "VYR_DID");
    ligneEntete("PROGRAMVERSION", octets(kVersion));
    ligneEntete("CREATED_TIMESTAMP", o.creation.toUTC().toString(QStringLiteral("yyyyMMdd HHmmss")).toLatin1());
    out.append("<EOH>\r\n");
    // Skipping empty records means a blank log line leaves no empty line in the file.
    for (const QString& l : lignesLog) {
        const QByteArray r = record(l, o);
        if (r.isEmpty())
            continue;
        out.append(r).append("\r\n");
    }
    return out;
}

QString nomFichierParDefaut(const QString& indicatifStation)
{
    return indicatifStation + QStringLiteral("_DID_standard.adi");
}

} // namespace AdifStandard

bool exporterAdifStandard(Session& session, const QString& chemin, const QString& modeNum)
{
    const QString indicatif = session.indicatif();
    const QString nom = QFileInfo(chemin).fileName();
    const QString pasFait = QStringLiteral("\nLe fichier %1 n'a pas été écrit.").arg(nom);
    // A missing log and a log that cannot be read get different messages; both return before
    // anything is written to chemin.
    const TextFile::Lecture log = TextFile::lire(session.cheminLog());
    if (log.etat == TextFile::Etat::Absent) {
        session.messages().inform(
            QStringLiteral("Le log de la station %1 (fichier %2) est introuvable.").arg(indicatif, session.nomLog())
            + pasFait);
        return false;
    }
    if (log.etat != TextFile::Etat::Ok) {
        session.messages().inform(QStringLiteral("Le log de la station %1 (fichier %2) n'a pas pu être lu : %3.")
                                      .arg(indicatif, session.nomLog(), log.raison)
                                  + pasFait);
        return false;
    }
    AdifStandard::Options options;
    options.indicatifStation = indicatif;
    options.modeNum = modeNum;
    // The creation time comes from the session's clock and becomes CREATED_TIMESTAMP in the
    // header.
    options.creation = session.horloge().nowUtc();
    QString raison;
    // The export is written under the temporary name and then replaces chemin; on failure raison
    // tells why, and the user sees it.
    if (!TextFile::remplacer(chemin, AdifStandard::fichier(log.lignes, options),
                             QStringLiteral("Temporaire_ADIF_standard.tmp"), &raison)) {
        session.messages().inform(QStringLiteral("L'exportation au format ADIF standard a échoué.\n") + raison);
        return false;
    }
    // The message names the file only, not its folder.
    session.messages().inform(QStringLiteral("Le fichier a été enregistré sous le nom : ") + nom);
    return true;
}

} // namespace vyr
