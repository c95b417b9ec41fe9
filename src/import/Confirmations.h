#pragma once

#include "LecteurAdif.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <memory>
#include <vector>

namespace vyr {
class ListeDidModel;
class LogStore;
class Session;
} // namespace vyr

namespace vyr::Confirmations {

// A confirmation is an ADIF record whose QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y or V.
// It confirms the QSO of the log with the same call sign (exactly, else both without their
// portable pieces), the same band, the same class of mode (SSB, CW, any other) and a date and
// time at most the window away.

inline constexpr int kFenetreParDefaut = 30; // minutes

enum class Issue {
    Confirme, // one QSO of the log, not yet confirmed: it will be
    DejaConfirme, // its QSO is confirmed already (in the log, or by a record above)
    AucunQso,
    Plusieurs, // several QSOs fit: none is ticked
    PasUneConfirmation, // no QSL, LoTW or eQSL received
    Illisible, // damaged record, or without call sign, band, date or time
};

// What a record asks for.
struct Demande
{
    int ligne = 0; // line of the ADIF file where the record begins
    QString indicatif;
    QString bande; // the log's band text ("14 Mhz")
    QString mode; // the log's mode ("SSB", "CW", "NUM" ...), for its class
    qint64 minute = -1; // minutes since the start of the Julian days, -1 without a date and time
    // JJ/MM/AA and HH:MM of that minute, for the preview (written when shown); empty without it.
    QString date() const;
    QString heure() const;
    QString sources; // "QSL", "LoTW", "eQSL", joined by "+"; empty when no confirmation
    QString erreur; // why it cannot be matched, empty when it can
};
Demande demande(const RecordAdif& record);
// The names of the fields a request reads.
const QList<QLatin1String>& nomsLus();
// What each record given to it asks for, appended to demandes: as demandes() gives for them all.
std::function<void(RecordAdif&&)> recevoir(QList<Demande>* demandes);
// What the records of an ADIF file ask for, in file order, each worked out as soon as its record
// is read, the file's records never held all at once. False, with a French message shown, when
// the file cannot be read.
bool lireFichier(Session& session, const QString& chemin, QList<Demande>* demandes);
// Those of every record, in file order (what depends on a field's name or value is worked out
// once per name and value).
QList<Demande> demandes(const LectureAdif& lecture);

struct Resultat
{
    Issue issue = Issue::AucunQso;
    int qso = 0; // the QSO number (from 1) for Confirme and DejaConfirme
    QList<int> candidats; // for Plusieurs, by number
};

// A set of call signs, looked up many times: those of letters, digits, "/" and "_" (at most 12,
// as the log holds them) each as one number; any other as its text.
class Indicatifs
{
public:
    // The number of a call sign of letters (small or capital, the same), digits, "/" and "_",
    // at most 12 of them; 0 for any other.
    static quint64 cle(QStringView indicatif);
    void reserver(qsizetype n) { m_cles.reserve(n); }
    void inserer(const QString& indicatif);
    bool contient(const QString& indicatif) const;
    bool contient(quint64 cle) const { return m_cles.contains(cle); }

private:
    QSet<quint64> m_cles;
    QSet<QString> m_autres;
};

// The log's QSOs by call sign, and by call sign without portable pieces: a record looks at the
// QSOs of its own call sign only, so matching many records against a long log stays linear.
class Index
{
public:
    // Every QSO of the log; or, given the call signs looked for (in capitals, each also without
    // its portable pieces), only the QSOs of those call signs, the others passed over unread.
    explicit Index(const QStringList& lignesLog, const QSet<QString>* voulus = nullptr);
    Index(const QStringList& lignesLog, const Indicatifs& voulus);
    // Every QSO of the QSO list, read in the log's bytes while the list keeps them undecoded.
    explicit Index(const ListeDidModel& liste);
    // Looks for the QSO of that request. Numbers taken by earlier requests (dejaPris) count as
    // confirmed.
    Resultat chercher(const Demande& d, int fenetreMinutes, const QHash<int, bool>& dejaPris = {}) const;
    // The same, dejaPris by QSO number.
    Resultat chercher(const Demande& d, int fenetreMinutes, const std::vector<bool>& dejaPris) const;
    int nombre() const { return static_cast<int>(m_qsos.size()); } // the lines of the log

private:
    struct Qso
    {
        qint64 minute = 0;
        int bande = -1; // in m_bandes
        char classe = 0;
        bool date = false; // the line has a readable date and time
        bool confirme = false;
    };
    // QSO numbers by call sign, in log order: (number of the call sign, QSO number) sorted, where
    // Indicatifs::cle gives one; by text otherwise.
    struct ParIndicatif
    {
        static constexpr size_t kPasReperes = 8;
        std::vector<std::pair<quint64, int>> cles;
        std::vector<quint64> reperes; // the number of every kPasReperes-th of cles, once sorted
        QHash<QString, QList<int>> autres;
        void ajouter(quint64 cle, const QString& indicatif, int numero);
        void reperer();
        // f(QSO number) for each QSO of that call sign, in log order.
        template <typename F> void pourChaque(const QString& indicatif, F f) const;
    };
    class Remplissage;
    void ajouter(int i, QStringView ligne, bool confirme, const Indicatifs* voulus, Remplissage& r);
    void remplir(const QStringList& lignesLog, const Indicatifs* voulus);
    void finir();
    using Candidats = QVarLengthArray<int, 4>;
    void candidats(const ParIndicatif& par, const QString& indicatif, int bande, const Demande& d, char classe,
                   int fenetre, Candidats* c) const;
    template <typename Pris> Resultat chercherAvec(const Demande& d, int fenetreMinutes, const Pris& dejaPris) const;
    std::vector<Qso> m_qsos;
    QStringList m_bandes; // the band texts of the log, each once
    ParIndicatif m_exact;
    ParIndicatif m_base;
};

// The index of every QSO of that log store's list, made once for the bytes the list was made
// from and kept (the last log's only) for the next preview and the next time window; made anew
// when the list's bytes are not known. A list changed since is indexed again.
std::shared_ptr<const Index> indexDuJournal(const LogStore& journal);

// "SSB", "CW" or any other mode.
char classeDeMode(const QString& modeLog);

struct Entree
{
    Demande demande;
    Resultat resultat;
    QString ligneQso; // the log line of the QSO found
};

struct Apercu
{
    QList<Entree> entrees; // one per record, in file order
    int confirmes = 0;
    QList<int> qsos() const; // the numbers of the QSOs to confirm
};

Apercu preparer(const LectureAdif& lecture, const QStringList& lignesLog, int fenetreMinutes);
Apercu preparer(const QList<Demande>& demandes, const QStringList& lignesLog, int fenetreMinutes);
// The same on a log's index; ligneQso gives the text of a QSO by its number (from 1).
Apercu preparer(const QList<Demande>& demandes, const Index& index, const std::function<QString(int)>& ligneQso,
                int fenetreMinutes);

// One line per record: its line in the file, call sign, band, date, time and outcome.
QStringList lignesApercu(const Apercu& apercu);
QString ligneApercu(const Entree& entree);
QString texteIssue(const Entree& entree);
// "N QSO confirmés, M déjà confirmés, K sans QSO correspondant, J ambigus, I autres"
QString bilan(const Apercu& apercu);

// The lines with the QSL mark "*" at its column on those QSO numbers, nothing else changed
// (a short line is filled with blanks up to the mark).
QStringList marquer(const QStringList& lignes, const QList<int>& numeros);

// What the change is called in the undo question: "la confirmation de 3 QSO".
QString description(int nombreQso);

} // namespace vyr::Confirmations

// Moved as bytes when a list of them grows: a file's requests are gathered one by one.
Q_DECLARE_TYPEINFO(vyr::Confirmations::Demande, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(vyr::Confirmations::Entree, Q_RELOCATABLE_TYPE);

namespace vyr {

class LogStore;

// The confirmations of a file set in the log: matched again on the log as the rewrite reads
// it, the marks set in one rewrite (backed up, undone as "la confirmation de N QSO"), then the
// operator reads the counts. Nothing is written when nothing is to confirm. False, the log as
// it was, when the log could not be rewritten (the log store has said why).
// The preview's matching, kept with the list and the time window it was made from: "Confirmer"
// takes it as it is while the log's list and the window have not changed since. The list is told
// by the bytes it was made from (LogStore::empreinteLignes): a list of unknown bytes is matched
// again.
struct ApercuPrepare
{
    Confirmations::Apercu apercu;
    int fenetreMinutes = -1;
    bool journalConnu = false;
    qint64 taille = 0;
    quint64 empreinte = 0;
    bool memeJournal(const LogStore& journal) const;
};
// The preview of those requests on the log's list as it stands, with its cached index.
ApercuPrepare preparerApercu(const LogStore& journal, const QList<Confirmations::Demande>& demandes,
                             int fenetreMinutes);
bool confirmerAdif(LogStore& journal, const LectureAdif& lecture, int fenetreMinutes,
                   Confirmations::Apercu* fait = nullptr, const ApercuPrepare* apercuPrepare = nullptr);
bool confirmerAdif(LogStore& journal, const QList<Confirmations::Demande>& demandes, int fenetreMinutes,
                   Confirmations::Apercu* fait = nullptr, const ApercuPrepare* apercuPrepare = nullptr);

// Marks those QSO lines (as they stand in the log now) confirmed, in one rewrite with its
// backup and undo. A line that is no longer in the log is not marked.
bool confirmerLignes(LogStore& journal, const QStringList& lignesQso);

} // namespace vyr
