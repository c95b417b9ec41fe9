#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>

namespace vyr::TextFile {

// Lines of a Windows-1252 text file. A line ends at CR LF or at a bare LF; a last line
// without an end is still a line. Nothing else is changed: a CR inside a line stays.
QStringList splitLines(const QByteArray& bytes);
// The same cut without decoding: where each line starts, then the size of the bytes (one more
// entry than there are lines), found by one scan for LF. line() decodes one of them.
QList<qsizetype> lineStarts(const QByteArray& bytes, bool* crlf = nullptr);
QString line(const QByteArray& bytes, qsizetype start, qsizetype next);
// Whether every line ends with CR LF, that is whether joinLines gives these very bytes back.
bool finitEnCrLf(const QByteArray& bytes);
// splitLines, with *crlf = finitEnCrLf(bytes).
QStringList splitLines(const QByteArray& bytes, bool* crlf);
// Every line followed by CR LF.
QByteArray joinLines(const QStringList& lines);
// The same bytes, for lines made from earlier ones (before, whose bytes bytesBefore are
// joinLines(before)): the lines they keep at the start, at the end and, when the count between
// stays, in their place are copied from bytesBefore instead of being encoded again.
QByteArray joinLines(const QStringList& lines, const QStringList& before, const QByteArray& bytesBefore);

enum class Etat { Ok, Absent, Illisible };

struct Lecture
{
    Etat etat = Etat::Ok;
    QStringList lignes;
    int erreurSysteme = 0; // errno of the failure, 0 when there is none
    QString raison; // the reason in French, for the operator
};

// Reads a whole file. A missing file is told apart from one that cannot be read.
Lecture lire(const QString& chemin);
// The same without cutting the lines: the file's bytes in *octets, lignes left empty.
Lecture lire(const QString& chemin, QByteArray* octets);
bool lireOctets(const QString& chemin, QByteArray* octets, int* erreurSysteme);

// Replaces the file whole or not at all: the content goes to a scratch file of the given name
// in the target's folder, is flushed to disk and renamed over the target. On failure the old
// file stays as it was, the scratch file is removed, and *message (when given) receives a
// French sentence naming the file and the system's reason. The new file keeps the permissions
// of the one it replaces. Returns true on success.
bool remplacer(const QString& chemin, const QByteArray& contenu, const QString& nomTemporaire,
               QString* message = nullptr);
bool remplacerLignes(const QString& chemin, const QStringList& lignes, const QString& nomTemporaire,
                     QString* message = nullptr);

// Runs travail on one of the threads kept for the flushes below, while the caller goes on; the
// future is ready once it is done. For file work that waits on the disk.
std::future<void> enParallele(std::function<void()> travail);

// remplacer in its two halves, for a caller that has something to do between them: first the
// scratch file written whole, whose flush to disk runs on another thread (so that the
// caller's other flushes wait for the disk at the same time as this one, not one after the
// other), then terminer() waits for the flush and valider() renames the scratch file over the
// target. A failure of either half removes the scratch file and gives the message remplacer gives.
class Ecriture
{
public:
    Ecriture() = default;
    Ecriture(const Ecriture&) = delete;
    Ecriture& operator=(const Ecriture&) = delete;
    // Waits for a flush still running; a scratch file never brought to terminer() is removed.
    ~Ecriture();
    bool commencer(const QString& chemin, const QByteArray& contenu, const QString& nomTemporaire,
                   QString* message = nullptr);
    // Whether commencer succeeded and terminer has not been called since.
    bool enCours() const { return m_enCours; }
    bool terminer(QString* message = nullptr);
    const QString& temporaire() const { return m_temporaire; }

private:
    QString m_chemin;
    QString m_temporaire;
    std::future<void> m_forcage;
    int m_erreurForcage = 0; // errno of the flush and close, 0 when both succeeded
    bool m_enCours = false;
};
bool valider(const QString& chemin, const QString& temporaire, QString* message = nullptr);
// valider without making the rename durable: for a file renamed just before another of the same
// folder, whose valider flushes the folder once for both (the journal keeps them in order).
bool renommer(const QString& chemin, const QString& temporaire, QString* message = nullptr);

// The write permission of an existing file, as its owner set it: false for a file made read-only
// (0444), whoever runs the program (the system lets root write it anyway). A missing file is
// writable: it is created.
bool modifiable(const QString& chemin);

// The reason of a system error (errno) in French.
QString raisonSysteme(int erreur);

} // namespace vyr::TextFile
