/*
 * Gives every window one shared context: the data folder, references to the settings store,
 * message box and clock, and the current station call sign. The call sign is read from the store
 * once, at construction, and kept only when valid. It is the one place where the log file name and
 * the station section of the settings are built, both at the moment of use. The session also
 * routes the store's write-failure notices to the message box for as long as it exists.
 */
#include "Session.h"

#include <QDir>
#include <QStandardPaths>

namespace vyr {

Session::Session(const QString& dossierDonnees, SettingsStore& reglages, IMessages& messages, IClock& horloge,
                 QObject* parent)
    : QObject(parent)
    , m_dossier(dossierDonnees)
    , m_reglages(reglages)
    , m_messages(messages)
    , m_horloge(horloge)
    , m_indicatif(reglages.indicatifStation())
{
    // The callback captures this, so the store must not call it after the session is gone; the
    // destructor takes care of that.
    m_reglages.setSurEchec([this](const QString& message) { m_messages.inform(message); });
}

Session::~Session()
{
    // Cleared so that a store that outlives the session never calls into a destroyed object.
    m_reglages.setSurEchec(nullptr);
}

QString Session::dossierDonneesParDefaut()
{
    const QString dossier = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                .filePath(QStringLiteral("VYR_DID"));
    QDir().mkpath(dossier);
    return dossier;
}

QString Session::chemin(const QString& nomFichier) const
{
    return QDir(m_dossier).filePath(nomFichier);
}

void Session::setIndicatif(const QString& indicatif)
{
    // An invalid call sign becomes kIndicatifAucun: "f1abc" fails the upper-case pattern and gives
    // "FXXXX". The signal fires only on a real change.
    const QString valide = SettingsStore::indicatifValide(indicatif) ? indicatif : kIndicatifAucun;
    if (valide == m_indicatif)
        return;
    m_indicatif = valide;
    emit indicatifChange(m_indicatif);
}

QString Session::nomLog() const
{
    return m_indicatif + QStringLiteral("_DID.log");
}

QString Session::cheminLog() const
{
    return chemin(nomLog());
}

QString Session::lireStation(Reglage r) const
{
    return m_reglages.lire(r, m_indicatif);
}

void Session::ecrireStation(Reglage r, const QString& valeur)
{
    m_reglages.ecrire(r, valeur, m_indicatif);
}

int Session::lirePositionStation(Reglage r, int taille) const
{
    return m_reglages.lirePosition(r, m_indicatif, taille);
}

} // namespace vyr
