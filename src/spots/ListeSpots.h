#pragma once

#include "IndexDid.h"
#include "Spot.h"

#include <QDateTime>
#include <QHash>
#include <QList>

namespace vyr {

enum class FiltreSpots {
    Recherchees, // the DID spots of abbeys still needed
    TousDid, // every spot that names a DID reference
    Tous, // every spot
};

struct EntreeSpot
{
    QString cle;
    Spot spot;
    QDateTime moment;
    Besoin besoin = Besoin::SansReference;
    quint64 ordre = 0; // order of arrival, for spots of the same minute
};

// The spots of the last 30 minutes, one line per abbey and band (a spot of the same reference on
// the same band updates its line) and, for spots without reference, one per station and band.
class ListeSpots
{
public:
    static constexpr int kAgeMaxSecondes = 30 * 60;
    // A bound against a node that sends endless distinct calls; the oldest lines go first.
    static constexpr int kLignesMax = 20000;

    // True when a needed abbey came that the list did not show as needed yet.
    bool ajouter(const QList<Spot>& spots, const IndexDid& index, const QDateTime& maintenant);
    // Drops the spots older than 30 minutes; true when one went.
    bool purger(const QDateTime& maintenant);
    // The statuses again, after the log changed.
    void reclasser(const IndexDid& index);

    // The lines that the filter lets through, newest first.
    QList<EntreeSpot> visibles(FiltreSpots filtre) const;
    int nombre() const { return static_cast<int>(m_entrees.size()); }

    static QString cle(const Spot& s);

private:
    void borner();

    QHash<QString, EntreeSpot> m_entrees;
    quint64 m_ordre = 0;
};

} // namespace vyr
