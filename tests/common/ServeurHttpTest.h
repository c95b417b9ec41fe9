#pragma once

// A tiny HTTP server on 127.0.0.1 for the tests: it records each request head and answers as
// told. It lives in the test's thread; the client's event loop drives it.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace vyr::test {

class ServeurHttp
{
public:
    enum class Conduite { Repondre, Muet, Fermer, Tronquer, Lent };

    ServeurHttp()
    {
        QObject::connect(&m_serveur, &QTcpServer::newConnection, &m_serveur, [this] { accueillir(); });
        if (!m_serveur.listen(QHostAddress::LocalHost))
            qFatal("test server cannot listen");
    }
    ~ServeurHttp()
    {
        for (const QPointer<QTcpSocket>& s : m_clients) {
            if (s)
                s->abort();
        }
    }

    quint16 port() const { return m_serveur.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    // The answer to every request: a status, a body, a content type.
    void repondre(int statut, const QByteArray& corps, const QByteArray& type = "text/plain")
    {
        m_conduite = Conduite::Repondre;
        m_statut = statut;
        m_corps = corps;
        m_type = type;
    }
    // Read the request and never answer, close the connection at once, or send the head and
    // half the body announced, then close.
    void setConduite(Conduite c) { m_conduite = c; }
    // Lent: the head at once, then the body in that many pieces, one every intervalleMs.
    void setLenteur(int morceaux, int intervalleMs)
    {
        m_morceaux = morceaux;
        m_intervalleMs = intervalleMs;
    }
    // A body per path, for the browser tests (404 for the others).
    std::function<QByteArray(const QByteArray& chemin)> pages;

    QList<QByteArray> requetes; // each request head, up to the blank line
    // The request lines' paths, in order.
    QList<QByteArray> chemins() const
    {
        QList<QByteArray> c;
        for (const QByteArray& r : requetes)
            c.append(r.split(' ').value(1));
        return c;
    }

private:
    void accueillir()
    {
        while (QTcpSocket* s = m_serveur.nextPendingConnection()) {
            m_clients.append(s);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { lire(s); });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    }

    void lire(QTcpSocket* s)
    {
        QByteArray& tampon = m_tampons[s];
        tampon += s->readAll();
        int fin;
        while ((fin = tampon.indexOf("\r\n\r\n")) >= 0) {
            const QByteArray tete = tampon.left(fin);
            tampon.remove(0, fin + 4);
            requetes.append(tete);
            servir(s, tete.split(' ').value(1));
        }
    }

    void servir(QTcpSocket* s, const QByteArray& chemin)
    {
        if (m_conduite == Conduite::Muet)
            return;
        if (m_conduite == Conduite::Fermer) {
            s->abort();
            return;
        }
        int statut = m_statut;
        QByteArray corps = m_corps;
        QByteArray type = m_type;
        if (pages) {
            corps = pages(chemin);
            statut = corps.isNull() ? 404 : 200;
            type = "text/html; charset=utf-8";
        }
        QByteArray r = "HTTP/1.1 " + QByteArray::number(statut) + (statut < 400 ? " OK" : " Error") + "\r\n";
        r += "Content-Type: " + type + "\r\n";
        r += "Content-Length: " + QByteArray::number(corps.size()) + "\r\n";
        r += "Cache-Control: no-store\r\n";
        r += "Connection: close\r\n\r\n";
        if (m_conduite == Conduite::Lent) {
            s->write(r);
            envoyerPeuAPeu(s, corps, 0);
            return;
        }
        r += m_conduite == Conduite::Tronquer ? corps.left(corps.size() / 2) : corps;
        s->write(r);
        s->disconnectFromHost();
    }

    void envoyerPeuAPeu(QTcpSocket* s, const QByteArray& corps, int k)
    {
        const qsizetype taille = (corps.size() + m_morceaux - 1) / m_morceaux;
        QPointer<QTcpSocket> socket(s);
        QTimer::singleShot(m_intervalleMs, s, [this, socket, corps, k, taille] {
            if (!socket)
                return;
            socket->write(corps.mid(k * taille, taille));
            if ((k + 1) * taille >= corps.size())
                socket->disconnectFromHost();
            else
                envoyerPeuAPeu(socket, corps, k + 1);
        });
    }

    QTcpServer m_serveur;
    QList<QPointer<QTcpSocket>> m_clients;
    QHash<QTcpSocket*, QByteArray> m_tampons;
    Conduite m_conduite = Conduite::Repondre;
    int m_statut = 200;
    int m_morceaux = 1;
    int m_intervalleMs = 0;
    QByteArray m_corps;
    QByteArray m_type = "text/plain";
};

} // namespace vyr::test
