// What the operator waits for in the main window, inside a running process (the start-up of the
// program as a new process is in bench_demarrage.cpp): the window built, started and painted, and
// the save, the modification and the deletion of one QSO, from "Oui" to the QSO list painted again
// and idle (rewrite of the log, list model from the new lines, last line selected, panel reset).
// Each is shown beside the floor (the log's bytes written with a flush to disk, read back and
// checked) and its goal. Every run starts from the generated log; every result is checked.
#include "Bench.h"

#include "entry/Verifications.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Prenoms.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "ui/Main.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

// The save asks its one question, answered yes; any other question or message stops the
// benchmark, so that a refused save is never timed as a quick one.
class Messages : public vyr::IMessages
{
public:
    void inform(const QString& t) override { qFatal("message: %s", qPrintable(t)); }
    bool ask(const QString& t) override
    {
        if (t != QStringLiteral("Voulez vous enregistrer ces données ?")
            && t != QStringLiteral("Voulez vous Supprimer ce QSO ?"))
            qFatal("question: %s", qPrintable(t));
        return true;
    }
};

// "Oui" answered, then the wait the operator sees: until the QSO list has painted again and no
// event is left to handle.
void cliquerEtAttendreLaListe(vyr::Main* main, const char* bouton)
{
    auto* liste = main->findChild<QAbstractItemView*>(QStringLiteral("Liste_DID"));
    vyr::bench::peindreApres(liste->viewport(),
                             [main, bouton] { main->findChild<QPushButton*>(QLatin1String(bouton))->click(); });
    QCoreApplication::processEvents();
}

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
    Messages messages;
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
    demarrage.nom = QStringLiteral("Main construite, démarrée (journal chargé), montrée et peinte, ") + taille;
    demarrage.repetitions = n > 50000 ? 5 : 11;
    demarrage.preparer = [p] {
        p->main.reset();
        QCoreApplication::processEvents();
    };
    demarrage.operation = [p, n] {
        p->main = std::make_unique<vyr::Main>(*p->session, *p->log);
        vyr::bench::peindreApres(p->main.get(), [p] { p->main->demarrer(); });
        if (p->log->lignes().size() != n)
            qFatal("the log was not loaded");
    };
    demarrage.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    // The goal of the saves the operator waits for, beside their ratio to the floor.
    const QString objectif = QStringLiteral(" [objectif ≤ 2,5× à 9999 QSO]");
    vyr::bench::Mesure enregistrement;
    enregistrement.nom = QStringLiteral("Valide_A, ajout: « Oui » -> liste repeinte et inactive, ") + taille + objectif;
    enregistrement.repetitions = n > 50000 ? 7 : 15;
    enregistrement.preparer = [p, chemin, dossier] {
        // The log as generated, no first-name list, the window on it, a complete QSO in the panel.
        if (!vyr::TextFile::remplacer(chemin, p->octets, QStringLiteral("Temporaire.txt")))
            qFatal("cannot restore the log");
        QFile::remove(QDir(dossier).filePath(vyr::Prenoms::kNomFichier));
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
    enregistrement.operation = [p, n] {
        cliquerEtAttendreLaListe(p->main.get(), "Valide_A");
        const QStringList& lignes = p->log->lignes();
        if (lignes.size() != n + 1 || std::none_of(lignes.begin(), lignes.end(), [](const QString& l) {
                return l.startsWith(QLatin1String("Q9ABC "));
            }))
            qFatal("the QSO was not saved");
    };
    enregistrement.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    // The same save for a station the first-name list already holds under that name: the list
    // is left as it is.
    vyr::bench::Mesure connue = enregistrement;
    connue.nom = QStringLiteral("Valide_A, ajout, station déjà connue sous ce prénom, ") + taille + objectif;
    connue.preparer = [dossier, preparer = enregistrement.preparer] {
        preparer();
        if (!vyr::TextFile::remplacer(QDir(dossier).filePath(vyr::Prenoms::kNomFichier),
                                      QByteArrayLiteral("Q9ABC        93 JEAN\r\n"), QStringLiteral("Temporaire.txt")))
            qFatal("cannot write the first-name list");
    };

    // The modification of the QSO in the middle of the log: chosen in the list, F2, a remark
    // changed, "Oui" to the question; its station is known under its first name.
    const int milieu = n / 2;
    QString ligneMilieu;
    {
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly))
            ligneMilieu = vyr::TextFile::splitLines(f.readAll()).at(milieu);
    }
    auto remettre = [p, chemin, dossier, ligneMilieu] {
        if (!vyr::TextFile::remplacer(chemin, p->octets, QStringLiteral("Temporaire.txt")))
            qFatal("cannot restore the log");
        const QString enregistrement = vyr::Prenoms::enregistrement(
            vyr::lireChampNet(ligneMilieu, vyr::Ligne_QSO::Ind), vyr::lireChampNet(ligneMilieu, vyr::Ligne_QSO::Dpt),
            vyr::lireChampNet(ligneMilieu, vyr::Ligne_QSO::Prenom));
        if (!vyr::TextFile::remplacerLignes(QDir(dossier).filePath(vyr::Prenoms::kNomFichier), { enregistrement },
                                            QStringLiteral("Temporaire.txt")))
            qFatal("cannot write the first-name list");
        if (!p->main) {
            p->main = std::make_unique<vyr::Main>(*p->session, *p->log);
            vyr::bench::peindreApres(p->main.get(), [p] { p->main->demarrer(); });
        } else {
            p->log->Charger_Log();
        }
    };
    vyr::bench::Mesure modification;
    modification.nom
        = QStringLiteral("Valide_A, modification: « Oui » -> liste repeinte et inactive, ") + taille + objectif;
    modification.repetitions = enregistrement.repetitions;
    modification.preparer = [p, remettre, milieu] {
        remettre();
        p->main->selectionnerQso(milieu);
        auto* liste = p->main->findChild<QAbstractItemView*>(QStringLiteral("Liste_DID"));
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QCoreApplication::sendEvent(liste, &f2);
        auto* rem = p->main->findChild<QLineEdit*>(QStringLiteral("Rem_A"));
        if (!rem->isEnabled())
            qFatal("the QSO is not being modified");
        rem->setText(QStringLiteral("MODIFIE"));
        QCoreApplication::processEvents();
    };
    modification.operation = [p, n, milieu] {
        cliquerEtAttendreLaListe(p->main.get(), "Valide_A");
        const QStringList& lignes = p->log->lignes();
        if (lignes.size() != n || p->log->derniereLigneEcrite() != milieu
            || vyr::lireChampNet(lignes.at(milieu), vyr::Ligne_QSO::Rem) != QLatin1String("MODIFIE"))
            qFatal("the QSO was not modified");
    };
    modification.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    // The deletion of the same QSO: chosen in the list, "Supprimer un QSO", "Oui".
    vyr::bench::Mesure suppression;
    suppression.nom
        = QStringLiteral("Annule_Saisie, suppression: « Oui » -> liste repeinte et inactive, ") + taille + objectif;
    suppression.repetitions = enregistrement.repetitions;
    suppression.preparer = [p, remettre, milieu] {
        remettre();
        p->main->selectionnerQso(milieu);
        QCoreApplication::processEvents();
    };
    suppression.operation = [p, n, ligneMilieu] {
        cliquerEtAttendreLaListe(p->main.get(), "Annule_Saisie");
        const QStringList& lignes = p->log->lignes();
        if (lignes.size() != n - 1 || lignes.contains(ligneMilieu))
            qFatal("the QSO was not deleted");
    };
    suppression.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    // Enter in the reference field reads the whole log for the same abbey on the same band.
    vyr::bench::Mesure reference;
    reference.nom = QStringLiteral("Ref_A, lecture du journal (abbaye déjà contactée ?), ") + taille;
    reference.operation = [chemin] {
        const vyr::DejaContacte d
            = vyr::Verif_Deja_Contacte_Fichier(chemin, QStringLiteral("ZZ999Z"), QStringLiteral("14 Mhz"));
        if (d.trouve != 0)
            qFatal("an abbey never contacted was found");
    };
    reference.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    // The same save without the window: the log store's part alone, for comparison. A store of
    // its own, that no window listens to, loaded from the log as the window's store is before a
    // save (a store that did not write the log it finds reads it line by line instead).
    vyr::bench::Mesure ajout;
    ajout.nom = QStringLiteral("Ajouter_QSO seul (sans fenêtre), ") + taille;
    ajout.repetitions = enregistrement.repetitions;
    auto seul = std::make_shared<std::unique_ptr<vyr::LogStore>>();
    ajout.preparer = [p, chemin, dossier, seul] {
        if (!vyr::TextFile::remplacer(chemin, p->octets, QStringLiteral("Temporaire.txt")))
            qFatal("cannot restore the log");
        QFile::remove(QDir(dossier).filePath(vyr::Prenoms::kNomFichier));
        if (!*seul)
            *seul = std::make_unique<vyr::LogStore>(*p->session);
        if ((*seul)->Charger_Log() != vyr::LogStore::Chargement::Ok)
            qFatal("cannot load the log");
    };
    ajout.operation = [seul] {
        const bool fait = (*seul)->Ajouter_QSO(
            QStringLiteral("Q9ABC        93   JEAN            93001A12/05/25 14:05 SSB 14 Mhz  59  57  "
                           "A. ABBAYE                       "));
        if (!fait)
            qFatal("Ajouter_QSO failed");
    };
    ajout.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    // What any window must do after a save besides writing the file: draw its list again. The
    // same window, the same lines, the list's area redrawn whole (as a save redraws it), nothing
    // else; beside it the floor of the saves, so that the two can be added.
    vyr::bench::Mesure dessin;
    dessin.nom = QStringLiteral("la liste seule redessinée (mêmes lignes, même fenêtre), ") + taille;
    dessin.repetitions = enregistrement.repetitions;
    dessin.preparer = [p] {
        if (!p->main) {
            p->main = std::make_unique<vyr::Main>(*p->session, *p->log);
            vyr::bench::peindreApres(p->main.get(), [p] { p->main->demarrer(); });
        }
        QCoreApplication::processEvents();
    };
    dessin.operation = [p] {
        auto* liste = p->main->findChild<QAbstractItemView*>(QStringLiteral("Liste_DID"));
        vyr::bench::peindreApres(liste->viewport(), [liste] { liste->viewport()->update(); });
        QCoreApplication::processEvents();
    };
    dessin.plancher = [p, dossier] { vyr::bench::plancherFichier(dossier, p->octets); };

    return { demarrage, enregistrement, connue, reference, ajout, modification, suppression, dessin };
}

const vyr::bench::Inscription inscription("fenetre principale", [](const QString& dossierTravail) {
    std::vector<vyr::bench::Mesure> toutes = mesures(dossierTravail, 9999);
    for (auto& m : mesures(dossierTravail, 99999))
        toutes.push_back(std::move(m));
    return toutes;
});

} // namespace
