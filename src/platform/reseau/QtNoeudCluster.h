#pragma once

#include "platform/NoeudCluster.h"

class QTcpSocket;

namespace vyr {

// The node over QTcpSocket, with TCP keep-alive so that a link that died quietly is noticed.
// The socket keeps at most kTampon bytes unread: a node that sends faster than the window
// reads is slowed by TCP itself instead of filling the memory.
class QtNoeudCluster : public INoeudCluster
{
    Q_OBJECT
public:
    static constexpr qint64 kTampon = 64 * 1024;

    explicit QtNoeudCluster(QObject* parent = nullptr);
    ~QtNoeudCluster() override;

    void connecter(const QString& hote, quint16 port) override;
    void fermer() override;
    void envoyer(const QByteArray& octets) override;
    QByteArray lire(qint64 max) override;
    bool aLire() const override;

private:
    void signalerPerte();

    QTcpSocket* m_socket = nullptr;
    bool m_perteSignalee = false;
};

} // namespace vyr
