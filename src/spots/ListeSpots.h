#pragma once

#include "IndexDid.h"
#include "Spot.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>

#include <map>

namespace vyr {

enum class FiltreSpots {
    Recherchees, // the DID spots of abbeys still needed
    TousDid, // every spot that names a DID reference
    Tous, // every spot
};

// Where a line stands in the list: by the moment of its spot, then by order of arrival (for
// spots of the same minute). Each line's place is its own: no two lines share one.
struct RangSpot
{
    qint64 ms = 0; // the spot's moment, milliseconds since the epoch
    quint64 ordre = 0; // order of arrival

    // True when this line is older, so it stands below the other.
    bool operator<(const RangSpot& o) const { return ms != o.ms ? ms < o.ms : ordre < o.ordre; }
    bool operator==(const RangSpot& o) const { return ms == o.ms && ordre == o.ordre; }
};

struct EntreeSpot
{
    QString cle;
    Spot spot;
    QDateTime moment;
    Besoin besoin = Besoin::SansReference;
    RangSpot rang;
};

// The spots of the last 30 minutes, one line per abbey and band (a spot of the same reference on
// the same band updates its line) and, for spots without reference, one per station and band.
// The lines are kept in their order as they come, so that showing them sorts nothing, and the
// list notes which lines changed, so that a view can follow it line by line.
class ListeSpots
{
public:
    static constexpr int kAgeMaxSecondes = 30 * 60;
    // A bound against a node that sends endless distinct calls; the oldest lines go first.
    static constexpr int kLignesMax = 20000;

    // True when a needed abbey came that the list did not show as needed yet (a probable
    // reference never counts).
    bool ajouter(const QList<Spot>& spots, const IndexDid& index, const QDateTime& maintenant);
    // Drops the spots older than 30 minutes; true when one went.
    bool purger(const QDateTime& maintenant);
    // The statuses again, after the log changed.
    void reclasser(const IndexDid& index);

    // The lines that the filter lets through, newest first.
    QList<EntreeSpot> visibles(FiltreSpots filtre) const;
    int nombre() const { return static_cast<int>(m_entrees.size()); }
    // The line of this key, or null when the list has none (any more).
    const EntreeSpot* entree(const QString& cle) const;

    // The keys of the lines added, changed or dropped since the last call.
    QStringList prendreChangements();

    static QString cle(const Spot& s);
    static bool passe(const EntreeSpot& e, FiltreSpots filtre);
    // A needed abbey named for sure (with the word DID).
    static bool vautAlerte(const EntreeSpot& e);

private:
    void retirer(const QString& cle);
    void borner();

    QHash<QString, EntreeSpot> m_entrees;
    std::map<RangSpot, QString> m_ordre; // the keys, oldest first
    QSet<QString> m_changees;
    quint64 m_arrivees = 0;
};

} // namespace vyr
