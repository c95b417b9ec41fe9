/*
 * Rebuilds the DID index from the list's QSO lines, both at construction and after every model
 * reset, then emits indexChange.
 */
#include "SuiviIndex.h"

#include "logstore/ListeDidModel.h"

namespace vyr {

SuiviIndex::SuiviIndex(const ListeDidModel& liste, QObject* parent)
    : QObject(parent)
    , m_liste(liste)
{
    connect(&liste, &QAbstractItemModel::modelReset, this, &SuiviIndex::recharger);
    m_index.recharger(m_liste.lignesQso());
}

void SuiviIndex::recharger()
{
    m_index.recharger(m_liste.lignesQso());
    emit indexChange();
}

} // namespace vyr
