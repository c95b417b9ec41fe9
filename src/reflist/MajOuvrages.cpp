#include "MajOuvrages.h"

#include "ChangementsListe.h"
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

void Maj_Ouvrages(Session& session, IDownloader& reseau,
                  const std::function<void(const ChangementsListe&)>& montrerChangements)
{
    const QString fichier = session.chemin(kFichierListeOuvrages);

    // The list on disk before the download, to tell what the new one changes.
    QByteArray avant;
    int erreur = 0;
    const bool avantLu = TextFile::lireOctets(fichier, &avant, &erreur);

    // 1. The download, when the server's address can be used.
    const AdresseVerifiee adresse = AdresseServeur::construire(session.reglages().lire(Reglage::ServeurListe),
                                                               kLibelleServeurListe, kCheminListeOuvrages);
    bool remplacee = false;
    if (adresse.ok())
        remplacee = Download(session, reseau, adresse.url, fichier);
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

    // What the new list changes, when the download brought other bytes than the list it replaced.
    ChangementsListe changements;
    bool compare = false;
    QByteArray apres;
    if (remplacee && avantLu && TextFile::lireOctets(fichier, &apres, &erreur) && apres != avant) {
        QString message;
        if (!TextFile::remplacer(session.chemin(kFichierListePrecedente), avant, kTemporaireListe, &message))
            session.messages().inform(message);
        const QStringList lignesAvant = TextFile::splitLines(avant);
        const TextFile::Lecture log = TextFile::lire(session.cheminLog());
        changements = ChangementsListe::comparer(
            ListeOuvrages::revision(lignesAvant.value(0)), ListeOuvrages::depuisLignes(lignesAvant), nouvelle,
            ListeOuvrages::depuisLignes(lecture.lignes), log.etat == TextFile::Etat::Ok ? log.lignes : QStringList());
        compare = !changements.vide();
    }
    const QString bilan = compare ? QLatin1Char('\n') + changements.bilan() : QString();

    // 4. What changed.
    if (nouvelle == ancienne)
        session.messages().inform(QStringLiteral("La liste est à la derniere révision   (") + nouvelle
                                  + QLatin1Char(')') + bilan);
    else
        session.messages().inform(QStringLiteral("La liste des sites à été mise à jour   ") + nouvelle + bilan);
    if (compare && montrerChangements)
        montrerChangements(changements);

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
