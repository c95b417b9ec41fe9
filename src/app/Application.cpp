#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The resources are linked from a static library: make sure they are registered.
static void initialiserRessources()
{
    Q_INIT_RESOURCE(resources);
}

namespace vyr {

void preparerApplication(QTranslator& qtFrancais)
{
    initialiserRessources();
    QApplication::setApplicationName(QStringLiteral("VYR_DID"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VYR_ID_APPLI));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vyr-did.svg")));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Standard buttons in French ("Oui", "Non", "OK").
    if (qtFrancais.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrancais);
}

} // namespace vyr
