#pragma once

#include "Prenoms.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <future>
#include <optional>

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
    // The check of the log's bytes just after the change (Sauvegardes::empreinte). Lines written
    // before the program kept it have none: only the file's state tells them apart.
    std::optional<quint64> empreinte;

    // The log (this state, these bytes) is the one this change left.
    bool laisse(const EtatFichier& etat, const QByteArray& octets) const;
};

// The backups of one station's log, in the folder "Sauvegardes" of the data folder. A backup is
// named after the log and the moment, "F1ABC_DID_2026-12-12_18-31-07.log" (then "..._2.log" for
// a second one in the same second); a name is never taken twice. Beside them, the record
// "F1ABC_DID_Modifications.txt" tells what change followed each backup, so that the change can
// be undone by name: one line per change, each with its own check, so that a line is read whole
// or not at all. A change's line is written before the log is replaced and names the new log by
// the check of its bytes, so that the record and the log agree at every instant: a change cut short
// before the log was replaced leaves a line whose backup is the log itself, which the next start
// takes back. Both are kept within bounds: the last 50 backups, and the last backup of each of the
// last 30 days. Beside a backup, "<its name>.prenoms" keeps the first names the change brought, so
// that its undo takes them back too.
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
    // When connues is given it is the list of backups as this program keeps it (liste() once,
    // then what it adds and removes): the folder is not read again, and the new backup joins it.
    QString sauvegarder(const QString& cheminLog, const QByteArray& octets, QString* message,
                        QList<Sauvegarde>* connues = nullptr);
    // The change did not happen after all: its backup (and first names) go.
    void oublier(const QString& fichier, QList<Sauvegarde>* connues = nullptr);
    // Records the change that follows a backup, before the log is replaced: one line appended.
    // *avant receives the record's size before it, for retirer(); *apres its size after. False
    // with *message when the record cannot be written (the backup stays).
    bool inscrire(const Modification& m, qint64* avant, qint64* apres, QString* message);
    // The log could not be replaced after all: the line inscrire appended goes.
    void retirer(qint64 avant);
    // The bounds applied to the backups (looked at only when there are more than the last 50):
    // the backups past them leave connues at once, their files are removed on another thread
    // while the caller goes on; the future is ready once they are gone.
    std::future<void> borner(QList<Sauvegarde>* connues);
    // After a change: the bounds applied to the backups (looked at only when there are more than
    // the last 50), and the record written anew past its size (tailleRegistre: its size now).
    void entretenir(QList<Sauvegarde>* connues, qint64 tailleRegistre);
    // The bounds and the record's size, as after any change (the first reads the folder).
    bool noter(const Modification& m, QString* message);

    // The first names a change brought, kept beside its backup: for each call sign, its record in
    // Liste_Prenom.txt before and after the change (empty when there was none).
    QString cheminPrenoms(const QString& sauvegarde) const;
    bool ecrirePrenoms(const QString& sauvegarde, const QList<Prenoms::Changement>& prenoms, QString* message) const;
    QList<Prenoms::Changement> lirePrenoms(const QString& sauvegarde) const;

    // What a start does before the logs are read, for every station of the data folder: a change
    // whose line was written but whose log was never replaced is taken back (its line and its
    // backup), and a backup that no line names and that is the log itself (a change cut short
    // between its backup and its line) goes. Returns the files removed, as full paths.
    static QStringList remettreEnOrdre(const QString& dossierDonnees);

    // The check of a log's bytes that its record line keeps: 64 bits, so that two different logs
    // of the same size (a QSL mark set by another program) are told apart.
    static quint64 empreinte(const QByteArray& octets);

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
    bool ajouterAuRegistre(const QString& ligne, int* erreur, qint64* avant, qint64* apres) const;
    void retirerFichiers(const QString& sauvegarde) const;

    QString m_dossier;
    QString m_indicatif;
    const IClock& m_horloge;
};

} // namespace vyr
