// A program killed at random moments while it changes the log with its backups: the log is
// always the old or the new one, every backup is one of them whole, and every line of the record
// of changes reads back whole.
#include "TestFolder.h"

#include "logstore/LigneQso.h"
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

QTEST_GUILESS_MAIN(TestSauvegardesArret)
#include "tst_sauvegardes_arret.moc"
