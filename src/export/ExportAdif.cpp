#include "Adif.h"

#include "logstore/Session.h"
#include "logstore/TextFile.h"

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

    const TextFile::Lecture log = TextFile::lire(session.cheminLog());
    switch (log.etat) {
    case TextFile::Etat::Absent:
        session.messages().inform(QStringLiteral("Le log de la station %1 (fichier %2) est introuvable.")
                                      .arg(indicatif, session.nomLog()) +
                                  pasFait);
        return false;
    case TextFile::Etat::Illisible:
        session.messages().inform(QStringLiteral("Le log de la station %1 (fichier %2) n'a pas pu être lu : %3.")
                                      .arg(indicatif, session.nomLog(), log.raison) +
                                  pasFait);
        return false;
    case TextFile::Etat::Ok:
        break;
    }

    QString raison;
    if (!TextFile::remplacerLignes(session.chemin(nomAdif), lignesAdif(indicatif, log.lignes), kTemporaireAdif,
                                   &raison)) {
        session.messages().inform(QStringLiteral("L'exportation au format ADIF a échoué.\n") + raison);
        return false;
    }
    session.messages().inform(QStringLiteral("Le fichier a été enregistré sous le nom : ") + nomAdif);
    return true;
}

} // namespace vyr
