// The spots window's work: the lines of a node classified against the log, and the index of
// the log rebuilt after each rewrite.
#include "Bench.h"

#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/TextFile.h"
#include "spots/AlertesSpots.h"
#include "spots/IndexDid.h"
#include "spots/LignesNoeud.h"
#include "spots/ListeSpots.h"
#include "spots/Spot.h"
#include "spots/SuiviIndex.h"

#include <QDir>
#include <QRandomGenerator>

#include <memory>

using namespace vyr;
using namespace vyr::bench;

namespace {

// Shared by every measure of one log size: the lambdas hold it through a shared_ptr, so it lives
// as long as the measures that use it.
struct Contexte
{
    QString dossier;
    std::unique_ptr<SettingsStore> reglages;
    vyr::bench::MessagesMuets messages;
    SystemClock horloge;
    std::unique_ptr<Session> session;
    std::unique_ptr<LogStore> log;
    std::unique_ptr<SuiviIndex> suivi;
    QStringList lignes;
    QByteArray octets;
    // Built last, because it draws references from lignes and the hour from horloge.
    QByteArray flot; // 10,000 lines of a node, CR LF, as they come off the socket

    Contexte(const QString& racine, int n)
    {
        dossier = QDir(racine).filePath(QStringLiteral("spots%1").arg(n));
        QDir().mkpath(dossier);
        reglages = std::make_unique<SettingsStore>(QDir(dossier).filePath(QStringLiteral("DID.ini")));
        session = std::make_unique<Session>(dossier, *reglages, messages, horloge);
        session->setIndicatif(QStringLiteral("F1SPO"));
        // The log file is written at the session's path before the LogStore exists, so Charger_Log
        // below reads these n lines.
        lignes = genererLog(n, session->cheminLog());
        octets = TextFile::joinLines(lignes);
        log = std::make_unique<LogStore>(*session);
        // The index tracker is attached to the log's model before the load, so the load happens
        // with it already in place.
        suivi = std::make_unique<SuiviIndex>(*log->modele());
        log->Charger_Log();
        flot = genererFlot();
    }

    // Half the spots name an abbey of the log (as worked or not on their band), a quarter an
    // abbey never worked, the rest no reference; one line in ten is no spot at all.
    QByteArray genererFlot() const
    {
        // A fixed seed gives the same 10,000 lines for both log sizes and for every run.
        QRandomGenerator rng(7);
        const qint64 khz[] = { 1830, 3650, 7080, 10120, 14250, 18120, 21300, 24940, 28500, 50150, 144300, 432200 };
        // Every spot carries the hour at which the context was built, so they all look recent to
        // the list and the alerts.
        const QString heure = horloge.nowUtc().toString(QStringLiteral("HHmm"));
        QByteArray f;
        for (int i = 0; i < 10000; ++i) {
            if (i % 10 == 9) {
                f += "WWV de W0MU <18>:   SFI=140, A=5, K=1, No Storms -> No Storms\r\n";
                continue;
            }
            QString commentaire;
            // Draws 0 to 3: values 0 and 1 take the reference of a random log line, value 2 takes
            // a department 99 reference, and value 3 takes a plain comment.
            const int tirage = rng.bounded(4);
            if (tirage < 2)
                commentaire
                    = QStringLiteral("DID ") + lireChampNet(lignes.at(rng.bounded(lignes.size())), Ligne_QSO::Ref);
            else if (tirage == 2)
                commentaire = QStringLiteral("DID 99-%1 CW").arg(rng.bounded(1000), 3, 10, QLatin1Char('0'));
            else
                commentaire = QStringLiteral("CQ CQ up 2");
            // The frequency is right-aligned in 8 columns, so 1830 gives "    1830.0". The call
            // sign carries i, so every spot has its own. The comment is padded to 30 columns.
            const QString ligne = QStringLiteral("DX de F5ABC:   %1.0  Q%2XY        %3   %4Z JN18\r\n")
                                      .arg(khz[rng.bounded(12)], 8)
                                      .arg(i)
                                      .arg(commentaire.leftJustified(30), heure);
            f += ligne.toLatin1();
        }
        return f;
    }
};

// Bytes -> lines -> spots -> status, as the window does it, without the drawing.
int classer(const Contexte& c)
{
    LignesNoeud assembleur;
    int recherchees = 0;
    for (const QString& l : assembleur.ajouter(c.flot)) {
        // Lines that are not spots, such as the bulletin, give no value and are skipped.
        if (const std::optional<Spot> s = lireSpot(l))
            recherchees += estRecherchee(c.suivi->index().besoin(s->reference, s->bande)) ? 1 : 0;
    }
    // The benchmark discards this count; the index lookup per spot is the work being timed.
    return recherchees;
}

std::vector<Mesure> mesures(const QString& racine)
{
    std::vector<Mesure> out;
    // The same measures run on a log of 9,999 QSOs and on one of 99,999.
    for (int n : { 9999, 99999 }) {
        auto c = std::make_shared<Contexte>(racine, n);
        const QString taille = QStringLiteral(", log of %1 QSO").arg(n);
        out.push_back({ QStringLiteral("classify 10,000 node lines") + taille, {}, [c] { classer(*c); }, {} });
        out.push_back({ QStringLiteral("10,000 lines into the 30-min list") + taille,
                        {},
                        [c] {
                            LignesNoeud assembleur;
                            QList<Spot> spots;
                            for (const QString& l : assembleur.ajouter(c->flot)) {
                                if (std::optional<Spot> s = lireSpot(l))
                                    spots.append(*s);
                            }
                            ListeSpots liste;
                            liste.ajouter(spots, c->suivi->index(), c->horloge.nowUtc());
                            liste.visibles(FiltreSpots::Tous);
                        },
                        {} });
        // Which of 10,000 spots alert (once per activation): a new memory each run.
        auto spots = std::make_shared<QList<Spot>>();
        {
            // The spots are parsed once, outside the timed lambda, so the alert measure times only
            // the decision.
            LignesNoeud assembleur;
            for (const QString& l : assembleur.ajouter(c->flot)) {
                if (std::optional<Spot> s = lireSpot(l))
                    spots->append(*s);
            }
        }
        auto alertes = std::make_shared<AlertesSpots>();
        out.push_back({ QStringLiteral("alert decision for 9,000 spots") + taille,
                        [alertes] { *alertes = AlertesSpots(); },
                        [c, spots, alertes] {
                            const QList<Spot> a = alertes->aAlerter(*spots, c->suivi->index(), c->horloge.nowUtc());
                            // The run fails if no spot alerts, or if every spot does.
                            if (a.isEmpty() || a.size() >= spots->size())
                                qFatal("alert decision: %d alerts for %d spots", int(a.size()), int(spots->size()));
                        },
                        {} });
        out.push_back({ QStringLiteral("index rebuilt from the log") + taille,
                        {},
                        [c] {
                            // A fresh index on each run, so the whole rebuild from the log's lines
                            // is timed.
                            IndexDid i;
                            i.recharger(c->log->lignes());
                        },
                        {} });
        // What a save costs with the spots window open: the rewrite, the reload and the index.
        const QString nouveau = c->lignes.at(c->lignes.size() / 2);
        // Captures the folder and the log's bytes as generated, and runs as the fourth element of
        // the last measure.
        auto plancher = [c] { plancherFichier(c->dossier, c->octets); };
        out.push_back({ QStringLiteral("Ajouter_QSO + reload + index") + taille,
                        {},
                        [c, nouveau] { c->log->Ajouter_QSO(nouveau); },
                        plancher });
    }
    return out;
}

const Inscription inscription("spots", mesures);

} // namespace
