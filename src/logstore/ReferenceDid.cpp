#include "ReferenceDid.h"

namespace vyr::ReferenceDid {

namespace {

bool chiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool lettre(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    return u >= u'A' && u <= u'Z';
}

bool separateur(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\t');
}

bool corse(QChar deuxieme)
{
    const QChar m = deuxieme.toUpper();
    return m == QLatin1Char('A') || m == QLatin1Char('B');
}

QChar car(const QString& t, qsizetype i)
{
    return i >= 0 && i < t.size() ? t.at(i) : QChar();
}

bool alphanumerique(const QString& t, qsizetype i)
{
    const QChar c = car(t, i);
    return chiffre(c) || lettre(c);
}

qsizetype sauter(const QString& t, qsizetype i)
{
    while (i < t.size() && separateur(t.at(i)))
        ++i;
    return i;
}

// The six-character reference that begins at i, with the position just after its last
// character; empty when none begins there.
QString referenceA(const QString& t, qsizetype i, qsizetype* fin)
{
    QString ref;
    ref.reserve(6);
    qsizetype p = i;
    while (ref.size() < 6 && p < t.size()) {
        const QChar c = t.at(p);
        if (separateur(c) && !ref.isEmpty()) {
            ++p;
            continue;
        }
        const int rang = int(ref.size());
        const bool bon = rang == 1 ? (chiffre(c) || corse(c)) : rang == 5 ? lettre(c) : chiffre(c);
        if (!bon)
            return {};
        ref.append(c.toUpper());
        ++p;
    }
    if (ref.size() < 6 || !estDepartement(ref.left(2)))
        return {};
    *fin = p;
    return ref;
}

// A reference of a spot comment from position i (separators first), its letter optional;
// gives the position after it, or -1.
qsizetype lireReferenceSpot(const QString& t, qsizetype i, QString* ref)
{
    QString r;
    i = sauter(t, i);
    if (i >= t.size())
        return -1;
    const QChar d0 = t.at(i);
    i = sauter(t, i + 1);
    if (i >= t.size())
        return -1;
    const QChar d1 = t.at(i).toUpper();
    if (!(chiffre(d0) && (chiffre(d1) || (d0 == QLatin1Char('2') && corse(d1)))))
        return -1;
    r += d0;
    r += d1;
    ++i;
    for (int n = 0; n < 3; ++n) {
        i = sauter(t, i);
        if (i >= t.size() || !chiffre(t.at(i)))
            return -1;
        r += t.at(i++);
    }
    // The letter: glued to the digits, or alone after a separator. A word after the number
    // ("93001 CQ") is no letter; a seventh digit or a second glued letter is an unknown form.
    if (chiffre(car(t, i)))
        return -1;
    if (lettre(car(t, i))) {
        if (alphanumerique(t, i + 1))
            return -1;
        r += t.at(i++).toUpper();
    } else {
        const qsizetype j = sauter(t, i);
        if (j > i && lettre(car(t, j)) && !alphanumerique(t, j + 1)) {
            r += t.at(j).toUpper();
            i = j + 1;
        }
    }
    *ref = r;
    return i;
}

} // namespace

bool estDepartement(const QString& d)
{
    if (d.size() != 2)
        return false;
    const QChar a = d.at(0);
    const QChar b = d.at(1);
    if (a == QLatin1Char('2') && corse(b))
        return true;
    if (!chiffre(a) || !chiffre(b))
        return false;
    const int n = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    return n >= 1 && n <= 95;
}

QString departementSaisi(const QString& texte)
{
    const QString s = texte.trimmed();
    if (estDepartement(s))
        return s.toLower();
    if (s.size() == 3 && chiffre(s.at(0)) && chiffre(s.at(1)) && chiffre(s.at(2)) && s >= QLatin1String("971")
        && s <= QLatin1String("976"))
        return s;
    return {};
}

QString dansTexte(const QString& texte)
{
    for (qsizetype i = 0; i + 5 < texte.size(); ++i) {
        if (!chiffre(texte.at(i)) || (i > 0 && chiffre(texte.at(i - 1))))
            continue;
        qsizetype fin = 0;
        const QString ref = referenceA(texte, i, &fin);
        if (ref.isEmpty())
            continue;
        if (fin < texte.size() && texte.at(fin).isLetterOrNumber())
            continue;
        return ref;
    }
    return {};
}

QString entiere(const QString& texte)
{
    const QString net = texte.trimmed();
    qsizetype fin = 0;
    const QString ref = net.isEmpty() ? QString() : referenceA(net, 0, &fin);
    return !ref.isEmpty() && fin == net.size() ? ref : QString();
}

QString lettreFacultative(const QString& texte)
{
    QString ref;
    // The reference alone, as an ADIF field holds it; whole, since five digits alone are more
    // often a frequency or a number than an abbey.
    const qsizetype fin = lireReferenceSpot(texte, 0, &ref);
    if (fin >= 0 && sauter(texte, fin) == texte.size() && ref.size() == 6)
        return ref;
    // Else after the word DID (not the end of another word: "DIDIER" is no keyword either,
    // since no department follows).
    for (qsizetype i = texte.indexOf(QLatin1String("DID"), 0, Qt::CaseInsensitive); i >= 0;
         i = texte.indexOf(QLatin1String("DID"), i + 1, Qt::CaseInsensitive)) {
        if (alphanumerique(texte, i - 1))
            continue;
        if (lireReferenceSpot(texte, i + 3, &ref) >= 0)
            return ref;
    }
    return QString();
}

} // namespace vyr::ReferenceDid
