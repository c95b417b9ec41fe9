// The "Spots DID" window against a local node: the login, the spots and their statuses, the
// filter, a lost connection and the retry, a flood, and a spot taken into the entry panel.

#include "BancSpots.h"
#include "platform/Module.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableView>

using namespace vyr;
using namespace vyr::test;

namespace {

const QByteArray kListing = "  14020.0  Q2OLD       12-Dec-2026 1900Z DID 94009A                   <F6OLD>\r\n"
                            "   7012.0  Q2AB        12-Dec-2026 2020Z DID 75002B CW                <F6DEF>\r\n";

// Live spots: a new abbey, a confirmed one, no reference, Corsica on a new band with colour
// codes and the bell, a reference without letter inside markup that must stay text.
const QByteArray kDirect = "\r\nDX de F5ABC:     14025.0  Q1XYZ/P      DID 94001A CW                  2025Z JN18\r\n"
                           "DX de F5ABC:     14250.0  Q3CD         DID 93001A ssb                 2026Z\r\n"
                           "DX de W1AW:      28400.0  K1ABC        CQ CQ                          2027Z FN31\r\n"
                           "DX de F5ABC:     21300.0  Q4EF         \x1b[31mDID 2a-001-b\x1b[0m\x07 USB     2028Z\r\n"
                           "DX de F6GHI:     14026.0  Q5GH         <b>DID 93-002</b>              2029Z\r\n";

const QString kQ5GH = "20:29|14026.0|Q5GH|14 Mhz||93002|Nouvelle abbaye|<b>DID 93-002</b>|F6GHI";
const QString kQ4EF = "20:28|21300.0|Q4EF|21 Mhz|SSB|2A001B|Nouvelle bande|DID 2a-001-b USB|F5ABC";
const QString kK1ABC = "20:27|28400.0|K1ABC|28 Mhz||||CQ CQ|W1AW";
const QString kQ3CD = "20:26|14250.0|Q3CD|14 Mhz|SSB|93001A|Déjà confirmée|DID 93001A ssb|F5ABC";
const QString kQ1XYZ = "20:25|14025.0|Q1XYZ/P|14 Mhz|CW|94001A|Nouvelle abbaye|DID 94001A CW|F5ABC";
const QString kQ2AB = "20:20|7012.0|Q2AB|7.0 Mhz|CW|75002B|À confirmer|DID 75002B CW|F6DEF";

} // namespace

class TestSpotsFenetre : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loginSpotsEtFermeture();
    void filtre();
    void connexionPerdueEtReprise();
    void flot();
    void lignesGroupees();
    void sonnerie();
    void referencesDeLaListe();
    void alertesChoisiesEtAbbayeIgnoree();
    void vieillissement();
    void sansNoeud_data();
    void sansNoeud();
    void spotVersQso_data();
    void spotVersQso();
    void spotRefuseEnModification();
    void spotRefusePendantUneSaisie();
    void fenetreUniqueDepuisLeMenu();
    void filtreEtSonRetenus();
};

// The menu opens the window as the program does, through the network module of the build.
void TestSpotsFenetre::initTestCase()
{
    ModuleDiffere::ajouterDossierParDefaut(QStringLiteral(VYR_MODULES));
}

void TestSpotsFenetre::loginSpotsEtFermeture()
{
    BancSpots b;
    b.lancer(QStringLiteral("Q1HUN_P"));
    b.noeud.listing = kListing;
    b.ouvrir();
    QCOMPARE(b.fenetre->windowTitle(), QStringLiteral("Spots DID"));
    // The stored Q1HUN_P logs in as it is spelt on the air.
    QTRY_COMPARE(b.noeud.recus.value(0), QByteArray("Q1HUN/P\r\n"));
    QCOMPARE(b.etat(), QStringLiteral("Connecté à %1").arg(b.noeud.adresse()));
    b.noeud.envoyer("Q1HUN/P de NODE 12-Dec-2026 2030Z dxspider >");
    QTRY_COMPARE(b.noeud.recus.value(0), QByteArray("Q1HUN/P\r\nsh/dx 30\r\n"));
    // The listing (its 19:00 spot is too old), then the live spots in packets of 7 bytes.
    QTRY_COMPARE(b.lignes(), QStringList({ kQ2AB }));
    b.noeud.envoyer(kDirect, 7);
    QTRY_COMPARE(b.lignes(), QStringList({ kQ5GH, kQ4EF, kQ1XYZ, kQ2AB }));
    const QStringList couleurs
        = { ModeleSpots::couleur(Besoin::NouvelleAbbaye).name(), ModeleSpots::couleur(Besoin::NouvelleBande).name(),
            ModeleSpots::couleur(Besoin::NouvelleAbbaye).name(), ModeleSpots::couleur(Besoin::AConfirmer).name() };
    QCOMPARE(b.lignes(Qt::BackgroundRole), couleurs);
    QVERIFY(b.messages.shown.isEmpty());

    b.fenetre->close();
    QTRY_VERIFY(!b.noeud.connecte());
    QVERIFY(!b.fenetre);
}

void TestSpotsFenetre::filtre()
{
    BancSpots b;
    b.lancer();
    b.noeud.listing = kListing;
    b.ouvrir();
    b.connecterAvecInvite();
    b.noeud.envoyer(kDirect);
    QTRY_COMPARE(b.lignes(), QStringList({ kQ5GH, kQ4EF, kQ1XYZ, kQ2AB }));
    QCOMPARE(b.f<QComboBox>("Filtre_Spots")->currentText(), QStringLiteral("Abbayes recherchées"));
    b.choisirFiltre(1);
    QCOMPARE(b.f<QComboBox>("Filtre_Spots")->currentText(), QStringLiteral("Tous les spots DID"));
    QCOMPARE(b.lignes(), QStringList({ kQ5GH, kQ4EF, kQ3CD, kQ1XYZ, kQ2AB }));
    b.choisirFiltre(2);
    QCOMPARE(b.f<QComboBox>("Filtre_Spots")->currentText(), QStringLiteral("Tous les spots"));
    QCOMPARE(b.lignes(), QStringList({ kQ5GH, kQ4EF, kK1ABC, kQ3CD, kQ1XYZ, kQ2AB }));
    // The line the operator stands on stays chosen while spots come.
    b.table()->setCurrentIndex(b.table()->model()->index(3, 0));
    b.noeud.envoyer("DX de F5ABC:     14027.0  Q6IJ         DID 95001A                     2030Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 7);
    QCOMPARE(b.table()->currentIndex().row(), 4);
    QCOMPARE(b.table()->model()->index(4, ModeleSpots::Indicatif).data().toString(), QStringLiteral("Q3CD"));
    b.choisirFiltre(0);
    QCOMPARE(b.table()->model()->rowCount(), 5);
}

void TestSpotsFenetre::connexionPerdueEtReprise()
{
    BancSpots b;
    b.lancer();
    b.noeud.listing = kListing;
    b.ouvrir();
    b.connecterAvecInvite();
    QTRY_COMPARE(b.lignes(), QStringList({ kQ2AB }));
    b.noeud.couper();
    const QString debut = QStringLiteral("Connexion perdue avec %1 (").arg(b.noeud.adresse());
    QTRY_VERIFY2(b.etat().startsWith(debut), qPrintable(b.etat()));
    QVERIFY2(b.etat().endsWith(QStringLiteral(") — nouvel essai dans 1 s")), qPrintable(b.etat()));
    // The spots already seen stay; the window logs in again and asks for the listing again.
    QCOMPARE(b.lignes(), QStringList({ kQ2AB }));
    QTRY_COMPARE(b.noeud.connexions(), 2);
    QTRY_COMPARE(b.noeud.recus.value(1), QByteArray("Q1HUN\r\n"));
    QCOMPARE(b.etat(), QStringLiteral("Connecté à %1").arg(b.noeud.adresse()));
    b.noeud.envoyer("Q1HUN de NODE 12-Dec-2026 2031Z dxspider >");
    QTRY_COMPARE(b.noeud.recus.value(1), QByteArray("Q1HUN\r\nsh/dx 30\r\n"));
    b.noeud.envoyer(kDirect);
    QTRY_COMPARE(b.lignes(), QStringList({ kQ5GH, kQ4EF, kQ1XYZ, kQ2AB }));
    QVERIFY(b.messages.shown.isEmpty());
}

// 10,000 spots and 1,000 other lines in one burst cut in packets of 997 bytes: every spot gets
// its own line, in order, and the window answers events while it reads them.
void TestSpotsFenetre::flot()
{
    BancSpots b;
    b.lancer();
    // The rows follow the list at short intervals, so that the flood is seen while it comes.
    DelaisSpots d = BancSpots::delais();
    d.rafraichissementMs = 10;
    b.ouvrir(d);
    b.connecterAvecInvite();
    QByteArray flot;
    QStringList attendu;
    for (int i = 0; i < 10000; ++i) {
        const QString ref = QStringLiteral("%1%2A").arg(10 + i / 1000).arg(i % 1000, 3, 10, QLatin1Char('0'));
        const QString call = QStringLiteral("Q%1X").arg(i);
        flot += QStringLiteral("DX de F5ABC:     14025.0  %1 DID %2   2025Z\r\n")
                    .arg(call.leftJustified(12), ref)
                    .toLatin1();
        if (i % 10 == 0)
            flot += "WWV de W0MU <18>:   SFI=140, A=5, K=1, No Storms -> No Storms\r\n";
        attendu.prepend(QStringLiteral("20:25|14025.0|%1|14 Mhz||%2|Nouvelle abbaye|DID %2|F5ABC").arg(call, ref));
    }
    int vusEnCours = 0;
    QTimer sonde;
    sonde.setInterval(0);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        const int n = b.table()->model()->rowCount();
        if (n > 0 && n < 10000)
            ++vusEnCours;
    });
    sonde.start();
    b.noeud.envoyer(flot, 997);
    QTRY_COMPARE_WITH_TIMEOUT(b.table()->model()->rowCount(), 10000, 60000);
    sonde.stop();
    QCOMPARE(b.lignes(), attendu);
    QVERIFY(vusEnCours > 0);
}

// Lines that come close together are shown together: rows inserted into the model as it
// stands, never a reset while the node talks, and each line in its place.
void TestSpotsFenetre::lignesGroupees()
{
    BancSpots b;
    b.lancer();
    DelaisSpots d = BancSpots::delais();
    d.rafraichissementMs = 3000;
    b.ouvrir(d);
    b.connecterAvecInvite();
    b.choisirFiltre(2);
    QAbstractItemModel* m = b.table()->model();
    QSignalSpy resets(m, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy insertions(m, &QAbstractItemModel::rowsInserted);
    QStringList attendu;
    // Ten lines, each in its own packet, each read in its own turn of the event loop.
    for (int i = 0; i < 10; ++i) {
        const QString call = QStringLiteral("Q%1X").arg(i);
        b.noeud.envoyer(
            QStringLiteral("DX de F5ABC:     14025.0  %1 CQ   2025Z\r\n").arg(call.leftJustified(12)).toLatin1());
        attendu.prepend(QStringLiteral("20:25|14025.0|%1|14 Mhz||||CQ|F5ABC").arg(call));
        QTest::qWait(20);
    }
    // None is shown yet; then all of them in one insertion.
    QCOMPARE(m->rowCount(), 0);
    QTRY_COMPARE(b.lignes(), attendu);
    QCOMPARE(insertions.count(), 1);
    QCOMPARE(resets.count(), 0);
}

void TestSpotsFenetre::sonnerie()
{
    BancSpots b;
    b.lancer();
    b.ouvrir();
    b.connecterAvecInvite();
    auto* son = b.f<QCheckBox>("Son");
    QVERIFY(!son->isChecked());
    b.noeud.envoyer("DX de F5ABC:     14025.0  Q1XYZ        DID 94001A   2025Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 1);
    QCOMPARE(b.sonneries, 0);
    son->setFocus();
    QTest::keyClick(son, Qt::Key_Space);
    QVERIFY(son->isChecked());
    b.noeud.envoyer("DX de F5ABC:     14026.0  Q2AB         DID 94002A   2026Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 2);
    QCOMPARE(b.sonneries, 1);
    // A confirmed abbey, then a needed one in the same seconds: no more ringing.
    b.noeud.envoyer("DX de F5ABC:     14027.0  Q3CD         DID 93001A   2026Z\r\n"
                    "DX de F5ABC:     14028.0  Q4EF         DID 94003A   2026Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 3);
    QCOMPARE(b.sonneries, 1);
    b.horloge.advance(3);
    b.noeud.envoyer("DX de F5ABC:     14029.0  Q5GH         DID 94004A   2027Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 4);
    QCOMPARE(b.sonneries, 2);
    // Spotted again: it is on the list already.
    b.horloge.advance(3);
    b.noeud.envoyer("DX de F5ABC:     14029.0  Q5GH         DID 94004A   2028Z\r\n");
    QTRY_COMPARE(b.table()->model()->index(0, 0).data().toString(), QStringLiteral("20:28"));
    QCOMPARE(b.sonneries, 2);
}

// With a reference list present, a reference it does not hold is no reference; one read
// without the word DID is shown as probable and never rings.
void TestSpotsFenetre::referencesDeLaListe()
{
    BancSpots b;
    b.lancer();
    b.dossier.write(QStringLiteral("Liste_Ouvrages.csv"),
                    "Rev 042 15/03/24;liste de test\r\n"
                    "94-001;Saint-Maur;Abbaye;x\r\n"
                    "94002;Creteil;Prieure;x\r\n");
    b.ouvrir();
    b.connecterAvecInvite();
    b.choisirFiltre(2);
    b.f<QCheckBox>("Son")->setChecked(true);
    b.noeud.envoyer("DX de F5ABC:     14025.0  Q1XYZ        DID 94999A   2025Z\r\n"
                    "DX de F5ABC:     14026.0  Q2AB         QRV 94002A   2026Z\r\n"
                    "DX de F5ABC:     14027.0  Q3CD         94999A DID 94001A   2027Z\r\n");
    QTRY_COMPARE(b.lignes(),
                 QStringList({ "20:27|14027.0|Q3CD|14 Mhz||94001A|Nouvelle abbaye|94999A DID 94001A|F5ABC",
                               "20:26|14026.0|Q2AB|14 Mhz||94002A|Nouvelle abbaye (probable)|QRV 94002A|F5ABC",
                               "20:25|14025.0|Q1XYZ|14 Mhz||||DID 94999A|F5ABC" }));
    QCOMPARE(b.sonneries, 1);
    // Alone, the probable abbey rings for nothing.
    b.horloge.advance(10);
    b.noeud.envoyer("DX de F5ABC:      7028.0  Q4EF         tnx 94-001-a   2028Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 4);
    QCOMPARE(b.table()->model()->index(0, ModeleSpots::Statut).data().toString(),
             QStringLiteral("Nouvelle abbaye (probable)"));
    QCOMPARE(b.sonneries, 1);
}

// The operator chooses which statuses ring, kept for the station, and puts an abbey aside for
// two hours from its line.
void TestSpotsFenetre::alertesChoisiesEtAbbayeIgnoree()
{
    BancSpots b;
    b.lancer();
    b.ouvrir();
    b.connecterAvecInvite();
    b.f<QCheckBox>("Son")->setChecked(true);
    for (const char* nom : { "Alerte_N", "Alerte_B", "Alerte_C" })
        QVERIFY(b.f<QCheckBox>(nom)->isChecked());
    auto* aConfirmer = b.f<QCheckBox>("Alerte_C");
    aConfirmer->setFocus();
    QTest::keyClick(aConfirmer, Qt::Key_Space);
    QCOMPARE(b.reglages.lire(Reglage::AlertesSpots, QStringLiteral("Q1HUN")), QStringLiteral("NB"));
    // 75002B is to confirm on 7 Mhz: shown, silent.
    b.noeud.envoyer("DX de F5ABC:      7012.0  Q2AB         DID 75002B   2025Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 1);
    QCOMPARE(b.sonneries, 0);
    b.noeud.envoyer("DX de F5ABC:     14025.0  Q1XYZ        DID 94001A   2026Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 2);
    QCOMPARE(b.sonneries, 1);
    // Put aside from its line: another station on it rings for nothing; another abbey rings.
    b.table()->setCurrentIndex(b.table()->model()->index(0, ModeleSpots::Indicatif));
    QCOMPARE(b.table()->currentIndex().data().toString(), QStringLiteral("Q1XYZ"));
    auto* ignorer = b.fenetre->findChild<QAction*>(QStringLiteral("Ignorer_Abbaye"));
    QVERIFY(ignorer);
    QCOMPARE(ignorer->text(), QStringLiteral("Ignorer cette abbaye 2 h"));
    ignorer->trigger();
    b.horloge.advance(10);
    b.noeud.envoyer("DX de F5ABC:      7025.0  Q7ZZ         DID 94001A   2027Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 3);
    QCOMPARE(b.sonneries, 1);
    b.horloge.advance(10);
    b.noeud.envoyer("DX de F5ABC:     14027.0  Q8YY         DID 94002A   2027Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 4);
    QCOMPARE(b.sonneries, 2);

    // The choice stays with the station.
    b.fenetre->close();
    QTRY_VERIFY(!b.fenetre);
    b.ouvrir();
    QVERIFY(b.f<QCheckBox>("Alerte_N")->isChecked());
    QVERIFY(b.f<QCheckBox>("Alerte_B")->isChecked());
    QVERIFY(!b.f<QCheckBox>("Alerte_C")->isChecked());
}

void TestSpotsFenetre::vieillissement()
{
    BancSpots b;
    b.lancer();
    b.ouvrir();
    b.connecterAvecInvite();
    b.noeud.envoyer("DX de F5ABC:     14025.0  Q1XYZ        DID 94001A   2005Z\r\n"
                    "DX de F5ABC:     14026.0  Q2AB         DID 94002A   2025Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 2);
    b.horloge.set(kMaintenant.addSecs(6 * 60));
    QTRY_COMPARE(b.table()->model()->rowCount(), 1);
    QCOMPARE(b.table()->model()->index(0, ModeleSpots::Indicatif).data().toString(), QStringLiteral("Q2AB"));
    b.horloge.set(kMaintenant.addSecs(26 * 60));
    QTRY_COMPARE(b.table()->model()->rowCount(), 0);
}

void TestSpotsFenetre::sansNoeud_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("indicatif");
    QTest::addColumn<QString>("message");
    const QString ou = "Indiquez-la dans le menu Options, « Adresses des serveurs… », sous la forme serveur:port.";
    QTest::newRow("address not set") << ""
                                     << "Q1HUN"
                                     << "L'adresse « Serveur de spots (DX-cluster) » n'est pas réglée.\n" + ou;
    QTest::newRow("address of a web page") << "http://noeud.example"
                                           << "Q1HUN"
                                           << "L'adresse « Serveur de spots (DX-cluster) » n'est pas de la forme "
                                              "serveur:port : « http://noeud.example ».\n"
            + ou;
    QTest::newRow("no station call sign") << "VALIDE"
                                          << "FXXXX"
                                          << "Aucun indicatif de station : le nœud en demande un pour la connexion.\n"
                                             "Choisissez-le dans le menu Station, « Nouvel Indicatif ».";
}

void TestSpotsFenetre::sansNoeud()
{
    QFETCH(QString, adresse);
    QFETCH(QString, indicatif);
    QFETCH(QString, message);
    BancSpots b;
    b.lancer();
    b.session->setIndicatif(indicatif);
    b.reglages.ecrire(Reglage::ServeurSpots, adresse == "VALIDE" ? b.noeud.adresse() : adresse);
    b.messages.clear();
    b.ouvrir();
    QCOMPARE(b.messages.shown, QStringList({ message }));
    QCOMPARE(b.etat(), message);
    QTest::qWait(100);
    QCOMPARE(b.noeud.connexions(), 0);
}

void TestSpotsFenetre::spotVersQso_data()
{
    QTest::addColumn<bool>("doubleClic");
    QTest::newRow("double click") << true;
    QTest::newRow("Enter") << false;
}

// The menu entry opens the window; a spot chosen starts the QSO, Enter through the fields saves
// it, and the spot's status follows at once.
void TestSpotsFenetre::spotVersQso()
{
    QFETCH(bool, doubleClic);
    BancSpots b;
    b.lancer();
    QAction* menu = b.w<QAction>("Mnu_Spots");
    QCOMPARE(menu->text(), QStringLiteral("Spots DID"));
    menu->trigger();
    b.fenetre = b.branchements->spots;
    QVERIFY(b.fenetre);
    b.connecterAvecInvite();
    b.noeud.envoyer(kDirect);
    QTRY_COMPARE(b.lignes(), QStringList({ kQ5GH, kQ4EF, kQ1XYZ }));
    QSignalSpy choisi(b.fenetre.data(), &Spots_DID::spotChoisi);
    // The program's radio is played by a recorder: the spot tunes it to its frequency and mode.
    QList<QPair<qint64, QString>> accords;
    b.branchements->accorderRadio = [&](qint64 hz, const QString& mode) { accords.append({ hz, mode }); };

    QTableView* t = b.table();
    if (doubleClic) {
        b.doubleCliquerSpot(2);
    } else {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(2, ModeleSpots::Indicatif)).center());
        QCOMPARE(choisi.count(), 0);
        QTest::keyClick(t, Qt::Key_Return);
    }
    QCOMPARE(choisi.count(), 1);
    QCOMPARE(choisi.first(), QVariantList({ "Q1XYZ/P", "14 Mhz", qint64(14025000), "94001A", "CW" }));
    QCOMPARE(accords, (QList<QPair<qint64, QString>> { { qint64(14025000), QStringLiteral("CW") } }));
    QCOMPARE(b.l("Ind_A")->text(), QStringLiteral("Q1XYZ/P"));
    QCOMPARE(b.c("Bande_A")->currentText(), QStringLiteral("14 Mhz"));
    QCOMPARE(b.c("Mode_A")->currentText(), QStringLiteral("CW"));
    QCOMPARE(b.l("Ref_A")->text(), QString());
    QCOMPARE(b.main->focusWidget(), b.w("Ind_A"));

    b.entree("Ind_A");
    b.entree("Prenom_A");
    QCOMPARE(b.l("Ref_A")->text(), QStringLiteral("94001A"));
    for (const char* champ : { "Ref_A", "Dpt_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A" })
        b.entree(champ);
    QCOMPARE(b.main->focusWidget(), b.w("Valide_A"));
    b.entree("Valide_A");
    QCOMPARE(b.messages.shown, QStringList({ "Voulez vous enregistrer ces données ?" }));
    const QString saisie
        = ligne("Q1XYZ/P", "94", "", "94001A", "12/12/26", "20:30", "CW", "14 Mhz", "599", "599", "A.", false);
    QCOMPARE(b.fichierLog("Q1HUN"), dataFile("spots/Q1HUN_DID.log") + saisie.toLatin1() + "\r\n");
    QCOMPARE(b.reglages.lire(Reglage::BandeUtilisee, "Q1HUN"), QStringLiteral("4"));
    // The abbey is now worked on 20 m without QSL.
    QCOMPARE(b.lignes(), QStringList({ kQ5GH, kQ4EF, QString(kQ1XYZ).replace("Nouvelle abbaye", "À confirmer") }));
}

void TestSpotsFenetre::spotRefuseEnModification()
{
    BancSpots b;
    b.lancer();
    b.ouvrir();
    QObject::connect(b.fenetre.data(), &Spots_DID::spotChoisi, b.main.get(),
                     [&](const QString& i, const QString& bd, qint64, const QString& ref, const QString& m) {
                         b.main->qsoDepuisSpot(i, bd, ref, m);
                     });
    b.connecterAvecInvite();
    b.noeud.envoyer(kDirect);
    QTRY_COMPARE(b.table()->model()->rowCount(), 3);
    b.cliquer(1, true);
    QCOMPARE(b.l("Ind_A")->text(), QStringLiteral("Q8DEF"));
    QVERIFY(b.main->modifQso());
    b.doubleCliquerSpot(0);
    QCOMPARE(b.messages.shown,
             QStringList({ "Un QSO est en cours de modification.\n"
                           "Validez-le ou annulez la saisie avant de reprendre un spot." }));
    QCOMPARE(b.l("Ind_A")->text(), QStringLiteral("Q8DEF"));
    QVERIFY(b.main->modifQso());
    QCOMPARE(b.fichierLog("Q1HUN"), dataFile("spots/Q1HUN_DID.log"));
}

// A spot chosen while a QSO is typed, answered "Non": the entry stays whole and the radio is not
// tuned away from its band.
void TestSpotsFenetre::spotRefusePendantUneSaisie()
{
    BancSpots b;
    b.lancer();
    b.w<QAction>("Mnu_Spots")->trigger();
    b.fenetre = b.branchements->spots;
    QVERIFY(b.fenetre);
    b.connecterAvecInvite();
    b.noeud.envoyer(kDirect);
    QTRY_COMPARE(b.lignes(), QStringList({ kQ5GH, kQ4EF, kQ1XYZ }));
    QList<QPair<qint64, QString>> accords;
    b.branchements->accorderRadio = [&](qint64 hz, const QString& mode) { accords.append({ hz, mode }); };
    b.taper(b.l("Ind_A"), "f5aaa");
    b.messages.answerNext(false);
    b.doubleCliquerSpot(2);
    QCOMPARE(b.messages.questions, QStringList({ "Remplacer la saisie en cours par ce spot ?" }));
    QCOMPARE(b.l("Ind_A")->text(), QStringLiteral("F5AAA"));
    QVERIFY(accords.isEmpty());
    b.messages.answerNext(true);
    b.doubleCliquerSpot(2);
    QCOMPARE(b.l("Ind_A")->text(), QStringLiteral("Q1XYZ/P"));
    QCOMPARE(accords, (QList<QPair<qint64, QString>> { { qint64(14025000), QStringLiteral("CW") } }));
}

void TestSpotsFenetre::fenetreUniqueDepuisLeMenu()
{
    BancSpots b;
    b.lancer();
    b.w<QAction>("Mnu_Spots")->trigger();
    QPointer<Spots_DID> premiere = b.branchements->spots;
    QVERIFY(premiere);
    QTRY_COMPARE(b.noeud.connexions(), 1);
    b.w<QAction>("Mnu_Spots")->trigger();
    QCOMPARE(b.branchements->spots, premiere);
    QTest::qWait(50);
    QCOMPARE(b.noeud.connexions(), 1);
    // Just after "Afficher Cluster" in the menu bar.
    const QList<QAction*> barre = b.main->menuBar()->actions();
    const auto cluster = barre.indexOf(b.w<QAction>("Mnu_Cluster"));
    QCOMPARE(barre.value(cluster + 1), b.w<QAction>("Mnu_Spots"));
    QVERIFY(!premiere->isModal());
}

// The filter and the bell come back as the operator left them, for that station only.
void TestSpotsFenetre::filtreEtSonRetenus()
{
    BancSpots b;
    b.lancer();
    b.ouvrir();
    b.choisirFiltre(2);
    auto* son = b.f<QCheckBox>("Son");
    son->setFocus();
    QTest::keyClick(son, Qt::Key_Space);
    b.fenetre->close();
    QTRY_VERIFY(!b.fenetre);
    QCOMPARE(b.reglages.lire(Reglage::FiltreSpots, "Q1HUN"), QStringLiteral("2"));
    QCOMPARE(b.reglages.lire(Reglage::SonSpots, "Q1HUN"), QStringLiteral("Oui"));
    b.ouvrir();
    QCOMPARE(b.f<QComboBox>("Filtre_Spots")->currentText(), QStringLiteral("Tous les spots"));
    QVERIFY(b.f<QCheckBox>("Son")->isChecked());
    b.fenetre->close();
    QTRY_VERIFY(!b.fenetre);
    b.session->setIndicatif(QStringLiteral("Q2NEW"));
    b.ouvrir();
    QCOMPARE(b.f<QComboBox>("Filtre_Spots")->currentText(), QStringLiteral("Abbayes recherchées"));
    QVERIFY(!b.f<QCheckBox>("Son")->isChecked());
}

QTEST_MAIN(TestSpotsFenetre)
#include "tst_spots_fenetre.moc"
