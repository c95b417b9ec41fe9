/*
 * Turns the log lines into day-by-day totals for each award class, for the progress chart and its
 * spoken summary. progression sorts the dated lines by day and feeds the lines of each day to one
 * Cumul per class, in the order of classes(). After each day it appends a point to every curve and
 * records the first day each level's thresholds are met. resume reads the finished Progression and
 * tells it in words.
 */
#include "Progression.h"

#include "logstore/LigneQso.h"
#include "logstore/Regles.h"
#include "reports/Rapports.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vyr::Statistiques {

// Built once, on the first call. Its order is the index order of Progression::courbes and of the
// cumuls below.
const std::array<Classe, NombreClasses>& classes()
{
    static const std::array<Classe, NombreClasses> c { {
        { Diplome::Regle::ToutMode, QStringLiteral("Mixte"), Diplome::titreMixte() },
        { Diplome::Regle::SSB, QStringLiteral("Phone"), Diplome::titrePhone() },
        { Diplome::Regle::CW, QStringLiteral("CW"), Diplome::titreCW() },
    } };
    return c;
}

namespace {

// The running tally of one class, as the award window makes it.
struct Cumul
{
    int confirmes = 0;
    int contactes = 0;
    std::array<bool, Rapports::DernierDepartement + 1> drapeaux {};
    int departements = 0;

    // A line is counted as worked only if its mode counts for the rule, and as confirmed only if
    // it was worked. Its department is counted once per class, the first time a confirmed line
    // names it. A number below 1 adds nothing to the department count.
    void ajouter(const QString& ligne, Diplome::Regle regle)
    {
        if (!Diplome::modeCompte(regle, ligne))
            return;
        ++contactes;
        if (!Ligne_QSO::estConfirme(ligne))
            return;
        ++confirmes;
        const int d = Rapports::numeroDepartement(lireChamp(ligne, Ligne_QSO::Dpt));
        if (d >= 1 && !drapeaux[static_cast<size_t>(d)]) {
            drapeaux[static_cast<size_t>(d)] = true;
            ++departements;
        }
    }
};

} // namespace

Progression progression(const QStringList& lignesLog)
{
    Progression p;
    // The lines in order of their day (a stable sort: the log's order within a day).
    std::vector<std::pair<qint64, qsizetype>> parJour;
    parJour.reserve(static_cast<size_t>(lignesLog.size()));
    // Lines whose date cannot be read are counted in sansDate and never reach a curve.
    for (qsizetype i = 0; i < lignesLog.size(); ++i) {
        const QDate jour = Regles::dateQso(lignesLog.at(i));
        if (jour.isValid())
            parJour.emplace_back(jour.toJulianDay(), i);
        else
            ++p.sansDate;
    }
    std::stable_sort(parJour.begin(), parJour.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::array<Cumul, NombreClasses> cumuls;
    for (size_t c = 0; c < cumuls.size(); ++c)
        p.courbes[c].nom = classes()[c].nom;
    // Each pass takes every line of one day, from debut up to fin, so jours and every curve get
    // one point per distinct day. Example: days 5, 5, 7 give two points, and the first point
    // already includes both lines of day 5.
    for (size_t debut = 0; debut < parJour.size();) {
        const qint64 jd = parJour[debut].first;
        size_t fin = debut;
        for (; fin < parJour.size() && parJour[fin].first == jd; ++fin) {
            const QString& ligne = lignesLog.at(parJour[fin].second);
            for (size_t c = 0; c < cumuls.size(); ++c)
                cumuls[c].ajouter(ligne, classes()[c].regle);
        }
        const QDate jour = QDate::fromJulianDay(jd);
        p.jours.append(jour);
        for (size_t c = 0; c < cumuls.size(); ++c) {
            Courbe& courbe = p.courbes[c];
            courbe.confirmes.append(cumuls[c].confirmes);
            courbe.contactes.append(cumuls[c].contactes);
            for (size_t n = 0; n < Diplome::Niveaux.size(); ++n) {
                // A level's date is set only once, on the first day both thresholds hold. The
                // counts never fall, so the level stays reached.
                if (courbe.niveauAtteint[n].isNull() && cumuls[c].confirmes >= Diplome::Niveaux[n]
                    && cumuls[c].departements >= Diplome::SeuilDepartements)
                    courbe.niveauAtteint[n] = jour;
            }
        }
        debut = fin;
    }
    // The department count is taken after the last day, so it is the final total.
    for (size_t c = 0; c < cumuls.size(); ++c)
        p.courbes[c].departements = cumuls[c].departements;
    return p;
}

QString texteJour(const QDate& jour)
{
    return jour.toString(QStringLiteral("dd/MM/yyyy"));
}

QString resume(const Progression& p)
{
    QStringList lignes;
    for (const Courbe& c : p.courbes) {
        QString l = QStringLiteral("%1 : %2 confirmés, %3 contactés, %4 départements")
                        .arg(c.nom)
                        .arg(c.confirmes.isEmpty() ? 0 : c.confirmes.last())
                        .arg(c.contactes.isEmpty() ? 0 : c.contactes.last())
                        .arg(c.departements);
        QStringList atteints;
        // This is the first level in Niveaux order not yet reached, or 0 when all are reached,
        // which drops the "prochain niveau" part. Example: with levels 15 and 50 and only 15
        // reached, prochain is 50.
        int prochain = 0;
        for (size_t n = 0; n < c.niveauAtteint.size(); ++n) {
            if (!c.niveauAtteint[n].isNull())
                atteints << QStringLiteral("niveau %1 atteint le %2")
                                .arg(Diplome::Niveaux[n])
                                .arg(texteJour(c.niveauAtteint[n]));
            else if (prochain == 0)
                prochain = Diplome::Niveaux[n];
        }
        l += QStringLiteral(" ; ")
            + (atteints.isEmpty() ? QStringLiteral("aucun niveau atteint") : atteints.join(QStringLiteral(", ")));
        if (prochain > 0)
            l += QStringLiteral(" ; prochain niveau %1").arg(prochain);
        lignes << l + QLatin1Char('.');
    }
    if (p.sansDate > 0)
        lignes << QStringLiteral("QSO sans date lisible, sur aucun jour : %1.").arg(p.sansDate);
    return lignes.join(QLatin1Char('\n'));
}

} // namespace vyr::Statistiques
