#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace vyr {

class Session;

// What the contacted list, the map, the award window and the award lists share.
namespace Rapports {

// Departments of the award area: 95 numbered ones without 20, plus 2A and 2B.
inline constexpr int TotalDepartements = 96;
// Highest department number that has a place in the tables (2B).
inline constexpr int DernierDepartement = 97;

// Number of a department as the tables index it: "2a"/"2A" give 96, "2b"/"2B" 97, a text of
// digits its value ("01" and "1" give 1). Anything else (blank, letters, a value above 97 such
// as the overseas 971) gives -1: such a line belongs to no department. Blanks are trimmed.
// The map, which has boxes up to 99, passes its own highest number.
int numeroDepartement(const QString& dpt, int plusGrand = DernierDepartement);

// Sorts as the list boxes keep their lines: ascending by the whole text, letters compared
// without regard to case (QString::compare with Qt::CaseInsensitive), equal lines keeping
// their order (stable).
void trier(QStringList& lignes);

// The running number k right-aligned in five characters, a blank, then the line.
QString numeroter(int k, const QString& ligne);

// The last line of every saved list and printout.
QString ligneIdentification();

// "05_03_14" for 5 March 2014, as saved list names end; "05/03/2014" as their title lines say.
QString dateNomFichier(const QDate& date);
QString dateTitre(const QDate& date);

// A field of a log line at its full width: a short (damaged) line is filled with blanks so the
// columns of the list stay in place.
QString champPlein(const QString& ligne, int debut, int largeur);
// The same, appended to out without a copy of its own (the list lines of a large log).
void ajouterChampPlein(QString& out, const QString& ligne, int debut, int largeur);

// Reads the current station's log for a window that opens. On failure the operator is told in
// French, *lignes is left empty and false comes back.
bool lireJournal(Session& session, QStringList* lignes);

// Saves a list beside the log, whole or not at all, then tells the operator the file name; a
// failure is told instead, and nothing is announced as saved. Returns true when saved.
bool enregistrerListe(Session& session, const QString& nomFichier, const QStringList& lignes);

} // namespace Rapports
} // namespace vyr
