#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/qt/QtMessages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VYR_DID"));

    // Standard buttons in French ("Oui", "Non", "OK").
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    vyr::SettingsStore reglages(vyr::SettingsStore::cheminParDefaut());
    vyr::QtMessages messages;
    vyr::SystemClock horloge;
    vyr::Session session(vyr::Session::dossierDonneesParDefaut(), reglages, messages, horloge);

    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("  VYR_DID Diplôme des Abbayes Françaises   Revision ") + vyr::kVersion);
    fenetre.resize(1000, 700);
    fenetre.show();
    messages.setParent(&fenetre);
    return app.exec();
}
