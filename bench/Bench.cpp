#include "Bench.h"

#include "logstore/LigneQso.h"
#include "logstore/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vyr::bench {

namespace {

struct Groupe
{
    const char* nom;
    Fabrique fabrique;
};

std::vector<Groupe>& groupes()
{
    static std::vector<Groupe> g;
    return g;
}

double medianeMs(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<double> chronometrer(const Mesure& m, const std::function<void()>& f)
{
    std::vector<double> temps;
    for (int i = 0; i < m.repetitions; ++i) {
        if (m.preparer)
            m.preparer();
        QElapsedTimer t;
        t.start();
        f();
        temps.push_back(t.nsecsElapsed() / 1e6);
    }
    return temps;
}

} // namespace

Inscription::Inscription(const char* groupe, Fabrique fabrique)
{
    groupes().push_back({groupe, std::move(fabrique)});
}

QStringList genererLog(int n, const QString& chemin, unsigned graine)
{
    QRandomGenerator rng(graine);
    QStringList depts;
    for (int d = 1; d <= 95; ++d) {
        if (d != 20)
            depts << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    }
    depts << QStringLiteral("2a") << QStringLiteral("2b");
    const QStringList prefixes = {QStringLiteral("F"),  QStringLiteral("F4"), QStringLiteral("F5"),
                                  QStringLiteral("F6"), QStringLiteral("F8"), QStringLiteral("ON4"),
                                  QStringLiteral("HB9"), QStringLiteral("DL1"), QStringLiteral("9A2")};
    const QStringList prenoms = {QStringLiteral("JEAN"), QStringLiteral("MARIE"), QStringLiteral("FRANÇOIS"),
                                 QStringLiteral(""), QStringLiteral("ANDRÉ"), QStringLiteral("PAUL")};
    QStringList lignes;
    lignes.reserve(n);
    // Dates over 20 years, in order, as a log entered in real time would hold them.
    const qint64 debut = QDateTime(QDate(2005, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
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
        v.ref = dpt.toUpper() + QStringLiteral("%1").arg(rng.bounded(1, 200), 3, 10, QLatin1Char('0')) +
                QChar(u'A' + rng.bounded(3));
        v.date = t.toString(QStringLiteral("dd/MM/yy"));
        v.heure = t.toString(QStringLiteral("HH:mm"));
        v.mode = modes().at(rng.bounded(modes().size()));
        v.bande = bandes().at(rng.bounded(bandes().size()));
        v.rst = v.mode == QLatin1String("CW") ? QStringLiteral("599") : QStringLiteral("59");
        v.rste = v.rst;
        v.rem = QStringLiteral("ABBAYE NOTRE-DAME DE ") + dpt;
        v.qsl = rng.bounded(3) != 0;
        lignes << Ligne_QSO::formater(v);
    }
    if (!chemin.isEmpty())
        TextFile::remplacerLignes(chemin, lignes, QString());
    return lignes;
}

void plancherFichier(const QString& dossier, const QByteArray& octets)
{
    const QString scratch = QDir(dossier).filePath(QStringLiteral("plancher.bin"));
    QFile f(scratch);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(octets);
        f.flush();
        ::fsync(f.handle());
        f.close();
    }
    QFile r(scratch);
    if (r.open(QIODevice::ReadOnly)) {
        const QByteArray relu = r.readAll();
        Q_UNUSED(relu);
    }
}

} // namespace vyr::bench

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString filtre = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    std::printf("%-58s %10s %10s %7s\n", "operation", "median ms", "floor ms", "ratio");
    for (const auto& g : vyr::bench::groupes()) {
        QTemporaryDir dossier;
        const std::vector<vyr::bench::Mesure> mesures = g.fabrique(dossier.path());
        for (const vyr::bench::Mesure& m : mesures) {
            const QString nom = QString::fromLatin1(g.nom) + QStringLiteral(": ") + m.nom;
            if (!filtre.isEmpty() && !nom.contains(filtre))
                continue;
            if (m.alterner && m.plancher) {
                std::vector<double> op, pl;
                vyr::bench::Mesure une = m;
                une.repetitions = 1;
                for (int i = 0; i < m.repetitions; ++i) {
                    op.push_back(vyr::bench::chronometrer(une, m.operation).front());
                    pl.push_back(vyr::bench::chronometrer(une, m.plancher).front());
                }
                const double mo = vyr::bench::medianeMs(op), mp = vyr::bench::medianeMs(pl);
                std::printf("%-58s %10.2f %10.2f %7.2f\n", qPrintable(nom), mo, mp, mp > 0 ? mo / mp : 0.0);
                std::fflush(stdout);
                continue;
            }
            const double op = vyr::bench::medianeMs(vyr::bench::chronometrer(m, m.operation));
            if (m.plancher) {
                const double pl = vyr::bench::medianeMs(vyr::bench::chronometrer(m, m.plancher));
                std::printf("%-58s %10.2f %10.2f %7.2f\n", qPrintable(nom), op, pl, pl > 0 ? op / pl : 0.0);
            } else {
                std::printf("%-58s %10.2f %10s %7s\n", qPrintable(nom), op, "-", "-");
            }
            std::fflush(stdout);
        }
    }
    return 0;
}
