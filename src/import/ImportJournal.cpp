// The import as the operator runs it: the file read, the log rewritten once, the first names.
#include "Confirmations.h"
#include "ImportAdif.h"

#include "logstore/LogStore.h"
#include "logstore/Regles.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"
#include "reflist/ListeOuvrages.h"

#include <QFile>
#include <QFileInfo>

#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vyr {

namespace {
// The scratch file of the date-ordered insert.
const QString kTemporaireDate = QStringLiteral("Temporaire6.txt");
// What a file must show in its first bytes to be taken for ADIF (a header of free text is a few
// lines; a logger's export shows its first field well before this).
constexpr qint64 kDebutExamine = 64 * 1024;

QString refus(const QString& chemin, const QString& raison)
{
    return QStringLiteral("Le fichier « %1 » %2.\nRien n'a été importé.").arg(QFileInfo(chemin).fileName(), raison);
}
} // namespace

bool ouvrirFichierAdif(const QString& chemin, QFile* fichier, QString* message)
{
    // Opened without waiting: a named pipe with no writer would otherwise block here for ever.
    int fd;
    do {
        fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *message = refus(chemin, QStringLiteral("ne peut pas être lu : ") + TextFile::raisonSysteme(errno));
        return false;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool dossier = S_ISDIR(st.st_mode);
        ::close(fd);
        *message = refus(chemin,
                         dossier ? QStringLiteral("est un dossier, pas un fichier ADIF")
                                 : QStringLiteral("n'est pas un fichier ordinaire (tube, périphérique…) : il ne peut "
                                                  "pas être importé"));
        return false;
    }
    if (st.st_size == 0) {
        ::close(fd);
        *message = refus(chemin, QStringLiteral("est vide"));
        return false;
    }
    // A regular file: reading it no longer needs the non-blocking mode.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!fichier->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *message = refus(chemin, QStringLiteral("ne peut pas être lu"));
        return false;
    }
    const QByteArray debut = fichier->read(kDebutExamine);
    if (!ressembleAdif(debut.constData(), debut.size())) {
        fichier->close();
        *message = refus(chemin, QStringLiteral("n'est pas un fichier ADIF (aucun champ <NOM:longueur>)"));
        return false;
    }
    fichier->seek(0);
    return true;
}

bool lireFichierAdif(Session& session, const QString& chemin, LectureAdif* lecture)
{
    LectureAdif l;
    if (!lireFichierAdif(
            session, chemin, [&l](RecordAdif&& r) { l.records.append(std::move(r)); }, &l))
        return false;
    *lecture = std::move(l);
    return true;
}

bool lireFichierAdif(Session& session, const QString& chemin, const std::function<void(RecordAdif&&)>& recevoir,
                     LectureAdif* lecture, const SuiviLecture& suivi)
{
    QFile fichier;
    QString message;
    if (!ouvrirFichierAdif(chemin, &fichier, &message)) {
        session.messages().inform(message);
        return false;
    }
    if (lireAdif(fichier, recevoir, lecture, suivi) != FinLecture::Complete) {
        session.messages().inform(refus(chemin, QStringLiteral("ne peut pas être lu : ") + fichier.errorString()));
        return false;
    }
    return true;
}

namespace {
// The records read on one thread and checked on another, in file order: the reader reads each
// record's values in place as it reads it (what depends on the record alone) and hands the
// records over in batches through a short queue; the checking thread does the rest, and the
// checked batches come back to the reader so that their records' texts are written over again
// (a record costs no block per value). The checking thread first makes the log's tables, while
// the reader goes through the file's first bytes.
class Verification
{
public:
    // The log and the list are the thread's own copies (shared, not copied).
    Verification(const QStringList& lignesLog, const ListeOuvrages* liste, qsizetype records)
        : m_liste(liste)
        , m_preparateur(std::in_place, liste, false)
        , m_fil([this, lignesLog, liste = liste ? std::optional<ListeOuvrages>(*liste) : std::nullopt, records] {
            verifier(lignesLog, liste ? &*liste : nullptr, records);
        })
    {
    }
    // The thread ends with the object, whatever became of the reading.
    ~Verification() { terminer(false); }

    // Called by the reader with the file's header, before its first record: the records are read
    // and checked as it says (the abbey names of this program's own export).
    void entete(const QList<ChampAdif>& champs)
    {
        m_preparateur.emplace(m_liste, ImportAdif::Controle::nomDansComment(champs));
        m_lot.entete = champs;
    }
    // Called by the reader with each record; r receives a record checked before, for its texts.
    void recevoir(RecordAdif&& r)
    {
        if (m_lot.nombre < qsizetype(m_lot.records.size()))
            std::swap(m_lot.records[size_t(m_lot.nombre)], r);
        else
            m_lot.records.push_back(std::move(r));
        if (m_lot.nombre >= qsizetype(m_lot.avances.size()))
            m_lot.avances.emplace_back();
        m_preparateur->preparer(m_lot.records[size_t(m_lot.nombre)], &m_lot.avances[size_t(m_lot.nombre)]);
        if (++m_lot.nombre >= kLot)
            envoyer();
    }
    // Every record read has been checked: the outcome is the checking thread's.
    ImportAdif::Controle fin()
    {
        envoyer();
        terminer(true);
        return std::move(*m_controle);
    }

private:
    static constexpr qsizetype kLot = 128;
    static constexpr qsizetype kLotsEnAttente = 4;
    struct Lot
    {
        // The first nombre records are to be checked; those after them, checked before, wait to be
        // written over.
        std::vector<RecordAdif> records;
        std::vector<ImportAdif::Controle::Avance> avances; // of the records, one for one
        qsizetype nombre = 0;
        std::optional<QList<ChampAdif>> entete; // the file's, in the batch of its first record
    };

    void envoyer()
    {
        if (m_lot.nombre == 0)
            return;
        std::unique_lock<std::mutex> verrou(m_mutex);
        m_changement.wait(verrou, [this] { return qsizetype(m_pleins.size()) < kLotsEnAttente; });
        m_pleins.push_back(std::move(m_lot));
        m_lot = Lot();
        if (!m_vides.empty()) {
            m_lot = std::move(m_vides.back());
            m_vides.pop_back();
            m_lot.nombre = 0;
            m_lot.entete.reset();
        }
        verrou.unlock();
        m_changement.notify_all();
    }
    // tout: check what is still in the queue; else stop at the batch being checked.
    void terminer(bool tout)
    {
        if (!m_fil.joinable())
            return;
        {
            std::lock_guard<std::mutex> verrou(m_mutex);
            m_fini = true;
            m_abandon = !tout;
        }
        m_changement.notify_all();
        m_fil.join();
    }
    void verifier(const QStringList& lignesLog, const ListeOuvrages* liste, qsizetype records)
    {
        m_controle.emplace(lignesLog, liste);
        m_controle->prevoir(records);
        for (;;) {
            Lot lot;
            {
                std::unique_lock<std::mutex> verrou(m_mutex);
                m_changement.wait(verrou, [this] { return m_abandon || !m_pleins.empty() || m_fini; });
                if (m_abandon || m_pleins.empty())
                    return;
                lot = std::move(m_pleins.front());
                m_pleins.pop_front();
            }
            m_changement.notify_all();
            if (lot.entete)
                m_controle->entete(*lot.entete);
            for (qsizetype i = 0; i < lot.nombre; ++i)
                m_controle->ajouter(lot.records[size_t(i)], &lot.avances[size_t(i)]);
            std::lock_guard<std::mutex> verrou(m_mutex);
            m_vides.push_back(std::move(lot));
        }
    }

    // The reader's side.
    const ListeOuvrages* m_liste;
    std::optional<ImportAdif::Controle::Preparateur> m_preparateur; // outlives the checking thread
    Lot m_lot; // being filled
    // Shared, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_changement;
    std::deque<Lot> m_pleins; // read, waiting to be checked
    std::vector<Lot> m_vides; // checked
    bool m_fini = false; // no more records
    bool m_abandon = false; // the reading stopped: no more checking
    // The checking thread's until it ends.
    std::optional<ImportAdif::Controle> m_controle;
    std::thread m_fil; // last: it starts once everything above is made
};
} // namespace

Preparation preparerFichierAdif(const QString& chemin, const QStringList& lignesLog, const ListeOuvrages* liste,
                                ImportAdif::Apercu* apercu, QString* message, const SuiviLecture& suivi,
                                qsizetype recordsMax)
{
    QFile fichier;
    if (!ouvrirFichierAdif(chemin, &fichier, message))
        return Preparation::Refusee;
    // A record of a logger's export takes a hundred bytes or more; past a few hundred thousand the
    // tables grow as the QSOs come (a general log's file holds few DID QSOs).
    std::optional<Verification> verification;
    verification.emplace(lignesLog, liste, qMin<qint64>(fichier.size() / 100, 300000));
    // The operator's "Annuler" and the bound on the records both stop the reading.
    std::atomic<bool> tropGros { false };
    SuiviLecture s = suivi;
    s.assez = &tropGros;
    qsizetype records = 0;
    LectureAdif lecture;
    const FinLecture fin = lireAdif(
        fichier,
        [&](RecordAdif&& r) {
            // The header is whole once the first record comes.
            if (records == 0)
                verification->entete(lecture.entete);
            verification->recevoir(std::move(r));
            if (++records > recordsMax)
                tropGros = true;
        },
        &lecture, s);
    if (tropGros) {
        *message = refus(
            chemin,
            QStringLiteral("a plus de %L1 enregistrements : il ne peut pas être importé").arg(qlonglong(recordsMax)));
        return Preparation::Refusee;
    }
    if (fin == FinLecture::Arretee || (suivi.arret && suivi.arret->load()))
        return Preparation::Arretee;
    if (fin == FinLecture::Illisible) {
        *message = refus(chemin, QStringLiteral("ne peut pas être lu : ") + fichier.errorString());
        return Preparation::Refusee;
    }
    ImportAdif::Controle controle = verification->fin();
    verification.reset();
    // The texts of the records shown are read again from the file, in the thread that shows them.
    const bool utf8 = lecture.utf8;
    auto relu = std::make_shared<std::unique_ptr<QFile>>();
    const std::shared_ptr<ListeOuvrages> copie = liste ? std::make_shared<ListeOuvrages>(*liste) : nullptr;
    *apercu = std::move(controle).resultat(
        [chemin, utf8, relu](qsizetype, qint64 debut) {
            if (!*relu) {
                auto f = std::make_unique<QFile>();
                QString raison;
                if (!ouvrirFichierAdif(chemin, f.get(), &raison))
                    return RecordAdif();
                *relu = std::move(f);
            }
            return relireRecord(**relu, debut, utf8);
        },
        [chemin, copie, recordsMax](const QStringList& lignes) -> std::optional<ImportAdif::Apercu> {
            ImportAdif::Apercu a;
            QString raison;
            if (preparerFichierAdif(chemin, lignes, copie.get(), &a, &raison, {}, recordsMax) != Preparation::Prete)
                return std::nullopt;
            return a;
        });
    return Preparation::Prete;
}

bool lireListeOuvrages(Session& session, ListeOuvrages* liste)
{
    const TextFile::Lecture l = TextFile::lire(session.chemin(kFichierListeOuvrages));
    if (l.etat != TextFile::Etat::Ok || l.lignes.isEmpty())
        return false;
    *liste = ListeOuvrages::depuisLignes(l.lignes);
    return true;
}

namespace {
// "l'import de 5 QSO", "la confirmation de 2 QSO", or both joined by "et".
QString descriptionImport(const ImportAdif::Apercu& a)
{
    if (a.confirmes == 0)
        return LogStore::descriptionImport(a.importes);
    if (a.importes == 0)
        return Confirmations::description(a.confirmes);
    return LogStore::descriptionImport(a.importes) + QStringLiteral(" et ") + Confirmations::description(a.confirmes);
}
} // namespace

bool importerAdif(Session& session, LogStore& journal, const LectureAdif& lecture, ImportAdif::Apercu* fait)
{
    ListeOuvrages liste;
    const bool avecListe = lireListeOuvrages(session, &liste);
    return importerAdif(session, journal, ImportAdif::preparer(lecture, journal.lignes(), avecListe ? &liste : nullptr),
                        fait);
}

bool importerAdif(Session& session, LogStore& journal, const ImportAdif::Apercu& apercuVerifie,
                  ImportAdif::Apercu* fait)
{
    ImportAdif::Apercu apercu = apercuVerifie;
    bool relu = true;
    if (apercu.importes > 0 || apercu.confirmes > 0) {
        // The first names go to their list just before the new log replaces the old one, and
        // are kept with its backup, so that its undo takes them back. Read when the rule has run:
        // they are those of the records as checked against the log being replaced.
        LogStore::PrenomsApportes prenoms;
        prenoms.gardes = true;
        prenoms.enregistrements = [&apercu] { return apercu.prenoms(); };
        // The log as the frame reads it: when it is no longer the one the records were checked
        // against (another program, another window changed it), they are checked again on it, so
        // that what is written is what the file holds and no QSO is written twice.
        const bool ecrit = journal.reecrire(
            [&](const QStringList& lignes) {
                if (lignes != apercu.lignesLog()) {
                    std::optional<ImportAdif::Apercu> repris = apercuVerifie.reprendre(lignes);
                    relu = bool(repris);
                    if (!relu)
                        return lignes;
                    apercu = std::move(*repris);
                }
                // The marks first: the numbers are those of the log before the insertions.
                return Regles::Inserer_QSO_Dates(Confirmations::marquer(lignes, apercu.qsosConfirmes()),
                                                 apercu.lignesImportees());
            },
            kTemporaireDate, descriptionImport(apercu), prenoms);
        if (!ecrit)
            return false; // the log store has said why
        if (!relu) {
            session.messages().inform(QStringLiteral("Le fichier ADIF ne peut plus être lu.\nRien n'a été importé."));
            return false;
        }
    }
    session.messages().inform(ImportAdif::bilan(apercu));
    if (fait)
        *fait = apercu;
    return true;
}

} // namespace vyr
