// What the program does on its folders before anything else: one copy per data folder, the
// leftovers of a crash removed, a file-size limit told instead of a kill.
#include "TestFolder.h"

#include "logstore/Demarrage.h"
#include "logstore/TextFile.h"

#include <QDir>
#include <QLockFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vyr;
using vyr::test::TestFolder;

namespace {

QString refusAttendu(const QString& dossier)
{
    return QString::fromUtf8("VYR_DID est déjà ouvert sur ce dossier de données :\n%1\n\n"
                             "Utilisez la fenêtre déjà ouverte : deux copies du programme pourraient écraser le "
                             "journal l'une de l'autre.")
        .arg(QDir::toNativeSeparators(dossier));
}

} // namespace

class TestDossier : public QObject
{
    Q_OBJECT
private slots:
    void secondeCopieRefusee();
    void copieTueeLaisseLeDossier();
    void restesDUnCrashNettoyes();
    void rienNettoyeSousUneCopieOuverte();
    void verrouDesReglages_data();
    void verrouDesReglages();
    void limiteDeTailleDonneUnMessage();
};

void TestDossier::secondeCopieRefusee()
{
    TestFolder donnees, config;
    Demarrage::Preparation premiere = Demarrage::preparer(donnees.path(), config.file("DID.ini"));
    QCOMPARE(premiere.refus, QString());
    QVERIFY(premiere.verrou);
    const Demarrage::Preparation seconde = Demarrage::preparer(donnees.path(), config.file("DID.ini"));
    QCOMPARE(seconde.refus, refusAttendu(donnees.path()));
    QVERIFY(!seconde.verrou);
    // Once the first copy ends, the folder is free again.
    premiere.verrou.reset();
    QCOMPARE(Demarrage::preparer(donnees.path(), config.file("DID.ini")).refus, QString());
}

// A copy that is killed holds nothing: the system lets go of its lock.
void TestDossier::copieTueeLaisseLeDossier()
{
    TestFolder donnees, config;
    int tube[2];
    QCOMPARE(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        VerrouDossier::Issue issue;
        auto verrou = VerrouDossier::prendre(donnees.path(), &issue);
        const char pret = issue == VerrouDossier::Issue::Pris ? 'o' : 'n';
        if (::write(tube[1], &pret, 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }
    char pret = 0;
    QCOMPARE(::read(tube[0], &pret, 1), ssize_t(1));
    QCOMPARE(pret, 'o');
    QCOMPARE(Demarrage::preparer(donnees.path(), config.file("DID.ini")).refus, refusAttendu(donnees.path()));
    ::kill(enfant, SIGKILL);
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    ::close(tube[0]);
    ::close(tube[1]);
    const Demarrage::Preparation apres = Demarrage::preparer(donnees.path(), config.file("DID.ini"));
    QCOMPARE(apres.refus, QString());
    QVERIFY(apres.verrou);
}

void TestDossier::restesDUnCrashNettoyes()
{
    TestFolder donnees, config;
    const QStringList restes = { "Temporaire.txt",       "Temporaire6.txt",     "Temporaire1.log",
                                 "Temporaire_Liste.txt", "Temporaire_ADIF.tmp", "Liste_Ouvrages.csv.tmp" };
    const QStringList gardes
        = { "F1ABC_DID.log", "Liste_Prenom.txt", "Liste_Ouvrages.csv", "F1ABC_DID.adi", "Temporaire.txt.bak" };
    for (const QString& n : restes + gardes)
        donnees.write(n, "x\r\n");
    QVERIFY(QDir(donnees.path()).mkdir("Sauvegardes"));
    const QStringList restesSauvegardes = { "Sauvegardes/Sauvegarde.tmp", "Sauvegardes/Modifications.tmp" };
    const QStringList gardesSauvegardes
        = { "Sauvegardes/F1ABC_DID_2026-12-01_10-00-00.log", "Sauvegardes/F1ABC_DID_Modifications.txt" };
    for (const QString& n : restesSauvegardes + gardesSauvegardes)
        donnees.write(n, "x\r\n");
    // A backup that is not the log itself (one that is, and that no record line names, goes).
    donnees.write("Sauvegardes/F1ABC_DID_2026-12-01_10-00-00.log", "y\r\n");
    const QStringList restesReglages
        = { "DID.ini.AbC123", "DID.ini.zz9ZZ9", "DID.ini.lock.rmlock", "DID.ini.lock.rmlock.rmlock.rmlock" };
    const QStringList gardesReglages = { "DID.ini", "DID.ini.sauvegarde", "DID.ini.AbC12", "autre.ini.AbC123" };
    for (const QString& n : restesReglages + gardesReglages)
        config.write(n, "[Setup%20]\n");

    const Demarrage::Preparation p = Demarrage::preparer(donnees.path(), config.file("DID.ini"));
    QCOMPARE(p.refus, QString());
    QStringList gardesEtVerrou = gardes;
    gardesEtVerrou << kNomVerrou;
    gardesEtVerrou.sort();
    QStringList vus = donnees.entries();
    vus.sort();
    QCOMPARE(vus, gardesEtVerrou);
    QStringList attendusReglages = gardesReglages;
    attendusReglages.sort();
    vus = config.entries();
    vus.sort();
    QCOMPARE(vus, attendusReglages);
    QCOMPARE(config.read("DID.ini"), QByteArray("[Setup%20]\n"));
    QStringList vusSauvegardes = QDir(donnees.file("Sauvegardes")).entryList(QDir::Files);
    vusSauvegardes.sort();
    QCOMPARE(vusSauvegardes, QStringList({ "F1ABC_DID_2026-12-01_10-00-00.log", "F1ABC_DID_Modifications.txt" }));
    QCOMPARE(p.nettoyes.size(), restes.size() + restesSauvegardes.size() + restesReglages.size());
}

void TestDossier::rienNettoyeSousUneCopieOuverte()
{
    TestFolder donnees, config;
    const Demarrage::Preparation ouverte = Demarrage::preparer(donnees.path(), config.file("DID.ini"));
    QVERIFY(ouverte.verrou);
    // The running copy is in the middle of a rewrite and of a settings save.
    donnees.write("Temporaire.txt", "half\r\n");
    config.write("DID.ini.AbC123", "[Setup%20]\n");
    const Demarrage::Preparation seconde = Demarrage::preparer(donnees.path(), config.file("DID.ini"));
    QVERIFY(!seconde.refus.isEmpty());
    QCOMPARE(seconde.nettoyes, QStringList());
    QVERIFY(donnees.exists("Temporaire.txt"));
    QVERIFY(config.exists("DID.ini.AbC123"));
}

// Past the file-size limit a write fails and is told ("taille permise"); the program is not
// ended by the system's signal. Run in a child, which the signal would kill.
void TestDossier::verrouDesReglages_data()
{
    QTest::addColumn<bool>("present"); // a lock of the settings store is there
    QTest::addColumn<bool>("processusVivant"); // and the process that took it still runs
    QTest::addColumn<bool>("garde");
    QTest::newRow("none: none is made") << false << false << false;
    QTest::newRow("left by a process that is gone: removed") << true << false << false;
    QTest::newRow("held by a running process: kept") << true << true << true;
}

// The settings store's lock that a stopped copy left is removed before anything is read; one that
// a running process holds stays; none is made when none is there.
void TestDossier::verrouDesReglages()
{
    QFETCH(bool, present);
    QFETCH(bool, processusVivant);
    QFETCH(bool, garde);
    TestFolder donnees, config;
    const QString chemin = config.file("DID.ini.lock");
    QLockFile tenu(chemin);
    if (present) {
        QVERIFY(tenu.tryLock(0));
        if (!processusVivant) {
            // The same lock, taken by a process that has ended since.
            QByteArray contenu = config.read("DID.ini.lock");
            tenu.unlock();
            const pid_t fils = ::fork();
            if (fils == 0)
                ::_exit(0);
            QVERIFY(fils > 0);
            ::waitpid(fils, nullptr, 0);
            contenu = QByteArray::number(qint64(fils)) + contenu.mid(contenu.indexOf('\n'));
            config.write("DID.ini.lock", contenu);
        }
    }
    const Demarrage::Preparation p = Demarrage::preparer(donnees.path(), config.file("DID.ini"));
    QCOMPARE(p.refus, QString());
    QCOMPARE(QFileInfo::exists(chemin), garde);
    QCOMPARE(config.entries(), garde ? QStringList { "DID.ini.lock" } : QStringList());
}

void TestDossier::limiteDeTailleDonneUnMessage()
{
    TestFolder donnees, config;
    donnees.write("F1ABC_DID.log", QByteArray(1000, 'o'));
    const pid_t enfant = ::fork();
    QVERIFY(enfant >= 0);
    if (enfant == 0) {
        const Demarrage::Preparation p = Demarrage::preparer(donnees.path(), config.file("DID.ini"));
        struct rlimit petite;
        ::getrlimit(RLIMIT_FSIZE, &petite);
        petite.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &petite);
        QString message;
        const bool ok
            = TextFile::remplacer(donnees.file("F1ABC_DID.log"), QByteArray(100000, 'n'), "Temporaire.txt", &message);
        ::_exit(!ok && message.contains(QString::fromUtf8("taille permise")) ? 0 : 1);
    }
    int etat = 0;
    QCOMPARE(::waitpid(enfant, &etat, 0), enfant);
    QVERIFY2(!WIFSIGNALED(etat), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(etat))));
    QCOMPARE(WEXITSTATUS(etat), 0);
    QCOMPARE(donnees.read("F1ABC_DID.log"), QByteArray(1000, 'o'));
}

QTEST_GUILESS_MAIN(TestDossier)
#include "tst_dossier.moc"
