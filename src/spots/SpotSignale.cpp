#include "SpotSignale.h"

#include "Spot.h"
#include "logstore/Indicatif.h"
#include "logstore/PlanBandes.h"

namespace vyr::SpotSignale {

QString commentaire(const Qso& qso)
{
    QString c = QStringLiteral("DID ") + qso.reference;
    if (!qso.mode.isEmpty())
        c += QLatin1Char(' ') + qso.mode;
    return c;
}

qint64 frequence(const Qso& qso, qint64 hzRadio)
{
    // A QSO of another band than the radio's (one saved earlier, say) keeps its band's frequency.
    if (hzRadio > 0 && qso.bande >= 0 && bandeDeFrequence(hzRadio) == qso.bande)
        return hzRadio;
    return PlanBandes::frequenceSpot(qso.bande, qso.mode);
}

QString commande(const Qso& qso, qint64 hz)
{
    const qint64 centaines = (hz + 50) / 100;
    return QStringLiteral("DX %1.%2 %3 %4")
        .arg(centaines / 10)
        .arg(centaines % 10)
        .arg(Indicatif::affiche(qso.indicatif), commentaire(qso));
}

QStringList reponse(const QStringList& lignes, const QString& indicatif)
{
    const QString lui = Indicatif::affiche(indicatif).toUpper();
    QStringList r;
    for (QString l : lignes) {
        l = l.trimmed();
        // The echo written right behind the node's prompt (or its login question) is shown alone.
        const qsizetype dx = l.indexOf(QLatin1String("DX de "), 1, Qt::CaseInsensitive);
        if (dx > 0 && l.left(dx).trimmed().endsWith(QLatin1Char('>')))
            l = l.mid(dx);
        if (l.endsWith(QLatin1Char('>')))
            continue; // "Q1HUN de NODE 12-Dec-2026 2030Z dxspider >"
        const std::optional<Spot> s = lireSpot(l);
        if (s && s->indicatif != lui)
            continue;
        r.append(l);
    }
    return r;
}

} // namespace vyr::SpotSignale
