// The spots window under a busy node, as the operator feels it: the main window and "Spots DID"
// are shown over a log of 9,999 QSOs, a node on 127.0.0.1 sends 200 spot lines a second, and a
// key is typed into Ind_A ten times a second. The figures are the processor time this process
// spends while the node talks (as a share of one core) and the time from each key to the paint
// of Ind_A, beside the same keys typed while the node is silent.
//
// The node is this program started again ("--noeud <seconds>"), so that its own work is not
// counted. Every line it sends is a spot of its own line of the list (a distinct reference and
// band, or a distinct call sign), so the run checks that each one reached the list, in order.
// Each repetition starts from the same log, in a new folder, with a new window.
//
//   vyr_bench_spots_flot [seconds] [repetitions]     (20 s and 3 repetitions by default)

#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/reseau/QtNoeudCluster.h"
#include "spots/ListeSpots.h"
#include "ui/Main.h"
#include "ui/Spots_DID.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kLignesParSeconde = 200;
constexpr int kLignesParPaquet = 10; // a packet every 50 ms
constexpr int kSilenceMs = 3000; // keys typed while the node is silent, before the flood

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

[[noreturn]] void echec(const char* quoi)
{
    std::fprintf(stderr, "FAILED: %s\n", quoi);
    std::fflush(stderr);
    std::exit(1);
}

// Call sign of the i-th line: distinct for every line.
QString indicatif(int i)
{
    return QStringLiteral("Q%1X").arg(i);
}

// The i-th spot line. Four lines in five name a reference, all distinct, over the departments
// and numbers the log holds (so the statuses vary); the fifth names none.
QByteArray ligneSpot(int i, const QString& heure)
{
    static const qint64 khz[] = { 1830, 3650, 7080, 10120, 14250, 18120, 21300, 24940, 28500, 50150, 144300, 432200 };
    QString commentaire = QStringLiteral("CQ CQ up 2");
    if (i % 5 != 4) {
        const int dpt = 1 + i % 95;
        const int num = 1 + (i / 95) % 199;
        const QChar lettre(u'A' + (i / (95 * 199)) % 3);
        commentaire
            = QStringLiteral("DID %1%2%3 CW")
                  .arg(dpt == 20 ? QStringLiteral("2A") : QStringLiteral("%1").arg(dpt, 2, 10, QLatin1Char('0')))
                  .arg(num, 3, 10, QLatin1Char('0'))
                  .arg(lettre);
    }
    return QStringLiteral("DX de F5ABC:   %1.0  %2 %3   %4Z JN18\r\n")
        .arg(khz[i % 12], 8)
        .arg(indicatif(i).leftJustified(12))
        .arg(commentaire.leftJustified(30), heure)
        .toLatin1();
}

// The node: a login prompt, the prompt after the call, nothing for "sh/dx 30", then after a
// silence 200 lines a second for the given time, then silence again.
int noeud(int secondes)
{
    QTcpServer serveur;
    if (!serveur.listen(QHostAddress::LocalHost))
        return 1;
    std::printf("%d\n", serveur.serverPort());
    std::fflush(stdout);
    QPointer<QTcpSocket> client;
    int envoyees = 0;
    const int total = secondes * kLignesParSeconde;
    QTimer flot;
    flot.setTimerType(Qt::PreciseTimer);
    flot.setInterval(1000 * kLignesParPaquet / kLignesParSeconde);
    QObject::connect(&flot, &QTimer::timeout, [&] {
        if (!client)
            return;
        const QString heure = QDateTime::currentDateTimeUtc().toString(QStringLiteral("HHmm"));
        QByteArray paquet;
        for (int k = 0; k < kLignesParPaquet && envoyees < total; ++k)
            paquet += ligneSpot(envoyees++, heure);
        client->write(paquet);
        if (envoyees >= total)
            flot.stop();
    });
    QObject::connect(&serveur, &QTcpServer::newConnection, [&] {
        client = serveur.nextPendingConnection();
        client->write("Welcome\r\nlogin: ");
        QObject::connect(client, &QTcpSocket::readyRead, client, [&] {
            const QByteArray recu = client->readAll();
            if (recu.contains("F1SPO"))
                client->write("F1SPO de NODE dxspider >");
            if (recu.contains("sh/dx 30"))
                QTimer::singleShot(kSilenceMs, [&] { flot.start(); });
        });
        QObject::connect(client, &QTcpSocket::disconnected, qApp, &QCoreApplication::quit);
    });
    return QCoreApplication::exec();
}

class Muet : public vyr::IMessages
{
public:
    void inform(const QString& texte) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(texte));
        echec("the program showed a message");
    }
    bool ask(const QString& texte) override
    {
        inform(texte);
        return false;
    }
};

// Notes the time from each key posted to the field until the field's next paint.
class Frappe : public QObject
{
public:
    explicit Frappe(QLineEdit* champ)
        : m_champ(champ)
    {
        champ->installEventFilter(this);
    }
    // One key, typed as the window system would deliver it; 'A' and Backspace in turn, so that
    // the field stays short and paints each time.
    void taper()
    {
        if (m_attente)
            return; // the previous key has not painted yet: it is still being timed
        const bool efface = !m_champ->text().isEmpty();
        const int touche = efface ? Qt::Key_Backspace : Qt::Key_A;
        const QString texte = efface ? QString() : QStringLiteral("A");
        m_depuis.start();
        m_attente = true;
        QCoreApplication::postEvent(m_champ, new QKeyEvent(QEvent::KeyPress, touche, Qt::NoModifier, texte));
        QCoreApplication::postEvent(m_champ, new QKeyEvent(QEvent::KeyRelease, touche, Qt::NoModifier, texte));
    }
    std::vector<double> prendre()
    {
        std::vector<double> v;
        v.swap(m_ms);
        return v;
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (m_attente && e->type() == QEvent::Paint) {
            m_attente = false;
            m_ms.push_back(m_depuis.nsecsElapsed() / 1e6);
        }
        return QObject::eventFilter(objet, e);
    }

private:
    QLineEdit* m_champ;
    QElapsedTimer m_depuis;
    bool m_attente = false;
    std::vector<double> m_ms;
};

double centile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

struct Resultat
{
    double cpuPourcent = 0;
    double murS = 0;
    int lignes = 0;
    std::vector<double> repos;
    std::vector<double> flot;
};

Resultat mesurer(const QByteArray& journal, int secondes)
{
    QProcess noeudProcessus;
    noeudProcessus.start(QCoreApplication::applicationFilePath(),
                         { QStringLiteral("--noeud"), QString::number(secondes) });
    if (!noeudProcessus.waitForReadyRead(10000))
        echec("the node did not start");
    const QByteArray port = noeudProcessus.readLine().trimmed();

    QTemporaryDir dossier;
    const QString indicatifStation = QStringLiteral("F1SPO");
    vyr::SettingsStore reglages(QDir(dossier.path()).filePath(QStringLiteral("reglages.ini")));
    reglages.ecrire(vyr::Reglage::IndicatifStation, indicatifStation);
    reglages.ecrire(vyr::Reglage::ServeurSpots, QStringLiteral("127.0.0.1:") + QString::fromLatin1(port));
    QFile f(QDir(dossier.path()).filePath(indicatifStation + QStringLiteral("_DID.log")));
    if (!f.open(QIODevice::WriteOnly) || f.write(journal) != journal.size())
        echec("the log could not be written");
    f.close();
    Muet messages;
    vyr::SystemClock horloge;
    vyr::Session session(dossier.path(), reglages, messages, horloge);
    // Every spot is shown, so that every line can be checked.
    session.ecrireStation(vyr::Reglage::FiltreSpots, QStringLiteral("2"));
    vyr::LogStore log(session);
    Resultat r;
    const int total = secondes * kLignesParSeconde;
    const int attendues = std::min(total, vyr::ListeSpots::kLignesMax);
    {
        vyr::Main fenetre(session, log);
        fenetre.demarrer();
        fenetre.show();
        if (log.lignes().size() != 9999)
            echec("the log was not loaded");
        auto* spots
            = new vyr::Spots_DID(session, log, std::make_unique<vyr::QtNoeudCluster>(), vyr::DelaisSpots(), &fenetre);
        spots->show();
        auto* table = spots->findChild<QTableView*>(QStringLiteral("Liste_Spots"));
        auto* champ = fenetre.findChild<QLineEdit*>(QStringLiteral("Ind_A"));
        if (!table || !champ)
            echec("a control is missing");
        QAbstractItemModel* modele = table->model();

        Frappe frappe(champ);
        QTimer touches;
        touches.setInterval(100);
        QObject::connect(&touches, &QTimer::timeout, [&] { frappe.taper(); });
        touches.start();

        QElapsedTimer mur;
        double cpuDebut = 0;
        bool debut = false;
        QTimer veille;
        veille.setInterval(20);
        QElapsedTimer limite;
        limite.start();
        QObject::connect(&veille, &QTimer::timeout, [&] {
            const int n = modele->rowCount();
            if (!debut && n > 0) {
                debut = true;
                r.repos = frappe.prendre();
                cpuDebut = cpuMs();
                mur.start();
            }
            if (n >= attendues) {
                r.cpuPourcent = 100.0 * (cpuMs() - cpuDebut) / mur.elapsed();
                r.murS = mur.elapsed() / 1000.0;
                r.flot = frappe.prendre();
                r.lignes = n;
                // The loop left without closing the windows: quit() would ask the window to
                // close, and the keys typed make an entry under way that it asks about.
                QCoreApplication::exit(0);
            }
            if (limite.elapsed() > (secondes + 30) * 1000LL) {
                std::fprintf(stderr, "%d rows of %d\n", n, attendues);
                echec("lines were lost");
            }
        });
        veille.start();
        QApplication::exec();
        touches.stop();
        veille.stop();
        QCoreApplication::processEvents();

        // Every line is there, newest first, the last one sent on top.
        if (modele->rowCount() != attendues)
            echec("the list does not hold one line per line sent");
        if (modele->index(0, 2).data().toString() != indicatif(total - 1))
            echec("the last line sent is not on top");
        QStringList heures;
        for (int row = 0; row < modele->rowCount(); ++row)
            heures << modele->index(row, 0).data().toString();
        for (int row = 1; row < heures.size(); ++row) {
            if (heures.at(row) > heures.at(row - 1))
                echec("the list is out of order");
        }
        delete spots;
    }
    noeudProcessus.waitForFinished(5000);
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && QByteArray(argv[1]) == "--noeud") {
        QCoreApplication app(argc, argv);
        return noeud(QByteArray(argv[2]).toInt());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int secondes = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    const int repetitions = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 3;

    // The same log for every repetition: 9,999 QSOs over the departments and numbers the node's
    // references use, so that its spots are new abbeys, new bands, to confirm or confirmed.
    QStringList lignes;
    for (int i = 0; i < 9999; ++i) {
        vyr::Ligne_QSO::Valeurs v;
        const int dpt = 1 + (i * 7) % 95;
        v.ind = QStringLiteral("F%1AB").arg(i % 10);
        v.dpt = dpt == 20 ? QStringLiteral("2a") : QStringLiteral("%1").arg(dpt, 2, 10, QLatin1Char('0'));
        v.ref = v.dpt.toUpper() + QStringLiteral("%1").arg(1 + (i * 13) % 199, 3, 10, QLatin1Char('0'))
            + QChar(u'A' + i % 3);
        v.date = QDate(2010, 1, 1).addDays(i / 3).toString(QStringLiteral("dd/MM/yy"));
        v.heure = QStringLiteral("12:00");
        v.mode = QStringLiteral("CW");
        v.bande = vyr::bandes().at(i % 12);
        v.rst = QStringLiteral("599");
        v.rste = v.rst;
        v.rem = QStringLiteral("A.");
        v.qsl = i % 2 == 0;
        lignes << vyr::Ligne_QSO::formater(v);
    }
    const QByteArray journal = vyr::TextFile::joinLines(lignes);

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("Spots window under a node sending %d lines/s for %d s, log of 9,999 QSO, filter \"Tous les "
                "spots\", a key typed into Ind_A every 100 ms\n",
                kLignesParSeconde, secondes);
    std::printf("%-6s %8s %8s %7s %12s %12s %12s %12s %12s\n", "run", "lines", "wall s", "cpu %", "idle p50 ms",
                "idle p95 ms", "flood p50 ms", "flood p95 ms", "flood max ms");
    std::vector<double> cpu, p95;
    for (int i = 0; i < repetitions; ++i) {
        const Resultat r = mesurer(journal, secondes);
        cpu.push_back(r.cpuPourcent);
        p95.push_back(centile(r.flot, 0.95));
        std::printf("%-6d %8d %8.1f %7.1f %12.2f %12.2f %12.2f %12.2f %12.2f\n", i + 1, r.lignes, r.murS, r.cpuPourcent,
                    centile(r.repos, 0.5), centile(r.repos, 0.95), centile(r.flot, 0.5), centile(r.flot, 0.95),
                    centile(r.flot, 1.0));
        std::fflush(stdout);
    }
    std::printf("median over the runs: cpu %.1f %% of a core, key to paint p95 %.2f ms\n", centile(cpu, 0.5),
                centile(p95, 0.5));
    return 0;
}
