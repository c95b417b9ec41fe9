/*
 * Runs one web window as a child process and keeps the logbook told of its life. ouvrir either
 * writes a "montrer" line to the child already held or builds a ProtocoleWeb::Demande from the
 * settings and starts a new QProcess. lireSortie reads the child's output in whole lines and
 * traiter dispatches each one: it marks the window ready, stores the cluster band or passes a
 * message on. When the child ends, the finished handler picks the operator's message by whether
 * "prete" was ever read, and finir lets the process object go; fermer is the synchronous way out
 * and gives no message. m_processus is non-null exactly while a child is held, and m_prete goes
 * back to false each time m_processus is set or cleared.
 */
#include "ProcessusWeb.h"

#include "PagesWeb.h"
#include "logstore/Session.h"

#include <QDir>
#include <QFileInfo>

// Where the package puts VYR_DID_web, seen from the folder of VYR_DID (set by the build from
// the install folders).
#ifndef VYR_WEB_RELATIF
#define VYR_WEB_RELATIF "../libexec/vyr-did"
#endif

namespace vyr {

namespace {

const QString kReste = QStringLiteral("\nLe reste du programme fonctionne normalement.");

bool executable(const QString& chemin)
{
    const QFileInfo f(chemin);
    // A directory with its execute bit set does not count: it must be a file.
    return f.isFile() && f.isExecutable();
}

} // namespace

ProcessusWeb::ProcessusWeb(Session& session, ProtocoleWeb::Fenetre fenetre, const QString& programme, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_fenetre(fenetre)
    , m_programme(programme)
{
}

ProcessusWeb::~ProcessusWeb()
{
    fermer();
}

bool ProcessusWeb::fermer()
{
    if (!m_processus)
        return true;
    // m_processus is cleared before the wait, so enCours() is already false while the child is
    // leaving.
    QProcess* processus = m_processus;
    m_processus = nullptr;
    m_prete = false;
    // Disconnected first, so the finished signal that waitForFinished may deliver never reaches
    // the handler set in ouvrir, and no message or termine comes of it.
    processus->disconnect(this);
    processus->closeWriteChannel();
    // Clean means it left within m_delaiFermeture, with a normal exit and code 0.
    bool propre = processus->waitForFinished(m_delaiFermeture) && processus->exitStatus() == QProcess::NormalExit
        && processus->exitCode() == 0;
    // Still running means the wait above timed out.
    if (processus->state() != QProcess::NotRunning) {
        processus->kill();
        processus->waitForFinished(m_delaiFermeture);
        propre = false;
    }
    delete processus;
    return propre;
}

QString ProcessusWeb::trouverProgramme(const QString& dossierExecutable)
{
    const QDir dossier(dossierExecutable);
    // Tried in order, first hit wins. With the default relative folder and "/usr/bin", the second
    // try is "/usr/bin/../libexec/vyr-did/VYR_DID_web", which cleanPath turns into
    // "/usr/libexec/vyr-did/VYR_DID_web".
    for (const QString& chemin :
         { dossier.filePath(kNomProgramme), dossier.filePath(QStringLiteral(VYR_WEB_RELATIF "/") + kNomProgramme) }) {
        if (executable(chemin))
            return QDir::cleanPath(chemin);
    }
    return QString();
}

QString ProcessusWeb::nomFenetre() const
{
    return m_fenetre == ProtocoleWeb::Fenetre::Cluster ? QStringLiteral("Cluster") : QStringLiteral("Reglement");
}

void ProcessusWeb::ouvrir()
{
    if (m_processus) {
        // Still starting, the line waits in the buffer and goes once it runs.
        if (m_processus->state() != QProcess::NotRunning)
            m_processus->write(ProtocoleWeb::ligneMontrer());
        return;
    }
    // An empty m_programme is what trouverProgramme gives when neither place held the program.
    if (m_programme.isEmpty() || !executable(m_programme)) {
        m_session.messages().inform(QStringLiteral("La fenêtre « ") + nomFenetre()
                                    + QStringLiteral(" » ne peut pas s'ouvrir : le programme des fenêtres web (")
                                    + kNomProgramme + QStringLiteral(") est introuvable à côté de VYR_DID.") + kReste);
        return;
    }

    ProtocoleWeb::Demande demande;
    demande.fenetre = m_fenetre;
    if (m_fenetre == ProtocoleWeb::Fenetre::Cluster) {
        demande.serveur = m_session.reglages().lire(Reglage::ServeurCluster);
        // lireBandeCluster brings any stored value into range, so a stored "99" reads as 0 and is
        // written back as 0.
        demande.bande = PagesWeb::lireBandeCluster(m_session);
        // The window shows this band's page as it opens: stored at once, as each later choice.
        PagesWeb::ecrireBandeCluster(m_session, demande.bande);
    } else {
        demande.serveur = m_session.reglages().lire(Reglage::ServeurReglement);
    }

    m_prete = false;
    // Parented to this object, so it goes with it if nothing deletes it first.
    m_processus = new QProcess(this);
    m_processus->setProgram(m_programme);
    m_processus->setArguments(ProtocoleWeb::arguments(demande));
    m_processus->setProcessEnvironment(m_environnement);
    // Its own diagnostics (the engine's) go where the logbook's go.
    m_processus->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_processus, &QProcess::readyReadStandardOutput, this, &ProcessusWeb::lireSortie);
    connect(m_processus, &QProcess::errorOccurred, this, [this](QProcess::ProcessError erreur) {
        // A child that fails to start never emits finished, so this is its only way to finir; a
        // crash is reported by the finished handler instead.
        if (erreur == QProcess::FailedToStart)
            finir(QStringLiteral("La fenêtre « ") + nomFenetre()
                  + QStringLiteral(" » ne peut pas s'ouvrir : le programme des fenêtres web (") + m_programme
                  + QStringLiteral(") n'a pas pu être lancé.") + kReste);
    });
    connect(m_processus, &QProcess::finished, this, [this](int code, QProcess::ExitStatus statut) {
        lireSortie(); // the last lines first (a message sent just before leaving)
        // No "prete" line was ever read, so the window was never shown: this counts as a failure
        // to start.
        if (!m_prete) {
            finir(QStringLiteral("La fenêtre « ") + nomFenetre()
                  + QStringLiteral(" » ne peut pas s'ouvrir : le navigateur intégré n'a pas pu démarrer")
                  + (statut == QProcess::CrashExit ? QStringLiteral(" (arrêt brutal).")
                                                   : QStringLiteral(" (code de sortie %1).").arg(code))
                  + QStringLiteral("\nIl refuse notamment de fonctionner sous le compte administrateur (root) : "
                                   "lancez VYR_DID depuis votre compte habituel.")
                  + kReste);
        } else if (statut == QProcess::CrashExit || code != 0) {
            finir(QStringLiteral("La fenêtre « ") + nomFenetre()
                  + QStringLiteral(" » s'est fermée : le navigateur intégré s'est arrêté de façon inattendue.")
                  + kReste);
        } else {
            finir(QString());
        }
    });
    // Emitted before start(), so listeners see demarre before any termine from this child.
    emit demarre();
    m_processus->start();
}

void ProcessusWeb::lireSortie()
{
    if (!m_processus)
        return;
    // Whole lines only; a line that never ends is dropped once too long.
    while (m_processus && m_processus->canReadLine())
        traiter(m_processus->readLine(ProtocoleWeb::kLongueurMax + 2));
    // Bytes with no end of line beyond kLongueurMax (16384) are thrown away, so a line that never
    // ends cannot grow the buffer without limit.
    if (m_processus && m_processus->bytesAvailable() > ProtocoleWeb::kLongueurMax)
        m_processus->readAll();
}

void ProcessusWeb::traiter(const QByteArray& brute)
{
    const ProtocoleWeb::Ligne ligne = ProtocoleWeb::lire(brute);
    switch (ligne.sorte) {
    case ProtocoleWeb::Ligne::Sorte::Prete:
        // Only the first "prete" emits fenetrePrete; any later one is ignored.
        if (!m_prete) {
            m_prete = true;
            emit fenetrePrete();
        }
        break;
    case ProtocoleWeb::Ligne::Sorte::Bande:
        // The rules window has no band, so a band line from it is ignored.
        if (m_fenetre == ProtocoleWeb::Fenetre::Cluster)
            PagesWeb::ecrireBandeCluster(m_session, ligne.bande);
        break;
    case ProtocoleWeb::Ligne::Sorte::Message:
        m_session.messages().inform(ligne.texte);
        break;
    case ProtocoleWeb::Ligne::Sorte::Montrer:
    // "montrer" only travels from the logbook to the child, so reading it here means nothing.
    case ProtocoleWeb::Ligne::Sorte::Inconnue:
        break;
    }
}

void ProcessusWeb::finir(const QString& message)
{
    // Already cleared by fermer or by an earlier finir, so a second call does nothing.
    if (!m_processus)
        return;
    // The process object goes once its signals are over; a new opening starts a new child.
    QProcess* fini = m_processus;
    m_processus = nullptr;
    m_prete = false;
    fini->disconnect(this);
    // deleteLater, not delete: finir runs inside the process object's own signal handlers.
    fini->deleteLater();
    emit termine();
    if (!message.isEmpty())
        m_session.messages().inform(message);
}

} // namespace vyr
