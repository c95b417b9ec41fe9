// The name refresh as the menu runs it, with its progress dialog over a window.
#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "ui/OutilsOuvrages.h"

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
};

void TestOutils::majNomsAvecProgression_data()
{
    QTest::addColumn<bool>("liste");
    QTest::newRow("list on disk: log rewritten") << true;
    QTest::newRow("no list: log untouched") << false;
}

void TestOutils::majNomsAvecProgression()
{
    QFETCH(bool, liste);
    vyr::test::TestFolder dossier;
    vyr::test::TestFolder configuration;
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
    QWidget fenetre;
    fenetre.show();
    QSignalSpy selection(&journal, &LogStore::selectionnerLigne);

    QCOMPARE(majNomsOuvragesAvecProgression(session, journal, &fenetre), liste);

    QCOMPARE(dossier.read("F1ABC_DID.log"), liste ? vyr::test::dataFile("reflist/F1ABC_DID_attendu.log") : avant);
    QCOMPARE(selection.size(), liste ? 1 : 0);
    QCOMPARE(boites.shown.size(), 1);
    QCOMPARE(boites.shown.first() == "Mise à jour du nom des ouvrages términée", liste);
}

QTEST_MAIN(TestOutils)
#include "tst_outils.moc"
