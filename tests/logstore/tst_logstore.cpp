/*
 * Tests LogStore against files in a scratch folder. A log is written, loaded with Charger_Log, and
 * changed through Ajouter_QSO, Inserer_QSO_Date, Modifier_QSO or Supprimer_QSO. The tests then
 * check together the bytes on disk, the model rows, the selectionnerLigne signal,
 * derniereLigneEcrite and the messages shown. Each test builds its own Banc, so no state passes
 * from one test to the next. The cases cover damaged logs whose untouched lines must come back
 * byte for byte with CR LF ends, a save that cannot write, a missing or unreadable log, a log
 * another program changed between two saves, and the first-name list written along with a QSO.
 */
#include "FixedClock.h"
#include "QsoTest.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Prenoms.h"
#include "logstore/TextFile.h"

#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vyr;
using namespace vyr::test;

namespace {

// Only call sign, date, time and QSL vary. The first name and remark are the same in every line,
// so lines differ by those four values alone.
QString qso(const QString& ind, const QString& date, const QString& heure, bool qsl = false)
{
    return test::QsoTest().ind(ind).prenom("JEAN").date(date).heure(heure).rem("A. ABBAYE").qsl(qsl).ligne();
}

// A log as the operators have them after years: lines the program wrote, an empty line, a short
// line, a long line, a bare LF end, high bytes, and a last line without an end.
QByteArray logAbime()
{
    QByteArray b;
    // joinLines must end this line with CR LF. The bare CR LF after it then makes an empty row 1,
    // and the model counts six rows in all.
    b += TextFile::joinLines({ qso("F1AAA", "01/01/14", "10:00") });
    b += "\r\n"; // empty line
    b += "F2BBB        75   PAUL\r\n"; // short line
    // The extra text makes this line longer than a formatted QSO, and it ends with LF alone, which
    // a save must turn into CR LF.
    b += Cp1252::encode(qso("F3CCC", "02/01/14", "10:00")) + "EXTRA TEXT\n"; // long line, bare LF
    // Bytes above 0x7F must come out of a save exactly as they were read in.
    b += "F4DDD        2a   \xC9LISE\x80\x81\x9D  \r\n"; // high bytes
    // With no line end after it, this last line tests that an append first ends it with CR LF.
    b += Cp1252::encode(qso("F5EEE", "03/01/14", "10:00", true)); // no end
    return b;
}

// Members are built in declaration order. The folder exists before the settings file is named in
// it, and the session gets the settings, messages and clock before the log store takes the
// session. The { QString() } default of reglages is replaced by the constructor's initialiser.
struct Banc
{
    TestFolder dir;
    SettingsStore reglages { QString() };
    ScriptedMessages messages;
    FixedClock horloge;
    Session session;
    LogStore log;
    Banc()
        : reglages(dir.file("DID.ini"))
        , session(dir.path(), reglages, messages, horloge)
        , log(session)
    {
        // The tests then expect the log at F1ABC_DID.log, the call sign followed by _DID.log.
        // Creer_Log("Q1ABC_P") making Q1ABC_P_DID.log shows the same naming.
        session.setIndicatif("F1ABC");
    }
};

} // namespace

class TestLogStore : public QObject
{
    Q_OBJECT
private slots:
    void rewritesGiveWholeFiles_data();
    void rewritesGiveWholeFiles();
    void damagedLogKeepsUntouchedLinesByteForByte_data();
    void damagedLogKeepsUntouchedLinesByteForByte();
    void failedWriteChangesNothing();
    void missingLogGivesMessageAndEmptyList();
    void unreadableLogGivesErrorNumber();
    void largeLogLoads();
    void creerLogMakesEmptyFile();
    void savesInARowGiveWholeFiles();
    void logChangedByAnotherProgramBetweenTwoSaves_data();
    void logChangedByAnotherProgramBetweenTwoSaves();
    void knownFirstNameLeavesTheListUnwritten();
    void otherLineEndsAreWrittenCrLf_data();
    void otherLineEndsAreWrittenCrLf();
};

void TestLogStore::rewritesGiveWholeFiles_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("nouvelle");
    QTest::addColumn<QStringList>("attendu");
    QTest::addColumn<int>("ecrite"); // the row of the written line, -1 when none is written
    const QString a = qso("F1AAA", "01/01/14", "10:00");
    // 9A1BBB is the only call sign here that starts with a digit. The add row expects the new line
    // placed before it, not at the end of the file.
    const QString b = qso("9A1BBB", "02/01/14", "10:00");
    const QString c = qso("F3CCC", "03/01/14", "10:00");
    const QString n = qso("F9NEW", "02/01/14", "09:00");
    // n is dated 02/01/14 09:00, one hour before b, so insertion by date also puts it at row 1.
    QTest::newRow("add before 9A") << "add" << n << QStringList { a, n, b, c } << 1;
    QTest::newRow("insert by date") << "insert" << n << QStringList { a, n, b, c } << 1;
    // A line with the same moment as b goes after b, at row 2.
    QTest::newRow("insert a copy of the line after") << "insert" << b << QStringList { a, b, b, c } << 2;
    QTest::newRow("modify") << "modify" << n << QStringList { a, n, c } << 1;
    // Modifying b into itself still counts as a write at row 1.
    QTest::newRow("modify changing nothing") << "modify" << b << QStringList { a, b, c } << 1;
    // Deleting b writes no line, so derniereLigneEcrite stays -1; n plays no part in this row.
    QTest::newRow("delete") << "delete" << n << QStringList { a, c } << -1;
}

void TestLogStore::rewritesGiveWholeFiles()
{
    QFETCH(QString, operation);
    QFETCH(QString, nouvelle);
    QFETCH(QStringList, attendu);
    QFETCH(int, ecrite);
    Banc t;
    const QString a = qso("F1AAA", "01/01/14", "10:00");
    const QString b = qso("9A1BBB", "02/01/14", "10:00");
    const QString c = qso("F3CCC", "03/01/14", "10:00");
    const QString& n = nouvelle;
    t.dir.write("F1ABC_DID.log", crlf({ a, b, c }));
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Ok);
    QSignalSpy selection(&t.log, &LogStore::selectionnerLigne);
    bool ok = false;
    if (operation == "add")
        ok = t.log.Ajouter_QSO(n);
    else if (operation == "insert")
        ok = t.log.Inserer_QSO_Date(n);
    else if (operation == "modify")
        ok = t.log.Modifier_QSO(n, b);
    else
        ok = t.log.Supprimer_QSO(b);
    QVERIFY(ok);
    QCOMPARE(t.dir.read("F1ABC_DID.log"), crlf(attendu));
    QCOMPARE(t.log.lignes(), attendu);
    QCOMPARE(t.log.modele()->rowCount(), attendu.size());
    // Model row i shows list number i + 1, so row 1 carries number 2.
    QCOMPARE(t.log.modele()->ligneListe(1), Ligne_Liste::depuis(attendu.at(1), 2));
    QCOMPARE(selection.size(), 1);
    // Whatever the operation, the selection goes to the last row, not to the written line. For the
    // add row that means row 3, while the line was written at row 1.
    QCOMPARE(selection.at(0).at(0).toInt(), attendu.size() - 1);
    QCOMPARE(t.log.derniereLigneEcrite(), ecrite);
    QCOMPARE(t.dir.entries(), QStringList { "F1ABC_DID.log" }); // no scratch file left
    QVERIFY(t.messages.shown.isEmpty());
}

void TestLogStore::damagedLogKeepsUntouchedLinesByteForByte_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("add") << "add";
    QTest::newRow("insert") << "insert";
    QTest::newRow("modify") << "modify";
    QTest::newRow("delete the short line") << "delete";
}

void TestLogStore::damagedLogKeepsUntouchedLinesByteForByte()
{
    QFETCH(QString, operation);
    Banc t;
    const QByteArray original = logAbime();
    t.dir.write("F1ABC_DID.log", original);
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Ok);
    // Six rows, one per line of logAbime, including the empty and the short lines.
    QCOMPARE(t.log.modele()->rowCount(), 6);
    // Each line as bytes, with its end made CR LF: what an untouched line must be written as.
    QList<QByteArray> lignes = original.split('\n');
    for (QByteArray& l : lignes) {
        if (l.endsWith('\r'))
            l.chop(1);
        l += "\r\n";
    }
    const QByteArray nouveau = Cp1252::encode(qso("F9NEW", "02/01/14", "12:00")) + "\r\n";
    QByteArray attendu;
    if (operation == "add") {
        QVERIFY(t.log.Ajouter_QSO(qso("F9NEW", "02/01/14", "12:00")));
        // Adding appends after F5EEE, which now gets the CR LF it lacked.
        attendu = lignes.join() + nouveau;
    } else if (operation == "insert") {
        // The empty, short and high-byte lines have no readable moment and are passed over;
        // F3CCC (02/01/14 10:00) is earlier, so the new QSO lands before F5EEE (03/01/14).
        QVERIFY(t.log.Inserer_QSO_Date(qso("F9NEW", "02/01/14", "12:00")));
        attendu = lignes[0] + lignes[1] + lignes[2] + lignes[3] + lignes[4] + nouveau + lignes[5];
    } else if (operation == "modify") {
        // Row 4 is the F4DDD line with high bytes, and only that line is replaced.
        QVERIFY(t.log.Modifier_QSO(qso("F9NEW", "02/01/14", "12:00"), t.log.lignes().at(4)));
        attendu = lignes[0] + lignes[1] + lignes[2] + lignes[3] + nouveau + lignes[5];
    } else {
        // Row 2 is the short F2BBB line.
        QVERIFY(t.log.Supprimer_QSO(t.log.lignes().at(2)));
        attendu = lignes[0] + lignes[1] + lignes[3] + lignes[4] + lignes[5];
    }
    QCOMPARE(t.dir.read("F1ABC_DID.log"), attendu);
}

void TestLogStore::failedWriteChangesNothing()
{
    Banc t;
    const QByteArray original = crlf({ qso("F1AAA", "01/01/14", "10:00") });
    t.dir.write("F1ABC_DID.log", original);
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Ok);
    // Something stands where the scratch file must go.
    QVERIFY(QDir(t.dir.path()).mkdir("Temporaire.txt"));
    QSignalSpy selection(&t.log, &LogStore::selectionnerLigne);
    // The save fails without touching the log. The file, model, selection and derniereLigneEcrite
    // all keep their values, and a single message reports the failure.
    QVERIFY(!t.log.Ajouter_QSO(qso("F9NEW", "02/01/14", "12:00")));
    QCOMPARE(t.dir.read("F1ABC_DID.log"), original);
    QCOMPARE(t.log.modele()->rowCount(), 1);
    QCOMPARE(selection.size(), 0);
    QCOMPARE(t.log.derniereLigneEcrite(), -1);
    QCOMPARE(t.messages.shown.size(), 1);
    // The message names the log, says that a folder stands in the way, and says that the old file
    // is kept.
    QCOMPARE(t.messages.shown.first(),
             QString::fromUtf8("Le fichier « F1ABC_DID.log » n'a pas pu être enregistré : c'est un dossier, pas un "
                               "fichier.\nL'ancien fichier est conservé tel quel."));
}

void TestLogStore::missingLogGivesMessageAndEmptyList()
{
    Banc t;
    t.dir.write("F1ABC_DID.log", crlf({ qso("F1AAA", "01/01/14", "10:00") }));
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Ok);
    // The log is removed after a good load, so the reload finds nothing where it was.
    QFile::remove(t.dir.file("F1ABC_DID.log"));
    QSignalSpy impossible(&t.log, &LogStore::chargementImpossible);
    // Absent shows a message naming the file but emits no chargementImpossible, unlike the
    // unreadable case below.
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Absent);
    QCOMPARE(t.log.modele()->rowCount(), 0);
    QCOMPARE(impossible.size(), 0);
    QCOMPARE(t.messages.shown.size(), 1);
    QVERIFY(t.messages.shown.first().contains("F1ABC_DID.log"));
    // A rewrite of a missing log writes nothing and says so.
    QVERIFY(!t.log.Ajouter_QSO(qso("F9NEW", "02/01/14", "12:00")));
    QVERIFY(!t.dir.exists("F1ABC_DID.log"));
    // Each failure adds one message, so there are two in all.
    QCOMPARE(t.messages.shown.size(), 2);
}

void TestLogStore::unreadableLogGivesErrorNumber()
{
    Banc t;
    // A folder carrying the log's name cannot be read as a file, and Charger_Log reports this as
    // Erreur.
    QVERIFY(QDir(t.dir.path()).mkdir("F1ABC_DID.log"));
    QSignalSpy impossible(&t.log, &LogStore::chargementImpossible);
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Erreur);
    // The whole message list is compared, so exactly this one string is shown, with no file name
    // in it.
    QCOMPARE(t.messages.shown, QStringList { QString::fromUtf8("Erreur N° 75") });
    QCOMPARE(impossible.size(), 1);
}

void TestLogStore::largeLogLoads()
{
    Banc t;
    QStringList lignes;
    // The call signs F0 to F11999 are all distinct, so the deletion below has exactly one matching
    // line.
    for (int i = 0; i < 12000; ++i)
        lignes << qso(QStringLiteral("F%1").arg(i), "01/01/14", "10:00");
    t.dir.write("F1ABC_DID.log", crlf(lignes));
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Ok);
    QCOMPARE(t.log.modele()->rowCount(), 12000);
    // Row 9999 shows number 10000, whose five digits fill the number's column and are followed by
    // two blanks.
    QCOMPARE(t.log.modele()->ligneListe(9999).left(7), QStringLiteral("10000  "));
    QCOMPARE(t.log.modele()->ligneListe(11999).left(7), QStringLiteral("12000  "));
    // Deleting from deep inside a large log removes exactly one row.
    QVERIFY(t.log.Supprimer_QSO(lignes.at(10500)));
    QCOMPARE(t.log.modele()->rowCount(), 11999);
    QVERIFY(t.messages.shown.isEmpty());
}

void TestLogStore::creerLogMakesEmptyFile()
{
    Banc t;
    QVERIFY(t.log.Creer_Log("Q1ABC_P"));
    QVERIFY(t.dir.exists("Q1ABC_P_DID.log"));
    // An empty byte array: Creer_Log writes no line and no line end.
    QCOMPARE(t.dir.read("Q1ABC_P_DID.log"), QByteArray());
    // No scratch file is left behind after creating the log.
    QVERIFY(!t.dir.exists("Temporaire.txt"));
}

// QtTest's main runs every private slot of TestLogStore, including those defined below this line.
// The moc include brings in the meta-object code those slots need.
QTEST_GUILESS_MAIN(TestLogStore)
#include "tst_logstore.moc"

void TestLogStore::savesInARowGiveWholeFiles()
{
    // From a damaged log, every kind of save in turn: each file is the one before with that
    // change, every untouched line byte for byte.
    Banc t;
    const QByteArray original = logAbime();
    t.dir.write("F1ABC_DID.log", original);
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Ok);
    QList<QByteArray> lignes = original.split('\n');
    for (QByteArray& l : lignes) {
        if (l.endsWith('\r'))
            l.chop(1);
        l += "\r\n";
    }
    const QString n1 = qso("F9NEW", "04/01/14", "12:00");
    const QString n2 = qso("F8NEW", "02/01/14", "12:00");
    // n1 is dated last and is appended. n2 falls between F3CCC and F5EEE by date. n3 replaces a
    // line and carries the QSL mark.
    const QString n3 = qso("F7NEW", "05/01/14", "12:00", true);
    const QByteArray b1 = Cp1252::encode(n1) + "\r\n", b2 = Cp1252::encode(n2) + "\r\n",
                     b3 = Cp1252::encode(n3) + "\r\n";
    QVERIFY(t.log.Ajouter_QSO(n1));
    QCOMPARE(t.dir.read("F1ABC_DID.log"), lignes.join() + b1);
    QVERIFY(t.log.Inserer_QSO_Date(n2));
    QCOMPARE(t.dir.read("F1ABC_DID.log"),
             lignes[0] + lignes[1] + lignes[2] + lignes[3] + lignes[4] + b2 + lignes[5] + b1);
    // n2 lands before F5EEE at row 5, which moves F5EEE to row 6 and n1 to row 7.
    QCOMPARE(t.log.derniereLigneEcrite(), 5);
    // Row 3 is the long line with extra text and a bare LF, and n3 takes its place.
    QVERIFY(t.log.Modifier_QSO(n3, t.log.lignes().at(3)));
    QCOMPARE(t.dir.read("F1ABC_DID.log"), lignes[0] + lignes[1] + lignes[2] + b3 + lignes[4] + b2 + lignes[5] + b1);
    QCOMPARE(t.log.derniereLigneEcrite(), 3);
    // Deleting row 0 removes F1AAA. Every other byte stays as the previous save left it.
    QVERIFY(t.log.Supprimer_QSO(t.log.lignes().at(0)));
    const QByteArray attendu = lignes[1] + lignes[2] + b3 + lignes[4] + b2 + lignes[5] + b1;
    QCOMPARE(t.dir.read("F1ABC_DID.log"), attendu);
    // The store's lines equal the written file split into lines, so memory and disk agree after
    // four saves.
    QCOMPARE(t.log.lignes(), TextFile::splitLines(attendu));
    QVERIFY(t.messages.shown.isEmpty());
}

void TestLogStore::logChangedByAnotherProgramBetweenTwoSaves_data()
{
    QTest::addColumn<QString>("changement");
    QTest::addColumn<QStringList>("attendu"); // the log after the second save
    const QString a = qso("F1AAA", "01/01/14", "10:00");
    const QString b = qso("F2BBB", "02/01/14", "10:00");
    const QString c = qso("F3CCC", "03/01/14", "10:00");
    const QString d = qso("F4DDD", "04/01/14", "10:00");
    const QString n = qso("F9NEW", "05/01/14", "10:00");
    // Each row gives the change another program makes after the first save, and the lines the
    // second save must leave, with n last.
    QTest::newRow("a QSL mark set in place, same size, same instant")
        << "marque" << QStringList { qso("F1AAA", "01/01/14", "10:00", true), b, c, n };
    QTest::newRow("a line appended") << "ajout" << QStringList { a, b, c, d, n };
    // The file is rewritten as d then a, so b and c are gone and the save keeps that order.
    QTest::newRow("written anew under another inode") << "nouveau" << QStringList { d, a, n };
    QTest::newRow("emptied") << "vide" << QStringList { n };
}

void TestLogStore::logChangedByAnotherProgramBetweenTwoSaves()
{
    // The log store keeps the bytes of its last save; a log another program changed since is
    // read anew, and the next save is made on what that program wrote: nothing of it is lost.
    QFETCH(QString, changement);
    QFETCH(QStringList, attendu);
    Banc t;
    const QString a = qso("F1AAA", "01/01/14", "10:00");
    const QString b = qso("F2BBB", "02/01/14", "10:00");
    const QString c = qso("F3CCC", "03/01/14", "10:00");
    const QString d = qso("F4DDD", "04/01/14", "10:00");
    const QString chemin = t.dir.file("F1ABC_DID.log");
    t.dir.write("F1ABC_DID.log", crlf({ a, b }));
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Ok);
    // The first save leaves a, b and c on disk, and each change below is made to that file.
    QVERIFY(t.log.Ajouter_QSO(c));
    QCOMPARE(t.dir.read("F1ABC_DID.log"), crlf({ a, b, c }));
    if (changement == "marque") {
        // One byte changed where it stood, and the moment of the last write put back: the
        // file's size, inode and time are those the save left.
        struct stat avant;
        QCOMPARE(::stat(QFile::encodeName(chemin).constData(), &avant), 0);
        const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY);
        QVERIFY(fd >= 0);
        // QSL.debut is 1-based and the first line starts at byte 0, so byte QSL.debut - 1 is the
        // QSL column of the F1AAA line.
        QCOMPARE(::pwrite(fd, "*", 1, Ligne_QSO::QSL.debut - 1), ssize_t(1));
        ::close(fd);
        // Restoring the access and modification times the save left means size, inode and time all
        // look unchanged. Only the content shows the change.
        const struct timespec temps[2] = { avant.st_atim, avant.st_mtim };
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), temps, 0), 0);
        struct stat apres;
        QCOMPARE(::stat(QFile::encodeName(chemin).constData(), &apres), 0);
        QCOMPARE(apres.st_size, avant.st_size);
        QCOMPARE(apres.st_ino, avant.st_ino);
        QCOMPARE(apres.st_mtim.tv_nsec, avant.st_mtim.tv_nsec);
    } else if (changement == "ajout") {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::Append));
        // Appending keeps the inode, while the size and time change.
        f.write(crlf({ d }));
    } else if (changement == "nouveau") {
        // remplacer is given its own scratch name, Autre.tmp, which differs from the
        // Temporaire.txt the store uses.
        QVERIFY(TextFile::remplacer(chemin, crlf({ d, a }), "Autre.tmp"));
    } else {
        QVERIFY(TextFile::remplacer(chemin, QByteArray(), "Autre.tmp"));
    }
    QVERIFY(t.log.Ajouter_QSO(qso("F9NEW", "05/01/14", "10:00")));
    QCOMPARE(t.dir.read("F1ABC_DID.log"), crlf(attendu));
    QCOMPARE(t.log.lignes(), attendu);
    // In every case the new QSO is written at the last row.
    QCOMPARE(t.log.derniereLigneEcrite(), attendu.size() - 1);
    QVERIFY(t.messages.shown.isEmpty());
}

void TestLogStore::knownFirstNameLeavesTheListUnwritten()
{
    // A QSO with a station the first-name list already holds under that name leaves the list as
    // it is (no rewrite: the same file); another name is written before the log.
    Banc t;
    t.dir.write("F1ABC_DID.log", QByteArray());
    const QByteArray liste = crlf({ "F1AAA        75 ANNE", "Q9ABC        93 JEAN" });
    // The list holds two lines, one of which has Q9ABC under JEAN.
    t.dir.write(Prenoms::kNomFichier, liste);
    const auto version = versionFichier(t.dir.file(Prenoms::kNomFichier));
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Ok);
    const QString q = qso("Q9ABC", "01/01/14", "10:00");
    // The second argument is the first-name record saved with the QSO. It matches the list, so
    // only the log is written.
    QVERIFY(t.log.Ajouter_QSO(q, Prenoms::enregistrement("Q9ABC", "93", "JEAN")));
    QCOMPARE(t.dir.read("F1ABC_DID.log"), crlf({ q }));
    QCOMPARE(t.dir.read(Prenoms::kNomFichier), liste);
    // versionFichier is compared before and after, which tells an untouched file from one
    // rewritten with the same bytes.
    QCOMPARE(versionFichier(t.dir.file(Prenoms::kNomFichier)), version);
    QVERIFY(t.log.Ajouter_QSO(q, Prenoms::enregistrement("Q9ABC", "93", "JEANNE")));
    // Only the Q9ABC line changes; the F1AAA line is kept as it was.
    QCOMPARE(t.dir.read(Prenoms::kNomFichier), crlf({ "F1AAA        75 ANNE", "Q9ABC        93 JEANNE" }));
    QVERIFY(versionFichier(t.dir.file(Prenoms::kNomFichier)) != version);
    QVERIFY(t.messages.shown.isEmpty());
}

// A log whose lines do not all end in CR LF (written by another program), saved to right after
// its load: every line is written with CR LF, none cut or shifted (a CR that is not part of a
// line end stays in its line).
void TestLogStore::otherLineEndsAreWrittenCrLf_data()
{
    const QString a = qso("F1AAA", "01/01/14", "10:00");
    const QString b = qso("Q9BBB", "02/01/14", "10:00");
    // The lines are plain ASCII, so toLatin1 gives exactly the bytes the log holds.
    const QByteArray a8 = a.toLatin1(), b8 = b.toLatin1();
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QStringList>("lignes");
    QTest::newRow("LF only") << a8 + "\n" + b8 + "\n" << QStringList { a, b };
    QTest::newRow("the last line without its end") << a8 + "\r\n" + b8 << QStringList { a, b };
    QTest::newRow("the second line ending in LF") << a8 + "\r\n" + b8 + "\n" << QStringList { a, b };
    QTest::newRow("the first line ending in LF") << a8 + "\n" + b8 + "\r\n" << QStringList { a, b };
    // As many bytes as the same lines with CR LF each.
    QTest::newRow("a CR before a CR LF, the last line in LF") << a8 + "\r\r\n" + b8 + "\n"
                                                              << QStringList { a + "\r", b };
}

void TestLogStore::otherLineEndsAreWrittenCrLf()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QStringList, lignes);
    Banc t;
    t.dir.write("F1ABC_DID.log", fichier);
    QCOMPARE(t.log.Charger_Log(), LogStore::Chargement::Ok);
    const QString n = qso("F9NEW", "03/01/14", "09:00");
    QVERIFY(t.log.Ajouter_QSO(n));
    // lignes << n appends the new QSO to the expected lines, and each of them comes out ending in
    // CR LF.
    QCOMPARE(t.dir.read("F1ABC_DID.log"), crlf(lignes << n));
}
