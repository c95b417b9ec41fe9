// What the operator waits for in the main window: the start-up to a usable window, and the
// save of one QSO (rewrite of the log, reload of the list, selection of the last line, reset).
#include "Bench.h"

#include "entry/Verifications.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "ui/Main.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// Answers Yes to every question and shows nothing.
class Muet : public vyr::IMessages
{
public:
    void inform(const QString&) override { }
    bool ask(const QString&) override { return true; }
};

struct Poste
{
    explicit Poste(const QString& dossier)
        : reglages(QDir(dossier).filePath(QStringLiteral("reglages.ini")))
    {
        reglages.ecrire(vyr::Reglage::IndicatifStation, QStringLiteral("F1ABC"));
        session = std::make_unique<vyr::Session>(dossier, reglages, messages, horloge);
        log = std::make_unique<vyr::LogStore>(*session);
    }
    vyr::SettingsStore reglages;
    Muet messages;
    vyr::SystemClock horloge;
    std::unique_ptr<vyr::Session> session;
    std::unique_ptr<vyr::LogStore> log;
    std::unique_ptr<vyr::Main> main;
    QByteArray octets;
};

std::vector<vyr::bench::Mesure> mesures(const QString& dossierTravail, int n)
{
    const QString dossier = QDir(dossierTravail).filePath(QString::number(n));
    QDir().mkpath(dossier);
    auto p = std::make_shared<Poste>(dossier);
    const QString chemin = QDir(dossier).filePath(QStringLiteral("F1ABC_DID.log"));
    vyr::bench::genererLog(n, chemin);
    {
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly))
            p->octets = f.readAll();
    }
    const QString taille = QStringLiteral("%1 QSO").arg(n);

    vyr::bench::Mesure demarrage;
    demarrage.nom = QStringLiteral("démarrage jusqu'à la fenêtre prête, ") + taille;
    demarrage.repetitions = n > 50000 ? 5 : 11;
    demarrage.preparer = [p] {
        p->main.reset();
        QCoreApplication::processEvents();
    };
    demarrage.operation = [p] {
        p->main = std::make_unique<vyr::Main>(*p->session, *p->log);
        p->main->demarrer();
        QCoreApplication::processEvents();
    };
    demarrage.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    vyr::bench::Mesure enregistrement;
    enregistrement.nom = QStringLiteral("enregistrement d'un QSO, ") + taille;
    enregistrement.repetitions = n > 50000 ? 7 : 15;
    enregistrement.preparer = [p, chemin] {
        // The log as generated, the window on it, a complete QSO in the panel.
        vyr::TextFile::remplacer(chemin, p->octets, QStringLiteral("Temporaire.txt"));
        if (!p->main) {
            p->main = std::make_unique<vyr::Main>(*p->session, *p->log);
            p->main->demarrer();
        } else {
            p->log->Charger_Log();
        }
        auto champ = [&](const char* nom, const QString& texte) {
            auto* l = p->main->findChild<QLineEdit*>(QLatin1String(nom));
            l->setEnabled(true);
            l->setText(texte);
        };
        champ("Ind_A", QStringLiteral("Q9ABC"));
        champ("Dpt_A", QStringLiteral("93"));
        champ("Prenom_A", QStringLiteral("JEAN"));
        champ("Ref_A", QStringLiteral("93001A"));
        champ("Date_A", QStringLiteral("12/05/25"));
        champ("Heure_A", QStringLiteral("14:05"));
        champ("RST_A", QStringLiteral("59"));
        champ("RSTE_A", QStringLiteral("57"));
        champ("Rem_A", QStringLiteral("A. ABBAYE"));
        p->main->findChild<QPushButton*>(QStringLiteral("Valide_A"))->setEnabled(true);
        QCoreApplication::processEvents();
    };
    enregistrement.operation = [p] {
        p->main->findChild<QPushButton*>(QStringLiteral("Valide_A"))->click();
        QCoreApplication::processEvents();
    };
    enregistrement.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    // Enter in the reference field reads the whole log for the same abbey on the same band.
    vyr::bench::Mesure reference;
    reference.nom = QStringLiteral("Entrée dans Ref_A (abbaye déjà contactée ?), ") + taille;
    reference.operation = [chemin] {
        const vyr::DejaContacte d
            = vyr::Verif_Deja_Contacte_Fichier(chemin, QStringLiteral("ZZ999Z"), QStringLiteral("14 Mhz"));
        Q_UNUSED(d);
    };
    reference.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    // The same save without the window: the log store's part alone, for comparison.
    vyr::bench::Mesure ajout;
    ajout.nom = QStringLiteral("Ajouter_QSO seul (sans fenêtre), ") + taille;
    ajout.repetitions = enregistrement.repetitions;
    ajout.preparer = [p, chemin] { vyr::TextFile::remplacer(chemin, p->octets, QStringLiteral("Temporaire.txt")); };
    ajout.operation = [p] {
        p->log->Ajouter_QSO(QStringLiteral("Q9ABC        93   JEAN            93001A12/05/25 14:05 SSB 14 Mhz  59  57  "
                                           "A. ABBAYE                       "));
    };
    ajout.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    return { demarrage, enregistrement, reference, ajout };
}

const vyr::bench::Inscription inscription("fenetre principale", [](const QString& dossierTravail) {
    std::vector<vyr::bench::Mesure> toutes = mesures(dossierTravail, 9999);
    for (auto& m : mesures(dossierTravail, 99999))
        toutes.push_back(std::move(m));
    return toutes;
});

} // namespace
