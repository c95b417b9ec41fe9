#pragma once

#include "LecteurAdif.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QFile;

namespace vyr {

class ListeOuvrages;
class LogStore;
class Session;

namespace ImportAdif {

// What becomes of one ADIF record.
enum class Issue {
    Importe,
    Doublon, // the same QSO is in the log (call sign, reference, band, date and time)
    DoublonFichier, // the same QSO is in an earlier record of the file
    DejaContacte, // the same abbey is in the log on the same band
    SansReference, // no DID reference: not a DID QSO
    BandeHorsListe, // a band outside the band list
    ChampTropLong, // a value that cannot fit its column
    Endommage, // the record cannot be read
    Confirme, // a confirmation of a QSO already in the log, not yet confirmed there
};

struct Entree
{
    int ligne = 0; // line of the ADIF file where the record begins
    QString indicatif; // as read, for the preview
    QString reference; // found, or empty
    QString date, heure; // JJ/MM/AA and HH:MM when they could be read
    Issue issue = Issue::Importe;
    QString raison; // in French, empty when imported
    QString ligneQso; // the log line, when imported
    QString prenom; // the first name that goes to the first-name list, when imported
    int qsoConfirme = 0; // the number of the QSO it confirms (Confirme)
};

// An ADIF field the log cannot hold, and how many imported records carried it.
struct ChampNonGarde
{
    QString nom;
    int records = 0;
};

class Controle;

// The outcome of every record of a file, kept small (a few bytes a record, so that a file of
// millions of records costs little): the texts of a record are made again from the record when
// they are asked for, and only the lines to import are kept whole.
class Apercu
{
public:
    // A record read again from its source, by its rank in the file and its first byte.
    using Relecture = std::function<RecordAdif(qsizetype rang, qint64 debut)>;
    // The same records checked again against another log (empty when they cannot be read again).
    using Reprise = std::function<std::optional<Apercu>(const QStringList& lignesLog)>;

    Apercu();

    qsizetype nombre() const { return m_resultats.size(); }
    // Record i with what becomes of it, made again from the record.
    Entree entree(qsizetype i) const;
    QList<Entree> entrees() const; // all of them (for a small file)
    QList<ChampNonGarde> champsNonGardes; // by name
    int importes = 0;
    int ignores = 0;
    int confirmes = 0;
    // The log lines of the imported records, in file order, and their first-name records.
    const QStringList& lignesImportees() const { return m_lignes; }
    const QStringList& prenoms() const { return m_prenoms; }
    // The log the records were checked against.
    const QStringList& lignesLog() const { return m_lignesLog; }
    std::optional<Apercu> reprendre(const QStringList& lignesLog) const { return m_reprise(lignesLog); }
    // The numbers of the log's QSOs that the file confirms.
    const QList<int>& qsosConfirmes() const { return m_qsosConfirmes; }

private:
    friend class Controle;
    struct Resultat
    {
        qint64 debut;
        int ligne;
        Issue issue;
    };
    QList<Resultat> m_resultats;
    QStringList m_lignes, m_prenoms, m_lignesLog;
    QList<int> m_qsosConfirmes;
    std::shared_ptr<const Controle> m_controle;
    Relecture m_relire;
    Reprise m_reprise;
};

// Checks records one after the other against the log and the records before them (the work of
// the preview, so that a file read a piece at a time is checked as it is read).
class Controle
{
public:
    // The reference list, when given, names the abbeys whose record carries no name; it must
    // outlive the checking.
    Controle(const QStringList& lignesLog, const ListeOuvrages* liste);
    Controle(Controle&&) noexcept;
    ~Controle();
    // The header of the file, before its records: this program's own standard export puts the
    // abbey name in COMMENT.
    void entete(const QList<ChampAdif>& champs);
    // Whether a file of that header has the abbey name in COMMENT.
    static bool nomDansComment(const QList<ChampAdif>& entete);
    // About how many records are coming (room made for them; more or fewer may come).
    void prevoir(qsizetype records);
    // What the check of a record reads from the record alone (its values, in place), made
    // beforehand by a Preparateur, on any thread: ajouter then does only what depends on the
    // records before it. The record must not change in between, and the Preparateur must
    // outlive ajouter's use of it.
    class Avance
    {
    public:
        Avance();
        Avance(Avance&&) noexcept;
        Avance& operator=(Avance&&) noexcept;
        ~Avance();

    private:
        friend class Controle;
        struct Etat;
        std::unique_ptr<Etat> m;
    };
    class Preparateur
    {
    public:
        // The reference list and the header's word on COMMENT, as the Controle has them (ajouter
        // does its own reading of a record prepared otherwise); the list must outlive it.
        Preparateur(const ListeOuvrages* liste, bool nomDansComment);
        ~Preparateur();
        void preparer(const RecordAdif& r, Avance* a);

    private:
        struct Etat;
        std::unique_ptr<Etat> m;
    };
    void ajouter(const RecordAdif& r, const Avance* avance = nullptr);
    // The outcome; the records are read again through relire when their texts are asked for.
    Apercu resultat(Apercu::Relecture relire, Apercu::Reprise reprise) &&;

    // The texts of the record of that rank, whose outcome is known.
    Entree entree(const RecordAdif& r, Issue issue, qsizetype rang) const;

private:
    struct Etat;
    std::unique_ptr<Etat> m;
};

// The text as the log can hold it: a character Windows-1252 has is kept, another becomes its
// letter without accent, else "?"; control characters become blanks.
QString texteDuJournal(const QString& texte);

// The log band ("14 Mhz") of an ADIF band name ("20m", any case) or of a frequency in MHz
// ("14.074"); empty when it is outside the band list.
QString bandeDeAdif(const QString& bande);
QString bandeDeFrequence(const QString& frequenceMhz);

// The log mode of an ADIF mode and submode: "SSB" for SSB/USB/LSB, "CW", "NUM" for the digital
// modes, else the ADIF mode itself in capitals.
QString modeDeAdif(const QString& mode, const QString& sousMode);

// The DID reference of a record: SIG_INFO when SIG is "DID"; SIG when it is itself a reference;
// else the first reference found in COMMENT, NOTES or QTH. Empty when there is none.
QString referenceDuRecord(const RecordAdif& record);

// Every record checked against the log (and against the records before it): the lines that
// would be imported and why the others would not. The reference list, when given, names the
// abbeys whose record carries no name.
Apercu preparer(const LectureAdif& lecture, const QStringList& lignesLog, const ListeOuvrages* liste);

// The lines of the preview: one per record (its line in the file, call sign, reference, date,
// time and outcome).
QStringList lignesApercu(const Apercu& apercu);
// One line of the preview.
QString ligneApercu(const Entree& e);
// Before the import: "N QSO à importer, M ignorés" (", K QSO à confirmer" before ", M ignorés"
// when there are some)
QString bilanApercu(const Apercu& apercu);
// After it: "N QSO importés, M ignorés" (", K QSO confirmés" before ", M ignorés" when there are some)
QString bilan(const Apercu& apercu);
// The ADIF fields of the imported records that the log has no column for, with how many records
// carried each: "Champs ADIF que le journal ne garde pas : FREQ (5 QSO), GRIDSQUARE (3 QSO)".
QString champsNonGardes(const Apercu& apercu);

} // namespace ImportAdif

// Opens the file the operator chose, for reading: only a regular file that is not empty and whose
// first bytes look like ADIF. False, with *message in French naming the file, otherwise. Never
// waits: a named pipe or a device is refused before anything is read from it.
bool ouvrirFichierAdif(const QString& chemin, QFile* fichier, QString* message);

// Reads an ADIF file. False, with a French message shown, when it cannot be read.
bool lireFichierAdif(Session& session, const QString& chemin, LectureAdif* lecture);
// The same, each record given to recevoir as soon as it is read (lecture receives the character
// set and the header).
bool lireFichierAdif(Session& session, const QString& chemin, const std::function<void(RecordAdif&&)>& recevoir,
                     LectureAdif* lecture, const SuiviLecture& suivi = {});

// Reads and checks an ADIF file a piece at a time against the log (the preview's work). It shows
// nothing, so that it can run off the window's thread: *message receives why a file is refused.
// The records are checked on a second thread of its own while the file is read (that thread has
// ended when it returns, whatever the outcome).
// The preview reads the file again for the texts of the records it shows. A file of more than
// recordsMax records is refused (the preview keeps a few bytes per record: a file of more
// records than this would cost more than a hundred megabytes before any QSO, and no station logs
// that many; its size in bytes costs only time).
enum class Preparation { Prete, Arretee, Refusee };
constexpr qsizetype kRecordsMaxImport = 8 * 1000 * 1000;
Preparation preparerFichierAdif(const QString& chemin, const QStringList& lignesLog, const ListeOuvrages* liste,
                                ImportAdif::Apercu* apercu, QString* message, const SuiviLecture& suivi = {},
                                qsizetype recordsMax = kRecordsMaxImport);

// The import: the records are checked again against the log as it is read, the imported QSOs
// are put in their place by date in one rewrite of the log (whole or nothing; the list is then
// reloaded), their first names go to the first-name list, and the operator reads
// "N QSO importés, M ignorés". Returns false, the log as it was, when the log could not be
// rewritten (the log store has said why, and that nothing was imported). *fait receives what was done.
bool importerAdif(Session& session, LogStore& journal, const LectureAdif& lecture, ImportAdif::Apercu* fait = nullptr);
// The same from a preview: when the log on disk is still the one the preview checked, its
// outcome is written as it is; otherwise the records are read and checked again on the log as it
// is now, so that no QSO is written twice.
bool importerAdif(Session& session, LogStore& journal, const ImportAdif::Apercu& apercu,
                  ImportAdif::Apercu* fait = nullptr);

// The reference list of the data folder, read once; empty when there is none.
bool lireListeOuvrages(Session& session, ListeOuvrages* liste);

} // namespace vyr
