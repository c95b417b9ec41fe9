#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace vyr {

// The data folder held by one running copy of the program: a lock on the file "VYR_DID.lock"
// of the folder, which the system lets go of when the program ends, however it ends.
class VerrouDossier
{
public:
    ~VerrouDossier();
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;

    enum class Issue { Pris, DejaPris, Impossible };
    // Issue::DejaPris when another copy holds the folder; Impossible when the lock file cannot
    // be made (a read-only folder), then nothing is held.
    static std::unique_ptr<VerrouDossier> prendre(const QString& dossier, Issue* issue);

private:
    explicit VerrouDossier(int fd);
    int m_fd;
};

inline const QString kNomVerrou = QStringLiteral("VYR_DID.lock");

// What the program does on its files before anything else.
namespace Demarrage {

struct Preparation
{
    std::unique_ptr<VerrouDossier> verrou; // held for the whole run
    QString refus; // when set: the French message, and the program must stop
    QStringList nettoyes; // the leftovers removed, as full paths
};

// 1. A write past the file-size limit fails with its own error (told as "taille permise"),
//    instead of the system ending the program in the middle of it.
// 2. The data folder is locked: a second copy on the same folder is refused, so that nothing is
//    cleaned under a running copy and two copies never rewrite the same log.
// 3. What a crash left is removed: the scratch files of the data folder, and beside the
//    settings file the copies and lock files its store leaves when it is killed; then the
//    backups put in order (Sauvegardes::remettreEnOrdre).
Preparation preparer(const QString& dossierDonnees, const QString& cheminReglages);

// The leftovers of a crash in those two folders, as full paths (nothing is removed here).
QStringList restesDeCrash(const QString& dossierDonnees, const QString& cheminReglages);

} // namespace Demarrage

} // namespace vyr
