// ADIF import: what the operator waits for between "Importer un fichier ADIF…" and the list of
// the new log, beside the floor of the same run (reading the ADIF file and writing the new log
// with a flush to disk).
#include "Bench.h"

#include "export/Adif.h"
#include "import/ImportAdif.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "ui/Import_ADIF.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>
#include <unistd.h>

using namespace vyr;
using namespace vyr::bench;

namespace {

// Messages are counted, never shown, while timing.
class MessagesMuets : public IMessages
{
public:
    void inform(const QString&) override { ++montres; }
    bool ask(const QString&) override { return true; }
    int montres = 0;
};

struct Contexte
{
    QString dossier;
    std::unique_ptr<SettingsStore> reglages;
    MessagesMuets messages;
    SystemClock horloge;
    std::unique_ptr<Session> session;
    std::unique_ptr<LogStore> log;
    QByteArray logAvant; // the 9,999-QSO log
    QString cheminAdif; // the ADIF file of the records
    QByteArray logApres; // the log the import writes (for the floor)

    Contexte(const QString& racine, int records)
    {
        dossier = QDir(racine).filePath(QStringLiteral("import%1").arg(records));
        QDir().mkpath(dossier);
        reglages = std::make_unique<SettingsStore>(QDir(dossier).filePath(QStringLiteral("DID.ini")));
        session = std::make_unique<Session>(dossier, *reglages, messages, horloge);
        session->setIndicatif(QStringLiteral("F1BEN"));
        logAvant = TextFile::joinLines(genererLog(9999, session->cheminLog()));
        // The records: another station's log of the same years, through the program's own export,
        // so that they fall between the QSOs of the log.
        const QByteArray adi
            = Adif::fichier(QStringLiteral("F9AUTRE"), TextFile::joinLines(genererLog(records, {}, 7)));
        cheminAdif = QDir(dossier).filePath(QStringLiteral("autre.adi"));
        TextFile::remplacer(cheminAdif, adi, QString());
        log = std::make_unique<LogStore>(*session);
        remettre();
        LectureAdif lecture;
        lireFichierAdif(*session, cheminAdif, &lecture);
        importerAdif(*session, *log, lecture);
        TextFile::lireOctets(session->cheminLog(), &logApres, &erreur);
        remettre();
    }
    // The 9,999-QSO log again, and no first-name list.
    void remettre()
    {
        TextFile::remplacer(session->cheminLog(), logAvant, QString());
        QFile::remove(QDir(dossier).filePath(QStringLiteral("Liste_Prenom.txt")));
        log->Charger_Log();
    }
    void plancher()
    {
        QByteArray adi;
        TextFile::lireOctets(cheminAdif, &adi, &erreur);
        QFile f(QDir(dossier).filePath(QStringLiteral("plancher.bin")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(logApres);
            f.flush();
            ::fsync(f.handle());
        }
    }
    int erreur = 0;
};

std::vector<Mesure> mesures(const QString& racine)
{
    std::vector<Mesure> out;
    for (int n : { 10000, 100000 }) {
        auto c = std::make_shared<Contexte>(racine, n);
        const QString taille = QStringLiteral("%1 records into 9 999 QSO").arg(n);
        const int repetitions = n > 10000 ? 5 : 11;
        // Read the file, check every record against the log, rewrite the log whole with a flush,
        // reload the list, update the first-name list.
        out.push_back({ QStringLiteral("read + import ") + taille, [c] { c->remettre(); },
                        [c] {
                            LectureAdif lecture;
                            lireFichierAdif(*c->session, c->cheminAdif, &lecture);
                            importerAdif(*c->session, *c->log, lecture);
                        },
                        [c] { c->plancher(); }, repetitions });
        // The parts of the import, alone, to see where its time goes.
        auto octets = std::make_shared<QByteArray>();
        TextFile::lireOctets(c->cheminAdif, octets.get(), &c->erreur);
        auto lecture = std::make_shared<LectureAdif>(lireAdif(*octets));
        out.push_back({ QStringLiteral("  part: lireAdif on the bytes, %1 records").arg(n),
                        {},
                        [octets] { (void)lireAdif(*octets); },
                        {},
                        repetitions });
        out.push_back({ QStringLiteral("  part: preparer against 9 999 QSO, %1 records").arg(n),
                        {},
                        [c, lecture] { (void)ImportAdif::preparer(*lecture, c->log->lignes(), nullptr); },
                        {},
                        repetitions });
        // Read the file and show the preview, painted.
        out.push_back({ QStringLiteral("read + preview shown ") + taille,
                        {},
                        [c] {
                            LectureAdif lecture;
                            lireFichierAdif(*c->session, c->cheminAdif, &lecture);
                            Import_ADIF fenetre(*c->session, *c->log, QStringLiteral("autre.adi"), std::move(lecture));
                            fenetre.show();
                            fenetre.repaint();
                            QCoreApplication::processEvents();
                        },
                        {},
                        repetitions });
    }
    return out;
}

const Inscription inscription("import", mesures);

} // namespace
