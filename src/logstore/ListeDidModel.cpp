/*
 * A one-column list model of QSO lines, held either as a QStringList (setLignes) or as the file's
 * raw bytes with each line's start offset (setOctets), so a large log shows without decoding every
 * line first. Rows show the numbered list line from Ligne_Liste::depuis, and LigneQsoRole gives
 * the stored log line. lignesQso turns the byte form into the list once, and octets hands out the
 * byte form while it still holds.
 */
#include "ListeDidModel.h"

#include "LigneQso.h"
#include "TextFile.h"

namespace vyr {

ListeDidModel::ListeDidModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ListeDidModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : nombre();
}

QModelIndex ListeDidModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= nombre() || column != 0 || parent.isValid())
        return QModelIndex();
    return createIndex(row, 0);
}

QVariant ListeDidModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= nombre())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return ligneListe(index.row());
    case LigneQsoRole:
        return ligneQso(index.row());
    default:
        return QVariant();
    }
}

void ListeDidModel::setLignes(const QStringList& lignesQso)
{
    beginResetModel();
    m_lignes = lignesQso;
    m_octets.clear();
    m_debuts.clear();
    endResetModel();
}

void ListeDidModel::setOctets(const QByteArray& octets, bool* crlf)
{
    beginResetModel();
    m_lignes.clear();
    // Row i spans the bytes from m_debuts[i] to m_debuts[i + 1], so n lines need n + 1 offsets.
    m_debuts = TextFile::lineStarts(octets, crlf);
    if (m_debuts.size() > 1) {
        m_octets = octets;
    } else {
        m_debuts.clear(); // no line
        m_octets.clear();
    }
    endResetModel();
}

const QStringList& ListeDidModel::lignesQso() const
{
    // Although const, the first call decodes every line into m_lignes and drops the bytes. After
    // it, octets returns false and rows read from the list.
    if (!m_debuts.isEmpty()) {
        QStringList lignes;
        lignes.reserve(nombre());
        for (qsizetype i = 0; i + 1 < m_debuts.size(); ++i)
            lignes.append(TextFile::line(m_octets, m_debuts.at(i), m_debuts.at(i + 1)));
        m_lignes = lignes;
        m_octets.clear();
        m_debuts.clear();
    }
    return m_lignes;
}

bool ListeDidModel::octets(QByteArray* octets, QList<qsizetype>* debuts) const
{
    if (m_debuts.isEmpty())
        return false;
    *octets = m_octets;
    *debuts = m_debuts;
    return true;
}

QString ListeDidModel::ligneListe(int row) const
{
    if (row < 0 || row >= nombre())
        return QString();
    // Rows are numbered from 1: row 0 shows as QSO 1.
    return Ligne_Liste::depuis(ligneQso(row), row + 1);
}

QString ListeDidModel::ligneQso(int row) const
{
    if (row < 0 || row >= nombre())
        return QString();
    if (m_debuts.isEmpty())
        return m_lignes.at(row);
    // In byte form each call decodes the line again, and nothing is cached.
    return TextFile::line(m_octets, m_debuts.at(row), m_debuts.at(row + 1));
}

} // namespace vyr
