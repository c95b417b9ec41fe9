// The logbook's side of the web windows: VYR_DID_web found beside the program, started once per
// window with what it needs, brought forward when asked again, and every way it can fail told
// in French while the logbook goes on. A stand-in child plays the web windows' program.
#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/Session.h"
#include "webviews/ProcessusWeb.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace vyr;

namespace {

constexpr int kAttente = 20000;

const QString kReste = QStringLiteral("\nLe reste du programme fonctionne normalement.");
const QString kRoot = QStringLiteral("\nIl refuse notamment de fonctionner sous le compte administrateur (root) : "
                                     "lancez VYR_DID depuis votre compte habituel.");

struct Poste
{
    vyr::test::TestFolder dossier;
    SettingsStore reglages { dossier.file("DID.ini") };
    vyr::test::ScriptedMessages messages;
    vyr::test::FixedClock horloge;
    Session session { dossier.path(), reglages, messages, horloge };
    std::unique_ptr<ProcessusWeb> web;

    Poste(ProtocoleWeb::Fenetre fenetre, const QByteArray& conduite)
    {
        session.setIndicatif("F1ABC");
        reglages.ecrire(Reglage::ServeurCluster, "http://cluster:8080");
        reglages.ecrire(Reglage::ServeurReglement, "http://site");
        web = std::make_unique<ProcessusWeb>(session, fenetre, QStringLiteral(VYR_FAUX_WEB));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VYR_FAUX_WEB", QString::fromLatin1(conduite));
        web->setEnvironnement(env);
    }
};

void poserExecutable(const QString& chemin, QFile::Permissions droits)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    QVERIFY(f.setPermissions(droits));
}

} // namespace

class TestProcessusWeb : public QObject
{
    Q_OBJECT
private slots:
    void trouverProgramme_data();
    void trouverProgramme();
    void ouvertureUnique();
    void reglement();
    void echecs_data();
    void echecs();
    void fermeeParLOperateur();
};

void TestProcessusWeb::trouverProgramme_data()
{
    QTest::addColumn<QStringList>("poses"); // relative to a folder holding bin/
    QTest::addColumn<QString>("trouve");
    const QStringList aCote = { "bin/VYR_DID_web" };
    const QStringList installe = { "libexec/vyr-did/VYR_DID_web" };
    QTest::newRow("beside the program") << aCote << "bin/VYR_DID_web";
    QTest::newRow("installed under libexec") << installe << "libexec/vyr-did/VYR_DID_web";
    QTest::newRow("both: the one beside first") << (aCote + installe) << "bin/VYR_DID_web";
    QTest::newRow("neither") << QStringList() << "";
    QTest::newRow("not executable") << QStringList({ "bin/VYR_DID_web:ro" }) << "";
}

void TestProcessusWeb::trouverProgramme()
{
    QFETCH(QStringList, poses);
    QFETCH(QString, trouve);
    vyr::test::TestFolder racine;
    QDir().mkpath(racine.file("bin"));
    for (QString pose : poses) {
        QFile::Permissions droits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if (pose.endsWith(":ro")) {
            pose.chop(3);
            droits = QFile::ReadOwner | QFile::WriteOwner;
        }
        poserExecutable(racine.file(pose), droits);
    }
    QCOMPARE(ProcessusWeb::trouverProgramme(racine.file("bin")), trouve.isEmpty() ? QString() : racine.file(trouve));
}

void TestProcessusWeb::ouvertureUnique()
{
    Poste p(ProtocoleWeb::Fenetre::Cluster, "prete");
    p.reglages.ecrire(Reglage::BandeCluster, "12", "F1ABC");
    QSignalSpy demarres(p.web.get(), &ProcessusWeb::demarre);
    p.web->ouvrir();
    QTRY_VERIFY_WITH_TIMEOUT(p.web->prete(), kAttente);
    // It was given the server as set and the band stored; it told band 5, which is now stored.
    QTRY_COMPARE_WITH_TIMEOUT(p.messages.shown, QStringList({ "arguments : cluster|http://cluster:8080|12" }),
                              kAttente);
    QTRY_COMPARE_WITH_TIMEOUT(p.reglages.lire(Reglage::BandeCluster, "F1ABC"), QString("5"), kAttente);
    const qint64 pid = p.web->pid();

    // Asked again: the same child brings its window forward; no second one.
    p.web->ouvrir();
    QTRY_COMPARE_WITH_TIMEOUT(p.messages.shown.size(), 2, kAttente);
    QCOMPARE(p.messages.shown.last(), QString("montrer"));
    QCOMPARE(demarres.size(), 1);
    QCOMPARE(p.web->pid(), pid);
    QVERIFY(p.web->enCours());

    // The logbook leaves: the child's input closes and it leaves by itself, without a message.
    p.web->setDelaiFermeture(kAttente);
    QCOMPARE(p.web->fermer(), true);
    QCOMPARE(p.web->enCours(), false);
    QCOMPARE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)), false);
    QCOMPARE(p.messages.shown.size(), 2);
}

void TestProcessusWeb::reglement()
{
    Poste p(ProtocoleWeb::Fenetre::Reglement, "prete");
    p.web->ouvrir();
    QTRY_COMPARE_WITH_TIMEOUT(p.messages.shown, QStringList({ "arguments : reglement|http://site" }), kAttente);
    // The rules window has no band: a band line from it changes nothing.
    QCOMPARE(p.reglages.existe(Reglage::BandeCluster, "F1ABC"), false);
}

void TestProcessusWeb::echecs_data()
{
    QTest::addColumn<QByteArray>("conduite");
    // "absent": no program at the given path; "invalide": a file marked executable that is no
    // program (%1 in the message is its path).
    QTest::addColumn<QString>("message");
    const QString neStartPas = "La fenêtre « Cluster » ne peut pas s'ouvrir : ";
    QTest::newRow("program missing") << QByteArray("absent")
                                     << neStartPas
            + "le programme des fenêtres web (VYR_DID_web) est introuvable à côté de VYR_DID." + kReste;
    QTest::newRow("not a program") << QByteArray("invalide")
                                   << neStartPas + "le programme des fenêtres web (%1) n'a pas pu être lancé." + kReste;
    QTest::newRow("engine refuses to start")
        << QByteArray("sortie3")
        << neStartPas + "le navigateur intégré n'a pas pu démarrer (code de sortie 3)." + kRoot + kReste;
    QTest::newRow("crash before the window")
        << QByteArray("abort")
        << neStartPas + "le navigateur intégré n'a pas pu démarrer (arrêt brutal)." + kRoot + kReste;
    QTest::newRow("crash once shown")
        << QByteArray("prete-abort")
        << "La fenêtre « Cluster » s'est fermée : le navigateur intégré s'est arrêté de façon inattendue." + kReste;
}

void TestProcessusWeb::echecs()
{
    QFETCH(QByteArray, conduite);
    QFETCH(QString, message);
    Poste p(ProtocoleWeb::Fenetre::Cluster, conduite);
    vyr::test::TestFolder vide;
    if (conduite == "absent")
        p.web->setProgramme(vide.file("VYR_DID_web"));
    if (conduite == "invalide") {
        vide.write("VYR_DID_web", "pas un programme\n");
        QVERIFY(
            QFile::setPermissions(vide.file("VYR_DID_web"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        p.web->setProgramme(vide.file("VYR_DID_web"));
        message = message.arg(vide.file("VYR_DID_web"));
    }
    p.web->ouvrir();
    QTRY_COMPARE_WITH_TIMEOUT(p.messages.shown, QStringList({ message }), kAttente);
    QCOMPARE(p.web->enCours(), false);

    // Asked again, it tries again (and fails the same way).
    p.web->ouvrir();
    QTRY_COMPARE_WITH_TIMEOUT(p.messages.shown, QStringList({ message, message }), kAttente);
    QCOMPARE(p.web->enCours(), false);
}

void TestProcessusWeb::fermeeParLOperateur()
{
    // The window closed by the operator: no message, and the next opening starts a new child.
    Poste p(ProtocoleWeb::Fenetre::Cluster, "prete-fin");
    QSignalSpy demarres(p.web.get(), &ProcessusWeb::demarre);
    QSignalSpy termines(p.web.get(), &ProcessusWeb::termine);
    p.web->ouvrir();
    QTRY_COMPARE_WITH_TIMEOUT(termines.size(), 1, kAttente);
    QCOMPARE(p.web->enCours(), false);
    p.web->ouvrir();
    QTRY_COMPARE_WITH_TIMEOUT(termines.size(), 2, kAttente);
    QCOMPARE(demarres.size(), 2);
    QCOMPARE(p.messages.shown, QStringList());
}

QTEST_GUILESS_MAIN(TestProcessusWeb)
#include "tst_processusweb.moc"
