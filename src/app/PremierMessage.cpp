#include "PremierMessage.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace vyr {

PremierMessage::PremierMessage(std::FILE* sortie)
    : m_sortie(sortie)
{
}

void PremierMessage::ecrire(const QString& text)
{
    const QByteArray octets = text.toUtf8() + '\n';
    std::fwrite(octets.constData(), 1, size_t(octets.size()), m_sortie);
    std::fflush(m_sortie);
    if (m_vu)
        return;
    m_vu = true;
    // What the start opens after this message (the station dialog, waiting for the operator) is
    // closed as soon as it waits.
    QTimer* fermeture = new QTimer(qApp);
    fermeture->setInterval(0);
    QObject::connect(fermeture, &QTimer::timeout, qApp, [] {
        const QWidgetList fenetres = QApplication::topLevelWidgets();
        for (QWidget* w : fenetres) {
            if (w->isVisible())
                w->close();
        }
    });
    fermeture->start();
}

void PremierMessage::inform(const QString& text)
{
    ecrire(text);
}

bool PremierMessage::ask(const QString& text)
{
    ecrire(text);
    return false;
}

int PremierMessage::fin() const
{
    if (m_vu)
        return 0;
    std::fputs("VYR_DID --premier-message : le programme a démarré sans afficher de message.\n", stderr);
    return 1;
}

} // namespace vyr
