// The backups taken by the log store's rewrite frame, their bounds, the record of what each
// backup undoes, the undo and the restore, all on real files in a temporary data folder.
#include "FixedClock.h"
#include "QsoTest.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include "logstore/Annulation.h"
#include "logstore/Cp1252.h"
#include "logstore/Demarrage.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Prenoms.h"
#include "logstore/Sauvegardes.h"
#include "logstore/TextFile.h"
#include "reflist/MajNoms.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vyr;
using namespace vyr::test;

namespace {

const QString kLog = "Q1ABC_P_DID.log";
using Moments = QList<QPair<int, int>>;
const QString kRegistre = "Q1ABC_P_DID_Modifications.txt";

QString qso(const QString& ind, const QString& date, const QString& heure)
{
    return test::QsoTest().ind(ind).prenom("JEAN").date(date).heure(heure).rem("A. ABBAYE").ligne();
}

quint64 inode(const QString& chemin)
{
    struct stat st;
    return ::stat(QFile::encodeName(chemin).constData(), &st) == 0 ? st.st_ino : 0;
}

// Station "Q1ABC/P", its log from the fixture (bare LF, high bytes, no last end); the local
// clock reads 12/12/2026 18:31:07.
struct Banc
{
    TestFolder dir;
    SettingsStore reglages { QString() };
    ScriptedMessages messages;
    FixedClock horloge { QDateTime(QDate(2026, 12, 12), QTime(17, 31, 7), Qt::UTC), 3600 };
    Session session;
    LogStore log;
    explicit Banc(const QByteArray& contenu = dataFile("sauvegardes/abime.log"))
        : reglages(dir.file("DID.ini"))
        , session(dir.path(), reglages, messages, horloge)
        , log(session)
    {
        session.setIndicatif("Q1ABC_P");
        dir.write(kLog, contenu);
        log.Charger_Log();
    }
    QString dossier() const { return dir.file("Sauvegardes"); }
    QByteArray journal() const { return dir.read(kLog); }
    QStringList fichiers() const
    {
        return QDir(dossier()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray sauvegarde(const QString& nom) const { return dir.read("Sauvegardes/" + nom); }
    QStringList descriptions() const
    {
        QStringList out;
        for (const Modification& m : log.sauvegardes().modifications())
            out.append(m.description);
        return out;
    }
};

// Every kind of change the program makes, by name, and the description its undo gives.
bool changer(Banc& t, const QString& genre)
{
    const QString ligne2 = t.log.lignes().at(1); // F5ABC of 12/03/14
    if (genre == "add")
        return t.log.Ajouter_QSO(qso("F9NEW", "20/03/14", "08:00"));
    if (genre == "insert")
        return t.log.Inserer_QSO_Date(qso("F9NEW", "20/03/14", "08:00"));
    if (genre == "modify")
        return t.log.Modifier_QSO(qso("F5ABD", "12/03/14", "11:30"), ligne2);
    if (genre == "delete")
        return t.log.Supprimer_QSO(ligne2);
    if (genre == "names") {
        t.dir.write("Liste_Ouvrages.csv", dataFile("reflist/Liste_Ouvrages.csv"));
        return majNomsOuvrages(t.session, t.log);
    }
    if (genre == "import" || genre == "import prenoms") { // the frame as the ADIF import calls it
        PrenomsApportes prenoms;
        prenoms.gardes = true;
        if (genre == "import prenoms") // with the first names it brings
            prenoms.enregistrements = [] {
                QStringList out;
                for (int i = 0; i < 5; ++i)
                    out.append(Prenoms::enregistrement(QString("F%1IMP").arg(i), "93", QString("PRENOM%1").arg(i)));
                return out;
            };
        return t.log.reecrire(
            [](const QStringList& l) {
                QStringList out = l;
                for (int i = 0; i < 5; ++i)
                    out.append(qso(QString("F%1IMP").arg(i), "01/04/14", "10:00"));
                return out;
            },
            "Temporaire.txt", LogStore::descriptionImport(5), prenoms);
    }
    qFatal("unknown change");
    return false;
}

void genres()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("description");
    QTest::newRow("add") << "add"
                         << "l'ajout du QSO F9NEW du 20/03/14";
    QTest::newRow("insert") << "insert"
                            << "l'ajout du QSO F9NEW du 20/03/14";
    QTest::newRow("modify") << "modify"
                            << "la modification du QSO F5ABC du 12/03/14";
    QTest::newRow("delete") << "delete"
                            << "la suppression du QSO F5ABC du 12/03/14";
    QTest::newRow("abbey names") << "names"
                                 << "la mise à jour des noms d'ouvrage";
    QTest::newRow("import") << "import"
                            << "l'import de 5 QSO";
}

// A folder that takes nothing new: its mode for an ordinary user; for root, which ignores
// modes, the immutable flag.
class LectureSeule
{
public:
    explicit LectureSeule(const QString& chemin)
        : m_chemin(QFile::encodeName(chemin))
    {
        if (::geteuid() != 0) {
            m_ok = ::chmod(m_chemin.constData(), 0555) == 0;
            return;
        }
        const int fd = ::open(m_chemin.constData(), O_RDONLY | O_DIRECTORY);
        int drapeaux = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0) {
            drapeaux |= FS_IMMUTABLE_FL;
            m_ok = ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
        }
        if (fd >= 0)
            ::close(fd);
    }
    ~LectureSeule()
    {
        if (::geteuid() != 0) {
            ::chmod(m_chemin.constData(), 0755);
            return;
        }
        const int fd = ::open(m_chemin.constData(), O_RDONLY | O_DIRECTORY);
        int drapeaux = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0) {
            drapeaux &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux);
        }
        if (fd >= 0)
            ::close(fd);
    }
    bool ok() const { return m_ok; }

private:
    QByteArray m_chemin;
    bool m_ok = false;
};

} // namespace

class TestSauvegardes : public QObject
{
    Q_OBJECT
private slots:
    void eachChangeLeavesTheLogBefore_data() { genres(); }
    void eachChangeLeavesTheLogBefore();
    void namesNeverCollide();
    void copyWhereNoLinkIsPossible();
    void bounds_data();
    void bounds();
    void boundsOnDisk();
    void changeByAnotherStoreAdopted();
    void backupImpossibleStopsTheChange_data();
    void backupImpossibleStopsTheChange();
    void recordLinesRoundTrip();
    void recordWithALineCutShort();
    void recordThatCannotBeWritten();
    void recordWrittenAnewPastItsSize();
    void undoRestoresTheBytes_data() { genres(); }
    void undoRestoresTheBytes();
    void undosInARowGoFurtherBackThenUndoTheUndo();
    void undoPlan_data();
    void undoPlan();
    void undoRefusedAfterAnOutsideChange();
    void undoFurtherBackRefusedPastAnOutsideChange();
    void nothingToUndo();
    void undoOfAChangeWhoseBackupIsGone();
    void restorePutsBackTheBytesAfterABackup();
    void differences_data();
    void differences();
    void recordLinesWithTheCheckOfTheLog();
    void undoFurtherBackRefusedPastASameSizeRenameByAnotherProgram();
    void undoRefusedOverAChangeTheRecordDoesNotName();
    void startUpPutsTheBackupsInOrder_data();
    void startUpPutsTheBackupsInOrder();
    void readOnlyLogIsNotChanged_data();
    void readOnlyLogIsNotChanged();
    void undoOfAnImportTakesBackItsFirstNames();
};

void TestSauvegardes::eachChangeLeavesTheLogBefore()
{
    QFETCH(QString, genre);
    QFETCH(QString, description);
    Banc t;
    const QByteArray avant = t.journal();
    const quint64 inodeAvant = inode(t.dir.file(kLog));
    QVERIFY(changer(t, genre));
    QVERIFY(t.journal() != avant);
    QCOMPARE(t.fichiers(), QStringList({ "Q1ABC_P_DID_2026-12-12_18-31-07.log", kRegistre }));
    QCOMPARE(t.sauvegarde("Q1ABC_P_DID_2026-12-12_18-31-07.log"), avant);
    // Kept by a hard link: the backup is the old file itself, not a copy.
    QCOMPARE(inode(t.dossier() + "/Q1ABC_P_DID_2026-12-12_18-31-07.log"), inodeAvant);
    QCOMPARE(t.descriptions(), QStringList { description });
    const Modification m = t.log.sauvegardes().modifications().constFirst();
    QCOMPARE(m.nombre, 5);
    QVERIFY(m.apres == EtatFichier::de(t.dir.file(kLog)));
}

void TestSauvegardes::namesNeverCollide()
{
    Banc t;
    QVERIFY(t.log.Ajouter_QSO(qso("F9AAA", "20/03/14", "08:00")));
    QVERIFY(t.log.Ajouter_QSO(qso("F9BBB", "20/03/14", "08:01"))); // same second
    t.horloge.advance(-3600); // the clock put back an hour
    QVERIFY(t.log.Ajouter_QSO(qso("F9CCC", "20/03/14", "08:02")));
    t.horloge.advance(7200);
    QVERIFY(t.log.Ajouter_QSO(qso("F9DDD", "20/03/14", "08:03")));
    QCOMPARE(
        t.fichiers(),
        QStringList({ "Q1ABC_P_DID_2026-12-12_18-31-07.log", "Q1ABC_P_DID_2026-12-12_18-31-07_2.log",
                      "Q1ABC_P_DID_2026-12-12_18-31-07_3.log", "Q1ABC_P_DID_2026-12-12_19-31-07.log", kRegistre }));
    // One record line per change, each starting its own line.
    const QStringList registre = TextFile::splitLines(t.dir.read("Sauvegardes/" + kRegistre));
    QCOMPARE(registre.size(), 4);
    QCOMPARE(t.log.sauvegardes().modifications().size(), 4);
    // Another station whose call sign begins with this one is not among them.
    t.dir.write("Sauvegardes/Q1ABC_DID_2026-12-12_20-00-00.log", "x");
    QCOMPARE(t.log.sauvegardes().liste().size(), 4);
    QCOMPARE(t.log.sauvegardes().liste().constLast().fichier, QString("Q1ABC_P_DID_2026-12-12_19-31-07.log"));
}

// A "Sauvegardes" folder on another file system (a link to a folder in memory) takes no hard
// link from the data folder: the backup is a copy.
void TestSauvegardes::copyWhereNoLinkIsPossible()
{
    QTemporaryDir ailleurs("/dev/shm/vyr-sauvegardes-XXXXXX");
    if (!ailleurs.isValid())
        QSKIP("no /dev/shm on this machine");
    Banc t;
    QVERIFY(QFile::link(ailleurs.path(), t.dossier()));
    const QByteArray avant = t.journal();
    QVERIFY(changer(t, "delete"));
    QCOMPARE(t.fichiers(), QStringList({ "Q1ABC_P_DID_2026-12-12_18-31-07.log", kRegistre }));
    QCOMPARE(t.sauvegarde("Q1ABC_P_DID_2026-12-12_18-31-07.log"), avant);
    QCOMPARE(t.messages.shown, QStringList());
}

void TestSauvegardes::bounds_data()
{
    // Each row: backups as "day offset from today, hour" pairs (oldest first), and the indexes
    // of those that the bounds remove.
    QTest::addColumn<Moments>("moments");
    QTest::addColumn<QList<int>>("retirees");
    QList<QPair<int, int>> cinquante, cinquanteEtUn, trenteEtUnJours;
    for (int i = 0; i < 50; ++i)
        cinquante.append({ 0, 0 });
    cinquanteEtUn = cinquante;
    cinquanteEtUn.append({ 0, 1 });
    QTest::newRow("50 changes today: all kept") << cinquante << QList<int> {};
    // The 51st change of the day takes the first one's place.
    QTest::newRow("51 changes today") << cinquanteEtUn << QList<int> { 0 };
    // One backup a day for 31 days, then 50 today: the days -29 to -1 keep their one backup, the
    // day -30 is beyond the 30 days.
    for (int jour = -30; jour < 0; ++jour)
        trenteEtUnJours.append({ jour, 12 });
    trenteEtUnJours += cinquante;
    QTest::newRow("31 days then 50 today") << trenteEtUnJours << QList<int> { 0 };
    // Three a day: only the last of each day stays once the 50 newest are past.
    QList<QPair<int, int>> troisParJour;
    for (int jour = -29; jour <= 0; ++jour)
        for (int h = 8; h <= 10; ++h)
            troisParJour.append({ jour, h });
    QList<int> retirees;
    // 90 backups; the 50 newest are indexes 40 to 89; of 0 to 39 only each day's last (h 10) stays.
    for (int i = 0; i < 40; ++i) {
        if (i % 3 != 2)
            retirees.append(i);
    }
    QTest::newRow("three a day for 30 days") << troisParJour << retirees;
}

void TestSauvegardes::bounds()
{
    QFETCH(Moments, moments);
    QFETCH(QList<int>, retirees);
    const QDate aujourdhui(2026, 12, 12);
    QList<Sauvegarde> liste;
    int rang = 1;
    for (int i = 0; i < moments.size(); ++i) {
        Sauvegarde s;
        s.moment = QDateTime(aujourdhui.addDays(moments.at(i).first), QTime(moments.at(i).second, 0));
        rang = (i > 0 && liste.constLast().moment == s.moment) ? rang + 1 : 1;
        s.rang = rang;
        s.fichier = QString("s%1.log").arg(i);
        liste.append(s);
    }
    QStringList attendu;
    for (int i : retirees)
        attendu.append(QString("s%1.log").arg(i));
    QCOMPARE(Sauvegardes::horsLimites(liste, aujourdhui), attendu);
}

// The 51st change removes the first backup (the record keeps its line until it is written anew).
void TestSauvegardes::boundsOnDisk()
{
    Banc t(crlf({ qso("F1AAA", "01/01/14", "10:00") }));
    for (int i = 0; i < 51; ++i) {
        QVERIFY(t.log.Ajouter_QSO(qso(QString("F%1X").arg(i, 2, 10, QChar('0')), "01/01/14", "10:00")));
        t.horloge.advance(1);
    }
    QStringList attendus;
    for (int i = 1; i <= 51; ++i)
        attendus.append(QString("Q1ABC_P_DID_2026-12-12_18-%1-%2.log")
                            .arg(31 + (7 + i - 1) / 60)
                            .arg((7 + i - 1) % 60, 2, 10, QChar('0')));
    attendus.removeFirst();
    QStringList attendusAvecRegistre = attendus;
    attendusAvecRegistre.append(kRegistre);
    QCOMPARE(t.fichiers(), attendusAvecRegistre);
    const QList<Modification> m = t.log.sauvegardes().modifications();
    QCOMPARE(m.size(), 51);
    QCOMPARE(m.at(1).sauvegarde, attendus.constFirst());
    QCOMPARE(m.at(1).description, QString("l'ajout du QSO F01X du 01/01/14"));
}

// A change made by another store of the same session (the import writes the log so, off the
// window's thread): the window's store takes the new log into its list, selects its last line,
// and counts that change's backup in the bounds of its next change.
void TestSauvegardes::changeByAnotherStoreAdopted()
{
    Banc t(crlf({ qso("F1AAA", "01/01/14", "10:00") }));
    for (int i = 0; i < 49; ++i) {
        QVERIFY(t.log.Ajouter_QSO(qso(QString("F%1X").arg(i, 2, 10, QChar('0')), "01/01/14", "10:00")));
        t.horloge.advance(1);
    }
    LogStore ouvrier(t.session);
    QVERIFY(ouvrier.Ajouter_QSO(qso("F9OUV", "01/01/14", "10:00")));
    t.horloge.advance(1);
    QCOMPARE(t.log.lignes().size(), 50);
    QSignalSpy selection(&t.log, &LogStore::selectionnerLigne);
    t.log.adopter(ouvrier);
    QCOMPARE(t.log.lignes(), TextFile::splitLines(t.journal()));
    QCOMPARE(t.log.lignes().size(), 51);
    QCOMPARE(selection.size(), 1);
    QCOMPARE(selection.at(0).at(0).toInt(), 50);
    // The 51st backup: the first goes, as after 51 changes of one store.
    QVERIFY(t.log.Ajouter_QSO(qso("F9FIN", "01/01/14", "10:00")));
    QStringList attendus;
    for (int i = 2; i <= 51; ++i)
        attendus.append(QString("Q1ABC_P_DID_2026-12-12_18-%1-%2.log")
                            .arg(31 + (7 + i - 1) / 60)
                            .arg((7 + i - 1) % 60, 2, 10, QChar('0')));
    attendus.append(kRegistre);
    QCOMPARE(t.fichiers(), attendus);
    QCOMPARE(t.messages.shown, QStringList());
}

void TestSauvegardes::backupImpossibleStopsTheChange_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");
    QTest::newRow("read-only folder") << "lecture seule"
                                      << "accès refusé";
    QTest::newRow("full folder") << "plein"
                                 << "le fichier dépasse la taille permise";
    QTest::newRow("a file in the folder's place") << "fichier"
                                                  << "le dossier est introuvable";
}

void TestSauvegardes::backupImpossibleStopsTheChange()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    Banc t;
    const QByteArray avant = t.journal();
    const QStringList lignes = t.log.lignes();
    QTemporaryDir ailleurs("/dev/shm/vyr-sauvegardes-XXXXXX");
    std::unique_ptr<LectureSeule> verrou;
    struct rlimit limite;
    getrlimit(RLIMIT_FSIZE, &limite);
    const struct rlimit ancienneLimite = limite;
    auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    if (cas == "lecture seule") {
        QVERIFY(QDir().mkdir(t.dossier()));
        verrou = std::make_unique<LectureSeule>(t.dossier());
        if (!verrou->ok())
            QSKIP("this machine cannot make a folder read-only");
    } else if (cas == "plein") {
        // A copy (no link to another file system) that the disk cannot hold.
        if (!ailleurs.isValid())
            QSKIP("no /dev/shm on this machine");
        QVERIFY(QFile::link(ailleurs.path(), t.dossier()));
        limite.rlim_cur = 200;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    } else {
        t.dir.write("Sauvegardes", "pas un dossier");
    }
    QSignalSpy selection(&t.log, &LogStore::selectionnerLigne);
    const bool fait = changer(t, "delete");
    setrlimit(RLIMIT_FSIZE, &ancienneLimite);
    std::signal(SIGXFSZ, ancienSignal);
    verrou.reset();
    QVERIFY(!fait);
    QCOMPARE(t.journal(), avant);
    QCOMPARE(t.log.lignes(), lignes);
    QCOMPARE(selection.size(), 0);
    QStringList restent = t.dir.entries();
    restent.removeAll("DID.ini");
    QCOMPARE(restent, QStringList { kLog } + (cas == "fichier" ? QStringList { "Sauvegardes" } : QStringList {}));
    if (cas != "fichier")
        QCOMPARE(t.fichiers(), QStringList());
    QCOMPARE(t.messages.shown.size(), 1);
    const QString dossier = QDir::toNativeSeparators(t.dossier());
    // A folder made immutable for root refuses the link as a file system without links would
    // (EPERM), so the copy is tried, and refused in its turn.
    const bool copie = cas == "plein" || (cas == "lecture seule" && ::geteuid() == 0);
    if (copie)
        QCOMPARE(t.messages.shown.constFirst(),
                 QString("La sauvegarde du journal « Q1ABC_P_DID.log » n'a pas pu être faite dans le dossier « %1 ».\n"
                         "Le fichier « Q1ABC_P_DID_2026-12-12_18-31-07.log » n'a pas pu être enregistré : %2.\n"
                         "L'ancien fichier est conservé tel quel.\nLe journal n'a pas été modifié.")
                     .arg(dossier, raison));
    else
        QCOMPARE(t.messages.shown.constFirst(),
                 QString("La sauvegarde du journal « Q1ABC_P_DID.log » n'a pas pu être faite dans le dossier « %1 » : "
                         "%2.\nLe journal n'a pas été modifié.")
                     .arg(dossier, raison));
}

void TestSauvegardes::recordLinesRoundTrip()
{
    Modification m;
    m.sauvegarde = "F1ABC_DID_2026-12-12_18-31-07_2.log";
    m.annule = "F1ABC_DID_2026-12-12_18-30-00.log";
    m.description = "l'annulation de la suppression\tdu QSO F5ABC du 12/03/14";
    m.nombre = 99999;
    m.apres = { 10700000, 1765560667123456789, 4242 };
    const QString ligne = Sauvegardes::ligneRegistre(m);
    // A check of four hex digits, then the fields; the tab of the description became a blank.
    QCOMPARE(ligne.mid(4),
             QString("\tF1ABC_DID_2026-12-12_18-31-07_2.log\tF1ABC_DID_2026-12-12_18-30-00.log\t99999\t10700000\t"
                     "1765560667123456789\t4242\tl'annulation de la suppression du QSO F5ABC du 12/03/14"));
    Modification lue;
    QVERIFY(Sauvegardes::lireLigneRegistre(ligne, &lue));
    QCOMPARE(lue.sauvegarde, m.sauvegarde);
    QCOMPARE(lue.annule, m.annule);
    QCOMPARE(lue.nombre, m.nombre);
    QVERIFY(lue.apres == m.apres);
    QCOMPARE(lue.description, QString("l'annulation de la suppression du QSO F5ABC du 12/03/14"));
    // A line cut short, or with one character changed, is not read.
    QVERIFY(!Sauvegardes::lireLigneRegistre(ligne.left(ligne.size() - 1), &lue));
    QString changee = ligne;
    changee[changee.size() - 3] = 'X';
    QVERIFY(!Sauvegardes::lireLigneRegistre(changee, &lue));
}

// A record whose last line was cut short (a power cut while it was written): the line is passed
// over, and the next change's line starts a line of its own.
void TestSauvegardes::recordWithALineCutShort()
{
    Banc t;
    QVERIFY(changer(t, "delete"));
    const QByteArray registre = t.dir.read("Sauvegardes/" + kRegistre);
    t.dir.write("Sauvegardes/" + kRegistre, registre + registre.left(30));
    t.horloge.advance(1);
    QVERIFY(changer(t, "add"));
    QCOMPARE(t.descriptions(),
             QStringList({ "la suppression du QSO F5ABC du 12/03/14", "l'ajout du QSO F9NEW du 20/03/14" }));
    QCOMPARE(TextFile::splitLines(t.dir.read("Sauvegardes/" + kRegistre)).size(), 3);
}

// The change is made and backed up, the operator is told that it cannot be undone by name, and
// the undo then refuses rather than guess.
void TestSauvegardes::recordThatCannotBeWritten()
{
    Banc t;
    const QByteArray avant = t.journal();
    QVERIFY(QDir().mkpath(t.dossier() + "/" + kRegistre));
    QVERIFY(changer(t, "delete"));
    QVERIFY(t.journal() != avant);
    QCOMPARE(t.sauvegarde("Q1ABC_P_DID_2026-12-12_18-31-07.log"), avant);
    QCOMPARE(t.messages.shown,
             QStringList { "La liste des sauvegardes « Q1ABC_P_DID_Modifications.txt » n'a pas pu être complétée : "
                           "c'est un dossier, pas un fichier.\nLa modification du journal est faite et sauvegardée, "
                           "mais elle ne pourra pas être annulée par « Annuler la dernière modification du journal » "
                           "; la sauvegarde reste disponible par « Restaurer une sauvegarde… »." });
    t.messages.clear();
    QVERIFY(!t.log.annulerDerniereModification());
    QCOMPARE(t.messages.shown, QStringList { "Aucune modification du journal « Q1ABC_P_DID.log » n'est à annuler." });
}

// Lines of backups long gone make the record grow; past its size it is written anew with the
// lines of the backups that are there, in order.
void TestSauvegardes::recordWrittenAnewPastItsSize()
{
    Banc t;
    QVERIFY(changer(t, "delete"));
    QByteArray registre = t.dir.read("Sauvegardes/" + kRegistre);
    Modification ancienne;
    ancienne.description = "la suppression du QSO F1OLD du 01/01/14";
    while (registre.size() <= Sauvegardes::kTailleRegistre) {
        ancienne.sauvegarde = QString("Q1ABC_P_DID_2026-01-01_10-00-00_%1.log").arg(registre.size());
        registre.prepend(Cp1252::encode(Sauvegardes::ligneRegistre(ancienne)) + "\r\n");
    }
    t.dir.write("Sauvegardes/" + kRegistre, registre);
    t.horloge.advance(1);
    QVERIFY(changer(t, "add"));
    QCOMPARE(t.descriptions(),
             QStringList({ "la suppression du QSO F5ABC du 12/03/14", "l'ajout du QSO F9NEW du 20/03/14" }));
    QCOMPARE(TextFile::splitLines(t.dir.read("Sauvegardes/" + kRegistre)).size(), 2);
}

void TestSauvegardes::undoRestoresTheBytes()
{
    QFETCH(QString, genre);
    QFETCH(QString, description);
    Banc t;
    const QByteArray avant = t.journal();
    QVERIFY(changer(t, genre));
    const QByteArray apres = t.journal();
    t.messages.clear();
    t.horloge.advance(5);
    QSignalSpy selection(&t.log, &LogStore::selectionnerLigne);
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.messages.shown, QStringList { "Annuler " + description + " ?" });
    QCOMPARE(t.journal(), avant);
    // The list is the image of the restored file, and its last line is selected.
    QCOMPARE(t.log.lignes(), TextFile::splitLines(avant));
    QCOMPARE(selection.size(), 1);
    QCOMPARE(selection.constFirst().constFirst().toInt(), 4);
    // The undo is a change too: the log it replaced is backed up.
    QCOMPARE(t.sauvegarde("Q1ABC_P_DID_2026-12-12_18-31-12.log"), apres);
    QCOMPARE(t.descriptions(), QStringList({ description, "l'annulation de " + description }));
}

void TestSauvegardes::undosInARowGoFurtherBackThenUndoTheUndo()
{
    Banc t;
    const QByteArray s0 = t.journal();
    QVERIFY(t.log.Supprimer_QSO(t.log.lignes().at(1)));
    const QByteArray s1 = t.journal();
    QVERIFY(t.log.Ajouter_QSO(qso("F9NEW", "20/03/14", "08:00")));
    t.messages.clear();

    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), s1);
    QVERIFY(t.log.annulerDerniereModification()); // further back
    QCOMPARE(t.journal(), s0);
    // Nothing is left further back: the last undo itself is offered.
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), s1);
    // Undos in a row again: the next goes back before the deletion, passing over the pairs of
    // changes and undos already made; answered No, the last undo is offered instead.
    t.messages.answerNext(false);
    t.messages.answerNext(true);
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), s0);
    QCOMPARE(
        t.messages.questions,
        QStringList({ "Annuler l'ajout du QSO F9NEW du 20/03/14 ?", "Annuler la suppression du QSO F5ABC du 12/03/14 ?",
                      "Annuler l'annulation de la suppression du QSO F5ABC du 12/03/14 ?",
                      "Annuler la suppression du QSO F5ABC du 12/03/14 ?",
                      "Annuler l'annulation de l'annulation de la suppression du QSO F5ABC du 12/03/14 ?" }));
    QCOMPARE(t.messages.shown, t.messages.questions);
    // Both offers give the same log here; the record tells which one was taken.
    QCOMPARE(t.descriptions().constLast(),
             QString("l'annulation de l'annulation de l'annulation de la suppression du QSO F5ABC du 12/03/14"));
    // Answered No: nothing changes.
    t.messages.clear();
    t.messages.answerNext(false);
    const QStringList fichiers = t.fichiers();
    QVERIFY(!t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), s0);
    QCOMPARE(t.fichiers(), fichiers);
    QCOMPARE(t.messages.questions,
             QStringList { "Annuler l'annulation de l'annulation de l'annulation de la suppression du QSO F5ABC du "
                           "12/03/14 ?" });
}

void TestSauvegardes::undoPlan_data()
{
    // Each change as "backup name" or "backup name>undone backup name"; the plan's two offers.
    QTest::addColumn<QStringList>("changements");
    QTest::addColumn<QString>("enArriere");
    QTest::addColumn<QString>("derniereAnnulation");
    QTest::newRow("one change") << QStringList { "a" } << "a"
                                << "";
    QTest::newRow("two changes") << QStringList { "a", "b" } << "b"
                                 << "";
    QTest::newRow("undo of the last") << QStringList { "a", "b", "c>b" } << "a"
                                      << "c";
    QTest::newRow("all undone") << QStringList { "a", "b", "c>b", "d>a" } << ""
                                << "d";
    QTest::newRow("undo of an undo") << QStringList { "a", "b>a", "c>b" } << "a"
                                     << "c";
    QTest::newRow("a change after undos") << QStringList { "a", "b", "c>b", "d" } << "d"
                                          << "";
    QTest::newRow("undo past an earlier undo pair") << QStringList { "a", "b", "c>b", "d", "e>d" } << "a"
                                                    << "e";
    QTest::newRow("undone change gone from the record") << QStringList { "c>b" } << ""
                                                        << "c";
}

void TestSauvegardes::undoPlan()
{
    QFETCH(QStringList, changements);
    QFETCH(QString, enArriere);
    QFETCH(QString, derniereAnnulation);
    QList<Modification> m;
    for (const QString& c : changements) {
        Modification x;
        x.sauvegarde = c.section('>', 0, 0);
        x.annule = c.section('>', 1, 1);
        x.description = c;
        m.append(x);
    }
    const Annulation plan = Annulation::planifier(m);
    QCOMPARE(plan.enArriere.sauvegarde, enArriere);
    QCOMPARE(plan.derniereAnnulation.sauvegarde, derniereAnnulation);
}

void TestSauvegardes::undoRefusedAfterAnOutsideChange()
{
    Banc t;
    QVERIFY(changer(t, "delete"));
    // Another program rewrites the log (same size, other bytes).
    QByteArray ailleurs = t.journal();
    ailleurs[0] = 'G';
    t.dir.write(kLog, ailleurs);
    const QStringList avant = t.fichiers();
    t.messages.clear();
    QVERIFY(!t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), ailleurs);
    QCOMPARE(t.fichiers(), avant);
    QCOMPARE(t.messages.shown,
             QStringList { "Le journal « Q1ABC_P_DID.log » a été modifié en dehors de VYR_DID depuis sa dernière "
                           "modification : rien n'a été annulé.\nLe journal d'avant est gardé dans la sauvegarde du "
                           "12/12/2026 à 18:31:07 (« Q1ABC_P_DID_2026-12-12_18-31-07.log ») : « Restaurer une "
                           "sauvegarde… » du menu « Fichier » peut le remettre." });
}

// Another program changed the log in place between two changes of this one: the last change is
// undone, but going further back would throw the outside change away too.
void TestSauvegardes::undoFurtherBackRefusedPastAnOutsideChange()
{
    Banc t;
    QVERIFY(changer(t, "delete"));
    {
        QFile enPlace(t.dir.file(kLog));
        QVERIFY(enPlace.open(QIODevice::Append));
        QVERIFY(enPlace.write(Cp1252::encode(qso("F8OUT", "19/03/14", "07:00")) + "\r\n") > 0);
    }
    const QByteArray ailleurs = t.journal();
    QVERIFY(changer(t, "add"));
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), ailleurs);
    t.messages.clear();
    QVERIFY(!t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), ailleurs);
    QCOMPARE(t.messages.shown,
             QStringList { "Le journal « Q1ABC_P_DID.log » a été modifié en dehors de VYR_DID après la suppression du "
                           "QSO F5ABC du 12/03/14 : annuler la suppression du QSO F5ABC du 12/03/14 effacerait aussi "
                           "ce changement, rien n'a été annulé.\nUne sauvegarde peut être remise par « Restaurer une "
                           "sauvegarde… » du menu « Fichier »." });
}

void TestSauvegardes::nothingToUndo()
{
    Banc t;
    QVERIFY(!t.log.annulerDerniereModification());
    QCOMPARE(t.messages.shown, QStringList { "Aucune modification du journal « Q1ABC_P_DID.log » n'est à annuler." });
}

void TestSauvegardes::undoOfAChangeWhoseBackupIsGone()
{
    Banc t;
    QVERIFY(changer(t, "delete"));
    const QByteArray apres = t.journal();
    QVERIFY(QFile::remove(t.dossier() + "/Q1ABC_P_DID_2026-12-12_18-31-07.log"));
    t.messages.clear();
    QVERIFY(!t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), apres);
    QCOMPARE(t.messages.shown,
             QStringList { "La sauvegarde d'avant la suppression du QSO F5ABC du 12/03/14 n'est plus gardée : rien n'a "
                           "été annulé.\nLes sauvegardes gardées sont proposées par « Restaurer une sauvegarde… » du "
                           "menu « Fichier »." });
}

void TestSauvegardes::restorePutsBackTheBytesAfterABackup()
{
    Banc t;
    const QByteArray s0 = t.journal();
    QVERIFY(changer(t, "delete"));
    t.horloge.advance(60);
    QVERIFY(changer(t, "add"));
    const QByteArray s2 = t.journal();
    t.horloge.advance(60);
    const QList<Sauvegarde> liste = t.log.sauvegardes().liste();
    QCOMPARE(liste.size(), 2);
    QCOMPARE(liste.constFirst().fichier, QString("Q1ABC_P_DID_2026-12-12_18-31-07.log"));
    t.messages.clear();
    QVERIFY(t.log.restaurer(liste.constFirst()));
    QCOMPARE(t.journal(), s0);
    QCOMPARE(t.log.lignes(), TextFile::splitLines(s0));
    QCOMPARE(t.sauvegarde("Q1ABC_P_DID_2026-12-12_18-33-07.log"), s2);
    QCOMPARE(t.descriptions().constLast(), QString("la restauration de la sauvegarde du 12/12/2026 à 18:31:07"));
    QCOMPARE(t.messages.shown, QStringList());
    // The restore is undone like any change.
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), s2);
}

void TestSauvegardes::differences_data()
{
    QTest::addColumn<QStringList>("sauvegarde");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QStringList>("seulementSauvegarde");
    QTest::addColumn<QStringList>("seulementJournal");
    QTest::newRow("same") << QStringList { "a", "b" } << QStringList { "b", "a" } << QStringList {} << QStringList {};
    QTest::newRow("deleted from the log")
        << QStringList { "a", "b", "c" } << QStringList { "a", "c" } << QStringList { "b" } << QStringList {};
    QTest::newRow("modified") << QStringList { "a", "b", "c" } << QStringList { "a", "B", "c" } << QStringList { "b" }
                              << QStringList { "B" };
    QTest::newRow("a duplicate removed") << QStringList { "a", "b", "a" } << QStringList { "a", "b" }
                                         << QStringList { "a" } << QStringList {};
    QTest::newRow("added to the log, in order")
        << QStringList { "a" } << QStringList { "z", "a", "y" } << QStringList {} << QStringList { "z", "y" };
}

void TestSauvegardes::differences()
{
    QFETCH(QStringList, sauvegarde);
    QFETCH(QStringList, journal);
    QFETCH(QStringList, seulementSauvegarde);
    QFETCH(QStringList, seulementJournal);
    const Sauvegardes::Ecarts e = Sauvegardes::ecarts(sauvegarde, journal);
    QCOMPARE(e.seulementSauvegarde, seulementSauvegarde);
    QCOMPARE(e.seulementJournal, seulementJournal);
}

void TestSauvegardes::recordLinesWithTheCheckOfTheLog()
{
    Modification m;
    m.sauvegarde = "F1ABC_DID_2026-12-12_18-31-07.log";
    m.description = "l'ajout du QSO F5ABC du 12/03/14";
    m.nombre = 3;
    m.apres = { 420, 1765560667123456789, 4242 };
    m.empreinte = 0x0123456789abcdefull;
    const QString ligne = Sauvegardes::ligneRegistre(m);
    QCOMPARE(ligne.mid(4),
             QString("\tF1ABC_DID_2026-12-12_18-31-07.log\t-\t3\t420\t1765560667123456789\t4242\t0123456789abcdef\t"
                     "l'ajout du QSO F5ABC du 12/03/14"));
    Modification lue;
    QVERIFY(Sauvegardes::lireLigneRegistre(ligne, &lue));
    QCOMPARE(lue.empreinte, m.empreinte);
    QCOMPARE(lue.description, m.description);
    // The line as the program wrote it before it kept the check still reads, without one.
    m.empreinte.reset();
    QVERIFY(Sauvegardes::lireLigneRegistre(Sauvegardes::ligneRegistre(m), &lue));
    QVERIFY(!lue.empreinte);
    // The check tells apart two logs of the same size (a QSL mark) and sees one changed byte.
    const QByteArray log = crlf({ qso("F5ABC", "12/03/14", "11:30"), qso("F6ABC", "13/03/14", "11:30") });
    for (qsizetype i : { qsizetype(0), qsizetype(35), log.size() - 3 }) {
        QByteArray autre = log;
        autre[i] = char(autre.at(i) ^ 1);
        QVERIFY2(Sauvegardes::empreinte(autre) != Sauvegardes::empreinte(log), qPrintable(QString::number(i)));
    }
    QCOMPARE(Sauvegardes::empreinte(log), Sauvegardes::empreinte(QByteArray(log)));

    // The checks the records of changes already hold stay those of their logs: the same bytes
    // give the same check from one version of the program to the next (lengths around the
    // 32-byte steps, and a log of a few lines).
    QByteArray motif;
    for (int i = 0; i < 1000; ++i)
        motif.append(char(i * 7 + 3));
    const QList<quint64> attendues
        = { 0xC0F05C14BFF9B38Cull, 0x5882E763914E1BECull, 0x8A94C2DBCED7114Full, 0xE330DF55C6EB66D3ull,
            0xDC010063BC785AAFull, 0xCF6445E25B03804Eull, 0x533690AFC2CAD3ECull };
    QList<quint64> obtenues;
    for (qsizetype taille : { 0, 7, 31, 32, 33, 1000 })
        obtenues << Sauvegardes::empreinte(motif.left(taille));
    obtenues << Sauvegardes::empreinte(log);
    QCOMPARE(obtenues, attendues);
}

namespace {

// Another program writes the log anew and renames it over the old one.
void remplacerParAilleurs(const TestFolder& dir, const QByteArray& octets)
{
    dir.write("autre.tmp", octets);
    QCOMPARE(
        ::rename(QFile::encodeName(dir.file("autre.tmp")).constData(), QFile::encodeName(dir.file(kLog)).constData()),
        0);
}

// The log with the QSL mark of its first QSO turned on: same size, other bytes.
QByteArray marqueQsl(const QByteArray& log)
{
    QStringList lignes = TextFile::splitLines(log);
    Ligne_QSO::Valeurs v = Ligne_QSO::lire(lignes.at(0));
    v.qsl = !v.qsl;
    lignes[0] = Ligne_QSO::formater(v);
    QByteArray out = TextFile::joinLines(lignes);
    if (out.size() != log.size())
        qFatal("the QSL mark changed the size");
    return out;
}

} // namespace

// Between two changes another program set a QSL mark and renamed its log over this one's: undoing
// the second change is fine, going back over the first would throw the mark away.
void TestSauvegardes::undoFurtherBackRefusedPastASameSizeRenameByAnotherProgram()
{
    Banc t(crlf({ qso("F1AAA", "01/01/14", "10:00"), qso("F5ABC", "12/03/14", "11:30") }));
    QVERIFY(t.log.Ajouter_QSO(qso("F9NEW", "20/03/14", "08:00")));
    const QByteArray ailleurs = marqueQsl(t.journal());
    remplacerParAilleurs(t.dir, ailleurs);
    t.log.Charger_Log();
    t.horloge.advance(1);
    QVERIFY(t.log.Ajouter_QSO(qso("F9NEX", "21/03/14", "08:00")));
    t.horloge.advance(1);
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), ailleurs);
    t.messages.clear();
    const QStringList fichiers = t.fichiers();
    QVERIFY(!t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), ailleurs);
    QCOMPARE(t.fichiers(), fichiers);
    QCOMPARE(t.messages.shown,
             QStringList { "Le journal « Q1ABC_P_DID.log » a été modifié en dehors de VYR_DID après l'ajout du QSO "
                           "F9NEW du 20/03/14 : annuler l'ajout du QSO F9NEW du 20/03/14 effacerait aussi ce "
                           "changement, rien n'a été annulé.\nUne sauvegarde peut être remise par « Restaurer une "
                           "sauvegarde… » du menu « Fichier »." });
}

// A change whose line never reached the record (as a program killed between the two left it
// before the line came first): the next change is undone, the one before it is not taken away
// with the one the question names.
void TestSauvegardes::undoRefusedOverAChangeTheRecordDoesNotName()
{
    Banc t(crlf({ qso("F1AAA", "01/01/14", "10:00"), qso("F5ABC", "12/03/14", "11:30") }));
    QVERIFY(t.log.Ajouter_QSO(qso("F9NEW", "20/03/14", "08:00")));
    const QByteArray registre = t.dir.read("Sauvegardes/" + kRegistre);
    t.horloge.advance(1);
    QVERIFY(t.log.Modifier_QSO(TextFile::splitLines(marqueQsl(t.journal())).at(0), t.log.lignes().at(0)));
    const QByteArray modifie = t.journal();
    t.dir.write("Sauvegardes/" + kRegistre, registre); // its line lost
    t.horloge.advance(1);
    QVERIFY(t.log.Ajouter_QSO(qso("F9NEX", "21/03/14", "08:00")));
    t.horloge.advance(1);
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), modifie);
    t.messages.clear();
    QVERIFY(!t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), modifie);
    QCOMPARE(t.messages.questions, QStringList());
    QCOMPARE(t.messages.shown.size(), 1);
    QVERIFY2(t.messages.shown.constFirst().startsWith("Le journal « Q1ABC_P_DID.log » a été modifié en dehors de "
                                                      "VYR_DID après l'ajout du QSO F9NEW du 20/03/14"),
             qPrintable(t.messages.shown.constFirst()));
}

void TestSauvegardes::startUpPutsTheBackupsInOrder_data()
{
    // What a change cut short leaves in the backups' folder, and what a start keeps of it.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QStringList>("restent"); // backups after the start
    QTest::addColumn<int>("lignes"); // record lines after the start
    QTest::newRow("a link no line names") << "lien" << QStringList { "Q1ABC_P_DID_2026-12-12_18-31-07.log" } << 1;
    QTest::newRow("a copy no line names") << "copie" << QStringList { "Q1ABC_P_DID_2026-12-12_18-31-07.log" } << 1;
    QTest::newRow("a line whose log was never replaced")
        << "ligne" << QStringList { "Q1ABC_P_DID_2026-12-12_18-31-07.log" } << 1;
    QTest::newRow("a named backup that is the log (a change that changed nothing)")
        << "nommee" << QStringList { "Q1ABC_P_DID_2026-12-12_18-31-07.log", "Q1ABC_P_DID_2026-12-12_18-31-08.log" }
        << 2;
    QTest::newRow("an unnamed backup that is not the log")
        << "autre" << QStringList { "Q1ABC_P_DID_2026-12-12_18-31-07.log", "Q1ABC_P_DID_2026-12-12_18-40-00.log" } << 1;
}

void TestSauvegardes::startUpPutsTheBackupsInOrder()
{
    QFETCH(QString, cas);
    QFETCH(QStringList, restent);
    QFETCH(int, lignes);
    Banc t;
    QVERIFY(changer(t, "delete"));
    const QString seconde = t.dossier() + "/Q1ABC_P_DID_2026-12-12_18-31-08.log";
    if (cas == "lien") {
        QCOMPARE(::link(QFile::encodeName(t.dir.file(kLog)).constData(), QFile::encodeName(seconde).constData()), 0);
    } else if (cas == "copie") {
        t.dir.write("Sauvegardes/Q1ABC_P_DID_2026-12-12_18-31-08.log", t.journal());
    } else if (cas == "ligne") {
        // The line is written, the new log waits beside the old one when the program stops.
        QCOMPARE(::link(QFile::encodeName(t.dir.file(kLog)).constData(), QFile::encodeName(seconde).constData()), 0);
        Modification m;
        m.sauvegarde = "Q1ABC_P_DID_2026-12-12_18-31-08.log";
        m.description = "l'ajout du QSO F9NEW du 20/03/14";
        m.nombre = 4;
        const QByteArray nouveau = t.journal() + "F9NEW\r\n";
        t.dir.write("Temporaire.txt", nouveau);
        m.apres = EtatFichier::de(t.dir.file("Temporaire.txt"));
        m.empreinte = Sauvegardes::empreinte(nouveau);
        QVERIFY(t.log.sauvegardes().noter(m, nullptr));
        QCOMPARE(t.log.sauvegardes().modifications().size(), 2);
    } else if (cas == "nommee") {
        t.horloge.advance(1);
        QVERIFY(t.log.Modifier_QSO(t.log.lignes().at(0), t.log.lignes().at(0)));
    } else {
        t.dir.write("Sauvegardes/Q1ABC_P_DID_2026-12-12_18-40-00.log", "autre chose\r\n");
    }
    // Another station's backup that is its log and that no line names is its own business here:
    // the start puts each station's backups in order against its own log.
    t.dir.write("F2XYZ_DID.log", "x\r\n");
    t.dir.write("Sauvegardes/F2XYZ_DID_2026-12-12_18-00-00.log", "y\r\n");
    const QByteArray log = t.journal();
    const Demarrage::Preparation p = Demarrage::preparer(t.dir.path(), t.dir.file("DID.ini"));
    QCOMPARE(p.refus, QString());
    QCOMPARE(t.journal(), log);
    QStringList attendus = restent;
    attendus << "F2XYZ_DID_2026-12-12_18-00-00.log" << kRegistre;
    attendus.sort();
    QCOMPARE(t.fichiers(), attendus);
    QCOMPARE(t.log.sauvegardes().modifications().size(), lignes);
    // The record and the log agree: the last change is undone, by its name.
    t.horloge.advance(60);
    t.messages.clear();
    t.log.Charger_Log();
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.messages.questions.size(), 1);
    QCOMPARE(t.messages.shown, t.messages.questions);
}

void TestSauvegardes::readOnlyLogIsNotChanged_data()
{
    QTest::addColumn<QString>("genre");
    for (const char* g : { "add", "insert", "modify", "delete", "names", "import prenoms", "undo", "restore" })
        QTest::newRow(g) << QString(g);
}

void TestSauvegardes::readOnlyLogIsNotChanged()
{
    QFETCH(QString, genre);
    Banc t;
    QVERIFY(changer(t, "add")); // something to undo or restore
    t.dir.write("Liste_Prenom.txt", "F0IMP        93 ANCIEN\r\n");
    QVERIFY(QFile::setPermissions(t.dir.file(kLog),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray avant = t.journal();
    const QStringList fichiers = t.fichiers();
    QStringList donnees = t.dir.entries();
    const QStringList lignes = t.log.lignes();
    t.messages.clear();
    bool fait;
    if (genre == "undo")
        fait = t.log.annulerDerniereModification();
    else if (genre == "restore")
        fait = t.log.restaurer(t.log.sauvegardes().liste().constFirst());
    else
        fait = changer(t, genre);
    QVERIFY(!fait);
    QCOMPARE(t.journal(), avant);
    QCOMPARE(t.log.lignes(), lignes);
    QCOMPARE(t.fichiers(), fichiers);
    if (genre == "names")
        donnees << "Liste_Ouvrages.csv";
    donnees.sort();
    QStringList vues = t.dir.entries();
    vues.sort();
    QCOMPARE(vues, donnees);
    QCOMPARE(t.dir.read("Liste_Prenom.txt"), QByteArray("F0IMP        93 ANCIEN\r\n"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(t.dir.file(kLog)).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0444u);
    QCOMPARE(t.messages.shown,
             QStringList { "Le journal « Q1ABC_P_DID.log » est en lecture seule : rien n'a été "
                           "modifié.\nRendez-lui le droit d'écriture pour pouvoir le changer." });
}

// The first names an import brought go with its undo, and come back with the undo of the undo;
// a name the operator saved since stays.
void TestSauvegardes::undoOfAnImportTakesBackItsFirstNames()
{
    Banc t;
    const QByteArray prenoms = crlf({ "F0IMP        93 ANCIEN", "F9KEEP       75 GARDE", "F3IMP        13 TROIS" });
    t.dir.write("Liste_Prenom.txt", prenoms);
    const QByteArray avant = t.journal();
    QVERIFY(changer(t, "import prenoms"));
    const QByteArray importe = t.journal();
    const QByteArray prenomsImport = t.dir.read("Liste_Prenom.txt");
    QCOMPARE(prenomsImport,
             crlf({ "F0IMP        93 PRENOM0", "F9KEEP       75 GARDE", "F3IMP        93 PRENOM3",
                    "F1IMP        93 PRENOM1", "F2IMP        93 PRENOM2", "F4IMP        93 PRENOM4" }));
    t.horloge.advance(1);
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), avant);
    QCOMPARE(t.dir.read("Liste_Prenom.txt"), prenoms);
    t.horloge.advance(1);
    QVERIFY(t.log.annulerDerniereModification()); // the undo undone: the import and its names again
    QCOMPARE(t.journal(), importe);
    QCOMPARE(t.dir.read("Liste_Prenom.txt"), prenomsImport);
    // A name saved since the import is the operator's: the undo leaves it.
    QVERIFY(Prenoms::Maj_Prenom_Fichier(t.dir.path(), "F3IMP        13 TROISIEME", nullptr));
    t.horloge.advance(1);
    t.messages.clear();
    t.messages.answerNext(false);
    t.messages.answerNext(true);
    QVERIFY(t.log.annulerDerniereModification());
    QCOMPARE(t.journal(), avant);
    QCOMPARE(t.dir.read("Liste_Prenom.txt"),
             crlf({ "F0IMP        93 ANCIEN", "F9KEEP       75 GARDE", "F3IMP        13 TROISIEME" }));
    QCOMPARE(t.messages.questions.size(), 2);
}

QTEST_GUILESS_MAIN(TestSauvegardes)
#include "tst_sauvegardes.moc"
