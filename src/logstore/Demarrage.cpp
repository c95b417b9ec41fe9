#include "Demarrage.h"

#include "Sauvegardes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vyr {

VerrouDossier::VerrouDossier(int fd)
    : m_fd(fd)
{
}

VerrouDossier::~VerrouDossier()
{
    ::close(m_fd); // lets go of the lock; the file stays, it is reused by the next start
}

std::unique_ptr<VerrouDossier> VerrouDossier::prendre(const QString& dossier, Issue* issue)
{
    const QByteArray nom = QFile::encodeName(QDir(dossier).filePath(kNomVerrou));
    int fd;
    do {
        fd = ::open(nom.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *issue = Issue::Impossible;
        return nullptr;
    }
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        *issue = errno == EWOULDBLOCK ? Issue::DejaPris : Issue::Impossible;
        ::close(fd);
        return nullptr;
    }
    // Which process holds it, for whoever looks.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.constData(), size_t(pid.size())) < 0) {
        // Only a note: the lock itself is held either way.
    }
    *issue = Issue::Pris;
    return std::unique_ptr<VerrouDossier>(new VerrouDossier(fd));
}

namespace Demarrage {

namespace {

// The scratch files of the program, each used only while one operation runs.
const char* const kTemporaires[] = {
    "Temporaire.txt", // log rewrites and the first-name list
    "Temporaire_Prenom.txt", // the first-name list written while a new log waits
    "Temporaire6.txt", // the date-ordered insert
    "Temporaire1.log", // the abbey-name refresh
    "Temporaire_Liste.txt", // saved lists
    "Temporaire_ADIF.tmp", // the ADIF export
    "Liste_Ouvrages.csv.tmp", // the reference-list download
};

// Those of the backups' own folder.
const char* const kTemporairesSauvegardes[] = {
    "Sauvegarde.tmp", // a backup copied where it cannot be linked
    "Modifications.tmp", // the record of changes
};

} // namespace

QStringList restesDeCrash(const QString& dossierDonnees, const QString& cheminReglages)
{
    QStringList restes;
    const QDir donnees(dossierDonnees);
    const QDir sauvegardes(donnees.filePath(Sauvegardes::nomDossier()));
    auto ajouter = [&restes](const QDir& dossier, const char* nom) {
        const QFileInfo f(dossier.filePath(QLatin1String(nom)));
        if (f.isFile() && !f.isSymLink())
            restes << f.absoluteFilePath();
    };
    for (const char* nom : kTemporaires)
        ajouter(donnees, nom);
    for (const char* nom : kTemporairesSauvegardes)
        ajouter(sauvegardes, nom);
    // The settings store writes a copy named after its file plus six random characters and
    // renames it; it takes a lock file whose removal, when stale, goes through ".rmlock" files.
    const QFileInfo ini(cheminReglages);
    const QString base = QRegularExpression::escape(ini.fileName());
    const QRegularExpression copie(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(base));
    const QRegularExpression rmlock(QStringLiteral("^%1\\.lock(\\.rmlock)+$").arg(base));
    const QFileInfoList fichiers = ini.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : fichiers) {
        if (!f.isSymLink() && (copie.match(f.fileName()).hasMatch() || rmlock.match(f.fileName()).hasMatch()))
            restes << f.absoluteFilePath();
    }
    return restes;
}

Preparation preparer(const QString& dossierDonnees, const QString& cheminReglages)
{
    std::signal(SIGXFSZ, SIG_IGN);

    Preparation p;
    VerrouDossier::Issue issue = VerrouDossier::Issue::Impossible;
    p.verrou = VerrouDossier::prendre(dossierDonnees, &issue);
    if (issue == VerrouDossier::Issue::DejaPris) {
        p.refus = QStringLiteral("VYR_DID est déjà ouvert sur ce dossier de données :\n%1\n\n"
                                 "Utilisez la fenêtre déjà ouverte : deux copies du programme "
                                 "pourraient écraser le journal l'une de l'autre.")
                      .arg(QDir::toNativeSeparators(dossierDonnees));
        return p;
    }
    // Without a lock (a folder that cannot be written) nothing is cleaned: another copy may run.
    if (issue != VerrouDossier::Issue::Pris)
        return p;

    for (const QString& reste : restesDeCrash(dossierDonnees, cheminReglages)) {
        if (QFile::remove(reste))
            p.nettoyes << reste;
    }
    // The backups and their record as a change cut short left them.
    p.nettoyes << Sauvegardes::remettreEnOrdre(dossierDonnees);
    // The store's own lock, when the process that took it is gone (QLockFile checks that). None
    // is there after a clean stop: taking it would write it and flush it to disk for nothing.
    const QString cheminVerrou = cheminReglages + QStringLiteral(".lock");
    if (QFileInfo::exists(cheminVerrou)) {
        QLockFile verrouReglages(cheminVerrou);
        if (verrouReglages.tryLock(0))
            verrouReglages.unlock();
    }
    return p;
}

} // namespace Demarrage

} // namespace vyr
