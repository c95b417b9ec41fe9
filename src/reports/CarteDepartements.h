#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vyr::CarteDepartements {

// The boxes of the map, indexed 0 to 99 (box 96 is 2A, box 97 is 2B).
inline constexpr int NombreBoites = 100;

struct Carte
{
    std::array<bool, NombreBoites> contacte {}; // box coloured light green
    int n = 0; // contacted boxes among 1 to 99
    // The second colouring: a box is confirmed when one of its QSOs has the QSL mark "*".
    std::array<bool, NombreBoites> confirme {};
    int confirmes = 0; // confirmed boxes among 1 to 99
};

// What the map colours: the departments contacted (the default), or confirmed / worked only /
// not contacted.
enum class Coloriage { Contactes, Confirmes };
enum class Etat { NonContacte, Contacte, ContacteSeulement, Confirme };
// The state of a box under that colouring: Contacte or NonContacte for the first,
// Confirme, ContacteSeulement or NonContacte for the second.
Etat etat(const Carte& carte, int index, Coloriage coloriage);

// Every line of the log colours the box of its department (Rapports::numeroDepartement); a line
// without a department number, or department 0, colours nothing. A department met several
// times is coloured and counted once. The department "20" colours its box like any other, and so
// do 98 and 99.
Carte calculer(const QStringList& lignesLog);

// Text of a box: "00" for 0, "2a" and "2b" for 96 and 97, "X" for 20, 98 and 99, else the
// index in two digits.
QString texteBoite(int index);
// The department the box sits on, as the map file names it ("01", "2A"...); empty for the
// boxes laid apart (0, 20, 98, 99).
QString idCarte(int index);

// The three counters: n; " " + n + " Dpt contactés"; 96 - n + " Dpt non contactés", with a
// blank in front when 96 - n is not negative.
QString texteNbDep(int n);
QString texteNconf(int n);
QString texteNcont(int n);
// The counter of the second colouring: "12 Dpt confirmés, 5 Dpt contactés seulement".
QString texteConfirmes(const Carte& carte);

} // namespace vyr::CarteDepartements

#include <QByteArray>
#include <QHash>

namespace vyr::CarteDepartements {

// The map file with every department filled: light green (128,255,128) when its box is
// contacted, light yellow (255,255,128) when not, each outlined in dark grey. Departments are
// the <path> elements whose id is a department code ("01", "2A"...). In the second colouring
// light green is confirmed and orange (255,176,64) worked only.
QByteArray svgColore(const QByteArray& svg, const Carte& carte, Coloriage coloriage = Coloriage::Contactes);
// The colour of a state, as "#rrggbb".
QByteArray couleur(Etat etat);

// Department names of the map file by code ("75" -> "Paris"), from each path's aria-label.
QHash<QString, QString> nomsDepartements(const QByteArray& svg);

} // namespace vyr::CarteDepartements
