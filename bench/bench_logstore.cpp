/*
 * Times the log store's load, add, insert by date, modify and delete on generated logs of 1000,
 * 9999 and 99999 QSOs, and one first-name lookup in a 5000-record list. For each size a Contexte
 * builds the folder, settings, session, generated log and a store loaded once. The context is
 * shared by every measure of that size. Each measure has no preparer and gets a floor that writes
 * the log's bytes into the same folder. All measures register under "logstore".
 */
#include "Bench.h"

#include "logstore/LogStore.h"
#include "logstore/Prenoms.h"
#include "logstore/TextFile.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>

using namespace vyr;
using namespace vyr::bench;

namespace {

class MessagesConsole : public IMessages
{
public:
    void inform(const QString& t) override { std::fprintf(stderr, "message: %s\n", qPrintable(t)); }
    // Each question is printed and answered yes, so a confirmation the store asks never stops a
    // run.
    bool ask(const QString& t) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(t));
        return true;
    }
};

struct Contexte
{
    QString dossier;
    std::unique_ptr<SettingsStore> reglages;
    MessagesConsole messages;
    SystemClock horloge;
    std::unique_ptr<Session> session;
    std::unique_ptr<LogStore> log;
    QStringList lignes;
    QByteArray octets;

    // The settings, messages and clock must exist before the session that is given them, and the
    // session before the store built on it.
    Contexte(const QString& racine, int n)
    {
        dossier = QDir(racine).filePath(QStringLiteral("log%1").arg(n));
        QDir().mkpath(dossier);
        reglages = std::make_unique<SettingsStore>(QDir(dossier).filePath(QStringLiteral("DID.ini")));
        session = std::make_unique<Session>(dossier, *reglages, messages, horloge);
        session->setIndicatif(QStringLiteral("F1BEN"));
        lignes = genererLog(n, session->cheminLog());
        octets = TextFile::joinLines(lignes);
        log = std::make_unique<LogStore>(*session);
        // Loaded once here, before any timing, so every operation finds a loaded store.
        log->Charger_Log();
    }
};

std::vector<Mesure> mesures(const QString& racine)
{
    std::vector<Mesure> out;
    for (int n : { 1000, 9999, 99999 }) {
        // One context per size, held by every lambda below, so it lives as long as the
        // longest-kept measure.
        auto c = std::make_shared<Contexte>(racine, n);
        const QString taille = QStringLiteral("%1 QSO").arg(n);
        auto plancher = [c] { plancherFichier(c->dossier, c->octets); };
        out.push_back({ QStringLiteral("Charger_Log ") + taille, {}, [c] { c->log->Charger_Log(); }, plancher });
        // The middle generated line, e.g. index 500 for n = 1000, used as the QSO to add, insert
        // and modify.
        const QString nouveau = c->lignes.at(c->lignes.size() / 2);
        // With no preparer nothing puts the log back, so each run starts from the log the previous
        // run left.
        out.push_back({ QStringLiteral("Ajouter_QSO + reload ") + taille,
                        {},
                        [c, nouveau] { c->log->Ajouter_QSO(nouveau); },
                        plancher });
        out.push_back({ QStringLiteral("Inserer_QSO_Date + reload ") + taille,
                        {},
                        [c, nouveau] { c->log->Inserer_QSO_Date(nouveau); },
                        plancher });
        // The flag flips before each call, so odd runs turn the middle line into `autre` and even
        // runs turn it back.
        auto bascule = std::make_shared<bool>(false);
        // The same line with its first five characters replaced by "ZZ9ZZ".
        const QString autre = QString(nouveau).replace(0, 5, QStringLiteral("ZZ9ZZ"));
        out.push_back({ QStringLiteral("Modifier_QSO + reload ") + taille,
                        {},
                        [c, nouveau, autre, bascule] {
                            *bascule = !*bascule;
                            if (*bascule)
                                c->log->Modifier_QSO(autre, nouveau);
                            else
                                c->log->Modifier_QSO(nouveau, autre);
                        },
                        plancher });
        // Each run deletes the line at a third of the current list, e.g. index 333 of 1000 lines,
        // so the log shrinks by one per run.
        out.push_back({ QStringLiteral("Supprimer_QSO + reload ") + taille,
                        {},
                        [c] { c->log->Supprimer_QSO(c->log->lignes().at(c->log->lignes().size() / 3)); },
                        plancher });
    }

    // First names: a 5,000-record list, the lookup of the last one.
    const QString dossier = QDir(racine).filePath(QStringLiteral("prenoms"));
    QDir().mkpath(dossier);
    QStringList enregistrements;
    // Calls F00000 to F04999, zero-padded to five digits, all department 75 and "JEAN".
    for (int i = 0; i < 5000; ++i)
        enregistrements << Prenoms::enregistrement(QStringLiteral("F%1").arg(i, 5, 10, QLatin1Char('0')),
                                                   QStringLiteral("75"), QStringLiteral("JEAN"));
    const QByteArray octets = TextFile::joinLines(enregistrements);
    TextFile::remplacer(QDir(dossier).filePath(Prenoms::kNomFichier), octets, QString());
    // Looks up F04999, the last record written, against a floor that writes the list's bytes.
    out.push_back({ QStringLiteral("Lire_Prenom, 5000 records"),
                    {},
                    [dossier] { Prenoms::Lire_Prenom_Fichier(dossier, QStringLiteral("F04999")); },
                    [dossier, octets] { plancherFichier(dossier, octets); } });
    return out;
}

const Inscription inscription("logstore", mesures);

} // namespace
