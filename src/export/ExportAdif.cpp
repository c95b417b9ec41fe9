/*
 * Carries out the ADIF export of the current station. It reads the raw bytes of the log, builds
 * the export with Adif::fichier, and writes it into the session folder through a temporary file.
 * One message tells the user the outcome in every case.
 */
#include "Adif.h"

#include "logstore/Session.h"
#include "logstore/TextFile.h"

#include <cerrno>

namespace vyr {

namespace {

// The export is written here first, then renamed over the .adi file.
const QString kTemporaireAdif = QStringLiteral("Temporaire_ADIF.tmp");

} // namespace

bool exporterAdif(Session& session)
{
    const QString indicatif = session.indicatif();
    const QString nomAdif = nomFichierAdif(indicatif);
    const QString pasFait = QStringLiteral("\nLe fichier %1 n'a pas été écrit.").arg(nomAdif);

    QByteArray log;
    int erreur = 0;
    if (!TextFile::lireOctets(session.cheminLog(), &log, &erreur)) {
        // errno ENOENT separates a missing log from any other read failure, which raisonSysteme
        // turns into text.
        if (erreur == ENOENT) {
            session.messages().inform(
                QStringLiteral("Le log de la station %1 (fichier %2) est introuvable.").arg(indicatif, session.nomLog())
                + pasFait);
        } else {
            session.messages().inform(QStringLiteral("Le log de la station %1 (fichier %2) n'a pas pu être lu : %3.")
                                          .arg(indicatif, session.nomLog(), TextFile::raisonSysteme(erreur))
                                      + pasFait);
        }
        return false;
    }

    QString raison;
    // The log bytes go to Adif::fichier undecoded, so the records are built on the Windows-1252
    // bytes; session.chemin places the .adi file in the session's folder.
    if (!TextFile::remplacer(session.chemin(nomAdif), Adif::fichier(indicatif, log), kTemporaireAdif, &raison)) {
        session.messages().inform(QStringLiteral("L'exportation au format ADIF a échoué.\n") + raison);
        return false;
    }
    session.messages().inform(QStringLiteral("Le fichier a été enregistré sous le nom : ") + nomAdif);
    return true;
}

} // namespace vyr
