// The cost of the backup that every change of the log now takes: the same save of a modified
// QSO, timed through the log store (backup, record with the check of the new log's bytes, bounds)
// and, in the floor column, as the rewrite frame did it without any backup (read, rule, write
// whole with flush and rename, reload of the list), in the same run and the same folder, taken in
// turn run after run. Each run starts from the same log (put back, not timed); every operation's
// result is checked and any message stops the benchmark, so that a refused save is never timed.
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

void verifier(bool reussi, const char* quoi)
{
    if (!reussi)
        qFatal("%s failed", quoi);
}

struct Contexte
{
    QString dossier;
    std::unique_ptr<SettingsStore> reglages;
    vyr::bench::MessagesInterdits messages;
    SystemClock horloge;
    std::unique_ptr<Session> session;
    std::unique_ptr<LogStore> log;
    ListeDidModel modeleSansSauvegarde;
    QString ligne, autre;
    QByteArray octets; // the log each run starts from
    QByteArray attendu; // the log after the modification

    Contexte(const QString& racine, int n)
    {
        dossier = QDir(racine).filePath(QStringLiteral("sauvegardes%1").arg(n));
        QDir().mkpath(dossier);
        reglages = std::make_unique<SettingsStore>(QDir(dossier).filePath(QStringLiteral("DID.ini")));
        session = std::make_unique<Session>(dossier, *reglages, messages, horloge);
        session->setIndicatif(QStringLiteral("F1BEN"));
        const QStringList lignes = genererLog(n, session->cheminLog());
        octets = TextFile::joinLines(lignes);
        ligne = lignes.at(lignes.size() / 2);
        autre = QString(ligne).replace(0, 5, QStringLiteral("ZZ9ZZ"));
        attendu = TextFile::joinLines(Regles::Modifier_QSO(lignes, autre, ligne));
        log = std::make_unique<LogStore>(*session);
        verifier(log->Charger_Log() == LogStore::Chargement::Ok, "Charger_Log");
        // The bounds at work, as in a log changed for years: past 50 backups each change removes
        // the oldest one (a file deleted, as the save without backup deletes the old log).
        for (int i = 0; i < Sauvegardes::kDernieres + 5; ++i) {
            remettre();
            avecSauvegarde();
        }
    }
    // Before each run: the same log, the list loaded from it.
    void remettre()
    {
        verifier(TextFile::remplacer(session->cheminLog(), octets, QString()), "restore");
        verifier(log->Charger_Log() == LogStore::Chargement::Ok, "Charger_Log");
    }
    void sansSauvegarde()
    {
        QByteArray lus;
        int erreur = 0;
        verifier(TextFile::lireOctets(session->cheminLog(), &lus, &erreur), "read");
        const QStringList nouvelles = Regles::Modifier_QSO(TextFile::splitLines(lus), autre, ligne);
        const QByteArray nouveau = TextFile::joinLines(nouvelles);
        verifier(nouveau == attendu, "the modification");
        verifier(TextFile::remplacer(session->cheminLog(), nouveau, QStringLiteral("Temporaire.txt")), "write");
        modeleSansSauvegarde.setLignes(nouvelles);
    }
    void avecSauvegarde()
    {
        verifier(log->Modifier_QSO(autre, ligne), "Modifier_QSO");
        const int ecrite = log->derniereLigneEcrite();
        verifier(ecrite >= 0 && log->lignes().at(ecrite) == autre, "the list");
    }
};

std::vector<Mesure> mesures(const QString& racine)
{
    std::vector<Mesure> out;
    for (int n : { 9999, 99999 }) {
        auto c = std::make_shared<Contexte>(racine, n);
        Mesure m { QStringLiteral("Modifier_QSO + backup + reload %1 QSO (floor: without backup)").arg(n),
                   [c] { c->remettre(); }, [c] { c->avecSauvegarde(); }, [c] { c->sansSauvegarde(); } };
        m.repetitions = 41;
        m.alterner = true;
        out.push_back(m);
    }
    return out;
}

const Inscription inscription("backup", mesures);

} // namespace
