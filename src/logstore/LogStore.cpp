#include "LogStore.h"

#include "Prenoms.h"
#include "Regles.h"
#include "TextFile.h"

#include <QFileInfo>
#include <QScopeGuard>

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

void LogStore::connaitre(qint64 taille, quint64 empreinte, bool crlf)
{
    oublierOctets();
    m_octetsConnus = true;
    m_taille = taille;
    m_empreinte = empreinte;
    m_crlf = crlf;
}

void LogStore::oublierOctets()
{
    m_octetsConnus = false;
    m_taille = 0;
    m_empreinte = 0;
    m_crlf = false;
    m_octetsCharges.clear();
    m_chargesGardes = false;
    m_chargesEnCrLf = false;
    m_empreinteCharges.reset();
}

bool LogStore::empreinteLignes(qint64* taille, quint64* empreinte) const
{
    if (m_chargesGardes) {
        if (!m_empreinteCharges)
            m_empreinteCharges = Sauvegardes::empreinte(m_octetsCharges);
        *taille = m_octetsCharges.size();
        *empreinte = *m_empreinteCharges;
        return true;
    }
    *taille = m_taille;
    *empreinte = m_empreinte;
    return m_octetsConnus;
}

LogStore::Chargement LogStore::Charger_Log()
{
    // The list keeps the bytes and decodes a line when it is shown: the first window of a long
    // log costs the read and one scan for the line ends. The store remembers which bytes the list
    // was made from, so a save finds the lines without decoding the file again.
    QByteArray octets;
    int erreur = 0;
    if (TextFile::lireOctets(m_session.cheminLog(), &octets, &erreur)) {
        bool crlf = false;
        m_modele.setOctets(octets, &crlf);
        oublierOctets();
        // Kept as they are (shared with the list, not copied) until the first rewrite compares
        // them with the file: the start does not spend a check on them.
        m_octetsCharges = octets;
        m_chargesGardes = true;
        m_chargesEnCrLf = crlf;
        return Chargement::Ok;
    }
    oublierOctets();
    if (erreur == ENOENT) {
        m_modele.setLignes({});
        m_session.messages().inform(QStringLiteral("Le journal de la station est introuvable : %1\n"
                                                   "Dossier : %2\nLa liste des QSO est vide.")
                                        .arg(m_session.nomLog(), m_session.dossier()));
        return Chargement::Absent;
    }
    m_modele.setLignes({});
    const int numero = numeroErreur(erreur);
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

bool LogStore::journalModifiable()
{
    if (TextFile::modifiable(m_session.cheminLog()))
        return true;
    m_session.messages().inform(QStringLiteral("Le journal « %1 » est en lecture seule : rien n'a été modifié.\n"
                                               "Rendez-lui le droit d'écriture pour pouvoir le changer.")
                                    .arg(m_session.nomLog()));
    return false;
}

QList<Sauvegarde>* LogStore::connues(const Sauvegardes& s)
{
    const QString de = s.dossier() + QLatin1Char('/') + m_session.indicatif();
    if (de != m_connuesDe) {
        m_connues = s.liste();
        m_connuesDe = de;
    }
    return &m_connues;
}

bool LogStore::reecrire(const std::function<QStringList(const QStringList&)>& regle, const QString& nomTemporaire,
                        const QString& description, const PrenomsApportes& prenoms)
{
    QByteArray ancien;
    if (!lireLog(&ancien))
        return false;
    if (!journalModifiable())
        return false;
    // The bytes the list was made from (the same bytes as loaded; since a rewrite, the same size
    // and check): its lines are those of the file.
    const bool connus = m_chargesGardes
        ? ancien == m_octetsCharges
        : m_octetsConnus && ancien.size() == m_taille && Sauvegardes::empreinte(ancien) == m_empreinte;
    bool crlf = connus && (m_chargesGardes ? m_chargesEnCrLf : m_crlf);
    const QStringList anciennes = connus ? m_modele.lignesQso() : TextFile::splitLines(ancien, &crlf);
    const QStringList nouvelles = regle(anciennes);
    Remplacement r;
    r.nomTemporaire = nomTemporaire;
    r.description = description.isEmpty() ? QStringLiteral("la dernière modification") : description;
    r.prenoms = prenoms;
    const QByteArray octets = crlf ? TextFile::joinLines(nouvelles, anciennes, ancien) : TextFile::joinLines(nouvelles);
    return remplacerAvecSauvegarde(ancien, static_cast<int>(anciennes.size()), nouvelles, octets, r, true);
}

bool LogStore::remplacerAvecSauvegarde(const QByteArray& ancien, int nombreAvant, const QStringList& nouvelles,
                                       const QByteArray& octets, const Remplacement& r, bool crlf)
{
    m_ligneEcrite = -1;
    if (!journalModifiable())
        return false;
    const QString chemin = m_session.cheminLog();
    Sauvegardes s = sauvegardes();
    QList<Sauvegarde>* liste = connues(s);
    QString message;
    // Nothing changes the log without its backup.
    const QString sauvegarde = s.sauvegarder(chemin, ancien, &message, liste);
    if (sauvegarde.isEmpty()) {
        m_session.messages().inform(message);
        return false;
    }
    // The new log is written beside the old one; its flush to disk runs while what must come
    // before it is written and flushed too: the first names it brings, then its line in the
    // record, which names it by the check of its bytes. The disk waits for all three at once.
    // A change that cannot be made leaves no backup and says why.
    auto renoncer = [&] {
        s.oublier(sauvegarde, liste);
        m_session.messages().inform(message);
        return false;
    };
    TextFile::Ecriture nouveau;
    if (!nouveau.commencer(chemin, octets, r.nomTemporaire, &message))
        return renoncer();
    const QString& temporaire = nouveau.temporaire();
    const QString dossier = m_session.dossier();
    QString messagePrenoms;
    QList<Prenoms::Changement> reprendre, repris;
    const QString cheminPrenoms = m_session.chemin(Prenoms::kNomFichier);
    TextFile::Ecriture prenoms;
    if (r.prenoms.enregistrements) {
        const QStringList enregistrements = r.prenoms.enregistrements();
        QStringList lignes;
        if (!enregistrements.isEmpty() && Prenoms::lireFichier(dossier, &lignes, &messagePrenoms)) {
            const QList<Prenoms::Changement> changements = Prenoms::changements(lignes, enregistrements);
            if (r.prenoms.gardes && !changements.isEmpty())
                s.ecrirePrenoms(sauvegarde, changements, nullptr);
            // A station already known by that name changes nothing: the list is not written again.
            const QStringList nouveauxPrenoms = Prenoms::Maj_Prenoms(lignes, enregistrements);
            if (nouveauxPrenoms != lignes)
                prenoms.commencer(cheminPrenoms, TextFile::joinLines(nouveauxPrenoms), Prenoms::kTemporaire,
                                  &messagePrenoms);
        }
    }
    if (!r.reprendrePrenomsDe.isEmpty()) {
        // An undo takes back the first names of the change it undoes: those that come back before
        // the log, those that go after it (a log never holds a QSO whose name has gone). The names
        // are written once the log is on disk: an undo that cannot be made changes no name.
        if (!nouveau.terminer(&message))
            return renoncer();
        const QList<Prenoms::Changement> tous = s.lirePrenoms(r.reprendrePrenomsDe);
        QList<Prenoms::Changement> avantLog;
        for (const Prenoms::Changement& c : tous)
            (c.avant.isEmpty() ? reprendre : avantLog).append(c);
        QList<Prenoms::Changement> faits;
        if (!avantLog.isEmpty())
            Prenoms::Remettre_Prenoms_Fichier(dossier, avantLog, &faits, &messagePrenoms);
        repris = faits;
        // What this undo takes back is its own, for the undo of the undo (the names that go are
        // told as they will be, once the log is back).
        QStringList lignes;
        if (Prenoms::lireFichier(dossier, &lignes, nullptr)) {
            QList<Prenoms::Changement> aVenir;
            Prenoms::Remettre_Prenoms(lignes, reprendre, &aVenir);
            reprendre.clear();
            for (const Prenoms::Changement& c : aVenir)
                reprendre.append({ c.apres, c.avant });
            repris += aVenir;
        }
        if (!repris.isEmpty())
            s.ecrirePrenoms(sauvegarde, repris, nullptr);
    }
    // The backups past the bounds go while the disk takes the new log and the record's line:
    // removing a file waits for the disk as long, and the operator would otherwise wait for
    // them in turn. A change that cannot be made after this keeps one backup fewer, never a
    // wrong one. The change ends once they are gone.
    std::future<void> elagage = s.borner(liste);
    const auto attendreElagage = qScopeGuard([&elagage] {
        if (elagage.valid())
            elagage.wait();
    });
    Modification m;
    m.sauvegarde = sauvegarde;
    m.description = r.description;
    m.annule = r.annule;
    m.nombre = nombreAvant;
    m.apres = EtatFichier::de(temporaire); // the rename keeps the file, its size, time and inode
    m.empreinte = Sauvegardes::empreinte(octets);
    qint64 registreAvant = -1, registreApres = -1;
    QString messageRegistre;
    const bool inscrit = s.inscrire(m, &registreAvant, &registreApres, &messageRegistre);
    auto echec = [&] {
        if (inscrit)
            s.retirer(registreAvant);
        return renoncer();
    };
    // A log that did not reach the disk changes nothing, not even the first names.
    if (nouveau.enCours() && !nouveau.terminer(&message))
        return echec();
    // The first names are in their list before the log holds their QSO. In the log's folder,
    // the log's rename makes both renames durable at once.
    if (prenoms.enCours() && prenoms.terminer(&messagePrenoms)) {
        if (QFileInfo(cheminPrenoms).absolutePath() == QFileInfo(chemin).absolutePath())
            TextFile::renommer(cheminPrenoms, prenoms.temporaire(), &messagePrenoms);
        else
            TextFile::valider(cheminPrenoms, prenoms.temporaire(), &messagePrenoms);
    }
    if (!TextFile::valider(chemin, temporaire, &message))
        return echec();
    // The file now holds exactly these lines; the list is their image.
    m_modele.setLignes(nouvelles);
    connaitre(octets.size(), *m.empreinte, crlf);
    if (!reprendre.isEmpty())
        Prenoms::Remettre_Prenoms_Fichier(dossier, reprendre, nullptr, &messagePrenoms);
    // The QSOs matter more than the first names: a list that cannot be written is told, the
    // change stands.
    if (!messagePrenoms.isEmpty())
        m_session.messages().inform(messagePrenoms);
    if (!inscrit)
        m_session.messages().inform(messageRegistre);
    if (elagage.valid())
        elagage.wait(); // the record written anew names only the backups still there
    s.entretenir(liste, registreApres);
    emit selectionnerLigne(m_modele.nombre() - 1);
    return true;
}

bool LogStore::ecrireLigne(const std::function<QStringList(const QStringList&)>& regle, QString x,
                           const QString& nomTemporaire, const QString& description, const QString& prenom)
{
    // x is taken by value: a caller may name a line of the list itself, which the reload after
    // the rewrite replaces before x is looked for in the new lines.
    QStringList avant;
    PrenomsApportes prenoms;
    if (!prenom.isEmpty())
        prenoms.enregistrements = [&prenom] { return QStringList { prenom }; };
    const bool ecrit = reecrire(
        [&](const QStringList& l) {
            avant = l;
            return regle(l);
        },
        nomTemporaire, description, prenoms);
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

bool LogStore::Ajouter_QSO(const QString& x, const QString& prenom)
{
    return ecrireLigne([&](const QStringList& l) { return Regles::Ajouter_QSO(l, x); }, x, kTemporaire,
                       descriptionQso(QStringLiteral("l'ajout"), x), prenom);
}

bool LogStore::Inserer_QSO_Date(const QString& x, const QString& prenom)
{
    return ecrireLigne([&](const QStringList& l) { return Regles::Inserer_QSO_Date(l, x); }, x, kTemporaireDate,
                       descriptionQso(QStringLiteral("l'ajout"), x), prenom);
}

bool LogStore::Modifier_QSO(const QString& x, const QString& o, const QString& prenom)
{
    return ecrireLigne([&](const QStringList& l) { return Regles::Modifier_QSO(l, x, o); }, x, kTemporaire,
                       descriptionQso(QStringLiteral("la modification"), o), prenom);
}

bool LogStore::Supprimer_QSO(const QString& d)
{
    return reecrire([&](const QStringList& l) { return Regles::Supprimer_QSO(l, d); }, kTemporaire,
                    descriptionQso(QStringLiteral("la suppression"), d));
}

void LogStore::reprendre(const LogStore& autre)
{
    m_connues = autre.m_connues;
    m_connuesDe = autre.m_connuesDe;
    m_ligneEcrite = -1;
    m_octetsConnus = autre.m_octetsConnus;
    m_taille = autre.m_taille;
    m_empreinte = autre.m_empreinte;
    m_crlf = autre.m_crlf;
    m_octetsCharges = autre.m_octetsCharges;
    m_chargesGardes = autre.m_chargesGardes;
    m_chargesEnCrLf = autre.m_chargesEnCrLf;
    m_empreinteCharges = autre.m_empreinteCharges;
}

void LogStore::adopter(const LogStore& ouvrier)
{
    m_modele.setLignes(ouvrier.lignes());
    // The bytes the other store wrote (or loaded) are those its lines came from.
    reprendre(ouvrier);
    emit selectionnerLigne(m_modele.nombre() - 1);
}

void LogStore::connaitreComme(const LogStore& fenetre)
{
    // A rewrite still reads the file and takes these lines only when its bytes are those (the
    // loaded bytes themselves, or the size and check of those last written).
    if (fenetre.m_octetsConnus || fenetre.m_chargesGardes)
        m_modele.setLignes(fenetre.lignes());
    reprendre(fenetre);
}

} // namespace vyr
