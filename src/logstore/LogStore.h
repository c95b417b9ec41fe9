#pragma once

#include "ListeDidModel.h"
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

    // The common frame, for any rule on the whole log (the abbey-name refresh uses it too).
    bool reecrire(const std::function<QStringList(const QStringList&)>& regle, const QString& nomTemporaire);

    // The number shown after "Erreur N° " for a system error.
    static int numeroErreur(int erreurSysteme);

signals:
    // After every successful rewrite: select this row (the last one), as a click would.
    void selectionnerLigne(int row);
    void chargementImpossible(int numero);

private:
    Session& m_session;
    ListeDidModel m_modele;
    int m_ligneEcrite = -1;

    // Rewrites with the rule and notes where the line x now stands.
    bool ecrireLigne(const std::function<QStringList(const QStringList&)>& regle, const QString& x,
                     const QString& nomTemporaire);
};

} // namespace vyr
