/*
 * Counts the confirmed QSOs of a log for one award class and turns that count into the four level
 * rows of the award window. The class title picks a Regle, and decompter keeps only the lines that
 * are confirmed and whose mode the rule accepts. It tallies those lines and flags each one's
 * department number. rangs then checks the tally and the flagged departments against every level
 * and the department threshold, and fills in either the congratulation texts or the amounts still
 * missing.
 */
#include "Diplome.h"

#include "logstore/LigneQso.h"
#include "reports/Rapports.h"

namespace vyr::Diplome {

QString titreMixte()
{
    return QStringLiteral("Diplome Chasseur Mixte");
}

QString titrePhone()
{
    return QStringLiteral("Diplome Chasseur Phone");
}

QString titreCW()
{
    return QStringLiteral("Diplome Chasseur CW");
}

// The titles are compared exactly and with case. A list title such as "Diplome Chasseur CW 50
// Abbayes" matches none of them and gets Aucune.
Regle regle(const QString& classeDiplome)
{
    if (classeDiplome == titreMixte())
        return Regle::ToutMode;
    if (classeDiplome == titrePhone())
        return Regle::SSB;
    if (classeDiplome == titreCW())
        return Regle::CW;
    return Regle::Aucune;
}

bool modeCompte(Regle r, const QString& ligneQso)
{
    switch (r) {
    case Regle::ToutMode:
        return true;
    case Regle::SSB:
        return lireChampNet(ligneQso, Ligne_QSO::Mode) == QLatin1String("SSB");
    case Regle::CW:
        return lireChampNet(ligneQso, Ligne_QSO::Mode) == QLatin1String("CW");
    // Aucune falls through to the final false, so an unknown class title counts no line at all.
    case Regle::Aucune:
        break;
    }
    return false;
}

bool compte(Regle r, const QString& ligneQso)
{
    // The && tests confirmation first, so the mode field is read only for confirmed lines.
    return Ligne_QSO::estConfirme(ligneQso) && modeCompte(r, ligneQso);
}

Decompte decompter(const QString& classeDiplome, const QStringList& lignesLog)
{
    Decompte d;
    const Regle r = regle(classeDiplome);
    for (const QString& l : lignesLog) {
        if (!compte(r, l))
            continue;
        ++d.confirmes;
        // A negative number means the department has none and sets no flag. A non-negative n
        // indexes the 98 flags directly, so it must stay below 98.
        const int n = Rapports::numeroDepartement(lireChamp(l, Ligne_QSO::Dpt));
        if (n >= 0)
            d.drapeaux[static_cast<size_t>(n)] = true;
    }
    // Counting starts at 1, so a line from department 0 sets flag 0 but never adds to
    // departements. Example: confirmed lines from 75, 75 and 13 give confirmes 3 and departements
    // 2.
    for (size_t i = 1; i < d.drapeaux.size(); ++i) {
        if (d.drapeaux[i])
            ++d.departements;
    }
    return d;
}

namespace {

// Holds the fixed texts of one level's row. bouton is a plain character string that rangs turns
// into the button's objectName.
struct TextesRang
{
    int niveau;
    const char* bouton;
    QString messageRouge;
    QString messageVert;
    QString departementsAConfirmer;
};

const std::array<TextesRang, 4>& textes()
{
    // The table is built once, on the first call. Its order sets the row order that rangs returns,
    // top to bottom.
    static const std::array<TextesRang, 4> t { {
        { 15, "HF_Base", QStringLiteral("Vous ne pouvez pas encore obtenir le diplome 15 références DID "),
          QStringLiteral("Bravo vous pouvez obtenir le diplome 15 références DID"),
          QStringLiteral("départements à confirmer") },
        { 50, "HF_Honneur", QStringLiteral("Vous ne pouvez pas encore obtenir le diplome 50 rérérences DID"),
          QStringLiteral("Bravo vous pouvez obtenir le diplome 50 références DID"),
          QStringLiteral("départements à confirmer") },
        { 100, "HF_Trophe", QStringLiteral("Vous ne pouvez pas encore obtenir le diplome 100 références DID"),
          QStringLiteral("Bravo vous pouvez obtenir le diplome 100 références DID"),
          QStringLiteral("départements à confirmer") },
        { 250, "HF_Excellence", QStringLiteral("Vous ne pouvez pas encore obtenir le diplome 250 références DID"),
          QStringLiteral("Bravo vous pouvez obtenir le Diplome 250 références DID"),
          QStringLiteral("Départements à confirmer") },
    } };
    return t;
}

} // namespace

QVector<Rang> rangs(const QString& classeDiplome, const Decompte& d)
{
    QVector<Rang> out;
    for (const TextesRang& t : textes()) {
        Rang r;
        r.niveau = t.niveau;
        r.bouton = QLatin1String(t.bouton);
        // The result equals the title that ListeDiplome builds for the same class and level, e.g.
        // "Diplome Chasseur CW" gives "Diplome Chasseur CW 50 Abbayes".
        r.titreListe = classeDiplome + QStringLiteral(" %1 Abbayes").arg(t.niveau);
        // Both conditions must hold. Example: 60 confirmed lines across 2 departments reach no
        // level, because the threshold is 3.
        r.atteint = d.confirmes >= t.niveau && d.departements >= SeuilDepartements;
        if (r.atteint) {
            r.message = t.messageVert;
            r.prefixe = QStringLiteral("avec les QSL des");
            r.nombreReferences = QString::number(d.confirmes);
            r.texteReferences = QStringLiteral("références confirmés et");
            r.nombreDepartements = QString::number(d.departements);
            r.texteDepartements = QStringLiteral("départements confirmés");
        } else {
            r.message = t.messageRouge;
            r.prefixe = QStringLiteral("il vous manque ");
            // A level already passed in references, but not in departments, shows 0 here. Example:
            // with 20 confirmed lines, level 15 shows 0 and level 50 shows 30.
            r.nombreReferences = QString::number(d.confirmes < t.niveau ? t.niveau - d.confirmes : 0);
            r.texteReferences = QStringLiteral("références à confirmer et");
            r.nombreDepartements
                = QString::number(d.departements < SeuilDepartements ? SeuilDepartements - d.departements : 0);
            r.texteDepartements = t.departementsAConfirmer;
        }
        out.append(r);
    }
    return out;
}

} // namespace vyr::Diplome
