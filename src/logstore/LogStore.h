#pragma once

#include "ListeDidModel.h"
#include "Sauvegardes.h"
#include "Session.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace vyr {

// The station log of the current call sign: its load into the QSO list and every rewrite.
// A rewrite reads the file, applies its rule to the lines, replaces the file whole (scratch
// file, flush, rename), reloads the list and asks for its last line to be selected. A failure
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

    // An empty log for the call sign (0 bytes). False, with a message, when it cannot be made.
    bool Creer_Log(const QString& indicatif);

    // Loads the log into the list; selects nothing. A missing log gives a message naming the
    // file and an empty list. Any other failure shows "Erreur N° " and its number, empties the
    // list and emits chargementImpossible().
    Chargement Charger_Log();

    bool Ajouter_QSO(const QString& x);
    bool Inserer_QSO_Date(const QString& x);
    bool Modifier_QSO(const QString& x, const QString& o);
    bool Supprimer_QSO(const QString& d);

    // The row of the line that the last successful add, insertion or modification wrote; -1
    // after any other rewrite or a failure.
    int derniereLigneEcrite() const { return m_ligneEcrite; }

    // The common frame, for any rule on the whole log (the abbey-name refresh and the import use
    // it too). The log as it was is backed up first (a change whose backup cannot be made does not
    // happen); the description says what the change is, for its undo: "l'import de 5 QSO".
    bool reecrire(const std::function<QStringList(const QStringList&)>& regle, const QString& nomTemporaire,
                  const QString& description = QString());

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
    bool remplacerAvecSauvegarde(const QByteArray& ancien, int nombreAvant, const QStringList& nouvelles,
                                 const QByteArray& octets, const QString& nomTemporaire, const QString& description,
                                 const QString& annule);
    bool lireLog(QByteArray* octets);

    Session& m_session;
    ListeDidModel m_modele;
    int m_ligneEcrite = -1;

    // Rewrites with the rule and notes where the line x now stands.
    bool ecrireLigne(const std::function<QStringList(const QStringList&)>& regle, const QString& x,
                     const QString& nomTemporaire, const QString& description);
};

} // namespace vyr
