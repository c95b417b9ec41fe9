// Helper of tst_sauvegardes_arret: changes the log of station "F1KIL" in the data folder given
// first, forever, through the log store (each change with its backup): adds the line given second
// when the log has it not, deletes it when it has it... The test kills it at random moments.
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

class MessagesSortie : public vyr::IMessages
{
public:
    void inform(const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    bool ask(const QString& t) override
    {
        inform(t);
        return true;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QString ligne = QString::fromLatin1(argv[2]);
    vyr::SettingsStore reglages(QDir(dossier).filePath(QStringLiteral("DID.ini")));
    MessagesSortie messages;
    vyr::SystemClock horloge;
    vyr::Session session(dossier, reglages, messages, horloge);
    session.setIndicatif(QStringLiteral("F1KIL"));
    vyr::LogStore log(session);
    if (log.Charger_Log() != vyr::LogStore::Chargement::Ok)
        return 1;
    std::fputs("pret\n", stdout);
    std::fflush(stdout);
    for (;;) {
        const bool fait = log.lignes().contains(ligne) ? log.Supprimer_QSO(ligne) : log.Ajouter_QSO(ligne);
        if (!fait)
            return 1;
    }
}
