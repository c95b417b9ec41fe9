/*
 * Keeps at most one TCP socket to a node; socket signals become connected, data and lost signals,
 * and a loss is reported once per connection.
 */
#include "QtNoeudCluster.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace vyr {

QtNoeudCluster::QtNoeudCluster(QObject* parent)
    : INoeudCluster(parent)
{
}

QtNoeudCluster::~QtNoeudCluster()
{
    fermer();
}

void QtNoeudCluster::connecter(const QString& hote, quint16 port)
{
    // Drops any previous socket first, so its late signals never reach this object.
    fermer();
    m_perteSignalee = false;
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(kTampon);
    // A node speaks telnet: the web proxy the system may name for pages would not carry it.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    QTcpSocket* s = m_socket;
    connect(s, &QTcpSocket::connected, this, [this, s] {
        s->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit connecte();
    });
    connect(s, &QTcpSocket::readyRead, this, &INoeudCluster::donneesArrivees);
    connect(s, &QTcpSocket::errorOccurred, this, [this, s] {
        // The check ignores a socket that has since been replaced.
        if (s == m_socket)
            signalerPerte();
    });
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        if (s == m_socket)
            signalerPerte();
    });
    s->connectToHost(hote, port);
}

void QtNoeudCluster::fermer()
{
    if (!m_socket)
        return;
    QTcpSocket* s = m_socket;
    m_socket = nullptr;
    // Disconnecting before the abort keeps the abort's own disconnected signal from reporting a
    // close the caller asked for.
    s->disconnect(this);
    s->abort();
    s->deleteLater();
}

void QtNoeudCluster::envoyer(const QByteArray& octets)
{
    // Bytes sent before the connection is up, or after it is lost, are dropped rather than queued.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(octets);
}

QByteArray QtNoeudCluster::lire(qint64 max)
{
    return m_socket ? m_socket->read(max) : QByteArray();
}

bool QtNoeudCluster::aLire() const
{
    return m_socket && m_socket->bytesAvailable() > 0;
}

void QtNoeudCluster::signalerPerte()
{
    if (m_perteSignalee)
        return;
    // An error followed by a disconnect fires both signals, and this flag, reset by connecter,
    // lets only the first one through.
    m_perteSignalee = true;
    QString raison = m_socket->errorString();
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError || raison.isEmpty())
        raison = QStringLiteral("le nœud a fermé la connexion");
    emit perdu(raison);
}

} // namespace vyr
