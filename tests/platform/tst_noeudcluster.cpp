// The node client over a real socket, against servers on 127.0.0.1 that behave badly.

#include "platform/reseau/QtNoeudCluster.h"
#include "spots/ClientSpots.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace vyr;

class TestNoeudCluster : public QObject
{
    Q_OBJECT
private slots:
    void noeudMuet();
    void noeudQuiParleAtemps();
};

// A node that accepts the connection and never says a word (no login prompt, nothing) is
// reported lost once the client's wait for an answer is over, and tried again later.
void TestNoeudCluster::noeudMuet()
{
    QTcpServer serveur;
    QVERIFY(serveur.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> acceptees;
    connect(&serveur, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket* s = serveur.nextPendingConnection())
            acceptees << s;
    });
    QtNoeudCluster noeud;
    DelaisSpots d;
    d.connexionMs = 400;
    d.premierEssaiMs = 60000;
    ClientSpots client(noeud, d);
    QList<ClientSpots::Etat> etats;
    connect(&client, &ClientSpots::etatChange, this, [&] { etats << client.etat(); });
    client.demarrer(QStringLiteral("127.0.0.1"), serveur.serverPort(), QStringLiteral("Q1ABC"));
    QTRY_COMPARE(acceptees.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(client.etat(), ClientSpots::Etat::Perdu, 10000);
    QCOMPARE(etats,
             QList<ClientSpots::Etat>({ ClientSpots::Etat::Arrete, ClientSpots::Etat::Connexion,
                                        ClientSpots::Etat::Connecte, ClientSpots::Etat::Perdu }));
    QCOMPARE(client.raisonPerte(), QStringLiteral("pas de réponse du nœud dans le délai"));
    QVERIFY(client.secondesAvantEssai() > 0);
    // The silent connection is closed on our side.
    QTRY_COMPARE(acceptees.first()->state(), QAbstractSocket::UnconnectedState);
}

// A node that greets within the wait is followed as usual, however long it stays quiet after.
void TestNoeudCluster::noeudQuiParleAtemps()
{
    QTcpServer serveur;
    QVERIFY(serveur.listen(QHostAddress::LocalHost));
    QByteArray recu;
    connect(&serveur, &QTcpServer::newConnection, this, [&] {
        QTcpSocket* s = serveur.nextPendingConnection();
        connect(s, &QTcpSocket::readyRead, this, [&recu, s] { recu += s->readAll(); });
        s->write("login: ");
    });
    QtNoeudCluster noeud;
    DelaisSpots d;
    d.connexionMs = 400;
    ClientSpots client(noeud, d);
    client.demarrer(QStringLiteral("127.0.0.1"), serveur.serverPort(), QStringLiteral("Q1ABC"));
    QTRY_COMPARE(recu, QByteArray("Q1ABC\r\n"));
    QTest::qWait(3 * d.connexionMs);
    QCOMPARE(client.etat(), ClientSpots::Etat::Connecte);
}

QTEST_GUILESS_MAIN(TestNoeudCluster)
#include "tst_noeudcluster.moc"
