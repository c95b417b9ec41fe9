// The import as the operator runs it: the file read, the log rewritten once, the first names.
#include "Confirmations.h"
#include "ImportAdif.h"

#include "logstore/LogStore.h"
#include "logstore/Prenoms.h"
#include "logstore/Regles.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"
#include "reflist/ListeOuvrages.h"

#include <QFileInfo>

namespace vyr {

namespace {
// The scratch file of the date-ordered insert.
const QString kTemporaireDate = QStringLiteral("Temporaire6.txt");
// Far beyond any logger's export of a lifetime of QSOs; a bigger file is no ADIF log.
constexpr qint64 kTailleMax = qint64(512) * 1024 * 1024;
} // namespace

bool lireFichierAdif(Session& session, const QString& chemin, LectureAdif* lecture)
{
    const QString nom = QFileInfo(chemin).fileName();
    if (QFileInfo(chemin).size() > kTailleMax) {
        session.messages().inform(
            QStringLiteral(
                "Le fichier « %1 » est trop gros pour un fichier ADIF (plus de 512 Mo).\nRien n'a été importé.")
                .arg(nom));
        return false;
    }
    QByteArray octets;
    int erreur = 0;
    if (!TextFile::lireOctets(chemin, &octets, &erreur)) {
        session.messages().inform(QStringLiteral("Le fichier « %1 » ne peut pas être lu : %2.\nRien n'a été importé.")
                                      .arg(nom, TextFile::raisonSysteme(erreur)));
        return false;
    }
    *lecture = lireAdif(octets);
    return true;
}

bool lireListeOuvrages(Session& session, ListeOuvrages* liste)
{
    const TextFile::Lecture l = TextFile::lire(session.chemin(kFichierListeOuvrages));
    if (l.etat != TextFile::Etat::Ok || l.lignes.isEmpty())
        return false;
    *liste = ListeOuvrages::depuisLignes(l.lignes);
    return true;
}

namespace {
// "l'import de 5 QSO", "la confirmation de 2 QSO", or both joined by "et".
QString descriptionImport(const ImportAdif::Apercu& a)
{
    if (a.confirmes == 0)
        return LogStore::descriptionImport(a.importes);
    if (a.importes == 0)
        return Confirmations::description(a.confirmes);
    return LogStore::descriptionImport(a.importes) + QStringLiteral(" et ") + Confirmations::description(a.confirmes);
}
} // namespace

bool importerAdif(Session& session, LogStore& journal, const LectureAdif& lecture, ImportAdif::Apercu* fait)
{
    ListeOuvrages liste;
    const bool avecListe = lireListeOuvrages(session, &liste);
    ImportAdif::Apercu apercu = ImportAdif::preparer(lecture, journal.lignes(), avecListe ? &liste : nullptr);
    if (apercu.importes > 0 || apercu.confirmes > 0) {
        // Checked again on the log as the frame reads it, so what is written is what the file held.
        const bool ecrit = journal.reecrire(
            [&](const QStringList& lignes) {
                if (lignes != journal.lignes())
                    apercu = ImportAdif::preparer(lecture, lignes, avecListe ? &liste : nullptr);
                // The marks first: the numbers are those of the log before the insertions.
                return Regles::Inserer_QSO_Dates(Confirmations::marquer(lignes, apercu.qsosConfirmes()),
                                                 apercu.lignesImportees());
            },
            kTemporaireDate, descriptionImport(apercu));
        if (!ecrit)
            return false;
        QStringList prenoms;
        for (const ImportAdif::Entree& e : apercu.entrees) {
            if (!e.prenom.isEmpty())
                prenoms.append(e.prenom);
        }
        // The QSOs matter more than the first names: they are in the log whatever happens here.
        QString message;
        if (!prenoms.isEmpty() && !Prenoms::Maj_Prenoms_Fichier(session.dossier(), prenoms, &message))
            session.messages().inform(message);
    }
    session.messages().inform(ImportAdif::bilan(apercu));
    if (fait)
        *fait = apercu;
    return true;
}

} // namespace vyr
