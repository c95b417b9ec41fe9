// ADIF import: what the operator waits for between "Importer un fichier ADIF…" and the list of
// the new log, beside the floor of the same run (reading the ADIF file and writing the new log
// with a flush to disk); the longest stall of the window's thread while a large file is read and
// checked; how soon "Annuler" stops the reading; the peak memory of reading a 500 MB file.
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
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <thread>
#include <unistd.h>

using namespace vyr;
using namespace vyr::bench;

namespace {

// Every message is checked: the one the import ends with is expected, any other stops the run.
class MessagesVerifies : public IMessages
{
public:
    void inform(const QString& t) override
    {
        if (t != attendu)
            qFatal("message: %s (expected: %s)", qPrintable(t), qPrintable(attendu));
        ++montres;
    }
    bool ask(const QString& t) override { qFatal("question: %s", qPrintable(t)); }
    QString attendu;
    int montres = 0;
};

void verifier(bool ok, const char* quoi)
{
    if (!ok)
        qFatal("%s failed", quoi);
}

QByteArray lire(const QString& chemin)
{
    QByteArray octets;
    int erreur = 0;
    verifier(TextFile::lireOctets(chemin, &octets, &erreur), "reading a file");
    return octets;
}

struct Contexte
{
    QString dossier;
    std::unique_ptr<SettingsStore> reglages;
    MessagesVerifies messages;
    SystemClock horloge;
    std::unique_ptr<Session> session;
    std::unique_ptr<LogStore> log;
    QByteArray logAvant; // the 9,999-QSO log
    QString cheminAdif; // the ADIF file of the records
    QByteArray logApres; // the log the import writes (for the floor)
    ImportAdif::Apercu apercu; // the preview of the file against the 9,999-QSO log
    int importes = 0;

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
        verifier(TextFile::remplacer(cheminAdif, adi, QString()), "writing the ADIF file");
        log = std::make_unique<LogStore>(*session);
        remettre();
        apercu = preparer();
        importes = apercu.importes;
        verifier(importes > 0, "the preview's count");
        messages.attendu = ImportAdif::bilan(apercu);
        importer(apercu);
        logApres = lire(session->cheminLog());
        verifier(TextFile::splitLines(logApres).size() == 9999 + importes, "the import's line count");
        remettre();
    }
    // The 9,999-QSO log again, and no first-name list.
    void remettre()
    {
        verifier(TextFile::remplacer(session->cheminLog(), logAvant, QString()), "restoring the log");
        QFile::remove(QDir(dossier).filePath(QStringLiteral("Liste_Prenom.txt")));
        verifier(log->Charger_Log() == LogStore::Chargement::Ok, "loading the log");
    }
    // Read the file and check every record against the log (the preview's work).
    ImportAdif::Apercu preparer()
    {
        ImportAdif::Apercu a;
        QString message;
        verifier(preparerFichierAdif(cheminAdif, log->lignes(), nullptr, &a, &message) == Preparation::Prete,
                 "reading and checking the file");
        verifier(a.nombre() > 0 && (importes == 0 || a.importes == importes), "the preview's count");
        return a;
    }
    void importer(const ImportAdif::Apercu& a)
    {
        const int avant = messages.montres;
        ImportAdif::Apercu fait;
        verifier(importerAdif(*session, *log, a, &fait), "the import");
        verifier(messages.montres == avant + 1 && fait.importes == a.importes, "the import's message");
        verifier(log->lignes().size() == 9999 + a.importes, "the list after the import");
        verifier(logApres.isEmpty() || lire(session->cheminLog()) == logApres, "the new log's bytes");
    }
    void plancher()
    {
        const QByteArray adi = lire(cheminAdif);
        verifier(!adi.isEmpty(), "the floor's read");
        QFile f(QDir(dossier).filePath(QStringLiteral("plancher.bin")));
        verifier(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "the floor's open");
        verifier(f.write(logApres) == logApres.size() && f.flush() && ::fsync(f.handle()) == 0, "the floor's write");
    }
};

// The longest gap between two ticks of a 1 ms timer on the window's thread while f runs its course
// (f returns once it is done, turning the event loop itself).
double plusLongueAttente(const std::function<void()>& f)
{
    QElapsedTimer horloge;
    horloge.start();
    qint64 dernier = horloge.nsecsElapsed();
    qint64 pire = 0;
    QTimer tic;
    tic.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tic, &QTimer::timeout, [&] {
        const qint64 t = horloge.nsecsElapsed();
        pire = qMax(pire, t - dernier);
        dernier = t;
    });
    tic.start(1);
    f();
    pire = qMax(pire, horloge.nsecsElapsed() - dernier);
    return pire / 1e6;
}

// The preview window until it shows the checked file.
void attendreApercu(Import_ADIF* fenetre)
{
    QElapsedTimer limite;
    limite.start();
    while (!fenetre->pret()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        if (limite.elapsed() > 120000)
            qFatal("the preview was never ready");
    }
}

qint64 kio(const char* cle)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no /proc/self/status");
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.startsWith(cle))
            return l.mid(qstrlen(cle)).trimmed().split(' ').first().toLongLong();
    }
    qFatal("no %s", cle);
}

std::vector<Mesure> mesures(const QString& racine)
{
    std::vector<Mesure> out;
    for (int n : { 10000, 100000 }) {
        auto c = std::make_shared<Contexte>(racine, n);
        const QString taille = QStringLiteral("%1 records into 9 999 QSO").arg(n);
        const int repetitions = n > 10000 ? 5 : 11;
        // Everything the operator waits for: the file read and checked, then "Importer" (the log
        // rewritten whole with its backup and flush, the list reloaded, the first-name list).
        const QString entier = QStringLiteral("read + check + import ") + taille;
        out.push_back({ entier + (n == 10000 ? QStringLiteral(" (goal: <= 5x the floor)") : QString()),
                        [c] { c->remettre(); }, [c] { c->importer(c->preparer()); }, [c] { c->plancher(); },
                        repetitions });
        if (n == 100000) {
            // The growth from 10,000 to 100,000 records (the ratio column).
            Mesure croissance { QStringLiteral("read + check + import: 100000 records against 10000 (ratio column; "
                                               "goal: <= 10)"),
                                {},
                                {},
                                {},
                                1 };
            croissance.valeur
                = [] { return mediane(QStringLiteral("import: read + check + import 100000 records into 9 999 QSO")); };
            croissance.valeurPlancher = [] {
                return mediane(QStringLiteral(
                    "import: read + check + import 10000 records into 9 999 QSO (goal: <= 5x the floor)"));
            };
            out.push_back(croissance);
        }
        // The parts, to see where the time goes.
        out.push_back({ QStringLiteral("  part: read + check (the preview's work), %1 records").arg(n),
                        {},
                        [c] { (void)c->preparer(); },
                        {},
                        repetitions });
        out.push_back({ QStringLiteral("  part: \"Importer\" on an unchanged log, %1 records%2")
                            .arg(n)
                            .arg(n == 10000 ? QStringLiteral(" (goal: <= 25 ms)") : QString()),
                        [c] { c->remettre(); },
                        [c] { c->importer(c->apercu); },
                        {},
                        repetitions });
        // The window: the file read off its thread, the preview shown and painted.
        out.push_back({ QStringLiteral("read + preview shown ") + taille,
                        {},
                        [c] {
                            Import_ADIF fenetre(*c->session, *c->log, c->cheminAdif);
                            fenetre.show();
                            attendreApercu(&fenetre);
                            peindreApres(&fenetre, [&] { fenetre.update(); });
                        },
                        {},
                        repetitions });
        if (n == 100000) {
            // The window's thread while the window reads and checks the file, then while "Importer"
            // rewrites the log (off the window's thread; the window then takes the new log).
            Mesure lecture { QStringLiteral("longest stall of the window's thread (ms) while reading + checking ")
                                 + taille + QStringLiteral(" (goal: <= 50)"),
                             {},
                             {},
                             {},
                             5 };
            // From the menu's answer to the painted preview (closing the window comes after).
            lecture.valeur = [c] {
                std::unique_ptr<Import_ADIF> fenetre;
                const double ms = plusLongueAttente([&] {
                    fenetre = std::make_unique<Import_ADIF>(*c->session, *c->log, c->cheminAdif);
                    fenetre->show();
                    attendreApercu(fenetre.get());
                    peindreApres(fenetre.get(), [&] { fenetre->update(); });
                });
                QElapsedTimer t;
                t.start();
                fenetre.reset();
                std::printf("  (preview closed in %.1f ms)\n", t.nsecsElapsed() / 1e6);
                return ms;
            };
            out.push_back(lecture);
            Mesure ecriture { QStringLiteral("longest stall of the window's thread (ms) during \"Importer\" ") + taille
                                  + QStringLiteral(" (goal: <= 50)"),
                              [c] { c->remettre(); },
                              {},
                              {},
                              5 };
            ecriture.valeur = [c] {
                Import_ADIF fenetre(*c->session, *c->log, c->cheminAdif);
                fenetre.show();
                attendreApercu(&fenetre);
                peindreApres(&fenetre, [&] { fenetre.update(); });
                const int avant = c->messages.montres;
                const double ms = plusLongueAttente([&] {
                    QTimer::singleShot(0,
                                       [&] { fenetre.findChild<QPushButton*>(QStringLiteral("Importer"))->click(); });
                    while (c->messages.montres == avant)
                        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
                });
                verifier(c->log->lignes().size() == 9999 + c->importes, "the window's import");
                verifier(lire(c->session->cheminLog()) == c->logApres, "the window's new log");
                return ms;
            };
            out.push_back(ecriture);
        }
    }
    return out;
}

// A file of several hundred megabytes: a general logger's export of many years, one QSO in a
// hundred an abbey's.
QString grandFichier(const QString& dossier, qint64 octetsVoulus, qint64* records)
{
    const QString chemin = QDir(dossier).filePath(QStringLiteral("grand.adi"));
    QFile f(chemin);
    verifier(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "creating the large file");
    f.write("Export\r\n<ADIF_VER:5>3.1.4<PROGRAMID:7>Carnet2<eoh>\r\n");
    QByteArray bloc;
    *records = 0;
    qint64 ecrits = 0;
    unsigned graine = 1;
    auto hasard = [&graine](unsigned borne) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % borne;
    };
    while (ecrits < octetsVoulus) {
        bloc.clear();
        while (bloc.size() < (1 << 20)) {
            const qint64 i = (*records)++;
            const QByteArray ind = "DL" + QByteArray::number(hasard(10)) + char('A' + hasard(26))
                + char('A' + hasard(26)) + char('A' + hasard(26));
            const int jour = int(i % 28) + 1, mois = int(i / 28 % 12) + 1, an = 2000 + int(i / 336 % 25);
            bloc += "<CALL:" + QByteArray::number(ind.size()) + '>' + ind;
            bloc += "<QSO_DATE:8>" + QByteArray::number(an * 10000 + mois * 100 + jour);
            bloc += "<TIME_ON:6>" + QByteArray::number(100000 + i % 90000).mid(1) + '0';
            bloc += "<BAND:3>20m<FREQ:9>14.074000<MODE:3>FT8<RST_SENT:3>-10<RST_RCVD:3>-15";
            bloc += "<GRIDSQUARE:4>JO62<NAME:4>Hans<QSL_RCVD:1>N";
            if (hasard(100) == 0) {
                const QByteArray ref = QByteArray::number(10 + hasard(85)) + QByteArray::number(100 + hasard(99)).mid(0)
                    + char('A' + hasard(3));
                bloc += "<SIG:3>DID<SIG_INFO:6>" + ref;
            } else {
                bloc += "<COMMENT:12>tnx fer qso!";
            }
            bloc += "<eor>\r\n";
        }
        verifier(f.write(bloc) == bloc.size(), "writing the large file");
        ecrits += bloc.size();
    }
    return chemin;
}

std::vector<Mesure> memoire(const QString& racine)
{
    std::vector<Mesure> out;
    auto c = std::make_shared<Contexte>(racine, 10);
    const qint64 mio = qEnvironmentVariableIntValue("VYR_BENCH_IMPORT_MIO") > 0
        ? qEnvironmentVariableIntValue("VYR_BENCH_IMPORT_MIO")
        : 500;
    auto records = std::make_shared<qint64>(0);
    auto chemin = std::make_shared<QString>();
    Mesure pointe {
        QStringLiteral("peak memory above the idle program (MiB), reading + checking a %1 MB file").arg(mio),
        {},
        {},
        {},
        1
    };
    pointe.valeur = [c, mio, records, chemin] {
        if (chemin->isEmpty())
            *chemin = grandFichier(c->dossier, mio * 1000 * 1000, records.get());
        // The peak of resident memory, counted again from here (Linux: 5 in clear_refs).
        QFile effacer(QStringLiteral("/proc/self/clear_refs"));
        verifier(effacer.open(QIODevice::WriteOnly) && effacer.write("5") == 1, "resetting the peak");
        effacer.close();
        const qint64 repos = kio("VmRSS:");
        QElapsedTimer t;
        t.start();
        ImportAdif::Apercu a;
        QString message;
        verifier(preparerFichierAdif(*chemin, c->log->lignes(), nullptr, &a, &message) == Preparation::Prete,
                 "reading the large file");
        verifier(a.nombre() == *records, "the large file's record count");
        const qint64 pic = kio("VmHWM:");
        std::printf("  (%lld records, %d to import, read and checked in %.1f s)\n", qlonglong(*records), a.importes,
                    t.elapsed() / 1000.0);
        return (pic - repos) / 1024.0;
    };
    out.push_back(pointe);
    // How soon "Annuler" stops the reading of that file in the preview.
    Mesure annuler {
        QStringLiteral("\"Annuler\" during the reading: ms until the reading has stopped"), {}, {}, {}, 5
    };
    annuler.valeur = [c, chemin] {
        QPointer<Import_ADIF> fenetre = new Import_ADIF(*c->session, *c->log, *chemin);
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->show();
        auto* barre = fenetre->findChild<QProgressBar*>(QStringLiteral("Progression"));
        QElapsedTimer limite;
        limite.start();
        while (barre->value() < 100) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            verifier(limite.elapsed() < 60000 && !fenetre->pret(), "the reading's progress");
        }
        QElapsedTimer t;
        t.start();
        fenetre->findChild<QPushButton*>(QStringLiteral("Annuler"))->click();
        // The window waits for its reading as it goes.
        delete fenetre.data();
        return t.nsecsElapsed() / 1e6;
    };
    out.push_back(annuler);
    return out;
}

const Inscription inscription("import", mesures);
const Inscription inscriptionMemoire("import-memory", memoire);

} // namespace
