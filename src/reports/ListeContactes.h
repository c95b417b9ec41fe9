#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace vyr::ListeContactes {

// The 66-character line of one QSO: a blank, the reference, two blanks, the abbey name, two
// blanks, the date, two blanks, the call sign, two blanks and the QSL mark, each at full width.
QString ligne(const QString& ligneQso);

struct Contactes
{
    QStringList lignes; // sorted as the list box keeps them (Rapports::trier)
    int qso = 0; // every line of the log
    int confirmes = 0; // lines with "*" at position 107
};

Contactes calculer(const QStringList& lignesLog);

// Column header above the list box.
QString entete();

// station + "_Liste_Abbayes_" + DD_MM_YY + ".txt"
QString nomFichier(const QString& indicatif, const QDate& date);

// The saved file and the printout, line by line.
QStringList lignesFichier(const QString& indicatif, const QDate& date, const QStringList& lignes);
QStringList lignesImpression(const QString& indicatif, const QDate& date, const QStringList& lignes);

} // namespace vyr::ListeContactes
