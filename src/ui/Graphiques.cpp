#include "Graphiques.h"

#include "platform/Module.h"

#include <QFileInfo>

#include <memory>

namespace vyr::Graphiques {

QString nomModule()
{
    return QStringLiteral(VYR_MODULE_GRAPHIQUES);
}

QStringList dossiersParDefaut()
{
    return ModuleDiffere::dossiersParDefaut();
}

IGraphiques* charger(const QStringList& dossiers, QString* erreur)
{
    // Once loaded the module stays: the charts it made live in the windows. One that could not be
    // loaded is looked for again at the next opening (it may have been put back meanwhile).
    static std::unique_ptr<ModuleDiffere> module;
    if (!module || !module->charge()) {
        module = std::make_unique<ModuleDiffere>(
            QFileInfo(nomModule()).completeBaseName(), dossiers,
            [](const QString& fichier, const QStringList& ou, const QString& cause) {
                return QStringLiteral("Les graphiques ne peuvent pas s'afficher : le module %1 (%2) n'a pas pu être "
                                      "chargé : %3.\nLes chiffres restent lisibles dans les tableaux.")
                    .arg(fichier, ou.join(QStringLiteral(", ")),
                         cause.isEmpty() ? QStringLiteral("il est introuvable") : cause);
            });
    }
    return module->interface<IGraphiques>(erreur);
}

} // namespace vyr::Graphiques
