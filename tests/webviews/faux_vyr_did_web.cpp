// A stand-in for VYR_DID_web, for the tests of the logbook's side: it behaves as the variable
// VYR_FAUX_WEB says, and talks the same lines as the real one.
//   prete        window shown; tells its arguments and band 5; answers "montrer"; leaves when its
//                input closes
//   sortie3      leaves with code 3 before any window (the engine refused to start)
//   abort        crashes before any window
//   prete-abort  window shown, then crashes
//   prete-fin    window shown, then closed by the operator (leaves with code 0)
#include "webviews/ProtocoleWeb.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void envoyer(const QByteArray& ligne)
{
    std::fwrite(ligne.constData(), 1, size_t(ligne.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    const QByteArray conduite = qgetenv("VYR_FAUX_WEB");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);

    if (conduite == "sortie3")
        return 3;
    if (conduite == "abort")
        std::abort();
    envoyer(vyr::ProtocoleWeb::lignePrete());
    if (conduite == "prete-abort")
        std::abort();
    if (conduite == "prete-fin")
        return 0;
    envoyer(vyr::ProtocoleWeb::ligneMessage(QStringLiteral("arguments : ") + arguments.join(QLatin1Char('|'))));
    envoyer(vyr::ProtocoleWeb::ligneBande(5));
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        if (vyr::ProtocoleWeb::lire(QByteArray::fromStdString(ligne)).sorte == vyr::ProtocoleWeb::Ligne::Sorte::Montrer)
            envoyer(vyr::ProtocoleWeb::ligneMessage(QStringLiteral("montrer")));
    }
    return 0;
}
