// The undo of the log's last change and the restore of a backup, from the "Fichier" menu.
#include "Main.h"

#include "Restaurer_Sauvegarde.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace vyr {

bool Main::saisieEnCours() const
{
    if (editionQso())
        return true;
    // After the reset only the call sign waits; once it is accepted the next fields open.
    for (const QWidget* w : std::initializer_list<const QWidget*> { m_dpt, m_prenom, m_ref, m_date, m_heure, m_modeA,
                                                                    m_rst, m_rste, m_rem, m_qsl }) {
        if (w->isEnabled())
            return true;
    }
    return m_ind->isModified() && !m_ind->text().isEmpty();
}

bool Main::refuserPendantSaisie()
{
    if (!saisieEnCours())
        return false;
    m_session.messages().inform(QStringLiteral("Un QSO est en cours de saisie : enregistrez-le, ou effacez la saisie "
                                               "(« Annuler saisie en cours »), puis recommencez."));
    return true;
}

void Main::annulerModification()
{
    if (refuserPendantSaisie())
        return;
    // The list is reloaded and its last line selected by the log store, as after any change.
    if (m_log.annulerDerniereModification())
        Init_Saisie();
}

void Main::restaurerSauvegarde()
{
    if (refuserPendantSaisie())
        return;
    Restaurer_Sauvegarde fenetre(m_session, m_log, this);
    if (fenetre.exec() == QDialog::Accepted)
        Init_Saisie();
}

} // namespace vyr
