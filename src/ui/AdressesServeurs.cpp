/*
 * Edits the four server addresses kept in the session settings. The constructor fills one line
 * edit per setting from the settings. accept checks every field and writes nothing unless all of
 * them pass. It then writes the four values in one call, synchronises the store, and closes the
 * dialog only if that succeeds.
 */
#include "AdressesServeurs.h"

#include "logstore/Session.h"
#include "platform/AdresseServeur.h"
#include "spots/AdresseNoeud.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyr {

namespace {

QLineEdit* champ(QWidget* parent, const char* nom, const QString& libelle, const QString& valeur)
{
    auto* c = new QLineEdit(valeur, parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setAccessibleName(libelle);
    c->setPlaceholderText(QStringLiteral("http://serveur"));
    c->setMinimumWidth(320);
    return c;
}

} // namespace

AdressesServeurs::AdressesServeurs(Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("AdressesServeurs"));
    setWindowTitle(QStringLiteral("Adresses des serveurs"));
    SettingsStore& r = session.reglages();
    // The fields show the stored values; nothing typed is saved until accept.
    m_liste = champ(this, "Serveur_Liste", kLibelleServeurListe, r.lire(Reglage::ServeurListe));
    m_cluster = champ(this, "Serveur_Cluster", kLibelleServeurCluster, r.lire(Reglage::ServeurCluster));
    m_reglement = champ(this, "Serveur_Reglement", kLibelleServeurReglement, r.lire(Reglage::ServeurReglement));
    m_spots = champ(this, "Serveur_Spots", kLibelleServeurSpots, r.lire(Reglage::ServeurSpots));
    m_spots->setPlaceholderText(QStringLiteral("serveur:7300"));

    auto* explication = new QLabel(QStringLiteral("Adresse de base de chaque serveur, sans chemin : "
                                                  "http://serveur ou http://serveur:8080 ;\n"
                                                  "pour les spots, le nœud DX-cluster sous la forme serveur:port.\n"
                                                  "Un champ vide laisse l'adresse non réglée."),
                                   this);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(kLibelleServeurListe + QStringLiteral(" :"), m_liste);
    formulaire->addRow(kLibelleServeurCluster + QStringLiteral(" :"), m_cluster);
    formulaire->addRow(kLibelleServeurReglement + QStringLiteral(" :"), m_reglement);
    formulaire->addRow(kLibelleServeurSpots + QStringLiteral(" :"), m_spots);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Enregistrer"));
    boutons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Enregistrer"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    boutons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Annuler"));
    // OK goes to the overridden accept, so validation runs before the dialog closes. Cancel closes
    // it without writing anything.
    connect(boutons, &QDialogButtonBox::accepted, this, &AdressesServeurs::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &AdressesServeurs::reject);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(explication);
    disposition->addLayout(formulaire);
    disposition->addWidget(boutons);
}

void AdressesServeurs::accept()
{
    struct Saisie
    {
        QLineEdit* champ;
        Reglage reglage;
        QString libelle;
        bool noeud; // host:port rather than http://
        QString valeur;
    };
    Saisie saisies[] = {
        { m_liste, Reglage::ServeurListe, kLibelleServeurListe, false, {} },
        { m_cluster, Reglage::ServeurCluster, kLibelleServeurCluster, false, {} },
        { m_reglement, Reglage::ServeurReglement, kLibelleServeurReglement, false, {} },
        { m_spots, Reglage::ServeurSpots, kLibelleServeurSpots, true, {} },
    };
    // Every address is checked before any is saved.
    for (Saisie& s : saisies) {
        // Http addresses pass through AdresseServeur::nettoyer and node addresses are only
        // trimmed. The resulting value is both the one checked and the one saved.
        s.valeur = s.noeud ? s.champ->text().trimmed() : AdresseServeur::nettoyer(s.champ->text());
        const bool valide = s.noeud ? AdresseNoeud::lire(s.valeur).has_value() : AdresseServeur::valide(s.valeur);
        // An empty value is always accepted and leaves the setting unset. At the first invalid
        // field, the message names its label and value, and the field gets focus with its text
        // selected. The return comes before any write, so the dialog stays open.
        if (!s.valeur.isEmpty() && !valide) {
            const QString forme = s.noeud
                ? QStringLiteral("L'adresse « %1 » n'est pas de la forme serveur:port : « %2 ».\n"
                                 "Écrivez-la sous la forme serveur:7300 (un nom ou une adresse IP, puis le port).\n"
                                 "Rien n'a été enregistré.")
                : QStringLiteral("L'adresse « %1 » n'est pas une adresse http:// simple : « %2 ».\n"
                                 "Écrivez-la sous la forme http://serveur ou "
                                 "http://serveur:8080, sans chemin.\nRien n'a été enregistré.");
            m_session.messages().inform(forme.arg(s.libelle, s.valeur));
            s.champ->setFocus();
            s.champ->selectAll();
            return;
        }
    }
    SettingsStore& r = m_session.reglages();
    // The addresses are written together, all old or all new.
    QList<SettingsStore::Valeur> valeurs;
    for (const Saisie& s : saisies)
        valeurs.append({ s.reglage, s.valeur });
    r.ecrire(valeurs);
    // If synchronising fails, QDialog::accept is skipped and the typed values stay in the fields.
    if (!r.synchroniser())
        return; // the store has told the operator; the dialog stays open with what was typed
    QDialog::accept();
}

} // namespace vyr
