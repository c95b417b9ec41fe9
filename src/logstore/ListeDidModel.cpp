#include "ListeDidModel.h"

#include "LigneQso.h"

namespace vyr {

ListeDidModel::ListeDidModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ListeDidModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : nombre();
}

QVariant ListeDidModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= nombre())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return ligneListe(index.row());
    case LigneQsoRole:
        return m_lignes.at(index.row());
    default:
        return QVariant();
    }
}

void ListeDidModel::setLignes(const QStringList& lignesQso)
{
    beginResetModel();
    m_lignes = lignesQso;
    endResetModel();
}

QString ListeDidModel::ligneListe(int row) const
{
    if (row < 0 || row >= nombre())
        return QString();
    return Ligne_Liste::depuis(m_lignes.at(row), row + 1);
}

QString ListeDidModel::ligneQso(int row) const
{
    return (row < 0 || row >= nombre()) ? QString() : m_lignes.at(row);
}

} // namespace vyr
