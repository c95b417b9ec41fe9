// Opening the statistics window on a full log: what the operator waits for between the menu
// choice and the painted window, its chart of the hunt over time drawn. The QSO list is in
// memory already (the window reads it, not the file); the charts' module is loaded once, before
// the first run, as the program loads it on the window's first opening. Each result is checked
// against the domain's own figures, and a message shown fails the run.
#include "Bench.h"

#include "logstore/ListeDidModel.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "stats/GrilleBandes.h"
#include "ui/Graphiques.h"
#include "ui/Statistiques_DID.h"

#include <QDir>

#include <memory>

namespace {

struct Contexte
{
    explicit Contexte(const QString& dossier)
        : reglages(QDir(dossier).filePath(QStringLiteral("DID.ini")))
        , session(dossier, reglages, messages, horloge)
    {
        session.setIndicatif(QStringLiteral("F6ABC"));
    }
    vyr::SettingsStore reglages;
    vyr::bench::MessagesInterdits messages;
    vyr::SystemClock horloge;
    vyr::Session session;
    vyr::ListeDidModel liste;
    QByteArray octets;
    std::unique_ptr<vyr::Statistiques_DID> fenetre;
};

std::vector<vyr::bench::Mesure> mesures(const QString& racine, int n)
{
    const QString dossier = QDir(racine).filePath(QStringLiteral("statistiques%1").arg(n));
    QDir().mkpath(dossier);
    auto c = std::make_shared<Contexte>(dossier);
    const QStringList lignes = vyr::bench::genererLog(n, c->session.cheminLog());
    c->liste.setLignes(lignes);
    c->octets = vyr::TextFile::joinLines(lignes);
    const vyr::Statistiques::Case total = vyr::Statistiques::grille(lignes).at(vyr::Statistiques::RangTotal, 0);

    QString erreur;
    vyr::IGraphiques* graphiques = vyr::Graphiques::charger({ QStringLiteral(VYR_DOSSIER_MODULES) }, &erreur);
    if (!graphiques)
        qFatal("%s", qPrintable(erreur));

    vyr::bench::Mesure m;
    m.nom = QStringLiteral("Statistiques_DID, construite, montrée et peinte (graphique), %1 QSO").arg(n);
    m.repetitions = n > 50000 ? 7 : 11;
    m.preparer = [c] { c->fenetre.reset(); };
    m.operation = [c, graphiques, total] {
        c->fenetre = std::make_unique<vyr::Statistiques_DID>(c->session, c->liste, graphiques, nullptr);
        vyr::bench::montrerEtPeindre(c->fenetre.get());
        const vyr::Statistiques::Case vu = c->fenetre->grille().at(vyr::Statistiques::RangTotal, 0);
        if (vu.confirmes != total.confirmes || vu.contactes != total.contactes)
            qFatal("the grid shows %d / %d, expected %d / %d", vu.confirmes, vu.contactes, total.confirmes,
                   total.contactes);
    };
    m.plancher = [c, dossier] { vyr::bench::plancherFichier(dossier, c->octets); };
    std::vector<vyr::bench::Mesure> toutes;
    toutes.push_back(std::move(m));
    return toutes;
}

const vyr::bench::Inscription inscription("fenetre statistiques", [](const QString& racine) {
    std::vector<vyr::bench::Mesure> toutes = mesures(racine, 9999);
    for (auto& m : mesures(racine, 99999))
        toutes.push_back(std::move(m));
    return toutes;
});

} // namespace
