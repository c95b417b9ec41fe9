#include "TestFolder.h"

#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"
#include "logstore/TextFile.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vyr;
using vyr::test::TestFolder;

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void codecRoundTripsEveryByte();
    void codecDecodesTheHighBytesWhereverTheyStand();
    void codecEncodesWhatItCan_data();
    void codecEncodesWhatItCan();
    void caseStaysInCodePage_data();
    void caseStaysInCodePage();
    void splitLines_data();
    void splitLines();
    void listFromBytes_data();
    void listFromBytes();
    void joinLinesFromEarlierLines_data();
    void joinLinesFromEarlierLines();
    void joinLinesCopiesTheKeptLines();
    void replaceWritesWholeFileAndLeavesNoScratch();
    void replaceFailureKeepsOldFile_data();
    void replaceFailureKeepsOldFile();
    void fileSizeLimitKeepsOldFile();
    void killedWriterLeavesOldOrNewFile();
    void readTellsMissingFromUnreadable();
    void replaceKeepsPermissions_data();
    void replaceKeepsPermissions();
};

void TestTextFile::codecRoundTripsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(Cp1252::encode(text), all);
    QCOMPARE(text.at(0x80), QChar(0x20AC)); // euro sign
    QCOMPARE(text.at(0x9C), QChar(0x0153)); // œ
    QCOMPARE(text.at(0xE9), QChar(0x00E9)); // é
    QCOMPARE(text.at(0x81), QChar(0x0081)); // undefined byte keeps its value
    QVERIFY(Cp1252::canEncode(text));
}

void TestTextFile::codecDecodesTheHighBytesWhereverTheyStand()
{
    // A line of plain bytes with one byte 80 to 9F at each place in turn: at the start, inside
    // and across groups of eight bytes, in the last bytes that make no group.
    for (int place = 0; place < 21; ++place) {
        for (const auto& [octet, caractere] : { std::pair<char, char16_t>('\x80', 0x20AC), { '\x9F', 0x0178 } }) {
            QByteArray octets(21, 'a');
            octets[place] = octet;
            QString attendu(21, QLatin1Char('a'));
            attendu[place] = QChar(caractere);
            QCOMPARE(Cp1252::decode(octets), attendu);
        }
    }
    QCOMPARE(Cp1252::decode(QByteArray("caf\xE9 \xA0\xFF")), QString::fromUtf8("café \u00A0ÿ"));
}

void TestTextFile::codecEncodesWhatItCan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("encodable");
    QTest::newRow("plain") << "F5ABC" << QByteArray("F5ABC") << true;
    QTest::newRow("accents and oe") << QString::fromUtf8("ANDRÉ Œ €") << QByteArray("ANDR\xC9 \x8C \x80") << true;
    QTest::newRow("cyrillic") << QString::fromUtf8("Жa") << QByteArray("?a") << false;
    QTest::newRow("emoji is one question mark") << QString::fromUtf8("a😀b") << QByteArray("a?b") << false;
}

void TestTextFile::codecEncodesWhatItCan()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, encodable);
    QCOMPARE(Cp1252::encode(text), bytes);
    QCOMPARE(Cp1252::canEncode(text), encodable);
}

void TestTextFile::caseStaysInCodePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("plain and accents") << QString::fromUtf8("jean-rené àç") << QString::fromUtf8("JEAN-RENÉ ÀÇ")
                                       << QString::fromUtf8("jean-rené àç");
    QTest::newRow("y diaeresis, oe, s and z caron")
        << QString::fromUtf8("ÿœšž") << QString::fromUtf8("ŸŒŠŽ") << QString::fromUtf8("ÿœšž");
    // µ has its capital in Greek, outside the code page; ß would become two letters.
    QTest::newRow("micro sign and sharp s stay")
        << QString::fromUtf8("µß 2a") << QString::fromUtf8("µß 2A") << QString::fromUtf8("µß 2a");
    QTest::newRow("capitals lowered") << QString::fromUtf8("2B ÉŸ") << QString::fromUtf8("2B ÉŸ")
                                      << QString::fromUtf8("2b éÿ");
}

void TestTextFile::caseStaysInCodePage()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(Cp1252::majuscules(text), upper);
    QCOMPARE(Cp1252::minuscules(text), lower);
}

void TestTextFile::splitLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("rewritten");
    QTest::newRow("empty file") << QByteArray() << QStringList {} << QByteArray();
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList { "a", "b" } << QByteArray("a\r\nb\r\n");
    QTest::newRow("bare lf and last line without end")
        << QByteArray("a\nb\r\nc") << QStringList { "a", "b", "c" } << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("last line without end")
        << QByteArray("a\r\nb") << QStringList { "a", "b" } << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty line with a bare lf")
        << QByteArray("a\r\n\nb\r\n") << QStringList { "a", "", "b" } << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList { "", "", "x" }
                                 << QByteArray("\r\n\r\nx\r\n");
    QTest::newRow("a CR inside a line stays")
        << QByteArray("a\rb\r\n") << QStringList { "a\rb" } << QByteArray("a\rb\r\n");
    QTest::newRow("a CR ending the last line without its LF stays")
        << QByteArray("a\r\nb\r") << QStringList { "a", "b\r" } << QByteArray("a\r\nb\r\r\n");
    QTest::newRow("a lone LF") << QByteArray("\n") << QStringList { "" } << QByteArray("\r\n");
    QTest::newRow("a CR at the end of a line stays")
        << QByteArray("a\r\r\n") << QStringList { "a\r" } << QByteArray("a\r\r\n");
    QTest::newRow("high bytes") << QByteArray("\xE9t\xE9 \x80\x81\x9D\r\n")
                                << QStringList { QString::fromUtf8("été €") + QChar(0x81) + QChar(0x9D) }
                                << QByteArray("\xE9t\xE9 \x80\x81\x9D\r\n");
}

void TestTextFile::splitLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, rewritten);
    QCOMPARE(TextFile::splitLines(bytes), lines);
    QCOMPARE(TextFile::joinLines(lines), rewritten);
    // Whether the lines give these very bytes back is told with them.
    bool crlf = !(bytes == rewritten);
    QCOMPARE(TextFile::splitLines(bytes, &crlf), lines);
    QCOMPARE(crlf, bytes == rewritten);
}

void TestTextFile::joinLinesFromEarlierLines_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("lines");
    const QString a = "F1AAA  JEAN", b = QString::fromUtf8("F2BBB  FRANÇOIS €"), c = "F3CCC  PAUL", d = "F4DDD  ANNE",
                  x = QString::fromUtf8("F9NEW  ANDRÉ");
    QTest::newRow("one line added at the end") << QStringList { a, b, c } << QStringList { a, b, c, x };
    QTest::newRow("one line inserted") << QStringList { a, b, c } << QStringList { a, x, b, c };
    QTest::newRow("one line added at the start") << QStringList { a, b, c } << QStringList { x, a, b, c };
    QTest::newRow("one line changed") << QStringList { a, b, c, d } << QStringList { a, b, x, d };
    QTest::newRow("marks here and there") << QStringList { a, b, c, d, a } << QStringList { x, b, x, d, x };
    QTest::newRow("one line deleted") << QStringList { a, b, c, d } << QStringList { a, c, d };
    QTest::newRow("the same lines") << QStringList { a, b, c } << QStringList { a, b, c };
    QTest::newRow("every line new") << QStringList { a, b } << QStringList { c, d, x };
    QTest::newRow("from an empty log") << QStringList {} << QStringList { x };
    QTest::newRow("to an empty log") << QStringList { a, b } << QStringList {};
    QTest::newRow("a line the same as its neighbours") << QStringList { a, a, a } << QStringList { a, a, a, a };
    QTest::newRow("characters without a byte")
        << QStringList { a, b } << QStringList { a, QString::fromUtf8("F5Ω 😀 X"), b };
    // An import: new lines among the old ones, and old lines marked on the way.
    const QString cMarque = c + QLatin1Char('*'), dMarque = d + QLatin1Char('*');
    QTest::newRow("lines inserted, one marked")
        << QStringList { a, b, c, d, a } << QStringList { x, a, x, b, cMarque, x, d, x, a };
    QTest::newRow("lines inserted, two neighbours marked")
        << QStringList { a, b, c, d, a, b } << QStringList { x, a, b, cMarque, dMarque, x, a, x, b };
    QTest::newRow("lines inserted, the same line many times")
        << QStringList { a, a, b, a } << QStringList { x, a, x, a, x, b, a, x };
}

void TestTextFile::joinLinesFromEarlierLines()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::joinLines(lines, before, TextFile::joinLines(before)), TextFile::joinLines(lines));
    // Lines equal to earlier ones but made anew give the same bytes.
    QStringList copies;
    for (const QString& l : lines)
        copies.append(QString(l.constData(), l.size()));
    QCOMPARE(TextFile::joinLines(copies, before, TextFile::joinLines(before)), TextFile::joinLines(lines));
}

void TestTextFile::joinLinesCopiesTheKeptLines()
{
    // The kept lines are the earlier bytes, not encoded again: bytes that are not the earlier
    // lines' (of the same size) show through; bytes of another size are not taken at all.
    const QStringList before { "aaa", "bbb", "ccc", "ddd" };
    const QStringList lines { "aaa", "XX", "bbb", "ccc", "ddd" };
    QCOMPARE(TextFile::joinLines(lines, before, "111\r\n222\r\n333\r\n444\r\n"),
             QByteArray("111\r\nXX\r\n222\r\n333\r\n444\r\n"));
    const QStringList fin { "aaa", "bbb", "XX" };
    QCOMPARE(TextFile::joinLines(fin, before, "111\r\n222\r\n333\r\n444\r\n"), QByteArray("111\r\n222\r\nXX\r\n"));
    const QStringList marques { "aaa", "bbX", "ccc", "ddX" };
    QCOMPARE(TextFile::joinLines(marques, before, "111\r\n222\r\n333\r\n444\r\n"),
             QByteArray("111\r\nbbX\r\n333\r\nddX\r\n"));
    QCOMPARE(TextFile::joinLines(lines, before, "111\r\n222\r\n333\r\n444\n"),
             QByteArray("aaa\r\nXX\r\nbbb\r\nccc\r\nddd\r\n"));
    // Lines inserted among them, one of them marked: the old lines that stay are found in their
    // order (the very strings of before) and copied.
    const QStringList melees { QStringLiteral("XX"),  before.at(0), QStringLiteral("YY"), before.at(1),
                               QStringLiteral("ccX"), before.at(3), QStringLiteral("ZZ") };
    QCOMPARE(TextFile::joinLines(melees, before, "111\r\n222\r\n333\r\n444\r\n"),
             QByteArray("XX\r\n111\r\nYY\r\n222\r\nccX\r\n444\r\nZZ\r\n"));
}

void TestTextFile::listFromBytes_data()
{
    splitLines_data();
}

// The QSO list kept as the log's bytes shows, row by row, the lines splitLines cuts, before and
// after the whole list of lines is asked for.
void TestTextFile::listFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    ListeDidModel liste;
    // Qt's checks of a model (indexes inside and outside the rows, parents, counts) at each change.
    QAbstractItemModelTester verifie(&liste, QAbstractItemModelTester::FailureReportingMode::QtTest);
    liste.setLignes({ "ancienne" });
    QSignalSpy remis(&liste, &QAbstractItemModel::modelReset);
    liste.setOctets(bytes);
    QCOMPARE(remis.size(), 1);
    for (int tour = 0; tour < 2; ++tour) {
        QCOMPARE(liste.nombre(), lines.size());
        QCOMPARE(liste.rowCount(), lines.size());
        for (int row = 0; row < lines.size(); ++row) {
            QCOMPARE(liste.ligneQso(row), lines.at(row));
            QCOMPARE(liste.data(liste.index(row), ListeDidModel::LigneQsoRole).toString(), lines.at(row));
            QCOMPARE(liste.ligneListe(row), Ligne_Liste::depuis(lines.at(row), row + 1));
            QCOMPARE(liste.data(liste.index(row)).toString(), Ligne_Liste::depuis(lines.at(row), row + 1));
        }
        QCOMPARE(liste.ligneQso(int(lines.size())), QString());
        for (const auto& [row, column] : { std::pair { -1, 0 }, { int(lines.size()), 0 }, { 0, 1 } })
            QVERIFY(!liste.index(row, column).isValid());
        QCOMPARE(liste.lignesQso(), lines);
    }
    // Lines set afterwards replace those of the bytes.
    liste.setOctets(bytes);
    liste.setLignes({ "x", "y", "z" });
    QCOMPARE(liste.nombre(), 3);
    QCOMPARE(liste.ligneQso(2), QString("z"));
    QCOMPARE(liste.lignesQso(), QStringList({ "x", "y", "z" }));
}

void TestTextFile::replaceWritesWholeFileAndLeavesNoScratch()
{
    TestFolder dir;
    dir.write("log.txt", "old\r\n");
    QString message;
    QVERIFY(TextFile::remplacer(dir.file("log.txt"), "new\r\nlines\r\n", "Temporaire.txt", &message));
    QCOMPARE(dir.read("log.txt"), QByteArray("new\r\nlines\r\n"));
    QCOMPARE(dir.entries(), QStringList { "log.txt" });
    QVERIFY(message.isEmpty());
    // A file that did not exist is created.
    QVERIFY(TextFile::remplacer(dir.file("new.txt"), "x", "Temporaire.txt"));
    QCOMPARE(dir.read("new.txt"), QByteArray("x"));
}

void TestTextFile::replaceFailureKeepsOldFile_data()
{
    QTest::addColumn<QString>("obstacle"); // what stands in the way
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder where the scratch file goes") << "scratch" << QString::fromUtf8("c'est un dossier");
    QTest::newRow("a folder where the file goes") << "target" << QString::fromUtf8("c'est un dossier");
    QTest::newRow("missing folder") << "folder" << QString::fromUtf8("introuvable");
}

void TestTextFile::replaceFailureKeepsOldFile()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    TestFolder dir;
    dir.write("log.txt", "old\r\n");
    QString target = dir.file("log.txt");
    if (obstacle == "scratch") {
        QVERIFY(QDir(dir.path()).mkdir("Temporaire.txt"));
    } else if (obstacle == "target") {
        target = dir.file("sub");
        QVERIFY(QDir(dir.path()).mkdir("sub"));
    } else {
        target = dir.file("nowhere/log.txt");
    }
    const QStringList before = dir.entries();
    QString message;
    QVERIFY(!TextFile::remplacer(target, "new\r\n", "Temporaire.txt", &message));
    QCOMPARE(dir.read("log.txt"), QByteArray("old\r\n"));
    QCOMPARE(dir.entries(), before);
    QVERIFY2(message.contains(QString::fromUtf8("n'a pas pu être enregistré")), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
}

// A full disk, played by a file size limit: the write fails part-way.
void TestTextFile::fileSizeLimitKeepsOldFile()
{
    TestFolder dir;
    const QByteArray old = QByteArray(3000, 'o');
    dir.write("log.txt", old);
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message;
    const bool ok = TextFile::remplacer(dir.file("log.txt"), QByteArray(100000, 'n'), "Temporaire.txt", &message);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QVERIFY(!ok);
    QCOMPARE(dir.read("log.txt"), old);
    QCOMPARE(dir.entries(), QStringList { "log.txt" });
    QVERIFY2(message.contains(QString::fromUtf8("taille permise")), qPrintable(message));
}

// A child rewrites the file in a loop and is killed at random moments: each time the file is
// exactly one of the two contents, never a mix or a part.
void TestTextFile::killedWriterLeavesOldOrNewFile()
{
    TestFolder dir;
    QByteArray a, b;
    for (int i = 0; i < 3000; ++i) {
        a += QByteArray("A line of the first content, number ") + QByteArray::number(i) + "\r\n";
        b += QByteArray("B ") + QByteArray::number(i) + "\r\n";
    }
    const QString target = dir.file("F1ABC_DID.log");
    QVERIFY(TextFile::remplacer(target, a, "Temporaire.txt"));

    QRandomGenerator rng(7);
    QElapsedTimer budget;
    budget.start();
    int kills = 0, seenA = 0, seenB = 0, midWrite = 0;
    while (kills < 300 && budget.elapsed() < 20000) {
        // The child first writes the content that is not on disk, so a kill during that first
        // write shows the old content and one after it the new: both are seen however slow the
        // machine's flushes are.
        QFile courant(target);
        QVERIFY(courant.open(QIODevice::ReadOnly));
        const unsigned premier = courant.readAll() == a ? 0 : 1;
        courant.close();
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            for (unsigned n = premier;; ++n)
                TextFile::remplacer(target, (n % 2) ? a : b, "Temporaire.txt");
        }
        usleep(200 + rng.bounded(3000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ++kills;
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        QVERIFY2(now == a || now == b,
                 qPrintable(QStringLiteral("after kill %1: %2 bytes").arg(kills).arg(now.size())));
        (now == a ? seenA : seenB)++;
        if (dir.exists("Temporaire.txt"))
            ++midWrite;
    }
    QVERIFY(kills >= 50);
    // The kills did land in the middle of writes, and both contents were seen.
    QVERIFY(midWrite > 0);
    QVERIFY(seenA > 0);
    QVERIFY(seenB > 0);
}

void TestTextFile::readTellsMissingFromUnreadable()
{
    TestFolder dir;
    QCOMPARE(TextFile::lire(dir.file("none.log")).etat, TextFile::Etat::Absent);
    QVERIFY(QDir(dir.path()).mkdir("folder.log"));
    const TextFile::Lecture l = TextFile::lire(dir.file("folder.log"));
    QCOMPARE(l.etat, TextFile::Etat::Illisible);
    QVERIFY(!l.raison.isEmpty());
    dir.write("ok.log", "a\r\nb");
    QCOMPARE(TextFile::lire(dir.file("ok.log")).lignes, (QStringList { "a", "b" }));
}

// Every file the program replaces keeps the permissions the operator gave it; a new file gets
// the usual ones less the user's umask.
void TestTextFile::replaceKeepsPermissions_data()
{
    QTest::addColumn<int>("before"); // -1: no file yet
    QTest::addColumn<int>("after");
    const mode_t masque = ::umask(0);
    ::umask(masque);
    QTest::newRow("private log") << 0600 << 0600;
    QTest::newRow("group may read") << 0640 << 0640;
    QTest::newRow("read-only for all") << 0444 << 0444;
    QTest::newRow("new file") << -1 << int(0666 & ~masque);
}

void TestTextFile::replaceKeepsPermissions()
{
    QFETCH(int, before);
    QFETCH(int, after);
    TestFolder dir;
    const QString cible = dir.file("F1ABC_DID.log");
    if (before >= 0) {
        dir.write("F1ABC_DID.log", "old\r\n");
        QCOMPARE(::chmod(QFile::encodeName(cible).constData(), mode_t(before)), 0);
    }
    QVERIFY(TextFile::remplacer(cible, "new\r\n", "Temporaire.txt"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(cible).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), after);
    QCOMPARE(dir.read("F1ABC_DID.log"), QByteArray("new\r\n"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
