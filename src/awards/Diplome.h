#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace vyr::Diplome {

// The three class titles that the award menu entries hand to the award window.
QString titreMixte();
QString titrePhone();
QString titreCW();

// Which confirmed lines a class counts: the mixed class any mode, phone exactly "SSB", CW
// exactly "CW" (the mode trimmed, compared with case). A title that is none of the three
// counts nothing.
enum class Regle { ToutMode, SSB, CW, Aucune };
Regle regle(const QString& classeDiplome);
// true when the line's mode satisfies the rule, confirmed or not (the QSOs a class has worked).
bool modeCompte(Regle r, const QString& ligneQso);
// true when the line has "*" at position 107 and its mode satisfies the rule.
bool compte(Regle r, const QString& ligneQso);

inline constexpr int SeuilDepartements = 3;
inline constexpr std::array<int, 4> Niveaux { 15, 50, 100, 250 };

struct Decompte
{
    int confirmes = 0; // counting lines (a reference on two lines counts twice)
    std::array<bool, 98> drapeaux {}; // department numbers 0 to 97
    int departements = 0; // set flags among 1 to 97
};

// A counting line always adds to the confirmed count; it sets a flag only when its department
// has a number (Rapports::numeroDepartement), so a blank, a word or 971 sets none.
Decompte decompter(const QString& classeDiplome, const QStringList& lignesLog);

// One row of the award window, for one level.
struct Rang
{
    int niveau = 0;
    bool atteint = false;
    QString message;
    QString prefixe;
    QString nombreReferences;
    QString texteReferences;
    QString nombreDepartements;
    QString texteDepartements;
    QString bouton; // objectName of the row's list button
    QString titreListe; // class title + " 15 Abbayes" ...
};

// The four rows, for levels 15, 50, 100 and 250, top to bottom.
QVector<Rang> rangs(const QString& classeDiplome, const Decompte& d);

} // namespace vyr::Diplome
