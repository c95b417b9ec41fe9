#pragma once

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>

namespace vyr {

// The program's settings: application "DID", a common section "Setup " (with its blank) and
// one section per station call sign, "Setup " followed by the call sign. Every key and its
// default live in one table (SettingsStore.cpp); nothing else names them.
enum class Reglage {
    IndicatifStation, // common
    CheminRepertoire, // common
    ServeurListe, // common: base address of the reference-list server
    ServeurCluster, // common: base address of the cluster statistics server
    ServeurReglement, // common: base address of the award's web site
    ServeurSpots, // common: host:port of the DX-cluster node followed by the spots window
    RadioActive, // common: "Oui" when the radio is read (one radio per computer)
    RadioModele, // common: Hamlib model number, empty when none was chosen
    RadioPort, // common: serial device, or host:port of a running rigctld
    RadioVitesse, // common: serial speed in bauds, "0" for the model's own
    BandeUtilisee, // station
    ModeUtilise, // station
    DateAuto, // station
    MajAuto, // station
    Revision, // station
    RevisionListe, // station
    BandeCluster, // station
    FiltreSpots, // station: the filter of the spots window, 0 to 2
    SonSpots, // station: "Oui" when a needed spot rings
    ModeNumAdif, // station: the ADIF mode that "NUM" becomes in the standard ADIF export
};

class SettingsStore
{
public:
    // The store lives in an INI file at the given path.
    explicit SettingsStore(const QString& cheminIni);
    ~SettingsStore();

    // The per-user place of the store.
    static QString cheminParDefaut();

    static QString nomCle(Reglage r);
    static QString valeurParDefaut(Reglage r);
    static bool estStation(Reglage r);
    static QString sectionCommune();
    static QString sectionStation(const QString& indicatif);

    // Reads never create a key. Station keys need the station's call sign.
    QString lire(Reglage r, const QString& indicatif = QString()) const;
    void ecrire(Reglage r, const QString& valeur, const QString& indicatif = QString());
    bool existe(Reglage r, const QString& indicatif = QString()) const;

    // A list position as stored: -1 (nothing chosen) to taille - 1. Anything else, a number out
    // of the list or a text that is no number, reads as 0.
    int lirePosition(Reglage r, const QString& indicatif, int taille) const;

    // "Indicatif Station", used in file names only when it is a valid call sign (1 to 12 of
    // A-Z, 0-9, "_"); anything else counts as "FXXXX".
    QString indicatifStation() const;
    static bool indicatifValide(const QString& indicatif);

    QString chemin() const;
    // Pending writes to disk; false (with a French reason) when the store cannot be written.
    bool synchroniser(QString* raison = nullptr);

    // Told, with a French sentence, when a write cannot reach the disk (full disk, read-only
    // folder): once, not at every write that follows; a write that succeeds again re-arms it.
    void setSurEchec(std::function<void(const QString& message)> surEchec);

private:
    QString cleComplete(Reglage r, const QString& indicatif) const;
    void verifierEcriture();
    std::unique_ptr<QSettings> m_settings;
    std::function<void(const QString&)> m_surEchec;
    bool m_echecDit = false;
};

inline const QString kIndicatifAucun = QStringLiteral("FXXXX");
inline const QString kVersion = QStringLiteral("V1.0.0");

} // namespace vyr
