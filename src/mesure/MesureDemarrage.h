#pragma once

#include <QObject>

#include <QStringList>

namespace vyr {

// The start option "--bench-demarrage": once the watched window has painted and the event loop
// has nothing left to do (it is about to wait), prints the monotonic clock in nanoseconds as
// "peint_et_inactif_ns <n>" on the standard output, then its peak resident memory so far as
// "pointe_kio <n>", and ends the program with code 0, once the window system has drawn all it
// was sent (so that a timer outside the program sees the same window painted). The
// benchmark takes the clock before it starts the process, so the difference is what the
// operator waits from the launch to a window ready for typing.
class MesureDemarrage : public QObject
{
    Q_OBJECT
public:
    static const char* option() { return "--bench-demarrage"; }
    static bool demandee(const QStringList& arguments);

    // Watches the window for its first paint; the object lives as long as the window.
    explicit MesureDemarrage(QObject* fenetre);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void inactif();
    bool m_peinte = false;
    bool m_fini = false;
};

} // namespace vyr
