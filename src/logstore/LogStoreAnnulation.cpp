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
// next change is the log as it then was: the very file the program wrote (a link) must be as the
// program left it, and a copy must at least have its size. Returns the change after which the
// log was changed outside, or nothing.
QString modifieAilleursDepuis(const Sauvegardes& s, const QList<Modification>& m, const QString& cible)
{
    qsizetype debut = m.size();
    for (qsizetype i = 0; i < m.size(); ++i) {
        if (m.at(i).sauvegarde == cible)
            debut = i;
    }
    for (qsizetype i = debut; i + 1 < m.size(); ++i) {
        const EtatFichier suivante = EtatFichier::de(s.chemin(m.at(i + 1).sauvegarde));
        const EtatFichier& ecrit = m.at(i).apres;
        if (suivante.taille < 0)
            continue;
        if (suivante.inode == ecrit.inode ? suivante != ecrit : suivante.taille != ecrit.taille)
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
    const Sauvegardes s = sauvegardes();
    const QList<Modification> modifications = s.modifications();
    if (modifications.isEmpty()) {
        m_session.messages().inform(
            QStringLiteral("Aucune modification du journal « %1 » n'est à annuler.").arg(m_session.nomLog()));
        return false;
    }
    if (modifications.last().apres != EtatFichier::de(m_session.cheminLog())) {
        m_session.messages().inform(
            QStringLiteral("Le journal « %1 » a été modifié en dehors de VYR_DID depuis sa dernière modification : "
                           "rien n'a été annulé.\nUne sauvegarde peut être remise par « Restaurer une sauvegarde… » "
                           "du menu « Fichier ».")
                .arg(m_session.nomLog()));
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
    QByteArray ancien;
    if (!lireLog(&ancien))
        return false;
    return remplacerAvecSauvegarde(ancien, Sauvegardes::nombreLignes(ancien), TextFile::splitLines(remis), remis,
                                   kTemporaire, Annulation::descriptionAnnulation(cible), cible.sauvegarde);
}

bool LogStore::restaurer(const Sauvegarde& sauvegarde)
{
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
    return remplacerAvecSauvegarde(ancien, Sauvegardes::nombreLignes(ancien), TextFile::splitLines(remis), remis,
                                   kTemporaire, descriptionRestauration(sauvegarde), QString());
}

} // namespace vyr
