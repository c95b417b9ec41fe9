// The main window by keyboard alone: letters and shortcuts, Enter and F2 on the list, fields
// whose text is replaced, the band, and the slips that recorded another QSO's data.
#include "Banc.h"

#include "ui/MarqueLigne.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

using namespace vyr;
using namespace vyr::test;

namespace {

// A confirmed CW QSO with a first name: everything a new QSO must not inherit.
const QString kMontre
    = ligne("F6OLD", "75", "LUC", "75002B", "03/02/13", "09:30", "CW", "7.0 Mhz", "599", "579", "B. ABBAYE", true);
const QString kAutre
    = ligne("F6NEW", "29", "", "29001C", "01/01/15", "10:00", "SSB", "14 Mhz", "59", "59", "C.", false);
const QString kTroisieme
    = ligne("F5ZZZ", "38", "", "38001A", "02/01/15", "11:00", "SSB", "21 Mhz", "59", "59", "A.", true);

const QString kRefus = QString::fromUtf8("Une saisie est en cours : aucun QSO n'a été supprimé.\n"
                                         "Pour supprimer un QSO, terminez ou annulez la saisie, puis affichez ce "
                                         "QSO dans la liste.");

void activer(Banc& b)
{
    b.main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(b.main.get()));
}

// Enter in each field from the call sign to the button, typing into Ref_A the reference.
void finirLaSaisie(Banc& b, const QString& reference)
{
    b.entree("Ind_A");
    b.entree("Prenom_A");
    b.saisir("Ref_A", reference);
    for (const char* nom : { "Dpt_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A" })
        b.entree(nom);
}

QColor pixelDeLigne(Banc& b, int row)
{
    QListView* v = b.liste();
    const QRect r = v->visualRect(v->model()->index(row, 0));
    return v->viewport()->grab().toImage().pixelColor(r.left(), r.center().y());
}

} // namespace

class TestMainClavier : public QObject
{
    Q_OBJECT
private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // A QSO shown by the list is for looking: the first key typed starts a new QSO from a reset
    // panel, so the saved line carries nothing of the shown one (first name, mode, band, QSL).
    void qsoAfficheNeFuitPas_data()
    {
        QTest::addColumn<QString>("montre"); // how the QSO came to be shown
        QTest::addColumn<bool>("insertion");
        QTest::newRow("click") << "click" << false;
        QTest::newRow("arrow key in the list") << "arrow" << false;
        QTest::newRow("selected by the program") << "program" << false;
        QTest::newRow("click, then an insertion") << "click" << true;
    }
    void qsoAfficheNeFuitPas()
    {
        QFETCH(QString, montre);
        QFETCH(bool, insertion);
        Banc b;
        b.station("F1ABC", { kMontre, kAutre });
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        b.demarrer();
        if (montre == "click") {
            b.cliquer(0);
        } else if (montre == "arrow") {
            b.liste()->setFocus();
            QTest::keyClick(b.liste(), Qt::Key_Up);
            b.l("Ind_A")->setFocus();
        } else {
            b.main->selectionnerQso(0);
        }
        QCOMPARE(b.l("Ind_A")->text(), QString("F6OLD"));
        QVERIFY(b.w<QCheckBox>("QSL_A")->isChecked());
        if (insertion)
            QTest::mouseClick(b.w("Ajout_QSO"), Qt::LeftButton);

        b.taper(b.l("Ind_A"), "q9abc");
        QCOMPARE(b.l("Ind_A")->text(), QString("Q9ABC"));
        QCOMPARE(b.l("Prenom_A")->text(), QString());
        QVERIFY(!b.w<QCheckBox>("QSL_A")->isChecked());
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString(insertion ? "Insertion QSO" : "Saisie QSO"));
        b.entree("Ind_A");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "93001A");
        b.entree("Dpt_A");
        if (insertion) {
            b.saisir("Date_A", "02/01/15");
            b.saisir("Heure_A", "09:00");
        }
        for (const char* nom : { "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A" })
            b.entree(nom);
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);

        const QString nouvelle = insertion
            ? ligne("Q9ABC", "93", "", "93001A", "02/01/15", "09:00", "SSB", "14 Mhz", "59", "59", "A.", false)
            : ligne("Q9ABC", "93", "", "93001A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "59", "A.", false);
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kMontre, kAutre, nouvelle }));
        QCOMPARE(b.messages.shown, QStringList({ QString::fromUtf8("Voulez vous enregistrer ces données ?") }));
    }

    // Enter in the shown call sign resets the panel and accepts nothing of the shown QSO; a
    // save button left enabled by an entry is disabled by the show.
    void entreeSurQsoAffiche()
    {
        Banc b;
        b.station("F1ABC", { kMontre });
        b.demarrer();
        b.taper(b.l("Ind_A"), "f5xyz");
        finirLaSaisie(b, "93001A");
        QVERIFY(b.w("Valide_A")->isEnabled());
        b.cliquer(0);
        QVERIFY(!b.w("Valide_A")->isEnabled());
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        b.entree("Ind_A");
        QCOMPARE(b.l("Ind_A")->text(), QString());
        QCOMPARE(b.l("Prenom_A")->text(), QString());
        QVERIFY(!b.l("Prenom_A")->isEnabled());
        QVERIFY(!b.w<QCheckBox>("QSL_A")->isChecked());
        QCOMPARE(b.c("Mode_A")->currentText(), QString("SSB"));
        QCOMPARE(b.focus(), b.l("Ind_A"));
        QVERIFY(b.messages.shown.isEmpty());
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kMontre }));
    }

    // After a save the delete is for the saved line; once a new QSO is being typed it is
    // refused with a message, and the typed entry and the log are kept.
    void suppressionRefuseePendantUneSaisie()
    {
        Banc b;
        b.station("F1ABC", { kMontre });
        b.demarrer();
        b.taper(b.l("Ind_A"), "f5xyz");
        finirLaSaisie(b, "93001A");
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        const QByteArray apres = b.fichierLog("F1ABC");
        QCOMPARE(b.messages.nonParDefaut, QList<bool>({ false }));
        QVERIFY(b.w("Annule_Saisie")->isEnabled());

        b.messages.clear();
        b.taper(b.l("Ind_A"), "q9");
        QTest::mouseClick(b.w("Annule_Saisie"), Qt::LeftButton);
        QCOMPARE(b.messages.shown, QStringList({ kRefus }));
        QVERIFY(b.messages.questions.isEmpty());
        QCOMPARE(b.fichierLog("F1ABC"), apres);
        QCOMPARE(b.l("Ind_A")->text(), QString("Q9"));
    }

    // The delete question has "Non" as its default, and while it is open the line it is about
    // is the selected one, marked, even when a click elsewhere moved the list's selection
    // during a modification.
    void suppressionQuestion_data()
    {
        QTest::addColumn<bool>("modification");
        QTest::addColumn<int>("choisie");
        QTest::addColumn<QStringList>("reste");
        QTest::newRow("shown line") << false << 1 << QStringList({ kMontre, kTroisieme });
        QTest::newRow("line in modification") << true << 0 << QStringList({ kAutre, kTroisieme });
    }
    void suppressionQuestion()
    {
        QFETCH(bool, modification);
        QFETCH(int, choisie);
        QFETCH(QStringList, reste);
        Banc b;
        b.station("F1ABC", { kMontre, kAutre, kTroisieme });
        b.demarrer();
        b.cliquer(choisie, modification);
        if (modification) {
            b.cliquer(2); // the list ignores it, but its selection moves
            QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Modification QSO"));
        }
        int selectionnee = -1;
        QColor marque;
        QColor autre;
        b.messages.onShow = [&](const QString&) {
            selectionnee = b.liste()->currentIndex().row();
            marque = pixelDeLigne(b, choisie);
            autre = pixelDeLigne(b, choisie == 0 ? 2 : 0);
        };
        QTest::mouseClick(b.w("Annule_Saisie"), Qt::LeftButton);
        QCOMPARE(b.messages.questions, QStringList({ "Voulez vous Supprimer ce QSO ?" }));
        QCOMPARE(b.messages.nonParDefaut, QList<bool>({ true }));
        QCOMPARE(selectionnee, choisie);
        QCOMPARE(marque, MarqueLigne::couleur());
        QVERIFY(autre != MarqueLigne::couleur());
        QCOMPARE(b.fichierLog("F1ABC"), crlf(reste));
    }

    // Alt and the letter of a menu opens it; the letter of an entry then chooses it. Every
    // entry that is not switched off is reached so.
    void lettresDesMenus_data()
    {
        QTest::addColumn<QString>("touches"); // the menu's letter, then the entries' letters
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entree");
        QTest::newRow("Quitter") << "fq"
                                 << "Mnu_Fichier"
                                 << "Mnu_Quitter";
        QTest::newRow("Exporter") << "fe"
                                  << "Mnu_Fichier"
                                  << "Mnu_ADIF";
        QTest::newRow("Ouvrir le dossier") << "fo"
                                           << "Mnu_Fichier"
                                           << "Mnu_Dossier";
        QTest::newRow("En temps reel") << "osr"
                                       << "Mnu_Options"
                                       << "Mnu_Date_Auto";
        QTest::newRow("En differe") << "osd"
                                    << "Mnu_Options"
                                    << "Mnu_Date_Man";
        QTest::newRow("Adresses des serveurs") << "oa"
                                               << "Mnu_Options"
                                               << "Mnu_Serveurs";
        QTest::newRow("Nouvel Indicatif") << "sn"
                                          << "Mnu_Station"
                                          << "Mnu_New_Indicatif";
        QTest::newRow("Alphanumerique") << "la"
                                        << "Mnu_Liste"
                                        << "Mnu_O_Contacte";
        QTest::newRow("QSL a recevoir") << "lq"
                                        << "Mnu_Liste"
                                        << "Mnu_QSL_A_Recevoir";
        QTest::newRow("Exporter au format ADIF standard") << "fs"
                                                          << "Mnu_Fichier"
                                                          << "Mnu_ADIF_Standard";
        QTest::newRow("Importer des confirmations") << "fc"
                                                    << "Mnu_Fichier"
                                                    << "Mnu_Confirmations_ADIF";
        QTest::newRow("des departements") << "cd"
                                          << "Mnu_Carte"
                                          << "Mnu_Carte_HB";
        QTest::newRow("Chasseur mixte") << "dm"
                                        << "Mnu_Diplomes"
                                        << "Mnu_Dip_Mixte";
        QTest::newRow("Chasseur phone") << "dp"
                                        << "Mnu_Diplomes"
                                        << "Mnu_Dip_Phone";
        QTest::newRow("Chasseur CW") << "dc"
                                     << "Mnu_Diplomes"
                                     << "Mnu_Dip_CW";
        QTest::newRow("Statistiques") << "ds"
                                      << "Mnu_Diplomes"
                                      << "Mnu_Statistiques";
        QTest::newRow("Afficher Cluster") << "t"
                                          << ""
                                          << "Mnu_Cluster";
        QTest::newRow("A_Propos") << "aa"
                                  << "Mnu_Aide"
                                  << "Mnu_APropos";
        QTest::newRow("Reglement") << "ar"
                                   << "Mnu_Aide"
                                   << "Mnu_Reglement";
        QTest::newRow("Historique") << "ah"
                                    << "Mnu_Aide"
                                    << "Mnu_Historique";
    }
    void lettresDesMenus()
    {
        QFETCH(QString, touches);
        QFETCH(QString, menu);
        QFETCH(QString, entree);
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        activer(b);
        // The entries are reached but do nothing: only the menu bar tells which was chosen. (The
        // bar's entry without a menu, plugged to nothing here, tells the bar through its signal.)
        for (QAction* a : b.main->findChildren<QAction*>()) {
            if (a->objectName() != QLatin1String("Mnu_Cluster"))
                a->blockSignals(true);
        }
        QSignalSpy choisie(b.main->menuBar(), &QMenuBar::triggered);
        QTest::keyClick(b.l("Ind_A"), touches.at(0).toLatin1(), Qt::AltModifier);
        if (!menu.isEmpty()) {
            QWidget* ouvert = QApplication::activePopupWidget();
            QVERIFY(ouvert);
            QCOMPARE(ouvert->objectName(), menu);
            for (int i = 1; i < touches.size(); ++i)
                QTest::keyClick(QApplication::activePopupWidget(), touches.at(i).toLatin1());
        }
        QCOMPARE(choisie.size(), 1);
        QCOMPARE(choisie.at(0).at(0).value<QAction*>()->objectName(), entree);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // F10 opens the first menu of the bar, from wherever the focus is.
    void f10()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        activer(b);
        QTest::keyClick(b.l("Ind_A"), Qt::Key_F10);
        QWidget* ouvert = QApplication::activePopupWidget();
        QVERIFY(ouvert);
        QCOMPARE(ouvert->objectName(), QString("Mnu_Fichier"));
        QCOMPARE(b.main->menuBar()->activeAction(), b.w<QMenu>("Mnu_Fichier")->menuAction());
        QTest::keyClick(ouvert, Qt::Key_Escape);
    }

    // Alt and the letter of a button presses it.
    void lettresDesBoutons()
    {
        Banc b;
        b.station("F1ABC", { kMontre });
        b.demarrer();
        int recherches = 0;
        QObject::connect(b.main->entree(Main::Entree::Rechercher), &QAction::triggered, [&] { ++recherches; });
        activer(b);
        // A button pressed by its letter shows itself pressed for a moment, then acts.
        QTest::keyClick(b.l("Ind_A"), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(recherches, 1);
        QTest::keyClick(b.l("Ind_A"), Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Insertion QSO"));
        b.taper(b.l("Ind_A"), "f5");
        QTest::keyClick(b.l("Ind_A"), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(b.l("Ind_A")->text(), QString());
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Saisie QSO"));
        b.taper(b.l("Ind_A"), "f5xyz");
        finirLaSaisie(b, "93001A");
        b.messages.answerNext(false);
        QTest::keyClick(b.w("Valide_A"), Qt::Key_V, Qt::AltModifier);
        QTRY_COMPARE(b.messages.questions, QStringList({ QString::fromUtf8("Voulez vous enregistrer ces données ?") }));
        b.messages.answerNext(false);
        QTest::keyClick(b.l("Ind_A"), Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(b.messages.questions.size(), 2);
        QCOMPARE(b.messages.questions.at(1), QString("Voulez vous Supprimer ce QSO ?"));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kMontre }));
    }

    // Enter (either key) and F2 on a line of the list open its modification, as a double click.
    void editerAuClavier_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier);
    }
    void editerAuClavier()
    {
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        Banc b;
        b.station("F1ABC", { kMontre, kAutre, kTroisieme });
        b.demarrer();
        b.liste()->setFocus();
        QTest::keyClick(b.liste(), Qt::Key_Up);
        QTest::keyClick(b.liste(), Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Modification QSO"));
        QVERIFY(b.main->modifQso());
        QCOMPARE(b.l("Ind_A")->text(), QString("F6NEW"));
        QCOMPARE(b.focus(), b.l("Ind_A"));
        QVERIFY(b.w("Valide_A")->isEnabled());
        QVERIFY(b.messages.shown.isEmpty());
    }
    void editerListeVideAuClavier()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        b.liste()->setFocus();
        QTest::keyClick(b.liste(), Qt::Key_F2);
        QCOMPARE(b.messages.shown, QStringList({ "Cliquez sur une ligne pour l'editer" }));
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Saisie QSO"));
    }

    // Reached by Enter, a field that holds text has it selected whole: what is typed replaces
    // it ("57" over "599" gives "57"). The abbey name keeps its caret after "B.", to be
    // completed. The whole modified line is compared: only what was typed changes (the mode
    // brings its reports, as it was changed).
    void texteRemplace_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("ligneAttendue");
        const auto l = [](const QString& prenom, const QString& dpt, const QString& date, const QString& heure,
                          const QString& mode, const QString& rst, const QString& rste) {
            return ligne("F6OLD", dpt, prenom, "75002B", date, heure, mode, "7.0 Mhz", rst, rste, "B. ABBAYE", true);
        };
        QTest::newRow("first name") << "Prenom_A"
                                    << "paul" << l("PAUL", "75", "03/02/13", "09:30", "CW", "599", "579");
        QTest::newRow("department") << "Dpt_A"
                                    << "76" << l("LUC", "76", "03/02/13", "09:30", "CW", "599", "579");
        QTest::newRow("date") << "Date_A"
                              << "04/02/13" << l("LUC", "75", "04/02/13", "09:30", "CW", "599", "579");
        QTest::newRow("time") << "Heure_A"
                              << "10:45" << l("LUC", "75", "03/02/13", "10:45", "CW", "599", "579");
        QTest::newRow("mode") << "Mode_A"
                              << "ssb" << l("LUC", "75", "03/02/13", "09:30", "SSB", "59", "59");
        QTest::newRow("report received") << "RST_A"
                                         << "57" << l("LUC", "75", "03/02/13", "09:30", "CW", "57", "579");
        QTest::newRow("report sent") << "RSTE_A"
                                     << "559" << l("LUC", "75", "03/02/13", "09:30", "CW", "599", "559");
    }
    void texteRemplace()
    {
        QFETCH(QString, champ);
        QFETCH(QString, tape);
        QFETCH(QString, ligneAttendue);
        Banc b;
        b.station("F1ABC", { kMontre });
        b.demarrer();
        b.cliquer(0, true);
        for (const char* nom : { "Ind_A", "Prenom_A", "Ref_A", "Dpt_A", "Date_A", "Heure_A", "Mode_A", "RST_A",
                                 "RSTE_A", "Rem_A", "QSL_A" }) {
            QCOMPARE(b.focus(), b.w(nom));
            if (champ == QLatin1String(nom))
                b.taper(b.w(nom), tape);
            if (QLatin1String(nom) == QLatin1String("Rem_A"))
                QCOMPARE(b.l("Rem_A")->selectedText(), QString());
            b.entree(nom);
        }
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        QCOMPARE(b.messages.shown, QStringList({ QString::fromUtf8("Voulez vous enregistrer ces données ?") }));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ ligneAttendue }));
    }

    // In a new SSB QSO, "57" typed over the default "59" of each report gives 57.
    void cinquanteSeptSurCinquanteNeuf()
    {
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        b.taper(b.l("Ind_A"), "q9abc");
        b.entree("Ind_A");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "93001A");
        b.entree("Dpt_A");
        b.entree("Mode_A");
        for (const char* nom : { "RST_A", "RSTE_A" }) {
            QCOMPARE(b.l(nom)->text(), QString("59"));
            b.taper(b.w(nom), "57");
            QCOMPARE(b.l(nom)->text(), QString("57"));
            b.entree(nom);
        }
        b.entree("Rem_A");
        b.entree("QSL_A");
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        QCOMPARE(b.fichierLog("F1ABC"),
                 crlf({ ligne("Q9ABC", "93", "", "93001A", "12/05/14", "14:05", "SSB", "1.8 Mhz", "57", "57", "A.",
                              false) }));
    }

    // Ctrl+B goes to the band with its text selected; a band typed as its bare number is the
    // list entry of that band, stored by its position; any other text stays as typed.
    void bandeAuClavier_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("bande");
        QTest::addColumn<QString>("position");
        QTest::newRow("14") << "14"
                            << "14 Mhz"
                            << "4";
        QTest::newRow("144") << "144"
                             << "144 Mhz"
                             << "10";
        QTest::newRow("7") << "7"
                           << "7.0 Mhz"
                           << "2";
        QTest::newRow("7.0") << "7.0"
                             << "7.0 Mhz"
                             << "2";
        QTest::newRow("1.8") << "1.8"
                             << "1.8 Mhz"
                             << "0";
        QTest::newRow("wavelength, kept as typed") << "40m"
                                                   << "40M"
                                                   << "-1";
    }
    void bandeAuClavier()
    {
        QFETCH(QString, tape);
        QFETCH(QString, bande);
        QFETCH(QString, position);
        Banc b;
        b.station("F1ABC", {});
        b.reglages.ecrire(Reglage::BandeUtilisee, "6", "F1ABC");
        b.demarrer();
        activer(b);
        QCOMPARE(b.c("Bande_A")->currentText(), QString("21 Mhz"));
        QTest::keyClick(b.l("Ind_A"), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(b.focus(), b.c("Bande_A"));
        b.taper(b.c("Bande_A"), tape);
        QTest::keyClick(b.c("Bande_A"), Qt::Key_Return);
        QCOMPARE(b.c("Bande_A")->currentText(), bande);
        QCOMPARE(b.reglages.lire(Reglage::BandeUtilisee, "F1ABC"), position);
        QCOMPARE(b.focus(), b.l("Ind_A"));
        QVERIFY(b.messages.shown.isEmpty());
    }

    // "14" typed for the band is 14 Mhz for the check of an abbey already contacted on the band.
    void bandeNueEtDejaContacte()
    {
        const QString sur14
            = ligne("F6OLD", "93", "", "93001A", "12/05/14", "09:30", "SSB", "14 Mhz", "59", "59", "A.", false);
        Banc b;
        b.station("F1ABC", { sur14 });
        b.demarrer();
        activer(b);
        QTest::keyClick(b.l("Ind_A"), Qt::Key_B, Qt::ControlModifier);
        b.taper(b.c("Bande_A"), "14");
        QTest::keyClick(b.c("Bande_A"), Qt::Key_Return);
        b.taper(b.l("Ind_A"), "f5xyz");
        b.entree("Ind_A");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "93001A");
        QCOMPARE(b.messages.shown,
                 QStringList({ QString::fromUtf8("93001A Abbaye deja contactée le 12/05/14 sur 14 Mhz") }));
    }
};

QTEST_MAIN(TestMainClavier)
#include "tst_main_clavier.moc"
