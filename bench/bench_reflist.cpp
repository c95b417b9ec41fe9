// The abbey-name refresh of a full log from a full reference list.
#include "Bench.h"

#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"
#include "reflist/ListeOuvrages.h"
#include "reflist/MajNoms.h"

#include <QDir>
#include <QRandomGenerator>

#include <memory>

namespace {

// The refresh ends with its message of success; any other message stops the benchmark.
class Messages : public vyr::IMessages
{
public:
    // Only the success message of the refresh passes; anything else aborts, so a failed refresh is
    // never timed.
    void inform(const QString& t) override
    {
        if (t != QStringLiteral("Mise à jour du nom des ouvrages términée"))
            qFatal("message: %s", qPrintable(t));
    }
    bool ask(const QString& t) override
    {
        // No question is expected during the refresh.
        qFatal("question: %s", qPrintable(t));
        return false;
    }
};

// A reference list of n abbeys: references over the departments of the generated logs, some
// written with a dash, some names too long for the log's 30 columns.
QStringList genererListe(int n)
{
    // A fixed seed gives the same list on every run, so runs compare.
    QRandomGenerator rng(7);
    // A header line ahead of the n records.
    QStringList lignes { QStringLiteral("Rev 123 01/06/24;liste de mesure") };
    for (int i = 0; i < n; ++i) {
        // `bounded(95)` yields 0 to 94, so departments run 1 to 95, and 20 is written "2A".
        const int d = 1 + int(rng.bounded(95));
        const QString dpt = d == 20 ? QStringLiteral("2A") : QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        // Numbers 1 to 199, three digits, e.g. 42 gives "042".
        const QString num = QStringLiteral("%1").arg(1 + int(rng.bounded(199)), 3, 10, QLatin1Char('0'));
        // Every third record (i = 0, 3, 6…) has a dash: department 7, number 42 gives "07-042",
        // otherwise "07042".
        const QString ref = (i % 3 == 0) ? dpt + QLatin1Char('-') + num : dpt + num;
        const QString lieu = QStringLiteral("Lieu%1").arg(i);
        // Every fourth record carries the long name, the others "Abbaye".
        const QString nom = (i % 4 == 0) ? QStringLiteral("Abbaye cistercienne Notre-Dame") : QStringLiteral("Abbaye");
        lignes << ref + QLatin1Char(';') + lieu + QLatin1Char(';') + nom + QStringLiteral(";x;y");
    }
    return lignes;
}

// Members are destroyed in reverse order: the store first, then the session, then the settings,
// clock and messages the session was given.
struct Poste
{
    Messages messages;
    vyr::SystemClock horloge;
    std::unique_ptr<vyr::SettingsStore> reglages;
    std::unique_ptr<vyr::Session> session;
    std::unique_ptr<vyr::LogStore> journal;
    // The generated log's bytes, put back before each run.
    QByteArray log;
};

std::vector<vyr::bench::Mesure> mesures(const QString& racine, int n)
{
    const QString dossier = QDir(racine).filePath(QStringLiteral("noms%1").arg(n));
    QDir().mkpath(dossier);
    auto p = std::make_shared<Poste>();
    p->reglages = std::make_unique<vyr::SettingsStore>(QDir(dossier).filePath(QStringLiteral("DID.ini")));
    p->session = std::make_unique<vyr::Session>(dossier, *p->reglages, p->messages, p->horloge);
    p->session->setIndicatif(QStringLiteral("F1ABC"));
    p->journal = std::make_unique<vyr::LogStore>(*p->session);
    // Generates the n-QSO log for the session's log path and keeps its lines for the restore
    // bytes.
    const QStringList lignes = vyr::bench::genererLog(n, p->session->cheminLog());
    p->log = vyr::TextFile::joinLines(lignes);
    // The 3000-record reference list is written once; only the log is put back between runs.
    vyr::TextFile::remplacerLignes(p->session->chemin(vyr::kFichierListeOuvrages), genererListe(3000), QString());

    vyr::bench::Mesure m;
    m.nom = QStringLiteral("noms d'ouvrage: lecture de la liste (3000), réécriture du journal, modèle, %1 QSO").arg(n);
    // The refresh rewrites the log, so every run restores the generated bytes and renames from the
    // same starting names.
    m.preparer = [p] {
        if (!vyr::TextFile::remplacer(p->session->cheminLog(), p->log, QString()))
            qFatal("cannot restore the log");
    };
    m.operation = [p, n] {
        // Success and exactly n lines in the store are both required, so a refresh that drops or
        // adds lines stops the benchmark.
        if (!vyr::majNomsOuvrages(*p->session, *p->journal) || p->journal->lignes().size() != n)
            qFatal("name refresh failed");
    };
    m.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->log); };
    // Fewer repetitions for 99999 QSOs (5) than for 9999 (9).
    m.repetitions = n > 50000 ? 5 : 9;
    return { m };
}

// Registers both sizes under "reflist", the 9999 measure first.
const vyr::bench::Inscription inscription("reflist", [](const QString& racine) {
    std::vector<vyr::bench::Mesure> toutes = mesures(racine, 9999);
    for (auto& m : mesures(racine, 99999))
        toutes.push_back(std::move(m));
    return toutes;
});

} // namespace
