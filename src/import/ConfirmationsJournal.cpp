// The confirmations as the operator sets them: one rewrite of the log.
#include "Confirmations.h"

#include "logstore/LogStore.h"

#include <QHash>

namespace vyr {

namespace {
const QString kTemporaire = QStringLiteral("Temporaire.txt");
} // namespace

bool confirmerAdif(LogStore& journal, const LectureAdif& lecture, int fenetreMinutes, Confirmations::Apercu* fait)
{
    Confirmations::Apercu apercu = Confirmations::preparer(lecture, journal.lignes(), fenetreMinutes);
    if (apercu.confirmes > 0) {
        const bool ecrit = journal.reecrire(
            [&](const QStringList& lignes) {
                if (lignes != journal.lignes())
                    apercu = Confirmations::preparer(lecture, lignes, fenetreMinutes);
                return Confirmations::marquer(lignes, apercu.qsos());
            },
            kTemporaire, Confirmations::description(apercu.confirmes));
        if (!ecrit)
            return false;
    }
    journal.session().messages().inform(Confirmations::bilan(apercu));
    if (fait)
        *fait = apercu;
    return true;
}

bool confirmerLignes(LogStore& journal, const QStringList& lignesQso)
{
    if (lignesQso.isEmpty())
        return true;
    // Each chosen line once, found where it stands when the rewrite reads the log.
    const auto numeros = [&lignesQso](const QStringList& lignes) {
        QHash<QString, int> voulues;
        for (const QString& l : lignesQso)
            voulues[l] += 1;
        QList<int> n;
        for (int i = 0; i < lignes.size(); ++i) {
            auto it = voulues.find(lignes.at(i));
            if (it != voulues.end() && *it > 0) {
                --*it;
                n.append(i + 1);
            }
        }
        return n;
    };
    // Looked for once in the list; again only in a log that another program changed since.
    const QList<int> dansLaListe = numeros(journal.lignes());
    return journal.reecrire(
        [&](const QStringList& lignes) {
            return Confirmations::marquer(lignes, lignes == journal.lignes() ? dansLaListe : numeros(lignes));
        },
        kTemporaire, Confirmations::description(dansLaListe.size()));
}

} // namespace vyr
