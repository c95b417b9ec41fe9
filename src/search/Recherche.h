#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vyr {

class ListeDidModel;

// The QSO search: which QSO lines of the main list match a key, and the line the search window
// shows for each. Works on the numbered list lines (Ligne_Liste), never on the file.
namespace Recherche {

// The three options of the search window, in their order.
enum class Cle { Indicatif = 1, Reference = 2, Departement = 3 };

// The column header above the results.
QString entete();

// The check made when Enter is pressed in the field of a key. The department is checked as
// the field holds it after lowering (see departementSaisi).
struct Controle
{
    bool accepte = true;
    QString message; // shown when the field is refused
    bool vider = false; // the field is emptied as well
};
Controle controler(Cle cle, const QString& texte);

// Message for an empty field of the selected option when the search starts.
QString messageChampVide(Cle cle);
inline constexpr bool viderChampVide(Cle cle)
{
    return cle == Cle::Indicatif;
}

// Letters a-z become A-Z, nothing else changes (call sign and reference fields).
QString majuscules(const QString& texte);
// The department field as compared with the list: "2A" becomes "2a".
QString departementSaisi(const QString& texte);

// The search text taken from a field: a line break (CR LF) at its head is dropped.
QString sansSautDeLigneEnTete(const QString& texte);

// True when the list line matches the search text for that key:
//  Indicatif   the text occurs anywhere in the call sign (list characters 8-19, trimmed);
//  Reference   the text equals the reference (43-48, trimmed);
//  Departement the text equals list characters 22-23, blanks kept.
// Comparisons are exact in case.
bool correspond(Cle cle, const QString& ligneListe, const QString& texte);
// The same test made on the stored log line the list line is built from: the list copies each
// of these fields to its place, filled with blanks, so both always agree. The search uses it to
// build list lines only for the QSOs it finds.
bool correspondQso(Cle cle, QStringView ligneQso, QStringView texte);

// The result line shown for a list line, nothing trimmed: number, call sign and department
// (1-24), date (50-57), band and its blank (72-79), reference (43-48), abbey name and QSL mark
// (90-122), two blanks between the pieces.
QString ligneResultat(const QString& ligneListe);

// The QSO number a result line starts with (its first five characters).
QString numeroResultat(const QString& ligneResultat);

// Rows of the list that match, in list order.
QList<int> rangsTrouves(const ListeDidModel& liste, Cle cle, const QString& texte);
// Their result lines.
QStringList resultats(const ListeDidModel& liste, Cle cle, const QString& texte);

// The row of the list whose line starts with the number of the result line, or -1.
int rangDuResultat(const ListeDidModel& liste, const QString& ligneResultat);

} // namespace Recherche
} // namespace vyr
