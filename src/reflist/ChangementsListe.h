#pragma once

#include "ListeOuvrages.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vyr {

// The copy of the reference list that a download replaced, kept beside the new one so that
// what the new list changed can be told. Only one is kept: the list before the last change.
inline const QString kFichierListePrecedente = QStringLiteral("Liste_Ouvrages_precedente.csv");

// What a new reference list changes against the one it replaces, and the QSOs of the log that
// lose their abbey with it.
struct ChangementsListe
{
    struct Abbaye
    {
        QString cle; // "93001"
        QString nom; // as the name refresh would write it, untrimmed of nothing
    };
    struct Renommage
    {
        QString cle;
        QString ancien;
        QString nouveau;
    };

    QString ancienneRevision;
    QString nouvelleRevision;
    QList<Abbaye> ajoutees;
    QList<Renommage> renommees;
    QList<Abbaye> retirees;
    // The log lines (as they stand in the file) whose reference the new list no longer holds.
    QStringList qsoOrphelins;

    bool vide() const { return ajoutees.isEmpty() && renommees.isEmpty() && retirees.isEmpty(); }

    // "3 abbayes ajoutées, 1 nom changé, 2 références retirées".
    QString bilan() const;
    // The text of the window, line by line, as it is saved.
    QStringList lignes() const;
    // "Changements_Liste_Ouvrages_JJ_MM_AA.txt".
    static QString nomFichier(const QDate& jour);

    // The two lists compared key by key; the log's lines give the QSOs whose key was removed.
    static ChangementsListe comparer(const QString& ancienneRevision, const ListeOuvrages& ancienne,
                                     const QString& nouvelleRevision, const ListeOuvrages& nouvelle,
                                     const QStringList& lignesLog);
};

} // namespace vyr
