// Confirmations: what the operator waits for between "Importer des confirmations ADIF…" (the
// file chosen) and the preview shown, then for the rewrite that sets the marks, each beside its
// floor in the same run. The preview's floor: the ADIF file's bytes read, then a plain QDialog
// with a QListView (the preview's kind of list) over a model of as many rows, each the same
// constant text, of the preview's size, shown and painted; timed in turn with the preview, run
// after run, so that both meet the same load. The preview is timed with the log's index already
// made (a second preview of the same log, or the same bytes loaded again) and, on another line,
// with the log changed just before (its index made anew). The preview and its floor are left open
// when their time is taken: closing them is the operator's later act, done before the next run.
// The rewrite's floor: writing the new
// log with a flush to disk, read back and checked. The rewrite of the "QSL à recevoir" window
// is timed the same way. Every result is checked: the preview's counts, the log's bytes after
// the marks, the list.
#include "Bench.h"

#include "export/AdifStandard.h"
#include "import/Confirmations.h"
#include "import/ImportAdif.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "ui/Confirmations_ADIF.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <memory>

using namespace vyr;
using namespace vyr::bench;

namespace {

// The counts told once the marks are set are the only message expected: any other (a refused
// rewrite) stops the benchmark, so that a failure is never timed as a quick one.
class MessagesBilan : public IMessages
{
public:
    QString attendu; // the beginning of the counts
    int bilans = 0;
    void inform(const QString& t) override
    {
        if (attendu.isEmpty() || !t.startsWith(attendu))
            qFatal("message: %s", qPrintable(t));
        ++bilans;
    }
    bool ask(const QString& t) override
    {
        qFatal("question: %s", qPrintable(t));
        return false;
    }
};

void verifier(bool reussi, const char* quoi)
{
    if (!reussi)
        qFatal("%s failed", quoi);
}

// As many rows as the preview, each the same text, worked out once.
class ModeleNu : public QAbstractListModel
{
public:
    ModeleNu(int lignes, QObject* parent)
        : QAbstractListModel(parent)
        , m_lignes(lignes)
        , m_texte(120, QLatin1Char('x'))
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_lignes; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return index.isValid() && role == Qt::DisplayRole ? QVariant(m_texte) : QVariant();
    }

private:
    int m_lignes;
    QString m_texte;
};

// The floor of showing the preview: a plain dialog of that size whose list holds that many rows,
// shown and painted.
std::unique_ptr<QWidget> fenetreNue(int lignes, QSize taille)
{
    auto fenetre = std::make_unique<QDialog>();
    auto* liste = new QListView(fenetre.get());
    liste->setUniformItemSizes(true);
    liste->setModel(new ModeleNu(lignes, liste));
    (new QVBoxLayout(fenetre.get()))->addWidget(liste);
    fenetre->resize(taille);
    montrerEtPeindre(fenetre.get());
    return fenetre;
}

struct Contexte
{
    QString dossier;
    std::unique_ptr<SettingsStore> reglages;
    MessagesBilan messages;
    SystemClock horloge;
    std::unique_ptr<Session> session;
    std::unique_ptr<LogStore> log;
    QByteArray logAvant;
    QByteArray logAutre; // logAvant with another remark on its second QSO, which no record confirms
    bool autre = false;
    QByteArray logApres;
    QString cheminAdif;
    QStringList confirmes; // the log lines the records confirm, as the log holds them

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
        QStringList autres = lignes;
        autres[1].replace(Ligne_QSO::Rem.debut - 1, 1,
                          autres.at(1).at(Ligne_QSO::Rem.debut - 1) == QLatin1Char('Z') ? QStringLiteral("Y")
                                                                                        : QStringLiteral("Z"));
        logAutre = TextFile::joinLines(autres);
        // The records: a general logbook's export of QSOs spread over the log, each with its card.
        QStringList exportes;
        const int pas = qMax(1, qsos / records);
        for (int i = 0; i < lignes.size() && exportes.size() < records; i += pas) {
            confirmes.append(lignes.at(i));
            exportes.append(lignes.at(i).left(106) + QLatin1Char('*'));
        }
        verifier(confirmes.size() == records, "the records");
        // The log once they are set: those lines marked, nothing else changed.
        QStringList marquees = lignes;
        for (int i = 0, k = 0; i < lignes.size() && k < records; i += pas, ++k)
            marquees[i] = lignes.at(i).left(106) + QLatin1Char('*');
        logApres = TextFile::joinLines(marquees);
        messages.attendu = QStringLiteral("%1 QSO confirmés, 0 déjà confirmés, 0 sans QSO correspondant").arg(records);
        AdifStandard::Options o;
        o.indicatifStation = QStringLiteral("F1BEN");
        cheminAdif = QDir(dossier).filePath(QStringLiteral("confirmations.adi"));
        verifier(TextFile::remplacer(cheminAdif, AdifStandard::fichier(exportes, o), QString()), "the ADIF file");
        log = std::make_unique<LogStore>(*session);
    }
    // The window a timed run left open (the preview or its floor): the operator closes it later,
    // so its closing is not timed; it is closed before the next run.
    std::unique_ptr<QWidget> ouverte;
    void remettre()
    {
        ouverte.reset();
        verifier(TextFile::remplacer(session->cheminLog(), logAvant, QString()), "restore");
        verifier(log->Charger_Log() == LogStore::Chargement::Ok, "Charger_Log");
        messages.bilans = 0;
    }
    // The log changed since the last preview: the other of the two logs loaded.
    void changer()
    {
        ouverte.reset();
        autre = !autre;
        verifier(TextFile::remplacer(session->cheminLog(), autre ? logAutre : logAvant, QString()), "change");
        verifier(log->Charger_Log() == LogStore::Chargement::Ok, "Charger_Log");
        messages.bilans = 0;
    }
    // The log holds the marks, and the counts were told once.
    void verifierMarques(bool fait, int bilans)
    {
        verifier(fait, "the rewrite");
        QByteArray octets;
        int erreur = 0;
        verifier(TextFile::lireOctets(session->cheminLog(), &octets, &erreur) && octets == logApres, "the marks");
        verifier(TextFile::joinLines(log->lignes()) == logApres, "the list");
        verifier(messages.bilans == bilans, "the counts");
    }
};

std::vector<Mesure> mesures(const QString& racine)
{
    std::vector<Mesure> out;
    const QString objectif = QStringLiteral(" [objectif ≤ 5×]");
    for (int qsos : { 9999, 99999 }) {
        const int records = qsos > 10000 ? 10000 : 1000;
        auto c = std::make_shared<Contexte>(racine, qsos, records);
        const QString taille = QStringLiteral("%1 confirmations against %2 QSO").arg(records).arg(qsos);
        const QString bilan = c->messages.attendu;
        // The preview's size, for its floor.
        c->remettre();
        QSize tailleApercu;
        {
            QList<Confirmations::Demande> demandes;
            verifier(Confirmations::lireFichier(*c->session, c->cheminAdif, &demandes), "Confirmations::lireFichier");
            Confirmations_ADIF fenetre(*c->log, QStringLiteral("confirmations.adi"), std::move(demandes));
            montrerEtPeindre(&fenetre);
            tailleApercu = fenetre.size();
        }
        const auto montrerApercu = [c, bilan] {
            QList<Confirmations::Demande> demandes;
            verifier(Confirmations::lireFichier(*c->session, c->cheminAdif, &demandes), "Confirmations::lireFichier");
            auto fenetre = std::make_unique<Confirmations_ADIF>(*c->log, QStringLiteral("confirmations.adi"),
                                                                std::move(demandes));
            montrerEtPeindre(fenetre.get());
            auto* etiquette = fenetre->findChild<QLabel*>(QStringLiteral("Label_Bilan"));
            verifier(etiquette && etiquette->text().startsWith(bilan), "the preview");
            c->ouverte = std::move(fenetre);
        };
        const auto lireFichier = [c] {
            QByteArray octets;
            int erreur = 0;
            verifier(TextFile::lireOctets(c->cheminAdif, &octets, &erreur) && !octets.isEmpty(), "read the ADIF file");
        };
        const auto plancher = [c, lireFichier, records, tailleApercu] {
            lireFichier();
            c->ouverte = fenetreNue(records, tailleApercu);
        };
        const QString nomPlancher
            = QStringLiteral(" (floor: the file's bytes read, then a plain QDialog with a QListView "
                             "over as many constant rows, of the preview's size, shown and "
                             "painted), ");
        Mesure chaud { QStringLiteral("file chosen -> preview shown and painted, the log's index already made")
                           + nomPlancher + taille + objectif,
                       [c] { c->remettre(); }, montrerApercu, plancher, 7 };
        chaud.alterner = true;
        out.push_back(chaud);
        Mesure froid { QStringLiteral("file chosen -> preview shown and painted, the log changed just before")
                           + nomPlancher + taille + objectif,
                       [c] { c->changer(); }, montrerApercu, plancher, 7 };
        froid.alterner = true;
        out.push_back(froid);
        out.push_back({ QStringLiteral("  part: reading the file, ") + taille, {}, lireFichier, {}, 7 });
        auto demandes = std::make_shared<QList<Confirmations::Demande>>();
        verifier(Confirmations::lireFichier(*c->session, c->cheminAdif, demandes.get()), "Confirmations::lireFichier");
        out.push_back({ QStringLiteral("  part: reading what the records ask for, ") + taille,
                        {},
                        [c, records] {
                            QList<Confirmations::Demande> demandes;
                            verifier(Confirmations::lireFichier(*c->session, c->cheminAdif, &demandes)
                                         && demandes.size() == records,
                                     "Confirmations::lireFichier");
                        },
                        {},
                        7 });
        out.push_back({ QStringLiteral("  part: matching alone, the log's index already made, ") + taille,
                        [c] { c->remettre(); },
                        [c, demandes, records] {
                            const ApercuPrepare a
                                = preparerApercu(*c->log, *demandes, Confirmations::kFenetreParDefaut);
                            verifier(a.apercu.confirmes == records, "the matching");
                        },
                        {},
                        7 });
        out.push_back({ QStringLiteral("  part: the log's index made anew, ") + taille,
                        [c] { c->changer(); },
                        [c] { verifier(Confirmations::indexDuJournal(*c->log) != nullptr, "the index"); },
                        {},
                        7 });
        // "Confirmer" pressed in the preview: the preview's matching taken again (the window made
        // it when it was shown, before the click), the log backed up, rewritten with a flush, the
        // list reloaded.
        auto fait = std::make_shared<bool>(false);
        auto apercu = std::make_shared<ApercuPrepare>();
        Mesure adif { QStringLiteral("Confirmer: one rewrite of the log, ") + taille + objectif,
                      [c, demandes, apercu] {
                          c->remettre();
                          *apercu = preparerApercu(*c->log, *demandes, Confirmations::kFenetreParDefaut);
                      },
                      [c, demandes, fait, apercu] {
                          *fait = confirmerAdif(*c->log, *demandes, Confirmations::kFenetreParDefaut, nullptr,
                                                apercu.get());
                      },
                      [c] { plancherFichier(c->dossier, c->logApres); }, 7 };
        adif.verifier = [c, fait] { c->verifierMarques(*fait, 1); };
        out.push_back(adif);
        // "QSL à recevoir": the same QSOs ticked, confirmed in one rewrite.
        Mesure qsl { QStringLiteral("QSL à recevoir, Confirmer: one rewrite of the log, ") + taille + objectif,
                     [c] { c->remettre(); }, [c, fait] { *fait = confirmerLignes(*c->log, c->confirmes); },
                     [c] { plancherFichier(c->dossier, c->logApres); }, 7 };
        qsl.verifier = [c, fait] { c->verifierMarques(*fait, 0); };
        out.push_back(qsl);
    }
    return out;
}

const Inscription inscription("confirmations", mesures);

} // namespace
