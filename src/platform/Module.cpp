/*
 * Finds and loads a module plugin the first time it is asked for. racine() searches the folders in
 * order for the first file named nom plus the platform suffix, loads it with QPluginLoader, and
 * keeps either the root object or the French refusal. The attempt runs once under the mutex, so
 * every later call, from any thread, gets the same object or the same reason. The default folders
 * are those added by ajouterDossierParDefaut, then the program's folder and the modules folder
 * relative to it.
 */
#include "Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace vyr {

namespace {

// The list is read by dossiersParDefaut at each construction. A folder added later therefore does
// not reach modules already built.
QStringList& dossiersAjoutes()
{
    static QStringList dossiers;
    return dossiers;
}

// The suffix CMake gives a module library.
QString suffixe()
{
#if defined(Q_OS_WIN)
    return QStringLiteral(".dll");
#else
    return QStringLiteral(".so");
#endif
}

} // namespace

ModuleDiffere::ModuleDiffere(const QString& nom, const QString& role)
    : ModuleDiffere(nom, role, dossiersParDefaut())
{
}

ModuleDiffere::ModuleDiffere(const QString& nom, const QString& role, const QStringList& dossiers)
    : m_nom(nom)
    , m_role(role)
    , m_dossiers(dossiers)
{
}

ModuleDiffere::ModuleDiffere(const QString& nom, const QStringList& dossiers, Message message)
    : m_nom(nom)
    , m_dossiers(dossiers)
    , m_message(std::move(message))
{
}

// The plugin is not unloaded: objects it made may still be alive.
ModuleDiffere::~ModuleDiffere() = default;

QStringList ModuleDiffere::dossiersParDefaut()
{
    // Added folders come first, so a test's build folder wins over the program's own.
    QStringList dossiers = dossiersAjoutes();
    const QString programme = QCoreApplication::applicationDirPath();
    // An empty program folder adds nothing, which leaves only the added folders.
    if (!programme.isEmpty()) {
        dossiers << programme;
        dossiers << QDir::cleanPath(programme + QStringLiteral("/" VYR_MODULES_RELATIF));
    }
    return dossiers;
}

void ModuleDiffere::ajouterDossierParDefaut(const QString& dossier)
{
    dossiersAjoutes().append(dossier);
}

bool ModuleDiffere::charge() const
{
    QMutexLocker verrou(&m_verrou);
    return m_racine != nullptr;
}

QString ModuleDiffere::refus(const QString& cause) const
{
    if (m_message)
        return m_message(m_nom + suffixe(), m_dossiers, cause);
    // An empty cause means no folder held the file. The message then names the file, such as
    // "vyr_module_radio.so", and the folders searched, joined by ", ".
    const QString pourquoi = !cause.isEmpty() ? cause
                                              : QStringLiteral("le fichier %1 est introuvable (cherché dans %2)")
                                                    .arg(m_nom + suffixe(), m_dossiers.join(QStringLiteral(", ")));
    return QStringLiteral("Le module %1 n'a pas pu être chargé : %2.\n"
                          "Cette fonction n'est pas disponible ; le reste du programme fonctionne.")
        .arg(m_role, pourquoi);
}

QObject* ModuleDiffere::racine(QString* raison)
{
    QMutexLocker verrou(&m_verrou);
    // m_essaye makes a failure final too: a file that appears later is never looked for again.
    if (!m_essaye) {
        m_essaye = true;
        for (const QString& dossier : std::as_const(m_dossiers)) {
            const QString chemin = QDir(dossier).filePath(m_nom + suffixe());
            // The first existing file wins, even if loading it then fails.
            if (QFileInfo(chemin).isFile()) {
                m_chemin = chemin;
                break;
            }
        }
        if (m_chemin.isEmpty()) {
            m_raison = refus(QString());
        } else {
            m_chargeur = std::make_unique<QPluginLoader>(m_chemin);
            m_racine = m_chargeur->instance();
            if (!m_racine)
                m_raison = refus(m_chargeur->errorString());
        }
    }
    // *raison is written only on failure; on success the caller's string is left untouched.
    if (!m_racine && raison)
        *raison = m_raison;
    return m_racine;
}

} // namespace vyr
