// The cost of the backup that every change of the log now takes: the same save of a modified
// QSO, timed through the log store (backup, record, bounds) and, in the floor column, as the
// rewrite frame did it without any backup (read, rule, write whole with flush and rename, reload
// of the list), in the same run and the same folder, taken in turn run after run.
#include "Bench.h"

#include "logstore/ListeDidModel.h"
#include "logstore/LogStore.h"
#include "logstore/Regles.h"
#include "logstore/TextFile.h"

#include <QDir>

#include <cstdio>
#include <memory>

using namespace vyr;
using namespace vyr::bench;

namespace {

class MessagesConsole : public IMessages
{
public:
    void inform(const QString& t) override { std::fprintf(stderr, "message: %s\n", qPrintable(t)); }
    bool ask(const QString&) override { return true; }
};

struct Contexte
{
    QString dossier;
    std::unique_ptr<SettingsStore> reglages;
    MessagesConsole messages;
    SystemClock horloge;
    std::unique_ptr<Session> session;
    std::unique_ptr<LogStore> log;
    ListeDidModel modeleSansSauvegarde;
    QString ligne, autre;
    bool bascule = false;

    Contexte(const QString& racine, int n)
    {
        dossier = QDir(racine).filePath(QStringLiteral("sauvegardes%1").arg(n));
        QDir().mkpath(dossier);
        reglages = std::make_unique<SettingsStore>(QDir(dossier).filePath(QStringLiteral("DID.ini")));
        session = std::make_unique<Session>(dossier, *reglages, messages, horloge);
        session->setIndicatif(QStringLiteral("F1BEN"));
        const QStringList lignes = genererLog(n, session->cheminLog());
        ligne = lignes.at(lignes.size() / 2);
        autre = QString(ligne).replace(0, 5, QStringLiteral("ZZ9ZZ"));
        log = std::make_unique<LogStore>(*session);
        log->Charger_Log();
        // The bounds at work, as in a log changed for years: past 50 backups each change removes
        // the oldest one (a file deleted, as the save without backup deletes the old log).
        for (int i = 0; i < Sauvegardes::kDernieres + 5; ++i)
            avecSauvegarde();
    }
    // The modified QSO goes back and forth, so the log keeps its size.
    std::pair<QString, QString> prochaine()
    {
        bascule = !bascule;
        return bascule ? std::make_pair(autre, ligne) : std::make_pair(ligne, autre);
    }
    void sansSauvegarde()
    {
        const auto [x, o] = prochaine();
        QByteArray octets;
        int erreur = 0;
        TextFile::lireOctets(session->cheminLog(), &octets, &erreur);
        const QStringList nouvelles = Regles::Modifier_QSO(TextFile::splitLines(octets), x, o);
        TextFile::remplacer(session->cheminLog(), TextFile::joinLines(nouvelles), QStringLiteral("Temporaire.txt"));
        modeleSansSauvegarde.setLignes(nouvelles);
    }
    void avecSauvegarde()
    {
        const auto [x, o] = prochaine();
        log->Modifier_QSO(x, o);
    }
};

std::vector<Mesure> mesures(const QString& racine)
{
    std::vector<Mesure> out;
    for (int n : { 9999, 99999 }) {
        auto c = std::make_shared<Contexte>(racine, n);
        Mesure m { QStringLiteral("Modifier_QSO + backup + reload %1 QSO (floor: without backup)").arg(n),
                   {},
                   [c] { c->avecSauvegarde(); },
                   [c] { c->sansSauvegarde(); } };
        m.repetitions = 41;
        m.alterner = true;
        out.push_back(m);
    }
    return out;
}

const Inscription inscription("backup", mesures);

} // namespace
