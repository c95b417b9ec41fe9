#include "ui/Main.h"
#include "Application.h"
#include "Branchements.h"
#include "PremierMessage.h"
#include "logstore/Demarrage.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "mesure/MesureDemarrage.h"
#include "platform/Clock.h"
#include "platform/RadiosModule.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/ReseauModule.h"
#include "radio/RadioControleur.h"
#include "ui/LiaisonRadio.h"

#include <QApplication>
#include <QTranslator>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTranslator qtFrench;
    vyr::preparerApplication(qtFrench);

    vyr::QtMessages boites;
    vyr::PremierMessage essai; // --premier-message: the first text on stdout, then leave
    const bool modeEssai = QApplication::arguments().contains(QLatin1String(vyr::PremierMessage::kOption));
    vyr::IMessages& messages = modeEssai ? static_cast<vyr::IMessages&>(essai) : boites;

    const QString dossier = vyr::Session::dossierDonneesParDefaut();
    // One copy per data folder, and what a crash left removed, before anything is read.
    const vyr::Demarrage::Preparation preparation
        = vyr::Demarrage::preparer(dossier, vyr::SettingsStore::cheminParDefaut());
    if (!preparation.refus.isEmpty()) {
        messages.inform(preparation.refus);
        return 1;
    }

    vyr::SettingsStore reglages(vyr::SettingsStore::cheminParDefaut());
    vyr::SystemClock horloge;
    vyr::Session session(dossier, reglages, messages, horloge);
    vyr::LogStore log(session);
    // The radio outlives the main window, which shows its readings. Hamlib is in a module of its
    // own, loaded only when the radio is switched on.
    vyr::RadiosModule radios;
    vyr::RadioControleur radio(radios);

    vyr::Main fenetre(session, log);
    boites.setParent(&fenetre);
    // Qt Network is loaded at the first download (a module of its own).
    vyr::TelechargeurModule telechargeur(&fenetre);
    auto* branchements = new vyr::Branchements(fenetre, session, log, telechargeur); // owned by the main window
    // A spot chosen in "Spots DID" also tunes the radio, when it is on.
    branchements->accorderRadio = [&radio](qint64 hz, const QString& mode) { radio.accorderMode(hz, mode); };
    // A QSO signalled to the node takes the radio's frequency when the radio answers.
    branchements->frequenceRadio = [&radio] { return radio.frequence(); };
    new vyr::LiaisonRadio(fenetre, session, radios, radio); // owned by the main window
    // A log that cannot be read ends the program once its message ("Erreur N° ...") is shown.
    QObject::connect(&log, &vyr::LogStore::chargementImpossible, &app, [](int numero) {
        QApplication::closeAllWindows();
        std::exit(numero);
    });
    // The benchmark's start option: leaves once the window has painted and the program is idle.
    if (vyr::MesureDemarrage::demandee(QCoreApplication::arguments()))
        new vyr::MesureDemarrage(&fenetre);
    fenetre.demarrer();
    if (modeEssai) {
        reglages.synchroniser();
        return essai.fin();
    }
    const int code = QApplication::exec();
    reglages.synchroniser();
    return code;
}
