#include "MesureDemarrage.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vyr {

bool MesureDemarrage::demandee(const QStringList& arguments)
{
    return arguments.contains(QLatin1String(option()));
}

MesureDemarrage::MesureDemarrage(QObject* fenetre)
    : QObject(fenetre)
{
    fenetre->installEventFilter(this);
}

bool MesureDemarrage::eventFilter(QObject* objet, QEvent* evenement)
{
    if (!m_peinte && evenement->type() == QEvent::Paint) {
        m_peinte = true;
        // The paint is still being delivered: the loop goes idle only after it.
        if (QAbstractEventDispatcher* boucle = QAbstractEventDispatcher::instance(QThread::currentThread()))
            connect(boucle, &QAbstractEventDispatcher::aboutToBlock, this, &MesureDemarrage::inactif);
    }
    return QObject::eventFilter(objet, evenement);
}

void MesureDemarrage::inactif()
{
    if (m_fini)
        return;
    m_fini = true;
    const auto ns
        = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count();
    std::printf("peint_et_inactif_ns %lld\n", static_cast<long long>(ns));
    // The peak resident memory so far, as the system counts it (Linux).
    QFile etat(QStringLiteral("/proc/self/status"));
    if (etat.open(QIODevice::ReadOnly)) {
        for (const QByteArray& ligne : etat.readAll().split('\n')) {
            if (ligne.startsWith("VmHWM:"))
                std::printf("pointe_kio %lld\n", ligne.mid(6).trimmed().split(' ').first().toLongLong());
        }
    }
    std::fflush(stdout);
    // What the window system was asked to draw may still wait in the program's queue to its
    // server: sent and drawn before leaving, after the instant printed.
    QGuiApplication::sync();
    // Leaves at once: the time of tearing the windows down is not part of the start-up.
    std::_Exit(0);
}

} // namespace vyr
