#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

class QIODevice;

namespace vyr {

// One field of an ADIF record: its name in capitals and its value as written.
struct ChampAdif
{
    QString nom;
    QString valeur;
    // The name's number in the reading that gave it: a name has the same number in every record
    // of one file, so that what depends on the name is worked out once per name. -1 when unknown.
    int numero = -1;
};

struct RecordAdif
{
    int ligne = 0; // line of the file where the record begins (its first field)
    qint64 debut = 0; // byte of the file where the record begins (the "<" of its first field)
    QString erreur; // why the record cannot be read whole, in French; empty when it can
    QList<ChampAdif> champs; // in the order of the file

    // The value of the first field of that name (in capitals), empty when there is none.
    QString valeur(QLatin1String nom) const;
    bool contient(QLatin1String nom) const;
    bool contient(const QString& nom) const;
};

struct LectureAdif
{
    bool utf8 = false; // the values were read as UTF-8 (else Windows-1252)
    QList<ChampAdif> entete; // the fields of the header, when there is one
    QList<RecordAdif> records; // every record, damaged ones included, in file order
};

// Reads an ADIF file of the ADI form: an optional free-text header ended by <eoh> (a file that
// begins with "<" has none), fields <NAME:length> or <NAME:length:type> with names in any case,
// records ended by <eor>, any line ends, text between fields ignored.
// Lengths count bytes. The values are UTF-8 when the whole file is valid UTF-8, else
// Windows-1252; in a UTF-8 file a length that, counted in bytes, does not end on a field
// boundary but does when counted in characters is taken in characters (some loggers count so).
// A record with a length that is not a number or runs past the end, with a field twice, or
// without its <eor> at the end of the file, is returned with its reason and the reading goes on with the next record.
// Every step moves forward through the bytes, so any input ends.
LectureAdif lireAdif(const QByteArray& octets);

// The same reading from a device, a piece at a time: only the record being read and a piece of
// the file are held, each record goes to recevoir as soon as it is read, and lecture receives the
// character set and the header. The device must allow going back to its start when it is larger
// than one piece (the character set is known only once every byte has been seen).
struct SuiviLecture
{
    const std::atomic<bool>* arret = nullptr; // set by another thread: the reading stops soon after
    std::atomic<int>* pourMille = nullptr; // how far the reading is, 0 to 1000
    const std::atomic<bool>* assez = nullptr; // set by the receiver of the records: the reading stops
    // The piece read at a time, 0 for the usual megabyte: tiny pieces put every tag, value and
    // character of a small file across two pieces (the tests and the fuzz target).
    qsizetype morceau = 0;
    // When given, the records keep only the fields of these names (in capitals): every other field
    // is still read and checked (its length, a second field of its name) but costs no text.
    const QList<QLatin1String>* gardes = nullptr;
};
enum class FinLecture { Complete, Arretee, Illisible };
FinLecture lireAdif(QIODevice& source, const std::function<void(RecordAdif&&)>& recevoir, LectureAdif* lecture,
                    const SuiviLecture& suivi = {});

// One record read again at its first byte (RecordAdif::debut), in the character set of its file:
// the device is read from there up to the record's end. A record with no field when the bytes
// there begin no record.
RecordAdif relireRecord(QIODevice& source, qint64 debut, bool utf8);

// True when the first bytes of a file look like ADIF: a field tag <NAME:length> or an <eoh> or
// <eor> stands among them.
bool ressembleAdif(const char* p, qsizetype n);

// True when the bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF).
bool estUtf8(const char* p, qsizetype n);

} // namespace vyr
