#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace vyr {

class IClock;

// What tells a file apart from the one the program wrote last: its size, the moment of its last
// write (to the nanosecond) and its inode. A file rewritten by another program differs in one
// of them.
struct EtatFichier
{
    qint64 taille = -1;
    qint64 ecritureNs = 0;
    quint64 inode = 0;

    static EtatFichier de(const QString& chemin); // taille -1 when the file cannot be seen
    bool operator==(const EtatFichier& o) const
    {
        return taille == o.taille && ecritureNs == o.ecritureNs && inode == o.inode;
    }
    bool operator!=(const EtatFichier& o) const { return !(*this == o); }
};

// One backup of a station log: the log as it was just before a change.
struct Sauvegarde
{
    QString fichier; // its name in the backups folder
    QDateTime moment; // local time, read from the name
    int rang = 1; // 2, 3 ... for later backups of the same second
};

// One change of the log, as the record beside the backups keeps it.
struct Modification
{
    QString sauvegarde; // the backup of the log before the change
    QString description; // what the change was: "la suppression du QSO F5ABC du 12/03/14"
    QString annule; // for an undo, the backup of the change it undid; empty otherwise
    int nombre = 0; // QSO lines in the backup
    EtatFichier apres; // the log just after the change
};

// The backups of one station's log, in the folder "Sauvegardes" of the data folder. A backup is
// named after the log and the moment, "F1ABC_DID_2026-12-12_18-31-07.log" (then "..._2.log" for
// a second one in the same second); a name is never taken twice. Beside them, the record
// "F1ABC_DID_Modifications.txt" tells what change followed each backup, so that the change can
// be undone by name: one line per change, each with its own check, so that a line is read whole
// or not at all. Both are kept within bounds: the last 50 backups, and the last backup of
// each of the last 30 days.
class Sauvegardes
{
public:
    static constexpr int kDernieres = 50;
    static constexpr int kJours = 30;
    // Past this size the record is written anew without the lines of backups that are gone.
    static constexpr qint64 kTailleRegistre = 64 * 1024;

    Sauvegardes(const QString& dossierDonnees, const QString& indicatif, const IClock& horloge);

    static QString nomDossier() { return QStringLiteral("Sauvegardes"); }
    QString dossier() const { return m_dossier; }
    QString chemin(const QString& fichier) const;
    QString nomRegistre() const;

    // Keeps the log as it is now, before it is changed: a hard link to the log file (it costs no
    // copy, and the log is then replaced by a rename, so the link keeps the old file), or a copy of
    // these bytes (the log's content, just read) where the folder takes no link. Returns the
    // backup's name; an empty name and a French *message when no backup could be made.
    QString sauvegarder(const QString& cheminLog, const QByteArray& octets, QString* message);
    // The change did not happen after all: its backup goes.
    void oublier(const QString& fichier);
    // Applies the bounds to the backups, then records the change that followed a backup. False
    // with *message when the record cannot be written (the backups stay).
    bool noter(const Modification& m, QString* message);

    // The backups of the station, oldest first; the record's changes, oldest first (none when
    // the record is missing; a line that cannot be read is passed over).
    QList<Sauvegarde> liste() const;
    QList<Modification> modifications() const;

    // The backups that the bounds remove, from a list sorted oldest first, on that day.
    static QStringList horsLimites(const QList<Sauvegarde>& triees, const QDate& aujourdhui);

    // What differs between a backup and the log: the lines the backup has and the log has not,
    // and the reverse, each in its file's order. A line held twice in one and once in the other
    // counts once in the difference.
    struct Ecarts
    {
        QStringList seulementSauvegarde;
        QStringList seulementJournal;
    };
    static Ecarts ecarts(const QStringList& sauvegarde, const QStringList& journal);

    // The lines of a file's content, as the QSO list counts them.
    static int nombreLignes(const QByteArray& octets);

    // Record lines, and back.
    static QString ligneRegistre(const Modification& m);
    static bool lireLigneRegistre(const QString& ligne, Modification* m);

private:
    bool ajouterAuRegistre(const QString& ligne, int* erreur) const;

    QString m_dossier;
    QString m_indicatif;
    const IClock& m_horloge;
};

} // namespace vyr
