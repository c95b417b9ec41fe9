#include "Graphiques.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace vyr::Graphiques {

QString nomModule()
{
    return QStringLiteral(VYR_MODULE_GRAPHIQUES);
}

QStringList dossiersParDefaut()
{
    const QDir programme(QCoreApplication::applicationDirPath());
    return { programme.path(), QDir::cleanPath(programme.filePath(QStringLiteral(VYR_MODULES_RELATIF))) };
}

IGraphiques* charger(const QStringList& dossiers, QString* erreur)
{
    // Once loaded the module stays: the charts it made live in the windows.
    static IGraphiques* charge = nullptr;
    if (charge)
        return charge;
    QString raison = QStringLiteral("il est introuvable");
    for (const QString& dossier : dossiers) {
        const QString chemin = QDir(dossier).filePath(nomModule());
        if (!QFileInfo::exists(chemin))
            continue;
        QPluginLoader chargeur(chemin);
        QObject* racine = chargeur.instance();
        charge = qobject_cast<IGraphiques*>(racine);
        if (charge)
            return charge;
        raison = chargeur.errorString();
        if (racine)
            chargeur.unload();
    }
    if (erreur)
        *erreur = QStringLiteral("Les graphiques ne peuvent pas s'afficher : le module %1 (%2) n'a pas pu être "
                                 "chargé : %3.\nLes chiffres restent lisibles dans les tableaux.")
                      .arg(nomModule(), dossiers.join(QStringLiteral(", ")), raison);
    return nullptr;
}

} // namespace vyr::Graphiques
