#pragma once

#include "Diplome.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vyr::ListeDiplome {

// One of the twelve lists: three classes by four levels.
struct Titre
{
    QString titre; // "Diplome Chasseur CW 50 Abbayes"
    Diplome::Regle regle; // which confirmed lines it lists
    QString radical; // "Diplome_Chasseur_CW_50_Abbayes_"
    QString motEntete; // "Nom de l'Abbaye" (phone) or "Nom du l'Abbaye" (CW and mixed)
};

// The twelve, phone, CW then mixed, levels 15 to 250 in each.
const QList<Titre>& titres();
// The entry of the table for a list title, or nullptr when the title is none of the twelve.
const Titre* trouver(const QString& titre);

// One entry: a blank, the reference, two blanks, the first two characters of the department,
// two blanks, the abbey name, two blanks, the date, two blanks, the time, two blanks, the call
// sign, a blank and the mode trimmed; every other field at full width.
QString entree(const QString& ligneQso);

// The entries of a list, sorted as the list box keeps them (Rapports::trier). An unknown
// title lists nothing.
QStringList entrees(const QString& titre, const QStringList& lignesLog);

// Caption above the list box; the count label.
QString entete();
QString texteCompte(int n);

// station + "_" + file stem + DD_MM_YY + ".txt"
QString nomFichier(const QString& indicatif, const Titre& t, const QDate& date);

// The saved file and the printout, line by line.
QStringList lignesFichier(const Titre& t, const QString& indicatif, const QDate& date, const QStringList& entrees);
QStringList lignesImpression(const Titre& t, const QString& indicatif, const QDate& date, const QStringList& entrees);

} // namespace vyr::ListeDiplome
