#pragma once

#include <QString>
#include <QStringList>

namespace vyr {

// A field of a fixed-column line: first position (from 1) and width.
struct Champ
{
    int debut;
    int largeur;
    constexpr int fin() const { return debut + largeur - 1; }
};

// Text of a field as it stands in the line; a line shorter than the field gives what there is.
QString lireChamp(const QString& ligne, Champ c);
// The same, blanks trimmed at both ends.
QString lireChampNet(const QString& ligne, Champ c);

// One QSO: one line of 107 fixed columns in the station log.
namespace Ligne_QSO {

inline constexpr int Longueur = 107;
inline constexpr Champ Ind { 1, 12 };
inline constexpr Champ Dpt { 14, 4 };
inline constexpr Champ Prenom { 19, 15 };
inline constexpr Champ Ref { 35, 6 };
inline constexpr Champ Date { 41, 8 };
inline constexpr Champ Heure { 50, 5 };
inline constexpr Champ Mode { 56, 3 };
inline constexpr Champ Bande { 60, 7 };
inline constexpr Champ RST { 68, 3 };
inline constexpr Champ RSTE { 72, 3 };
inline constexpr Champ Rem { 76, 30 };
inline constexpr Champ QSL { 107, 1 };

struct Valeurs
{
    QString ind, dpt, prenom, ref, date, heure, mode, bande, rst, rste, rem;
    bool qsl = false;
};

// The 107-character line. The abbey name is trimmed first; every value is filled with blanks
// to its width. Nothing is cut: the caller checks with premierChampTropLong first.
QString formater(const Valeurs& v);

// The same values seen in place (an import makes a line per record without a text per value).
struct Vues
{
    QStringView ind, dpt, prenom, ref, date, heure, mode, bande, rst, rste, rem;
    bool qsl = false;
};
// The line of values that each fit their column (the abbey name trimmed), else a null text:
// formater then writes the line.
QString formaterEnPlace(const Vues& v);
// The fields of a line, untrimmed except the abbey name (which formater trims anyway).
Valeurs lire(const QString& ligne);

// The first value that would not keep the columns in place (longer than its field, or a date
// or time of another length than 8 or 5): the field, or nullptr when all fit. The abbey name
// is counted after trimming.
const Champ* premierChampTropLong(const Valeurs& v);

bool estConfirme(const QString& ligne);

} // namespace Ligne_QSO

// The 122-character line that the QSO list shows for a log line and its number.
namespace Ligne_Liste {

inline constexpr int Longueur = 122;
inline constexpr Champ Numero { 1, 5 };
// The number and the blanks behind it: the call sign always starts at column 8.
inline constexpr int ColonnesNumero = 7;
inline constexpr Champ Ind { 8, 12 };
inline constexpr Champ Dpt { 22, 4 };
inline constexpr Champ Prenom { 27, 15 };
inline constexpr Champ Ref { 43, 6 };
inline constexpr Champ Date { 50, 8 };
inline constexpr Champ Heure { 60, 5 };
inline constexpr Champ Mode { 67, 3 };
inline constexpr Champ Bande { 72, 7 };
inline constexpr Champ RST { 81, 3 };
inline constexpr Champ RSTE { 86, 3 };
inline constexpr Champ Rem { 90, 30 };
inline constexpr Champ QSL { 122, 1 };

// The number right-aligned in five characters; each piece of the log line at its full width.
// A number of six or seven digits takes the blanks behind it: the fields never move.
QString depuis(const QString& ligneQso, int numero);
// The QSO number the line begins with; 0 when there is none.
int numero(const QString& ligneListe);
// The stored log line rebuilt from the twelve pieces of the list line.
QString versLigneQso(const QString& ligneListe);

// Caption of the column header above the list.
QString entete();

// The headings of that caption, each with the list column (from 1) it stands over.
struct Titre
{
    QString texte;
    int colonne;
};
const QList<Titre>& titres();

} // namespace Ligne_Liste

// The band and mode vocabularies, in list order (the stored positions index them).
const QStringList& bandes();
const QStringList& modes();

} // namespace vyr
