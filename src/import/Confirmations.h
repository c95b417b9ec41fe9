#pragma once

#include "LecteurAdif.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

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
    QString date, heure; // JJ/MM/AA and HH:MM, for the preview
    qint64 minute = 0; // minutes since the start of the Julian days
    QString sources; // "QSL", "LoTW", "eQSL", joined by "+"; empty when no confirmation
    QString erreur; // why it cannot be matched, empty when it can
};
Demande demande(const RecordAdif& record);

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
    // Looks for the QSO of that request. Numbers taken by earlier requests (dejaPris) count as
    // confirmed.
    Resultat chercher(const Demande& d, int fenetreMinutes, const QHash<int, bool>& dejaPris = {}) const;

private:
    struct Qso
    {
        QString bande;
        char classe = 0;
        qint64 minute = 0;
        bool date = false; // the line has a readable date and time
        bool confirme = false;
    };
    // QSO numbers by call sign, in log order (by number where Indicatifs::cle gives one).
    struct ParIndicatif
    {
        QHash<quint64, QList<int>> cles;
        QHash<QString, QList<int>> autres;
        void ajouter(quint64 cle, const QString& indicatif, int numero);
        QList<int> numeros(const QString& indicatif) const;
    };
    void remplir(const QStringList& lignesLog, const Indicatifs* voulus);
    QList<int> candidats(const QList<int>& numeros, const Demande& d, char classe, int fenetre) const;
    std::vector<Qso> m_qsos;
    ParIndicatif m_exact;
    ParIndicatif m_base;
};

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

// One line per record: its line in the file, call sign, band, date, time and outcome.
QStringList lignesApercu(const Apercu& apercu);
QString texteIssue(const Entree& entree);
// "N QSO confirmés, M déjà confirmés, K sans QSO correspondant, J ambigus, I autres"
QString bilan(const Apercu& apercu);

// The lines with the QSL mark "*" at its column on those QSO numbers, nothing else changed
// (a short line is filled with blanks up to the mark).
QStringList marquer(const QStringList& lignes, const QList<int>& numeros);

// What the change is called in the undo question: "la confirmation de 3 QSO".
QString description(int nombreQso);

} // namespace vyr::Confirmations

namespace vyr {

class LogStore;

// The confirmations of a file set in the log: matched again on the log as the rewrite reads
// it, the marks set in one rewrite (backed up, undone as "la confirmation de N QSO"), then the
// operator reads the counts. Nothing is written when nothing is to confirm. False, the log as
// it was, when the log could not be rewritten (the log store has said why).
// The preview's matching, kept with the list and the time window it was made from: "Confirmer"
// takes it as it is while the log's list and the window have not changed since.
struct ApercuPrepare
{
    Confirmations::Apercu apercu;
    QStringList lignes;
    int fenetreMinutes = -1;
};
bool confirmerAdif(LogStore& journal, const LectureAdif& lecture, int fenetreMinutes,
                   Confirmations::Apercu* fait = nullptr, const ApercuPrepare* apercuPrepare = nullptr);

// Marks those QSO lines (as they stand in the log now) confirmed, in one rewrite with its
// backup and undo. A line that is no longer in the log is not marked.
bool confirmerLignes(LogStore& journal, const QStringList& lignesQso);

} // namespace vyr
