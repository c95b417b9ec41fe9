#pragma once

// The real program started as a new process on the folders of a test home, with the dynamic
// loader naming every library it loads (LD_DEBUG), at start and by a later dlopen: for the tests
// that check what start-up maps.
#include "TestFolder.h"
#include "logstore/LigneQso.h"
#include "logstore/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace vyr::test {

struct Lancement
{
    int code = -1;
    QByteArray sortie;
    QStringList chemins; // every library loaded, with its path
    QStringList noms; // the same, file names only, sorted, once each
};

// A station F1TST with one QSO; the radio on (the model given) or off.
inline void preparerStation(vyr::test::TestFolder& maison, int modeleRadio = 0)
{
    SettingsStore reglages(maison.file("config") + "/VYR_DID/DID.ini");
    reglages.ecrire(Reglage::IndicatifStation, "F1TST");
    if (modeleRadio > 0) {
        reglages.ecrire(Reglage::RadioActive, "Oui");
        reglages.ecrire(Reglage::RadioModele, QString::number(modeleRadio));
    }
    QVERIFY(reglages.synchroniser());
    QVERIFY(QDir().mkpath(maison.file("donnees") + "/VYR_DID"));
    Ligne_QSO::Valeurs v;
    v.ind = "F5ABC";
    v.dpt = "75";
    v.ref = "75001A";
    v.date = "01/02/15";
    v.heure = "10:00";
    v.mode = "SSB";
    v.bande = "14 Mhz";
    maison.write("donnees/VYR_DID/F1TST_DID.log", (Ligne_QSO::formater(v) + "\r\n").toLatin1());
}

inline Lancement lancer(const QString& programme, const QStringList& arguments, vyr::test::TestFolder& maison)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", maison.path());
    env.insert("XDG_CONFIG_HOME", maison.file("config"));
    env.insert("XDG_DATA_HOME", maison.file("donnees"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LD_DEBUG", "files");
    p.setProcessEnvironment(env);
    p.start(programme, arguments);
    Lancement l;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return l;
    }
    l.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.sortie = p.readAllStandardOutput();
    const QRegularExpression charge(QStringLiteral("file=(\\S+)\\s+\\[0\\];\\s+generating link map"));
    for (const QByteArray& ligne : p.readAllStandardError().split('\n')) {
        const QRegularExpressionMatch m = charge.match(QString::fromUtf8(ligne));
        if (m.hasMatch())
            l.chemins << m.captured(1);
    }
    for (const QString& chemin : std::as_const(l.chemins))
        l.noms << QFileInfo(chemin).fileName();
    l.noms.sort();
    l.noms.removeDuplicates();
    return l;
}

} // namespace vyr::test
