#pragma once

#include <QtGlobal>

#include <memory>

namespace vyr::bench {

// The start-up timed from outside the started process: a client of the X server the benchmark
// runs on (DISPLAY, xvfb-run) that watches the screen with the DAMAGE extension and notes when
// each change of pixels reaches it. The instant of a start-up is the last change of pixels after a
// top-level window is mapped and before a top-level window goes away (the started program leaves
// at once once painted and idle, and the server then takes its windows down): the last pixel of
// its first paint as the X server drew it.
class TemoinX
{
public:
    TemoinX();
    ~TemoinX();

    // False (with the reason) when there is no X server or it has no DAMAGE extension: the
    // outside timer is then left out of the report.
    bool disponible(QString* raison = nullptr) const;
    // The connection's descriptor, for poll().
    int descripteur() const;

    // Forgets what was seen, before a launch.
    void recommencer();
    // Reads what the server has sent, noting when it arrived (steady clock, ns).
    void lire();
    // Reads until a top-level window went away, for at most delaiMs; true when it did.
    bool attendreDepart(int delaiMs);
    // The instant of the last change of pixels between the first map and the first departure;
    // -1 when none was seen.
    qint64 dernierDessinNs() const;

private:
    struct Etat;
    std::unique_ptr<Etat> d;
};

} // namespace vyr::bench
