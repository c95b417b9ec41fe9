#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vyr::QslARecevoir {

// What the card of a QSO worked and not confirmed would bring.
enum class Apport {
    NouvelleAbbaye, // no QSO of that abbey is confirmed yet
    NouvelleBande, // the abbey is confirmed, not on this band
    Rien, // a QSO of that abbey on this band is confirmed already
};

struct Qso
{
    int numero = 0; // in the log, from 1
    QString ligneQso;
    Apport apport = Apport::Rien;
};

// The QSOs of the log that are not confirmed, in log order, each with what its card would bring.
QList<Qso> calculer(const QStringList& lignesLog);

struct Filtre
{
    QString indicatif; // the start of the call sign, any case
    QString reference; // the start of the reference, any case
    QString departement; // the department, exactly (any case)
    QString bande; // the band text of the log; empty for every band
    bool garde(const Qso& q) const;
};

QString texteApport(Apport a);
// The list line: the QSO as the main list shows it, then what its card would bring.
QString ligne(const Qso& q);
QString entete();

// Saved as call sign + "_QSL_a_recevoir_" + DD_MM_YY + ".txt", and printed: a title, the
// column header, the lines, the program's line.
QString nomFichier(const QString& indicatif, const QDate& date);
QStringList lignesFichier(const QString& indicatif, const QDate& date, const QStringList& lignes);

} // namespace vyr::QslARecevoir
