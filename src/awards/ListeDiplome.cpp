/*
 * Builds the twelve award lists of contacted abbeys. A static table gives each list a title, a
 * mode rule, a file stem and a column word. entrees keeps the confirmed log lines that the title's
 * rule accepts, formats each as a fixed-width row and sorts the rows. lignesFichier and
 * lignesImpression then wrap those rows in a title line, a dated heading, a column caption,
 * numbering and a closing identification line. trouver maps a list title back to its table entry,
 * which the file name and the file and printout lines need.
 */
#include "ListeDiplome.h"

#include "logstore/LigneQso.h"
#include "reports/Rapports.h"

namespace vyr::ListeDiplome {

namespace {

QString ligneDate(const QString& indicatif, const QDate& date)
{
    return QStringLiteral("   ") + indicatif + QStringLiteral(" Liste alphanumerique des Abbayes contactées au ")
        + Rapports::dateTitre(date);
}

// The file passes a margin of three blanks and the printout seven. The extra four match the four
// blanks the printout puts before each numbered entry.
QString colonnes(const Titre& t, const QString& marge)
{
    return marge + QStringLiteral("N°   Ref   Dpt      ") + t.motEntete
        + QStringLiteral("              Date    Heure  Indicatif    Mode");
}

QString ligneTitre(const Titre& t)
{
    return QString(23, QLatin1Char(' ')) + t.titre;
}

} // namespace

const QList<Titre>& titres()
{
    // The lambda runs once. Classes form the outer loop and levels the inner one, so an entry's
    // position is class × 4 + level index; CW 50, for example, is position 5.
    static const QList<Titre> t = [] {
        struct Classe
        {
            QString nom;
            Diplome::Regle regle;
            QString mot;
        };
        const Classe classes[] = {
            { QStringLiteral("Phone"), Diplome::Regle::SSB, QStringLiteral("Nom de l'Abbaye") },
            { QStringLiteral("CW"), Diplome::Regle::CW, QStringLiteral("Nom du l'Abbaye") },
            { QStringLiteral("Mixte"), Diplome::Regle::ToutMode, QStringLiteral("Nom du l'Abbaye") },
        };
        QList<Titre> liste;
        for (const Classe& c : classes) {
            for (const int niveau : Diplome::Niveaux) {
                const QString n = QString::number(niveau);
                // For CW and 50 this gives the title "Diplome Chasseur CW 50 Abbayes" and the stem
                // "Diplome_Chasseur_CW_50_Abbayes_".
                liste.append(
                    { QStringLiteral("Diplome Chasseur ") + c.nom + QLatin1Char(' ') + n + QStringLiteral(" Abbayes"),
                      c.regle,
                      QStringLiteral("Diplome_Chasseur_") + c.nom + QLatin1Char('_') + n + QStringLiteral("_Abbayes_"),
                      c.mot });
            }
        }
        return liste;
    }();
    return t;
}

// A linear search over the twelve entries. The returned pointer points into the function-local
// static list, so it stays valid until the program ends.
const Titre* trouver(const QString& titre)
{
    for (const Titre& t : titres()) {
        if (t.titre == titre)
            return &t;
    }
    return nullptr;
}

QString entree(const QString& l)
{
    // Built in one buffer: a list of a large log makes one entry per counting QSO.
    const QString mode = lireChampNet(l, Ligne_QSO::Mode);
    QString out;
    out.reserve(80 + mode.size());
    out += QLatin1Char(' ');
    Rapports::ajouterChampPlein(out, l, Ligne_QSO::Ref.debut, Ligne_QSO::Ref.largeur);
    out += QLatin1String("  ");
    // Only the first two characters of the department are kept, so a three-character department is
    // cut to two.
    Rapports::ajouterChampPlein(out, l, Ligne_QSO::Dpt.debut, 2);
    out += QLatin1String("  ");
    Rapports::ajouterChampPlein(out, l, Ligne_QSO::Rem.debut, Ligne_QSO::Rem.largeur);
    out += QLatin1String("  ");
    Rapports::ajouterChampPlein(out, l, Ligne_QSO::Date.debut, Ligne_QSO::Date.largeur);
    out += QLatin1String("  ");
    Rapports::ajouterChampPlein(out, l, Ligne_QSO::Heure.debut, Ligne_QSO::Heure.largeur);
    out += QLatin1String("  ");
    Rapports::ajouterChampPlein(out, l, Ligne_QSO::Ind.debut, Ligne_QSO::Ind.largeur);
    out += QLatin1Char(' ');
    // The mode comes last, so it is appended trimmed and not padded to a width.
    out += mode;
    return out;
}

QStringList entrees(const QString& titre, const QStringList& lignesLog)
{
    QStringList out;
    const Titre* t = trouver(titre);
    // An unknown title returns before the log is scanned.
    if (!t)
        return out;
    for (const QString& l : lignesLog) {
        // Each confirmed line that the rule accepts makes its own entry, so a reference confirmed
        // on two lines appears twice.
        if (Diplome::compte(t->regle, l))
            out.append(entree(l));
    }
    // Sorting happens after all entries are built. The numbers given in lignesFichier and
    // lignesImpression follow this sorted order.
    Rapports::trier(out);
    return out;
}

QString entete()
{
    return QStringLiteral("       Ref     Dpt        Nom de l'Abbaye                       Date      Heure  Indicatif");
}

QString texteCompte(int n)
{
    return QString::number(n) + QStringLiteral(" Abbayes confirmées");
}

QString nomFichier(const QString& indicatif, const Titre& t, const QDate& date)
{
    // The stem ends with an underscore, so the date joins it directly: call sign, "_",
    // "Diplome_Chasseur_CW_50_Abbayes_", then the date and ".txt".
    return indicatif + QLatin1Char('_') + t.radical + Rapports::dateNomFichier(date) + QStringLiteral(".txt");
}

QStringList lignesFichier(const Titre& t, const QString& indicatif, const QDate& date, const QStringList& entrees)
{
    QStringList out;
    // The reserve covers the six heading lines and the two closing lines around the entries.
    out.reserve(entrees.size() + 8);
    out << ligneTitre(t) << QString() << ligneDate(indicatif, date) << QString() << colonnes(t, QStringLiteral("   "))
        << QString();
    // Numbering starts at 1, in the order of the entries as passed in.
    for (int k = 0; k < entrees.size(); ++k)
        out << Rapports::numeroter(k + 1, entrees.at(k));
    out << QString() << Rapports::ligneIdentification();
    return out;
}

QStringList lignesImpression(const Titre& t, const QString& indicatif, const QDate& date, const QStringList& entrees)
{
    QStringList out;
    // The reserve covers six heading lines and three closing lines, one more blank than the file
    // has.
    out.reserve(entrees.size() + 9);
    out << ligneTitre(t) << QString() << ligneDate(indicatif, date) << QString()
        << colonnes(t, QStringLiteral("       ")) << QString();
    const QString quatre = QStringLiteral("    ");
    for (int k = 0; k < entrees.size(); ++k)
        out << quatre + Rapports::numeroter(k + 1, entrees.at(k));
    out << QString() << QString() << Rapports::ligneIdentification();
    return out;
}

} // namespace vyr::ListeDiplome
