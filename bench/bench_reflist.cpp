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

class Silence : public vyr::IMessages
{
public:
    void inform(const QString&) override { }
    bool ask(const QString&) override { return true; }
};

// A reference list of n abbeys: references over the departments of the generated logs, some
// written with a dash, some names too long for the log's 30 columns.
QStringList genererListe(int n)
{
    QRandomGenerator rng(7);
    QStringList lignes { QStringLiteral("Rev 123 01/06/24;liste de mesure") };
    for (int i = 0; i < n; ++i) {
        const int d = 1 + int(rng.bounded(95));
        const QString dpt = d == 20 ? QStringLiteral("2A") : QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        const QString num = QStringLiteral("%1").arg(1 + int(rng.bounded(199)), 3, 10, QLatin1Char('0'));
        const QString ref = (i % 3 == 0) ? dpt + QLatin1Char('-') + num : dpt + num;
        const QString lieu = QStringLiteral("Lieu%1").arg(i);
        const QString nom = (i % 4 == 0) ? QStringLiteral("Abbaye cistercienne Notre-Dame") : QStringLiteral("Abbaye");
        lignes << ref + QLatin1Char(';') + lieu + QLatin1Char(';') + nom + QStringLiteral(";x;y");
    }
    return lignes;
}

struct Poste
{
    Silence messages;
    vyr::SystemClock horloge;
    std::unique_ptr<vyr::SettingsStore> reglages;
    std::unique_ptr<vyr::Session> session;
    std::unique_ptr<vyr::LogStore> journal;
    QByteArray log;
};

const vyr::bench::Inscription inscription("reflist", [](const QString& dossier) {
    auto p = std::make_shared<Poste>();
    p->reglages = std::make_unique<vyr::SettingsStore>(QDir(dossier).filePath(QStringLiteral("DID.ini")));
    p->session = std::make_unique<vyr::Session>(dossier, *p->reglages, p->messages, p->horloge);
    p->session->setIndicatif(QStringLiteral("F1ABC"));
    p->journal = std::make_unique<vyr::LogStore>(*p->session);
    const QStringList lignes = vyr::bench::genererLog(9999, p->session->cheminLog());
    p->log = vyr::TextFile::joinLines(lignes);
    vyr::TextFile::remplacerLignes(p->session->chemin(vyr::kFichierListeOuvrages), genererListe(3000), QString());

    vyr::bench::Mesure m;
    m.nom = QStringLiteral("name refresh, 9,999 QSOs, 3,000-line list");
    m.preparer = [p] { vyr::TextFile::remplacer(p->session->cheminLog(), p->log, QString()); };
    m.operation = [p] { vyr::majNomsOuvrages(*p->session, *p->journal); };
    m.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->log); };
    m.repetitions = 9;
    return std::vector<vyr::bench::Mesure> { m };
});

} // namespace
