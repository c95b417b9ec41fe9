#pragma once

#include <QByteArray>
#include <QPair>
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
// What tells one version of a file from the next: its inode (a file renamed over it has another)
// and the moment of its last write, in nanoseconds; zeros for a file that is not there.
QPair<quint64, qint64> versionFichier(const QString& chemin);
// Starts a helper program with these arguments and kills it (SIGKILL) once it says it stands at
// the instant it was given (see ArretA.h); a failed check when it never gets there.
void tuerALInstant(const QString& programme, const QStringList& arguments);

} // namespace vyr::test
