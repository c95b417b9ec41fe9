// The program as it is assembled: the main window with every window and tool plugged into its
// menus and buttons.

#include "Banc.h"

#include "app/Branchements.h"
#include "platform/Downloader.h"
#include "ui/Aff_Contacte.h"
#include "ui/Carte_Acti_DID.h"
#include "ui/Diplomes_Mixtes.h"
#include "ui/Liste_HF.h"
#include "ui/Recherche_Indicatif.h"

#include <QAction>
#include <QListWidget>

using namespace vyr;
using namespace vyr::test;

namespace {

// Answers every request with the list given, and remembers the addresses asked for.
class TelechargeurFactice : public IDownloader
{
public:
    QByteArray corps;
    QList<QUrl> demandes;
    Reponse get(const QUrl& url) override
    {
        demandes << url;
        Reponse r;
        r.issue = Reponse::Issue::Recue;
        r.statut = 200;
        r.corps = corps;
        return r;
    }
};

struct Programme : Banc
{
    TelechargeurFactice reseau;
    Branchements* branchements = nullptr;

    void lancer()
    {
        session = std::make_unique<Session>(dossier.path(), reglages, messages, horloge);
        log = std::make_unique<LogStore>(*session);
        main = std::make_unique<Main>(*session, *log);
        branchements = new Branchements(*main, *session, *log, reseau);
        main->demarrer();
    }
    void declencher(const char* action) { w<QAction>(action)->trigger(); }
};

const QStringList kLog = {
    ligne("F5ABC", "93", "JEAN", "93001A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "57", "A. ABBAYE", true),
    ligne("ON4XY", "2a", "", "2A001B", "13/05/14", "10:00", "CW", "7.0 Mhz", "599", "599", "B.", true),
    ligne("F6ZZZ", "75", "PAUL", "75001A", "14/05/14", "09:00", "SSB", "14 Mhz", "59", "59", "C.", false),
};

} // namespace

class TestProgramme : public QObject
{
    Q_OBJECT
private slots:
    void searchResultLeadsBackToTheQso();
    void windowsExistOnce();
    void awardClassAndListTitle();
    void adifFromTheMenu();
    void referenceListUpdatedAtStartWhenAsked();
    void keysOpenEachWindowAndEscapeClosesIt_data();
    void keysOpenEachWindowAndEscapeClosesIt();
    void keysForExportAndNewStation();
};

void TestProgramme::searchResultLeadsBackToTheQso()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    QTest::mouseClick(p.w<QPushButton>("Rechercher"), Qt::LeftButton);
    QPointer<Recherche_Indicatif> recherche = p.branchements->recherche;
    QVERIFY(recherche);
    QVERIFY(recherche->isVisible());
    auto* indica = recherche->findChild<QLineEdit*>("Indica");
    QTest::keyClicks(indica, "on4");
    QTest::keyClick(indica, Qt::Key_Return);
    auto* resultats = recherche->findChild<QListWidget*>("QSO_Effectues");
    QCOMPARE(resultats->count(), 1);
    QVERIFY(resultats->item(0)->text().startsWith("    2  ON4XY"));
    const QRect r = resultats->visualItemRect(resultats->item(0));
    QTest::mouseClick(resultats->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(resultats->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(p.liste()->currentIndex().row(), 1);
    QCOMPARE(p.l("Ind_A")->text(), QStringLiteral("ON4XY"));
    QCOMPARE(p.l("Ref_A")->text(), QStringLiteral("2A001B"));
    QTRY_VERIFY(!recherche); // closed and gone
}

void TestProgramme::windowsExistOnce()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.declencher("Mnu_O_Contacte");
    p.declencher("Mnu_Carte_HB");
    QWidget* contactes = p.branchements->contactes;
    QWidget* carte = p.branchements->carte;
    QVERIFY(contactes && contactes->isVisible());
    QVERIFY(carte && carte->isVisible());
    // Asked again, the same windows come forward.
    p.declencher("Mnu_O_Contacte");
    p.declencher("Mnu_Carte_HB");
    QCOMPARE(static_cast<QWidget*>(p.branchements->contactes), contactes);
    QCOMPARE(static_cast<QWidget*>(p.branchements->carte), carte);
    QCOMPARE(contactes->findChild<QLabel*>("Compt_C")->text(), QStringLiteral("3"));
    // Closed, it is computed again at the next opening.
    contactes->close();
    QTRY_VERIFY(!p.branchements->contactes);
    p.declencher("Mnu_O_Contacte");
    QVERIFY(p.branchements->contactes);
    QVERIFY(p.branchements->contactes != contactes);
}

void TestProgramme::awardClassAndListTitle()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.declencher("Mnu_Dip_CW");
    QVERIFY(p.branchements->diplomes);
    QCOMPARE(p.branchements->diplomes->classeDiplome(), QStringLiteral("Diplome Chasseur CW"));
    // Asked again with another class, the open window keeps its own.
    p.declencher("Mnu_Dip_Mixte");
    QCOMPARE(p.branchements->diplomes->classeDiplome(), QStringLiteral("Diplome Chasseur CW"));
    p.branchements->diplomes->close();
    QTRY_VERIFY(!p.branchements->diplomes);
    p.declencher("Mnu_Dip_Mixte");
    QCOMPARE(p.branchements->diplomes->classeDiplome(), QStringLiteral("Diplome Chasseur Mixte"));
}

void TestProgramme::adifFromTheMenu()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.messages.clear();
    p.declencher("Mnu_ADIF");
    QCOMPARE(p.messages.shown,
             QStringList { QString::fromUtf8("Le fichier a été enregistré sous le nom : F1TST_DID.adi") });
    const QByteArray adi = p.dossier.read("F1TST_DID.adi");
    QVERIFY(adi.startsWith("Exportation du log de la station F1TST au format ADIF\r\n"));
    QCOMPARE(adi.count("<eor>\r\n"), 3);
}

void TestProgramme::referenceListUpdatedAtStartWhenAsked()
{
    Programme p;
    p.station("F1TST", kLog);
    p.reglages.ecrire(Reglage::MajAuto, "Oui", "F1TST");
    p.reglages.ecrire(Reglage::ServeurListe, "http://127.0.0.1:9");
    p.reseau.corps = "Rev 012 01/12/26\r\n93001A;PARIS;ABBAYE;\r\n";
    p.lancer();
    QCOMPARE(p.reseau.demandes.size(), 1);
    QCOMPARE(p.reseau.demandes.first().path(), QStringLiteral("/files/Liste_Ouvrages.csv"));
    QVERIFY2(p.messages.shown.contains(QString::fromUtf8("La liste des sites à été mise à jour   Rev 012 01/12/26")),
             qPrintable(p.messages.shown.join(" | ")));
    QCOMPARE(p.dossier.read("Liste_Ouvrages.csv"), p.reseau.corps);
    QCOMPARE(p.reglages.lire(Reglage::RevisionListe, "F1TST"), QStringLiteral("Rev 012 01/12/26"));
}

// Ctrl and a key, typed while the call-sign field has the focus, opens the window; Escape in it
// closes it and the main window keeps the entry typed so far.
void TestProgramme::keysOpenEachWindowAndEscapeClosesIt_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("fenetre");
    QTest::newRow("search") << int(Qt::Key_F) << "Recherche_Indicatif";
    QTest::newRow("contacted list") << int(Qt::Key_L) << "Aff_Contacte";
    QTest::newRow("map") << int(Qt::Key_M) << "Carte_Acti_DID";
    QTest::newRow("mixed award") << int(Qt::Key_1) << "Diplomes_Mixtes";
    QTest::newRow("phone award") << int(Qt::Key_2) << "Diplomes_Mixtes";
    QTest::newRow("CW award") << int(Qt::Key_3) << "Diplomes_Mixtes";
}

void TestProgramme::keysOpenEachWindowAndEscapeClosesIt()
{
    QFETCH(int, touche);
    QFETCH(QString, fenetre);
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.main.get()));
    p.taper(p.l("Ind_A"), "f5");
    QTest::keyClick(p.l("Ind_A"), Qt::Key(touche), Qt::ControlModifier);
    QPointer<QWidget> w = p.main->findChild<QWidget*>(fenetre);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isWindow());
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w.data());
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
    QTRY_VERIFY(!w); // closed and gone
    QCOMPARE(p.l("Ind_A")->text(), QStringLiteral("F5"));
    QVERIFY(p.messages.shown.isEmpty());
}

// Ctrl+Maj+S exports the log; Ctrl+N opens the station dialog, which Escape closes.
void TestProgramme::keysForExportAndNewStation()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(p.main.get()));
    p.messages.clear();
    QTest::keyClick(p.l("Ind_A"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p.messages.shown,
             QStringList { QString::fromUtf8("Le fichier a été enregistré sous le nom : F1TST_DID.adi") });
    QCOMPARE(p.dossier.read("F1TST_DID.adi").count("<eor>\r\n"), 3);

    QTest::keyClick(p.l("Ind_A"), Qt::Key_N, Qt::ControlModifier);
    QPointer<QWidget> station = p.main->findChild<QWidget*>("Station");
    QVERIFY(station);
    QVERIFY(station->isVisible());
    station->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), station.data());
    QTest::keyClick(station->focusWidget() ? station->focusWidget() : station.data(), Qt::Key_Escape);
    QTRY_VERIFY(!station || !station->isVisible());
    QCOMPARE(p.session->indicatif(), QStringLiteral("F1TST"));
}

QTEST_MAIN(TestProgramme)
#include "tst_programme.moc"
