// The start-up as the operator waits for it: the real program started as a new process, from
// the launch until its main window has painted and the event loop is idle (its start option
// "--bench-demarrage" prints that instant and leaves). Beside it, the same measure of a plain
// Qt Widgets program (bench/fenetre_qt) on the same log: the floor of any Qt window. Peak memory
// is the resident peak (VmHWM) each process reports at that instant.
#include "Bench.h"

#include "logstore/SettingsStore.h"
#include "mesure/MesureDemarrage.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Lancement
{
    double ms = 0;
    double pointeMio = 0;
    double cpuMs = 0; // processor time of the started process, all its threads, to its end
};

// Starts the program with the data and settings folders of the benchmark, reads the instant it
// prints and its peak memory. A run that does not reach its painted, idle window stops the
// benchmark: a failure must not be reported as a fast start.
Lancement lancer(const QString& programme, const QStringList& arguments, const QString& racine)
{
    QList<QByteArray> args { QFile::encodeName(programme) };
    for (const QString& a : arguments)
        args << QFile::encodeName(a);
    args << QByteArray(vyr::MesureDemarrage::option());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    QList<QByteArray> env;
    for (char** e = environ; *e; ++e) {
        const QByteArray v(*e);
        if (!v.startsWith("XDG_DATA_HOME=") && !v.startsWith("XDG_CONFIG_HOME=") && !v.startsWith("XDG_RUNTIME_DIR="))
            env << v;
    }
    env << "XDG_DATA_HOME=" + QFile::encodeName(racine + QStringLiteral("/data"));
    env << "XDG_CONFIG_HOME=" + QFile::encodeName(racine + QStringLiteral("/config"));
    env << "XDG_RUNTIME_DIR=" + QFile::encodeName(racine + QStringLiteral("/run"));
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int tube[2];
    if (::pipe(tube) != 0)
        qFatal("pipe: %s", strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addclose(&actions, tube[1]);

    pid_t pid = 0;
    const auto debut = std::chrono::steady_clock::now();
    const int erreur = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    if (erreur != 0)
        qFatal("cannot start %s: %s", argv[0], strerror(erreur));
    QByteArray sortie;
    char tampon[512];
    for (;;) {
        const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
        if (n <= 0)
            break;
        sortie.append(tampon, n);
    }
    ::close(tube[0]);
    int statut = 0;
    struct rusage usage = {};
    ::wait4(pid, &statut, 0, &usage);

    const QByteArray cle("peint_et_inactif_ns ");
    const qsizetype pos = sortie.indexOf(cle);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0 || pos < 0)
        qFatal("%s did not reach its painted, idle window (status %d, output \"%s\")", argv[0], statut,
               sortie.constData());
    const qint64 fin = sortie.mid(pos + cle.size()).trimmed().split('\n').first().toLongLong();
    const qint64 depart = std::chrono::duration_cast<std::chrono::nanoseconds>(debut.time_since_epoch()).count();
    // The child's own count: the rusage of a spawned child also holds the spawning process's
    // memory at the exec.
    const QByteArray clePointe("pointe_kio ");
    const qsizetype posPointe = sortie.indexOf(clePointe);
    if (posPointe < 0)
        qFatal("%s did not print its peak memory", argv[0]);
    const qint64 pointe = sortie.mid(posPointe + clePointe.size()).trimmed().split('\n').first().toLongLong();
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return { (fin - depart) / 1e6, pointe / 1024.0, cpu };
}

// The program built with the benchmark, or another build of it named by VYR_BENCH_PROGRAMME (to
// measure an earlier version in the same run conditions).
QString programmeMesure()
{
    const QString autre = qEnvironmentVariable("VYR_BENCH_PROGRAMME");
    return autre.isEmpty() ? QStringLiteral(VYR_PROGRAMME) : autre;
}

// One log size: its own folders, the log generated once, the settings of station F1ABC.
struct Poste
{
    QString racine;
    QString cheminLog;
    QByteArray log;
    QString cheminIni;
    QByteArray ini;

    void restaurer() const
    {
        for (const auto& [chemin, octets] : { std::pair { cheminLog, log }, std::pair { cheminIni, ini } }) {
            QFile f(chemin);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
                qFatal("cannot restore %s", qPrintable(chemin));
        }
    }
};

std::shared_ptr<Poste> preparerPoste(const QString& dossierTravail, int n)
{
    auto p = std::make_shared<Poste>();
    p->racine = QDir(dossierTravail).filePath(QStringLiteral("demarrage_%1").arg(n));
    const QString donnees = p->racine + QStringLiteral("/data/VYR_DID");
    const QString config = p->racine + QStringLiteral("/config/VYR_DID");
    QDir().mkpath(donnees);
    QDir().mkpath(config);
    QDir().mkpath(p->racine + QStringLiteral("/run"));
    QFile::setPermissions(p->racine + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    p->cheminLog = QDir(donnees).filePath(QStringLiteral("F1ABC_DID.log"));
    vyr::bench::genererLog(n, p->cheminLog);
    if (n == 0) {
        QFile vide(p->cheminLog);
        if (!vide.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot create %s", qPrintable(p->cheminLog));
    }
    p->cheminIni = QDir(config).filePath(QStringLiteral("DID.ini"));
    {
        vyr::SettingsStore reglages(p->cheminIni);
        reglages.ecrire(vyr::Reglage::IndicatifStation, QStringLiteral("F1ABC"));
        if (!reglages.synchroniser())
            qFatal("cannot write %s", qPrintable(p->cheminIni));
    }
    // One start not measured: the program writes its settings of a first start, and the files
    // come into the system's cache. Every measured start then begins from these same bytes.
    lancer(programmeMesure(), {}, p->racine);
    for (const auto& [chemin, octets] : { std::pair { p->cheminLog, &p->log }, std::pair { p->cheminIni, &p->ini } }) {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(chemin));
        *octets = f.readAll();
    }
    return p;
}

QString nomTemps()
{
    return QStringLiteral("démarrage, lancement -> fenêtre peinte et inactive (ms; plancher: Qt nu)");
}

std::vector<vyr::bench::Mesure> mesures(const QString& dossierTravail, int n)
{
    const std::shared_ptr<Poste> p = preparerPoste(dossierTravail, n);
    const QString taille = QStringLiteral(", %1 QSO").arg(n);
    const int repetitions = n > 50000 ? 7 : 11;
    auto programme = [p] { return lancer(programmeMesure(), {}, p->racine); };
    auto plancher = [p] { return lancer(QStringLiteral(VYR_FENETRE_QT), { p->cheminLog }, p->racine); };

    vyr::bench::Mesure temps;
    temps.nom = nomTemps() + taille;
    temps.repetitions = repetitions;
    temps.preparer = [p] { p->restaurer(); };
    temps.valeur = [programme] { return programme().ms; };
    temps.valeurPlancher = [plancher] { return plancher().ms; };

    vyr::bench::Mesure memoire;
    memoire.nom = QStringLiteral("démarrage, mémoire résidente de pointe (Mio; plancher: Qt nu)") + taille;
    memoire.repetitions = 5;
    memoire.preparer = temps.preparer;
    memoire.valeur = [programme] { return programme().pointeMio; };
    memoire.valeurPlancher = [plancher] { return plancher().pointeMio; };
    vyr::bench::Mesure processeur;
    processeur.nom = QStringLiteral("démarrage, temps processeur du processus (ms; plancher: Qt nu)") + taille;
    processeur.repetitions = 5;
    processeur.preparer = temps.preparer;
    processeur.valeur = [programme] { return programme().cpuMs; };
    processeur.valeurPlancher = [plancher] { return plancher().cpuMs; };
    return { temps, memoire, processeur };
}

const vyr::bench::Inscription inscription("demarrage", [](const QString& dossierTravail) {
    std::vector<vyr::bench::Mesure> toutes;
    for (int n : { 0, 9999, 99999 }) {
        for (auto& m : mesures(dossierTravail, n))
            toutes.push_back(std::move(m));
    }
    // The growth of the start-up with the log, from the medians above.
    vyr::bench::Mesure croissance;
    croissance.nom = QStringLiteral("démarrage à 99999 QSO (ms; plancher: le même à 9999 QSO)");
    croissance.repetitions = 1;
    const QString prefixe = QStringLiteral("demarrage: ") + nomTemps();
    croissance.valeur = [prefixe] { return vyr::bench::mediane(prefixe + QStringLiteral(", 99999 QSO")); };
    croissance.valeurPlancher = [prefixe] { return vyr::bench::mediane(prefixe + QStringLiteral(", 9999 QSO")); };
    toutes.push_back(croissance);
    return toutes;
});

} // namespace
