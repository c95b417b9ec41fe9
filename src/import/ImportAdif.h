#pragma once

#include "LecteurAdif.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vyr {

class ListeOuvrages;
class LogStore;
class Session;

namespace ImportAdif {

// What becomes of one ADIF record.
enum class Issue {
    Importe,
    Doublon, // the same QSO is in the log (call sign, reference, band, date and time)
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

struct Apercu
{
    QList<Entree> entrees; // one per record, in file order
    QList<ChampNonGarde> champsNonGardes; // by name
    int importes = 0;
    int ignores = 0;
    int confirmes = 0;
    QStringList lignesImportees() const;
    QList<int> qsosConfirmes() const;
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
// "N QSO importés, M ignorés" (", K QSO confirmés" before ", M ignorés" when there are some)
QString bilan(const Apercu& apercu);
// The ADIF fields of the imported records that the log has no column for, with how many records
// carried each: "Champs ADIF que le journal ne garde pas : FREQ (5 QSO), GRIDSQUARE (3 QSO)".
QString champsNonGardes(const Apercu& apercu);

} // namespace ImportAdif

// Reads an ADIF file. False, with a French message shown, when it cannot be read.
bool lireFichierAdif(Session& session, const QString& chemin, LectureAdif* lecture);

// The import: the records are checked again against the log as it is read, the imported QSOs
// are put in their place by date in one rewrite of the log (whole or nothing; the list is then
// reloaded), their first names go to the first-name list, and the operator reads
// "N QSO importés, M ignorés". Returns false, the log as it was, when the log could not be
// rewritten (the log store has said why). *fait receives what was done.
bool importerAdif(Session& session, LogStore& journal, const LectureAdif& lecture, ImportAdif::Apercu* fait = nullptr);

// The reference list of the data folder, read once; empty when there is none.
bool lireListeOuvrages(Session& session, ListeOuvrages* liste);

} // namespace vyr
