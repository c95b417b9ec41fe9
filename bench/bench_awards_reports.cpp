// Opening the award window, an award list, the contacted list and the map on a full log: what
// the operator waits for between the menu choice and the painted window. Each run builds the
// window, shows it and returns once it has painted; the window is closed outside the timing.
// Each result is checked against the domain's own figures, and a message shown fails the run.
#include "Bench.h"

#include "awards/Diplome.h"
#include "awards/ListeDiplome.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "reports/CarteDepartements.h"
#include "reports/ListeContactes.h"
#include "ui/Aff_Contacte.h"
#include "ui/Carte_Acti_DID.h"
#include "ui/Diplomes_Mixtes.h"
#include "ui/Liste_HF.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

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
    // No window of this group asks or tells anything on a readable log.
    vyr::bench::MessagesInterdits messages;
    vyr::SystemClock horloge;
    vyr::Session session;
    QStringList lignes;
    QByteArray octets;
    std::unique_ptr<QWidget> fenetre;
};

QString texte(QWidget* w, const char* nom)
{
    if (auto* l = w->findChild<QLabel*>(QLatin1String(nom)))
        return l->text();
    if (auto* e = w->findChild<QLineEdit*>(QLatin1String(nom)))
        return e->text();
    qFatal("no control %s", nom);
}

void verifier(const QString& obtenu, const QString& attendu, const QString& quoi)
{
    if (obtenu != attendu)
        qFatal("%s: shows \"%s\", expected \"%s\"", qPrintable(quoi), qPrintable(obtenu), qPrintable(attendu));
}

// creer builds the window; controle checks what it shows once painted.
template <class Creer, class Controle>
vyr::bench::Mesure ouvrir(const QString& nom, const std::shared_ptr<Contexte>& c, const QString& dossier, Creer creer,
                          Controle controle)
{
    vyr::bench::Mesure m;
    m.nom = nom;
    m.repetitions = c->lignes.size() > 50000 ? 7 : 11;
    m.preparer = [c] { c->fenetre.reset(); };
    m.operation = [c, creer, controle, nom] {
        c->fenetre.reset(creer(c->session));
        vyr::bench::montrerEtPeindre(c->fenetre.get());
        controle(c->fenetre.get());
    };
    m.plancher = [c, dossier] { vyr::bench::plancherFichier(dossier, c->octets); };
    return m;
}

std::vector<vyr::bench::Mesure> mesures(const QString& racine, int n)
{
    const QString dossier = QDir(racine).filePath(QStringLiteral("rapports%1").arg(n));
    QDir().mkpath(dossier);
    auto c = std::make_shared<Contexte>(dossier);
    c->lignes = vyr::bench::genererLog(n, c->session.cheminLog());
    c->octets = vyr::TextFile::joinLines(c->lignes);
    const QString taille = QStringLiteral(", %1 QSO").arg(n);

    // The expected figures, from the domain alone.
    const QString classe = QStringLiteral("Diplome Chasseur Mixte");
    const QString nombre250
        = vyr::Diplome::rangs(classe, vyr::Diplome::decompter(classe, c->lignes)).at(3).nombreReferences;
    const QString titreListe = QStringLiteral("Diplome Chasseur Mixte 250 Abbayes");
    const int entrees = static_cast<int>(vyr::ListeDiplome::entrees(titreListe, c->lignes).size());
    const vyr::ListeContactes::Contactes contactes = vyr::ListeContactes::calculer(c->lignes);
    const vyr::CarteDepartements::Carte carte = vyr::CarteDepartements::calculer(c->lignes);

    std::vector<vyr::bench::Mesure> m;
    m.push_back(ouvrir(
        QStringLiteral("Diplomes_Mixtes mixte, construite, montrée et peinte") + taille, c, dossier,
        [](vyr::Session& s) { return new vyr::Diplomes_Mixtes(s, QStringLiteral("Diplome Chasseur Mixte"), {}); },
        [nombre250](QWidget* w) {
            verifier(texte(w, "Nombre_Ref_250"), nombre250, QStringLiteral("Nombre_Ref_250"));
        }));
    m.push_back(ouvrir(
        QStringLiteral("Liste_HF mixte 250, construite, montrée et peinte") + taille, c, dossier,
        [titreListe](vyr::Session& s) { return new vyr::Liste_HF(s, titreListe); },
        [entrees](QWidget* w) {
            verifier(texte(w, "Label_Compte"), vyr::ListeDiplome::texteCompte(entrees), QStringLiteral("Label_Compte"));
        }));
    m.push_back(ouvrir(
        QStringLiteral("Aff_Contacte, construite, montrée et peinte") + taille, c, dossier,
        [](vyr::Session& s) { return new vyr::Aff_Contacte(s); },
        [contactes](QWidget* w) {
            verifier(texte(w, "Compt_C"), QString::number(contactes.qso), QStringLiteral("Compt_C"));
            verifier(texte(w, "Compt_V"), QString::number(contactes.confirmes), QStringLiteral("Compt_V"));
        }));
    m.push_back(ouvrir(
        QStringLiteral("Carte_Acti_DID, construite, montrée et peinte") + taille, c, dossier,
        [](vyr::Session& s) { return new vyr::Carte_Acti_DID(s); },
        [carte](QWidget* w) {
            verifier(texte(w, "Nb_Ncont"), vyr::CarteDepartements::texteNcont(carte.n), QStringLiteral("Nb_Ncont"));
        }));
    // The last window is closed before the next size is generated.
    m.back().preparer = [c] { c->fenetre.reset(); };
    return m;
}

const vyr::bench::Inscription inscription("fenetres diplomes et rapports", [](const QString& racine) {
    std::vector<vyr::bench::Mesure> toutes = mesures(racine, 9999);
    for (auto& m : mesures(racine, 99999))
        toutes.push_back(std::move(m));
    return toutes;
});

} // namespace
