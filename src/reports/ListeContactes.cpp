/*
 * Builds the alphabetical list of contacted abbeys. Each log line becomes one fixed-width line;
 * the lines are counted and sorted, then framed with a title, a header, running numbers and the
 * identification line for saving or printing. calculer comes first; lignesFichier and
 * lignesImpression take its sorted lines and differ only in the four-blank indent, the header
 * spacing and one extra blank line before the last line.
 */
#include "ListeContactes.h"

#include "Rapports.h"
#include "logstore/LigneQso.h"

namespace vyr::ListeContactes {

namespace {

QString ligneTitre(const QString& indicatif, const QDate& date)
{
    return QStringLiteral(" ") + indicatif + QStringLiteral(" Liste alphanumerique des Abbayes contactées au ")
        + Rapports::dateTitre(date);
}

} // namespace

QString ligne(const QString& l)
{
    // Built in one buffer: the list of a large log makes one such line per QSO.
    QString out;
    // The size is the five field widths, plus one leading blank, plus four two-blank separators
    // (8).
    out.reserve(1 + Ligne_QSO::Ref.largeur + Ligne_QSO::Rem.largeur + Ligne_QSO::Date.largeur + Ligne_QSO::Ind.largeur
                + Ligne_QSO::QSL.largeur + 8);
    out += QLatin1Char(' ');
    bool premier = true;
    // This order sets the column order, which the headers from entete and lignesFichier must
    // follow.
    for (const Champ c : { Ligne_QSO::Ref, Ligne_QSO::Rem, Ligne_QSO::Date, Ligne_QSO::Ind, Ligne_QSO::QSL }) {
        if (!premier)
            out += QLatin1String("  ");
        premier = false;
        // A short log line is padded with blanks here, so the columns after it keep their place.
        Rapports::ajouterChampPlein(out, l, c.debut, c.largeur);
    }
    return out;
}

Contactes calculer(const QStringList& lignesLog)
{
    Contactes c;
    c.lignes.reserve(lignesLog.size());
    // Every log line, a blank one included, becomes a list line and counts as a QSO.
    for (const QString& l : lignesLog) {
        c.lignes.append(ligne(l));
        ++c.qso;
        if (Ligne_QSO::estConfirme(l))
            ++c.confirmes;
    }
    // The counts are taken before sorting and do not depend on the order.
    Rapports::trier(c.lignes);
    return c;
}

QString entete()
{
    return QStringLiteral("   Ref             Nom de l'ouvrage                      Date      Indicatif         QSL");
}

QString nomFichier(const QString& indicatif, const QDate& date)
{
    return indicatif + QStringLiteral("_Liste_Abbayes_") + Rapports::dateNomFichier(date) + QStringLiteral(".txt");
}

QStringList lignesFichier(const QString& indicatif, const QDate& date, const QStringList& lignes)
{
    QStringList out;
    out.reserve(lignes.size() + 6);
    out << ligneTitre(indicatif, date) << QString()
        << QStringLiteral("   N°    Ref        Nom de l'Abbaye              Date    Indicatif    QSL") << QString();
    // Numbers run from 1 in sorted order, not in log order.
    for (int k = 0; k < lignes.size(); ++k)
        out << Rapports::numeroter(k + 1, lignes.at(k));
    out << QString() << Rapports::ligneIdentification();
    return out;
}

QStringList lignesImpression(const QString& indicatif, const QDate& date, const QStringList& lignes)
{
    QStringList out;
    out.reserve(lignes.size() + 7);
    out << ligneTitre(indicatif, date) << QString()
        << QStringLiteral("      N°     Ref        Nom de l'Abbaye              Date    Indicatif    QSL") << QString();
    const QString quatre = QStringLiteral("    ");
    for (int k = 0; k < lignes.size(); ++k)
        out << quatre + Rapports::numeroter(k + 1, lignes.at(k));
    out << QString() << QString() << Rapports::ligneIdentification();
    return out;
}

} // namespace vyr::ListeContactes
