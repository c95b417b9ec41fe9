#pragma once

// A DX-cluster node on 127.0.0.1 for the tests: it greets each connection with a login
// prompt, records every byte it receives, answers "sh/dx 30" with the listing it is given, and
// sends, cuts or refuses as the test says. It lives in the test's thread.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace vyr::test {

class NoeudTest
{
public:
    NoeudTest()
    {
        QObject::connect(&m_serveur, &QTcpServer::newConnection, &m_serveur, [this] { accueillir(); });
        if (!m_serveur.listen(QHostAddress::LocalHost))
            qFatal("test node cannot listen");
        m_port = m_serveur.serverPort();
    }
    ~NoeudTest()
    {
        if (m_client)
            m_client->abort();
    }

    quint16 port() const { return m_port; }
    QString adresse() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    QByteArray invite = "Welcome to the test node\r\nlogin: ";
    QByteArray listing; // the answer to "sh/dx 30"
    QList<QByteArray> recus; // what each connection received, in order of the connections

    int connexions() const { return static_cast<int>(recus.size()); }
    bool connecte() const { return m_client && m_client->state() == QAbstractSocket::ConnectedState; }

    // Bytes to the connected client, in packets of at most `paquet` bytes written one by one.
    void envoyer(const QByteArray& octets, int paquet = 0)
    {
        if (!m_client)
            qFatal("no client");
        if (paquet <= 0)
            paquet = static_cast<int>(octets.size());
        for (qsizetype i = 0; i < octets.size(); i += paquet) {
            m_client->write(octets.mid(i, paquet));
            m_client->flush();
        }
    }
    // Drops the client's connection.
    void couper()
    {
        if (m_client)
            m_client->abort();
    }

private:
    void accueillir()
    {
        while (QTcpSocket* s = m_serveur.nextPendingConnection()) {
            if (m_client)
                m_client->abort();
            m_client = s;
            const int n = static_cast<int>(recus.size());
            recus.append(QByteArray());
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, n] {
                recus[n] += s->readAll();
                if (recus[n].endsWith("sh/dx 30\r\n") && !listing.isEmpty())
                    s->write(listing);
            });
            s->write(invite);
        }
    }

    QTcpServer m_serveur;
    quint16 m_port = 0;
    QPointer<QTcpSocket> m_client;
};

} // namespace vyr::test
