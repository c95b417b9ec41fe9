/*
 * Compares two reference lists key by key, then picks the log lines that lose their abbey. Keys
 * are sorted first, so the additions, renamings and removals come out in key order whatever order
 * the hash gives. bilan and lignes turn the result into a one-line summary and into the text of
 * the window.
 */
#include "ChangementsListe.h"

#include "logstore/LigneQso.h"

#include <QDate>
#include <QSet>

namespace vyr {

namespace {

// The singular goes with 0 and 1, and the plural only above 1: 0 gives "0 abbaye ajoutée", 2 gives
// "2 abbayes ajoutées".
QString compte(qsizetype n, const char* un, const char* plusieurs)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n > 1 ? plusieurs : un);
}

// references() comes in hash order; sorting gives a stable report that is the same from run to
// run.
QStringList triees(const ListeOuvrages& liste)
{
    QStringList cles = liste.references();
    cles.sort();
    return cles;
}

} // namespace

ChangementsListe ChangementsListe::comparer(const QString& ancienneRevision, const ListeOuvrages& ancienne,
                                            const QString& nouvelleRevision, const ListeOuvrages& nouvelle,
                                            const QStringList& lignesLog)
{
    ChangementsListe c;
    c.ancienneRevision = ancienneRevision;
    c.nouvelleRevision = nouvelleRevision;
    // A key of the new list is added when the old list does not find it, and renamed when both
    // find it under different names; an equal name adds nothing.
    for (const QString& cle : triees(nouvelle)) {
        const ListeOuvrages::Resultat avant = ancienne.chercher(cle);
        const ListeOuvrages::Resultat apres = nouvelle.chercher(cle);
        if (!avant.trouve())
            c.ajoutees.append({ cle, apres.nom });
        else if (avant.nom != apres.nom)
            c.renommees.append({ cle, avant.nom, apres.nom });
    }
    QSet<QString> retirees;
    // Removed keys also go into a set, so each log line costs one lookup rather than a walk
    // through c.retirees.
    for (const QString& cle : triees(ancienne)) {
        if (!nouvelle.chercher(cle).trouve()) {
            c.retirees.append({ cle, ancienne.chercher(cle).nom });
            retirees.insert(cle);
        }
    }
    // With nothing removed, no log line can be orphaned, so the log is not scanned.
    if (!retirees.isEmpty()) {
        // The list's key is the reference without its letter, as the name refresh looks it up.
        for (const QString& ligne : lignesLog) {
            // A reference "93001A" gives the key "93001"; trimming lets a shorter reference padded
            // with blanks still match.
            const QString cle = lireChamp(ligne, Ligne_QSO::Ref).left(5).trimmed();
            if (retirees.contains(cle))
                c.qsoOrphelins.append(ligne);
        }
    }
    return c;
}

QString ChangementsListe::bilan() const
{
    // All three counts are written, even when they are zero.
    return compte(ajoutees.size(), "abbaye ajoutée", "abbayes ajoutées") + QStringLiteral(", ")
        + compte(renommees.size(), "nom changé", "noms changés") + QStringLiteral(", ")
        + compte(retirees.size(), "référence retirée", "références retirées");
}

QStringList ChangementsListe::lignes() const
{
    QStringList l;
    // %1 takes the new revision and %2 the old one, in that order of the arguments.
    l << QStringLiteral("Liste des ouvrages : %1 remplace %2").arg(nouvelleRevision, ancienneRevision);
    l << bilan();
    // A blank line separates the sections; each heading carries its count, even when it is zero.
    l << QString();
    l << QStringLiteral("Abbayes ajoutées (%1)").arg(ajoutees.size());
    for (const Abbaye& a : ajoutees)
        l << QStringLiteral("  ") + a.cle + QStringLiteral("  ") + a.nom;
    l << QString();
    l << QStringLiteral("Noms changés (%1)").arg(renommees.size());
    for (const Renommage& r : renommees)
        l << QStringLiteral("  ") + r.cle + QStringLiteral("  ") + r.ancien + QStringLiteral("  devient  ") + r.nouveau;
    l << QString();
    l << QStringLiteral("Références retirées (%1)").arg(retirees.size());
    for (const Abbaye& a : retirees)
        l << QStringLiteral("  ") + a.cle + QStringLiteral("  ") + a.nom;
    l << QString();
    l << QStringLiteral("QSO du journal dont la référence n'est plus dans la liste (%1)").arg(qsoOrphelins.size());
    for (const QString& ligne : qsoOrphelins)
        l << QStringLiteral("  ") + ligne;
    return l;
}

QString ChangementsListe::nomFichier(const QDate& jour)
{
    // The name carries a two-digit day, month and year, separated by underscores.
    return QStringLiteral("Changements_Liste_Ouvrages_") + jour.toString(QStringLiteral("dd_MM_yy"))
        + QStringLiteral(".txt");
}

} // namespace vyr
