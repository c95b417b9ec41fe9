#include "Bench.h"

#include "export/Adif.h"
#include "logstore/ListeDidModel.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "search/Recherche.h"
#include "ui/Recherche_Indicatif.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <memory>

namespace {

using namespace vyr;

// Messages are counted, never shown, while timing.
class MessagesMuets : public IMessages
{
public:
    void inform(const QString&) override { ++montres; }
    bool ask(const QString&) override
    {
        ++montres;
        return true;
    }
    int montres = 0;
};

struct Contexte
{
    explicit Contexte(const QString& dossier)
        : reglages(QDir(dossier).filePath(QStringLiteral("DID.ini")))
        , session(dossier, reglages, messages, horloge)
    {
        session.setIndicatif(QStringLiteral("F4BEN"));
    }
    SettingsStore reglages;
    MessagesMuets messages;
    SystemClock horloge;
    Session session;
    ListeDidModel liste;
    std::unique_ptr<Recherche_Indicatif> fenetre;
};

std::vector<bench::Mesure> mesures(const QString& dossier)
{
    auto c = std::make_shared<Contexte>(dossier);
    const QStringList lignes = bench::genererLog(9999, c->session.cheminLog());
    c->liste.setLignes(lignes);
    const QByteArray log = TextFile::joinLines(lignes);
    const QByteArray adi = Adif::fichier(c->session.indicatif(), log);

    std::vector<bench::Mesure> m;
    m.push_back({ QStringLiteral("export ADIF, 9 999 QSO"),
                  {},
                  [c] { exporterAdif(c->session); },
                  [dossier, adi] { bench::plancherFichier(dossier, adi); } });
    m.push_back({ QStringLiteral("ADIF records alone, 9 999 QSO"),
                  {},
                  [c, log] { (void)Adif::fichier(c->session.indicatif(), log); },
                  {} });
    m.push_back({ QStringLiteral("search call sign F5, 9 999 list lines"),
                  {},
                  [c] { (void)Recherche::resultats(c->liste, Recherche::Cle::Indicatif, QStringLiteral("F5")); },
                  {} });
    m.push_back({ QStringLiteral("search reference, 9 999 list lines"),
                  {},
                  [c] { (void)Recherche::resultats(c->liste, Recherche::Cle::Reference, QStringLiteral("93001A")); },
                  {} });
    m.push_back({ QStringLiteral("search department 2a, 9 999 list lines"),
                  {},
                  [c] { (void)Recherche::resultats(c->liste, Recherche::Cle::Departement, QStringLiteral("2a")); },
                  {} });
    // What the operator waits for: Enter in the window, the results listed.
    m.push_back({ QStringLiteral("search window, Enter on F5, 9 999 list lines"),
                  [c] {
                      if (!c->fenetre)
                          c->fenetre = std::make_unique<Recherche_Indicatif>(c->session, c->liste, [](int) {});
                      c->fenetre->findChild<QLineEdit*>(QStringLiteral("Indica"))->setText(QStringLiteral("F5"));
                  },
                  [c] {
                      QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                      QCoreApplication::sendEvent(c->fenetre->findChild<QLineEdit*>(QStringLiteral("Indica")), &entree);
                  },
                  {} });
    return m;
}

const bench::Inscription inscription("search-adif", mesures);

} // namespace
