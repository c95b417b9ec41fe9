#pragma once

#include "Progression.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace vyr::Statistiques {

// The QSO lines of one band and one class: worked (the class's mode) and, among them, confirmed.
struct Case
{
    int contactes = 0;
    int confirmes = 0;
};

// Rows: the twelve bands of the band list, then "Autres" (any other text in the band field) and
// "Total" (every line: the award window's count for the class).
inline constexpr int NombreBandes = 12;
inline constexpr int RangAutres = NombreBandes;
inline constexpr int RangTotal = NombreBandes + 1;
inline constexpr int NombreRangs = NombreBandes + 2;

struct Grille
{
    std::array<std::array<Case, NombreClasses>, NombreRangs> cases;
    const Case& at(int rang, int classe) const { return cases[static_cast<size_t>(rang)][static_cast<size_t>(classe)]; }
    // The most confirmed lines in one band (rows 0 to 12), for the colour scale.
    int plusConfirmes = 0;
};

Grille grille(const QStringList& lignesLog);

// The row of a line: the position of its band (the field trimmed) in the band list, else
// RangAutres.
int rangBande(const QString& ligneQso);

// The rows of the log lines in a cell, in log order (worked: the class's mode, any QSL mark).
// RangTotal takes every band.
QVector<int> qsosCase(const QStringList& lignesLog, int rang, int classe);

// The text of a row's header: the band, "Autres", "Total".
QString nomRang(int rang);

} // namespace vyr::Statistiques
