#pragma once

#include "IndexDid.h"
#include "Spot.h"

#include <QDateTime>
#include <QHash>
#include <QList>

namespace vyr {

// Which needed abbeys are worth an alert, once per activation: a station on an abbey and a band
// alerts once, not again on a repeat spot, a re-listing by the node, or a spot of the same
// station written another way (Q1XYZ/P, F/Q1XYZ). "Needed" is judged by reference and band, never
// by call sign. The operator chooses which statuses alert and may put an abbey aside for a while.
class AlertesSpots
{
public:
    // An activation is remembered this long (a day's outing), then forgotten.
    static constexpr int kMemoireSecondes = 12 * 3600;
    static constexpr int kIgnorerSecondes = 2 * 3600;

    // The statuses that alert, each a letter: N (new abbey), B (new band), C (to confirm);
    // "NBC" by default.
    void setStatuts(const QString& lettres) { m_statuts = lettres; }
    QString statuts() const { return m_statuts; }
    static QString lettre(Besoin b);

    // No alert for this abbey (any band) for two hours from now.
    void ignorer(const QString& reference, const QDateTime& maintenant);

    // The spots of a batch that alert now; each activation is noted as it alerts.
    QList<Spot> aAlerter(const QList<Spot>& spots, const IndexDid& index, const QDateTime& maintenant);

    // The station behind a call as it is written on the air: the part with a digit that is
    // neither a portable suffix (/P, /M, /MM, /AM, /QRP, /A, a digit) nor a country prefix.
    // "F/Q1XYZ/P" and "Q1XYZ/QRP" give "Q1XYZ".
    static QString indicatifDeBase(const QString& indicatif);

private:
    void oublier(const QDateTime& maintenant);

    QString m_statuts = QStringLiteral("NBC");
    QHash<QString, QDateTime> m_activations; // call, reference and band -> when it alerted
    QHash<QString, QDateTime> m_ignorees; // reference -> until when
    QDateTime m_dernierOubli;
};

} // namespace vyr
