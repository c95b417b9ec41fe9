#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vyr::test {

// A temporary data folder with helpers to lay and read files byte for byte.
class TestFolder
{
public:
    TestFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;
    QStringList entries() const;

private:
    QTemporaryDir m_dir;
};

// Lines joined with CR LF after each, encoded in Windows-1252.
QByteArray crlf(const QStringList& lines);
// Bytes of a test data file under tests/data.
QByteArray dataFile(const QString& name);

} // namespace vyr::test
