// VYR_DID_web: the cluster and rules windows, with the browser engine, in a process apart from
// the logbook (which starts it; see webviews/ProtocoleWeb.h).
#include "LiaisonLogbook.h"
#include "ui/web/Cluster.h"
#include "ui/web/Reglement.h"
#include "webviews/ProtocoleWeb.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    // The browser engine shares its drawing context; it must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VYR_DID"));

    const std::optional<vyr::ProtocoleWeb::Demande> demande
        = vyr::ProtocoleWeb::lireArguments(QApplication::arguments().mid(1));
    if (!demande) {
        std::fputs("VYR_DID_web est lancé par VYR_DID : VYR_DID_web cluster <serveur> <bande> | "
                   "VYR_DID_web reglement <serveur>\n",
                   stderr);
        return 2;
    }

    vyr::LiaisonLogbook liaison;
    std::unique_ptr<QWidget> fenetre;
    if (demande->fenetre == vyr::ProtocoleWeb::Fenetre::Cluster) {
        auto* cluster = new vyr::Cluster(demande->serveur, demande->bande, liaison);
        QObject::connect(cluster, &vyr::Cluster::bandeChoisie, &liaison,
                         [&liaison](int bande) { liaison.envoyer(vyr::ProtocoleWeb::ligneBande(bande)); });
        fenetre.reset(cluster);
    } else {
        fenetre.reset(new vyr::Reglement(demande->serveur, liaison));
    }
    QObject::connect(&liaison, &vyr::LiaisonLogbook::montrer, fenetre.get(), [&fenetre] {
        fenetre->showNormal();
        fenetre->raise();
        fenetre->activateWindow();
    });
    QObject::connect(&liaison, &vyr::LiaisonLogbook::fermee, &app, &QApplication::quit);
    fenetre->show();
    liaison.envoyer(vyr::ProtocoleWeb::lignePrete());
    return QApplication::exec();
}
