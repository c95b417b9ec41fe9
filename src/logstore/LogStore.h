#pragma once

#include "ListeDidModel.h"
#include "Sauvegardes.h"
#include "Session.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace vyr {

// The first-name records a change brings: asked once the rule has run, written to
// Liste_Prenom.txt before the log is replaced, so that a log never holds QSOs whose first
// names are not in the list (the names may come first, never last). With gardes, what they
// replace is kept beside the backup, and the undo of the change takes them back.
struct PrenomsApportes
{
    std::function<QStringList()> enregistrements;
    bool gardes = false;
};

// The station log of the current call sign: its load into the QSO list and every rewrite.
// A rewrite reads the file, applies its rule to the lines, replaces the file whole (scratch
// file, flush, rename), reloads the list and asks for its last line to be selected. The file is
// read at every rewrite; when it holds the bytes the list was made from, the list's lines are
// the rule's input and the lines the rule keeps are not encoded again. A failure
// at any step leaves the file and the list as they were and is told to the operator.
class LogStore : public QObject
{
    Q_OBJECT
public:
    enum class Chargement { Ok, Absent, Erreur };

    explicit LogStore(Session& session, QObject* parent = nullptr);

    Session& session() { return m_session; }
    ListeDidModel* modele() { return &m_modele; }
    const QStringList& lignes() const { return m_modele.lignesQso(); }
    const ListeDidModel& liste() const { return m_modele; }
    // What tells the list's lines apart: the size and check of the bytes they are the image of
    // (equal answers, the same lines). False when the list was not made from known bytes.
    // The check of bytes kept since a load is worked out the first time it is asked for.
    bool empreinteLignes(qint64* taille, quint64* empreinte) const;

    // An empty log for the call sign (0 bytes). False, with a message, when it cannot be made.
    bool Creer_Log(const QString& indicatif);

    // Loads the log into the list; selects nothing. A missing log gives a message naming the
    // file and an empty list. Any other failure shows "Erreur N° " and its number, empties the
    // list and emits chargementImpossible().
    Chargement Charger_Log();

    // prenom: the first-name record the QSO brings (Prenoms::enregistrement), written to
    // Liste_Prenom.txt just before the log is replaced; none when empty.
    bool Ajouter_QSO(const QString& x, const QString& prenom = QString());
    bool Inserer_QSO_Date(const QString& x, const QString& prenom = QString());
    bool Modifier_QSO(const QString& x, const QString& o, const QString& prenom = QString());
    bool Supprimer_QSO(const QString& d);

    // The row of the line that the last successful add, insertion or modification wrote; -1
    // after any other rewrite or a failure.
    int derniereLigneEcrite() const { return m_ligneEcrite; }

    using PrenomsApportes = vyr::PrenomsApportes;

    // The common frame, for any rule on the whole log (the abbey-name refresh and the import use
    // it too). The log as it was is backed up first (a change whose backup cannot be made does not
    // happen); the description says what the change is, for its undo: "l'import de 5 QSO".
    bool reecrire(const std::function<QStringList(const QStringList&)>& regle, const QString& nomTemporaire,
                  const QString& description = QString(), const PrenomsApportes& prenoms = {});

    // A rewrite made off the window's thread by another store of the same session (the import
    // writes the log so, the window following it): this store's list takes the log that store
    // left, and the backups it knows. Run on the window's thread once the other is done.
    void adopter(const LogStore& ouvrier);
    // The other way: a store about to write off the window's thread starts from what the window's
    // store knows (the lines, the bytes they were made from, the backups), so that its rewrite
    // neither decodes nor encodes again the lines it keeps. Run on the window's thread, before.
    void connaitreComme(const LogStore& fenetre);

    // False, with a message saying the log is read-only, when the operator took away its write
    // permission: no change of the log may then begin.
    bool journalModifiable();

    // "Annuler la dernière modification du journal": asks which change it undoes, then puts the
    // log back as it was before it (a change itself, backed up and recorded). Refused when the
    // log was changed outside the program since its last change. True when the log was changed.
    bool annulerDerniereModification();
    // Puts that backup of the current station back as the log (the log is backed up first).
    bool restaurer(const Sauvegarde& sauvegarde);
    // The backups of the current station.
    Sauvegardes sauvegardes() const;

    // What a change is, as the undo question names it.
    static QString descriptionQso(const QString& action, const QString& ligneQso);
    static QString descriptionImport(int nombreQso);
    static QString descriptionRestauration(const Sauvegarde& sauvegarde);

    // The number shown after "Erreur N° " for a system error.
    static int numeroErreur(int erreurSysteme);

signals:
    // After every successful rewrite: select this row (the last one), as a click would.
    void selectionnerLigne(int row);
    void chargementImpossible(int numero);

private:
    // Backs up the log (these bytes, of that many lines), replaces it with the new bytes (these lines), reloads the
    // list and records the change.
    // The first names are written once the new log is flushed, before its line in the record;
    // the undo's own (those it takes back) are kept as the undo's and put back in two halves.
    struct Remplacement
    {
        QString nomTemporaire;
        QString description;
        QString annule;
        PrenomsApportes prenoms;
        QString reprendrePrenomsDe; // for an undo: the backup whose first names it takes back
    };
    // crlf: the new bytes are joinLines(nouvelles) exactly.
    bool remplacerAvecSauvegarde(const QByteArray& ancien, int nombreAvant, const QStringList& nouvelles,
                                 const QByteArray& octets, const Remplacement& r, bool crlf = false);
    bool lireLog(QByteArray* octets);
    // The backups as this program keeps them between changes, read from the folder once per station.
    QList<Sauvegarde>* connues(const Sauvegardes& s);

    Session& m_session;
    ListeDidModel m_modele;
    int m_ligneEcrite = -1;
    // The log's bytes as this program last read or wrote them, of which the list is the image, told
    // by their size and check (Sauvegardes::empreinte, as the record of changes keeps it): a
    // rewrite that reads the same bytes again takes the list's lines instead of decoding them anew
    // (a log changed by another program differs in its check and is decoded). m_crlf: they are
    // joinLines(lines) exactly, so that the lines a rewrite keeps are copied, not encoded.
    bool m_octetsConnus = false;
    qint64 m_taille = 0;
    quint64 m_empreinte = 0;
    bool m_crlf = false;
    // After a load, until the first rewrite: the bytes loaded themselves, compared whole instead.
    QByteArray m_octetsCharges;
    bool m_chargesGardes = false;
    bool m_chargesEnCrLf = false;
    mutable std::optional<quint64> m_empreinteCharges; // their check, once asked for
    void connaitre(qint64 taille, quint64 empreinte, bool crlf);
    void oublierOctets();
    // Takes from another store of the same log the backups it knows and what it knows of the bytes
    // its list was made from (its list itself is taken by the caller).
    void reprendre(const LogStore& autre);
    QList<Sauvegarde> m_connues;
    QString m_connuesDe;

    // Rewrites with the rule and notes where the line x now stands.
    bool ecrireLigne(const std::function<QStringList(const QStringList&)>& regle, QString x,
                     const QString& nomTemporaire, const QString& description, const QString& prenom);
};

} // namespace vyr
