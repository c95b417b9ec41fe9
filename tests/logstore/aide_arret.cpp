// Helper of tst_sauvegardes_arret: one change of the log of station "F1KIL" in the data folder
// given first, through the program's own code, stopped at the instant given second (see
// ArretA.h) for the test to kill it there:
//   aide_arret <folder> <instant> modifier <old line> <new line> <first-name record>
//   aide_arret <folder> <instant> importer <ADIF file>
#include "ArretA.h"

#include "import/ImportAdif.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    vyr::test::arretA(argv[2]);
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QString action = QString::fromLatin1(argv[3]);
    vyr::SettingsStore reglages(QDir(dossier).filePath(QStringLiteral("DID.ini")));
    vyr::test::MessagesSortie messages;
    vyr::SystemClock horloge;
    vyr::Session session(dossier, reglages, messages, horloge);
    session.setIndicatif(QStringLiteral("F1KIL"));
    vyr::LogStore log(session);
    if (log.Charger_Log() != vyr::LogStore::Chargement::Ok)
        return 1;
    bool fait = false;
    if (action == QLatin1String("modifier") && argc == 7) {
        fait = log.Modifier_QSO(QString::fromLatin1(argv[5]), QString::fromLatin1(argv[4]),
                                QString::fromLatin1(argv[6]));
    } else if (action == QLatin1String("importer") && argc == 5) {
        vyr::LectureAdif lecture;
        fait = vyr::lireFichierAdif(session, QString::fromLocal8Bit(argv[4]), &lecture)
            && vyr::importerAdif(session, log, lecture);
    } else {
        return 2;
    }
    // The instant was never met: the test fails on this.
    std::fputs(fait ? "fini\n" : "echec\n", stdout);
    return fait ? 0 : 1;
}
