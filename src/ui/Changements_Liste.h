#pragma once

#include "reflist/ChangementsListe.h"

#include <QWidget>

namespace vyr {

class Session;

// What a new reference list changed: the abbeys added, renamed and removed, and the QSOs of the
// log whose reference the new list no longer holds. "Enregistrer" writes the same lines to the
// data folder.
class Changements_Liste : public QWidget
{
    Q_OBJECT
public:
    Changements_Liste(Session& session, const ChangementsListe& changements, QWidget* parent = nullptr);

private:
    void enregistrer();

    Session& m_session;
    QStringList m_lignes;
};

} // namespace vyr
