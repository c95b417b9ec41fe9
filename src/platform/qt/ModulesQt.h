#pragma once

#include "platform/Downloader.h"
#include "platform/Impression.h"
#include "platform/Module.h"
#include "platform/NoeudCluster.h"

#include <QObject>
#include <QWidget>

#include <memory>

namespace vyr {

// The root object of the printing module (Qt PrintSupport and the system's printing).
class IModuleImpression
{
public:
    virtual ~IModuleImpression() = default;
    // The printer dialog shows over parent.
    virtual std::unique_ptr<IImpression> creerImpression(QWidget* parent) = 0;
};

// The root object of the network module (Qt Network): the downloads and the cluster node.
class IModuleReseau
{
public:
    virtual ~IModuleReseau() = default;
    // Its progress dialog shows over parent; it gives up after delaiMs without a byte.
    virtual std::unique_ptr<IDownloader> creerTelechargeur(QWidget* parent, int delaiMs) = 0;
    virtual std::unique_ptr<INoeudCluster> creerNoeudCluster() = 0;
};

namespace modules {

// The program's two modules of the Qt platform, each loaded once, on first use.
ModuleDiffere& impression();
ModuleDiffere& reseau();

} // namespace modules

} // namespace vyr

Q_DECLARE_INTERFACE(vyr::IModuleImpression, "fr.vyrdid.IModuleImpression/1")
Q_DECLARE_INTERFACE(vyr::IModuleReseau, "fr.vyrdid.IModuleReseau/1")
