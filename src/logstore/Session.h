#pragma once

#include "SettingsStore.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

#include <QObject>
#include <QString>

namespace vyr {

// What every window and procedure shares: the data folder, the settings, the message box,
// the clock and the current station call sign (from which the log file name and the station
// settings section are built at the moment of use). A settings write that fails is told here.
class Session : public QObject
{
    Q_OBJECT
public:
    Session(const QString& dossierDonnees, SettingsStore& reglages, IMessages& messages, IClock& horloge,
            QObject* parent = nullptr);
    ~Session() override;

    // The per-user data folder (honours XDG_DATA_HOME), created when missing.
    static QString dossierDonneesParDefaut();

    QString dossier() const { return m_dossier; }
    QString chemin(const QString& nomFichier) const;

    QString indicatif() const { return m_indicatif; }
    void setIndicatif(const QString& indicatif);
    bool stationChoisie() const { return m_indicatif != kIndicatifAucun; }

    // call sign + "_DID.log"
    QString nomLog() const;
    QString cheminLog() const;

    SettingsStore& reglages() { return m_reglages; }
    IMessages& messages() { return m_messages; }
    IClock& horloge() { return m_horloge; }

    // Settings of the current station's section.
    QString lireStation(Reglage r) const;
    void ecrireStation(Reglage r, const QString& valeur);
    int lirePositionStation(Reglage r, int taille) const;

signals:
    void indicatifChange(const QString& indicatif);

private:
    QString m_dossier;
    SettingsStore& m_reglages;
    IMessages& m_messages;
    IClock& m_horloge;
    QString m_indicatif;
};

} // namespace vyr
