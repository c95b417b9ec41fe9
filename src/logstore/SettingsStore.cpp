/*
 * Maps each Reglage to its INI key, its default and whether it belongs to the common section or to
 * the current station's section, all taken from one table. Full keys are built as "section/key"
 * and handed to QSettings. Reads fall back to the table default without creating the key. Each
 * write is synced at once, so that its status can be checked straight away, and a failure is
 * reported through the callback only once until a write succeeds again.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vyr {

namespace {

// One row of kTable; station true puts the key under "Setup " plus the call sign instead of the
// common "Setup ".
struct Definition
{
    Reglage reglage;
    bool station;
    const char* cle;
    const char* defaut;
};

// The one table of keys and defaults.
constexpr Definition kTable[] = {
    { Reglage::IndicatifStation, false, "Indicatif Station", "FXXXX" },
    { Reglage::CheminRepertoire, false, "Chemin Repertoire", "" },
    { Reglage::ServeurListe, false, "Serveur Liste", "" },
    { Reglage::ServeurCluster, false, "Serveur Cluster", "" },
    { Reglage::ServeurReglement, false, "Serveur Reglement", "" },
    { Reglage::ServeurSpots, false, "Serveur Spots", "" },
    { Reglage::RadioActive, false, "Radio Active", "Non" },
    { Reglage::RadioModele, false, "Radio Modele", "" },
    { Reglage::RadioPort, false, "Radio Port", "" },
    { Reglage::RadioVitesse, false, "Radio Vitesse", "0" },
    { Reglage::BandeUtilisee, true, "bande Utilisee", "0" },
    { Reglage::ModeUtilise, true, "Mode Utilise", "0" },
    { Reglage::DateAuto, true, "Date Auto", "Oui" },
    { Reglage::MajAuto, true, "MaJ Auto", "Non" },
    { Reglage::Revision, true, "Revision", "V1.0.0" },
    { Reglage::RevisionListe, true, "Revision_Liste", "Rev 000 01/01/12" },
    { Reglage::BandeCluster, true, "bande Cluster", "0" },
    { Reglage::FiltreSpots, true, "Filtre Spots", "0" },
    { Reglage::SonSpots, true, "Son Spots", "Non" },
    { Reglage::ModeNumAdif, true, "Mode NUM ADIF", "FT8" },
};

// Linear scan of about twenty rows; every Reglage must have a row, or control reaches
// Q_UNREACHABLE.
const Definition& definition(Reglage r)
{
    for (const Definition& d : kTable) {
        if (d.reglage == r)
            return d;
    }
    Q_UNREACHABLE();
}

} // namespace

SettingsStore::SettingsStore(const QString& cheminIni)
    : m_settings(std::make_unique<QSettings>(cheminIni, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::cheminParDefaut()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("VYR_DID/DID.ini"));
}

QString SettingsStore::nomCle(Reglage r)
{
    return QString::fromLatin1(definition(r).cle);
}

QString SettingsStore::valeurParDefaut(Reglage r)
{
    return QString::fromLatin1(definition(r).defaut);
}

bool SettingsStore::estStation(Reglage r)
{
    return definition(r).station;
}

QString SettingsStore::sectionCommune()
{
    return QStringLiteral("Setup ");
}

QString SettingsStore::sectionStation(const QString& indicatif)
{
    // "F1ABC" gives "Setup F1ABC"; an empty call sign gives the same text as sectionCommune().
    return QStringLiteral("Setup ") + indicatif;
}

QString SettingsStore::cleComplete(Reglage r, const QString& indicatif) const
{
    // BandeUtilisee with "F1ABC" gives "Setup F1ABC/bande Utilisee"; RadioPort gives "Setup /Radio
    // Port" whatever the call sign.
    const QString section = estStation(r) ? sectionStation(indicatif) : sectionCommune();
    return section + QLatin1Char('/') + nomCle(r);
}

QString SettingsStore::lire(Reglage r, const QString& indicatif) const
{
    // The default goes to value(), so a missing key reads as its table default and nothing is
    // written.
    return m_settings->value(cleComplete(r, indicatif), valeurParDefaut(r)).toString();
}

void SettingsStore::ecrire(Reglage r, const QString& valeur, const QString& indicatif)
{
    m_settings->setValue(cleComplete(r, indicatif), valeur);
    // Synced now so that status() reflects this very write when verifierEcriture checks it.
    m_settings->sync();
    verifierEcriture();
}

void SettingsStore::setSurEchec(std::function<void(const QString&)> surEchec)
{
    m_surEchec = std::move(surEchec);
}

void SettingsStore::verifierEcriture()
{
    if (m_settings->status() == QSettings::NoError) {
        // A success re-arms the notice, so a later failure is told again.
        m_echecDit = false;
        return;
    }
    // Already told: writes that keep failing stay silent.
    if (m_echecDit)
        return;
    m_echecDit = true;
    if (m_surEchec)
        m_surEchec(QStringLiteral("Les réglages n'ont pas pu être enregistrés dans « %1 » (disque plein, dossier en "
                                  "lecture seule ou introuvable).\nLes choix faits maintenant seront perdus à la "
                                  "fermeture du programme.")
                       .arg(QDir::toNativeSeparators(chemin())));
}

bool SettingsStore::existe(Reglage r, const QString& indicatif) const
{
    return m_settings->contains(cleComplete(r, indicatif));
}

int SettingsStore::lirePosition(Reglage r, const QString& indicatif, int taille) const
{
    bool ok = false;
    const int n = lire(r, indicatif).trimmed().toInt(&ok);
    // A trimmed " 3 " with taille 5 gives 3, and "-1" stays -1. "7", "-2" and "abc" all give 0.
    if (!ok || n < -1 || n >= taille)
        return 0;
    return n;
}

bool SettingsStore::indicatifValide(const QString& indicatif)
{
    // Compiled once; the anchors require the whole text to match, so "F1ABC " with its blank
    // fails.
    static const QRegularExpression motif(QStringLiteral("^[A-Z0-9_]{1,12}$"));
    return motif.match(indicatif).hasMatch();
}

QString SettingsStore::indicatifStation() const
{
    const QString v = lire(Reglage::IndicatifStation);
    return indicatifValide(v) ? v : kIndicatifAucun;
}

QString SettingsStore::chemin() const
{
    return m_settings->fileName();
}

bool SettingsStore::synchroniser(QString* raison)
{
    m_settings->sync();
    verifierEcriture();
    // verifierEcriture has already sent the notice if it was due; the reason string is for the
    // caller alone.
    if (m_settings->status() == QSettings::NoError)
        return true;
    if (raison)
        *raison = QStringLiteral("les réglages ne peuvent pas être enregistrés dans « %1 »").arg(chemin());
    return false;
}

} // namespace vyr
