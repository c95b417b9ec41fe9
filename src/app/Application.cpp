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
    // The packaged drawing rendered at the sizes a window manager asks for: no SVG to read at start.
    QIcon icone;
    for (int cote : { 16, 32, 48, 64 })
        icone.addFile(QStringLiteral(":/icone/vyr-did-%1.png").arg(cote), QSize(cote, cote));
    QApplication::setWindowIcon(icone);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Standard buttons in French ("Oui", "Non", "OK").
    if (qtFrancais.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrancais);
}

} // namespace vyr
