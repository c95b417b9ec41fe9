#include "TestFolder.h"

#include "logstore/TextFile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace vyr::test {

TestFolder::TestFolder()
{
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
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

QByteArray TestFolder::read(const QString& name) const
{
    QFile f(file(name));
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

} // namespace vyr::test
