#pragma once

#include "awards/Diplome.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace vyr::Statistiques {

// The three award classes, in the order of the award menu: mixed, phone, CW.
inline constexpr int NombreClasses = 3;
struct Classe
{
    Diplome::Regle regle;
    QString nom; // "Mixte", "Phone", "CW"
    QString titre; // the class title of the award window
};
const std::array<Classe, NombreClasses>& classes();

// The hunt of one class, day by day.
struct Courbe
{
    QString nom; // of the class: "Mixte", "Phone", "CW"
    // At the end of each day of Progression::jours: the QSO lines the class counts (the award's
    // rule: a reference on two lines counts twice), confirmed, and worked (its mode, confirmed or
    // not).
    QVector<int> confirmes;
    QVector<int> contactes;
    // The day each level of Diplome::Niveaux was reached (the award's rule: that many confirmed
    // lines and at least three departments); a null date for a level not reached yet.
    std::array<QDate, Diplome::Niveaux.size()> niveauAtteint;
    int departements = 0; // confirmed departments at the end
};

struct Progression
{
    QVector<QDate> jours; // every day that holds a QSO, in order
    std::array<Courbe, NombreClasses> courbes; // in the order of classes()
    int sansDate = 0; // QSOs whose date cannot be read: on no day
};

// The log has no date of confirmation: a confirmed QSO counts from the day it was worked, so
// the curves show today's confirmations by the date of their QSOs, and the day a level was
// reached is the day of the QSO that, with its card now in, completed it.
Progression progression(const QStringList& lignesLog);

// "12/03/2016"
QString texteJour(const QDate& jour);

// The chart told in words, one line per class ("Mixte : 15 confirmés, 18 contactés, 5
// départements ; niveau 15 atteint le 15/02/2024 ; prochain niveau 50."), then the QSOs on no
// day when there are any: what a screen reader reads for the chart.
QString resume(const Progression& p);

} // namespace vyr::Statistiques
