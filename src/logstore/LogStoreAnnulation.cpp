// The log store's undo and restore: both put a backup back through the common frame, so they
// are changes like the others, backed up and recorded.
#include "Annulation.h"
#include "LigneQso.h"
#include "LogStore.h"
#include "TextFile.h"

#include <QFileInfo>

namespace vyr {

namespace {

const QString kTemporaire = QStringLiteral("Temporaire.txt");

// Going back to the log before that change also undoes every change after it: none of them may
// hide a change made outside the program, between it and the next. The backup taken before the
// next change is the log as it then was: its bytes must be those the change left (by their check;
// a line written before the program kept one asks for the very file it wrote). Returns the change
// after which the log was changed outside, or nothing.
QString modifieAilleursDepuis(const Sauvegardes& s, const QList<Modification>& m, const QString& cible)
{
    qsizetype debut = m.size();
    for (qsizetype i = 0; i < m.size(); ++i) {
        if (m.at(i).sauvegarde == cible)
            debut = i;
    }
    for (qsizetype i = debut; i + 1 < m.size(); ++i) {
        const QString suivante = s.chemin(m.at(i + 1).sauvegarde);
        const EtatFichier etat = EtatFichier::de(suivante);
        if (etat.taille < 0)
            continue;
        QByteArray octets;
        int erreur = 0;
        if (m.at(i).empreinte && etat.taille == m.at(i).apres.taille
            && !TextFile::lireOctets(suivante, &octets, &erreur))
            return m.at(i).description;
        if (!m.at(i).laisse(etat, octets))
            return m.at(i).description;
    }
    return QString();
}

} // namespace

Sauvegardes LogStore::sauvegardes() const
{
    return Sauvegardes(m_session.dossier(), m_session.indicatif(), m_session.horloge());
}

QString LogStore::descriptionQso(const QString& action, const QString& ligneQso)
{
    const QString indicatif = lireChampNet(ligneQso, Ligne_QSO::Ind);
    const QString date = lireChampNet(ligneQso, Ligne_QSO::Date);
    QString d = action + QStringLiteral(" du QSO");
    if (!indicatif.isEmpty())
        d += QLatin1Char(' ') + indicatif;
    if (!date.isEmpty())
        d += QStringLiteral(" du ") + date;
    return d;
}

QString LogStore::descriptionImport(int nombreQso)
{
    return QStringLiteral("l'import de %1 QSO").arg(nombreQso);
}

QString LogStore::descriptionRestauration(const Sauvegarde& s)
{
    return QStringLiteral("la restauration de la sauvegarde du %1 à %2")
        .arg(s.moment.toString(QStringLiteral("dd/MM/yyyy")), s.moment.toString(QStringLiteral("HH:mm:ss")));
}

bool LogStore::annulerDerniereModification()
{
    m_connuesDe.clear(); // the backups are read again: time has passed since the last change
    const Sauvegardes s = sauvegardes();
    const QList<Modification> modifications = s.modifications();
    if (modifications.isEmpty()) {
        m_session.messages().inform(
            QStringLiteral("Aucune modification du journal « %1 » n'est à annuler.").arg(m_session.nomLog()));
        return false;
    }
    if (!journalModifiable())
        return false;
    QByteArray ancien;
    if (!lireLog(&ancien))
        return false;
    // The log must be the very bytes the last recorded change left: otherwise the undo would take
    // away a change it does not name.
    if (!modifications.last().laisse(EtatFichier::de(m_session.cheminLog()), ancien)) {
        QString texte = QStringLiteral("Le journal « %1 » a été modifié en dehors de VYR_DID depuis sa dernière "
                                       "modification : rien n'a été annulé.")
                            .arg(m_session.nomLog());
        const QList<Sauvegarde> liste = s.liste();
        if (liste.isEmpty())
            texte += QStringLiteral("\nAucune sauvegarde de ce journal n'est gardée.");
        else
            texte += QStringLiteral("\nLe journal d'avant est gardé dans la sauvegarde du %1 (« %2 ») : « Restaurer "
                                    "une sauvegarde… » du menu « Fichier » peut le remettre.")
                         .arg(liste.constLast().moment.toString(QStringLiteral("dd/MM/yyyy à HH:mm:ss")),
                              liste.constLast().fichier);
        m_session.messages().inform(texte);
        return false;
    }
    Annulation plan = Annulation::planifier(modifications);
    // A backup removed by the bounds (or by hand) can no longer be put back.
    QString absente;
    for (Modification* m : { &plan.enArriere, &plan.derniereAnnulation }) {
        if (!m->sauvegarde.isEmpty() && !QFileInfo::exists(s.chemin(m->sauvegarde))) {
            if (absente.isEmpty())
                absente = m->description;
            *m = Modification();
        }
    }
    if (!plan.possible() && !absente.isEmpty()) {
        m_session.messages().inform(QStringLiteral("La sauvegarde d'avant %1 n'est plus gardée : rien n'a été annulé.\n"
                                                   "Les sauvegardes gardées sont proposées par « Restaurer une "
                                                   "sauvegarde… » du menu « Fichier ».")
                                        .arg(absente));
        return false;
    }
    if (!plan.enArriere.sauvegarde.isEmpty()) {
        const QString apres = modifieAilleursDepuis(s, modifications, plan.enArriere.sauvegarde);
        if (!apres.isEmpty()) {
            m_session.messages().inform(
                QStringLiteral("Le journal « %1 » a été modifié en dehors de VYR_DID après %2 : annuler %3 "
                               "effacerait aussi ce changement, rien n'a été annulé.\nUne sauvegarde peut être remise "
                               "par « Restaurer une sauvegarde… » du menu « Fichier ».")
                    .arg(m_session.nomLog(), apres, plan.enArriere.description));
            return false;
        }
    }
    if (!plan.possible()) {
        m_session.messages().inform(QStringLiteral("Aucune modification plus ancienne du journal « %1 » n'est à "
                                                   "annuler.")
                                        .arg(m_session.nomLog()));
        return false;
    }
    auto demander = [this](const Modification& m) {
        return !m.sauvegarde.isEmpty()
            && m_session.messages().ask(QStringLiteral("Annuler ") + m.description + QStringLiteral(" ?"));
    };
    Modification cible;
    if (demander(plan.enArriere))
        cible = plan.enArriere;
    else if (demander(plan.derniereAnnulation))
        cible = plan.derniereAnnulation;
    else
        return false;

    QByteArray remis;
    int erreur = 0;
    if (!TextFile::lireOctets(s.chemin(cible.sauvegarde), &remis, &erreur)) {
        m_session.messages().inform(QStringLiteral("La sauvegarde « %1 » ne peut pas être lue : %2.\n"
                                                   "Rien n'a été annulé.")
                                        .arg(cible.sauvegarde, TextFile::raisonSysteme(erreur)));
        return false;
    }
    Remplacement r;
    r.nomTemporaire = kTemporaire;
    r.description = Annulation::descriptionAnnulation(cible);
    r.annule = cible.sauvegarde;
    r.reprendrePrenomsDe = cible.sauvegarde;
    return remplacerAvecSauvegarde(ancien, Sauvegardes::nombreLignes(ancien), TextFile::splitLines(remis), remis, r);
}

bool LogStore::restaurer(const Sauvegarde& sauvegarde)
{
    m_connuesDe.clear();
    QByteArray remis;
    int erreur = 0;
    if (!TextFile::lireOctets(sauvegardes().chemin(sauvegarde.fichier), &remis, &erreur)) {
        m_session.messages().inform(QStringLiteral("La sauvegarde « %1 » ne peut pas être lue : %2.\n"
                                                   "Le journal n'a pas été modifié.")
                                        .arg(sauvegarde.fichier, TextFile::raisonSysteme(erreur)));
        return false;
    }
    QByteArray ancien;
    if (!lireLog(&ancien))
        return false;
    Remplacement r;
    r.nomTemporaire = kTemporaire;
    r.description = descriptionRestauration(sauvegarde);
    return remplacerAvecSauvegarde(ancien, Sauvegardes::nombreLignes(ancien), TextFile::splitLines(remis), remis, r);
}

} // namespace vyr
