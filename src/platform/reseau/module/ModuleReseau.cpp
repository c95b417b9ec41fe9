// The network module: Qt Network behind the platform's download and cluster node interfaces,
// loaded by the program at the first download or when "Spots DID" opens
// (platform/qt/ReseauModule.h).
#include "platform/qt/ModulesQt.h"
#include "platform/reseau/QtDownloader.h"
#include "platform/reseau/QtNoeudCluster.h"

#include <QtPlugin>

namespace vyr {

class ModuleReseau : public QObject, public IModuleReseau
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.vyrdid.IModuleReseau/1")
    Q_INTERFACES(vyr::IModuleReseau)
public:
    std::unique_ptr<IDownloader> creerTelechargeur(QWidget* parent, int delaiMs) override
    {
        return std::make_unique<QtDownloader>(parent, delaiMs);
    }
    std::unique_ptr<INoeudCluster> creerNoeudCluster() override { return std::make_unique<QtNoeudCluster>(); }
};

} // namespace vyr

#include "ModuleReseau.moc"
