#include "Regles.h"

#include "LigneQso.h"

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
    const qint64 annee = an >= 50 ? 1900 + an : 2000 + an;
    return (((annee * 100 + mois) * 100 + jour) * 100 + heure) * 100 + minute;
}

namespace {

// X goes before the first line that the test accepts, at the end when none does.
template <class Test>
QStringList insererAvantPremiere(const QStringList& log, const QString& x, Test accepte)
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
