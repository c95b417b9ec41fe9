/*
 * Serves a fixed copy of strings as a flat list model: one row per string, with display text only.
 */
#include "ModeleLignes.h"

namespace vyr {

ModeleLignes::ModeleLignes(const QStringList& lignes, QObject* parent)
    : QAbstractListModel(parent)
    , m_lignes(lignes)
{
}

int ModeleLignes::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lignes.size());
}

QVariant ModeleLignes::data(const QModelIndex& index, int role) const
{
    // Other roles, invalid indexes and rows past the end get an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_lignes.size())
        return QVariant();
    return m_lignes.at(index.row());
}

} // namespace vyr
