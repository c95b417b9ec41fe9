#pragma once

#include "ProtocoleWeb.h"

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace vyr {

class Session;

// One web window (cluster or rules page), shown by the program VYR_DID_web in a process of its
// own. Asked again while that window is open, it brings the same window forward; when the
// child cannot start, stops before its window is shown, or crashes, the operator is told in
// French and the logbook goes on untouched. The band the cluster window shows is remembered
// here, in the station's settings, as the child reports it.
class ProcessusWeb : public QObject
{
    Q_OBJECT
public:
    ProcessusWeb(Session& session, ProtocoleWeb::Fenetre fenetre, const QString& programme, QObject* parent = nullptr);
    // The child is asked to leave (its input closed), then stopped if it lingers.
    ~ProcessusWeb() override;

    // The web windows' program beside the executable in `dossierExecutable`, else in
    // ../libexec/vyr-did/ from there (the installed layout: bin/ and libexec/ under one
    // prefix); empty when neither exists.
    static QString trouverProgramme(const QString& dossierExecutable);
    static inline const QString kNomProgramme = QStringLiteral("VYR_DID_web");

    void setProgramme(const QString& programme) { m_programme = programme; }
    QString programme() const { return m_programme; }
    // The child's environment (the system's by default).
    void setEnvironnement(const QProcessEnvironment& environnement) { m_environnement = environnement; }
    // How long the child may take to leave once asked, before it is stopped.
    void setDelaiFermeture(int millisecondes) { m_delaiFermeture = millisecondes; }

    // Starts the child with what the window needs from the settings, or brings its window forward.
    void ouvrir();
    // Closes the child's input, which asks it to leave, and waits for it; stops it if it lingers.
    // True when it left by itself and cleanly (or none was running). No message either way.
    bool fermer();
    bool enCours() const { return m_processus != nullptr; }
    // The child's window has been shown.
    bool prete() const { return m_prete; }
    qint64 pid() const { return m_processus ? m_processus->processId() : 0; }

signals:
    void demarre(); // a new child was started
    void fenetrePrete(); // its window is shown
    void termine(); // the child has left, for whatever reason

private:
    QString nomFenetre() const;
    void lireSortie();
    void traiter(const QByteArray& ligne);
    void finir(const QString& message);

    Session& m_session;
    ProtocoleWeb::Fenetre m_fenetre;
    QString m_programme;
    QProcessEnvironment m_environnement = QProcessEnvironment::systemEnvironment();
    int m_delaiFermeture = 3000;
    QProcess* m_processus = nullptr;
    bool m_prete = false;
};

} // namespace vyr
