// The radio's band and mode in the entry panel.
#include "Main.h"

#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace vyr {

void Main::suivreRadio(int bande, const QString& mode)
{
    // A QSO being modified or inserted is a past one: the radio says nothing about it. Its
    // reading is taken once the panel is back to plain entry.
    if (modifQso() || insertQso())
        return;
    // Another station keeps its own band and mode: to it, the radio's are new.
    if (m_session.indicatif() != m_stationRadio) {
        m_stationRadio = m_session.indicatif();
        m_bandeRadio = -2;
        m_modeRadio = -2;
    }
    if (suivreChamp(m_bande, bande, m_bandeRadio, Reglage::BandeUtilisee) && !m_bandeDeLaReference.isEmpty()
        && m_bande->currentText() != m_bandeDeLaReference)
        signalerBandeChangee();
    const int position = mode.isEmpty() ? -1 : m_modeA->findText(mode, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (suivreChamp(m_modeA, position, m_modeRadio, Reglage::ModeUtilise) && !m_rst->isEnabled()) {
        // The reports not reached yet hold the default of the mode, as after a reset.
        const QString report = reportParDefaut(m_modeA->currentText());
        m_rst->setText(report);
        m_rste->setText(report);
    }
}

// The radio moved the band after the reference was checked on another one: the band field is
// coloured for a moment, and the save checks the abbey again on the band it holds then.
void Main::signalerBandeChangee()
{
    if (!m_alerteBande) {
        m_alerteBande = new QTimer(this);
        m_alerteBande->setSingleShot(true);
        connect(m_alerteBande, &QTimer::timeout, this, [this] { marquer(m_bande, m_couleurBande); });
    }
    if (!m_alerteBande->isActive())
        m_couleurBande = m_bande->palette().color(QPalette::Base);
    marquer(m_bande, orangeAlerte());
    m_alerteBande->start(m_dureeMarque);
}

// True when the field was changed. The field follows each move of the radio. When the radio
// has not moved, the field is put back to the radio's entry only if the remembered choice is
// still the radio's: a QSO shown from the list leaves its band in the field, and the next QSO
// must not take it; a choice made by hand since the radio last moved stays.
bool Main::suivreChamp(QComboBox* combo, int pos, int& suivi, Reglage reglage)
{
    const bool aBouge = pos != suivi;
    suivi = pos;
    if (pos < 0 || pos >= combo->count())
        return false; // outside the list: the field is left as it is
    const bool enPlace = combo->currentIndex() == pos && combo->currentText() == combo->itemText(pos);
    if (!aBouge && (enPlace || m_session.lirePositionStation(reglage, combo->count()) != pos))
        return false;
    if (!enPlace)
        choisir(combo, pos);
    memoriserBandeMode(combo); // remembered as a choice by hand is
    return !enPlace;
}

} // namespace vyr
