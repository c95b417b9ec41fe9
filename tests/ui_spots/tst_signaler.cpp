// "Signaler ce QSO": the program assembled over the fixture log, its spots window opened from the
// menu and logged in to a local node; the QSO of the panel or of the list goes to the node as one
// "DX" line, the node's echo comes back through the program's own spot reader, and the node's
// answer is shown. Without a node, nothing is sent.

#include "BancSpots.h"
#include "platform/Module.h"

#include <QAction>
#include <QStatusBar>

using namespace vyr;
using namespace vyr::test;

namespace {

const QByteArray kLogin = "Q1HUN\r\nsh/dx 30\r\n";
const QString kSansNoeud
    = QString::fromUtf8("Aucun nœud DX-cluster n'est connecté : le QSO n'est pas signalé.\n"
                        "Ouvrez « Spots DID » (Ctrl+D) et attendez « Connecté à … » avant de signaler un QSO.");

} // namespace

class TestSignaler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void qsoDeLaListe_data();
    void qsoDeLaListe();
    void qsoEnSaisie();
    void saisieIncomplete_data();
    void saisieIncomplete();
    void sansNoeud_data();
    void sansNoeud();
    void reponseDuNoeud_data();
    void reponseDuNoeud();

private:
    // The program with its spots window opened from the menu and logged in.
    static void ouvrir(BancSpots& b, const QByteArray& log = dataFile(QStringLiteral("spots/Q1HUN_DID.log")))
    {
        b.lancer(QStringLiteral("Q1HUN"), log);
        b.w<QAction>("Mnu_Spots")->trigger();
        b.fenetre = b.branchements->spots;
        QVERIFY(b.fenetre);
        b.connecterAvecInvite();
    }
};

void TestSignaler::initTestCase()
{
    ModuleDiffere::ajouterDossierParDefaut(QStringLiteral(VYR_MODULES));
}

void TestSignaler::qsoDeLaListe_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("radio");
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QString>("spot"); // the row of the spots window once the node echoes it
    QTest::newRow("CW on 40 m, no radio")
        << 1 << qint64(0) << "DX 7030.0 Q8DEF DID 75002B CW"
        << QString::fromUtf8("20:30|7030.0|Q8DEF|7.0 Mhz|CW|75002B|À confirmer|DID 75002B CW|Q1HUN");
    QTest::newRow("SSB on 20 m, the radio on 20 m")
        << 0 << qint64(14'251'460) << "DX 14251.5 Q9ABC DID 93001A SSB"
        << QString::fromUtf8("20:30|14251.5|Q9ABC|14 Mhz|SSB|93001A|Déjà confirmée|DID 93001A SSB|Q1HUN");
    QTest::newRow("NUM on 15 m, the radio on 20 m")
        << 5 << qint64(14'251'460) << "DX 21074.0 Q5JKL DID 29004D NUM"
        << QString::fromUtf8("20:30|21074.0|Q5JKL|21 Mhz|NUM|29004D|À confirmer|DID 29004D NUM|Q1HUN");
}

// A QSO chosen in the list: the node receives exactly its line; its echo, read by the program's
// own spot reader, shows the same call sign, band, mode and reference; the echo is the answer.
void TestSignaler::qsoDeLaListe()
{
    QFETCH(int, row);
    QFETCH(qint64, radio);
    QFETCH(QString, commande);
    QFETCH(QString, spot);
    BancSpots b;
    ouvrir(b);
    b.choisirFiltre(2); // every spot
    b.branchements->frequenceRadio = [radio] { return radio; };
    b.cliquer(row);
    QAction* signaler = b.w<QAction>("Mnu_Signaler");
    QCOMPARE(signaler->text(), QStringLiteral("&Signaler ce QSO"));
    signaler->trigger();
    QTRY_COMPARE(b.noeud.recus.value(0), kLogin + commande.toLatin1() + "\r\n");
    QCOMPARE(b.main->statusBar()->currentMessage(), QStringLiteral("Spot envoyé au nœud : ") + commande);
    const QString echo = QStringLiteral("DX de Q1HUN:  ") + commande.mid(3) + QStringLiteral("  2030Z");
    b.noeud.envoyer(echo.toLatin1() + "\r\nQ1HUN de NODE 12-Dec-2026 2030Z dxspider >");
    QTRY_COMPARE(b.lignes(), QStringList { spot });
    QTRY_COMPARE(b.messages.shown,
                 QStringList { QString::fromUtf8("Réponse du nœud au spot « %1 » :\n%2").arg(commande, echo) });
    QCOMPARE(b.main->statusBar()->currentMessage(), QString());
    QCOMPARE(b.fichierLog("Q1HUN"), dataFile("spots/Q1HUN_DID.log"));
}

// The QSO being typed wins over the QSO chosen before: its call sign as typed (with its "/"),
// its reference, band and mode.
void TestSignaler::qsoEnSaisie()
{
    BancSpots b;
    ouvrir(b);
    b.cliquer(1);
    QTest::mouseClick(b.w("Efface_A"), Qt::LeftButton);
    b.saisir("Bande_A", "14");
    b.saisir("Ind_A", "q2new/p");
    b.entree("Prenom_A");
    b.saisir("Ref_A", "22012a");
    b.entree("Dpt_A");
    b.saisir("Mode_A", "CW");
    b.w<QAction>("Mnu_Signaler")->trigger();
    QTRY_COMPARE(b.noeud.recus.value(0), kLogin + "DX 14030.0 Q2NEW/P DID 22012A CW\r\n");
    QCOMPARE(b.messages.shown, QStringList());
}

void TestSignaler::saisieIncomplete_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("indicatif");
    QTest::addColumn<QString>("message");
    const QByteArray fixture = dataFile(QStringLiteral("spots/Q1HUN_DID.log"));
    const QString manque
        = QString::fromUtf8("Le QSO en cours de saisie ne peut pas être signalé : il lui faut au moins "
                            "l'indicatif et la référence de l'abbaye (6 caractères).");
    // At start the last QSO of the log is chosen: only an empty log leaves nothing to signal.
    QTest::newRow("a call sign and no reference") << fixture << "q2new" << manque;
    QTest::newRow("nothing typed, an empty log")
        << QByteArray() << ""
        << QString::fromUtf8("Aucun QSO à signaler : saisissez au moins l'indicatif et la référence, ou "
                             "choisissez un QSO dans la liste.");
}

void TestSignaler::saisieIncomplete()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, indicatif);
    QFETCH(QString, message);
    BancSpots b;
    ouvrir(b, log);
    b.taper(b.l("Ind_A"), indicatif);
    b.w<QAction>("Mnu_Signaler")->trigger();
    QCOMPARE(b.messages.shown, QStringList { message });
    QTest::qWait(200);
    QCOMPARE(b.noeud.recus.value(0), kLogin);
}

void TestSignaler::sansNoeud_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("spots window never opened") << "jamais";
    QTest::newRow("spots window closed") << "fermee";
    QTest::newRow("connected, before the login") << "avant login";
}

// Refused with its message, nothing sent; the chosen QSO stays as it is.
void TestSignaler::sansNoeud()
{
    QFETCH(QString, cas);
    BancSpots b;
    // A node that greets without asking for the login: connected, never logged in.
    if (cas == QLatin1String("avant login"))
        b.noeud.invite = "Welcome to the test node\r\n";
    b.lancer();
    if (cas != QLatin1String("jamais")) {
        b.w<QAction>("Mnu_Spots")->trigger();
        b.fenetre = b.branchements->spots;
        QVERIFY(b.fenetre);
        QTRY_COMPARE(b.etat(), QStringLiteral("Connecté à %1").arg(b.noeud.adresse()));
        if (cas == QLatin1String("fermee")) {
            b.connecterAvecInvite();
            b.fenetre->close();
            QTRY_VERIFY(!b.branchements->spots);
        }
    }
    b.cliquer(1);
    b.w<QAction>("Mnu_Signaler")->trigger();
    QCOMPARE(b.messages.shown, QStringList { kSansNoeud });
    QTest::qWait(200);
    QCOMPARE(b.noeud.recus.value(0), cas == QLatin1String("fermee") ? kLogin : QByteArray());
    QCOMPARE(b.main->statusBar()->currentMessage(), QString());
}

void TestSignaler::reponseDuNoeud_data()
{
    QTest::addColumn<QByteArray>("reponse");
    QTest::addColumn<QString>("message");
    const QString commande = QStringLiteral("DX 7030.0 Q8DEF DID 75002B CW");
    QTest::newRow("refused, another spot among the lines, then the prompt")
        << QByteArray("DX de W1AW:      28400.0  K1ABC        CQ CQ                          2030Z FN31\r\n"
                      "Sorry, spots from Q1HUN are not accepted here\r\n"
                      "Q1HUN de NODE 12-Dec-2026 2030Z dxspider >")
        << QString::fromUtf8("Réponse du nœud au spot « %1 » :\nSorry, spots from Q1HUN are not accepted here")
               .arg(commande);
    QTest::newRow("silent") << QByteArray()
                            << QString::fromUtf8("Le nœud n'a rien répondu au spot « %1 ».").arg(commande);
}

void TestSignaler::reponseDuNoeud()
{
    QFETCH(QByteArray, reponse);
    QFETCH(QString, message);
    BancSpots b;
    ouvrir(b);
    b.cliquer(1);
    b.w<QAction>("Mnu_Signaler")->trigger();
    QTRY_COMPARE(b.noeud.recus.value(0), kLogin + "DX 7030.0 Q8DEF DID 75002B CW\r\n");
    if (!reponse.isEmpty())
        b.noeud.envoyer(reponse);
    // A silent node is given up after five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.shown, QStringList { message }, 10000);
}

QTEST_MAIN(TestSignaler)
#include "tst_signaler.moc"
