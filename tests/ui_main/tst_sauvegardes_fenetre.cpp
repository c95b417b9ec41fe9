// The undo and restore entries of the "Fichier" menu, Ctrl+Z, and the restore window, driven
// through the real widgets.
#include "Banc.h"

#include "ui/Restaurer_Sauvegarde.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QStringListModel>

using namespace vyr;
using namespace vyr::test;

namespace {

// Row 0 of the list: a confirmed QSO (last argument true) on 7.0 Mhz, written first so it survives
// every delete these tests make.
const QString kPremier
    = ligne("F6OLD", "75", "PAUL", "75002B", "03/02/13", "09:30", "CW", "7.0 Mhz", "599", "579", "B.", true);
// Row 1 and the last line of the log: the QSO that supprimerSecond deletes, that Ctrl+Z brings
// back at row 1, and that the restore window lists only in the older backup.
const QString kSecond
    = ligne("F5ABC", "93", "JEAN", "93001A", "12/03/14", "10:15", "SSB", "14 Mhz", "59", "59", "A.", false);

// A started main window on a log of two QSOs, shown and active so that its shortcuts work.
struct BancSauvegardes : Banc
{
    // Writes the two-line log for F1ABC before demarrer opens it. The window is shown and made
    // active because Ctrl+Z is sent to the application's focus widget; qFatal stops the whole run
    // rather than let shortcut checks fail for the wrong reason. Startup messages are cleared so
    // each test sees only its own.
    BancSauvegardes()
    {
        station("F1ABC", { kPremier, kSecond });
        demarrer();
        main->show();
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main.get()))
            qFatal("the main window is not active");
        messages.clear();
    }
    // Deletes the second QSO through the list and the delete button.
    void supprimerSecond()
    {
        // cliquer(1) chooses kSecond, the button deletes it, and the messages of that delete are
        // dropped so the next check starts from an empty list.
        cliquer(1);
        QTest::mouseClick(w<QPushButton>("Annule_Saisie"), Qt::LeftButton);
        messages.clear();
    }
    // Sent to whatever widget holds focus, as a real key press would be, so the same call reaches
    // either the window's shortcut or a field's own undo.
    void ctrlZ() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
    // The log's raw bytes, compared whole: an undo or restore must give the file back exactly,
    // line endings included.
    QByteArray octets() const { return fichierLog("F1ABC"); }
};

} // namespace

class TestSauvegardesFenetre : public QObject
{
    Q_OBJECT
private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void entriesAtTheEndOfFichier()
    {
        BancSauvegardes b;
        const QList<QAction*> actions = b.w<QMenu>("Mnu_Fichier")->actions();
        // Mnu_Annuler must be second to last and Mnu_Restaurer last; the '&' mnemonic markers are
        // removed so only the visible words are compared.
        QCOMPARE(actions.at(actions.size() - 2)->objectName(), QString("Mnu_Annuler"));
        QCOMPARE(actions.at(actions.size() - 2)->text().remove('&'),
                 QString("Annuler la dernière modification du journal"));
        QCOMPARE(actions.at(actions.size() - 2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(actions.last()->objectName(), QString("Mnu_Restaurer"));
        QCOMPARE(actions.last()->text().remove('&'), QString("Restaurer une sauvegarde…"));
    }

    // After a delete the panel waits for a call sign: Ctrl+Z names the change, undoes it, and the
    // list and panel are as after any change.
    void ctrlZUndoesTheLastChange()
    {
        BancSauvegardes b;
        const QByteArray avant = b.octets();
        b.supprimerSecond();
        QCOMPARE(b.liste()->model()->rowCount(), 1);
        QCOMPARE(QApplication::focusWidget(), b.l("Ind_A"));
        // The question names the kind of change, the call sign and the date; afterwards the bytes
        // equal those before the delete and the restored QSO is selected at row 1.
        b.ctrlZ();
        QCOMPARE(b.messages.shown, QStringList { "Annuler la suppression du QSO F5ABC du 12/03/14 ?" });
        QCOMPARE(b.octets(), avant);
        QCOMPARE(b.liste()->model()->rowCount(), 2);
        QCOMPARE(b.liste()->currentIndex().row(), 1);
        QCOMPARE(b.l("Ind_A")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), b.l("Ind_A"));
        // The undo is undone the same way.
        b.messages.clear();
        // The undo is itself a change: a second Ctrl+Z asks to undo it and deletes kSecond again,
        // leaving one row.
        b.ctrlZ();
        QCOMPARE(b.messages.shown, QStringList { "Annuler l'annulation de la suppression du QSO F5ABC du 12/03/14 ?" });
        QCOMPARE(b.liste()->model()->rowCount(), 1);
    }

    // A QSO saved from the panel, then undone: the list selects its last line as after any change
    // of the log, the saved QSO's line no longer chosen.
    void undoAfterASaveFromThePanel()
    {
        BancSauvegardes b;
        const QByteArray avant = b.octets();
        b.saisir("Ind_A", "q9abc");
        b.saisir("Prenom_A", "jean");
        b.saisir("Ref_A", "93001a");
        b.entree("Dpt_A");
        b.entree("Mode_A");
        b.entree("RST_A");
        b.entree("RSTE_A");
        b.entree("Rem_A");
        b.entree("QSL_A");
        // Return on Valide_A saves after the scripted yes; the new QSO becomes row 2 and the panel
        // waits again on Ind_A.
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        QCOMPARE(b.messages.shown, QStringList { "Voulez vous enregistrer ces données ?" });
        QCOMPARE(b.liste()->model()->rowCount(), 3);
        QCOMPARE(b.liste()->currentIndex().row(), 2);
        QCOMPARE(b.focus(), b.l("Ind_A"));
        b.messages.clear();
        // Undoing the save restores the file byte for byte; the selection goes to the last line,
        // kSecond, not to the row the saved QSO held.
        b.ctrlZ();
        QCOMPARE(b.octets(), avant);
        QCOMPARE(b.liste()->model()->rowCount(), 2);
        QCOMPARE(b.liste()->currentIndex().row(), 1);
        QCOMPARE(b.main->ligneChoisie(), Ligne_Liste::depuis(kSecond, 2));
    }

    // While a call sign is being typed Ctrl+Z belongs to the field; the menu entry is refused while
    // a QSO is being modified.
    void notWhileAQsoIsBeingTyped()
    {
        BancSauvegardes b;
        b.supprimerSecond();
        const QByteArray apres = b.octets();
        b.taper(b.l("Ind_A"), "F5X");
        b.ctrlZ();
        QCOMPARE(b.messages.shown, QStringList());
        QVERIFY(b.l("Ind_A")->text() != QString("F5X")); // the field's own undo
        QCOMPARE(b.octets(), apres);

        b.cliquer(0, true); // edit the first QSO
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Modification QSO"));
        // Triggered directly, so shortcut routing plays no part: while Mode_Aff shows a
        // modification the undo is refused with a message and the file stays as it was.
        b.w<QAction>("Mnu_Annuler")->trigger();
        QCOMPARE(b.messages.shown,
                 QStringList { "Un QSO est en cours de saisie : enregistrez-le, ou effacez la saisie (« Annuler "
                               "saisie en cours »), puis recommencez." });
        QCOMPARE(b.octets(), apres);
    }

    void restoreWindowShowsTheDifferencesAndRestores()
    {
        BancSauvegardes b;
        const QByteArray avant = b.octets();
        b.supprimerSecond();
        // One minute between steps so the backups carry distinct times: 15:05:30 before the
        // delete, 15:06:30 before the add, and 15:07:30 for the copy the restore makes.
        b.horloge.advance(60);
        QVERIFY(b.log->Ajouter_QSO(
            ligne("F9NEW", "93", "", "93001A", "13/03/14", "08:00", "SSB", "14 Mhz", "59", "59", "", false)));
        const QByteArray actuel = b.octets();
        b.horloge.advance(60);
        b.messages.clear();

        Restaurer_Sauvegarde fenetre(*b.session, *b.log, b.main.get());
        auto* liste = fenetre.findChild<QListWidget*>("Liste_Sauvegardes");
        // Newest first; each entry gives its time, the QSO count of that backup and the change it
        // preceded.
        QCOMPARE(liste->count(), 2);
        QCOMPARE(liste->item(0)->text(),
                 QString("12/05/2014 à 15:06:30   1 QSO   avant l'ajout du QSO F9NEW du 13/03/14"));
        QCOMPARE(liste->item(1)->text(),
                 QString("12/05/2014 à 15:05:30   2 QSO   avant la suppression du QSO F5ABC du 12/03/14"));
        auto lignes = [&](const char* nom) {
            return qobject_cast<QStringListModel*>(fenetre.findChild<QListView*>(nom)->model())->stringList();
        };
        auto titre = [&](const char* nom) { return fenetre.findChild<QLabel*>(nom)->text(); };
        // Row 0 holds kPremier only and the log kPremier and F9NEW, so nothing is only in the
        // backup. Row 1 holds both original QSOs, so kSecond and F9NEW each appear on one side.
        QCOMPARE(liste->currentRow(), 0);
        QCOMPARE(lignes("Seulement_Sauvegarde"), QStringList());
        QCOMPARE(lignes("Seulement_Journal"), QStringList { b.log->lignes().constLast() });
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(liste->currentRow(), 1);
        QCOMPARE(titre("Titre_Seulement_Sauvegarde"), QString("QSO de la sauvegarde absents du journal : 1"));
        QCOMPARE(lignes("Seulement_Sauvegarde"), QStringList { kSecond });
        QCOMPARE(titre("Titre_Seulement_Journal"), QString("QSO du journal absents de la sauvegarde : 1"));
        QCOMPARE(lignes("Seulement_Journal"), QStringList { b.log->lignes().constLast() });

        // The first question is answered no and the log is untouched; the second click is answered
        // yes, so the same question is recorded twice.
        b.messages.answerNext(false);
        QTest::mouseClick(fenetre.findChild<QPushButton*>("Restaurer"), Qt::LeftButton);
        QCOMPARE(b.octets(), actuel);
        QTest::mouseClick(fenetre.findChild<QPushButton*>("Restaurer"), Qt::LeftButton);
        QCOMPARE(b.messages.questions,
                 QStringList(2,
                             "Restaurer la sauvegarde du 12/05/2014 à 15:05:30 ?\nLe journal actuel est d'abord "
                             "sauvegardé : cette restauration pourra être annulée."));
        QCOMPARE(fenetre.result(), int(QDialog::Accepted));
        QCOMPARE(b.octets(), avant);
        // Before being replaced, the current log is copied under Sauvegardes with a name built
        // from the station and the clock's time at the restore.
        QCOMPARE(b.dossier.read("Sauvegardes/F1ABC_DID_2014-05-12_15-07-30.log"), actuel);
        QCOMPARE(b.liste()->model()->rowCount(), 2);
        QCOMPARE(b.liste()->currentIndex().row(), 1);
    }

    // The menu entry opens the window over the main window; after the restore the panel is reset.
    void restoreFromTheMenu()
    {
        BancSauvegardes b;
        const QByteArray avant = b.octets();
        b.supprimerSecond();
        bool vue = false;
        // trigger() returns only once the modal window closes, so the checks and the click are
        // queued to run inside its event loop; vue proves they ran.
        QTimer::singleShot(0, [&] {
            auto* f = b.main->findChild<Restaurer_Sauvegarde*>("Restaurer_Sauvegarde");
            QVERIFY(f && f->isModal() && f->isVisible());
            QCOMPARE(f->windowTitle(), QString("Restaurer une sauvegarde"));
            vue = true;
            QTest::mouseClick(f->findChild<QPushButton*>("Restaurer"), Qt::LeftButton);
        });
        b.w<QAction>("Mnu_Restaurer")->trigger();
        QVERIFY(vue);
        // The restore brings back the original log and resets the panel: Ind_A empty, Ref_A
        // disabled.
        QCOMPARE(b.octets(), avant);
        QCOMPARE(b.liste()->model()->rowCount(), 2);
        QCOMPARE(b.l("Ind_A")->text(), QString());
        QVERIFY(!b.l("Ref_A")->isEnabled());
    }
};

QTEST_MAIN(TestSauvegardesFenetre)
#include "tst_sauvegardes_fenetre.moc"
