#include "Regles.h"

#include "LigneQso.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vyr::Regles {

qint64 cleNumero(const QString& ligne)
{
    const qsizetype n = qMin<qsizetype>(5, ligne.size());
    qsizetype i = 0;
    while (i < n && ligne.at(i) == QLatin1Char(' '))
        ++i;
    qint64 valeur = 0;
    while (i < n) {
        const char16_t c = ligne.at(i).unicode();
        if (c < u'0' || c > u'9')
            break;
        valeur = valeur * 10 + (c - u'0');
        ++i;
    }
    return valeur;
}

namespace {

// Two digits at a 0-based position, or -1.
int deuxChiffres(const QString& s, qsizetype pos)
{
    if (pos + 1 >= s.size())
        return -1;
    const char16_t a = s.at(pos).unicode();
    const char16_t b = s.at(pos + 1).unicode();
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a - u'0') * 10 + (b - u'0');
}

// The year of a two-digit one: 50 to 99 are 19xx, 00 to 49 are 20xx.
int anneeComplete(int an)
{
    return an >= 50 ? 1900 + an : 2000 + an;
}

} // namespace

std::optional<qint64> moment(const QString& ligne)
{
    const qsizetype d = Ligne_QSO::Date.debut - 1;
    const qsizetype h = Ligne_QSO::Heure.debut - 1;
    const int jour = deuxChiffres(ligne, d);
    const int mois = deuxChiffres(ligne, d + 3);
    const int an = deuxChiffres(ligne, d + 6);
    const int heure = deuxChiffres(ligne, h);
    const int minute = deuxChiffres(ligne, h + 3);
    if (jour < 0 || mois < 0 || an < 0 || heure < 0 || minute < 0)
        return std::nullopt;
    const qint64 annee = anneeComplete(an);
    return (((annee * 100 + mois) * 100 + jour) * 100 + heure) * 100 + minute;
}

QDate dateQso(const QString& ligne)
{
    const qsizetype d = Ligne_QSO::Date.debut - 1;
    const int jour = deuxChiffres(ligne, d);
    const int mois = deuxChiffres(ligne, d + 3);
    const int an = deuxChiffres(ligne, d + 6);
    if (jour < 0 || mois < 0 || an < 0)
        return QDate();
    return QDate(anneeComplete(an), mois, jour);
}

namespace {

// X goes before the first line that the test accepts, at the end when none does.
template <class Test> QStringList insererAvantPremiere(const QStringList& log, const QString& x, Test accepte)
{
    QStringList out;
    out.reserve(log.size() + 1);
    bool ecrit = false;
    for (const QString& l : log) {
        if (!ecrit && accepte(l)) {
            out.append(x);
            ecrit = true;
        }
        out.append(l);
    }
    if (!ecrit)
        out.append(x);
    return out;
}

} // namespace

QStringList Ajouter_QSO(const QStringList& log, const QString& x)
{
    const qint64 cle = cleNumero(x);
    return insererAvantPremiere(log, x, [cle](const QString& l) { return cle < cleNumero(l); });
}

QStringList Inserer_QSO_Date(const QStringList& log, const QString& x)
{
    // A new line whose moment cannot be read can only go to the end; a line whose moment cannot
    // be read is passed over.
    const std::optional<qint64> mx = moment(x);
    return insererAvantPremiere(log, x, [&mx](const QString& l) {
        if (!mx)
            return false;
        const std::optional<qint64> ml = moment(l);
        return ml && *ml >= *mx;
    });
}

QStringList Inserer_QSO_Dates(const QStringList& log, const QStringList& nouvelles)
{
    // A new line X stops before the first line of the log whose moment is at or after its own:
    // the first line where the running maximum of the moments reaches it. A new line put earlier
    // before that same line is earlier than X or at the same moment, and X goes before those at
    // or after its moment: so the new lines that stop before the same line stand in order of
    // moment, the later-inserted first among equals.
    constexpr qint64 kIlisible = std::numeric_limits<qint64>::min();
    std::vector<qint64> maximum(size_t(log.size()));
    qint64 courant = kIlisible;
    for (qsizetype i = 0; i < log.size(); ++i) {
        const std::optional<qint64> m = moment(log.at(i));
        if (m && *m > courant)
            courant = *m;
        maximum[size_t(i)] = courant;
    }
    struct Nouvelle
    {
        qsizetype avant; // index of the log line it goes before (log.size() for the end)
        qint64 moment;
        qsizetype rang; // order of arrival
    };
    std::vector<Nouvelle> places;
    places.reserve(size_t(nouvelles.size()));
    QList<qsizetype> aLaFin; // moments that cannot be read: at the very end, in their order
    for (qsizetype k = 0; k < nouvelles.size(); ++k) {
        const std::optional<qint64> m = moment(nouvelles.at(k));
        if (!m) {
            aLaFin.append(k);
            continue;
        }
        const auto it = std::lower_bound(maximum.begin(), maximum.end(), *m);
        places.push_back({ qsizetype(it - maximum.begin()), *m, k });
    }
    std::sort(places.begin(), places.end(), [](const Nouvelle& a, const Nouvelle& b) {
        if (a.avant != b.avant)
            return a.avant < b.avant;
        if (a.moment != b.moment)
            return a.moment < b.moment;
        return a.rang > b.rang;
    });
    QStringList out;
    out.reserve(log.size() + nouvelles.size());
    size_t p = 0;
    for (qsizetype i = 0; i <= log.size(); ++i) {
        while (p < places.size() && places[p].avant == i)
            out.append(nouvelles.at(places[p++].rang));
        if (i < log.size())
            out.append(log.at(i));
    }
    for (qsizetype k : aLaFin)
        out.append(nouvelles.at(k));
    return out;
}

QStringList Modifier_QSO(const QStringList& log, const QString& x, const QString& o)
{
    QStringList out;
    out.reserve(log.size() + 1);
    bool remplace = false;
    for (const QString& l : log) {
        if (l == o) {
            out.append(x);
            remplace = true;
        } else {
            out.append(l);
        }
    }
    if (!remplace)
        out.append(x);
    return out;
}

QStringList Supprimer_QSO(const QStringList& log, const QString& d)
{
    QStringList out = log;
    const qsizetype i = out.indexOf(d);
    if (i >= 0)
        out.removeAt(i);
    return out;
}

} // namespace vyr::Regles
