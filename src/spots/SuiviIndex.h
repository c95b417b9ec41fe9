#pragma once

#include "IndexDid.h"

#include <QObject>

namespace vyr {

class ListeDidModel;

// Keeps the index of the log current: the QSO list is reloaded from the file after every
// rewrite and every change of station, and the index is rebuilt from it at that moment.
class SuiviIndex : public QObject
{
    Q_OBJECT
public:
    explicit SuiviIndex(const ListeDidModel& liste, QObject* parent = nullptr);

    const IndexDid& index() const { return m_index; }

signals:
    // The index was rebuilt: the statuses may have changed.
    void indexChange();

private:
    void recharger();

    const ListeDidModel& m_liste;
    IndexDid m_index;
};

} // namespace vyr
