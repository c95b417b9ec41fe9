#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace vyr {

// The lines of a report list, handed to the view one row at a time as it draws them: no item
// object per line, so a list of 100,000 lines opens as fast as its lines are computed.
class ModeleLignes : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ModeleLignes(const QStringList& lignes, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QStringList& lignes() const { return m_lignes; }

private:
    QStringList m_lignes;
};

} // namespace vyr
