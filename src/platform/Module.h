#pragma once

#include <QMutex>
#include <QObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vyr {

// A part of the program that the first window does not need (the radio's Hamlib, printing, the
// network), built as a Qt plugin of its own and loaded the first time it is asked for, so that
// a start maps none of its libraries. The program talks to it only through the platform
// interface its root object implements (Q_DECLARE_INTERFACE); a module that cannot be loaded
// gives a French reason, and the caller carries on without it.
//
// The module file is looked for beside the executable (the build tree) and then in the modules
// folder of an installed program (../lib/vyr-did seen from the program's folder). Loading is
// safe from any thread and happens once; a module once loaded stays for the life of the process.
class ModuleDiffere
{
public:
    // nom: the file's name without its suffix ("vyr_module_radio"); role: what it brings, as
    // the operator reads it after "Le module " ("de la radio (Hamlib)").
    ModuleDiffere(const QString& nom, const QString& role);
    ModuleDiffere(const QString& nom, const QString& role, const QStringList& dossiers);
    // What the operator reads when the module cannot be loaded, for a module whose window says it
    // its own way: from the module's file name, the folders looked in and the cause (empty when
    // the file is in none of them).
    using Message = std::function<QString(const QString& fichier, const QStringList& dossiers, const QString& cause)>;
    ModuleDiffere(const QString& nom, const QStringList& dossiers, Message message);
    ~ModuleDiffere();

    // Its root object, loaded at the first call; null with a French *raison when it cannot be.
    QObject* racine(QString* raison);
    template <class Interface> Interface* interface(QString* raison)
    {
        QObject* objet = racine(raison);
        if (!objet)
            return nullptr;
        auto* i = qobject_cast<Interface*>(objet);
        if (!i && raison)
            *raison = refus(QStringLiteral("le fichier %1 n'est pas le bon module").arg(m_chemin));
        return i;
    }
    // True once racine() has been asked for and succeeded.
    bool charge() const;

    // Where the program's modules are looked for: its own folder, then the installed modules'.
    static QStringList dossiersParDefaut();
    // Folders looked in first by every module created afterwards (a test's build folder).
    static void ajouterDossierParDefaut(const QString& dossier);

private:
    QString refus(const QString& cause) const;

    QString m_nom;
    QString m_role;
    QStringList m_dossiers;
    Message m_message;
    QString m_chemin;
    mutable QMutex m_verrou;
    std::unique_ptr<QPluginLoader> m_chargeur;
    QObject* m_racine = nullptr;
    QString m_raison;
    bool m_essaye = false;
};

} // namespace vyr
