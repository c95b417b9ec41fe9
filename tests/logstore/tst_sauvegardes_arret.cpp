// A program killed at random moments while it changes the log with its backups: the log is
// always the old or the new one, every backup is one of them whole, and every line of the record
// of changes reads back whole.
#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include "import/ImportAdif.h"
#include "logstore/Demarrage.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Regles.h"
#include "logstore/Sauvegardes.h"
#include "logstore/TextFile.h"
#include "platform/Clock.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

using namespace vyr;
using namespace vyr::test;

class TestSauvegardesArret : public QObject
{
    Q_OBJECT
private slots:
    void killedDuringChangesLeavesOldOrNewAndWholeBackups();
    void killedAtAnInstantThenStartedAndUndone_data();
    void killedAtAnInstantThenStartedAndUndone();
    void importKilledBetweenItsTwoFilesThenStartedAgain();
};

void TestSauvegardesArret::killedDuringChangesLeavesOldOrNewAndWholeBackups()
{
    TestFolder dir;
    QStringList lignes;
    for (int i = 0; i < 3000; ++i) {
        Ligne_QSO::Valeurs v;
        v.ind = QString("F%1ABC").arg(i % 10);
        v.dpt = "93";
        v.ref = "93001A";
        v.date = "01/02/14";
        v.heure = "10:00";
        v.mode = "SSB";
        v.bande = "14 Mhz";
        v.rem = QString("ABBAYE %1").arg(i);
        lignes.append(Ligne_QSO::formater(v));
    }
    Ligne_QSO::Valeurs v;
    v.ind = "5NEW";
    v.date = "02/02/14";
    v.heure = "11:00";
    const QString nouvelle = Ligne_QSO::formater(v);
    const QByteArray ancien = TextFile::joinLines(lignes);
    const QByteArray nouveau = TextFile::joinLines(Regles::Ajouter_QSO(lignes, nouvelle));
    dir.write("F1KIL_DID.log", ancien);

    SystemClock horloge;
    const Sauvegardes sauvegardes(dir.path(), "F1KIL", horloge);
    QRandomGenerator hasard(QRandomGenerator::global()->generate());
    int arrets = 0, vuAncien = 0, vuNouveau = 0, auMilieu = 0;
    QElapsedTimer budget;
    budget.start();
    while (arrets < 40 && budget.elapsed() < 15000) {
        QProcess aide;
        aide.start(VYR_AIDE, { dir.path(), nouvelle });
        QVERIFY(aide.waitForReadyRead(10000));
        QCOMPARE(aide.readLine(), QByteArray("pret\n"));
        const int attente = int(hasard.bounded(1, 40));
        QTest::qSleep(attente);
        aide.kill();
        QVERIFY(aide.waitForFinished(10000));
        QCOMPARE(aide.exitStatus(), QProcess::CrashExit); // killed, not ended on a failure
        ++arrets;
        const QString contexte = QString("kill %1 after %2 ms").arg(arrets).arg(attente);

        const QByteArray log = dir.read("F1KIL_DID.log");
        QVERIFY2(log == ancien || log == nouveau, qPrintable(contexte));
        (log == ancien ? vuAncien : vuNouveau)++;
        const QList<Sauvegarde> liste = sauvegardes.liste();
        for (const Sauvegarde& s : liste) {
            const QByteArray b = dir.read("Sauvegardes/" + s.fichier);
            QVERIFY2(b == ancien || b == nouveau, qPrintable(contexte + " " + s.fichier));
        }
        // Every line of the record reads back whole, and the last one names a backup that is there.
        const QByteArray registre = dir.read("Sauvegardes/F1KIL_DID_Modifications.txt");
        const QList<Modification> modifications = sauvegardes.modifications();
        QCOMPARE(modifications.size(), TextFile::splitLines(registre).size());
        if (!modifications.isEmpty()) // none when killed before the first change ended
            QVERIFY2(dir.exists("Sauvegardes/" + modifications.constLast().sauvegarde), qPrintable(contexte));
        if (dir.exists("Temporaire.txt") || dir.exists("Sauvegardes/Modifications.tmp"))
            ++auMilieu;
    }
    qInfo("%d kills: %d old log, %d new log, %d in the middle of a write", arrets, vuAncien, vuNouveau, auMilieu);
    QVERIFY(arrets >= 10);
    // The kills did land in the middle of changes, and both logs were seen.
    QVERIFY(auMilieu > 0);
    QVERIFY(vuAncien > 0);
    QVERIFY(vuNouveau > 0);
}

namespace {

QString qso(const QString& ind, const QString& heure, const QString& rem)
{
    Ligne_QSO::Valeurs v;
    v.ind = ind;
    v.dpt = "93";
    v.prenom = "JEAN";
    v.ref = "93001A";
    v.date = "01/02/14";
    v.heure = heure;
    v.mode = "SSB";
    v.bande = "14 Mhz";
    v.rem = rem;
    return Ligne_QSO::formater(v);
}

// The program as the operator starts it on that folder: what a start does to the files, then the
// log of station F1KIL, with the messages scripted (every question answered Yes).
struct Poste
{
    SettingsStore reglages;
    ScriptedMessages messages;
    FixedClock horloge { QDateTime(QDate(2026, 12, 12), QTime(17, 31, 7), Qt::UTC), 3600 };
    Session session;
    LogStore log;
    explicit Poste(const TestFolder& dir)
        : reglages(dir.file("DID.ini"))
        , session(dir.path(), reglages, messages, horloge)
        , log(session)
    {
        const Demarrage::Preparation p = Demarrage::preparer(dir.path(), dir.file("DID.ini"));
        if (!p.refus.isEmpty())
            qFatal("start refused: %s", qPrintable(p.refus));
        session.setIndicatif("F1KIL");
        log.Charger_Log();
    }
};

void arreter(const QStringList& arguments)
{
    tuerALInstant(VYR_ARRET, arguments);
}

// The record and the log agree, and every backup is named by the record.
void verifierAccord(const TestFolder& dir)
{
    SystemClock horloge;
    const Sauvegardes s(dir.path(), "F1KIL", horloge);
    const QList<Modification> m = s.modifications();
    QVERIFY(!m.isEmpty());
    const QString log = dir.file("F1KIL_DID.log");
    QVERIFY(m.constLast().laisse(EtatFichier::de(log), dir.read("F1KIL_DID.log")));
    QStringList nommees, sauvegardes;
    for (const Modification& x : m)
        nommees.append(x.sauvegarde);
    for (const Sauvegarde& x : s.liste())
        sauvegardes.append(x.fichier);
    QCOMPARE(sauvegardes, nommees);
}

} // namespace

// The change killed at each instant of its way, then the program started again: the log is the
// old or the new one, the record names exactly the changes that were made, and undo goes back
// one named change at a time, never taking away one it did not name.
void TestSauvegardesArret::killedAtAnInstantThenStartedAndUndone_data()
{
    QTest::addColumn<QString>("instant");
    QTest::addColumn<bool>("logNouveau");
    QTest::addColumn<bool>("prenomNouveau");
    QTest::addColumn<bool>("orpheline"); // a backup no line names, before the start
    QTest::newRow("after the backup, before the record line") << "apres-link::1" << false << false << true;
    // The first names and the record line are flushed together, and the names renamed after:
    // the line is there when the names change.
    QTest::newRow("after the first name and the record line, before the rename")
        << "apres-rename:Liste_Prenom.txt:1" << false << true << false;
    QTest::newRow("after the record line, before the rename")
        << "avant-rename:F1KIL_DID.log:1" << false << true << false;
    QTest::newRow("after the rename, before the change ends")
        << "apres-rename:F1KIL_DID.log:1" << true << true << false;
}

void TestSauvegardesArret::killedAtAnInstantThenStartedAndUndone()
{
    QFETCH(QString, instant);
    QFETCH(bool, logNouveau);
    QFETCH(bool, prenomNouveau);
    QFETCH(bool, orpheline);
    TestFolder dir;
    const QString b = qso("F5BBB", "10:01", "ABBAYE B");
    // The modification keeps the line's length: only a size would not tell the logs apart.
    const QString bModifiee = qso("F5BBB", "10:01", "ABBAYE C");
    const QByteArray l0 = crlf({ qso("F5AAA", "10:00", "ABBAYE A"), b });
    dir.write("F1KIL_DID.log", l0);
    const QByteArray prenoms0 = crlf({ "F5BBB        93 JEAN" });
    dir.write("Liste_Prenom.txt", prenoms0);
    const QString a = qso("F5ADD", "11:00", "AJOUT A");
    QByteArray l1;
    {
        Poste p(dir);
        QVERIFY(p.log.Ajouter_QSO(a));
        l1 = dir.read("F1KIL_DID.log");
    }
    const QByteArray l2 = crlf({ qso("F5AAA", "10:00", "ABBAYE A"), bModifiee, a });
    QCOMPARE(l2.size(), l1.size());

    arreter({ dir.path(), instant, "modifier", b, bModifiee, "F5BBB        93 PAUL" });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(dir.read("F1KIL_DID.log"), logNouveau ? l2 : l1);
    QCOMPARE(dir.read("Liste_Prenom.txt"), prenomNouveau ? crlf({ "F5BBB        93 PAUL" }) : prenoms0);
    {
        SystemClock horloge;
        const Sauvegardes s(dir.path(), "F1KIL", horloge);
        QCOMPARE(s.liste().size() - s.modifications().size(), orpheline ? 1 : 0);
    }

    Poste p(dir);
    verifierAccord(dir);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(p.log.lignes(), TextFile::splitLines(logNouveau ? l2 : l1));
    const QString c = qso("F5CCC", "12:00", "AJOUT C");
    QVERIFY(p.log.Ajouter_QSO(c));
    p.horloge.advance(1);
    QVERIFY(p.log.annulerDerniereModification());
    QCOMPARE(dir.read("F1KIL_DID.log"), logNouveau ? l2 : l1);
    p.horloge.advance(1);
    QVERIFY(p.log.annulerDerniereModification());
    QCOMPARE(dir.read("F1KIL_DID.log"), logNouveau ? l1 : l0);
    QCOMPARE(p.messages.questions,
             QStringList({ "Annuler l'ajout du QSO F5CCC du 01/02/14 ?",
                           logNouveau ? "Annuler la modification du QSO F5BBB du 01/02/14 ?"
                                      : "Annuler l'ajout du QSO F5ADD du 01/02/14 ?" }));
    QCOMPARE(p.messages.shown, p.messages.questions);
    verifierAccord(dir);
}

// The import writes the first names first, then the log: killed between the two, the log is the
// old one and the names are there; started again, the same import brings the QSOs in and every
// name stays. Its undo then takes its names back with its QSOs.
void TestSauvegardesArret::importKilledBetweenItsTwoFilesThenStartedAgain()
{
    TestFolder dir;
    const QByteArray avant = dataFile("import/F4IMP_DID.log");
    const QByteArray prenomsAvant = dataFile("import/Liste_Prenom.txt");
    const QByteArray prenomsApres = dataFile("import/Liste_Prenom_attendu.txt");
    dir.write("F1KIL_DID.log", avant);
    dir.write("Liste_Prenom.txt", prenomsAvant);
    dir.write("Liste_Ouvrages.csv", dataFile("import/Liste_Ouvrages.csv"));
    const QString adif = QStringLiteral(VYR_TESTDATA "/import/Carnet_export.adi");

    arreter({ dir.path(), "apres-rename:Liste_Prenom.txt:1", "importer", adif });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(dir.read("F1KIL_DID.log"), avant);
    QCOMPARE(dir.read("Liste_Prenom.txt"), prenomsApres);

    Poste p(dir);
    // The backup the import took before it was cut short is the log itself: the start removed it.
    QCOMPARE(p.log.sauvegardes().liste().size(), 0);
    LectureAdif lecture;
    QVERIFY(lireFichierAdif(p.session, adif, &lecture));
    QVERIFY(importerAdif(p.session, p.log, lecture));
    QCOMPARE(dir.read("F1KIL_DID.log"), dataFile("import/F4IMP_DID_attendu.log"));
    QCOMPARE(dir.read("Liste_Prenom.txt"), prenomsApres);
    QCOMPARE(p.messages.shown, QStringList { "6 QSO importés, 8 ignorés" });
    verifierAccord(dir);
}

QTEST_GUILESS_MAIN(TestSauvegardesArret)
#include "tst_sauvegardes_arret.moc"
