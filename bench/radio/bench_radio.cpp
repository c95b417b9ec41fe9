// What the operator feels while the radio does not answer: the main window is up, the radio is
// polled through Hamlib's network model against a server on 127.0.0.1 that accepts the
// connection and never says a word (so each Hamlib call waits for its own time limit), and a
// 1 ms timer on the window's thread notes every tick. The figure is the longest gap between two
// ticks over the run: the longest time the window's thread was busy and could not have
// answered a key. Beside it, the same run with the radio off (the floor of the machine).
//
//   vyr_bench_radio [seconds]     (30 by default)

#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/hamlib/RadiosHamlib.h"
#include "radio/RadioControleur.h"
#include "ui/LiaisonRadio.h"
#include "ui/Main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class Muet : public vyr::IMessages
{
public:
    void inform(const QString&) override { }
    bool ask(const QString&) override { return true; }
};

struct Resultat
{
    double plusLongMs = 0;
    double medianeMs = 0;
    int ticks = 0;
    int auDela16 = 0; // gaps longer than 16 ms
    double silenceMs = -1; // from the start until the status says the radio does not answer
};

Resultat mesurer(bool radio, int secondes, quint16 port)
{
    QTemporaryDir dossier;
    vyr::SettingsStore reglages(QDir(dossier.path()).filePath(QStringLiteral("reglages.ini")));
    reglages.ecrire(vyr::Reglage::IndicatifStation, QStringLiteral("F1ABC"));
    reglages.ecrire(vyr::Reglage::RadioActive, radio ? QStringLiteral("Oui") : QStringLiteral("Non"));
    reglages.ecrire(vyr::Reglage::RadioModele, QStringLiteral("2"));
    reglages.ecrire(vyr::Reglage::RadioPort, QStringLiteral("127.0.0.1:%1").arg(port));
    Muet messages;
    vyr::SystemClock horloge;
    vyr::Session session(dossier.path(), reglages, messages, horloge);
    vyr::LogStore log(session);
    vyr::RadiosHamlib radios;
    vyr::RadioControleur controleur(radios); // the program's own delays
    Resultat r;
    {
        vyr::Main fenetre(session, log);
        fenetre.demarrer();
        QElapsedTimer depuis;
        depuis.start();
        QObject::connect(&controleur, &vyr::RadioControleur::statutChange, &fenetre, [&](const QString& s) {
            if (s == vyr::RadioControleur::statutSilence() && r.silenceMs < 0)
                r.silenceMs = depuis.nsecsElapsed() / 1e6;
        });
        new vyr::LiaisonRadio(fenetre, session, radios, controleur);

        std::vector<double> ecarts;
        QElapsedTimer ecart;
        ecart.start();
        QTimer tic;
        tic.setTimerType(Qt::PreciseTimer);
        tic.setInterval(1);
        // The first second (the window's first paint and layout) is left out.
        QObject::connect(&tic, &QTimer::timeout, [&] {
            const double ms = ecart.nsecsElapsed() / 1e6;
            ecart.restart();
            if (depuis.elapsed() > 1000)
                ecarts.push_back(ms);
            if (ms > 16 && depuis.elapsed() > 1000)
                ++r.auDela16;
        });
        QTimer fin;
        fin.setSingleShot(true);
        QObject::connect(&fin, &QTimer::timeout, qApp, &QCoreApplication::quit);
        tic.start();
        fin.start(secondes * 1000);
        QApplication::exec();
        tic.stop();
        r.ticks = int(ecarts.size());
        if (!ecarts.empty()) {
            r.plusLongMs = *std::max_element(ecarts.begin(), ecarts.end());
            std::sort(ecarts.begin(), ecarts.end());
            r.medianeMs = ecarts[ecarts.size() / 2];
        }
    }
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int secondes = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 30;

    // Accepts connections and never reads nor writes: a radio that does not answer.
    QTcpServer muet;
    if (!muet.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "no local port\n");
        return 1;
    }
    std::printf("Window thread over %d s, 1 ms timer ticks, main window shown, empty log\n", secondes);
    std::printf("(the first second, the window's first paint, is left out)\n");
    std::printf("%-46s %11s %10s %7s %9s %16s\n", "run", "longest ms", "median ms", "ticks", "> 16 ms",
                "silent after ms");
    const Resultat sans = mesurer(false, secondes, muet.serverPort());
    std::printf("%-46s %11.2f %10.3f %7d %9d %16s\n", "radio off (floor)", sans.plusLongMs, sans.medianeMs, sans.ticks,
                sans.auDela16, "-");
    std::fflush(stdout);
    const Resultat avec = mesurer(true, secondes, muet.serverPort());
    std::printf("%-46s %11.2f %10.3f %7d %9d %16.0f\n", "radio polled: NET rigctl, server never answers",
                avec.plusLongMs, avec.medianeMs, avec.ticks, avec.auDela16, avec.silenceMs);
    return 0;
}
