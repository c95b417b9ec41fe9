// The node client against a scripted node: the login, the listing asked for, the waits
// between attempts.

#include "platform/NoeudCluster.h"
#include "spots/ClientSpots.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vyr;

namespace {

// A node that does what the test says, and records what the client sends.
class NoeudScripte : public INoeudCluster
{
public:
    // Every byte array the client sends, in order. Tests compare it whole, so one extra command,
    // such as a second listing request, fails them.
    QList<QByteArray> envoyes;
    // One entry per connection attempt. attentesCroissantes counts these to check that no attempt
    // follows arreter.
    QList<QPair<QString, quint16>> connexions;
    // Read at each connecter, so a test can clear it between attempts, as
    // attenteRemiseQuandLeNoeudRepond does after three losses.
    bool refuser = false; // every connection fails at once
    // Bytes the node has sent that the client has not read yet. recevoir appends to the end, lire
    // drains from the front, and fermer drops them.
    QByteArray arrive;

    // Answers through a zero-delay timer, so connecte or perdu reaches the client only after this
    // call returns. That is why loginPuisListe can still see the Connexion state first.
    void connecter(const QString& hote, quint16 port) override
    {
        connexions.append({ hote, port });
        if (refuser)
            QTimer::singleShot(0, this, [this] { emit perdu(QStringLiteral("refusée")); });
        else
            QTimer::singleShot(0, this, [this] { emit connecte(); });
    }
    void fermer() override { arrive.clear(); }
    void envoyer(const QByteArray& octets) override { envoyes.append(octets); }
    // Returns at most max bytes from the front and removes them. When less is waiting it returns
    // everything, and an empty array when nothing is waiting.
    QByteArray lire(qint64 max) override
    {
        const QByteArray l = arrive.left(max);
        arrive.remove(0, l.size());
        return l;
    }
    bool aLire() const override { return !arrive.isEmpty(); }

    // Emits donneesArrivees before returning. listeSansInviteApresLeDelai compares envoyes right
    // after a login prompt arrives, so the client answers within this call.
    void recevoir(const QByteArray& octets)
    {
        arrive += octets;
        emit donneesArrivees();
    }
};

// Retry waits of 10 to 80 ms keep the reconnection tests short. The connection and listing
// timeouts stay at 5 s and 60 s so they do not fire unless a test overrides them.
DelaisSpots delaisCourts()
{
    DelaisSpots d;
    d.premierEssaiMs = 10;
    d.dernierEssaiMs = 80;
    d.connexionMs = 5000;
    d.listeApresLoginMs = 60000;
    return d;
}

} // namespace

class TestClient : public QObject
{
    Q_OBJECT
private slots:
    void indicatifSurLAir_data();
    void indicatifSurLAir();
    void invites_data();
    void invites();
    void loginPuisListe();
    void listeSansInviteApresLeDelai();
    void attentesCroissantes();
    void attenteRemiseQuandLeNoeudRepond();
};

// Each '_' of the stored call becomes '/', before and after the call alike.
void TestClient::indicatifSurLAir_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("antenne");
    QTest::newRow("plain") << "Q1ABC"
                           << "Q1ABC";
    QTest::newRow("portable") << "Q1ABC_P"
                              << "Q1ABC/P";
    QTest::newRow("prefix and suffix") << "F_Q1ABC_M"
                                       << "F/Q1ABC/M";
}

void TestClient::indicatifSurLAir()
{
    QFETCH(QString, stocke);
    QFETCH(QString, antenne);
    QCOMPARE(ClientSpots::indicatifAntenne(stocke), antenne);
}

// Login prompts are recognised in either case, in French too, with or without a trailing space. A
// node prompt ending in '>' is not one.
void TestClient::invites_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("login");
    QTest::newRow("login") << "login: " << true;
    QTest::newRow("DXSpider") << "Please enter your call: " << true;
    QTest::newRow("callsign") << "Enter your callsign:" << true;
    QTest::newRow("upper case") << "LOGIN:" << true;
    QTest::newRow("French") << "Votre indicatif :" << true;
    QTest::newRow("a spot") << "DX de F5ABC:  14025.0  Q1XYZ  call me  1423Z" << false;
    QTest::newRow("welcome") << "Welcome to the node" << false;
    QTest::newRow("the node's prompt") << "Q1ABC de NODE 12-Dec-2026 2020Z >" << false;
}

void TestClient::invites()
{
    QFETCH(QString, texte);
    QFETCH(bool, login);
    QCOMPARE(ClientSpots::estInviteLogin(texte), login);
}

void TestClient::loginPuisListe()
{
    NoeudScripte noeud;
    ClientSpots client(noeud, delaisCourts());
    QSignalSpy spots(&client, &ClientSpots::spotsRecus);
    client.demarrer(QStringLiteral("noeud.example"), 7300, QStringLiteral("Q1ABC_P"));
    QCOMPARE(noeud.connexions, (QList<QPair<QString, quint16>> { { "noeud.example", 7300 } }));
    QCOMPARE(client.etat(), ClientSpots::Etat::Connexion);
    QTRY_COMPARE(client.etat(), ClientSpots::Etat::Connecte);
    // The prompt comes in two packets, behind a telnet negotiation; it has no line end.
    // (Lines waiting to be read hold the next bytes back until the event loop has turned.)
    noeud.recevoir("\xff\xfb\x01Welcome\r\nPlease enter ");
    // Waiting until the client has drained the buffer proves it read the partial "Please enter "
    // and sent nothing for it.
    QTRY_VERIFY(!noeud.aLire());
    QCOMPARE(noeud.envoyes, QList<QByteArray>());
    noeud.recevoir("your call: ");
    QTRY_COMPARE(noeud.envoyes, QList<QByteArray>({ "Q1ABC/P\r\n" }));
    noeud.recevoir("Hello Q1ABC/P\r\nQ1ABC/P de NODE 12-Dec-2026 2020Z dxspider >");
    // After the login, the node's own prompt triggers the listing request once.
    QTRY_COMPARE(noeud.envoyes, QList<QByteArray>({ "Q1ABC/P\r\n", "sh/dx 30\r\n" }));
    // A second prompt asks nothing more.
    noeud.recevoir("\r\nQ1ABC/P de NODE 12-Dec-2026 2021Z dxspider >");
    noeud.recevoir("\r\nDX de F5ABC:     14025.0  Q1XYZ        DID 93001A     2020Z\r\n");
    // The spot line gives one spotsRecus emission, whose first argument holds a QList<Spot>.
    QTRY_COMPARE(spots.count(), 1);
    QVERIFY(!noeud.aLire());
    QCOMPARE(noeud.envoyes, QList<QByteArray>({ "Q1ABC/P\r\n", "sh/dx 30\r\n" }));
    QCOMPARE(spots.first().first().value<QList<Spot>>().first().reference, QStringLiteral("93001A"));
}

void TestClient::listeSansInviteApresLeDelai()
{
    NoeudScripte noeud;
    DelaisSpots d = delaisCourts();
    // With 20 ms, the listing is asked even though the node never shows its prompt.
    d.listeApresLoginMs = 20;
    ClientSpots client(noeud, d);
    client.demarrer(QStringLiteral("noeud.example"), 7300, QStringLiteral("Q1ABC"));
    QTRY_COMPARE(client.etat(), ClientSpots::Etat::Connecte);
    noeud.recevoir("login: ");
    QCOMPARE(noeud.envoyes, QList<QByteArray>({ "Q1ABC\r\n" }));
    QTRY_COMPARE(noeud.envoyes, QList<QByteArray>({ "Q1ABC\r\n", "sh/dx 30\r\n" }));
}

// 10 ms doubled at each loss up to 80 ms, then 80 ms again, without end.
void TestClient::attentesCroissantes()
{
    NoeudScripte noeud;
    noeud.refuser = true;
    ClientSpots client(noeud, delaisCourts());
    QList<int> attentes;
    // Records the wait each time the state becomes Perdu, so attentes holds one delay per loss, in
    // order.
    connect(&client, &ClientSpots::etatChange, this, [&] {
        if (client.etat() == ClientSpots::Etat::Perdu)
            attentes << client.attenteMs();
    });
    client.demarrer(QStringLiteral("noeud.example"), 7300, QStringLiteral("Q1ABC"));
    // Seven losses show the 80 ms cap holding for several rounds after 10, 20 and 40.
    QTRY_VERIFY(attentes.size() >= 7);
    QCOMPARE(attentes.mid(0, 7), QList<int>({ 10, 20, 40, 80, 80, 80, 80 }));
    QCOMPARE(client.raisonPerte(), QStringLiteral("refusée"));
    client.arreter();
    const auto n = noeud.connexions.size();
    // Waiting 100 ms, longer than the 80 ms cap, would let a pending retry show up in connexions.
    QTest::qWait(100);
    QCOMPARE(noeud.connexions.size(), n);
    QCOMPARE(client.etat(), ClientSpots::Etat::Arrete);
}

// Once the node has answered after the login, the next loss waits the first delay again.
void TestClient::attenteRemiseQuandLeNoeudRepond()
{
    NoeudScripte noeud;
    noeud.refuser = true;
    ClientSpots client(noeud, delaisCourts());
    QList<int> attentes;
    connect(&client, &ClientSpots::etatChange, this, [&] {
        if (client.etat() == ClientSpots::Etat::Perdu)
            attentes << client.attenteMs();
    });
    client.demarrer(QStringLiteral("noeud.example"), 7300, QStringLiteral("Q1ABC"));
    QTRY_COMPARE(attentes.size(), 3);
    // The next attempt, after the 40 ms wait, succeeds.
    noeud.refuser = false;
    QTRY_COMPARE(client.etat(), ClientSpots::Etat::Connecte);
    noeud.recevoir("login: ");
    QTRY_COMPARE(noeud.envoyes, QList<QByteArray>({ "Q1ABC\r\n" }));
    noeud.recevoir("Hello\r\n");
    QTRY_VERIFY(!noeud.aLire());
    // The signal is emitted by hand to cut the connection. The client handles it at once, so the
    // fourth wait is read without waiting and is back to 10 ms.
    emit noeud.perdu(QStringLiteral("coupée"));
    QCOMPARE(attentes, QList<int>({ 10, 20, 40, 10 }));
    QCOMPARE(client.raisonPerte(), QStringLiteral("coupée"));
}

QTEST_GUILESS_MAIN(TestClient)
#include "tst_client.moc"
