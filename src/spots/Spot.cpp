/*
 * Turns one text line from a DX-cluster node into a Spot, or into nothing. lireSpot tries the live
 * form first, then a live spot written behind a prompt, then the listing form. Each reader cuts
 * the line into frequency, call, time and comment, then hands them to completer, which checks the
 * call, time and spotter and derives the reference, band and mode. The helpers read in place
 * through QStringView and return 0, an empty value or an invalid value on any unexpected token, so
 * one bad field drops the whole line.
 */
#include "Spot.h"

#include "logstore/PlanBandes.h"
#include "logstore/ReferenceDid.h"

namespace vyr {

namespace {

constexpr int kLongueurIndicatif = 20;

bool chiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int sauterBlancs(QStringView t, qsizetype i)
{
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    return int(i);
}

// The next word (up to a blank) from i; i moves after it. Read in place, nothing copied.
QStringView mot(QStringView t, int& i)
{
    i = sauterBlancs(t, i);
    const int debut = i;
    while (i < t.size() && t.at(i) != QLatin1Char(' '))
        ++i;
    return t.mid(debut, i - debut);
}

// "14025", "14025.0", "7012.25" kHz -> Hz, without floating point; 0 when it is no frequency.
qint64 lireFrequence(QStringView t)
{
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QStringView entier = point < 0 ? t : t.left(point);
    const QStringView decimales = point < 0 ? QStringView() : t.mid(point + 1);
    // Bounds keep the sum well inside qint64: at most 7 integer digits and 6 decimals, and
    // "14025." with nothing after the point is refused. Example "7012.25": 7012 × 1000 = 7012000,
    // then 2 × 100 + 5 × 10 gives 7012250 Hz. Decimals past the third add nothing, since unite has
    // reached 0.
    if (entier.isEmpty() || entier.size() > 7 || (point >= 0 && decimales.isEmpty()) || decimales.size() > 6)
        return 0;
    qint64 hz = 0;
    for (QChar c : entier) {
        if (!chiffre(c))
            return 0;
        hz = hz * 10 + c.digitValue();
    }
    hz *= 1000;
    qint64 unite = 100;
    for (QChar c : decimales) {
        if (!chiffre(c))
            return 0;
        hz += c.digitValue() * unite;
        unite /= 10;
    }
    return hz;
}

// Only capital letters pass, which is why completer upper-cases the call before this check. A call
// needs at least one digit, so a plain word such as "TEST" is refused.
bool indicatifValide(const QString& c)
{
    if (c.isEmpty() || c.size() > kLongueurIndicatif)
        return false;
    bool chiffreVu = false;
    for (QChar x : c) {
        const bool lettre = (x >= QLatin1Char('A') && x <= QLatin1Char('Z'));
        if (!lettre && !chiffre(x) && x != QLatin1Char('/'))
            return false;
        chiffreVu = chiffreVu || chiffre(x);
    }
    return chiffreVu;
}

// "1423Z" -> 14:23.
QTime lireHeure(QStringView t)
{
    if (t.size() != 5 || (t.at(4) != QLatin1Char('Z') && t.at(4) != QLatin1Char('z')))
        return QTime();
    for (int i = 0; i < 4; ++i) {
        if (!chiffre(t.at(i)))
            return QTime();
    }
    // QTime refuses hours above 23 and minutes above 59, so "2560Z" gives an invalid time and the
    // whole spot is dropped.
    return QTime(t.left(2).toInt(), t.mid(2, 2).toInt());
}

// A 4- or 6-character grid locator in any case, such as "JN18" or "jn18ab": two letters A-R, two
// digits, then optionally two letters A-X.
bool estLocator(QStringView t)
{
    if (t.size() != 4 && t.size() != 6)
        return false;
    auto entre = [](QChar c, char a, char b) {
        const QChar u = c.toUpper();
        return u >= QLatin1Char(a) && u <= QLatin1Char(b);
    };
    return entre(t.at(0), 'A', 'R') && entre(t.at(1), 'A', 'R') && chiffre(t.at(2)) && chiffre(t.at(3))
        && (t.size() == 4 || (entre(t.at(4), 'A', 'X') && entre(t.at(5), 'A', 'X')));
}

// "12-Dec-2026" (or a two-digit year).
QDate lireDate(QStringView t)
{
    static const char* const mois[]
        = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
    const QList<QStringView> p = t.split(QLatin1Char('-'));
    if (p.size() != 3 || p.at(0).isEmpty() || p.at(0).size() > 2 || (p.at(2).size() != 4 && p.at(2).size() != 2))
        return QDate();
    bool okJour = false;
    bool okAn = false;
    const int jour = p.at(0).toInt(&okJour);
    int an = p.at(2).toInt(&okAn);
    int m = -1;
    for (int i = 0; i < 12; ++i) {
        if (p.at(1).compare(QLatin1String(mois[i]), Qt::CaseInsensitive) == 0)
            m = i;
    }
    // A day the month lacks, such as 31-Feb, still passes here but makes QDate invalid, which
    // lireSpotListe refuses. Example: "12-Dec-26" becomes 2026-12-12.
    if (!okJour || !okAn || m < 0)
        return QDate();
    if (p.at(2).size() == 2)
        an += 2000;
    return QDate(an, m + 1, jour);
}

// What both forms share once read: the frequency, the call, the comment.
std::optional<Spot> completer(Spot s, QStringView frequence, const ReferenceDid::ReferencesConnues& connue)
{
    // The frequency, call and time must all be valid, and the spotter must be non-empty and no
    // longer than a call. The spotter's characters are not checked.
    s.frequenceHz = lireFrequence(frequence);
    s.indicatif = s.indicatif.toUpper();
    if (s.frequenceHz <= 0 || !indicatifValide(s.indicatif) || !s.heure.isValid() || s.spotteur.isEmpty()
        || s.spotteur.size() > kLongueurIndicatif)
        return std::nullopt;
    const ReferenceDid::ReferenceLue lue = ReferenceDid::dansCommentaire(s.commentaire, connue);
    s.reference = lue.reference;
    s.referenceProbable = lue.probable;
    s.bande = bandeDeFrequence(s.frequenceHz);
    s.mode = modeDuCommentaire(s.commentaire);
    return s;
}

// "DX de F5ABC:     14025.0  Q1XYZ/P      DID 93001A cq            1423Z JN18"
std::optional<Spot> lireSpotDirect(QStringView l, const ReferenceDid::ReferencesConnues& connue)
{
    int i = sauterBlancs(l, 0);
    if (!l.mid(i).startsWith(QLatin1String("DX de "), Qt::CaseInsensitive))
        return std::nullopt;
    i += 6;
    const qsizetype deuxPoints = l.indexOf(QLatin1Char(':'), i);
    // Refuses a line whose colon lies too far off to close a spotter's call.
    if (deuxPoints < 0 || deuxPoints - i > kLongueurIndicatif + 4)
        return std::nullopt;
    Spot s;
    s.spotteur = l.mid(i, deuxPoints - i).trimmed().toString();
    i = int(deuxPoints) + 1;
    const QStringView frequence = mot(l, i);
    s.indicatif = mot(l, i).toString();
    // From the right: an optional locator, then the time; the comment lies between.
    QStringView reste = l.mid(i).trimmed();
    // Example: reste "DID 93001A cq 1423Z JN18". The last word "JN18" is a locator and the word
    // before it is a time, so the locator is kept and "1423Z" becomes the time. When the word
    // before a locator-like token is no time, that token itself is read as the time, and the line
    // is dropped if it is not one.
    qsizetype dernier = reste.lastIndexOf(QLatin1Char(' '));
    QStringView fin = reste.mid(dernier + 1);
    if (estLocator(fin) && dernier > 0) {
        const QStringView avant = reste.left(dernier).trimmed();
        const qsizetype p = avant.lastIndexOf(QLatin1Char(' '));
        if (lireHeure(avant.mid(p + 1)).isValid()) {
            s.locator = fin.toString().toUpper();
            reste = avant;
            dernier = p;
            fin = reste.mid(dernier + 1);
        }
    }
    s.heure = lireHeure(fin);
    if (!s.heure.isValid())
        return std::nullopt;
    // dernier < 0 means reste holds only the time, so the spot has no comment.
    s.commentaire = dernier < 0 ? QString() : reste.left(dernier).trimmed().toString();
    return completer(s, frequence, connue);
}

// "  14025.0  Q1XYZ       12-Dec-2026 1423Z DID 93001A                   <F5ABC>"
std::optional<Spot> lireSpotListe(QStringView l, const ReferenceDid::ReferencesConnues& connue)
{
    int i = 0;
    const QStringView frequence = mot(l, i);
    // Requiring a digit first keeps talk and announcement lines out of the listing reader.
    if (frequence.isEmpty() || !chiffre(frequence.at(0)))
        return std::nullopt;
    Spot s;
    s.indicatif = mot(l, i).toString();
    s.date = lireDate(mot(l, i));
    s.heure = lireHeure(mot(l, i));
    const QStringView reste = l.mid(i).trimmed();
    const qsizetype chevron = reste.lastIndexOf(QLatin1Char('<'));
    if (!s.date.isValid() || chevron < 0 || !reste.endsWith(QLatin1Char('>')))
        return std::nullopt;
    // Example "DID 93001A   <F5ABC>": the spotter is the text between the last '<' and the final
    // '>', here "F5ABC", and the comment is what lies before the '<'.
    s.spotteur = reste.mid(chevron + 1, reste.size() - chevron - 2).trimmed().toString();
    s.commentaire = reste.left(chevron).trimmed().toString();
    return completer(s, frequence, connue);
}

} // namespace

std::optional<Spot> lireSpot(const QString& ligne, const ReferenceDid::ReferencesConnues& connue)
{
    if (std::optional<Spot> s = lireSpotDirect(ligne, connue))
        return s;
    // A node that left its prompt without a line end writes the next spot right behind it.
    // Only there: "DX de" inside a talk or an announcement is no spot.
    const qsizetype dx = ligne.indexOf(QLatin1String("DX de "), 1, Qt::CaseInsensitive);
    if (dx > 0 && QStringView(ligne).left(dx).trimmed().endsWith(QLatin1Char('>')))
        return lireSpotDirect(QStringView(ligne).mid(dx), connue);
    return lireSpotListe(ligne, connue);
}

QString modeDuCommentaire(const QString& commentaire)
{
    auto juger = [](QStringView m) -> QString {
        auto est = [m](const char* x) { return m.compare(QLatin1String(x), Qt::CaseInsensitive) == 0; };
        if (est("SSB") || est("USB") || est("LSB"))
            return QStringLiteral("SSB");
        if (est("CW"))
            return QStringLiteral("CW");
        // NUM is the log's own word, which this program's spots write.
        if (est("NUM") || est("FT8") || est("FT4") || est("RTTY")
            || m.startsWith(QLatin1String("PSK"), Qt::CaseInsensitive))
            return QStringLiteral("NUM");
        return QString();
    };
    const QStringView t(commentaire);
    qsizetype debut = 0;
    // Words are runs of ASCII letters and digits; every other character ends a word. The loop goes
    // one step past the end, with a null QChar, so that the last word is judged too. Example "DID
    // 93001A ft8": "DID" and "93001A" match nothing and "ft8" gives "NUM". "PSK31" also gives
    // "NUM".
    for (qsizetype i = 0; i <= t.size(); ++i) {
        const QChar c = i < t.size() ? t.at(i) : QChar();
        const char16_t u = c.toUpper().unicode();
        if ((u >= u'A' && u <= u'Z') || chiffre(c))
            continue;
        if (i > debut) {
            const QString m = juger(t.mid(debut, i - debut));
            if (!m.isEmpty())
                return m;
        }
        debut = i + 1;
    }
    return QString();
}

QDateTime momentDuSpot(const Spot& spot, const QDateTime& maintenant)
{
    const QDateTime utc = maintenant.toUTC();
    // A dated spot from a listing is taken as it is, without looking at maintenant.
    if (spot.date.isValid())
        return QDateTime(spot.date, spot.heure, Qt::UTC);
    QDateTime m(utc.date(), spot.heure, Qt::UTC);
    // Example: read at 00:03 UTC, a spot of 23:58 would be today 23:58, which is after 00:13, so
    // it goes to yesterday. A spot of 00:10 stays today.
    if (m > utc.addSecs(10 * 60))
        m = m.addDays(-1);
    return m;
}

} // namespace vyr
