// The start-up as the operator waits for it: the real program started as a new process, from
// the launch until its main window has painted and the event loop is idle (its start option
// "--bench-demarrage" prints that instant and leaves). Beside it, the same measure of a plain
// Qt Widgets program (bench/fenetre_qt) on the same log: the floor of any Qt window. Peak memory
// is the resident peak (VmHWM) each process reports at that instant. The same start-ups are also
// timed from outside, by the X server's account of the last pixel drawn (TemoinX). The program and
// the plain window are started in turn, so that both meet the same load of the machine.
#include "Bench.h"
#include "TemoinX.h"

#include "logstore/SettingsStore.h"
#include "mesure/MesureDemarrage.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <memory>
#include <poll.h>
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
    double msDehors = -1; // launch -> last pixel of its first paint, as the X server drew it
};

// The outside timer, one connection to the X server for the whole benchmark; null without one.
vyr::bench::TemoinX* temoin()
{
    static vyr::bench::TemoinX t;
    return t.disponible() ? &t : nullptr;
}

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

    vyr::bench::TemoinX* dehors = temoin();
    if (dehors)
        dehors->recommencer();
    pid_t pid = 0;
    const auto debut = std::chrono::steady_clock::now();
    const int erreur = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    if (erreur != 0)
        qFatal("cannot start %s: %s", argv[0], strerror(erreur));
    QByteArray sortie;
    char tampon[512];
    // The program's output and the X server's events are read as they come: each change of
    // pixels is noted when it arrives.
    for (;;) {
        pollfd attente[2] = { { tube[0], POLLIN, 0 }, { dehors ? dehors->descripteur() : -1, POLLIN, 0 } };
        if (::poll(attente, dehors ? 2 : 1, -1) < 0 && errno != EINTR)
            qFatal("poll: %s", strerror(errno));
        if (dehors)
            dehors->lire();
        if (!(attente[0].revents & (POLLIN | POLLHUP)))
            continue;
        const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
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
    double msDehors = -1;
    if (dehors) {
        // The server takes the window down once the program has left; its last pixel came before.
        if (dehors->attendreDepart(2000) && dehors->dernierDessinNs() >= 0)
            msDehors = (dehors->dernierDessinNs() - depart) / 1e6;
    }
    return { (fin - depart) / 1e6, pointe / 1024.0, cpu, msDehors };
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

QString nomDehors()
{
    return QStringLiteral(
        "démarrage, lancement -> dernier pixel dessiné, vu du serveur X (ms; plancher: Qt nu; objectif <= 1,1)");
}

QString nomTemps()
{
    return QStringLiteral("démarrage, lancement -> fenêtre peinte et inactive (ms; plancher: Qt nu; objectif <= 1,1)");
}

// Every launch of one log size, the program and the plain window in turn, made once and read by
// the figures of that size.
struct Series
{
    std::vector<Lancement> programme;
    std::vector<Lancement> plancher;
};

// One figure of the launches, run after run: the program's, or the plain window's.
std::function<double()> suite(const std::shared_ptr<Poste>& p, const std::shared_ptr<Series>& s, int tours,
                              bool plancher, double Lancement::*champ)
{
    auto rang = std::make_shared<size_t>(0);
    return [p, s, tours, plancher, champ, rang] {
        if (s->programme.empty()) {
            // A start whose pixels the X server never drew (a program that leaves without sending
            // them) is started again; three in a row stop the benchmark.
            auto lancerVu = [&p](const QString& programme, const QStringList& arguments) {
                for (int essai = 0;; ++essai) {
                    p->restaurer();
                    const Lancement l = lancer(programme, arguments, p->racine);
                    if (!temoin() || l.msDehors >= 0)
                        return l;
                    if (essai == 2)
                        qFatal("%s: the X server saw no window painted then taken down", qPrintable(programme));
                }
            };
            for (int i = 0; i < tours; ++i) {
                s->programme.push_back(lancerVu(programmeMesure(), {}));
                s->plancher.push_back(lancerVu(QStringLiteral(VYR_FENETRE_QT), { p->cheminLog }));
            }
        }
        const std::vector<Lancement>& l = plancher ? s->plancher : s->programme;
        return l.at((*rang)++ % l.size()).*champ;
    };
}

std::vector<vyr::bench::Mesure> mesures(const QString& dossierTravail, int n)
{
    const std::shared_ptr<Poste> p = preparerPoste(dossierTravail, n);
    const auto s = std::make_shared<Series>();
    const QString taille = QStringLiteral(", %1 QSO").arg(n);
    const int tours = n > 50000 ? 7 : 11;

    auto mesure = [&](const QString& nom, double Lancement::*champ) {
        vyr::bench::Mesure m;
        m.nom = nom + taille;
        m.repetitions = tours;
        m.valeur = suite(p, s, tours, false, champ);
        m.valeurPlancher = suite(p, s, tours, true, champ);
        return m;
    };
    std::vector<vyr::bench::Mesure> toutes {
        mesure(nomTemps(), &Lancement::ms),
        mesure(QStringLiteral("démarrage, mémoire résidente de pointe (Mio; plancher: Qt nu; objectif <= 1,1)"),
               &Lancement::pointeMio),
        mesure(QStringLiteral("démarrage, temps processeur du processus (ms; plancher: Qt nu)"), &Lancement::cpuMs),
    };
    QString raison;
    if (temoin()) {
        toutes.push_back(mesure(nomDehors(), &Lancement::msDehors));
    } else if (n == 0) {
        vyr::bench::TemoinX().disponible(&raison);
        std::printf("démarrage vu du serveur X : non mesuré (%s)\n", qPrintable(raison));
    }
    return toutes;
}

const vyr::bench::Inscription inscription("demarrage", [](const QString& dossierTravail) {
    std::vector<vyr::bench::Mesure> toutes;
    for (int n : { 0, 9999, 99999 }) {
        for (auto& m : mesures(dossierTravail, n))
            toutes.push_back(std::move(m));
    }
    // The growth of the start-up with the log, from the medians above, by both timers.
    for (const QString& nom : { nomTemps(), nomDehors() }) {
        if (nom == nomDehors() && !temoin())
            continue;
        vyr::bench::Mesure croissance;
        croissance.nom = QStringLiteral("croissance: ") + nom.left(nom.indexOf(QLatin1String(" (")))
            + QStringLiteral(" à 99999 QSO (ms; plancher: le même à 9999 QSO; objectif <= 1,5)");
        croissance.repetitions = 1;
        const QString prefixe = QStringLiteral("demarrage: ") + nom;
        croissance.valeur = [prefixe] { return vyr::bench::mediane(prefixe + QStringLiteral(", 99999 QSO")); };
        croissance.valeurPlancher = [prefixe] { return vyr::bench::mediane(prefixe + QStringLiteral(", 9999 QSO")); };
        toutes.push_back(croissance);
    }
    return toutes;
});

} // namespace
