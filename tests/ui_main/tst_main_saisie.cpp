/*
 * Tests the main window's QSO entry panel from the operator's side. Each test builds a Banc, gives
 * it a station and its log lines, writes any settings, then calls demarrer, which creates the
 * window that reads them. It drives the fields with keys and clicks, and checks focus, colours,
 * enabled states, messages, the saved settings, the first-name list file and the log file compared
 * byte for byte. Answers to questions are queued with messages.answerNext before the action that
 * asks, and messages.clear empties the record so only the messages of the next step are compared.
 */
#include "Banc.h"

#include <QCheckBox>
#include <QDir>

using namespace vyr;
using namespace vyr::test;

namespace {

// The line qsoEnTempsReel must write, spelled out column by column rather than built with ligne,
// so the saved bytes are checked against explicit positions.
const QString kQ9abc
    = QStringLiteral("Q9ABC        93   JEAN            93001A12/05/14 14:05 SSB 14 Mhz  59  57  A. ABBAYE          "
                     "             ");

// An older QSO with its QSL ticked (dated 03/02/13); with kRecent (01/01/15, not ticked) it
// brackets the dates, so a date-ordered save shows where a new line lands: 15/06/14 goes between
// them, 03/02/15 after both.
const QString kAncien
    = ligne("F6OLD", "75", "", "75002B", "03/02/13", "09:30", "CW", "7.0 Mhz", "599", "579", "B.", true);
const QString kRecent
    = ligne("F6NEW", "29", "", "29001C", "01/01/15", "10:00", "SSB", "14 Mhz", "59", "59", "C.", false);

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. Qt Test runs init before every one of them.
class TestMainSaisie : public QObject
{
    Q_OBJECT
private slots:
    // Test mode makes QStandardPaths return test locations, so no test reads or writes the user's
    // own settings or data.
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // The whole road of one QSO in real-time entry, from the call sign to the line in the file.
    // A QSO entered in real time takes the clock at the moment of Enter, even when the clock's
    // labels, refreshed once a second, still show the minute (and the day) before.
    void tempsReelPrendLHorlogeEtNonSesEtiquettes()
    {
        // The fields must take the clock at the moment of Enter, not the labels, which change only
        // when the timer fires.
        Banc b;
        b.station("F1ABC", {});
        // Thirty seconds before midnight on the last day of the year, so the 45 seconds added
        // below cross the minute, the day and the year at once: 23:59:30 plus 45 s is 00:00:15 on
        // 01/01/25.
        b.horloge.set(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 30), Qt::UTC));
        b.demarrer();
        // The timer slot is called by hand once, so the labels show the clock at 23:59:30 and keep
        // it while the clock is advanced without a tick.
        b.main->Timer1_Timer();
        b.horloge.advance(45); // no tick since
        QCOMPARE(b.w<QLabel>("Label37")->text(), QString("23:59 Utc"));
        QCOMPARE(b.w<QLabel>("Label33")->text(), QString("31/12/24"));
        b.saisir("Ind_A", "Q9ABC");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "93001A");
        b.entree("Dpt_A");
        // Taken from the clock at Enter and not from the labels: 01/01/25 and 00:00, where the
        // labels still say 31/12/24 and 23:59.
        QCOMPARE(b.l("Date_A")->text(), QString("01/01/25"));
        QCOMPARE(b.l("Heure_A")->text(), QString("00:00"));
        // In real-time entry the date and time fields stay disabled, so the focus goes past them
        // straight to the mode.
        QCOMPARE(b.focus(), b.c("Mode_A"));
    }

    // The whole road of one QSO in real-time entry, from the choice of band and the call sign to
    // the line in the file, the first-name list and the panel reset for the next QSO.
    void qsoEnTempsReel()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        QCOMPARE(b.focus(), b.l("Ind_A"));
        // Light green marks the field that awaits input and light yellow the others; the first
        // name stays disabled until a call sign is accepted.
        QCOMPARE(b.couleur("Ind_A"), QColor(192, 255, 192));
        QCOMPARE(b.couleur("Ref_A"), QColor(255, 255, 192));
        QVERIFY(!b.l("Prenom_A")->isEnabled());

        // The band is chosen from the list with the mouse, then closed with Enter.
        b.c("Bande_A")->setCurrentIndex(4);
        b.entree("Bande_A");
        // The band's list index is stored as a station setting, so index 4, the 14 Mhz shown after
        // the reset, comes back on the next start.
        QCOMPARE(b.reglages.lire(Reglage::BandeUtilisee, "F1ABC"), QString("4"));
        QCOMPARE(b.focus(), b.l("Ind_A"));

        b.saisir("Ind_A", "q9abc");
        // The call sign is raised to capitals as it is typed.
        QCOMPARE(b.l("Ind_A")->text(), QString("Q9ABC"));
        QCOMPARE(b.focus(), b.l("Prenom_A"));
        // The colours follow the focus: the accepted field turns yellow and the next one green.
        QCOMPARE(b.couleur("Ind_A"), QColor(255, 255, 192));
        QCOMPARE(b.couleur("Prenom_A"), QColor(192, 255, 192));
        b.saisir("Prenom_A", "jean");
        b.saisir("Ref_A", "93001a");
        // The reference fills two fields by itself: the department from its first two characters
        // (93001A gives 93) and the remark from its letter and a dot (A gives "A.").
        QCOMPARE(b.l("Dpt_A")->text(), QString("93"));
        QCOMPARE(b.l("Rem_A")->text(), QString("A."));
        QCOMPARE(b.focus(), b.l("Dpt_A"));
        b.entree("Dpt_A");
        // Date and time come from the clock labels; both fields stay disabled.
        QCOMPARE(b.l("Date_A")->text(), QString("12/05/14"));
        QCOMPARE(b.l("Heure_A")->text(), QString("14:05"));
        QVERIFY(!b.l("Date_A")->isEnabled());
        QVERIFY(!b.l("Heure_A")->isEnabled());
        QCOMPARE(b.focus(), b.c("Mode_A"));
        b.entree("Mode_A");
        // A phone mode proposes the two-figure report 59; in CW it is 599.
        QCOMPARE(b.l("RST_A")->text(), QString("59"));
        b.entree("RST_A");
        b.saisir("RSTE_A", "57");
        QCOMPARE(b.focus(), b.l("Rem_A"));
        // The cursor is left after "A.", so the abbey name typed next is appended to the letter.
        QCOMPARE(b.l("Rem_A")->cursorPosition(), 2);
        QTest::keyClicks(b.l("Rem_A"), " abbaye");
        b.entree("Rem_A");
        QCOMPARE(b.focus(), b.w("QSL_A"));
        b.entree("QSL_A");
        QCOMPARE(b.focus(), b.w("Valide_A"));
        QVERIFY(b.w("Valide_A")->isEnabled());
        QVERIFY(b.messages.shown.isEmpty());

        // Enter on the save button asks the question before writing; the Banc answers it with its
        // default answer.
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        QCOMPARE(b.messages.shown, QStringList({ "Voulez vous enregistrer ces données ?" }));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kQ9abc }));
        // One line per call sign in the first-name list: the call sign in 13 columns, the
        // department in 3, then the first name, ended by CR LF.
        QCOMPARE(b.dossier.read("Liste_Prenom.txt"), QByteArray("Q9ABC        93 JEAN\r\n"));

        // The saved QSO is the selected last line; the panel is ready for the next one.
        QCOMPARE(b.liste()->currentIndex().row(), 0);
        QVERIFY(b.w("Annule_Saisie")->isEnabled());
        // The saved QSO is the chosen line of the list, in its list form numbered 1, so the delete
        // button acts on it until the next entry begins.
        QCOMPARE(b.main->ligneChoisie(), Ligne_Liste::depuis(kQ9abc, 1));
        QCOMPARE(b.l("Ind_A")->text(), QString());
        QCOMPARE(b.focus(), b.l("Ind_A"));
        QCOMPARE(b.couleur("Ind_A"), QColor(192, 255, 192));
        QCOMPARE(b.l("Date_A")->text(), QString());
        QCOMPARE(b.l("Heure_A")->text(), QString());
        // After the reset the remark holds a single blank, not an empty string.
        QCOMPARE(b.l("Rem_A")->text(), QString(" "));
        QCOMPARE(b.c("Bande_A")->currentText(), QString("14 Mhz"));
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Saisie QSO"));
        QVERIFY(!b.w("Valide_A")->isEnabled());
        QVERIFY(!b.w("QSL_A")->isEnabled());
    }

    // Deferred entry: date and time typed, CW reports, the QSO placed in date order.
    void qsoEnDiffere()
    {
        // The settings are written before demarrer so the window starts in deferred entry (date
        // and time typed) on band index 2, the 7.0 Mhz of the expected line.
        Banc b;
        b.station("F1ABC", { kAncien, kRecent });
        b.reglages.ecrire(Reglage::DateAuto, "Non", "F1ABC");
        b.reglages.ecrire(Reglage::BandeUtilisee, "2", "F1ABC");
        b.demarrer();
        QVERIFY(b.w<QAction>("Mnu_Date_Man")->isChecked());
        QVERIFY(!b.w<QAction>("Mnu_Date_Auto")->isChecked());

        b.saisir("Ind_A", "f5xyz");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "75003B");
        b.entree("Dpt_A");
        // Deferred entry opens the date field where real-time entry skips it.
        QCOMPARE(b.focus(), b.l("Date_A"));
        b.saisir("Date_A", "03/02/15");
        b.saisir("Heure_A", "09:30");
        QCOMPARE(b.focus(), b.c("Mode_A"));
        b.saisir("Mode_A", "cw");
        QCOMPARE(b.c("Mode_A")->currentText(), QString("CW"));
        // The mode typed is raised and stored as its index, CW being 1; the change of mode also
        // resets both reports to the CW form 599.
        QCOMPARE(b.reglages.lire(Reglage::ModeUtilise, "F1ABC"), QString("1"));
        QCOMPARE(b.l("RST_A")->text(), QString("599"));
        QCOMPARE(b.l("RSTE_A")->text(), QString("599"));
        b.entree("RST_A");
        b.saisir("RSTE_A", "579");
        b.entree("Rem_A");
        // Space ticks the QSL box, which writes the asterisk at the end of the line.
        QTest::keyClick(b.w("QSL_A"), Qt::Key_Space);
        b.entree("QSL_A");
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);

        const QString attendu
            = QStringLiteral("F5XYZ        75                   75003B03/02/15 09:30 CW  7.0 Mhz 599 579 B.           "
                             "                  *");
        // Dated 03/02/15, later than both lines already in the log, so the new QSO goes last.
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien, kRecent, attendu }));
        // The date of the last list line stays for the next QSO; the time is emptied.
        QCOMPARE(b.liste()->currentIndex().row(), 2);
        // The date of the last list line stays for the next QSO in deferred entry, while the time
        // must be typed again.
        QCOMPARE(b.l("Date_A")->text(), QString("03/02/15"));
        QCOMPARE(b.l("Heure_A")->text(), QString());
        QCOMPARE(b.c("Mode_A")->currentText(), QString("CW"));
        QCOMPARE(b.l("RST_A")->text(), QString("599"));
    }

    // Each refused Enter shows the field's message; the field keeps its text and the focus.
    void refus_data()
    {
        // Each row gives the field, the text typed into it, what the field holds after the refusal
        // and the message shown. The held text shows the field's own case rule: the first name and
        // the time are raised, the department comes out in lower case.
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("reste");
        QTest::addColumn<QString>("message");
        QTest::newRow("call sign empty") << "Ind_A"
                                         << ""
                                         << ""
                                         << "Entrez un indicatif";
        QTest::newRow("call sign of 13") << "Ind_A"
                                         << "F1ABCDEFGHIJK"
                                         << "F1ABCDEFGHIJK"
                                         << "12 caracteres maxi pour l'indicatif";
        QTest::newRow("first name of 16") << "Prenom_A"
                                          << "jeanjeanjeanjean"
                                          << "JEANJEANJEANJEAN"
                                          << "15 caracteres maxi pour le Prenom";
        QTest::newRow("reference of 5") << "Ref_A"
                                        << "93001"
                                        << "93001"
                                        << "6 caracteres pour la reference ex: 93001A";
        QTest::newRow("department empty") << "Dpt_A"
                                          << ""
                                          << ""
                                          << "Entrez un Departement";
        QTest::newRow("department of 4, lowered first") << "Dpt_A"
                                                        << "971A"
                                                        << "971a"
                                                        << "3 caracteres maxi pour le Departement";
        QTest::newRow("date empty") << "Date_A"
                                    << ""
                                    << ""
                                    << "Entrez une date";
        QTest::newRow("date with dashes") << "Date_A"
                                          << "12-05-14"
                                          << "12-05-14"
                                          << "Le format de la date doit etre JJ/MM/AA";
        QTest::newRow("time empty") << "Heure_A"
                                    << ""
                                    << ""
                                    << "Entrez une Heure";
        QTest::newRow("time with h") << "Heure_A"
                                     << "12h30"
                                     << "12H30"
                                     << "Le format de l'heure doit etre HH:MM";
        QTest::newRow("mode empty") << "Mode_A"
                                    << ""
                                    << ""
                                    << "Entrez un Mode";
        QTest::newRow("mode of 4") << "Mode_A"
                                   << "sstv"
                                   << "SSTV"
                                   << "3 caracteres maxi pour le Mode : SSB CW NUM";
        QTest::newRow("report empty") << "RST_A"
                                      << ""
                                      << ""
                                      << "Entrez un Report";
        QTest::newRow("report of 4") << "RST_A"
                                     << "5999"
                                     << "5999"
                                     << "3 caracteres maxi pour le Report";
        // A report whose first figure is not 0 to 5, or not a figure at all, is refused with the R
        // message.
        QTest::newRow("report R 6") << "RST_A"
                                    << "69"
                                    << "69"
                                    << "R (de RST)doit etre compris entre 0 et 5";
        QTest::newRow("report letter") << "RST_A"
                                       << "a9"
                                       << "A9"
                                       << "R (de RST)doit etre compris entre 0 et 5";
        QTest::newRow("sent report R 6") << "RSTE_A"
                                         << "69"
                                         << "69"
                                         << "R (de RST)doit etre compris entre 0 et 5";
        QTest::newRow("abbey name of 31")
            << "Rem_A" << QString(31, 'x') << QString(31, 'X') << "30 caracteres maxi pour le nom de l'ouvrage";
        QTest::newRow("band empty") << "Bande_A"
                                    << ""
                                    << ""
                                    << "Entrez une QRG";
        QTest::newRow("band of 8") << "Bande_A"
                                   << "144 mhzz"
                                   << "144 MHZZ"
                                   << "7 caracteres maxi pour la QRG";
    }
    // Runs a row in a modification, where every field is enabled, so any field can be reached
    // without the ones before it.
    void refus()
    {
        QFETCH(QString, champ);
        QFETCH(QString, tape);
        QFETCH(QString, reste);
        QFETCH(QString, message);
        Banc b;
        b.station("F1ABC", { kAncien });
        b.demarrer();
        // A modification enables every field at once.
        b.cliquer(0, true);
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Modification QSO"));
        const QByteArray nom = champ.toLatin1();
        QWidget* w = b.w(nom.constData());
        // A combo box is emptied through its edit text, so that only the typed text is checked.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        else
            qobject_cast<QComboBox*>(w)->setEditText(QString());
        // Cleared so the comparison holds only the message of this one Enter.
        b.messages.clear();
        b.saisir(nom.constData(), tape);
        QCOMPARE(b.messages.shown, QStringList({ message }));
        if (auto* e = qobject_cast<QLineEdit*>(w))
            QCOMPARE(e->text(), reste);
        else
            QCOMPARE(qobject_cast<QComboBox*>(w)->currentText(), reste);
        QCOMPARE(b.focus(), w);
        // A refused Enter never reaches the log.
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien }));
    }

    // Letters are raised as they are typed, except in the department; accents pass unchanged;
    // characters the log cannot hold are swallowed, typed or pasted.
    void caracteres_data()
    {
        // Each row types into a field, then pastes, and compares the result: letters raised except
        // in the department, é left as it is, the euro sign kept and the Greek letter dropped, and
        // a pasted line break, tab or emoji removed so the rest closes up.
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("resultat");
        QTest::newRow("call sign raised") << "Ind_A"
                                          << "q9abc"
                                          << ""
                                          << "Q9ABC";
        QTest::newRow("accent passes") << "Prenom_A" << QString::fromUtf8("rené") << "" << QString::fromUtf8("RENé");
        QTest::newRow("department as typed") << "Dpt_A"
                                             << "2a"
                                             << ""
                                             << "2a";
        QTest::newRow("euro kept, greek swallowed")
            << "Rem_A" << QString::fromUtf8("a€Ωb") << "" << QString::fromUtf8("A€B");
        QTest::newRow("pasted line break and emoji swallowed")
            << "Rem_A"
            << "" << QString::fromUtf8("Abbaye\nde \xF0\x9F\x98\x80Lérins") << QString::fromUtf8("Abbayede Lérins");
        QTest::newRow("pasted in the band") << "Bande_A"
                                            << "" << QString::fromUtf8("14\tMhz") << "14Mhz";
    }
    void caracteres()
    {
        QFETCH(QString, champ);
        QFETCH(QString, tape);
        QFETCH(QString, colle);
        QFETCH(QString, resultat);
        Banc b;
        b.station("F1ABC", { kAncien });
        b.demarrer();
        b.cliquer(0, true);
        const QByteArray nom = champ.toLatin1();
        QWidget* w = b.w(nom.constData());
        // A combo box is reached through its line edit, where the typing and the insert take
        // place.
        QLineEdit* e = qobject_cast<QLineEdit*>(w);
        if (!e)
            e = qobject_cast<QComboBox*>(w)->lineEdit();
        e->clear();
        b.taper(w, tape);
        e->insert(colle); // what a paste does
        QCOMPARE(e->text(), resultat);
    }

    // No station is given, so the program has no call sign of its own and answers every key in the
    // call-sign field with the first-installation message.
    void premiereInstallationDansIndicatif()
    {
        Banc b;
        // When that message is shown, a zero-delay timer rejects the Station dialog on the next
        // turn of the event loop, so the dialog opened after the message closes without an
        // operator.
        b.messages.onShow = [&](const QString& texte) {
            if (texte.startsWith("\nPremiere"))
                QTimer::singleShot(0, [&] { b.main->findChild<QDialog*>("Station")->reject(); });
        };
        b.demarrer();
        b.messages.clear();
        QTest::keyClicks(b.l("Ind_A"), "f1");
        b.entree("Ind_A");
        const QString m = QStringLiteral("\n         Premiere installation, vous devez entrer votre Indicatif\n\n"
                                         "Pour cela dans la barre des menus allez dans Station puis Nouvel Indicatif.");
        // Three messages: one for each of the two characters typed and one for Enter.
        QCOMPARE(b.messages.shown, QStringList({ m, m, m }));
        // The keys reached the field unchanged; Enter did nothing more.
        QCOMPARE(b.l("Ind_A")->text(), QString("f1"));
        QCOMPARE(b.focus(), b.l("Ind_A"));
        QVERIFY(!b.l("Prenom_A")->isEnabled());
        // Keys that type no character show nothing: arrows, Escape, a shortcut, Tab last (it
        // leaves the field).
        b.messages.clear();
        QTest::keyClick(b.l("Ind_A"), Qt::Key_Left);
        QTest::keyClick(b.l("Ind_A"), Qt::Key_Escape);
        QTest::keyClick(b.l("Ind_A"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(b.l("Ind_A"), Qt::Key_Tab);
        QCOMPARE(b.messages.shown, QStringList());
    }

    void dejaContacte()
    {
        // Two QSOs with abbey 93001A on 14 Mhz; the message names the date of the first, 12/05/14.
        const QString sur14
            = ligne("F6OLD", "93", "", "93001A", "12/05/14", "09:30", "SSB", "14 Mhz", "59", "59", "A.", false);
        const QString sur14bis
            = ligne("F6BIS", "93", "", "93001A", "20/06/15", "09:30", "CW", "14 Mhz", "599", "599", "A.", false);
        Banc b;
        b.station("F1ABC", { sur14, sur14bis });
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        b.demarrer();
        b.saisir("Ind_A", "Q9ABC");
        b.saisir("Prenom_A", "JEAN");
        b.messages.clear();
        b.saisir("Ref_A", "93001A");
        QCOMPARE(b.messages.shown, QStringList({ "93001A Abbaye deja contactée le 12/05/14 sur 14 Mhz" }));
        // The refusal empties the call sign, first name and reference, and sends the operator back
        // to the call sign.
        QCOMPARE(b.l("Ref_A")->text(), QString());
        QCOMPARE(b.l("Ind_A")->text(), QString());
        QCOMPARE(b.l("Prenom_A")->text(), QString());
        QVERIFY(!b.l("Prenom_A")->isEnabled());
        QCOMPARE(b.focus(), b.l("Ind_A"));

        // The same abbey on another band is accepted.
        b.c("Bande_A")->setCurrentIndex(2);
        // Band index 2 is 7.0 Mhz, where abbey 93001A has not been contacted yet.
        b.entree("Bande_A");
        b.saisir("Ind_A", "Q9ABC");
        b.entree("Prenom_A");
        b.messages.clear();
        b.saisir("Ref_A", "93001A");
        QVERIFY(b.messages.shown.isEmpty());
        QCOMPARE(b.l("Dpt_A")->text(), QString("93"));
        QCOMPARE(b.focus(), b.l("Dpt_A"));
    }

    // Modifying a QSO of a three-character department replaces its line and adds none.
    void modificationDptTroisCaracteres()
    {
        // A three-character department, which fills its whole column in both files.
        const QString dom
            = ligne("FG5AB", "971", "", "97101A", "01/03/14", "08:00", "SSB", "14 Mhz", "59", "59", "A. DOM", false);
        Banc b;
        b.station("F1ABC", { kAncien, dom, kRecent });
        b.demarrer();
        b.cliquer(1);
        QCOMPARE(b.l("Dpt_A")->text(), QString("971"));
        // Showing a QSO by a click enables the delete button for it.
        QVERIFY(b.w("Annule_Saisie")->isEnabled());
        // The second click, made as a double click, opens the modification of the QSO that is
        // shown.
        b.cliquer(1, true);
        QCOMPARE(b.focus(), b.l("Ind_A"));
        QVERIFY(b.l("Rem_A")->isEnabled());
        QVERIFY(b.w("Valide_A")->isEnabled());
        // A click on another line during the modification shows nothing.
        b.cliquer(0);
        QCOMPARE(b.l("Ind_A")->text(), QString("FG5AB"));
        b.l("Prenom_A")->clear();
        QTest::keyClicks(b.l("Prenom_A"), "marc");
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        const QString nouvelle = ligne("FG5AB", "971", "MARC", "97101A", "01/03/14", "08:00", "SSB", "14 Mhz", "59",
                                       "59", "A. DOM", false);
        // The modified line replaces the old one in place; the lines on either side are untouched
        // and no line is added.
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien, nouvelle, kRecent }));
        // With a three-character department the first name follows it directly: "971MARC".
        QCOMPARE(b.dossier.read("Liste_Prenom.txt"), QByteArray("FG5AB        971MARC\r\n"));
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Saisie QSO"));
        // The save ends the modification.
        QVERIFY(!b.main->modifQso());
    }

    // The log holds the same QSO twice; deleting one must remove exactly one line.
    void suppressionDoublon()
    {
        Banc b;
        b.station("F1ABC", { kAncien, kRecent, kAncien });
        b.demarrer();
        b.cliquer(2);
        // The No answer below leaves all three lines, and the delete button is disabled
        // afterwards.
        b.messages.answerNext(false);
        QTest::mouseClick(b.w("Annule_Saisie"), Qt::LeftButton);
        QCOMPARE(b.messages.questions, QStringList({ "Voulez vous Supprimer ce QSO ?" }));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien, kRecent, kAncien }));
        QVERIFY(!b.w("Annule_Saisie")->isEnabled());

        // No answer is queued this time, so the question gets the Banc's default answer and the
        // delete goes ahead.
        b.cliquer(2);
        QTest::mouseClick(b.w("Annule_Saisie"), Qt::LeftButton);
        // Two lines remain, kRecent then one kAncien, and the list shows two rows.
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kRecent, kAncien }));
        QCOMPARE(b.liste()->model()->rowCount(), 2);
        QVERIFY(!b.w("Annule_Saisie")->isEnabled());
        QCOMPARE(b.l("Ind_A")->text(), QString());
    }

    // Arrow keys show the QSO as a click does; showing changes no enabled state nor colour;
    // during a modification the list ignores clicks and double clicks; after an abandon the
    // delete button is disabled although the chosen line is kept.
    void afficherParLaListe()
    {
        // A QSO whose fields all differ from its neighbours', so each field checked below comes
        // from that line.
        const QString dom
            = ligne("FG5AB", "971", "LUC", "97101A", "01/03/14", "08:00", "NUM", "14 Mhz", "59", "59", "A. DOM", false);
        Banc b;
        b.station("F1ABC", { kAncien, dom, kRecent });
        b.demarrer();
        // At start the last line of the log is the current row.
        QCOMPARE(b.liste()->currentIndex().row(), 2);
        QTest::keyClick(b.liste(), Qt::Key_Up);
        QCOMPARE(b.l("Ind_A")->text(), QString("FG5AB"));
        QCOMPARE(b.l("Dpt_A")->text(), QString("971"));
        QCOMPARE(b.l("Prenom_A")->text(), QString("LUC"));
        QCOMPARE(b.l("Ref_A")->text(), QString("97101A"));
        QCOMPARE(b.l("Date_A")->text(), QString("01/03/14"));
        QCOMPARE(b.l("Heure_A")->text(), QString("08:00"));
        QCOMPARE(b.c("Mode_A")->currentText(), QString("NUM"));
        QCOMPARE(b.c("Bande_A")->currentText(), QString("14 Mhz"));
        QCOMPARE(b.l("Rem_A")->text(), QString("A. DOM"));
        QVERIFY(!b.w<QCheckBox>("QSL_A")->isChecked());
        // Showing keeps the entry state: the department stays disabled and yellow, the call sign
        // green.
        QVERIFY(!b.l("Dpt_A")->isEnabled());
        QCOMPARE(b.couleur("Dpt_A"), QColor(255, 255, 192));
        QCOMPARE(b.couleur("Ind_A"), QColor(192, 255, 192));
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Saisie QSO"));
        QTest::keyClick(b.liste(), Qt::Key_Up);
        QCOMPARE(b.l("Ind_A")->text(), QString("F6OLD"));
        // kAncien is the QSO with its QSL ticked.
        QVERIFY(b.w<QCheckBox>("QSL_A")->isChecked());

        // A double click opens the modification of the last line.
        b.cliquer(2, true);
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Modification QSO"));
        QCOMPARE(b.l("Ind_A")->text(), QString("F6NEW"));
        // A double click, and then an arrow key, on another line leave the QSO under modification
        // in the panel.
        b.cliquer(1, true);
        QCOMPARE(b.l("Ind_A")->text(), QString("F6NEW"));
        QTest::keyClick(b.liste(), Qt::Key_Up);
        QCOMPARE(b.l("Ind_A")->text(), QString("F6NEW"));
        QVERIFY(b.messages.shown.isEmpty());

        // Efface_A abandons the modification; the chosen line stays kRecent, numbered 3, but the
        // delete button is disabled.
        QTest::mouseClick(b.w("Efface_A"), Qt::LeftButton);
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Saisie QSO"));
        QVERIFY(!b.w("Annule_Saisie")->isEnabled());
        QCOMPARE(b.main->ligneChoisie(), Ligne_Liste::depuis(kRecent, 3));
        QVERIFY(!b.l("Rem_A")->isEnabled());
    }

    void listeVide()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        // A double click on an empty list edits nothing and explains why.
        b.doubleCliquerVide();
        QCOMPARE(b.messages.shown, QStringList({ "Cliquez sur une ligne pour l'editer" }));
        QTest::mouseClick(b.w("Annule_Saisie"), Qt::LeftButton); // disabled: nothing happens
        // Enabled by hand so the click reaches the delete with an empty list, which answers with
        // its own message.
        b.w("Annule_Saisie")->setEnabled(true);
        QTest::mouseClick(b.w("Annule_Saisie"), Qt::LeftButton);
        QCOMPARE(b.messages.shown,
                 QStringList({ "Cliquez sur une ligne pour l'editer", "Cliquez sur une ligne pour l'effacerer" }));
    }

    // In real-time entry, "Inserer un QSO" sends the entry through the date and time fields and
    // the save places it in date order.
    void insertionDansLOrdre()
    {
        // Real-time entry with no band setting: the saved line carries 1.8 Mhz.
        Banc b;
        b.station("F1ABC", { kAncien, kRecent });
        b.demarrer();
        QVERIFY(b.w<QAction>("Mnu_Date_Auto")->isChecked());
        // Ajout_QSO switches the panel to insertion, which asks for a date and time like deferred
        // entry.
        QTest::mouseClick(b.w("Ajout_QSO"), Qt::LeftButton);
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Insertion QSO"));
        b.saisir("Ind_A", "F5XYZ");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "35001A");
        b.entree("Dpt_A");
        QCOMPARE(b.focus(), b.l("Date_A"));
        b.saisir("Date_A", "15/06/14");
        b.saisir("Heure_A", "12:00");
        b.entree("Mode_A");
        b.entree("RST_A");
        b.entree("RSTE_A");
        b.entree("Rem_A");
        b.entree("QSL_A");
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        const QString milieu
            = ligne("F5XYZ", "35", "", "35001A", "15/06/14", "12:00", "SSB", "1.8 Mhz", "59", "59", "A.", false);
        // 15/06/14 falls between 03/02/13 and 01/01/15, so the line goes in the middle of the log.
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien, milieu, kRecent }));
        QCOMPARE(b.liste()->currentIndex().row(), 2);
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Saisie QSO"));
        // The save ends the insertion and the panel goes back to entry.
        QVERIFY(!b.main->insertQso());
    }

    // A value that would shift the columns (changed without its Enter check, as a modification
    // allows) refuses the save before the question, with the field's own message; the field
    // keeps its text and takes the focus; nothing is written.
    void enregistrementRefuse_data()
    {
        // Each row puts a value into a field without its Enter check and names the message the
        // save must show: values too long or too short to keep the log's columns, and an emptied
        // date.
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("message");
        QTest::newRow("call sign of 13") << "Ind_A"
                                         << "F1ABCDEFGHIJK"
                                         << "12 caracteres maxi pour l'indicatif";
        QTest::newRow("department of 4") << "Dpt_A"
                                         << "9711"
                                         << "3 caracteres maxi pour le Departement";
        QTest::newRow("first name of 16") << "Prenom_A"
                                          << "JEANJEANJEANJEAN"
                                          << "15 caracteres maxi pour le Prenom";
        QTest::newRow("reference of 7") << "Ref_A"
                                        << "93001AB"
                                        << "6 caracteres pour la reference ex: 93001A";
        QTest::newRow("date of 7") << "Date_A"
                                   << "1/05/14"
                                   << "Le format de la date doit etre JJ/MM/AA";
        QTest::newRow("date emptied") << "Date_A"
                                      << ""
                                      << "Le format de la date doit etre JJ/MM/AA";
        QTest::newRow("time of 4") << "Heure_A"
                                   << "9:30"
                                   << "Le format de l'heure doit etre HH:MM";
        QTest::newRow("mode of 4") << "Mode_A"
                                   << "SSTV"
                                   << "3 caracteres maxi pour le Mode : SSB CW NUM";
        QTest::newRow("band of 8") << "Bande_A"
                                   << "144 MHZZ"
                                   << "7 caracteres maxi pour la QRG";
        QTest::newRow("sent report of 4") << "RSTE_A"
                                          << "5999"
                                          << "3 caracteres maxi pour le Report";
    }
    void enregistrementRefuse()
    {
        QFETCH(QString, champ);
        QFETCH(QString, valeur);
        QFETCH(QString, message);
        Banc b;
        b.station("F1ABC", { kAncien });
        b.demarrer();
        b.cliquer(0, true);
        const QByteArray nom = champ.toLatin1();
        QWidget* w = b.w(nom.constData());
        // setText and setEditText change the field without passing through its Enter check, as a
        // modification allows.
        auto* e = qobject_cast<QLineEdit*>(w);
        if (e)
            e->setText(valeur);
        else
            qobject_cast<QComboBox*>(w)->setEditText(valeur);
        b.messages.clear();
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        QCOMPARE(b.messages.shown, QStringList({ message }));
        QCOMPARE(e ? e->text() : qobject_cast<QComboBox*>(w)->currentText(), valeur);
        QCOMPARE(b.focus(), w);
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Modification QSO"));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien }));
        // The first-name list is not even created when the save is refused.
        QVERIFY(!b.dossier.exists("Liste_Prenom.txt"));
    }

    // The abbey name alone is cut to 30 characters, in the field and in the line.
    void nomAbbayeCoupe()
    {
        Banc b;
        b.station("F1ABC", { kAncien });
        b.demarrer();
        b.cliquer(0, true);
        // 38 characters: two blanks, 35 N and a blank. The blanks around the name are dropped,
        // leaving 35, and the name is cut to its first 30.
        b.l("Rem_A")->setText("  " + QString(35, 'N') + " ");
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        QCOMPARE(b.messages.shown, QStringList({ "Voulez vous enregistrer ces données ?" }));
        const QString coupee = ligne("F6OLD", "75", "", "75002B", "03/02/13", "09:30", "CW", "7.0 Mhz", "599", "579",
                                     QString(30, 'N'), true);
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ coupee }));
    }

    // A save whose write fails keeps the panel as it was, so the operator can try again.
    void enregistrementEchoue()
    {
        // Band left on its default, 1.8 Mhz, as the line saved at the end shows.
        Banc b;
        b.station("F1ABC", { kAncien });
        b.demarrer();
        b.saisir("Ind_A", "Q9ABC");
        b.saisir("Prenom_A", "jean");
        b.saisir("Ref_A", "93001A");
        b.entree("Dpt_A");
        b.entree("Mode_A");
        b.entree("RST_A");
        b.saisir("RSTE_A", "57");
        b.entree("Rem_A");
        b.entree("QSL_A");
        // The scratch file's name is taken by a folder: the rewrite cannot happen.
        QVERIFY(QDir(b.dossier.path()).mkdir("Temporaire.txt"));
        b.messages.clear();
        // The question is answered by default, then writing the log fails.
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        QCOMPARE(b.messages.shown.size(), 2); // the question, the log; the first name waits for the QSO
        QCOMPARE(b.messages.shown.first(), QString("Voulez vous enregistrer ces données ?"));
        QVERIFY(b.messages.shown.at(1).contains("F1ABC_DID.log"));
        QVERIFY(!b.dossier.exists("Liste_Prenom.txt"));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien }));
        // Every field keeps what was typed, raised where the field raises, and the save button
        // stays enabled for another try.
        QCOMPARE(b.l("Ind_A")->text(), QString("Q9ABC"));
        QCOMPARE(b.l("Prenom_A")->text(), QString("JEAN"));
        QCOMPARE(b.l("Ref_A")->text(), QString("93001A"));
        QCOMPARE(b.l("Date_A")->text(), QString("12/05/14"));
        QCOMPARE(b.l("RSTE_A")->text(), QString("57"));
        QVERIFY(b.w("Valide_A")->isEnabled());

        // Once the folder is gone, the same click saves the same QSO.
        QVERIFY(QDir(b.dossier.path()).rmdir("Temporaire.txt"));
        b.messages.clear();
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        QCOMPARE(b.messages.shown, QStringList({ "Voulez vous enregistrer ces données ?" }));
        const QString q9
            = ligne("Q9ABC", "93", "JEAN", "93001A", "12/05/14", "14:05", "SSB", "1.8 Mhz", "59", "57", "A.", false);
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien, q9 }));
    }

    // A QSO that cannot be written changes nothing: the first name it carries is not remembered
    // either. Only the log's own scratch file (the date-ordered insert's) stands in the way.
    void qsoNonEcritPrenomIntact()
    {
        // Deferred entry, so the save goes through the date-ordered insert that needs
        // Temporaire6.txt.
        Banc b;
        b.station("F1ABC", { kAncien });
        b.reglages.ecrire(Reglage::DateAuto, "Non", "F1ABC");
        // The list already gives PAUL for Q9ABC; it must come out byte for byte as it went in.
        const QByteArray prenoms = "Q9ABC        93 PAUL\r\n";
        b.dossier.write("Liste_Prenom.txt", prenoms);
        b.demarrer();
        b.saisir("Ind_A", "Q9ABC");
        // The call sign brought back PAUL; it is cleared so that JEAN is the first name carried by
        // the QSO.
        b.l("Prenom_A")->clear();
        b.saisir("Prenom_A", "jean");
        b.saisir("Ref_A", "93001A");
        b.entree("Dpt_A");
        b.saisir("Date_A", "03/02/15");
        b.saisir("Heure_A", "09:30");
        for (const char* nom : { "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A" })
            b.entree(nom);
        // A folder takes the name of the insert's scratch file, so the write fails.
        QVERIFY(QDir(b.dossier.path()).mkdir("Temporaire6.txt"));
        b.messages.clear();
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        QCOMPARE(b.messages.shown.size(), 2);
        QVERIFY(b.messages.shown.at(1).contains("F1ABC_DID.log"));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien }));
        QCOMPARE(b.dossier.read("Liste_Prenom.txt"), prenoms);
        // The field keeps the new first name, raised, for a later try.
        QCOMPARE(b.l("Prenom_A")->text(), QString("JEAN"));
    }

    // From QSO 100,000 on the list number takes six characters: the list keeps its columns, and
    // the QSO is shown, modified and deleted from its own log line, bytes compared.
    void qsoCentMilleUn()
    {
        // 100,000 lines and the target make 100,001, the first number that needs six characters in
        // the list.
        QStringList lignes;
        lignes.reserve(100001);
        for (int i = 0; i < 100000; ++i)
            lignes << ligne(QStringLiteral("F%1").arg(i), "75", "", "75001A", "01/01/14", "10:00", "SSB", "14 Mhz",
                            "59", "59", "A.", false);
        const QString cible = ligne("Q9ABC", "971", "JEAN", "97101A", "12/05/14", "14:05", "CW", "7.0 Mhz", "599",
                                    "579", "COUVENT", true);
        lignes << cible;
        Banc b;
        b.station("F1ABC", lignes);
        b.demarrer();

        // The list line: the number and one blank, then every column where it always is.
        const QString vue = b.liste()->model()->index(100000, 0).data().toString();
        QCOMPARE(vue.left(7), QString("100001 "));
        // From character 7 on it matches the same QSO numbered 1, so the longer number shifts no
        // column.
        QCOMPARE(vue.mid(7), Ligne_Liste::depuis(cible, 1).mid(7));
        // The log line comes back from the list line unchanged, number and all.
        QCOMPARE(Ligne_Liste::versLigneQso(vue), cible);

        // Shown by a click: the start-up selected it and then reset the panel.
        QCOMPARE(b.liste()->currentIndex().row(), 100000);
        b.cliquer(100000);
        const QStringList champs
            = { b.l("Ind_A")->text(),         b.l("Dpt_A")->text(),          b.l("Prenom_A")->text(),
                b.l("Ref_A")->text(),         b.l("Date_A")->text(),         b.l("Heure_A")->text(),
                b.c("Mode_A")->currentText(), b.c("Bande_A")->currentText(), b.l("RST_A")->text(),
                b.l("RSTE_A")->text(),        b.l("Rem_A")->text() };
        QCOMPARE(champs,
                 QStringList({ "Q9ABC", "971", "JEAN", "97101A", "12/05/14", "14:05", "CW", "7.0 Mhz", "599", "579",
                               "COUVENT" }));
        QVERIFY(qobject_cast<QCheckBox*>(b.w("QSL_A"))->isChecked());

        // Modified: only the report sent changes.
        b.cliquer(100000, true);
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Modification QSO"));
        b.saisir("RSTE_A", "559");
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        QStringList apres = lignes;
        // Only the last line changes: the report sent goes from 579 to 559.
        apres.last() = ligne("Q9ABC", "971", "JEAN", "97101A", "12/05/14", "14:05", "CW", "7.0 Mhz", "599", "559",
                             "COUVENT", true);
        QCOMPARE(b.fichierLog("F1ABC"), crlf(apres));

        // Deleted: the log loses that line and no other.
        b.cliquer(100000);
        QTest::mouseClick(b.w("Annule_Saisie"), Qt::LeftButton);
        apres.removeLast();
        QCOMPARE(b.fichierLog("F1ABC"), crlf(apres));
        // Two questions in all: the save of the modification and the delete.
        QCOMPARE(b.messages.questions,
                 QStringList({ "Voulez vous enregistrer ces données ?", "Voulez vous Supprimer ce QSO ?" }));
    }

    // Capitals stay within the code page: a letter whose capital Windows-1252 has no byte for,
    // or that would become two letters, is written as typed; the columns stay in place.
    void majusculesDansLaPage()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        b.saisir("Ind_A", "Q9ABC");
        // ü has a capital in Windows-1252; µ has none there and ß would become two letters, so
        // both stay as typed; ÿ has its capital Ÿ in Windows-1252.
        b.saisir("Prenom_A", QString::fromUtf8("jürgen µß ÿ"));
        b.saisir("Ref_A", "93001A");
        for (const char* nom : { "Dpt_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A" })
            b.entree(nom);
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        const QString q9 = ligne("Q9ABC", "93", QString::fromUtf8("JÜRGEN µß Ÿ"), "93001A", "12/05/14", "14:05", "SSB",
                                 "1.8 Mhz", "59", "59", "A.", false);
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ q9 }));
        // The same capitals reach the first-name list.
        QCOMPARE(b.dossier.read("Liste_Prenom.txt"), crlf({ QString::fromUtf8("Q9ABC        93 JÜRGEN µß Ÿ") }));
    }

    // The QSO matters more than the first name: when the first-name list cannot be written the
    // operator is told and the QSO is still saved.
    void prenomsIllisibles()
    {
        Banc b;
        b.station("F1ABC", {});
        // A folder under the list's name makes the first-name list impossible to write.
        QVERIFY(QDir(b.dossier.path()).mkdir("Liste_Prenom.txt"));
        b.demarrer();
        b.saisir("Ind_A", "Q9ABC");
        b.saisir("Prenom_A", "jean");
        b.saisir("Ref_A", "93001A");
        for (const char* nom : { "Dpt_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A" })
            b.entree(nom);
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        // The question, then a message naming the first-name list.
        QCOMPARE(b.messages.shown.size(), 2);
        QCOMPARE(b.messages.shown.first(), QString("Voulez vous enregistrer ces données ?"));
        QVERIFY(b.messages.shown.at(1).contains("Liste_Prenom.txt"));
        const QString q9
            = ligne("Q9ABC", "93", "JEAN", "93001A", "12/05/14", "14:05", "SSB", "1.8 Mhz", "59", "59", "A.", false);
        // The QSO is still written and the panel is reset as after any save.
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ q9 }));
        QCOMPARE(b.l("Ind_A")->text(), QString());
        QCOMPARE(b.liste()->currentIndex().row(), 0);
    }

    // Answering No writes nothing and resets the panel as after a save.
    void enregistrementNon()
    {
        Banc b;
        b.station("F1ABC", { kAncien });
        b.demarrer();
        b.saisir("Ind_A", "Q9ABC");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "93001A");
        b.entree("Dpt_A");
        b.messages.answerNext(false);
        // The No queued here is used only by the later question.
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton); // still disabled: nothing
        QVERIFY(b.messages.shown.isEmpty());
        b.entree("Mode_A");
        b.entree("RST_A");
        b.entree("RSTE_A");
        b.entree("Rem_A");
        b.entree("QSL_A");
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        // No writes neither the log nor the first-name list.
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAncien }));
        QVERIFY(!b.dossier.exists("Liste_Prenom.txt"));
        QCOMPARE(b.l("Ind_A")->text(), QString());
        QCOMPARE(b.liste()->currentIndex().row(), 0);
        // As after a save, the panel is empty; the first row of the list is current and the delete
        // button enabled.
        QVERIFY(b.w("Annule_Saisie")->isEnabled());
    }

    // The first name remembered for a call sign comes back when it is entered again.
    void prenomRetrouve()
    {
        Banc b;
        b.station("F1ABC", {});
        // Two remembered call signs; the second has no department, its first name still in its
        // column.
        b.dossier.write("Liste_Prenom.txt", "Q9ABC        93 JEAN\r\nF5XYZ           PAUL\r\n");
        b.demarrer();
        b.saisir("Ind_A", "Q9ABC");
        // Accepting a known call sign fills its first name, and Enter keeps it.
        QCOMPARE(b.l("Prenom_A")->text(), QString("JEAN"));
        b.entree("Prenom_A");
        QCOMPARE(b.focus(), b.l("Ref_A"));
    }

    // A band typed by hand stores -1; the next reset leaves the band without a selection.
    void bandeTapee()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        // A band typed by hand matches no entry of the list, so its index, stored as the setting,
        // is -1.
        b.saisir("Bande_A", "40m");
        QCOMPARE(b.reglages.lire(Reglage::BandeUtilisee, "F1ABC"), QString("-1"));
        QTest::mouseClick(b.w("Efface_A"), Qt::LeftButton);
        // The reset restores the stored index -1: no band chosen and an empty text.
        QCOMPARE(b.c("Bande_A")->currentIndex(), -1);
        QCOMPARE(b.c("Bande_A")->currentText(), QString());
        // A refused Enter stores nothing.
        b.c("Bande_A")->setCurrentIndex(4);
        b.c("Bande_A")->setEditText(QString());
        // Choosing index 4 alone stores nothing; the empty text is refused on Enter and the
        // setting stays -1.
        b.entree("Bande_A");
        QCOMPARE(b.reglages.lire(Reglage::BandeUtilisee, "F1ABC"), QString("-1"));
    }
};

// Creates the application and runs every test slot; the moc include builds the meta-object of the
// test class declared in this file, which Q_OBJECT needs.
QTEST_MAIN(TestMainSaisie)
#include "tst_main_saisie.moc"
