/*
 * Finds DID references in free text and checks department codes. referenceA reads six characters
 * from one position, skipping blanks, dashes and tabs once the first is kept, and checks each by
 * rank before the department test. trouverReferenceDid tries it at each digit that does not follow
 * a digit and keeps the first match not followed by a letter or digit. referenceDidEntiere accepts
 * a reference only when it uses up the whole trimmed text.
 */
#include "ReferenceDid.h"

namespace vyr {

namespace {

bool chiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool lettreAscii(QChar c)
{
    const QChar m = c.toUpper();
    return m >= QLatin1Char('A') && m <= QLatin1Char('Z');
}

bool separateur(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\t');
}

// The reference that begins at i, with the position just after its last character; empty
// when none begins there.
QString referenceA(const QString& t, qsizetype i, qsizetype* fin)
{
    QString ref;
    ref.reserve(6);
    qsizetype p = i;
    // A separator before the first character fails the rank test, so no reference starts with a
    // blank. The loop stops at the sixth kept character, so fin lands just after the letter.
    while (ref.size() < 6 && p < t.size()) {
        const QChar c = t.at(p);
        if (separateur(c) && !ref.isEmpty()) {
            ++p;
            continue;
        }
        const int rang = int(ref.size());
        // Rank 1 also takes A or B for "2A" and "2B". A pair like "1A" passes here and is refused
        // by estDepartementDid below.
        const bool bon = rang == 1 ? (chiffre(c) || c.toUpper() == QLatin1Char('A') || c.toUpper() == QLatin1Char('B'))
            : rang == 5            ? lettreAscii(c)
                                   : chiffre(c);
        if (!bon)
            return {};
        ref.append(c.toUpper());
        ++p;
    }
    // "96001A" passes every rank but fails here: 96 is above 95.
    if (ref.size() < 6 || !estDepartementDid(ref.left(2)))
        return {};
    *fin = p;
    return ref;
}

} // namespace

bool estDepartementDid(const QString& d)
{
    if (d.size() != 2)
        return false;
    const QChar a = d.at(0);
    const QChar b = d.at(1).toUpper();
    if (a == QLatin1Char('2') && (b == QLatin1Char('A') || b == QLatin1Char('B')))
        return true;
    if (!chiffre(a) || !chiffre(b))
        return false;
    const int n = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    return n >= 1 && n <= 95;
}

QString trouverReferenceDid(const QString& texte)
{
    // "i + 5 < size" leaves room for at least six characters from i.
    for (qsizetype i = 0; i + 5 < texte.size(); ++i) {
        if (!chiffre(texte.at(i)) || (i > 0 && chiffre(texte.at(i - 1))))
            continue;
        qsizetype fin = 0;
        const QString ref = referenceA(texte, i, &fin);
        if (ref.isEmpty())
            continue;
        // In "93001AB" the B right after the reference rejects it, and the search goes on.
        if (fin < texte.size() && texte.at(fin).isLetterOrNumber())
            continue;
        return ref;
    }
    return {};
}

QString referenceDidEntiere(const QString& texte)
{
    const QString net = texte.trimmed();
    qsizetype fin = 0;
    const QString ref = net.isEmpty() ? QString() : referenceA(net, 0, &fin);
    return !ref.isEmpty() && fin == net.size() ? ref : QString();
}

} // namespace vyr
