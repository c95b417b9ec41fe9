#include "VerifLecteurAdif.h"

#include "import/ImportAdif.h"
#include "import/LecteurAdif.h"
#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/ReferenceDid.h"
#include "logstore/Regles.h"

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
    return { Ligne_QSO::formater(v) };
}

} // namespace

QString verifierLecteurAdif(const QByteArray& octets)
{
    const LectureAdif lecture = lireAdif(octets);
    const int lignes = int(octets.count('\n')) + 1;
    int precedente = 0;
    for (const RecordAdif& r : lecture.records) {
        if (r.ligne < 1 || r.ligne > lignes)
            return QStringLiteral("record at line %1 of a file of %2 lines").arg(r.ligne).arg(lignes);
        if (r.ligne < precedente)
            return QStringLiteral("record at line %1 after one at line %2").arg(r.ligne).arg(precedente);
        precedente = r.ligne;
        for (const ChampAdif& c : r.champs) {
            if (c.nom.isEmpty() || c.nom != c.nom.toUpper())
                return QStringLiteral("field name '%1'").arg(c.nom);
        }
    }

    const QStringList log = petitLog();
    const ImportAdif::Apercu a = ImportAdif::preparer(lecture, log, nullptr);
    if (a.importes + a.ignores != lecture.records.size() || a.entrees.size() != lecture.records.size())
        return QStringLiteral("%1 imported + %2 skipped for %3 records")
            .arg(a.importes)
            .arg(a.ignores)
            .arg(lecture.records.size());
    for (const ImportAdif::Entree& e : a.entrees) {
        if ((e.issue == ImportAdif::Issue::Importe) == !e.raison.isEmpty())
            return QStringLiteral("outcome and reason disagree at line %1").arg(e.ligne);
        if (e.issue != ImportAdif::Issue::Importe)
            continue;
        const QString& l = e.ligneQso;
        if (l.size() != Ligne_QSO::Longueur)
            return QStringLiteral("line of %1 characters: %2").arg(l.size()).arg(l);
        if (!Cp1252::canEncode(l))
            return QStringLiteral("line the code page cannot hold: ") + l;
        for (QChar c : l) {
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
                return QStringLiteral("control character in: ") + l;
        }
        if (Ligne_QSO::formater(Ligne_QSO::lire(l)) != l)
            return QStringLiteral("line that does not read back: ") + l;
        if (!Regles::moment(l))
            return QStringLiteral("line without a moment: ") + l;
        if (!bandes().contains(lireChampNet(l, Ligne_QSO::Bande)))
            return QStringLiteral("band outside the list: ") + l;
        if (ReferenceDid::entiere(lireChamp(l, Ligne_QSO::Ref)) != lireChamp(l, Ligne_QSO::Ref))
            return QStringLiteral("not a reference: ") + l;
    }
    const QStringList apres = Regles::Inserer_QSO_Dates(log, a.lignesImportees());
    if (apres.size() != log.size() + a.importes)
        return QStringLiteral("the log has %1 lines after the import").arg(apres.size());
    return {};
}

} // namespace vyr::test
