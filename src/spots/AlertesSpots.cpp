#include "AlertesSpots.h"

namespace vyr {

QString AlertesSpots::lettre(Besoin b)
{
    switch (b) {
    case Besoin::NouvelleAbbaye:
        return QStringLiteral("N");
    case Besoin::NouvelleBande:
        return QStringLiteral("B");
    case Besoin::AConfirmer:
        return QStringLiteral("C");
    case Besoin::DejaConfirmee:
    case Besoin::SansReference:
        break;
    }
    return QString();
}

QString AlertesSpots::indicatifDeBase(const QString& indicatif)
{
    const QStringList parties = indicatif.toUpper().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The longest part with a digit and a letter is the station; a prefix ("F", "EA8") or a
    // suffix ("P", "QRP", "3") is shorter or has no letter.
    QString base;
    for (const QString& p : parties) {
        bool chiffre = false;
        bool lettre = false;
        for (QChar c : p) {
            chiffre = chiffre || c.isDigit();
            lettre = lettre || c.isLetter();
        }
        if (chiffre && lettre && p.size() > base.size())
            base = p;
    }
    return base.isEmpty() ? indicatif.toUpper() : base;
}

void AlertesSpots::ignorer(const QString& reference, const QDateTime& maintenant)
{
    m_ignorees.insert(reference, maintenant.addSecs(kIgnorerSecondes));
}

QList<Spot> AlertesSpots::aAlerter(const QList<Spot>& spots, const IndexDid& index, const QDateTime& maintenant)
{
    oublier(maintenant);
    QList<Spot> alertes;
    for (const Spot& s : spots) {
        if (s.reference.isEmpty() || s.referenceProbable)
            continue;
        const QString l = lettre(index.besoin(s.reference, s.bande));
        if (l.isEmpty() || !m_statuts.contains(l))
            continue;
        const auto ignoree = m_ignorees.constFind(s.reference);
        if (ignoree != m_ignorees.cend() && maintenant < *ignoree)
            continue;
        // A spot older than the memory (a long listing) is no activation under way.
        if (momentDuSpot(s, maintenant).secsTo(maintenant) > kMemoireSecondes)
            continue;
        const QString activation = indicatifDeBase(s.indicatif) + QLatin1Char(' ') + s.reference + QLatin1Char(' ')
            + QString::number(s.bande);
        if (m_activations.contains(activation))
            continue;
        m_activations.insert(activation, maintenant);
        alertes.append(s);
    }
    return alertes;
}

void AlertesSpots::oublier(const QDateTime& maintenant)
{
    // At most once a minute: the memory is small and a batch must cost little.
    if (m_dernierOubli.isValid() && m_dernierOubli.secsTo(maintenant) < 60)
        return;
    m_dernierOubli = maintenant;
    for (auto it = m_activations.begin(); it != m_activations.end();)
        it = it->secsTo(maintenant) > kMemoireSecondes ? m_activations.erase(it) : std::next(it);
    for (auto it = m_ignorees.begin(); it != m_ignorees.end();)
        it = maintenant >= *it ? m_ignorees.erase(it) : std::next(it);
}

} // namespace vyr
