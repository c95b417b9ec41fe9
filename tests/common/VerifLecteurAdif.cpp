/*
 * Checks properties of the ADIF reader that must hold for any input bytes. The read of the bytes
 * at once is the reference: a read from a device in small pieces, and a read keeping only three
 * field names, must both give the same records and header. After that come checks on each record's
 * line and field names, and an import preview into a one-QSO log whose counts, produced lines and
 * final insertion must all agree. Each check returns a message for the first thing that does not
 * hold, and the first non-empty message is what verifierLecteurAdif returns.
 */
#include "VerifLecteurAdif.h"

#include "import/ImportAdif.h"
#include "import/LecteurAdif.h"
#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/ReferenceDid.h"
#include "logstore/Regles.h"

#include <QBuffer>

namespace vyr::test {

namespace {

// The log into which every input is imported: one QSO that a record may repeat.
QStringList petitLog()
{
    Ligne_QSO::Valeurs v { QStringLiteral("F5ABC"),
                           QStringLiteral("93"),
                           QString(),
                           QStringLiteral("93001A"),
                           QStringLiteral("05/03/14"),
                           QStringLiteral("09:07"),
                           QStringLiteral("SSB"),
                           QStringLiteral("14 Mhz"),
                           QStringLiteral("59"),
                           QStringLiteral("59"),
                           QString(),
                           false };
    // The log is a single formatted line, so exactly one existing QSO can be confirmed or repeated
    // by a record.
    return { Ligne_QSO::formater(v) };
}

// What differs between two records, empty when nothing does.
QString ecart(const RecordAdif& a, const RecordAdif& b)
{
    // Line, start byte, error and field count are compared first; the fields are compared pairwise
    // only when the counts agree, so the loop below never indexes past b's fields.
    if (a.ligne != b.ligne || a.debut != b.debut || a.erreur != b.erreur || a.champs.size() != b.champs.size())
        return QStringLiteral("line %1/%2, byte %3/%4, error '%5'/'%6', %7/%8 fields")
            .arg(a.ligne)
            .arg(b.ligne)
            .arg(a.debut)
            .arg(b.debut)
            .arg(a.erreur, b.erreur)
            .arg(a.champs.size())
            .arg(b.champs.size());
    for (qsizetype i = 0; i < a.champs.size(); ++i) {
        // The first field that differs is reported with its index and both name=value pairs.
        if (a.champs.at(i).nom != b.champs.at(i).nom || a.champs.at(i).valeur != b.champs.at(i).valeur)
            return QStringLiteral("field %1: %2=%3 / %4=%5")
                .arg(i)
                .arg(a.champs.at(i).nom, a.champs.at(i).valeur, b.champs.at(i).nom, b.champs.at(i).valeur);
    }
    return {};
}

// Every record of the device, read with that follow-up; false when the reading did not end.
bool toutLire(QIODevice& source, const SuiviLecture& suivi, LectureAdif* lue)
{
    // Each record the reader hands over is appended to lue->records; lue is also passed on, and
    // its header and UTF-8 flag are read from it later. Any end other than FinLecture::Complete
    // counts as a reading that did not end.
    return lireAdif(
               source, [lue](RecordAdif&& r) { lue->records.append(std::move(r)); }, lue, suivi)
        == FinLecture::Complete;
}

// The same bytes read from a device in pieces of a few bytes (so that tags, values, characters
// and the header's answers fall across pieces) give what they give read at once; each record
// read again at its first byte is the same record.
QString enFlux(const QByteArray& octets, const LectureAdif& enMemoire)
{
    // The read goes through a copy because QBuffer needs a non-const QByteArray and the input is
    // const.
    QByteArray copie = octets;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    LectureAdif lue;
    SuiviLecture suivi;
    // The piece size depends on the input length so that cuts fall at different places from input
    // to input: it ranges from 8 to 30, e.g. 100 bytes give 100 % 23 = 8, so pieces of 16.
    suivi.morceau = 8 + octets.size() % 23;
    if (!toutLire(tampon, suivi, &lue))
        return QStringLiteral("the reading from a device did not end");
    const QString enPieces = QStringLiteral(" (pieces of %1 bytes)").arg(suivi.morceau);
    if (lue.utf8 != enMemoire.utf8)
        return QStringLiteral("UTF-8 %1 from a device, %2 at once").arg(lue.utf8).arg(enMemoire.utf8) + enPieces;
    if (lue.records.size() != enMemoire.records.size())
        return QStringLiteral("%1 records from a device, %2 at once")
                   .arg(lue.records.size())
                   .arg(enMemoire.records.size())
            + enPieces;
    // The headers are wrapped in records with all other members left at their defaults, so ecart
    // can only find a difference in their fields.
    RecordAdif entete, enteteEnMemoire;
    entete.champs = lue.entete;
    enteteEnMemoire.champs = enMemoire.entete;
    if (const QString e = ecart(entete, enteteEnMemoire); !e.isEmpty())
        return QStringLiteral("header: ") + e + enPieces;
    for (qsizetype i = 0; i < lue.records.size(); ++i) {
        if (const QString e = ecart(lue.records.at(i), enMemoire.records.at(i)); !e.isEmpty())
            return QStringLiteral("record %1: ").arg(i) + e + enPieces;
        const RecordAdif& r = lue.records.at(i);
        // Only records read without error are read again, from their start byte in the same buffer
        // and with the encoding found for the whole file.
        if (r.erreur.isEmpty()) {
            RecordAdif relu = relireRecord(tampon, r.debut, lue.utf8);
            // The line of the re-read record is overwritten with the original's, so only start
            // byte, error and fields are compared.
            relu.ligne = r.ligne;
            if (const QString e = ecart(relu, r); !e.isEmpty())
                return QStringLiteral("record %1 read again: ").arg(i) + e;
        }
    }
    return {};
}

// The same bytes read keeping only a few names give the same records, each with only its fields
// of those names: a field passed over is still checked.
QString gardes(const QByteArray& octets, const LectureAdif& enEntier)
{
    // The list is static so that the removeIf lambda below can use it without a capture, and so
    // the pointer given to suivi outlives the reading.
    static const QList<QLatin1String> noms { QLatin1String("CALL"), QLatin1String("NAME"), QLatin1String("QSL_RCVD") };
    QByteArray copie = octets;
    QBuffer tampon(&copie);
    tampon.open(QIODevice::ReadOnly);
    LectureAdif lue;
    SuiviLecture suivi;
    // Modulo 19 rather than 23 makes this reading cut the bytes differently from enFlux; the
    // pieces range from 8 to 26 bytes.
    suivi.morceau = 8 + octets.size() % 19;
    suivi.gardes = &noms;
    if (!toutLire(tampon, suivi, &lue))
        return QStringLiteral("the reading of a few names did not end");
    if (lue.records.size() != enEntier.records.size())
        return QStringLiteral("%1 records read for a few names, %2 whole")
            .arg(lue.records.size())
            .arg(enEntier.records.size());
    RecordAdif entete, enteteEntiere;
    entete.champs = lue.entete;
    enteteEntiere.champs = enEntier.entete;
    if (const QString e = ecart(entete, enteteEntiere); !e.isEmpty())
        return QStringLiteral("header read for a few names: ") + e;
    for (qsizetype i = 0; i < lue.records.size(); ++i) {
        RecordAdif attendu = enEntier.records.at(i);
        // The expected record is the whole one with the unkept fields removed and the order kept;
        // its line, start byte and error stay as they are, so an error in a field passed over must
        // still be reported.
        attendu.champs.removeIf([](const ChampAdif& c) { return !noms.contains(c.nom); });
        if (const QString e = ecart(lue.records.at(i), attendu); !e.isEmpty())
            return QStringLiteral("record %1 read for a few names: ").arg(i) + e;
    }
    return {};
}

} // namespace

QString verifierLecteurAdif(const QByteArray& octets)
{
    const LectureAdif lecture = lireAdif(octets);
    if (const QString e = enFlux(octets, lecture); !e.isEmpty())
        return e;
    if (const QString e = gardes(octets, lecture); !e.isEmpty())
        return e;
    // The line count is the number of newlines plus one, e.g. "a\nb" has 2 lines and empty input
    // has 1.
    const int lignes = int(octets.count('\n')) + 1;
    int precedente = 0;
    for (const RecordAdif& r : lecture.records) {
        // Record lines count from 1, must fall inside the file and must never go down from one
        // record to the next.
        if (r.ligne < 1 || r.ligne > lignes)
            return QStringLiteral("record at line %1 of a file of %2 lines").arg(r.ligne).arg(lignes);
        if (r.ligne < precedente)
            return QStringLiteral("record at line %1 after one at line %2").arg(r.ligne).arg(precedente);
        precedente = r.ligne;
        for (const ChampAdif& c : r.champs) {
            // Every field name must be non-empty and already upper case.
            if (c.nom.isEmpty() || c.nom != c.nom.toUpper())
                return QStringLiteral("field name '%1'").arg(c.nom);
        }
    }

    const QStringList log = petitLog();
    // The preview must give each record exactly one outcome: imported, confirmed or skipped, with
    // as many entries as records.
    const ImportAdif::Apercu a = ImportAdif::preparer(lecture, log, nullptr);
    // A record of the log's own QSO with its QSL received confirms it.
    if (a.importes + a.confirmes + a.ignores != lecture.records.size() || a.nombre() != lecture.records.size())
        return QStringLiteral("%1 imported + %2 confirmed + %3 skipped for %4 records")
            .arg(a.importes)
            .arg(a.confirmes)
            .arg(a.ignores)
            .arg(lecture.records.size());
    for (const ImportAdif::Entree& e : a.entrees()) {
        // The check fails both for an imported entry that carries a reason and for a non-imported
        // entry without one.
        if ((e.issue == ImportAdif::Issue::Importe) == !e.raison.isEmpty())
            return QStringLiteral("outcome and reason disagree at line %1").arg(e.ligne);
        if (e.issue != ImportAdif::Issue::Importe)
            continue;
        const QString& l = e.ligneQso;
        // Each imported line must have the log's fixed line length.
        if (l.size() != Ligne_QSO::Longueur)
            return QStringLiteral("line of %1 characters: %2").arg(l.size()).arg(l);
        if (!Cp1252::canEncode(l))
            return QStringLiteral("line the code page cannot hold: ") + l;
        for (QChar c : l) {
            // C0 control characters are refused, and so are DEL and the C1 range 0x7F to 0x9F.
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
                return QStringLiteral("control character in: ") + l;
        }
        // Reading the line back into values and formatting it again must give the same text.
        if (Ligne_QSO::formater(Ligne_QSO::lire(l)) != l)
            return QStringLiteral("line that does not read back: ") + l;
        if (!Regles::moment(l))
            return QStringLiteral("line without a moment: ") + l;
        // The line's band field must be an entry of bandes().
        if (!bandes().contains(lireChampNet(l, Ligne_QSO::Bande)))
            return QStringLiteral("band outside the list: ") + l;
        // The reference field must already be in the form ReferenceDid::entiere gives it.
        if (ReferenceDid::entiere(lireChamp(l, Ligne_QSO::Ref)) != lireChamp(l, Ligne_QSO::Ref))
            return QStringLiteral("not a reference: ") + l;
    }
    // Inserting the imported lines must grow the log by exactly the number imported.
    const QStringList apres = Regles::Inserer_QSO_Dates(log, a.lignesImportees());
    if (apres.size() != log.size() + a.importes)
        return QStringLiteral("the log has %1 lines after the import").arg(apres.size());
    return {};
}

} // namespace vyr::test
