/*
 * Times the ADIF export to a file, the ADIF text built in memory, searches of a list model by
 * call, reference and department, and the search window answering Enter, each for 9999 and 99999
 * generated QSOs. A shared Contexte holds the settings, session, list model and a window made on
 * first use. The expected ADIF bytes and search counts are worked out from the log lines before
 * any timing. `verifier` aborts on a wrong result, so a fast wrong answer is never reported. The
 * Messages class counts export notices so the export's one message can be checked.
 */
#include "Bench.h"

#include "export/Adif.h"
#include "logstore/LigneQso.h"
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

// The export tells the operator where the file went; any other message stops the benchmark.
class Messages : public IMessages
{
public:
    // Only notices naming an ".adi" file pass, each counted in `montres`.
    void inform(const QString& t) override
    {
        if (!t.contains(QLatin1String(".adi")))
            qFatal("message: %s", qPrintable(t));
        ++montres;
    }
    bool ask(const QString& t) override
    {
        qFatal("question: %s", qPrintable(t));
        return false;
    }
    // Compared before and after an export: it must rise by exactly one.
    int montres = 0;
};

struct Contexte
{
    // Members are built in declaration order, so the messages and clock exist before the session
    // takes references to them.
    explicit Contexte(const QString& dossier)
        : reglages(QDir(dossier).filePath(QStringLiteral("DID.ini")))
        , session(dossier, reglages, messages, horloge)
    {
        session.setIndicatif(QStringLiteral("F4BEN"));
    }
    SettingsStore reglages;
    Messages messages;
    SystemClock horloge;
    Session session;
    ListeDidModel liste;
    // Built by the first window preparer and reused by later runs.
    std::unique_ptr<Recherche_Indicatif> fenetre;
};

void verifier(bool vrai, const char* quoi)
{
    if (!vrai)
        qFatal("%s: wrong result", quoi);
}

std::vector<bench::Mesure> mesures(const QString& racine, int n)
{
    const QString dossier = QDir(racine).filePath(QStringLiteral("recherche%1").arg(n));
    QDir().mkpath(dossier);
    auto c = std::make_shared<Contexte>(dossier);
    const QStringList lignes = bench::genererLog(n, c->session.cheminLog());
    c->liste.setLignes(lignes);
    const QByteArray log = TextFile::joinLines(lignes);
    // The bytes the export must write, built once from the same log bytes.
    const QByteArray adi = Adif::fichier(c->session.indicatif(), log);
    const QString taille = QStringLiteral(", %1 QSO").arg(n);
    // The export is checked at this path in the session's folder: the station's call followed by
    // "_DID.adi".
    const QString cheminAdi = c->session.chemin(c->session.indicatif() + QStringLiteral("_DID.adi"));
    // The expected results, counted here from the log lines themselves.
    int f5 = 0;
    int corse = 0;
    for (const QString& l : lignes) {
        // Counts calls containing "F5" anywhere, e.g. "DF5XY" as well as "F5ABC"; the search must
        // return the same count.
        f5 += lireChamp(l, Ligne_QSO::Ind).contains(QLatin1String("F5")) ? 1 : 0;
        // Compares the first two characters of the department field with lowercase "2a".
        corse += lireChamp(l, Ligne_QSO::Dpt).left(2) == QLatin1String("2a") ? 1 : 0;
    }

    std::vector<bench::Mesure> m;
    // The preparer removes the file, so each run writes a new one and cannot pass on an earlier
    // export.
    m.push_back({ QStringLiteral("export ADIF (lecture, fichier .adi écrit et renommé, message)") + taille,
                  [cheminAdi] { QFile::remove(cheminAdi); },
                  [c, cheminAdi, adi] {
                      const int avant = c->messages.montres;
                      exporterAdif(c->session);
                      QFile f(cheminAdi);
                      verifier(c->messages.montres == avant + 1 && f.open(QIODevice::ReadOnly) && f.readAll() == adi,
                               "export ADIF");
                  },
                  [dossier, adi] { bench::plancherFichier(dossier, adi); } });
    m.push_back({ QStringLiteral("enregistrements ADIF seuls, en mémoire") + taille,
                  {},
                  [c, log, adi] { verifier(Adif::fichier(c->session.indicatif(), log) == adi, "ADIF"); },
                  {} });
    m.push_back({ QStringLiteral("recherche de l'indicatif F5 dans la liste") + taille,
                  {},
                  [c, f5] {
                      verifier(Recherche::resultats(c->liste, Recherche::Cle::Indicatif, QStringLiteral("F5")).size()
                                   == f5,
                               "search F5");
                  },
                  {} });
    // Timed only; its result is not checked.
    m.push_back({ QStringLiteral("recherche de la référence 93001A dans la liste") + taille,
                  {},
                  [c] { (void)Recherche::resultats(c->liste, Recherche::Cle::Reference, QStringLiteral("93001A")); },
                  {} });
    m.push_back({ QStringLiteral("recherche du département 2a dans la liste") + taille,
                  {},
                  [c, corse] {
                      verifier(Recherche::resultats(c->liste, Recherche::Cle::Departement, QStringLiteral("2a")).size()
                                   == corse,
                               "search 2a");
                  },
                  {} });
    // What the operator waits for: Enter in the window, the results listed and painted.
    m.push_back({ QStringLiteral("fenêtre de recherche, Entrée sur F5, résultats listés et peints") + taille,
                  [c] {
                      // The window is shown and painted once; later runs only set the field's
                      // text.
                      if (!c->fenetre) {
                          c->fenetre = std::make_unique<Recherche_Indicatif>(c->session, c->liste, [](int) {});
                          bench::montrerEtPeindre(c->fenetre.get());
                      }
                      c->fenetre->findChild<QLineEdit*>(QStringLiteral("Indica"))->setText(QStringLiteral("F5"));
                  },
                  [c, f5] {
                      // `sendEvent` delivers Enter at once, then the run waits for the results'
                      // viewport to paint and checks the row count against `f5`.
                      QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                      QCoreApplication::sendEvent(c->fenetre->findChild<QLineEdit*>(QStringLiteral("Indica")), &entree);
                      auto* resultats = c->fenetre->findChild<QListWidget*>(QStringLiteral("QSO_Effectues"));
                      bench::attendrePeinture(resultats->viewport());
                      verifier(resultats->count() == f5, "search window");
                  },
                  {} });
    return m;
}

// Registers both sizes under "search-adif", the 9999 measures first.
const bench::Inscription inscription("search-adif", [](const QString& racine) {
    std::vector<bench::Mesure> toutes = mesures(racine, 9999);
    for (auto& m : mesures(racine, 99999))
        toutes.push_back(std::move(m));
    return toutes;
});

} // namespace
