// A spot of the spots window taken into the entry panel.
#include "Main.h"

#include "logstore/Session.h"

#include <QComboBox>
#include <QLineEdit>

namespace vyr {

bool Main::qsoDepuisSpot(const QString& indicatif, const QString& bande, const QString& reference, const QString& mode)
{
    if (m_modif) {
        m_session.messages().inform(QStringLiteral("Un QSO est en cours de modification.\n"
                                                   "Validez-le ou annulez la saisie avant de reprendre un spot."));
        return false;
    }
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
    m_referenceProposee = reference;
    // The operator goes on in the main window with Enter.
    if (isMinimized())
        showNormal(); // a maximised window stays maximised
    raise();
    activateWindow();
    m_ind->setFocus();
    return true;
}

} // namespace vyr
