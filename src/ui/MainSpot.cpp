// A spot of the spots window taken into the entry panel, and a QSO of the log given to the node
// as a spot.
#include "Main.h"

#include "import/ImportAdif.h"
#include "logstore/Indicatif.h"
#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"
#include "logstore/LogStore.h"
#include "logstore/PlanBandes.h"
#include "logstore/ReferenceDid.h"
#include "logstore/Session.h"
#include "reflist/ListeOuvrages.h"
#include "spots/CompletionReference.h"

#include <QComboBox>
#include <QLineEdit>

namespace vyr {

// A reference without its letter is completed from the abbeys list, or else from the log, when
// only one abbey fits; otherwise its five characters wait in Ref_A for the letter.
QString Main::referenceComplete(const QString& reference) const
{
    if (reference.size() != 5)
        return reference;
    ListeOuvrages liste;
    const QStringList referencesListe = lireListeOuvrages(m_session, &liste) ? liste.references() : QStringList();
    QStringList referencesLog;
    for (const QString& l : m_log.lignes())
        referencesLog.append(lireChamp(l, Ligne_QSO::Ref));
    return spots::completerReference(reference, referencesListe, referencesLog);
}

bool Main::qsoDepuisSpot(const QString& indicatif, const QString& bande, const QString& reference, const QString& mode)
{
    if (modifQso()) {
        m_session.messages().inform(QStringLiteral("Un QSO est en cours de modification.\n"
                                                   "Validez-le ou annulez la saisie avant de reprendre un spot."));
        return false;
    }
    // A QSO being typed is not thrown away without a word.
    if (m_saisieCommencee
        && !m_session.messages().askDefaultNo(QStringLiteral("Remplacer la saisie en cours par ce spot ?")))
        return false;
    Init_Saisie();
    const int b = m_bande->findText(bande, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (b >= 0) {
        choisir(m_bande, b);
        memoriserBandeMode(m_bande);
    }
    const int m = m_modeA->findText(mode, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (m >= 0)
        choisir(m_modeA, m);
    m_ind->setText(indicatif);
    m_referenceProposee = referenceComplete(reference);
    // The operator goes on in the main window with Enter.
    if (isMinimized())
        showNormal(); // a maximised window stays maximised
    raise();
    activateWindow();
    m_ind->setFocus();
    return true;
}

namespace {

// The log's modes; anything else in the field is no mode a spot can name.
QString modeDuLog(const QString& texte)
{
    const QString m = texte.trimmed();
    return (m == QLatin1String("SSB") || m == QLatin1String("CW") || m == QLatin1String("NUM")) ? m : QString();
}

} // namespace

bool Main::qsoASignaler(SpotSignale::Qso* qso, QString* pourquoi) const
{
    // A QSO under way in the panel: typed, taken from a spot, or being modified. A QSO only shown
    // for looking is the list's chosen one.
    const bool enCours = editionQso() || m_saisieCommencee || (!m_qsoAffiche && !m_ind->text().trimmed().isEmpty());
    if (enCours) {
        qso->indicatif = Indicatif::affiche(m_ind->text().trimmed().toUpper());
        qso->reference = ReferenceDid::entiere(m_ref->text());
        qso->bande = PlanBandes::duLog(m_bande->currentText());
        qso->mode = modeDuLog(m_modeA->currentText());
        if (qso->indicatif.isEmpty() || qso->reference.isEmpty()) {
            *pourquoi = QStringLiteral("Le QSO en cours de saisie ne peut pas être signalé : il lui faut au moins "
                                       "l'indicatif et la référence de l'abbaye (6 caractères).");
            return false;
        }
        if (qso->bande < 0) {
            *pourquoi = QStringLiteral("Le QSO en cours de saisie ne peut pas être signalé : choisissez d'abord sa "
                                       "bande.");
            return false;
        }
        return true;
    }
    const int row = rangChoisi();
    if (row < 0) {
        *pourquoi = QStringLiteral("Aucun QSO à signaler : saisissez au moins l'indicatif et la référence, ou "
                                   "choisissez un QSO dans la liste.");
        return false;
    }
    const Ligne_QSO::Valeurs v = Ligne_QSO::lire(m_log.modele()->ligneQso(row));
    qso->indicatif = Indicatif::affiche(v.ind.trimmed());
    qso->reference = ReferenceDid::entiere(v.ref);
    qso->bande = PlanBandes::duLog(v.bande.trimmed());
    qso->mode = modeDuLog(v.mode);
    if (qso->indicatif.isEmpty() || qso->reference.isEmpty() || qso->bande < 0) {
        *pourquoi = QStringLiteral("Ce QSO ne peut pas être signalé : il lui manque l'indicatif, une référence "
                                   "DID valable ou une bande de la liste.");
        return false;
    }
    return true;
}

} // namespace vyr
