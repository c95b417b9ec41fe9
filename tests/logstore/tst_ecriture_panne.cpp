// A disk that fails to flush one file: the program's calls to fsync() and fdatasync() go through
// here (an executable's definition comes before the system library's), and the file named by
// the test fails with EIO, whichever thread flushes it. A save whose log did not reach the disk
// changes nothing at all; one whose first names or record line did not is made and told.
#include "LimiteTaille.h"
#include "PosteTest.h"
#include "QsoTest.h"

#include "logstore/LogStore.h"
#include "logstore/Prenoms.h"

#include <QDirIterator>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// The name of the file whose flush fails; read by the flushing threads.
char g_enPanne[NAME_MAX + 1] = "";
std::atomic<bool> g_panneActive { false };

bool enPanne(int fd)
{
    if (!g_panneActive.load())
        return false;
    char lien[64];
    char cible[PATH_MAX];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(lien, cible, sizeof cible - 1);
    if (n <= 0)
        return false;
    cible[n] = '\0';
    const char* base = std::strrchr(cible, '/');
    return std::strcmp(base ? base + 1 : cible, g_enPanne) == 0;
}

} // namespace

extern "C" {

static int forcerOuPanne(int fd, int (*vrai)(int))
{
    if (enPanne(fd)) {
        errno = EIO;
        return -1;
    }
    return vrai(fd);
}

int fsync(int fd)
{
    static const auto vrai = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return forcerOuPanne(fd, vrai);
}

int fdatasync(int fd)
{
    static const auto vrai = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fdatasync"));
    return forcerOuPanne(fd, vrai);
}

} // extern "C"

using namespace vyr;
using namespace vyr::test;

class TestEcriturePanne : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { g_panneActive = false; }
    void uneEcritureForceeEchoue_data();
    void uneEcritureForceeEchoue();
    void uneAnnulationSansSonJournal();
    void unJournalQuiNePeutEtreEcrit();
};

namespace {

// The station F1ABC with its log store.
struct Station : PosteTest
{
    LogStore log { session };
    Station()
        : PosteTest(QStringLiteral("F1ABC"))
    {
    }
};

// Every file under the folder with its bytes: what a failed save must leave as it found.
QMap<QString, QByteArray> contenu(const QString& dossier)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile fichier(f);
        if (fichier.open(QIODevice::ReadOnly))
            out.insert(QDir(dossier).relativeFilePath(f), fichier.readAll());
    }
    return out;
}

} // namespace

void TestEcriturePanne::uneEcritureForceeEchoue_data()
{
    QTest::addColumn<QString>("fichier"); // whose flush fails
    QTest::addColumn<bool>("fait"); // the QSO is saved
    QTest::addColumn<bool>("prenomsNouveaux");
    QTest::addColumn<bool>("ligneAuRegistre");
    QTest::addColumn<QString>("message");
    const QString ancien = QStringLiteral("\nL'ancien fichier est conservé tel quel.");
    QTest::newRow("the new log") << "Temporaire.txt" << false << false << false
                                 << "Le fichier « F1ABC_DID.log » n'a pas pu être enregistré : erreur de lecture ou "
                                    "d'écriture sur le disque."
            + ancien;
    QTest::newRow("the first names") << "Temporaire_Prenom.txt" << true << false << true
                                     << "Le fichier « Liste_Prenom.txt » n'a pas pu être enregistré : erreur de "
                                        "lecture ou d'écriture sur le disque."
            + ancien;
    QTest::newRow("the record line")
        << "F1ABC_DID_Modifications.txt" << true << true << false
        << "La liste des sauvegardes « F1ABC_DID_Modifications.txt » n'a pas pu être complétée : erreur de lecture "
           "ou d'écriture sur le disque.\nLa modification du journal est faite et sauvegardée, mais elle ne pourra "
           "pas être annulée par « Annuler la dernière modification du journal » ; la sauvegarde reste disponible "
           "par « Restaurer une sauvegarde… ».";
}

void TestEcriturePanne::uneEcritureForceeEchoue()
{
    QFETCH(QString, fichier);
    QFETCH(bool, fait);
    QFETCH(bool, prenomsNouveaux);
    QFETCH(bool, ligneAuRegistre);
    QFETCH(QString, message);
    Station p;
    const QString a = QsoTest().ind("F5AAA").prenom("JEAN").heure("10:00").ligne();
    const QString b = QsoTest().ind("F5BBB").dpt("93").prenom("PAUL").heure("11:00").ligne();
    p.dossier.write("F1ABC_DID.log", crlf({ a }));
    const QByteArray prenoms = crlf({ "F5AAA        75 JEAN" });
    p.dossier.write("Liste_Prenom.txt", prenoms);
    QCOMPARE(p.log.Charger_Log(), LogStore::Chargement::Ok);
    // A first change, so that the record already holds a line.
    QVERIFY(p.log.Modifier_QSO(QsoTest().ind("F5AAA").prenom("JEAN").heure("10:01").ligne(), a));
    const QByteArray registre = p.dossier.read("Sauvegardes/F1ABC_DID_Modifications.txt");
    QVERIFY(!registre.isEmpty());
    const QMap<QString, QByteArray> avant = contenu(p.dossier.path());
    p.messages.shown.clear();

    qstrncpy(g_enPanne, qPrintable(fichier), sizeof g_enPanne);
    g_panneActive = true;
    QCOMPARE(p.log.Ajouter_QSO(b, Prenoms::enregistrement("F5BBB", "93", "PAUL")), fait);
    g_panneActive = false;

    QCOMPARE(p.messages.shown, QStringList { message });
    if (!fait) {
        // Not a byte changed: no scratch file, no backup, no record line, the same names.
        QCOMPARE(contenu(p.dossier.path()), avant);
        QCOMPARE(p.log.lignes(), QStringList { QsoTest().ind("F5AAA").prenom("JEAN").heure("10:01").ligne() });
        return;
    }
    QCOMPARE(p.dossier.read("F1ABC_DID.log"),
             crlf({ QsoTest().ind("F5AAA").prenom("JEAN").heure("10:01").ligne(), b }));
    QCOMPARE(p.dossier.read("Liste_Prenom.txt"),
             prenomsNouveaux ? crlf({ "F5AAA        75 JEAN", "F5BBB        93 PAUL" }) : prenoms);
    QCOMPARE(p.dossier.read("Sauvegardes/F1ABC_DID_Modifications.txt").size() > registre.size(), ligneAuRegistre);
    QVERIFY(p.dossier.read("Sauvegardes/F1ABC_DID_Modifications.txt").startsWith(registre));
    QVERIFY(!p.dossier.exists("Temporaire.txt"));
    QVERIFY(!p.dossier.exists("Temporaire_Prenom.txt"));
}

// An undo that brings first names back: when its log does not reach the disk, the names stay as
// they are too, with everything else.
void TestEcriturePanne::uneAnnulationSansSonJournal()
{
    Station p;
    const QString a = QsoTest().ind("F5AAA").prenom("JEAN").heure("10:00").ligne();
    p.dossier.write("F1ABC_DID.log", crlf({ a }));
    p.dossier.write("Liste_Prenom.txt", crlf({ "F5AAA        75 JEAN" }));
    QCOMPARE(p.log.Charger_Log(), LogStore::Chargement::Ok);
    // An import's rewrite: its first names are kept with its backup, for its undo.
    PrenomsApportes prenoms;
    prenoms.gardes = true;
    prenoms.enregistrements = [] { return QStringList { "F5AAA        75 PIERRE" }; };
    const QString b = QsoTest().ind("F5AAA").prenom("PIERRE").heure("11:00").ligne();
    QVERIFY(p.log.reecrire([&b](const QStringList& l) { return l + QStringList { b }; }, "Temporaire.txt",
                           LogStore::descriptionImport(1), prenoms));
    QCOMPARE(p.dossier.read("Liste_Prenom.txt"), crlf({ "F5AAA        75 PIERRE" }));
    p.horloge.advance(1);
    const QMap<QString, QByteArray> avant = contenu(p.dossier.path());
    p.messages.shown.clear();

    qstrncpy(g_enPanne, "Temporaire.txt", sizeof g_enPanne);
    g_panneActive = true;
    QVERIFY(!p.log.annulerDerniereModification());
    g_panneActive = false;

    QCOMPARE(p.messages.shown.size(), 2); // the question, then why nothing was undone
    QCOMPARE(p.messages.shown.last(),
             QString("Le fichier « F1ABC_DID.log » n'a pas pu être enregistré : erreur de "
                     "lecture ou d'écriture sur le disque.\nL'ancien fichier est conservé "
                     "tel quel."));
    QCOMPARE(contenu(p.dossier.path()), avant);
    QCOMPARE(p.log.lignes(), QStringList({ a, b }));
}

// The disk fills up while the new log is written: nothing changes, as when its flush fails, and
// the message names the p.log.
void TestEcriturePanne::unJournalQuiNePeutEtreEcrit()
{
    Station p;
    const QString a = QsoTest().ind("F5AAA").prenom("JEAN").heure("10:00").ligne();
    const QString b = QsoTest().ind("F5BBB").dpt("93").prenom("PAUL").heure("11:00").ligne();
    const QByteArray journal = crlf({ a });
    p.dossier.write("F1ABC_DID.log", journal);
    p.dossier.write("Liste_Prenom.txt", crlf({ "F5AAA        75 JEAN" }));
    QCOMPARE(p.log.Charger_Log(), LogStore::Chargement::Ok);
    const QMap<QString, QByteArray> avant = contenu(p.dossier.path());
    bool fait = true;
    {
        // Room for the old log and the first names, not for the new p.log.
        LimiteTaille limite(rlim_t(journal.size() + 10));
        QVERIFY(limite.ok());
        fait = p.log.Ajouter_QSO(b, Prenoms::enregistrement("F5BBB", "93", "PAUL"));
    }
    QVERIFY(!fait);
    QCOMPARE(p.messages.shown,
             QStringList { QString::fromUtf8("Le fichier « F1ABC_DID.log » n'a pas pu être enregistré : le fichier "
                                             "dépasse la taille permise.\nL'ancien fichier est conservé tel quel.") });
    QCOMPARE(contenu(p.dossier.path()), avant);
    QCOMPARE(p.log.lignes(), QStringList { a });
}

QTEST_GUILESS_MAIN(TestEcriturePanne)
#include "tst_ecriture_panne.moc"
