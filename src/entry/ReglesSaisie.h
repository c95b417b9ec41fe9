#pragma once

#include "ChampsSaisie.h"
#include "ModeSaisie.h"
#include "Verifications.h"
#include "logstore/Prenoms.h"

#include <QList>
#include <QString>

#include <functional>

namespace vyr {

class IClock;

// What the Enter rules read besides the field's own text.
struct ContexteSaisie
{
    ModeSaisie mode;
    bool tempsReel = true; // "En temps réel" is checked
    QString modeTrafic; // the text of Mode_A (digital reports are taken as typed in NUM)
    QString bande; // the text of Bande_A
    QString qsoChoisi; // in a modification, the log line of the QSO being modified
    const IClock* horloge = nullptr; // date and time of a QSO entered in real time
    // The first name last saved for a call sign (Liste_Prenom.txt).
    std::function<Prenoms::Resultat(const QString& indicatif)> lirePrenom;
    // The first QSO of the log with that abbey on that band.
    std::function<DejaContacte(const QString& reference, const QString& bande)> dejaContacte;
    // The abbey's name as the log writes it, when the reference list knows the reference; empty
    // otherwise.
    std::function<QString(const QString& reference)> nomOuvrage;
};

// A text that the rule puts into a field.
struct Remplissage
{
    ChampSaisie champ;
    QString texte;
    bool operator==(const Remplissage& r) const { return champ == r.champ && texte == r.texte; }
};

// What Enter in a field comes to. The window applies it in this order: the texts put into
// fields, the message, then the focus (the next field, or the field itself after a refusal).
struct IssueEntree
{
    bool accepte = false;
    ChampSaisie focus = ChampSaisie::Ind; // the field handed over to, or the refused field
    QString message; // the refusal, or the abbey already contacted
    bool abandon = false; // the abbey was already contacted on the band: the entry is abandoned
    QList<Remplissage> remplissages; // put in place even when the field is refused (Dpt_A lowered)
    int positionListe = -1; // Bande_A: the list entry a typed band number stands for
    bool memoriser = false; // Bande_A, Mode_A: the field's list position is remembered
    bool caretAuBoutDeRem = false; // the caret of Rem_A goes after its text
    bool referenceVerifiee = false; // Ref_A looked the abbey up on the band of Bande_A
};

// In a modification, the field still holds the value of the QSO being modified (its column of
// the log line, trimmed): its Enter hands over and rewrites nothing, and the save takes it as it is.
bool inchangeEnModification(ChampSaisie champ, const QString& texte, const ContexteSaisie& contexte);

// The Enter rule of a field, given its text.
IssueEntree regleEntree(ChampSaisie champ, const QString& texte, const ContexteSaisie& contexte);

// The checks of the save, before its question; a refusal names the field to put right (focus)
// and its message. A value that would not keep its column (changed without its Enter check)
// is refused with its field's message; a reference or a date of the wrong form too, unless the
// modified QSO already held it; and an abbey already contacted on the band being saved, since
// the band may have changed after Ref_A checked it (the field to put right is then the band).
IssueEntree verifierEnregistrement(const Ligne_QSO::Valeurs& v, const ContexteSaisie& contexte);

// " Abbaye deja contactée le ": the refusal of an abbey already contacted on the band.
QString messageDejaContacte(const QString& reference, const QString& date, const QString& bande);

// The clock's UTC date "JJ/MM/AA" and time "HH:MM", as the clock labels and a QSO entered in
// real time show them.
QString dateUtc(const IClock& horloge);
QString heureUtc(const IClock& horloge);

} // namespace vyr
