#include "ListeSpots.h"

namespace vyr {

QString ListeSpots::cle(const Spot& s)
{
    // One line per band: an abbey needed on 40 m must not vanish behind a spot of it on 20 m,
    // where it is already confirmed. Outside the bands, the frequency in kHz stands for the band.
    const QString bande = s.bande >= 0 ? QString::number(s.bande) : QString::number(s.frequenceHz / 1000);
    if (!s.reference.isEmpty())
        return QStringLiteral("R ") + s.reference + QLatin1Char(' ') + bande;
    return QStringLiteral("I ") + s.indicatif + QLatin1Char(' ') + bande;
}

bool ListeSpots::vautAlerte(const EntreeSpot& e)
{
    // A reference read without the word DID may be anything else: it is shown, never rung for.
    return estRecherchee(e.besoin) && !e.spot.referenceProbable;
}

bool ListeSpots::passe(const EntreeSpot& e, FiltreSpots filtre)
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
        e.rang = { e.moment.toMSecsSinceEpoch(), ++m_arrivees };
        const auto it = m_entrees.find(e.cle);
        if (it != m_entrees.end()) {
            // A listing comes newest first: an older spot of the same line changes nothing.
            if (e.moment < it->moment)
                continue;
            nouvelleRecherchee = nouvelleRecherchee || (vautAlerte(e) && !vautAlerte(*it));
            m_ordre.erase(it->rang);
            *it = e;
        } else {
            nouvelleRecherchee = nouvelleRecherchee || vautAlerte(e);
            m_entrees.insert(e.cle, e);
        }
        m_ordre.emplace(e.rang, e.cle);
        m_changees.insert(e.cle);
    }
    borner();
    return nouvelleRecherchee;
}

bool ListeSpots::purger(const QDateTime& maintenant)
{
    // The oldest lines stand first: the purge stops at the first one young enough.
    bool retiree = false;
    while (!m_ordre.empty()) {
        const QString cle = m_ordre.begin()->second;
        if (m_entrees.constFind(cle)->moment.secsTo(maintenant) <= kAgeMaxSecondes)
            break;
        retirer(cle);
        retiree = true;
    }
    return retiree;
}

void ListeSpots::reclasser(const IndexDid& index)
{
    for (EntreeSpot& e : m_entrees) {
        const Besoin b = index.besoin(e.spot.reference, e.spot.bande);
        if (b != e.besoin) {
            e.besoin = b;
            m_changees.insert(e.cle);
        }
    }
}

QList<EntreeSpot> ListeSpots::visibles(FiltreSpots filtre) const
{
    QList<EntreeSpot> v;
    v.reserve(m_entrees.size());
    for (auto it = m_ordre.rbegin(); it != m_ordre.rend(); ++it) {
        const EntreeSpot& e = *m_entrees.constFind(it->second);
        if (passe(e, filtre))
            v.append(e);
    }
    return v;
}

const EntreeSpot* ListeSpots::entree(const QString& cle) const
{
    const auto it = m_entrees.constFind(cle);
    return it == m_entrees.cend() ? nullptr : &*it;
}

QStringList ListeSpots::prendreChangements()
{
    QStringList c(m_changees.cbegin(), m_changees.cend());
    m_changees.clear();
    return c;
}

void ListeSpots::retirer(const QString& cle)
{
    const auto it = m_entrees.find(cle);
    if (it == m_entrees.end())
        return;
    m_ordre.erase(it->rang);
    m_entrees.erase(it);
    m_changees.insert(cle);
}

void ListeSpots::borner()
{
    while (m_entrees.size() > kLignesMax)
        retirer(m_ordre.begin()->second);
}

} // namespace vyr
