#include "ListeSpots.h"

#include <algorithm>

namespace vyr {

namespace {

bool plusRecent(const EntreeSpot& a, const EntreeSpot& b)
{
    if (a.moment != b.moment)
        return a.moment > b.moment;
    return a.ordre > b.ordre;
}

bool passe(const EntreeSpot& e, FiltreSpots filtre)
{
    switch (filtre) {
    case FiltreSpots::Recherchees:
        return estRecherchee(e.besoin);
    case FiltreSpots::TousDid:
        return e.besoin != Besoin::SansReference;
    case FiltreSpots::Tous:
        return true;
    }
    return true;
}

} // namespace

QString ListeSpots::cle(const Spot& s)
{
    // One line per band: an abbey needed on 40 m must not vanish behind a spot of it on 20 m,
    // where it is already confirmed. Outside the bands, the frequency in kHz stands for the band.
    const QString bande = s.bande >= 0 ? QString::number(s.bande) : QString::number(s.frequenceHz / 1000);
    if (!s.reference.isEmpty())
        return QStringLiteral("R ") + s.reference + QLatin1Char(' ') + bande;
    return QStringLiteral("I ") + s.indicatif + QLatin1Char(' ') + bande;
}

bool ListeSpots::ajouter(const QList<Spot>& spots, const IndexDid& index, const QDateTime& maintenant)
{
    bool nouvelleRecherchee = false;
    for (const Spot& s : spots) {
        EntreeSpot e;
        e.moment = momentDuSpot(s, maintenant);
        if (e.moment.secsTo(maintenant) > kAgeMaxSecondes)
            continue;
        e.cle = cle(s);
        e.spot = s;
        e.besoin = index.besoin(s.reference, s.bande);
        e.ordre = ++m_ordre;
        const auto it = m_entrees.find(e.cle);
        if (it != m_entrees.end()) {
            // A listing comes newest first: an older spot of the same line changes nothing.
            if (e.moment < it->moment)
                continue;
            nouvelleRecherchee = nouvelleRecherchee || (estRecherchee(e.besoin) && !estRecherchee(it->besoin));
            *it = e;
        } else {
            nouvelleRecherchee = nouvelleRecherchee || estRecherchee(e.besoin);
            m_entrees.insert(e.cle, e);
        }
    }
    borner();
    return nouvelleRecherchee;
}

bool ListeSpots::purger(const QDateTime& maintenant)
{
    const auto avant = m_entrees.size();
    for (auto it = m_entrees.begin(); it != m_entrees.end();) {
        if (it->moment.secsTo(maintenant) > kAgeMaxSecondes)
            it = m_entrees.erase(it);
        else
            ++it;
    }
    return m_entrees.size() != avant;
}

void ListeSpots::reclasser(const IndexDid& index)
{
    for (EntreeSpot& e : m_entrees)
        e.besoin = index.besoin(e.spot.reference, e.spot.bande);
}

QList<EntreeSpot> ListeSpots::visibles(FiltreSpots filtre) const
{
    QList<EntreeSpot> v;
    v.reserve(m_entrees.size());
    for (const EntreeSpot& e : m_entrees) {
        if (passe(e, filtre))
            v.append(e);
    }
    std::sort(v.begin(), v.end(), plusRecent);
    return v;
}

void ListeSpots::borner()
{
    if (m_entrees.size() <= kLignesMax)
        return;
    QList<EntreeSpot> toutes = visibles(FiltreSpots::Tous);
    for (qsizetype i = kLignesMax; i < toutes.size(); ++i)
        m_entrees.remove(toutes.at(i).cle);
}

} // namespace vyr
