#include "LogStore.h"

#include "Regles.h"
#include "TextFile.h"

#include <cerrno>

namespace vyr {

namespace {
const QString kTemporaire = QStringLiteral("Temporaire.txt");
const QString kTemporaireDate = QStringLiteral("Temporaire6.txt");
} // namespace

LogStore::LogStore(Session& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
}

bool LogStore::Creer_Log(const QString& indicatif)
{
    QString message;
    const QString chemin = m_session.chemin(indicatif + QStringLiteral("_DID.log"));
    if (TextFile::remplacer(chemin, QByteArray(), kTemporaire, &message))
        return true;
    m_session.messages().inform(message);
    return false;
}

int LogStore::numeroErreur(int erreurSysteme)
{
    // The numbers the operators know from the earlier program: 70 access refused, 57 device
    // input/output error, 75 any other access error of a path or file.
    switch (erreurSysteme) {
    case EACCES:
    case EPERM:
        return 70;
    case EIO:
        return 57;
    default:
        return 75;
    }
}

LogStore::Chargement LogStore::Charger_Log()
{
    const TextFile::Lecture lecture = TextFile::lire(m_session.cheminLog());
    switch (lecture.etat) {
    case TextFile::Etat::Ok:
        m_modele.setLignes(lecture.lignes);
        return Chargement::Ok;
    case TextFile::Etat::Absent:
        m_modele.setLignes({});
        m_session.messages().inform(QStringLiteral("Le journal de la station est introuvable : %1\n"
                                                   "Dossier : %2\nLa liste des QSO est vide.")
                                        .arg(m_session.nomLog(), m_session.dossier()));
        return Chargement::Absent;
    case TextFile::Etat::Illisible:
        break;
    }
    m_modele.setLignes({});
    const int numero = numeroErreur(lecture.erreurSysteme);
    m_session.messages().inform(QStringLiteral("Erreur N° %1").arg(numero));
    emit chargementImpossible(numero);
    return Chargement::Erreur;
}

bool LogStore::lireLog(QByteArray* octets)
{
    int erreur = 0;
    if (TextFile::lireOctets(m_session.cheminLog(), octets, &erreur))
        return true;
    m_session.messages().inform(QStringLiteral("Le journal « %1 » ne peut pas être lu : %2.\nRien n'a été modifié.")
                                    .arg(m_session.nomLog(), TextFile::raisonSysteme(erreur)));
    return false;
}

bool LogStore::reecrire(const std::function<QStringList(const QStringList&)>& regle, const QString& nomTemporaire,
                        const QString& description)
{
    QByteArray ancien;
    if (!lireLog(&ancien))
        return false;
    const QStringList anciennes = TextFile::splitLines(ancien);
    const QStringList nouvelles = regle(anciennes);
    return remplacerAvecSauvegarde(
        ancien, static_cast<int>(anciennes.size()), nouvelles, TextFile::joinLines(nouvelles), nomTemporaire,
        description.isEmpty() ? QStringLiteral("la dernière modification") : description, QString());
}

bool LogStore::remplacerAvecSauvegarde(const QByteArray& ancien, int nombreAvant, const QStringList& nouvelles,
                                       const QByteArray& octets, const QString& nomTemporaire,
                                       const QString& description, const QString& annule)
{
    m_ligneEcrite = -1;
    const QString chemin = m_session.cheminLog();
    Sauvegardes s = sauvegardes();
    QString message;
    // Nothing changes the log without its backup.
    const QString sauvegarde = s.sauvegarder(chemin, ancien, &message);
    if (sauvegarde.isEmpty()) {
        m_session.messages().inform(message);
        return false;
    }
    if (!TextFile::remplacer(chemin, octets, nomTemporaire, &message)) {
        s.oublier(sauvegarde);
        m_session.messages().inform(message);
        return false;
    }
    // The file now holds exactly these lines; the list is their image.
    m_modele.setLignes(nouvelles);
    Modification m;
    m.sauvegarde = sauvegarde;
    m.description = description;
    m.annule = annule;
    m.nombre = nombreAvant;
    m.apres = EtatFichier::de(chemin);
    if (!s.noter(m, &message))
        m_session.messages().inform(message);
    emit selectionnerLigne(m_modele.nombre() - 1);
    return true;
}

bool LogStore::ecrireLigne(const std::function<QStringList(const QStringList&)>& regle, const QString& x,
                           const QString& nomTemporaire, const QString& description)
{
    QStringList avant;
    const bool ecrit = reecrire(
        [&](const QStringList& l) {
            avant = l;
            return regle(l);
        },
        nomTemporaire, description);
    if (!ecrit)
        return false;
    // The written line is where the new log first differs from the old one; a modification
    // that changed nothing leaves it where it stood.
    const QStringList& apres = m_modele.lignesQso();
    qsizetype i = 0;
    while (i < avant.size() && i < apres.size() && avant.at(i) == apres.at(i))
        ++i;
    m_ligneEcrite = int(i < apres.size() ? i : apres.indexOf(x));
    return true;
}

bool LogStore::Ajouter_QSO(const QString& x)
{
    return ecrireLigne([&](const QStringList& l) { return Regles::Ajouter_QSO(l, x); }, x, kTemporaire,
                       descriptionQso(QStringLiteral("l'ajout"), x));
}

bool LogStore::Inserer_QSO_Date(const QString& x)
{
    return ecrireLigne([&](const QStringList& l) { return Regles::Inserer_QSO_Date(l, x); }, x, kTemporaireDate,
                       descriptionQso(QStringLiteral("l'ajout"), x));
}

bool LogStore::Modifier_QSO(const QString& x, const QString& o)
{
    return ecrireLigne([&](const QStringList& l) { return Regles::Modifier_QSO(l, x, o); }, x, kTemporaire,
                       descriptionQso(QStringLiteral("la modification"), o));
}

bool LogStore::Supprimer_QSO(const QString& d)
{
    return reecrire([&](const QStringList& l) { return Regles::Supprimer_QSO(l, d); }, kTemporaire,
                    descriptionQso(QStringLiteral("la suppression"), d));
}

} // namespace vyr
