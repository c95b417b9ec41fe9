// The radio through Hamlib in the main window: the dummy rig (model 1) in the program, then
// rigctld playing it on 127.0.0.1 with the program on Hamlib's network model (2), and the
// "Radio…" dialog.

#include "Banc.h"
#include "RigctldTest.h"

#include "platform/hamlib/RadiosHamlib.h"
#include "radio/RadioBandeMode.h"
#include "radio/RadioControleur.h"
#include "ui/LiaisonRadio.h"
#include "ui/ReglagesRadio.h"
#include "ui/Station.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>

using namespace vyr;
using namespace vyr::test;

namespace {

const QStringList kLog = {
    ligne("F5ABC", "93", "JEAN", "93001A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "57", "A. ABBAYE", true),
    ligne("ON4XY", "2a", "", "2A001B", "13/05/14", "10:00", "CW", "7.0 Mhz", "599", "599", "B.", true),
};

// The main window with the radio plugged in as the program plugs it. The controller outlives
// the window, as in the program.
struct Poste
{
    RadiosHamlib radios;
    RadioControleur controleur { radios };
    Banc b;

    explicit Poste(const ConfigRadio& config, int sondage = 50)
    {
        RadioControleur::Delais d;
        d.sondage = sondage;
        controleur.setDelais(d);
        b.station(QStringLiteral("F1TST"), kLog);
        if (config.modele > 0) {
            b.reglages.ecrire(Reglage::RadioActive, QStringLiteral("Oui"));
            b.reglages.ecrire(Reglage::RadioModele, QString::number(config.modele));
            b.reglages.ecrire(Reglage::RadioPort, config.port);
        }
        b.demarrer();
        new LiaisonRadio(*b.main, *b.session, radios, controleur);
    }
    QString statut() const { return b.w<QLabel>("Radio_Etat")->text(); }
    QString bande() const { return b.c("Bande_A")->currentText(); }
    QString mode() const { return b.c("Mode_A")->currentText(); }
    QString reglage(Reglage r) const { return b.reglages.lire(r, QStringLiteral("F1TST")); }
    // Tunes the radio and waits until the window shows it (with the mode as Hamlib names it).
    void accorder(qint64 hz, const QString& modeHamlib, QString montre = QString())
    {
        controleur.accorderMode(hz, modeHamlib);
        if (montre.isEmpty())
            montre = modeHamlib;
        const QString attendu = QStringLiteral("Radio : %1 %2").arg(texteFrequence(hz), montre);
        QTRY_COMPARE(statut(), attendu);
    }
    // Lets the window take a few more readings of a radio that does not move.
    void encoreLu(int n = 3)
    {
        QSignalSpy lu(&controleur, &RadioControleur::lu);
        QTRY_VERIFY(lu.count() >= n);
    }
};

ConfigRadio dummy()
{
    ConfigRadio c;
    c.modele = 1;
    return c;
}

ConfigRadio reseau(const QString& adresse)
{
    ConfigRadio c;
    c.modele = 2;
    c.port = adresse;
    return c;
}

} // namespace

class TestRadioHamlib : public QObject
{
    Q_OBJECT
private slots:
    void dummyRigFillsBandModeAndStatus_data();
    void dummyRigFillsBandModeAndStatus();
    void noChangeDuringModification();
    void handChoiceStaysUntilTheRadioMoves();
    void qsoShownFromTheListDoesNotKeepItsBand();
    void anotherStationTakesTheRadiosBand();
    void rigctldStoppedThenBack();
    void radioThatNeverAnswers();
    void menuEntryAndValider();
    void dialogLettersPressTheButtons();
    void tester_data();
    void tester();
};

void TestRadioHamlib::dummyRigFillsBandModeAndStatus_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("modeHamlib");
    QTest::addColumn<QString>("modeMontre"); // Hamlib 4.5 names PKTFM "FM-D"
    QTest::addColumn<QString>("bande");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("bandeUtilisee");
    QTest::addColumn<QString>("modeUtilise");
    QTest::addColumn<QString>("report");
    QTest::newRow("20 m USB") << qint64(14'250'000) << "USB"
                              << "USB"
                              << "14 Mhz"
                              << "SSB"
                              << "4"
                              << "0"
                              << "59";
    QTest::newRow("80 m LSB") << qint64(3'650'000) << "LSB"
                              << "LSB"
                              << "3.5 Mhz"
                              << "SSB"
                              << "1"
                              << "0"
                              << "59";
    QTest::newRow("40 m CW") << qint64(7'012'000) << "CW"
                             << "CW"
                             << "7.0 Mhz"
                             << "CW"
                             << "2"
                             << "1"
                             << "599";
    QTest::newRow("30 m CWR") << qint64(10'116'000) << "CWR"
                              << "CWR"
                              << "10 Mhz"
                              << "CW"
                              << "3"
                              << "1"
                              << "599";
    QTest::newRow("FT8 on 6 m") << qint64(50'313'000) << "PKTUSB"
                                << "PKTUSB"
                                << "50 Mhz"
                                << "NUM"
                                << "9"
                                << "2"
                                << "59";
    QTest::newRow("RTTY on 15 m") << qint64(21'080'000) << "RTTY"
                                  << "RTTY"
                                  << "21 Mhz"
                                  << "NUM"
                                  << "6"
                                  << "2"
                                  << "59";
    QTest::newRow("packet FM on 2 m") << qint64(144'800'000) << "PKTFM"
                                      << "FM-D"
                                      << "144 Mhz"
                                      << "NUM"
                                      << "10"
                                      << "2"
                                      << "59";
    // Outside the twelve bands and the three modes: both fields stay as the radio left them
    // before (21,200 MHz USB).
    QTest::newRow("60 m AM") << qint64(5'357'000) << "AM"
                             << "AM"
                             << "21 Mhz"
                             << "SSB"
                             << "6"
                             << "0"
                             << "59";
}

void TestRadioHamlib::dummyRigFillsBandModeAndStatus()
{
    QFETCH(qint64, hz);
    QFETCH(QString, modeHamlib);
    QFETCH(QString, modeMontre);
    Poste p(dummy());
    p.accorder(21'200'000, QStringLiteral("USB"));
    QTRY_COMPARE(p.bande(), QStringLiteral("21 Mhz"));

    QFETCH(QString, bande);
    QFETCH(QString, mode);
    QFETCH(QString, bandeUtilisee);
    QFETCH(QString, modeUtilise);
    QFETCH(QString, report);
    p.accorder(hz, modeHamlib, modeMontre);
    QTRY_COMPARE(p.bande(), bande);
    QTRY_COMPARE(p.mode(), mode);
    // Remembered exactly as a choice by hand is, and the reports not reached yet follow the mode.
    QCOMPARE(p.reglage(Reglage::BandeUtilisee), bandeUtilisee);
    QCOMPARE(p.reglage(Reglage::ModeUtilise), modeUtilise);
    QCOMPARE(p.b.l("RST_A")->text(), report);
    QCOMPARE(p.b.l("RSTE_A")->text(), report);
    // The entry goes on as before: the focus and the message boxes are untouched.
    QCOMPARE(p.b.focus(), p.b.w("Ind_A"));
    QCOMPARE(p.b.messages.shown, QStringList());
}

void TestRadioHamlib::noChangeDuringModification()
{
    Poste p(dummy());
    p.accorder(14'250'000, QStringLiteral("USB"));
    QTRY_COMPARE(p.bande(), QStringLiteral("14 Mhz"));
    p.b.cliquer(1, true); // edits the 7.0 Mhz CW QSO
    QCOMPARE(p.b.w<QLabel>("Mode_Aff")->text(), QStringLiteral("Modification QSO"));
    QCOMPARE(p.bande(), QStringLiteral("7.0 Mhz"));

    p.accorder(21'300'000, QStringLiteral("LSB"));
    p.encoreLu();
    QCOMPARE(p.bande(), QStringLiteral("7.0 Mhz"));
    QCOMPARE(p.mode(), QStringLiteral("CW"));
    QCOMPARE(p.reglage(Reglage::BandeUtilisee), QStringLiteral("4"));
    QCOMPARE(p.reglage(Reglage::ModeUtilise), QStringLiteral("0"));

    // Once the modification is abandoned, the radio's band and mode come back.
    QTest::mouseClick(p.b.w<QPushButton>("Efface_A"), Qt::LeftButton);
    QTRY_COMPARE(p.bande(), QStringLiteral("21 Mhz"));
    QCOMPARE(p.mode(), QStringLiteral("SSB"));
    QCOMPARE(p.reglage(Reglage::BandeUtilisee), QStringLiteral("6"));
}

void TestRadioHamlib::handChoiceStaysUntilTheRadioMoves()
{
    Poste p(dummy());
    p.accorder(14'250'000, QStringLiteral("USB"));
    QTRY_COMPARE(p.bande(), QStringLiteral("14 Mhz"));
    // A transverter, say: the operator chooses the band by hand.
    p.b.c("Bande_A")->setCurrentIndex(11);
    p.b.entree("Bande_A");
    QCOMPARE(p.reglage(Reglage::BandeUtilisee), QStringLiteral("11"));
    p.encoreLu();
    QCOMPARE(p.bande(), QStringLiteral("432 Mhz"));
    QCOMPARE(p.reglage(Reglage::BandeUtilisee), QStringLiteral("11"));
    // The radio moves: the field follows it again.
    p.accorder(18'100'000, QStringLiteral("USB"));
    QTRY_COMPARE(p.bande(), QStringLiteral("18 Mhz"));
    QCOMPARE(p.reglage(Reglage::BandeUtilisee), QStringLiteral("5"));
}

void TestRadioHamlib::qsoShownFromTheListDoesNotKeepItsBand()
{
    Poste p(dummy());
    p.accorder(14'250'000, QStringLiteral("USB"));
    QTRY_COMPARE(p.bande(), QStringLiteral("14 Mhz"));
    p.b.cliquer(1); // shows the 7.0 Mhz CW QSO
    QCOMPARE(p.b.l("Ind_A")->text(), QStringLiteral("ON4XY"));
    // The next QSO is made on the radio's band, not on the band of the QSO looked at.
    QTRY_COMPARE(p.bande(), QStringLiteral("14 Mhz"));
    QTRY_COMPARE(p.mode(), QStringLiteral("SSB"));
    QCOMPARE(p.reglage(Reglage::BandeUtilisee), QStringLiteral("4"));
}

void TestRadioHamlib::anotherStationTakesTheRadiosBand()
{
    Poste p(dummy());
    p.b.dossier.write(QStringLiteral("F2OTH_DID.log"), crlf(kLog));
    p.b.reglages.ecrire(Reglage::BandeUtilisee, QStringLiteral("8"), QStringLiteral("F2OTH"));
    p.b.reglages.ecrire(Reglage::ModeUtilise, QStringLiteral("1"), QStringLiteral("F2OTH"));
    p.accorder(14'250'000, QStringLiteral("USB"));
    QTRY_COMPARE(p.bande(), QStringLiteral("14 Mhz"));
    // The operator switches to the other call sign, whose last band was 28 Mhz in CW.
    p.b.w<QAction>("Mnu_New_Indicatif")->trigger();
    auto* d = p.b.main->findChild<Station*>(QStringLiteral("Station"));
    QVERIFY(d);
    QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("New_Indicatif")), QStringLiteral("f2oth"));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Validation")), Qt::LeftButton);
    QCOMPARE(p.b.w<QLabel>("I_Station")->text(), QStringLiteral("F2OTH"));
    QTRY_COMPARE(p.bande(), QStringLiteral("14 Mhz"));
    QTRY_COMPARE(p.mode(), QStringLiteral("SSB"));
    QCOMPARE(p.b.reglages.lire(Reglage::BandeUtilisee, QStringLiteral("F2OTH")), QStringLiteral("4"));
    QCOMPARE(p.b.reglages.lire(Reglage::ModeUtilise, QStringLiteral("F2OTH")), QStringLiteral("0"));
}

void TestRadioHamlib::rigctldStoppedThenBack()
{
    Rigctld rigctld;
    QVERIFY(rigctld.demarrer(portLibre()));
    // The program's own delays: read once a second, silent after 2.5 s without an answer.
    Poste p(reseau(rigctld.adresse()), RadioControleur::Delais().sondage);
    p.accorder(7'074'000, QStringLiteral("PKTUSB"));
    QTRY_COMPARE(p.bande(), QStringLiteral("7.0 Mhz"));
    QTRY_COMPARE(p.mode(), QStringLiteral("NUM"));

    // rigctld goes away while the operator types a call sign: every key is there, no message
    // box, and the status says so.
    rigctld.arreter();
    const QString indicatif = QStringLiteral("F5XYZ/P");
    QLineEdit* ind = p.b.l("Ind_A");
    for (QChar c : indicatif) {
        QTest::keyClick(ind, char(c.unicode()));
        QTest::qWait(100);
    }
    // How soon is the controller's promise (tst_radio_controleur) and the benchmark's figure;
    // here, that it comes while the window goes on.
    QTRY_COMPARE_WITH_TIMEOUT(p.statut(), RadioControleur::statutSilence(), 10000);
    QCOMPARE(ind->text(), indicatif);
    QCOMPARE(p.b.messages.shown, QStringList());
    QCOMPARE(p.bande(), QStringLiteral("7.0 Mhz"));

    // rigctld comes back on its port: the program finds it by itself.
    QVERIFY(rigctld.demarrer(rigctld.port()));
    QTRY_VERIFY_WITH_TIMEOUT(p.statut() != RadioControleur::statutSilence(), 10000);
    p.accorder(14'250'000, QStringLiteral("USB"));
    QTRY_COMPARE(p.bande(), QStringLiteral("14 Mhz"));
    QCOMPARE(ind->text(), indicatif);
}

// A radio that takes the connection and never answers keeps Hamlib waiting in each call for its
// own time limit (20 s for the network model): the window goes on meanwhile.
void TestRadioHamlib::radioThatNeverAnswers()
{
    QTcpServer muet;
    QVERIFY(muet.listen(QHostAddress::LocalHost, 0));
    Poste p(reseau(QStringLiteral("127.0.0.1:%1").arg(muet.serverPort())), RadioControleur::Delais().sondage);
    const QString indicatif = QStringLiteral("F5XYZ");
    QLineEdit* ind = p.b.l("Ind_A");
    for (QChar c : indicatif) {
        QTest::keyClick(ind, char(c.unicode()));
        QTest::qWait(100);
    }
    // How soon is the controller's promise (tst_radio_controleur) and the benchmark's figure;
    // here, that it comes while the window goes on.
    QTRY_COMPARE_WITH_TIMEOUT(p.statut(), RadioControleur::statutSilence(), 10000);
    QCOMPARE(ind->text(), indicatif);
    QTest::keyClick(ind, Qt::Key_Return);
    QCOMPARE(p.b.focus(), p.b.w("Prenom_A"));
    QCOMPARE(p.b.messages.shown, QStringList());
}

void TestRadioHamlib::menuEntryAndValider()
{
    Rigctld rigctld;
    QVERIFY(rigctld.demarrer(portLibre()));
    Poste p(ConfigRadio {});
    QCOMPARE(p.statut(), RadioControleur::statutArrete());
    auto* options = p.b.main->findChild<QMenu*>(QStringLiteral("Mnu_Options"));
    QVERIFY(options);
    QAction* radio = options->actions().constLast();
    QCOMPARE(radio->objectName(), QStringLiteral("Mnu_Radio"));
    QCOMPARE(radio->text(), QStringLiteral("&Radio…"));

    bool vu = false;
    QTimer::singleShot(0, this, [&] {
        auto* d = qobject_cast<ReglagesRadio*>(QApplication::activeModalWidget());
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        vu = true;
        auto* active = d->findChild<QCheckBox*>(QStringLiteral("Radio_Active"));
        QVERIFY(!active->isChecked());
        active->setFocus();
        QTest::keyClick(active, Qt::Key_Space);
        // Valider with the box checked and no model chosen is refused.
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Radio_Valider")), Qt::LeftButton);
        QCOMPARE(p.b.messages.shown,
                 QStringList { QStringLiteral("Choisissez le modèle de votre radio dans la liste.") });
        QVERIFY(d->isVisible());
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("Radio_Recherche")), QStringLiteral("net rigctl"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("Radio_Choisi"))->text(),
                 QStringLiteral("Hamlib NET rigctl (n° 2)"));
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("Radio_Port")), rigctld.adresse());
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Radio_Valider")), Qt::LeftButton);
    });
    radio->trigger();
    QVERIFY(vu);
    QCOMPARE(p.b.reglages.lire(Reglage::RadioActive), QStringLiteral("Oui"));
    QCOMPARE(p.b.reglages.lire(Reglage::RadioModele), QStringLiteral("2"));
    QCOMPARE(p.b.reglages.lire(Reglage::RadioPort), rigctld.adresse());
    QCOMPARE(p.b.reglages.lire(Reglage::RadioVitesse), QStringLiteral("0"));
    // The radio is read at once, without restarting the program.
    p.accorder(10'136'000, QStringLiteral("PKTUSB"));
    QTRY_COMPARE(p.bande(), QStringLiteral("10 Mhz"));

    // Opened again, the dialog shows what was saved.
    ReglagesRadio d(*p.b.session, p.radios, p.b.main.get());
    QCOMPARE(d.findChild<QCheckBox*>(QStringLiteral("Radio_Active"))->isChecked(), true);
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Radio_Choisi"))->text(), QStringLiteral("Hamlib NET rigctl (n° 2)"));
    QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("Radio_Port"))->text(), rigctld.adresse());
    QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("Radio_Vitesse"))->currentText(),
             QStringLiteral("Celle du modèle"));
}

// Every Alt letter of the radio dialog is taken once; Alt+T tests and Alt+A validates from the
// port field, typing nothing into it.
void TestRadioHamlib::dialogLettersPressTheButtons()
{
    Poste p(ConfigRadio {});
    ReglagesRadio d(*p.b.session, p.radios, p.b.main.get());
    d.show();
    d.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&d));
    QStringList lettres;
    const QRegularExpression lettre(QStringLiteral("&([^&])"));
    auto prendre = [&](const QString& texte) {
        const QRegularExpressionMatch m = lettre.match(texte);
        if (m.hasMatch())
            lettres << m.captured(1).toLower();
    };
    for (QLabel* l : d.findChildren<QLabel*>())
        prendre(l->text());
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        prendre(b->text());
    QStringList uniques = lettres;
    uniques.removeDuplicates();
    QCOMPARE(lettres.size(), uniques.size());
    QVERIFY(lettres.contains(QStringLiteral("t")));
    QVERIFY(lettres.contains(QStringLiteral("a")));

    auto* port = d.findChild<QLineEdit*>(QStringLiteral("Radio_Port"));
    port->setFocus();
    QSignalSpy fini(&d, &ReglagesRadio::testFini);
    QTest::keyClick(port, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(fini.count(), 1);
    QCOMPARE(port->text(), QString());
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Radio_Resultat"))->text(),
             QString::fromUtf8("Choisissez d'abord un modèle dans la liste."));
    QTest::keyClick(port, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(port->text(), QString());
}

void TestRadioHamlib::tester_data()
{
    QTest::addColumn<QString>("recherche");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("resultat");
    QTest::newRow("rigctld answers") << "net rigctl"
                                     << "rigctld"
                                     << "La radio répond : 7,030 MHz CW";
    QTest::newRow("nothing listens on the port") << "net rigctl"
                                                 << "closed"
                                                 << "Échec : le port ne peut pas être ouvert ou ne répond pas";
    QTest::newRow("no such serial device") << "FT-991"
                                           << "/dev/ttyVYR_absent"
                                           << "Échec : le port ne peut pas être ouvert ou ne répond pas";
    QTest::newRow("no model chosen") << ""
                                     << "rigctld"
                                     << "Choisissez d'abord un modèle dans la liste.";
}

void TestRadioHamlib::tester()
{
    QFETCH(QString, recherche);
    QFETCH(QString, port);
    QFETCH(QString, resultat);
    Rigctld rigctld;
    QVERIFY(rigctld.demarrer(portLibre()));
    RadiosHamlib radios;
    {
        // The radio played by rigctld is put on 7,030 MHz CW first.
        QString erreur;
        auto r = radios.creer(reseau(rigctld.adresse()));
        // Setting the stage only: a rigctld just started on a busy machine may miss the first
        // exchange, which is not what this test is about.
        bool ouvert = false;
        for (int essai = 0; essai < 3 && !ouvert; ++essai)
            ouvert = r->ouvrir(&erreur);
        QVERIFY2(ouvert, qPrintable(erreur));
        QVERIFY2(r->accorder(7'030'000, QStringLiteral("CW"), &erreur), qPrintable(erreur));
    }
    if (port == QLatin1String("rigctld"))
        port = rigctld.adresse();
    else if (port == QLatin1String("closed"))
        port = QStringLiteral("127.0.0.1:%1").arg(portLibre());

    Banc b;
    b.station(QStringLiteral("F1TST"), kLog);
    b.demarrer();
    ReglagesRadio d(*b.session, radios, b.main.get());
    d.show();
    QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("Radio_Recherche")), recherche);
    QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("Radio_Port")), port);
    QSignalSpy fini(&d, &ReglagesRadio::testFini);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Radio_Tester")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(fini.count(), 1, 30000);
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Radio_Resultat"))->text(), resultat);
    if (qEnvironmentVariableIsSet("VYR_CAPTURES") && QTest::currentDataTag() == QByteArray("rigctld answers"))
        d.grab().save(qEnvironmentVariable("VYR_CAPTURES") + QStringLiteral("/radio.png"));
    QVERIFY(d.findChild<QPushButton*>(QStringLiteral("Radio_Tester"))->isEnabled());
    QCOMPARE(b.messages.shown, QStringList());
}

QTEST_MAIN(TestRadioHamlib)
#include "tst_radio_hamlib.moc"
