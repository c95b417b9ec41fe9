/*
 * Rewrites the abbey name field of log lines from the reference list. nom chooses the name,
 * nouveauNom pads it to the field's width, and ligneRenommee splices it into the line. renommer
 * maps every line in order, and majNomsOuvrages checks the list file and hands renommer to the log
 * store's whole-log rewrite.
 */
#include "MajNoms.h"

#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"

namespace vyr {

namespace {
// Taking the width from the Rem field makes the padded name fill its columns exactly, so no later
// field shifts.
constexpr int kLargeurNom = Ligne_QSO::Rem.largeur;
// The lookup key: the first five characters of the reference (the sixth, a letter, is not part of it).
constexpr Champ kCle { Ligne_QSO::Ref.debut, 5 };
} // namespace

namespace MajNoms {

QString nom(const QString& departement, const QString& cle, const ListeOuvrages& liste)
{
    const ListeOuvrages::Resultat r = liste.chercher(cle);
    if (!r.trouve())
        return departement;
    // A name that is too long falls back to the department and the place: "93" and "Lieu" give "93
    // Lieu", cut to the width.
    if (r.nom.size() <= kLargeurNom)
        return r.nom;
    return (departement + QLatin1Char(' ') + r.lieu).left(kLargeurNom);
}

QString nouveauNom(const QString& ligneQso, const ListeOuvrages& liste)
{
    // The department is the first two characters of the reference, and the key its first five.
    return nom(lireChamp(ligneQso, Ligne_QSO::Ref).left(2), lireChampNet(ligneQso, kCle), liste)
        .leftJustified(kLargeurNom, QLatin1Char(' '));
}

QString ligneRenommee(const QString& ligneQso, const ListeOuvrages& liste)
{
    if (ligneQso.isEmpty())
        return ligneQso;
    // The characters before the name field are kept, padded with blanks on a short line;
    // everything after the field's end follows unchanged.
    const int avant = Ligne_QSO::Rem.debut - 1;
    return ligneQso.left(avant).leftJustified(avant, QLatin1Char(' ')) + nouveauNom(ligneQso, liste)
        + ligneQso.mid(Ligne_QSO::Rem.fin());
}

QStringList renommer(const QStringList& lignes, const ListeOuvrages& liste, const Progression& progression)
{
    QStringList resultat;
    resultat.reserve(lignes.size());
    const int total = int(lignes.size());
    for (int i = 0; i < total; ++i) {
        resultat.append(ligneRenommee(lignes.at(i), liste));
        // Called after each line, so the last call is (total, total); an empty log gets no call.
        if (progression)
            progression(i + 1, total);
    }
    return resultat;
}

} // namespace MajNoms

bool majNomsOuvrages(Session& session, LogStore& journal, const Progression& progression)
{
    const TextFile::Lecture lecture = TextFile::lire(session.chemin(kFichierListeOuvrages));
    QString probleme;
    if (lecture.etat == TextFile::Etat::Absent)
        probleme = QStringLiteral("La liste des ouvrages « %1 » est absente du dossier %2.")
                       .arg(kFichierListeOuvrages, session.dossier());
    else if (lecture.etat == TextFile::Etat::Illisible)
        probleme = QStringLiteral("La liste des ouvrages « %1 » ne peut pas être lue : %2.")
                       .arg(kFichierListeOuvrages, lecture.raison);
    else if (lecture.lignes.isEmpty())
        probleme = QStringLiteral("La liste des ouvrages « %1 » est vide.").arg(kFichierListeOuvrages);
    // Any problem with the list stops here, before the log store is touched.
    if (!probleme.isEmpty()) {
        session.messages().inform(probleme
                                  + QStringLiteral("\nTéléchargez d'abord la liste (« Mise à jour de la liste des "
                                                   "ouvrages »).\nLe journal n'a pas été modifié."));
        return false;
    }

    // The list is parsed once; the lambda captures it by reference, which holds because reecrire
    // runs it before this function returns.
    const ListeOuvrages liste = ListeOuvrages::depuisLignes(lecture.lignes);
    const bool fait
        = journal.reecrire([&](const QStringList& lignes) { return MajNoms::renommer(lignes, liste, progression); },
                           kTemporaireMajNoms, QStringLiteral("la mise à jour des noms d'ouvrage"));
    if (!fait)
        return false; // the log store has told why, and the log is as it was
    // The success message is shown only after the rewrite reports success.
    session.messages().inform(QStringLiteral("Mise à jour du nom des ouvrages términée"));
    return true;
}

} // namespace vyr
