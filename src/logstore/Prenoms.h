#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vyr::Prenoms {

// Liste_Prenom.txt: the first name (and department) last saved for each call sign, shared by
// every station. A record: call sign in 12 columns, a blank, department in 3 columns, then the
// first name in capitals, not padded.
inline const QString kNomFichier = QStringLiteral("Liste_Prenom.txt");
// The scratch file of the list when it is written while a new log waits in "Temporaire.txt".
inline const QString kTemporaire = QStringLiteral("Temporaire_Prenom.txt");

QString enregistrement(const QString& indicatif, const QString& dpt, const QString& prenom);
// The same from values seen in place (an import makes one per QSO).
QString enregistrement(QStringView indicatif, QStringView dpt, QStringView prenom);

struct Resultat
{
    bool trouve = false;
    QString prenom; // of the last matching record, in capitals
    bool viderDpt = false; // the last matching record has a blank department
};

// Lookup by call sign: columns 1-12 trimmed, equal to the call sign (case counts).
Resultat Lire_Prenom(const QStringList& lignes, const QString& indicatif);
// The same on the file of the folder; a missing or unreadable file finds nothing.
Resultat Lire_Prenom_Fichier(const QString& dossier, const QString& indicatif);

// The record replaces every line whose first 12 characters are its own, or is appended.
QStringList Maj_Prenom(const QStringList& lignes, const QString& enregistrement);
// The records one after the other, as that many Maj_Prenom, in one pass for a list of any size.
QStringList Maj_Prenoms(const QStringList& lignes, const QStringList& enregistrements);
// The same on the file of the folder (created when missing), written whole or not at all.
// False with a French message on failure.
bool Maj_Prenom_Fichier(const QString& dossier, const QString& enregistrement, QString* message);
bool Maj_Prenoms_Fichier(const QString& dossier, const QStringList& enregistrements, QString* message);

// What records change in a list, one per call sign they touch: its line before (the last one, as
// Lire_Prenom reads it; empty when there was none) and its record after.
struct Changement
{
    QString avant;
    QString apres;
};
QList<Changement> changements(const QStringList& lignes, const QStringList& enregistrements);
// Takes changes back: a call sign whose line is still the record "apres" gets its line "avant"
// again (its lines go when "avant" is empty); one changed since stays. *faits (when given)
// receives the changes taken back, each as the change that takes it back (after and before swapped).
QStringList Remettre_Prenoms(const QStringList& lignes, const QList<Changement>& changements,
                             QList<Changement>* faits = nullptr);
// The same on the file of the folder; nothing is written when nothing is taken back.
bool Remettre_Prenoms_Fichier(const QString& dossier, const QList<Changement>& changements, QList<Changement>* faits,
                              QString* message);
// The file's lines (none when it is missing); false with a French message when it cannot be read.
bool lireFichier(const QString& dossier, QStringList* lignes, QString* message);

} // namespace vyr::Prenoms
