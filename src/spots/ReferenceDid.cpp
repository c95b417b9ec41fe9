#include "ReferenceDid.h"

#include <algorithm>

namespace vyr::spots {

namespace {

bool separateur(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\t');
}

bool chiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool lettre(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    return u >= u'A' && u <= u'Z';
}

QChar car(const QString& t, int i)
{
    return i >= 0 && i < t.size() ? t.at(i) : QChar();
}

bool alphanumerique(const QString& t, int i)
{
    const QChar c = car(t, i);
    return chiffre(c) || lettre(c);
}

int sauter(const QString& t, int i)
{
    while (i < t.size() && separateur(t.at(i)))
        ++i;
    return i;
}

// Reads a reference from position i (separators first); gives the position after it, or -1.
int lireReference(const QString& t, int i, QString* ref)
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
    const bool corse = d0 == QLatin1Char('2') && (d1 == QLatin1Char('A') || d1 == QLatin1Char('B'));
    if (!(chiffre(d0) && (chiffre(d1) || corse)))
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
        const int j = sauter(t, i);
        if (j > i && lettre(car(t, j)) && !alphanumerique(t, j + 1)) {
            r += t.at(j).toUpper();
            i = j + 1;
        }
    }
    *ref = r;
    return i;
}

} // namespace

namespace {

bool motDid(const QString& t, int i)
{
    return !alphanumerique(t, i - 1);
}

bool accepte(const QString& ref, const ReferencesConnues& connue)
{
    return !connue || connue(ref);
}

// The reference right before the word DID at i ("22012A DID", "22-012-a did"): read from each
// start that lies at most 16 characters back, the first that ends just before the word.
QString avantDid(const QString& t, int i)
{
    for (int p = std::max(0, i - 16); p < i; ++p) {
        if (alphanumerique(t, p - 1) || !chiffre(car(t, p)))
            continue;
        QString ref;
        const int fin = lireReference(t, p, &ref);
        if (fin > p && fin < i && sauter(t, fin) == i)
            return ref;
    }
    return QString();
}

} // namespace

QString trouverReferenceDid(const QString& texte)
{
    QString ref;
    // The reference alone, as an ADIF field holds it; whole, since five digits alone are more
    // often a frequency or a number than an abbey.
    const int fin = lireReference(texte, 0, &ref);
    if (fin >= 0 && sauter(texte, fin) == texte.size() && ref.size() == 6)
        return ref;
    const ReferenceLue lue = lireReferenceDid(texte);
    return lue.probable ? QString() : lue.reference;
}

ReferenceLue lireReferenceDid(const QString& commentaire, const ReferencesConnues& connue)
{
    const QString& t = commentaire;
    QString ref;
    // After the word DID (not the end of another word: "DIDIER" is no keyword either, since no
    // department follows), or right before it when nothing else follows it.
    for (int i = t.indexOf(QLatin1String("DID"), 0, Qt::CaseInsensitive); i >= 0;
         i = t.indexOf(QLatin1String("DID"), i + 1, Qt::CaseInsensitive)) {
        if (!motDid(t, i))
            continue;
        if (lireReference(t, i + 3, &ref) >= 0 && accepte(ref, connue))
            return { ref, false };
        if (alphanumerique(t, i + 3))
            continue;
        ref = avantDid(t, i);
        if (!ref.isEmpty() && accepte(ref, connue))
            return { ref, false };
    }
    // Without the word: a whole reference with its letter, standing alone.
    for (int p = 0; p < t.size(); ++p) {
        if (alphanumerique(t, p - 1) || !chiffre(t.at(p)))
            continue;
        const int fin = lireReference(t, p, &ref);
        if (fin < 0 || ref.size() != 6 || t.mid(p, fin - p).contains(QLatin1Char(' ')) || alphanumerique(t, fin))
            continue;
        if (accepte(ref, connue))
            return { ref, true };
    }
    return {};
}

} // namespace vyr::spots
