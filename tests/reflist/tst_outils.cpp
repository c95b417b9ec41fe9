// The name refresh as the menu runs it, with its progress dialog over a window.
#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "reflist/ChangementsListe.h"
#include "ui/Changements_Liste.h"
#include "ui/OutilsOuvrages.h"

#include <QListView>
#include <QPushButton>

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

using namespace vyr;

class TestOutils : public QObject
{
    Q_OBJECT
private slots:
    void majNomsAvecProgression_data();
    void majNomsAvecProgression();
    void changementsEnregistres();
};

void TestOutils::majNomsAvecProgression_data()
{
    // True seeds the reference list so the refresh can run; false leaves it out so the refresh has
    // to fail.
    QTest::addColumn<bool>("liste");
    QTest::newRow("list on disk: log rewritten") << true;
    QTest::newRow("no list: log untouched") << false;
}

void TestOutils::majNomsAvecProgression()
{
    QFETCH(bool, liste);
    vyr::test::TestFolder dossier;
    vyr::test::TestFolder configuration;
    // The settings file lives in its own folder, apart from the data folder the session works in.
    SettingsStore reglages(configuration.file("DID.ini"));
    vyr::test::ScriptedMessages boites;
    vyr::test::FixedClock horloge;
    Session session(dossier.path(), reglages, boites, horloge);
    session.setIndicatif("F1ABC");
    LogStore journal(session);
    const QByteArray avant = vyr::test::dataFile("reflist/F1ABC_DID.log");
    dossier.write("F1ABC_DID.log", avant);
    if (liste)
        dossier.write("Liste_Ouvrages.csv", vyr::test::dataFile("reflist/Liste_Ouvrages.csv"));
    // A shown window that serves as the parent of the progress dialog.
    QWidget fenetre;
    fenetre.show();
    QSignalSpy selection(&journal, &LogStore::selectionnerLigne);

    // The return value has to follow the presence of the list: true with it, false without it.
    QCOMPARE(majNomsOuvragesAvecProgression(session, journal, &fenetre), liste);

    // Without a list, the log keeps the exact bytes it had before the call.
    QCOMPARE(dossier.read("F1ABC_DID.log"), liste ? vyr::test::dataFile("reflist/F1ABC_DID_attendu.log") : avant);
    QCOMPARE(selection.size(), liste ? 1 : 0);
    QCOMPARE(boites.shown.size(), 1);
    // Exactly one message in both cases; it is the success text only when the list was present.
    QCOMPARE(boites.shown.first() == "Mise à jour du nom des ouvrages términée", liste);
}

// The window of a new list's changes shows the comparison and saves exactly its lines, in the
// log's character set with CR LF, under the day's name.
void TestOutils::changementsEnregistres()
{
    vyr::test::TestFolder dossier;
    vyr::test::TestFolder configuration;
    SettingsStore reglages(configuration.file("DID.ini"));
    vyr::test::ScriptedMessages boites;
    // The fixed date, 15 March 2026, gives the "_15_03_26" suffix of the saved file name: day,
    // month, and two-digit year.
    vyr::test::FixedClock horloge(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
    Session session(dossier.path(), reglages, boites, horloge);
    session.setIndicatif("F1ABC");
    // The old list has 29015 and 22012. The new one keeps only 22012, under another name. The
    // expected outcome is no addition, one change and one removal.
    const ListeOuvrages ancienne
        = ListeOuvrages::depuisLignes({ "Rev 041", "29015;Landévennec;Abbaye;", "22012;Léhon;Abbaye;" });
    const ListeOuvrages nouvelle = ListeOuvrages::depuisLignes({ "Rev 042", "22012;Léhon;Prieuré;" });
    // The fifth argument is left empty, and the last section of the saved text counts 0.
    const ChangementsListe c = ChangementsListe::comparer("Rev 041", ancienne, "Rev 042", nouvelle, {});

    Changements_Liste fenetre(session, c);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    auto* liste = fenetre.findChild<QListView*>();
    QVERIFY(liste);
    // The view shows one row for each line of the comparison, the same lines that get saved.
    QCOMPARE(liste->model()->rowCount(), c.lignes().size());
    // Row 6 is the seventh line of the saved text: the title, the counts, a blank line, the
    // additions heading, a blank line, the changes heading, then this change.
    QCOMPARE(liste->model()->index(6, 0).data().toString(),
             QString("  22012  Abbaye de Léhon  devient  Prieuré de Léhon"));
    // The save button is found by its object name, "Enregistrer".
    fenetre.findChild<QPushButton*>("Enregistrer")->click();

    QCOMPARE(boites.shown, QStringList { "Fichier enregistré sous le nom : Changements_Liste_Ouvrages_15_03_26.txt" });
    QCOMPARE(dossier.read("Changements_Liste_Ouvrages_15_03_26.txt"),
             QByteArray("Liste des ouvrages : Rev 042 remplace Rev 041\r\n"
                        "0 abbaye ajout\xe9"
                        "e, 1 nom chang\xe9, 1 r\xe9"
                        "f\xe9rence retir\xe9"
                        "e\r\n\r\n"
                        "Abbayes ajout\xe9"
                        "es (0)\r\n\r\n"
                        "Noms chang\xe9s (1)\r\n"
                        "  22012  Abbaye de L\xe9hon  devient  Prieur\xe9 de L\xe9hon\r\n\r\n"
                        "R\xe9"
                        "f\xe9rences retir\xe9"
                        "es (1)\r\n"
                        "  29015  Abbaye de Land\xe9vennec\r\n\r\n"
                        "QSO du journal dont la r\xe9"
                        "f\xe9rence n'est plus dans la liste (0)\r\n"));
}

QTEST_MAIN(TestOutils)
#include "tst_outils.moc"
