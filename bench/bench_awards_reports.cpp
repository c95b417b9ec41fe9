// Opening the award window, an award list, the contacted list and the map on a full log: what
// the operator waits for between the menu choice and the window.
#include "Bench.h"

#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "ui/Aff_Contacte.h"
#include "ui/Carte_Acti_DID.h"
#include "ui/Diplomes_Mixtes.h"
#include "ui/Liste_HF.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

class MessagesMuets : public vyr::IMessages
{
public:
    void inform(const QString&) override { }
    bool ask(const QString&) override { return true; }
};

struct Contexte
{
    explicit Contexte(const QString& dossier)
        : reglages(QDir(dossier).filePath(QStringLiteral("DID.ini")))
        , session(dossier, reglages, messages, horloge)
    {
        session.setIndicatif(QStringLiteral("F6ABC"));
    }
    vyr::SettingsStore reglages;
    MessagesMuets messages;
    vyr::SystemClock horloge;
    vyr::Session session;
    QByteArray octets;
};

template <class Creer>
vyr::bench::Mesure ouvrir(const QString& nom, const std::shared_ptr<Contexte>& c, const QString& dossier, Creer creer)
{
    vyr::bench::Mesure m;
    m.nom = nom;
    m.operation = [c, creer] { std::unique_ptr<QWidget> fenetre(creer(c->session)); };
    m.plancher = [c, dossier] { vyr::bench::plancherFichier(dossier, c->octets); };
    return m;
}

const vyr::bench::Inscription inscription("fenetres diplomes et rapports", [](const QString& dossier) {
    auto c = std::make_shared<Contexte>(dossier);
    vyr::bench::genererLog(9999, c->session.cheminLog());
    QFile f(c->session.cheminLog());
    if (f.open(QIODevice::ReadOnly))
        c->octets = f.readAll();
    std::vector<vyr::bench::Mesure> mesures;
    mesures.push_back(ouvrir(QStringLiteral("Diplomes_Mixtes, 9999 QSO"), c, dossier, [](vyr::Session& s) {
        return new vyr::Diplomes_Mixtes(s, QStringLiteral("Diplome Chasseur Mixte"), {});
    }));
    mesures.push_back(ouvrir(QStringLiteral("Liste_HF mixte 15, 9999 QSO"), c, dossier, [](vyr::Session& s) {
        return new vyr::Liste_HF(s, QStringLiteral("Diplome Chasseur Mixte 15 Abbayes"));
    }));
    mesures.push_back(ouvrir(QStringLiteral("Aff_Contacte, 9999 QSO"), c, dossier,
                             [](vyr::Session& s) { return new vyr::Aff_Contacte(s); }));
    mesures.push_back(ouvrir(QStringLiteral("Carte_Acti_DID, 9999 QSO"), c, dossier,
                             [](vyr::Session& s) { return new vyr::Carte_Acti_DID(s); }));
    return mesures;
});

} // namespace
