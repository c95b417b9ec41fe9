/*
 * Tests of the main window driven through the Banc harness: each test seeds a station and its log
 * with station(), then starts the window with demarrer(), and acts on widgets and actions found by
 * object name. Shown messages are caught in b.messages, settings are read and written through
 * b.reglages, and time comes from b.horloge, so results don't depend on the real clock. Setup must
 * come before demarrer(), because start-up reads the seeded log and settings. The tests cover the
 * first start, the station dialog and its refusals, the clock labels, the options, the menu tree,
 * the plugged entries, the folder opening and the accessible texts.
 */
#include "Banc.h"

#include "ui/Station.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>

using namespace vyr;
using namespace vyr::test;

namespace {

// One stored QSO line built by ligne. It is the whole log of F1ABC, and it is written twice as the
// log of F2XYZ, so a row count of 1 or 2 tells which log the list holds after a switch.
const QString kAncien
    = ligne("F6OLD", "75", "", "75002B", "03/02/13", "09:30", "CW", "7.0 Mhz", "599", "579", "B.", true);

// Takes the addresses the desktop is asked to open.
class Recepteur : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices::setUrlHandler finds this slot by its name "ouvrir" and passes it the QUrl,
    // so it must stay a slot with this exact name and signature.
    void ouvrir(const QUrl& url) { urls << url; }

public:
    // Every address handed over, in the order of the calls; an empty list means the desktop was
    // never asked.
    QList<QUrl> urls;
};

} // namespace

class TestMainFenetre : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function; with test mode on, QStandardPaths points at test locations,
    // so the user's own files and settings are left alone.
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // First start: the message, then the station dialog; q1abc/p typed gives Q1ABC_P.
    void premierDemarrage()
    {
        // No station is seeded, so demarrer() takes the first-start path: the message, then the
        // station dialog.
        Banc b;
        QString champ;
        // The hook runs while the message is being shown, from inside demarrer(); it does nothing
        // for any other message.
        b.messages.onShow = [&](const QString& texte) {
            if (!texte.startsWith("\nPremiere"))
                return;
            // Deferred with a zero-delay timer so it runs once the dialog that follows the message
            // is open and taking events, rather than while the message is still up.
            QTimer::singleShot(0, [&] {
                auto* d = b.main->findChild<Station*>("Station");
                QVERIFY(d && d->isModal() && d->isVisible());
                QCOMPARE(d->windowTitle(), QString("Selection Indicatif"));
                auto* e = d->findChild<QLineEdit*>("New_Indicatif");
                QTest::keyClicks(e, "q1abc/p");
                // The field's text is read right after typing, to show that "q1abc/p" is turned
                // into "Q1ABC_P" as the keys arrive, before Validation is clicked.
                champ = e->text();
                QTest::mouseClick(d->findChild<QPushButton*>("Validation"), Qt::LeftButton);
            });
        };
        b.demarrer();
        // Exactly one message: validation raised no refusal.
        QCOMPARE(b.messages.shown, QStringList({ "\nPremiere installation, vous devez entrer votre Indicatif\n\n" }));
        QCOMPARE(champ, QString("Q1ABC_P"));
        QCOMPARE(b.w<QLabel>("I_Station")->text(), QString("Q1ABC/P"));
        QCOMPARE(b.session->indicatif(), QString("Q1ABC_P"));
        QVERIFY(b.dossier.exists("Q1ABC_P_DID.log"));
        // The new log exists but is empty.
        QCOMPARE(b.fichierLog("Q1ABC_P"), QByteArray());
        QCOMPARE(b.reglages.lire(Reglage::IndicatifStation), QString("Q1ABC_P"));
        // existe checks that the band was stored for the new station, not just read back as a
        // default.
        QVERIFY(b.reglages.existe(Reglage::BandeUtilisee, "Q1ABC_P"));
        QCOMPARE(b.reglages.lire(Reglage::BandeUtilisee, "Q1ABC_P"), QString("0"));
        QCOMPARE(b.reglages.lire(Reglage::ModeUtilise, "Q1ABC_P"), QString("0"));
        QCOMPARE(b.reglages.lire(Reglage::Revision, "Q1ABC_P"), QString("V1.0.0"));
        QCOMPARE(b.reglages.lire(Reglage::CheminRepertoire), b.dossier.path());
        QCOMPARE(b.liste()->model()->rowCount(), 0);
        // With the stored band and mode index 0, the combos show 1.8 Mhz and SSB.
        QCOMPARE(b.c("Bande_A")->currentText(), QString("1.8 Mhz"));
        QCOMPARE(b.c("Mode_A")->currentText(), QString("SSB"));
        QVERIFY(b.w<QAction>("Mnu_Date_Auto")->isChecked());
        QVERIFY(!b.w<QAction>("Mnu_Date_Man")->isChecked());
        QVERIFY(b.w<QAction>("Mnu_Auto_Non")->isChecked());
        QVERIFY(!b.w<QAction>("Mnu_Auto_Oui")->isChecked());
        QCOMPARE(b.main->windowTitle(),
                 QString::fromUtf8("  VYR_DID Diplôme des Abbayes Françaises   Revision V1.0.0"));
    }

    // The three refusals of the dialog change nothing; 12 characters are accepted.
    void stationRefus_data()
    {
        // Text typed key by key into the field.
        QTest::addColumn<QString>("tape");
        // Text put in with one insert, as a paste does, so it skips whatever the field does to
        // each key.
        QTest::addColumn<QString>("colle");
        // The one message expected when Validation is clicked.
        QTest::addColumn<QString>("message");
        // What the field must still hold after the refusal.
        QTest::addColumn<QString>("reste");
        QTest::newRow("empty") << ""
                               << ""
                               << "Vous devez entrer un indicatif"
                               << "";
        // The 13 typed characters are kept upper-cased in the field, but the length check refuses
        // them.
        QTest::newRow("13 characters") << "abcdefghijklm"
                                       << ""
                                       << "12 caracteres maximum pour l'indicatif"
                                       << "ABCDEFGHIJKLM";
        QTest::newRow("pasted slash") << ""
                                      << "q1abc/p"
                                      << "L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' "
                                      << "";
        // Typed accented letters leave the field empty and still lead to the character message.
        QTest::newRow("typed accent") << QString::fromUtf8("féé") << ""
                                      << "L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' "
                                      << "";
        // Refused, never stripped down to what is left.
        QTest::newRow("pasted character outside the code page")
            << "" << QString::fromUtf8("F1\U0001F600AB")
            << "L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' "
            << "";
        QTest::newRow("pasted line break")
            << "" << QString::fromUtf8("F1AB\nC")
            << "L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' "
            << "";
        QTest::newRow("pasted dotless i is no I")
            << "" << QString::fromUtf8("f1\u0131bc")
            << "L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' "
            << "";
    }
    void stationRefus()
    {
        QFETCH(QString, tape);
        QFETCH(QString, colle);
        QFETCH(QString, message);
        QFETCH(QString, reste);
        Banc b;
        b.station("F1ABC", { kAncien });
        b.demarrer();
        // Opened from the menu, the dialog is not modal, unlike at first start.
        b.w<QAction>("Mnu_New_Indicatif")->trigger();
        auto* d = b.main->findChild<Station*>("Station");
        QVERIFY(d && d->isVisible() && !d->isModal());
        auto* e = d->findChild<QLineEdit*>("New_Indicatif");
        b.taper(e, tape);
        e->insert(colle); // what a paste does
        // Start-up messages are dropped, so only what the click shows is compared.
        b.messages.clear();
        QTest::mouseClick(d->findChild<QPushButton*>("Validation"), Qt::LeftButton);
        QCOMPARE(b.messages.shown, QStringList({ message }));
        QCOMPARE(e->text(), reste);
        QVERIFY(d->isVisible());
        QCOMPARE(b.session->indicatif(), QString("F1ABC"));
        QCOMPARE(b.reglages.lire(Reglage::IndicatifStation), QString("F1ABC"));
        QCOMPARE(b.w<QLabel>("I_Station")->text(), QString("F1ABC"));
        // The old station's single QSO is still the one listed.
        QCOMPARE(b.liste()->model()->rowCount(), 1);
        // No log file is created for a refused call sign.
        QCOMPARE(QDir(b.dossier.path()).entryList({ "*.log" }), QStringList({ "F1ABC_DID.log" }));
    }

    // Enter in the field does not accept: it moves to the button. A known call sign switches
    // to its log and restores its band and mode; asking again brings the same dialog forward.
    void stationExistante()
    {
        Banc b;
        b.station("F1ABC", { kAncien });
        b.dossier.write("F2XYZ_DID.log", crlf({ kAncien, kAncien }));
        // Band index 6 and mode index 2 for F2XYZ show as 21 Mhz and NUM once the station is
        // switched.
        b.reglages.ecrire(Reglage::BandeUtilisee, "6", "F2XYZ");
        b.reglages.ecrire(Reglage::ModeUtilise, "2", "F2XYZ");
        b.demarrer();
        b.w<QAction>("Mnu_New_Indicatif")->trigger();
        auto* d = b.main->findChild<Station*>("Station");
        auto* e = d->findChild<QLineEdit*>("New_Indicatif");
        QTest::keyClicks(e, "f2xyz");
        // Return in the field only moves the focus to Validation and does not accept.
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(d->focusWidget(), d->findChild<QPushButton*>("Validation"));
        // The field keeps a white base, so "f2xyz" is not flagged as wrong.
        QCOMPARE(e->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(d->isVisible());
        // Nothing switches before Validation.
        QCOMPARE(b.session->indicatif(), QString("F1ABC"));
        b.w<QAction>("Mnu_New_Indicatif")->trigger();
        // A second trigger while the dialog is open brings the same dialog forward instead of
        // making another.
        QCOMPARE(b.main->findChildren<Station*>().size(), 1);

        QTest::mouseClick(d->findChild<QPushButton*>("Validation"), Qt::LeftButton);
        QVERIFY(b.messages.shown.isEmpty());
        QCOMPARE(b.w<QLabel>("I_Station")->text(), QString("F2XYZ"));
        QCOMPARE(b.liste()->model()->rowCount(), 2);
        // The existing log is loaded and left byte for byte as it was, CRLF line ends included.
        QCOMPARE(b.fichierLog("F2XYZ"), crlf({ kAncien, kAncien }));
        QCOMPARE(b.c("Bande_A")->currentText(), QString("21 Mhz"));
        QCOMPARE(b.c("Mode_A")->currentText(), QString("NUM"));
        QCOMPARE(b.reglages.lire(Reglage::IndicatifStation), QString("F2XYZ"));
    }

    // By keyboard alone: Enter in the field moves to "Validez", which shows its focus; a second
    // Enter there accepts.
    void stationAuClavier()
    {
        Banc b;
        b.station("F1ABC", { kAncien });
        b.dossier.write("F2XYZ_DID.log", crlf({ kAncien, kAncien }));
        b.demarrer();
        b.w<QAction>("Mnu_New_Indicatif")->trigger();
        auto* d = b.main->findChild<Station*>("Station");
        // Waits until the dialog is the active window, because the focus state checked below needs
        // an active window.
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto* e = d->findChild<QLineEdit*>("New_Indicatif");
        auto* validez = d->findChild<QPushButton*>("Validation");
        QTest::keyClicks(e, "f2xyz");
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(d->isVisible());
        QVERIFY(validez->hasFocus());
        // What the style is given to paint: the focus, shown as after a keyboard move.
        QStyleOptionButton option;
        // initFrom fills the option from the button's state the way the style receives it for
        // painting.
        option.initFrom(validez);
        QVERIFY(option.state & QStyle::State_HasFocus);
        // The keyboard-focus-change flag is what makes the style draw the focus frame after a
        // keyboard move.
        QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
        // The second Return, on the button itself, accepts and closes the dialog.
        QTest::keyClick(validez, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QVERIFY(b.messages.shown.isEmpty());
        QCOMPARE(b.w<QLabel>("I_Station")->text(), QString("F2XYZ"));
        QCOMPARE(b.reglages.lire(Reglage::IndicatifStation), QString("F2XYZ"));
        QCOMPARE(b.liste()->model()->rowCount(), 2);
    }

    // A log that is there but cannot be opened is not replaced and the station is not changed.
    void stationLogIllisible()
    {
        Banc b;
        b.station("F1ABC", { kAncien });
        // A directory with the log's name makes the path exist but fail to open as a file.
        QVERIFY(QDir(b.dossier.path()).mkdir("F2XYZ_DID.log"));
        b.demarrer();
        b.w<QAction>("Mnu_New_Indicatif")->trigger();
        auto* d = b.main->findChild<Station*>("Station");
        QTest::keyClicks(d->findChild<QLineEdit*>("New_Indicatif"), "F2XYZ");
        QTest::mouseClick(d->findChild<QPushButton*>("Validation"), Qt::LeftButton);
        // One message only: the opening error, with no second message after it.
        QCOMPARE(b.messages.shown.size(), 1);
        QVERIFY(b.messages.shown.first().startsWith(
            QString::fromUtf8("Le journal « F2XYZ_DID.log » existe mais ne peut pas être ouvert")));
        QCOMPARE(b.session->indicatif(), QString("F1ABC"));
        QCOMPARE(b.reglages.lire(Reglage::IndicatifStation), QString("F1ABC"));
        // Still a directory: the unreadable entry was neither replaced nor overwritten by a new
        // log.
        QVERIFY(QFileInfo(b.dossier.file("F2XYZ_DID.log")).isDir());
        QVERIFY(d->isVisible());
    }

    void horloge()
    {
        Banc b;
        // One second before the end of the year in UTC, so a single tick crosses the day, month
        // and year at once.
        b.horloge.set(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC));
        b.station("F1ABC", {});
        b.demarrer();
        // The timer slot is called by hand so each step sees exactly the set clock time.
        b.main->Timer1_Timer();
        QCOMPARE(b.w<QLabel>("Label37")->text(), QString("23:59 Utc"));
        // Local time is shown one hour ahead of UTC, while the date label follows the UTC date.
        QCOMPARE(b.w<QLabel>("Label34")->text(), QString("00:59 Loc"));
        QCOMPARE(b.w<QLabel>("Label33")->text(), QString("31/12/24"));
        // One second on gives 00:00 UTC and the date 01/01/25.
        b.horloge.advance(1);
        b.main->Timer1_Timer();
        QCOMPARE(b.w<QLabel>("Label37")->text(), QString("00:00 Utc"));
        QCOMPARE(b.w<QLabel>("Label34")->text(), QString("01:00 Loc"));
        QCOMPARE(b.w<QLabel>("Label33")->text(), QString("01/01/25"));
        auto* timer = b.main->findChild<QTimer*>("Timer1");
        // The timer runs on its own every 1000 ms.
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isActive());
    }

    // Start with a known station: its QSOs numbered, the last one shown, the panel reset.
    void demarrageStationConnue()
    {
        // Twelve QSOs dated 01/01/14 to 12/01/14; the calls repeat F1AA to F9AA, then F0AA, F1AA
        // and F2AA through i % 10.
        QStringList douze;
        for (int i = 1; i <= 12; ++i)
            douze << ligne(QString("F%1AA").arg(i % 10), "75", "", "75002B",
                           QString("%1/01/14").arg(i, 2, 10, QChar('0')), "10:00", "SSB", "14 Mhz", "59", "59", "B.",
                           false);
        Banc b;
        b.station("F1ABC", douze);
        // Neither Oui nor Non, to check that such a value changes neither date mark.
        b.reglages.ecrire(Reglage::DateAuto, "Peut-etre", "F1ABC");
        b.reglages.ecrire(Reglage::MajAuto, "Oui", "F1ABC");
        b.reglages.ecrire(Reglage::ModeUtilise, "1", "F1ABC");
        int majs = 0;
        // The harness parts are built by hand rather than through demarrer(), so the update entry
        // can be connected before start-up runs.
        b.session = std::make_unique<Session>(b.dossier.path(), b.reglages, b.messages, b.horloge);
        b.log = std::make_unique<LogStore>(*b.session);
        b.main = std::make_unique<Main>(*b.session, *b.log);
        QObject::connect(b.main->entree(Main::Entree::MajOuvrages), &QAction::triggered, [&] { ++majs; });
        b.main->demarrer();
        // MajAuto set to Oui triggers the update entry exactly once during start-up.
        QCOMPARE(majs, 1);
        QVERIFY(b.messages.shown.isEmpty());
        QCOMPARE(b.liste()->model()->rowCount(), 12);
        // The first row is the first log line in list form, numbered 1.
        QCOMPARE(b.liste()->model()->index(0, 0).data().toString(), Ligne_Liste::depuis(douze.first(), 1));
        // The QSO number takes the first five characters, right-aligned: 12 gives "   12".
        QCOMPARE(b.liste()->model()->index(11, 0).data().toString().left(5), QString("   12"));
        // The current row is the last QSO, index 11 of 12.
        QCOMPARE(b.liste()->currentIndex().row(), 11);
        QCOMPARE(b.main->ligneChoisie(), Ligne_Liste::depuis(douze.last(), 12));
        // Init_Saisie ran last: the shown QSO is cleared, the button of deletion disabled.
        QCOMPARE(b.l("Ind_A")->text(), QString());
        QVERIFY(!b.w("Annule_Saisie")->isEnabled());
        // Mode index 1 shows CW after the panel reset.
        QCOMPARE(b.c("Mode_A")->currentText(), QString("CW"));
        QCOMPARE(b.l("RST_A")->text(), QString("599"));
        // The remark field holds a single space after reset, not an empty string.
        QCOMPARE(b.l("Rem_A")->text(), QString(" "));
        QCOMPARE(b.w<QLabel>("I_Station")->text(), QString("F1ABC"));
        // Any other value than Oui or Non leaves both marks as they are.
        QVERIFY(!b.w<QAction>("Mnu_Date_Auto")->isChecked());
        QVERIFY(!b.w<QAction>("Mnu_Date_Man")->isChecked());
        QVERIFY(b.w<QAction>("Mnu_Auto_Oui")->isChecked());
        QVERIFY(!b.w<QAction>("Mnu_Auto_Non")->isChecked());
    }

    // The options are stored per station; "En temps réel" empties the date, "En differé" keeps it.
    void options()
    {
        Banc b;
        b.station("F1ABC", { kAncien });
        b.demarrer();
        // Selecting the first QSO fills the date field with its date, 03/02/13.
        b.cliquer(0);
        QCOMPARE(b.l("Date_A")->text(), QString("03/02/13"));
        b.w<QAction>("Mnu_Date_Man")->trigger();
        // Switching to "En differé" keeps the date already in the field.
        QCOMPARE(b.l("Date_A")->text(), QString("03/02/13"));
        QVERIFY(b.w<QAction>("Mnu_Date_Man")->isChecked());
        QVERIFY(!b.w<QAction>("Mnu_Date_Auto")->isChecked());
        QCOMPARE(b.reglages.lire(Reglage::DateAuto, "F1ABC"), QString("Non"));
        b.w<QAction>("Mnu_Date_Auto")->trigger();
        // Switching to "En temps réel" empties the date field.
        QCOMPARE(b.l("Date_A")->text(), QString());
        QVERIFY(b.w<QAction>("Mnu_Date_Auto")->isChecked());
        QVERIFY(!b.w<QAction>("Mnu_Date_Man")->isChecked());
        QCOMPARE(b.reglages.lire(Reglage::DateAuto, "F1ABC"), QString("Oui"));
        b.w<QAction>("Mnu_Auto_Oui")->trigger();
        QCOMPARE(b.reglages.lire(Reglage::MajAuto, "F1ABC"), QString("Oui"));
        QVERIFY(b.w<QAction>("Mnu_Auto_Oui")->isChecked());
        QVERIFY(!b.w<QAction>("Mnu_Auto_Non")->isChecked());
    }

    // Every entry of the menus with its caption, in order, its letter marked "&" and its
    // shortcut; the switched-off ones greyed.
    void menus()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        QStringList vu;
        // Held in a std::function so the lambda can call itself for submenus.
        std::function<void(const QList<QAction*>&, const QString&)> parcourir
            = [&](const QList<QAction*>& actions, const QString& retrait) {
                  for (QAction* a : actions) {
                      // Separators have no name or caption and are left out of the list.
                      if (a->isSeparator())
                          continue;
                      // Each line reads indent, object name, "|", caption, then "|grise" when
                      // disabled and "|" plus the shortcut when one is set.
                      vu << retrait + a->objectName() + "|" + a->text() + (a->isEnabled() ? "" : "|grise")
                              + (a->shortcut().isEmpty() ? "" : "|" + a->shortcut().toString());
                      // Entries of a submenu come right after it, indented two more spaces.
                      if (a->menu())
                          parcourir(a->menu()->actions(), retrait + "  ");
                  }
              };
        parcourir(b.main->menuBar()->actions(), "");
        // Mnu_MaJ and Mnu_Outils are expected greyed, while the entries under them are listed as
        // enabled.
        const QStringList attendu = {
            "Mnu_Fichier|&Fichier",
            "  Mnu_Quitter|&Quitter VYR_DID",
            "  Mnu_ADIF|&Exporter le log au format ADIF|Ctrl+Shift+S",
            QString::fromUtf8("  Mnu_Import_ADIF|&Importer un fichier ADIF…"),
            QString::fromUtf8("  Mnu_ADIF_Standard|Exporter au format ADIF &standard…"),
            QString::fromUtf8("  Mnu_Confirmations_ADIF|Importer des &confirmations ADIF…"),
            "  Mnu_Dossier|&Ouvrir le dossier des fichiers",
            QString::fromUtf8("  Mnu_Annuler|&Annuler la dernière modification du journal|Ctrl+Z"),
            QString::fromUtf8("  Mnu_Restaurer|&Restaurer une sauvegarde…"),
            "Mnu_Options|&Options",
            "  Mnu_Date|&Saisie des QSO",
            QString::fromUtf8("    Mnu_Date_Auto|En temps &réel"),
            QString::fromUtf8("    Mnu_Date_Man|En &differé"),
            QString::fromUtf8("  Mnu_MaJ|&M à J de la liste des ouvrages au demarrage du programme|grise"),
            "    Mnu_Auto_Non|&Non",
            "    Mnu_Auto_Oui|&Oui",
            QString::fromUtf8("  Mnu_Serveurs|&Adresses des serveurs…"),
            "Mnu_Station|&Station",
            "  Mnu_New_Indicatif|&Nouvel Indicatif|Ctrl+N",
            "Mnu_Liste|&Liste",
            QString::fromUtf8("  Mnu_O_Contacte|&Alphanumerique des Abbayes contactés|Ctrl+L"),
            QString::fromUtf8("  Mnu_QSL_A_Recevoir|&QSL à recevoir"),
            "  Mnu_Signaler|&Signaler ce QSO|Ctrl+Shift+D",
            "Mnu_Carte|&Carte",
            QString::fromUtf8("  Mnu_Carte_HB|des &départements contactés|Ctrl+M"),
            "Mnu_Outils|O&utils|grise",
            QString::fromUtf8("  Mnu_Maj_Ouvrages|&Mise à jour de la liste des ouvrages"),
            QString::fromUtf8("  Mnu_MAJ_Nom_Ouvrage|Mise à jour des &noms d'ouvrage du log"),
            "Mnu_Diplomes|&Diplomes",
            "  Mnu_Dip_Mixte|Chasseur &mixte|Ctrl+1",
            "  Mnu_Dip_Phone|Chasseur &phone|Ctrl+2",
            "  Mnu_Dip_CW|Chasseur &CW|Ctrl+3",
            "  Mnu_Statistiques|&Statistiques|Ctrl+4",
            "Mnu_Cluster|Afficher Clus&ter",
            "Mnu_Spots|Spots DID|Ctrl+D",
            "Mnu_Aide|&Aide",
            "  Mnu_APropos|&A_Propos",
            "  Mnu_Reglement|&Reglement",
            "  Mnu_Historique|&Historique",
        };
        QCOMPARE(vu, attendu);
    }

    // Plugged entries call what is plugged; the award entries set the class first; the small
    // boxes show their texts.
    void branchements()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        QStringList appels;
        using E = Main::Entree;
        // Pairs each widget or action name with the plugged entry it must fire.
        const struct
        {
            const char* nom;
            E entree;
        } entrees[] = { { "Mnu_ADIF", E::Adif },
                        { "Rechercher", E::Rechercher },
                        { "Mnu_O_Contacte", E::Contactes },
                        { "Mnu_Carte_HB", E::Carte },
                        { "Mnu_Dip_Mixte", E::DipMixte },
                        { "Mnu_Dip_Phone", E::DipPhone },
                        { "Mnu_Dip_CW", E::DipCw },
                        { "Mnu_Cluster", E::Cluster },
                        { "Mnu_Reglement", E::Reglement },
                        { "Mnu_Maj_Ouvrages", E::MajOuvrages },
                        { "Mnu_MAJ_Nom_Ouvrage", E::MajNomsOuvrages },
                        { "Mnu_Serveurs", E::Serveurs } };
        for (const auto& e : entrees) {
            const QString n = QString::fromLatin1(e.nom);
            // Each handler records the award class current at the moment it fires, so the results
            // show the class is set before the plugged entry is called.
            QObject::connect(b.main->entree(e.entree), &QAction::triggered,
                             [&, n] { appels << n + "|" + b.main->classeDiplome(); });
        }
        b.w<QAction>("Mnu_Dip_Phone")->trigger();
        // The search button fires Rechercher with the class left by the previous award entry,
        // Phone.
        QTest::mouseClick(b.w("Rechercher"), Qt::LeftButton);
        b.w<QAction>("Mnu_Dip_CW")->trigger();
        // Entries that are not awards keep the last class set, here CW.
        b.w<QAction>("Mnu_Serveurs")->trigger();
        b.w<QAction>("Mnu_Cluster")->trigger();
        QCOMPARE(appels,
                 QStringList({ "Mnu_Dip_Phone|Diplome Chasseur Phone", "Rechercher|Diplome Chasseur Phone",
                               "Mnu_Dip_CW|Diplome Chasseur CW", "Mnu_Serveurs|Diplome Chasseur CW",
                               "Mnu_Cluster|Diplome Chasseur CW" }));
        // These two are not plugged; they show their texts as messages.
        b.w<QAction>("Mnu_APropos")->trigger();
        b.w<QAction>("Mnu_Historique")->trigger();
        QCOMPARE(b.messages.shown,
                 QStringList({ QString::fromUtf8("VYR_DID  Révision V1.0.0"),
                               QString::fromUtf8("V1.0.0   le 05/11/2014 création\n") }));
    }

    // "Ouvrir le dossier des fichiers" hands the data folder to the desktop.
    void ouvrirDossier()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        Recepteur r;
        // file: addresses go to Recepteur::ouvrir instead of the real desktop.
        QDesktopServices::setUrlHandler("file", &r, "ouvrir");
        b.w<QAction>("Mnu_Dossier")->trigger();
        // Removed right away, because the receiver lives on the stack of this test.
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(r.urls, QList<QUrl>({ QUrl::fromLocalFile(b.dossier.path()) }));
        QVERIFY(b.messages.shown.isEmpty());
    }

    // A screen reader reads the value of each label that shows one; the caption comes with it
    // as the description.
    void valeursPourLecteurDEcran()
    {
        Banc b;
        b.station("Q1ABC_P", { kAncien });
        // 23:58:10 UTC; after the 60-second advance the clock is at 23:59:10 and shows 23:59.
        b.horloge.set(QDateTime(QDate(2024, 12, 31), QTime(23, 58, 10), Qt::UTC));
        b.demarrer();
        b.main->Timer1_Timer();
        auto lu = [&](const char* nom) {
            // queryAccessibleInterface can return null; an empty string then makes the comparison
            // fail rather than crash.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b.w(nom));
            return a ? a->text(QAccessible::Name) + " | " + a->text(QAccessible::Description) : QString();
        };
        const QStringList vu = { lu("I_Station"), lu("Label37"), lu("Label34"), lu("Label33"), lu("Mode_Aff") };
        QCOMPARE(vu,
                 QStringList({ "Q1ABC/P | INDICATIF DE LA STATION", "23:58 Utc | Heure UTC", "00:58 Loc | Heure locale",
                               "31/12/24 | Date UTC", "Saisie QSO | Mode de saisie" }));
        // The values follow the label: the next minute, a modification.
        b.horloge.advance(60);
        b.main->Timer1_Timer();
        // After cliquer(0, true), the mode label must read Modification QSO, and its accessible
        // name follows.
        b.cliquer(0, true);
        QCOMPARE(lu("Label37"), QString("23:59 Utc | Heure UTC"));
        QCOMPARE(lu("Mode_Aff"), QString("Modification QSO | Mode de saisie"));
    }

    // Every control carries its name and an accessible name.
    void nomsAccessibles()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        const QStringList attendu = { "Indicatif",
                                      "Dpt",
                                      QString::fromUtf8("Prénom (optionnel)"),
                                      "Reference",
                                      "Date",
                                      "Heure UTC",
                                      "Mode",
                                      "Bande",
                                      "RST R",
                                      "RST E",
                                      "Nom de l'Abbaye (optionnel)",
                                      "QSL" };
        QStringList vu;
        // Read in the same order as the expected names.
        for (const char* nom : { "Ind_A", "Dpt_A", "Prenom_A", "Ref_A", "Date_A", "Heure_A", "Mode_A", "Bande_A",
                                 "RST_A", "RSTE_A", "Rem_A", "QSL_A" })
            vu << b.w(nom)->accessibleName();
        QCOMPARE(vu, attendu);
        // The caption above the list is the same header text that Ligne_Liste builds.
        QCOMPARE(b.w<QLabel>("Label_Liste_RIDU")->text(), Ligne_Liste::entete());
        QVERIFY(b.liste()->uniformItemSizes());
        // A fixed-pitch font with uniform rows keeps the space-padded fields of each line under
        // the header columns.
        QVERIFY(QFontInfo(b.liste()->font()).fixedPitch());
    }
};

// Creates the application and runs each private slot in turn, calling init before each test.
QTEST_MAIN(TestMainFenetre)
#include "tst_main_fenetre.moc"
