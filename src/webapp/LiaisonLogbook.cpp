/*
 * Watches standard input with a socket notifier and writes protocol lines to standard output. Read
 * bytes are buffered until a newline; each whole line is parsed and a Montrer line emits montrer.
 * End of input or a read error stops the watch and emits fermee.
 */
#include "LiaisonLogbook.h"

#include "webviews/ProtocoleWeb.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace vyr {

LiaisonLogbook::LiaisonLogbook(QObject* parent)
    : QObject(parent)
    , m_notificateur(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(m_notificateur, &QSocketNotifier::activated, this, &LiaisonLogbook::lire);
}

void LiaisonLogbook::envoyer(const QByteArray& ligne)
{
    std::fwrite(ligne.constData(), 1, size_t(ligne.size()), stdout);
    // Standard output to a pipe is buffered, so without the flush the logbook would not get the
    // line at once.
    std::fflush(stdout);
}

void LiaisonLogbook::inform(const QString& text)
{
    envoyer(ProtocoleWeb::ligneMessage(text));
}

bool LiaisonLogbook::ask(const QString& text)
{
    inform(text);
    return false;
}

void LiaisonLogbook::lire()
{
    char morceau[4096];
    const ssize_t lus = ::read(STDIN_FILENO, morceau, sizeof morceau);
    // An interrupted or empty non-blocking read is not an end: wait for the next activation.
    if (lus < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (lus <= 0) {
        // At end of input stdin stays readable, so the notifier is disabled to stop it firing
        // again.
        m_notificateur->setEnabled(false);
        emit fermee();
        return;
    }
    m_tampon.append(morceau, int(lus));
    int fin;
    while ((fin = m_tampon.indexOf('\n')) >= 0) {
        const ProtocoleWeb::Ligne ligne = ProtocoleWeb::lire(m_tampon.left(fin + 1));
        m_tampon.remove(0, fin + 1);
        if (ligne.sorte == ProtocoleWeb::Ligne::Sorte::Montrer)
            emit montrer();
    }
    // A partial line longer than the protocol's limit, still with no newline, is dropped to bound
    // the buffer.
    if (m_tampon.size() > ProtocoleWeb::kLongueurMax)
        m_tampon.clear();
}

} // namespace vyr
