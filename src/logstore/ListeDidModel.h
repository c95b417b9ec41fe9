#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace vyr {

// The QSO list: one numbered list line per log line, made when it is shown, so that loading
// a log of 100,000 QSOs costs no more than keeping its lines.
class ListeDidModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { LigneQsoRole = Qt::UserRole + 1 };

    explicit ListeDidModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setLignes(const QStringList& lignesQso);
    const QStringList& lignesQso() const { return m_lignes; }

    // The list line (Ligne_Liste) of a row, and the stored log line of that row.
    QString ligneListe(int row) const;
    QString ligneQso(int row) const;
    int nombre() const { return static_cast<int>(m_lignes.size()); }

private:
    QStringList m_lignes;
};

} // namespace vyr
