#include "MajOuvrages.h"

#include "ListeOuvrages.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"
#include "platform/AdresseServeur.h"

#include <QFileInfo>

namespace vyr {

namespace {
const QString kTemporaireListe = QStringLiteral("Liste_Ouvrages.csv.tmp");
} // namespace

bool Download(Session& session, IDownloader& reseau, const QUrl& url, const QString& saveAs)
{
    const Reponse reponse = reseau.get(url);
    if (reponse.issue == Reponse::Issue::Annulee) {
        session.messages().inform(
            QStringLiteral("Téléchargement annulé : « %1 » n'a pas été modifié.").arg(QFileInfo(saveAs).fileName()));
        return false;
    }
    if (!reponse.utilisable()) {
        session.messages().inform(kMessagePasInternet);
        return false;
    }
    QString message;
    if (!TextFile::remplacer(saveAs, reponse.corps, kTemporaireListe, &message)) {
        session.messages().inform(message);
        return false;
    }
    return true;
}

void Maj_Ouvrages(Session& session, IDownloader& reseau)
{
    const QString fichier = session.chemin(kFichierListeOuvrages);

    // 1. The download, when the server's address can be used.
    const AdresseVerifiee adresse = AdresseServeur::construire(session.reglages().lire(Reglage::ServeurListe),
                                                               kLibelleServeurListe, kCheminListeOuvrages);
    if (adresse.ok())
        Download(session, reseau, adresse.url, fichier);
    else
        session.messages().inform(adresse.erreur);

    // 2. The revision last installed.
    const QString ancienne = session.lireStation(Reglage::RevisionListe);

    // 3. The revision of the copy on disk; a file that cannot be read has an empty first line.
    const TextFile::Lecture lecture = TextFile::lire(fichier);
    if (lecture.etat != TextFile::Etat::Ok) {
        // No list at all: nothing was updated, and the revision of the last list received stays,
        // so the next download that succeeds is judged against it.
        session.messages().inform(
            lecture.etat == TextFile::Etat::Absent
                ? QStringLiteral("Aucune liste des ouvrages (%1) n'est enregistrée : rien n'a été mis à jour.\n"
                                 "Elle sera téléchargée dès que le serveur pourra être joint.")
                      .arg(kFichierListeOuvrages)
                : QStringLiteral("La liste des ouvrages (%1) ne peut pas être lue : %2.\nRien n'a été mis à jour.")
                      .arg(kFichierListeOuvrages, lecture.raison));
        return;
    }
    const QString premiere
        = (lecture.etat == TextFile::Etat::Ok && !lecture.lignes.isEmpty()) ? lecture.lignes.first() : QString();
    const QString nouvelle = ListeOuvrages::revision(premiere);

    // 4. What changed.
    if (nouvelle == ancienne)
        session.messages().inform(QStringLiteral("La liste est à la derniere révision   (") + nouvelle
                                  + QLatin1Char(')'));
    else
        session.messages().inform(QStringLiteral("La liste des sites à été mise à jour   ") + nouvelle);

    // 5. Remembered for the next time.
    session.ecrireStation(Reglage::RevisionListe, nouvelle);
}

bool majOuvragesAuDemarrage(Session& session, IDownloader& reseau)
{
    if (session.lireStation(Reglage::MajAuto) != QLatin1String("Oui"))
        return false;
    Maj_Ouvrages(session, reseau);
    return true;
}

} // namespace vyr
