/*
 * Ties the radio controller to the main window. A permanent label in the status bar mirrors the
 * controller's status, with its reason as the tooltip. Each reading the controller gives is turned
 * into a band and a log mode and passed to the main window. A "Radio…" entry is added to the
 * Options menu when that menu exists. appliquerReglages starts or stops the controller from the
 * settings, and ouvrirReglages wraps the settings dialog between a stop and a fresh apply.
 */
#include "LiaisonRadio.h"

#include "Main.h"
#include "ReglagesRadio.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "platform/Messages.h"
#include "radio/RadioBandeMode.h"
#include "radio/RadioControleur.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace vyr {

LiaisonRadio::LiaisonRadio(Main& main, Session& session, const IRadios& radios, RadioControleur& controleur)
    : QObject(&main)
    , m_main(main)
    , m_session(session)
    , m_radios(radios)
    , m_controleur(controleur)
    , m_statut(new QLabel(controleur.statut(), &main))
{
    m_statut->setObjectName(QStringLiteral("Radio_Etat"));
    m_statut->setAccessibleDescription(QStringLiteral("État de la radio"));
    m_statut->setTextFormat(Qt::PlainText);
    main.statusBar()->addPermanentWidget(m_statut);
    connect(&controleur, &RadioControleur::statutChange, this, [this](const QString& statut) {
        m_statut->setText(statut);
        m_statut->setToolTip(m_controleur.raison());
    });
    connect(&controleur, &RadioControleur::lu, this, &LiaisonRadio::lu);

    // The entry is added only when a menu named "Mnu_Options" is found; without it the radio still
    // runs on the stored settings.
    if (auto* options = main.findChild<QMenu*>(QStringLiteral("Mnu_Options"))) {
        QAction* radio = options->addAction(QStringLiteral("&Radio…"));
        radio->setObjectName(QStringLiteral("Mnu_Radio"));
        connect(radio, &QAction::triggered, this, &LiaisonRadio::ouvrirReglages);
    }
    appliquerReglages();
}

void LiaisonRadio::appliquerReglages()
{
    const SettingsStore& r = m_session.reglages();
    bool ok = false;
    const int modele = r.lire(Reglage::RadioModele).toInt(&ok);
    // The radio stays off unless RadioActive is exactly "Oui" and the model is a positive whole
    // number: an empty or non-numeric model fails the conversion, and "0" is refused as well.
    if (r.lire(Reglage::RadioActive) != QLatin1String("Oui") || !ok || modele <= 0) {
        m_controleur.arreter();
        return;
    }
    // The radio's library is loaded now, the first time it is needed; without it the radio stays
    // off and the operator is told why.
    if (!moduleDisponible()) {
        m_controleur.arreter();
        return;
    }
    ConfigRadio config;
    config.modele = modele;
    config.port = r.lire(Reglage::RadioPort).trimmed();
    // An unreadable speed converts to 0, and a negative one is raised to 0.
    config.vitesse = qMax(0, r.lire(Reglage::RadioVitesse).toInt());
    m_controleur.demarrer(config);
}

bool LiaisonRadio::moduleDisponible()
{
    QString raison;
    if (m_radios.disponible(&raison))
        return true;
    m_session.messages().inform(raison);
    return false;
}

void LiaisonRadio::ouvrirReglages()
{
    if (!moduleDisponible())
        return; // no list of radios to choose from
    m_controleur.arreter();
    ReglagesRadio dialogue(m_session, m_radios, &m_main);
    dialogue.exec();
    // The settings are applied whatever the dialog ended with, so a cancelled dialog restarts the
    // radio under its previous settings.
    appliquerReglages();
}

void LiaisonRadio::lu(qint64 hz, const QString& mode)
{
    m_main.suivreRadio(bandeDeFrequence(hz), modeDuLog(mode));
}

} // namespace vyr
