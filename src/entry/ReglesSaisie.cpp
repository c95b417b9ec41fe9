#include "ReglesSaisie.h"

#include "Bandes.h"
#include "logstore/Cp1252.h"
#include "logstore/MessagesChamps.h"
#include "platform/Clock.h"

namespace vyr {

namespace {

// A refusal keeps the texts already put in place (Dpt_A lowered, the band's list entry).
IssueEntree refus(IssueEntree issue, ChampSaisie champ, const QString& message)
{
    IssueEntree r;
    r.focus = champ;
    r.message = message;
    r.remplissages = issue.remplissages;
    r.positionListe = issue.positionListe;
    return r;
}

// A report's first character: "0" to "5", or the sign of a digital-mode report in NUM.
bool reportAccepte(const QString& texte, const QString& modeTrafic)
{
    // FT8 and FT4 give their reports in dB ("-12"), which NUM takes as typed.
    if (modeTrafic == QLatin1String("NUM") && estReportNumerique(texte))
        return true;
    return texte.at(0) >= QLatin1Char('0') && texte.at(0) <= QLatin1Char('5');
}

IssueEntree regleIndicatif(const QString& t, const ContexteSaisie& c, IssueEntree issue)
{
    // A modification keeps the first name of the QSO as it was saved.
    if (!c.mode.modifQso() && c.lirePrenom) {
        const Prenoms::Resultat r = c.lirePrenom(t);
        if (r.trouve) {
            issue.remplissages.append({ ChampSaisie::Prenom, r.prenom });
            if (r.viderDpt)
                issue.remplissages.append({ ChampSaisie::Dpt, QString() });
        }
    }
    return issue;
}

IssueEntree regleReference(const QString& t, const ContexteSaisie& c, IssueEntree issue)
{
    if (!c.mode.modifQso()) {
        const DejaContacte d = c.dejaContacte ? c.dejaContacte(t, c.bande) : DejaContacte();
        if (d.trouve) {
            IssueEntree abandon = refus(IssueEntree(), ChampSaisie::Ind, messageDejaContacte(t, d.date, c.bande));
            abandon.abandon = true;
            return abandon;
        }
        issue.referenceVerifiee = true;
    }
    // The abbey's name as the refresh of the names writes it into the log, when the reference
    // list knows the reference; else its letter.
    const QString nom = c.nomOuvrage ? c.nomOuvrage(t) : QString();
    issue.remplissages = { { ChampSaisie::Dpt, t.left(2) },
                           { ChampSaisie::Rem, nom.isEmpty() ? t.right(1) + QLatin1Char('.') : nom } };
    issue.caretAuBoutDeRem = true;
    return issue;
}

} // namespace

QString messageDejaContacte(const QString& reference, const QString& date, const QString& bande)
{
    return reference + QStringLiteral(" Abbaye deja contactée le ") + date + QStringLiteral(" sur ") + bande;
}

IssueEntree verifierEnregistrement(const Ligne_QSO::Valeurs& v, const ContexteSaisie& c)
{
    using C = ChampSaisie;
    const Champ* trop = Ligne_QSO::premierChampTropLong(v);
    // The first-name list keeps the department in three columns: a fourth would shift the name.
    if (!trop && v.dpt.size() > definition(C::Dpt).longueurMax)
        trop = &Ligne_QSO::Dpt;
    if (trop) {
        for (const DefinitionChamp& d : champsSaisie()) {
            if (d.colonne.debut == trop->debut)
                return refus(IssueEntree(), d.id, d.messageTropLong);
        }
    }
    if (!inchangeEnModification(C::Ref, v.ref, c) && Verif_Reference(v.ref) == 1)
        return refus(IssueEntree(), C::Ref, definition(C::Ref).messageTropLong);
    if (!inchangeEnModification(C::Date, v.date, c) && Verif_Date(v.date) == 1)
        return refus(IssueEntree(), C::Date, definition(C::Date).messageTropLong);
    if (!c.mode.modifQso() && c.dejaContacte) {
        const DejaContacte d = c.dejaContacte(v.ref, v.bande);
        if (d.trouve)
            return refus(IssueEntree(), C::Bande, messageDejaContacte(v.ref, d.date, v.bande));
    }
    IssueEntree i;
    i.accepte = true;
    i.focus = C::Valide;
    return i;
}

QString dateUtc(const IClock& horloge)
{
    return horloge.nowUtc().date().toString(QStringLiteral("dd/MM/yy"));
}

QString heureUtc(const IClock& horloge)
{
    return horloge.nowUtc().time().toString(QStringLiteral("HH:mm"));
}

bool inchangeEnModification(ChampSaisie champ, const QString& texte, const ContexteSaisie& c)
{
    if (!c.mode.modifQso() || champ == ChampSaisie::QSL || champ == ChampSaisie::Valide)
        return false;
    return texte == lireChampNet(c.qsoChoisi, definition(champ).colonne);
}

IssueEntree regleEntree(ChampSaisie champ, const QString& texte, const ContexteSaisie& c)
{
    using C = ChampSaisie;
    if (champ == C::Valide)
        return IssueEntree();
    const DefinitionChamp& d = definition(champ);
    IssueEntree issue;
    issue.accepte = true;
    issue.focus = c.mode.suivant(champ, c.tempsReel);
    // In a modification, a field that still holds the value of the QSO being modified is passed
    // over as it is: ticking QSL when a card comes must leave the rest of the line as it was, an
    // imported "-08" report or "2A" included.
    if (inchangeEnModification(champ, texte, c)) {
        issue.caretAuBoutDeRem = champ == C::RSTE;
        return issue;
    }
    QString t = texte;
    if (champ == C::Dpt && !t.isEmpty()) {
        // Lowered first ("2A" is "2a"), then measured: "9711" is refused as it stands lowered.
        t = Cp1252::minuscules(t);
        issue.remplissages.append({ C::Dpt, t });
    }
    if (champ == C::Bande) // a band typed as its bare number is the list entry of that band
        issue.positionListe = positionBandeDuNombre(t);
    // The checks every field shares: emptiness first, then the length.
    if (t.isEmpty() && !d.messageVide.isEmpty())
        return refus(issue, champ, d.messageVide);
    if (d.longueurMax > 0 && t.size() > d.longueurMax)
        return refus(issue, champ, d.messageTropLong);
    switch (champ) {
    case C::Ind:
        return regleIndicatif(t, c, issue);
    case C::Ref:
        if (Verif_Reference(t) == 1)
            return refus(issue, champ, d.messageTropLong);
        return regleReference(t, c, issue);
    case C::Dpt:
        if (c.mode.heureDeLHorloge(c.tempsReel) && c.horloge) {
            // The clock itself, not its label: the label may be a tick behind.
            issue.remplissages.append({ C::Date, dateUtc(*c.horloge) });
            issue.remplissages.append({ C::Heure, heureUtc(*c.horloge) });
        }
        return issue;
    case C::Date:
        return Verif_Date(t) == 1 ? refus(issue, champ, d.messageTropLong) : issue;
    case C::Heure:
        return Verif_Heure(t) == 1 ? refus(issue, champ, d.messageTropLong) : issue;
    case C::Mode:
        issue.remplissages = { { C::RST, reportParDefaut(t) }, { C::RSTE, reportParDefaut(t) } };
        issue.memoriser = !c.mode.modifQso();
        return issue;
    case C::RST:
    case C::RSTE:
        if (!reportAccepte(t, c.modeTrafic))
            return refus(issue, champ, MessagesChamps::kReportR);
        issue.caretAuBoutDeRem = champ == C::RSTE;
        return issue;
    case C::Bande:
        issue.memoriser = !c.mode.modifQso();
        return issue;
    default:
        return issue;
    }
}

} // namespace vyr
