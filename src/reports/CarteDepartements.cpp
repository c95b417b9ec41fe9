/*
 * Turns the log lines into a table of map boxes, then uses that table to label the boxes, write
 * the counters and colour the department paths of an SVG map. calculer fills a Carte once. etat
 * maps a box and a colouring to a state, couleur maps that state to a fill, and svgColore writes
 * that fill into each path whose id matches a box code from idCarte. nomsDepartements reads the
 * same SVG on its own, with an XML reader, to get the names.
 */
#include "CarteDepartements.h"

#include "Rapports.h"
#include "logstore/LigneQso.h"

#include <QXmlStreamReader>

namespace vyr::CarteDepartements {

Carte calculer(const QStringList& lignesLog)
{
    Carte c;
    for (const QString& l : lignesLog) {
        // Boxes 98 and 99 (the "X" beside 20) colour and count like any other; the award
        // tables stop at 97.
        const int d = Rapports::numeroDepartement(lireChamp(l, Ligne_QSO::Dpt), NombreBoites - 1);
        // numeroDepartement gives -1 for a blank, non-numeric or above-99 field, and department 0
        // is skipped as well, so box 0 is never marked.
        if (d >= 1) {
            c.contacte[static_cast<size_t>(d)] = true;
            if (Ligne_QSO::estConfirme(l))
                c.confirme[static_cast<size_t>(d)] = true;
        }
    }
    // Counting after the loop makes a department met on several lines count once; box 0 is left
    // out of both totals.
    for (int i = 1; i < NombreBoites; ++i) {
        if (c.contacte[static_cast<size_t>(i)])
            ++c.n;
        if (c.confirme[static_cast<size_t>(i)])
            ++c.confirmes;
    }
    return c;
}

Etat etat(const Carte& carte, int index, Coloriage coloriage)
{
    const auto i = static_cast<size_t>(index);
    // An index outside 0 to 99 reads as not contacted instead of reaching past the arrays.
    if (index < 0 || index >= NombreBoites || !carte.contacte[i])
        return Etat::NonContacte;
    if (coloriage == Coloriage::Contactes)
        return Etat::Contacte;
    // A box is only marked confirmed when it is also marked contacted, so Confirme implies a
    // contacted box.
    return carte.confirme[i] ? Etat::Confirme : Etat::ContacteSeulement;
}

QByteArray couleur(Etat etat)
{
    switch (etat) {
    case Etat::Contacte:
    case Etat::Confirme:
        return QByteArrayLiteral("#80ff80");
    case Etat::ContacteSeulement:
        return QByteArrayLiteral("#ffb040");
    case Etat::NonContacte:
        break;
    }
    // NonContacte falls through to light yellow, and so would any value outside the enum.
    return QByteArrayLiteral("#ffff80");
}

QString texteBoite(int index)
{
    switch (index) {
    case 20:
    case 98:
    case 99:
        return QStringLiteral("X");
    case 96:
        return QStringLiteral("2a");
    case 97:
        return QStringLiteral("2b");
    default:
        return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
    }
}

QString idCarte(int index)
{
    if (index == 96)
        return QStringLiteral("2A");
    if (index == 97)
        return QStringLiteral("2B");
    // Boxes 0, 20, 98 and 99 have no department path, so they get no code; for example, idCarte(5)
    // gives "05".
    if (index < 1 || index > 95 || index == 20)
        return QString();
    return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

QString texteNbDep(int n)
{
    return QString::number(n);
}

QString texteNconf(int n)
{
    return QStringLiteral(" ") + QString::number(n) + QStringLiteral(" Dpt contactés");
}

QString texteNcont(int n)
{
    // For example, n = 100 gives reste -4 and the text "-4 Dpt non contactés", without the leading
    // blank.
    const int reste = Rapports::TotalDepartements - n;
    return (reste >= 0 ? QStringLiteral(" ") : QString()) + QString::number(reste)
        + QStringLiteral(" Dpt non contactés");
}

QString texteConfirmes(const Carte& carte)
{
    // The second number counts boxes contacted but not confirmed. It cannot go negative because
    // every confirmed box is also contacted.
    return QStringLiteral("%1 Dpt confirmés, %2 Dpt contactés seulement")
        .arg(carte.confirmes)
        .arg(carte.n - carte.confirmes);
}

namespace {

int indexDeCode(const QString& code)
{
    // Linear search over the boxes, comparing against idCarte. For example, "2A" gives 96, and a
    // code that no box yields gives -1.
    for (int i = 1; i < NombreBoites; ++i) {
        if (idCarte(i) == code)
            return i;
    }
    return -1;
}

} // namespace

QByteArray svgColore(const QByteArray& svg, const Carte& carte, Coloriage coloriage)
{
    static const QByteArray debutChemin("<path");
    static const QByteArray attributId("id=\"");
    QByteArray out;
    // Extra room for the fill and stroke attributes added to about a hundred paths.
    out.reserve(svg.size() + 128 * 100);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype debut = svg.indexOf(debutChemin, pos);
        if (debut < 0)
            break;
        const qsizetype finBalise = svg.indexOf('>', debut);
        const qsizetype apres = debut + debutChemin.size();
        // Everything up to and including "<path" is copied, so the new attributes land just after
        // the tag name, before the path's own attributes.
        out += svg.mid(pos, apres - pos);
        pos = apres;
        // A "<path" with no closing '>' ends the scan; the rest of the text is copied unchanged
        // after the loop.
        if (finBalise < 0)
            break;
        const qsizetype id = svg.indexOf(attributId, debut);
        // An id found beyond the '>' belongs to a later element, so this path is left uncoloured.
        if (id < 0 || id > finBalise)
            continue;
        const qsizetype valeur = id + attributId.size();
        const qsizetype finValeur = svg.indexOf('"', valeur);
        const int index = indexDeCode(QString::fromLatin1(svg.mid(valeur, finValeur - valeur)));
        if (index < 0)
            continue;
        // For example, a path with id="2A", box 96 contacted and the first colouring, becomes
        // <path fill="#80ff80" stroke="#404040" stroke-width="0.6" id="2A" ...>.
        out += QByteArray(" fill=\"") + couleur(etat(carte, index, coloriage)) + '"';
        out += QByteArray(" stroke=\"#404040\" stroke-width=\"0.6\"");
    }
    out += svg.mid(pos);
    return out;
}

QHash<QString, QString> nomsDepartements(const QByteArray& svg)
{
    QHash<QString, QString> noms;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        // If the same id appears twice, the later path's label replaces the earlier one. A
        // malformed document stops the reader at the first error, so only the names read up to
        // that point come back.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("path")) {
            const QXmlStreamAttributes a = xml.attributes();
            noms.insert(a.value(QLatin1String("id")).toString(), a.value(QLatin1String("aria-label")).toString());
        }
    }
    return noms;
}

} // namespace vyr::CarteDepartements
