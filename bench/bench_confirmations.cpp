// Confirmations: what the operator waits for between "Importer des confirmations ADIF…" (the
// file chosen) and the preview shown, then for the rewrite that sets the marks, each beside its
// floor in the same run: reading the ADIF file; writing the new log with a flush to disk.
#include "Bench.h"

#include "export/AdifStandard.h"
#include "import/Confirmations.h"
#include "import/ImportAdif.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "ui/Confirmations_ADIF.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

using namespace vyr;
using namespace vyr::bench;

namespace {

struct Contexte
{
    QString dossier;
    std::unique_ptr<SettingsStore> reglages;
    vyr::bench::MessagesMuets messages;
    SystemClock horloge;
    std::unique_ptr<Session> session;
    std::unique_ptr<LogStore> log;
    QByteArray logAvant;
    QByteArray logApres;
    QString cheminAdif;

    Contexte(const QString& racine, int qsos, int records)
    {
        dossier = QDir(racine).filePath(QStringLiteral("confirmations%1").arg(qsos));
        QDir().mkpath(dossier);
        reglages = std::make_unique<SettingsStore>(QDir(dossier).filePath(QStringLiteral("DID.ini")));
        session = std::make_unique<Session>(dossier, *reglages, messages, horloge);
        session->setIndicatif(QStringLiteral("F1BEN"));
        // Unconfirmed QSOs, so that every record finds work to do.
        QStringList lignes = genererLog(qsos, {});
        for (QString& l : lignes)
            l = l.left(106) + QLatin1Char(' ');
        logAvant = TextFile::joinLines(lignes);
        // The records: a general logbook's export of QSOs spread over the log, each with its card.
        QStringList confirmes;
        const int pas = qMax(1, qsos / records);
        for (int i = 0; i < lignes.size() && confirmes.size() < records; i += pas)
            confirmes.append(lignes.at(i).left(106) + QLatin1Char('*'));
        AdifStandard::Options o;
        o.indicatifStation = QStringLiteral("F1BEN");
        cheminAdif = QDir(dossier).filePath(QStringLiteral("confirmations.adi"));
        TextFile::remplacer(cheminAdif, AdifStandard::fichier(confirmes, o), QString());
        log = std::make_unique<LogStore>(*session);
        remettre();
        LectureAdif lecture;
        lireFichierAdif(*session, cheminAdif, &lecture);
        confirmerAdif(*log, lecture, Confirmations::kFenetreParDefaut);
        int erreur = 0;
        TextFile::lireOctets(session->cheminLog(), &logApres, &erreur);
        remettre();
    }
    void remettre()
    {
        TextFile::remplacer(session->cheminLog(), logAvant, QString());
        log->Charger_Log();
    }
};

std::vector<Mesure> mesures(const QString& racine)
{
    std::vector<Mesure> out;
    for (int qsos : { 9999, 99999 }) {
        const int records = qsos > 10000 ? 10000 : 1000;
        auto c = std::make_shared<Contexte>(racine, qsos, records);
        const QString taille = QStringLiteral("%1 confirmations against %2 QSO").arg(records).arg(qsos);
        out.push_back({ QStringLiteral("file chosen -> preview shown and painted, ") + taille,
                        {},
                        [c] {
                            LectureAdif lecture;
                            lireFichierAdif(*c->session, c->cheminAdif, &lecture);
                            Confirmations_ADIF fenetre(*c->log, QStringLiteral("confirmations.adi"),
                                                       std::move(lecture));
                            montrerEtPeindre(&fenetre);
                        },
                        [c] {
                            QByteArray octets;
                            int erreur = 0;
                            TextFile::lireOctets(c->cheminAdif, &octets, &erreur);
                        },
                        7 });
        auto lecture = std::make_shared<LectureAdif>();
        lireFichierAdif(*c->session, c->cheminAdif, lecture.get());
        out.push_back({ QStringLiteral("  part: matching alone, ") + taille,
                        {},
                        [c, lecture] {
                            (void)Confirmations::preparer(*lecture, c->log->lignes(), Confirmations::kFenetreParDefaut);
                        },
                        {},
                        7 });
        // "Confirmer": matched again on the log as read, the log backed up, rewritten whole with
        // a flush, the list reloaded.
        out.push_back({ QStringLiteral("Confirmer: one rewrite of the log, ") + taille, [c] { c->remettre(); },
                        [c, lecture] { confirmerAdif(*c->log, *lecture, Confirmations::kFenetreParDefaut); },
                        [c] { plancherFichier(c->dossier, c->logApres); }, 7 });
    }
    return out;
}

const Inscription inscription("confirmations", mesures);

} // namespace
