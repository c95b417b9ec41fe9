// The printing module: Qt PrintSupport behind the platform's printing interface, loaded by the
// program at the first "Imprimer" (platform/qt/ImpressionModule.h).
#include "platform/impression/QtImpression.h"
#include "platform/qt/ModulesQt.h"

#include <QtPlugin>

namespace vyr {

class ModuleImpression : public QObject, public IModuleImpression
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.vyrdid.IModuleImpression/1")
    Q_INTERFACES(vyr::IModuleImpression)
public:
    std::unique_ptr<IImpression> creerImpression(QWidget* parent) override
    {
        return std::make_unique<QtImpression>(parent);
    }
};

} // namespace vyr

#include "ModuleImpression.moc"
