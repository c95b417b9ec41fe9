// A spot of the spots window taken into the entry panel.
#include "Main.h"

#include "import/ImportAdif.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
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

} // namespace vyr
