/*
 * Runs the benchmarks that other files register through static Inscription objects, each group
 * being a factory that builds its measures in a fresh temporary folder. main times each measure
 * with chronometrer, which records wall-clock and process CPU time per run. A measure either has
 * all its runs timed before all its floor runs, or, when alterner is set, has one operation run
 * and one floor run in turn. The medians are printed as a table and kept by full name, so a later
 * measure can read an earlier one through mediane. The helpers wait for a widget's paint, generate
 * a QSO log and time a file floor.
 */
#include "Bench.h"

#include "logstore/LigneQso.h"
#include "logstore/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace vyr::bench {

void MessagesInterdits::inform(const QString& texte)
{
    // qFatal ends the process, so the run stops at the first message.
    qFatal("unexpected message: %s", qPrintable(texte));
}

bool MessagesInterdits::ask(const QString& texte)
{
    qFatal("unexpected question: %s", qPrintable(texte));
    return false;
}

namespace {

struct Groupe
{
    const char* nom;
    Fabrique fabrique;
};

std::vector<Groupe>& groupes()
{
    // A function-local static is built on first use, so Inscription objects constructed during
    // static initialization of other files always find it ready.
    static std::vector<Groupe> g;
    return g;
}

double medianeMs(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Takes a copy so the caller's order is kept; for an even count it takes the upper middle:
    // {1,2,3,4} gives v[2] = 3, and 15 runs give v[7].
    return v[v.size() / 2];
}

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // For example, 1 s and 500000000 ns give 1000 + 500 = 1500 ms.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The wall-clock time of each run (what the operator waits), and beside it the processor time
// of this process (all its threads) in that run: on a machine shared with other work, the
// second shows what the program itself spent when the first is stretched by waiting for a
// processor. A figure given by the run itself (valeur) has no processor time here.
struct Temps
{
    std::vector<double> mur;
    std::vector<double> cpu;
};

Temps chronometrer(const Mesure& m, const std::function<void()>& f, const std::function<double()>& valeur,
                   const std::function<void()>& verifier = {})
{
    Temps temps;
    // preparer runs before the clock starts, so its cost never enters a figure; with valeur set, f
    // is not called, no CPU time is recorded and verifier is not run.
    for (int i = 0; i < m.repetitions; ++i) {
        if (m.preparer)
            m.preparer();
        if (valeur) {
            temps.mur.push_back(valeur());
            continue;
        }
        // The CPU reading is taken before the wall timer starts, and the check after both are
        // stopped, so verifier stays outside both figures.
        const double cpu = cpuMs();
        QElapsedTimer t;
        t.start();
        f();
        temps.mur.push_back(t.nsecsElapsed() / 1e6);
        temps.cpu.push_back(cpuMs() - cpu);
        if (verifier)
            verifier();
    }
    return temps;
}

QHash<QString, double>& medianes()
{
    // Keyed by "group: name"; a second measure with the same full name overwrites the first.
    static QHash<QString, double> m;
    return m;
}

// Notes the first paint event of the watched window.
class GuetPeinture : public QObject
{
public:
    bool peinte = false;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint)
            peinte = true;
        // The paint is only noted and still delivered, so the widget draws as usual.
        return QObject::eventFilter(objet, evenement);
    }
};

} // namespace

void peindreApres(QWidget* widget, const std::function<void()>& declencher)
{
    GuetPeinture guet;
    // The filter is installed before declencher runs, so a paint it causes at once is not missed.
    widget->installEventFilter(&guet);
    declencher();
    QElapsedTimer limite;
    limite.start();
    // The paint of a window and its children is one event: when the loop that delivered it
    // returns, the whole window has been drawn.
    while (!guet.peinte) {
        // Blocks for at most 50 ms per pass instead of spinning, and the ten-second limit is
        // checked after each pass.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (limite.elapsed() > 10000)
            qFatal("%s was never painted", qPrintable(widget->objectName()));
    }
    widget->removeEventFilter(&guet);
}

void montrerEtPeindre(QWidget* fenetre)
{
    peindreApres(fenetre, [fenetre] { fenetre->show(); });
}

void attendrePeinture(QWidget* widget)
{
    // Nothing is triggered: this waits for a repaint already requested.
    peindreApres(widget, [] {});
}

double mediane(const QString& nomComplet)
{
    // A name not reported yet gives 0.
    return medianes().value(nomComplet);
}

Inscription::Inscription(const char* groupe, Fabrique fabrique)
{
    // Groups run in the order their Inscription objects were constructed.
    groupes().push_back({ groupe, std::move(fabrique) });
}

QStringList genererLog(int n, const QString& chemin, unsigned graine)
{
    QRandomGenerator rng(graine);
    QStringList depts;
    // 01 to 95 without 20, two digits each (94 codes), then 2a and 2b: 96 departments.
    for (int d = 1; d <= 95; ++d) {
        if (d != 20)
            depts << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    }
    depts << QStringLiteral("2a") << QStringLiteral("2b");
    const QStringList prefixes = { QStringLiteral("F"),   QStringLiteral("F4"),  QStringLiteral("F5"),
                                   QStringLiteral("F6"),  QStringLiteral("F8"),  QStringLiteral("ON4"),
                                   QStringLiteral("HB9"), QStringLiteral("DL1"), QStringLiteral("9A2") };
    const QStringList prenoms = { QStringLiteral("JEAN"), QStringLiteral("MARIE"), QStringLiteral("FRANÇOIS"),
                                  QStringLiteral(""),     QStringLiteral("ANDRÉ"), QStringLiteral("PAUL") };
    QStringList lignes;
    lignes.reserve(n);
    // Dates over 20 years, in order, as a log entered in real time would hold them.
    const qint64 debut = QDateTime(QDate(2005, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // 20 × 365 × 86400 = 630720000 s spread evenly; for n = 9999 the step is 63078 s, about 17.5
    // hours. qMax avoids a division by zero when n is 0.
    const qint64 pas = (20LL * 365 * 86400) / qMax(1, n);
    for (int i = 0; i < n; ++i) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(debut + i * pas, Qt::UTC);
        const QString dpt = depts.at(rng.bounded(depts.size()));
        QString ind = prefixes.at(rng.bounded(prefixes.size()));
        for (int k = 0; k < 3; ++k)
            ind += QChar(u'A' + rng.bounded(26));
        Ligne_QSO::Valeurs v;
        v.ind = ind;
        v.dpt = dpt;
        v.prenom = prenoms.at(rng.bounded(prenoms.size()));
        // Uppercased department, a number from 1 to 199 on three digits, then A, B or C: for
        // example "2A" + "007" + "B".
        v.ref = dpt.toUpper() + QStringLiteral("%1").arg(rng.bounded(1, 200), 3, 10, QLatin1Char('0'))
            + QChar(u'A' + rng.bounded(3));
        v.date = t.toString(QStringLiteral("dd/MM/yy"));
        v.heure = t.toString(QStringLiteral("HH:mm"));
        v.mode = modes().at(rng.bounded(modes().size()));
        v.bande = bandes().at(rng.bounded(bandes().size()));
        v.rst = v.mode == QLatin1String("CW") ? QStringLiteral("599") : QStringLiteral("59");
        v.rste = v.rst;
        v.rem = QStringLiteral("ABBAYE NOTRE-DAME DE ") + dpt;
        // bounded(3) gives 0, 1 or 2, so about two QSOs in three are marked as confirmed.
        v.qsl = rng.bounded(3) != 0;
        lignes << Ligne_QSO::formater(v);
    }
    // With an empty path the lines are only returned, not written.
    if (!chemin.isEmpty())
        TextFile::remplacerLignes(chemin, lignes, QString());
    return lignes;
}

void plancherFichier(const QString& dossier, const QByteArray& octets)
{
    // Every step is checked, as the operations are: a floor that failed is never timed as a quick one.
    const QString scratch = QDir(dossier).filePath(QStringLiteral("plancher.bin"));
    QFile f(scratch);
    // flush moves QFile's buffer to the system before fsync forces it to disk; in the other order
    // fsync would miss what is still buffered.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size() || !f.flush()
        || ::fsync(f.handle()) != 0)
        qFatal("floor: cannot write %s", qPrintable(scratch));
    f.close();
    QFile r(scratch);
    // Read back in full and compared byte for byte.
    if (!r.open(QIODevice::ReadOnly) || r.readAll() != octets)
        qFatal("floor: %s does not read back as written", qPrintable(scratch));
}

} // namespace vyr::bench

int main(int argc, char* argv[])
{
    // On a desktop (or under xvfb-run) the windows are shown on the real display; elsewhere offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The first argument keeps only the measures whose full name contains it.
    const QString filtre = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%-84s %10s %10s %7s %10s %10s\n", "operation", "median", "floor", "ratio", "cpu ms", "floor cpu");
    for (const auto& g : vyr::bench::groupes()) {
        // Each group gets its own folder, removed when the iteration ends.
        QTemporaryDir dossier;
        const std::vector<vyr::bench::Mesure> mesures = g.fabrique(dossier.path());
        for (const vyr::bench::Mesure& m : mesures) {
            const QString nom = QString::fromUtf8(g.nom) + QStringLiteral(": ") + m.nom;
            if (!filtre.isEmpty() && !nom.contains(filtre))
                continue;
            // Each pass runs one operation and one floor through chronometrer, each with one
            // repetition, so preparer runs before both; verifier follows only the operation.
            if (m.alterner && m.plancher) {
                std::vector<double> op, pl, cpu, cpuPl;
                vyr::bench::Mesure une = m;
                une.repetitions = 1;
                for (int i = 0; i < m.repetitions; ++i) {
                    const vyr::bench::Temps t = vyr::bench::chronometrer(une, m.operation, {}, m.verifier);
                    op.push_back(t.mur.front());
                    cpu.push_back(t.cpu.front());
                    const vyr::bench::Temps tp = vyr::bench::chronometrer(une, m.plancher, {});
                    pl.push_back(tp.mur.front());
                    cpuPl.push_back(tp.cpu.front());
                }
                const double mo = vyr::bench::medianeMs(op), mp = vyr::bench::medianeMs(pl);
                vyr::bench::medianes().insert(nom, mo);
                // The ratio is operation over floor, and 0 when the floor's median is 0.
                std::printf("%-84s %10.2f %10.2f %7.2f %10.2f %10.2f\n", qPrintable(nom), mo, mp,
                            mp > 0 ? mo / mp : 0.0, vyr::bench::medianeMs(cpu), vyr::bench::medianeMs(cpuPl));
                // Flushed after each line, so the table can be followed while later measures run.
                std::fflush(stdout);
                continue;
            }
            // All operation runs first, then all floor runs, each preceded again by preparer.
            const vyr::bench::Temps t = vyr::bench::chronometrer(m, m.operation, m.valeur, m.verifier);
            const double op = vyr::bench::medianeMs(t.mur);
            vyr::bench::medianes().insert(nom, op);
            // No CPU times exist when the figures came from valeur, so "-" is printed.
            const QByteArray cpu
                = t.cpu.empty() ? QByteArray("-") : QByteArray::number(vyr::bench::medianeMs(t.cpu), 'f', 2);
            if (m.plancher || m.valeurPlancher) {
                const vyr::bench::Temps tp = vyr::bench::chronometrer(m, m.plancher, m.valeurPlancher);
                const double pl = vyr::bench::medianeMs(tp.mur);
                const QByteArray cpuPl
                    = tp.cpu.empty() ? QByteArray("-") : QByteArray::number(vyr::bench::medianeMs(tp.cpu), 'f', 2);
                std::printf("%-84s %10.2f %10.2f %7.2f %10s %10s\n", qPrintable(nom), op, pl, pl > 0 ? op / pl : 0.0,
                            cpu.constData(), cpuPl.constData());
            } else {
                std::printf("%-84s %10.2f %10s %7s %10s %10s\n", qPrintable(nom), op, "-", "-", cpu.constData(), "-");
            }
            std::fflush(stdout);
        }
    }
    return 0;
}
