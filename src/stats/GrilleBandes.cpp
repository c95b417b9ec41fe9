/*
 * Builds the statistics grid: one row per band, plus rows for other bands and the total, and one
 * column per award class, counting contacted and confirmed QSOs. A log line adds to every class
 * whose rule counts its mode, and to both its band row and the total row. qsosCase gives back the
 * positions in the log of the lines behind one cell, using the same band and rule tests.
 */
#include "GrilleBandes.h"

#include "logstore/LigneQso.h"

namespace vyr::Statistiques {

int rangBande(const QString& ligneQso)
{
    const qsizetype pos = bandes().indexOf(lireChampNet(ligneQso, Ligne_QSO::Bande));
    // A band field outside the first NombreBandes names goes to the RangAutres row.
    return pos >= 0 && pos < NombreBandes ? static_cast<int>(pos) : RangAutres;
}

Grille grille(const QStringList& lignesLog)
{
    Grille g;
    for (const QString& l : lignesLog) {
        const bool confirme = Ligne_QSO::estConfirme(l);
        const int rang = rangBande(l);
        for (int c = 0; c < NombreClasses; ++c) {
            if (!Diplome::modeCompte(classes()[static_cast<size_t>(c)].regle, l))
                continue;
            for (int r : { rang, RangTotal }) {
                Case& k = g.cases[static_cast<size_t>(r)][static_cast<size_t>(c)];
                ++k.contactes;
                if (confirme)
                    ++k.confirmes;
            }
        }
    }
    // plusConfirmes is the largest confirmed count over the rows below RangTotal, so the total row
    // never sets it.
    for (int r = 0; r < RangTotal; ++r) {
        for (int c = 0; c < NombreClasses; ++c)
            g.plusConfirmes = qMax(g.plusConfirmes, g.at(r, c).confirmes);
    }
    return g;
}

QVector<int> qsosCase(const QStringList& lignesLog, int rang, int classe)
{
    QVector<int> rangs;
    if (classe < 0 || classe >= NombreClasses)
        return rangs;
    const Diplome::Regle regle = classes()[static_cast<size_t>(classe)].regle;
    for (qsizetype i = 0; i < lignesLog.size(); ++i) {
        const QString& l = lignesLog.at(i);
        // The values returned are indexes into lignesLog. A class out of range gives an empty
        // list.
        if (Diplome::modeCompte(regle, l) && (rang == RangTotal || rangBande(l) == rang))
            rangs.append(static_cast<int>(i));
    }
    return rangs;
}

QString nomRang(int rang)
{
    if (rang >= 0 && rang < NombreBandes)
        return bandes().at(rang);
    return rang == RangAutres ? QStringLiteral("Autres") : QStringLiteral("Total");
}

} // namespace vyr::Statistiques
