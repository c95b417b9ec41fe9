/*
 * Test helpers shared by the test programs. A TestFolder owns one temporary directory, and its
 * write, read, exists and entries calls each go through file(), which resolves a bare name inside
 * that directory. The free functions load data files from the source tree, give a version stamp
 * for a file, and run a helper process until it reports its instant and then kill it.
 */
#include "TestFolder.h"

#include "logstore/TextFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

namespace vyr::test {

TestFolder::TestFolder()
{
    // QTemporaryDir can fail to create its directory; qFatal then stops the whole test program
    // rather than letting tests run against an empty path.
    if (!m_dir.isValid())
        qFatal("no temporary folder");
}

QString TestFolder::file(const QString& name) const
{
    return QDir(path()).filePath(name);
}

void TestFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    // A short write fails just as a failed open does, and Truncate makes the file hold exactly
    // these bytes even when a longer file was there.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

QByteArray TestFolder::read(const QString& name) const
{
    QFile f(file(name));
    // A missing or unreadable file reads as empty bytes, the same as an empty file; exists() is
    // what tells the two apart.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool TestFolder::exists(const QString& name) const
{
    return QFile::exists(file(name));
}

QStringList TestFolder::entries() const
{
    // Hidden files are listed too, and sorting by name keeps the list stable for comparisons.
    return QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray crlf(const QStringList& lines)
{
    return TextFile::joinLines(lines);
}

QByteArray dataFile(const QString& name)
{
    QFile f(QStringLiteral(VYR_TESTDATA_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing test data file");
    return f.readAll();
}

QPair<quint64, qint64> versionFichier(const QString& chemin)
{
    struct stat st;
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0)
        return { 0, 0 };
    // Seconds and nanoseconds are folded into one count, e.g. 2 s and 5 ns give 2000000005; a
    // failed stat above gives the zeros.
    return { quint64(st.st_ino), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec };
}

void tuerALInstant(const QString& programme, const QStringList& arguments)
{
    QProcess aide;
    aide.start(programme, arguments);
    // The helper has 20 seconds to print its first line; a failed QVERIFY returns from this
    // function, so the later steps are skipped.
    QVERIFY2(aide.waitForReadyRead(20000), "the helper never reached its instant");
    const QByteArray dit = aide.readLine();
    // Only the exact line "arret\n" passes; otherwise the message carries what was read plus the
    // helper's standard error.
    QVERIFY2(dit == "arret\n", (dit + aide.readAllStandardError()).constData());
    aide.kill();
    QVERIFY(aide.waitForFinished(10000));
    // CrashExit shows the process died from the kill and did not exit on its own.
    QCOMPARE(aide.exitStatus(), QProcess::CrashExit);
}

} // namespace vyr::test
