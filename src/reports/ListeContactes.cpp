#include "ListeContactes.h"

#include "Rapports.h"
#include "logstore/LigneQso.h"

namespace vyr::ListeContactes {

namespace {

QString champ(const QString& l, Champ c)
{
    return Rapports::champPlein(l, c.debut, c.largeur);
}

QString ligneTitre(const QString& indicatif, const QDate& date)
{
    return QStringLiteral(" ") + indicatif + QStringLiteral(" Liste alphanumerique des Abbayes contactées au ")
        + Rapports::dateTitre(date);
}

} // namespace

QString ligne(const QString& l)
{
    const QString deux = QStringLiteral("  ");
    return QStringLiteral(" ") + champ(l, Ligne_QSO::Ref) + deux + champ(l, Ligne_QSO::Rem) + deux
        + champ(l, Ligne_QSO::Date) + deux + champ(l, Ligne_QSO::Ind) + deux + champ(l, Ligne_QSO::QSL);
}

Contactes calculer(const QStringList& lignesLog)
{
    Contactes c;
    c.lignes.reserve(lignesLog.size());
    for (const QString& l : lignesLog) {
        c.lignes.append(ligne(l));
        ++c.qso;
        if (Ligne_QSO::estConfirme(l))
            ++c.confirmes;
    }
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
