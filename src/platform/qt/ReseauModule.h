#pragma once

#include "platform/Downloader.h"
#include "platform/NoeudCluster.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace vyr {

class ModuleDiffere;

// The downloads as the program uses them: the network module (Qt Network, with the system's
// proxy and Kerberos libraries) is loaded at the first download. Without the module, the
// answer is "unreachable" with the French reason, which the caller shows as for any failed
// download.
class TelechargeurModule : public IDownloader
{
public:
    static constexpr int kDelaiParDefautMs = 30000;

    explicit TelechargeurModule(QWidget* parent = nullptr);
    // The module given (tests).
    TelechargeurModule(QWidget* parent, ModuleDiffere& module);
    ~TelechargeurModule() override;

    Reponse get(const QUrl& url) override;

private:
    QPointer<QWidget> m_parent;
    ModuleDiffere& m_module;
    std::unique_ptr<IDownloader> m_telechargeur;
};

// A connection to a cluster node from the network module, loaded now if it is not yet; null
// with the French *raison when it cannot be.
std::unique_ptr<INoeudCluster> creerNoeudCluster(QString* raison);
std::unique_ptr<INoeudCluster> creerNoeudCluster(ModuleDiffere& module, QString* raison);

} // namespace vyr
