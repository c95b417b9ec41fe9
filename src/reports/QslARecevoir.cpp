/*
 * Lists the log's unconfirmed QSOs, each with what a card for it would add. calculer makes two
 * passes over the log. The first gathers the references, and the reference and band pairs, that
 * are confirmed; the second classifies each unconfirmed, non-blank line against those two sets.
 * Filtre::garde narrows the result, and ligne, entete and lignesFichier turn it into text.
 */
#include "QslARecevoir.h"

#include "Rapports.h"
#include "logstore/LigneQso.h"

#include <QSet>

namespace vyr::QslARecevoir {

namespace {
QString cleBande(const QString& ref, const QString& bande)
{
    // One set key per reference and band pair, the two parts joined by a tab.
    return ref + QLatin1Char('\t') + bande;
}
} // namespace

QList<Qso> calculer(const QStringList& lignesLog)
{
    QSet<QString> abbayes, abbayesBandes;
    for (const QString& l : lignesLog) {
        if (!Ligne_QSO::estConfirme(l))
            continue;
        // References are upper-cased in both passes, so "77001a" and "77001A" count as one abbey;
        // the band is compared as read.
        const QString ref = lireChampNet(l, Ligne_QSO::Ref).toUpper();
        abbayes.insert(ref);
        abbayesBandes.insert(cleBande(ref, lireChampNet(l, Ligne_QSO::Bande)));
    }
    QList<Qso> out;
    for (int i = 0; i < lignesLog.size(); ++i) {
        const QString& l = lignesLog.at(i);
        // Confirmed lines are not listed, and blank lines are skipped here, although the first
        // pass does not skip them.
        if (Ligne_QSO::estConfirme(l) || l.trimmed().isEmpty())
            continue;
        const QString ref = lireChampNet(l, Ligne_QSO::Ref).toUpper();
        Qso q;
        // The number is the line's position in the whole log, blank lines included.
        q.numero = i + 1;
        q.ligneQso = l;
        // For example, an abbey confirmed only on one band, worked unconfirmed on another, gives
        // NouvelleBande; an abbey with no confirmed QSO gives NouvelleAbbaye whatever the band.
        q.apport = !abbayes.contains(ref)                                               ? Apport::NouvelleAbbaye
            : !abbayesBandes.contains(cleBande(ref, lireChampNet(l, Ligne_QSO::Bande))) ? Apport::NouvelleBande
                                                                                        : Apport::Rien;
        out.append(q);
    }
    return out;
}

bool Filtre::garde(const Qso& q) const
{
    const QString& l = q.ligneQso;
    // Each filter that is not blank must match, and a blank one lets every QSO through. The band,
    // unlike the others, is neither trimmed nor folded in case.
    if (!indicatif.trimmed().isEmpty()
        && !lireChampNet(l, Ligne_QSO::Ind).startsWith(indicatif.trimmed(), Qt::CaseInsensitive))
        return false;
    if (!reference.trimmed().isEmpty()
        && !lireChampNet(l, Ligne_QSO::Ref).startsWith(reference.trimmed(), Qt::CaseInsensitive))
        return false;
    if (!departement.trimmed().isEmpty()
        && lireChampNet(l, Ligne_QSO::Dpt).compare(departement.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (!bande.isEmpty() && lireChampNet(l, Ligne_QSO::Bande) != bande)
        return false;
    return true;
}

QString texteApport(Apport a)
{
    switch (a) {
    case Apport::NouvelleAbbaye:
        return QStringLiteral("nouvelle abbaye");
    case Apport::NouvelleBande:
        return QStringLiteral("nouvelle bande");
    case Apport::Rien:
        return QStringLiteral("déjà confirmée sur cette bande");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString ligne(const Qso& q)
{
    // The list line without its QSL column (always blank here), then what the card brings.
    return Ligne_Liste::depuis(q.ligneQso, q.numero).left(Ligne_Liste::QSL.debut - 3) + QStringLiteral("  ")
        + texteApport(q.apport);
}

QString entete()
{
    // The list's own header, its last word "QSL" replaced by the column of this list.
    QString e = Ligne_Liste::entete();
    // Removes the final "QSL" and then the blanks before it. For example, "...Indicatif    QSL"
    // becomes "...Indicatif" followed by eight blanks and "Apport de la QSL".
    e.chop(3);
    while (e.endsWith(QLatin1Char(' ')))
        e.chop(1);
    return e + QStringLiteral("        Apport de la QSL");
}

QString nomFichier(const QString& indicatif, const QDate& date)
{
    return indicatif + QStringLiteral("_QSL_a_recevoir_") + Rapports::dateNomFichier(date) + QStringLiteral(".txt");
}

QStringList lignesFichier(const QString& indicatif, const QDate& date, const QStringList& lignes)
{
    QStringList out;
    out.reserve(lignes.size() + 6);
    out << QStringLiteral("QSL à recevoir de la station %1 au %2").arg(indicatif, Rapports::dateTitre(date))
        << QString() << entete() << QString();
    // The lines go in as given, already filtered and formatted by the caller.
    out << lignes;
    out << QString() << Rapports::ligneIdentification();
    return out;
}

} // namespace vyr::QslARecevoir
