// The command line and the lines between the logbook and the web windows' program.
#include "webviews/ProtocoleWeb.h"

#include <QtTest>

using namespace vyr;
using namespace vyr::ProtocoleWeb;

// Registers the enum with Qt's meta-type system so that the data rows can hold it in a column and
// QFETCH can take it back out.
Q_DECLARE_METATYPE(vyr::ProtocoleWeb::Ligne::Sorte)

class TestProtocoleWeb : public QObject
{
    Q_OBJECT
private slots:
    void arguments_data();
    void arguments();
    void argumentsRefuses_data();
    void argumentsRefuses();
    void lignes_data();
    void lignes();
    void messageSurUneLigne();
};

// Each row gives a window (0 means cluster, anything else the rules), a server and a band, and the
// exact list of arguments expected. The cluster list ends with the band in decimal. The rules list
// has only two items, so its band is dropped. The server goes through unchanged, even when it is
// empty or contains a blank.
void TestProtocoleWeb::arguments_data()
{
    QTest::addColumn<int>("fenetre");
    QTest::addColumn<QString>("serveur");
    QTest::addColumn<int>("bande");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("cluster 432") << 0 << "http://cluster:8080" << 12
                                 << QStringList({ "cluster", "http://cluster:8080", "12" });
    QTest::newRow("cluster, nothing chosen") << 0 << "http://c" << -1 << QStringList({ "cluster", "http://c", "-1" });
    QTest::newRow("cluster, no server set") << 0 << "" << 0 << QStringList({ "cluster", "", "0" });
    QTest::newRow("rules") << 1 << "http://site" << 0 << QStringList({ "reglement", "http://site" });
    QTest::newRow("rules, a server as typed") << 1 << "site web" << 0 << QStringList({ "reglement", "site web" });
}

void TestProtocoleWeb::arguments()
{
    QFETCH(int, fenetre);
    QFETCH(QString, serveur);
    QFETCH(int, bande);
    QFETCH(QStringList, attendus);
    Demande d;
    // The column holds an int, so it is mapped to the enum here.
    d.fenetre = fenetre == 0 ? Fenetre::Cluster : Fenetre::Reglement;
    d.serveur = serveur;
    d.bande = bande;
    // The list is built and then read back, and the result must equal the original request. Rules
    // rows use band 0, so this only passes if reading a two-item rules list sets the band to 0.
    QCOMPARE(ProtocoleWeb::arguments(d), attendus);
    const std::optional<Demande> relue = lireArguments(attendus);
    QVERIFY(relue.has_value());
    QCOMPARE(*relue, d);
}

// These lists must all be refused. For example, band 12 is accepted above but 14 is refused, -1 is
// accepted but -2 is not, " 3" fails because of its leading blank, and a rules window refuses any
// third item.
void TestProtocoleWeb::argumentsRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList();
    QTest::newRow("unknown window") << QStringList({ "carte", "http://x" });
    QTest::newRow("cluster without band") << QStringList({ "cluster", "http://x" });
    QTest::newRow("band past the list") << QStringList({ "cluster", "http://x", "14" });
    QTest::newRow("band below -1") << QStringList({ "cluster", "http://x", "-2" });
    QTest::newRow("band not a number") << QStringList({ "cluster", "http://x", "HF" });
    QTest::newRow("band with a blank") << QStringList({ "cluster", "http://x", " 3" });
    QTest::newRow("rules with a band") << QStringList({ "reglement", "http://x", "3" });
}

void TestProtocoleWeb::argumentsRefuses()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(lireArguments(arguments).has_value(), false);
}

// A refused line comes back as Inconnue with band 0 and empty text. The final newline is optional,
// and a CR LF ending is accepted.
void TestProtocoleWeb::lignes_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<Ligne::Sorte>("sorte");
    QTest::addColumn<int>("bande");
    QTest::addColumn<QString>("texte");
    using S = Ligne::Sorte;
    QTest::newRow("montrer") << ligneMontrer() << S::Montrer << 0 << "";
    QTest::newRow("prete") << lignePrete() << S::Prete << 0 << "";
    QTest::newRow("bande 12") << ligneBande(12) << S::Bande << 12 << "";
    QTest::newRow("bande -1") << ligneBande(-1) << S::Bande << -1 << "";
    QTest::newRow("without its end of line") << QByteArray("bande 3") << S::Bande << 3 << "";
    QTest::newRow("CR LF end") << QByteArray("prete\r\n") << S::Prete << 0 << "";
    QTest::newRow("bande past the list") << QByteArray("bande 14\n") << S::Inconnue << 0 << "";
    QTest::newRow("bande not a number") << QByteArray("bande x\n") << S::Inconnue << 0 << "";
    QTest::newRow("something else") << QByteArray("[1212/ERROR: engine]\n") << S::Inconnue << 0 << "";
    QTest::newRow("message") << ligneMessage("L'adresse « Site du règlement » n'est pas réglée.\nIndiquez-la")
                             << S::Message << 0 << "L'adresse « Site du règlement » n'est pas réglée.\nIndiquez-la";
    // The "message " prefix makes this line eight bytes longer than kLongueurMax, so it is refused
    // even though it has no newline.
    QTest::newRow("too long") << QByteArray("message ") + QByteArray(kLongueurMax, 'a') << S::Inconnue << 0 << "";
}

void TestProtocoleWeb::lignes()
{
    QFETCH(QByteArray, ligne);
    QFETCH(Ligne::Sorte, sorte);
    QFETCH(int, bande);
    QFETCH(QString, texte);
    const Ligne l = lire(ligne);
    QCOMPARE(l.sorte, sorte);
    QCOMPARE(l.bande, bande);
    QCOMPARE(l.texte, texte);
}

void TestProtocoleWeb::messageSurUneLigne()
{
    // Whatever the text holds, it travels as one line of plain ASCII.
    const QString texte = QString::fromUtf8("a\nb\r\nc %41 « é » \xF0\x9F\x93\xBB");
    // The expected bytes show percent-encoding. A newline becomes %0A, a CR becomes %0D and a
    // space becomes %20. The '%' itself becomes %25, so "%41" is not read back as an escape.
    // Non-ASCII characters go out as their UTF-8 bytes.
    QCOMPARE(ligneMessage(texte),
             QByteArray("message a%0Ab%0D%0Ac%20%2541%20%C2%AB%20%C3%A9%20%C2%BB%20%F0%9F%93%BB\n"));
    // Reading the line back must give the exact original text.
    QCOMPARE(lire(ligneMessage(texte)).texte, texte);
}

// Runs under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestProtocoleWeb)
#include "tst_protocoleweb.moc"
