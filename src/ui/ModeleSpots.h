#pragma once

#include "spots/ListeSpots.h"

#include <QAbstractTableModel>

namespace vyr {

// The spots shown by the window: one row per line of the list, newest on top, coloured by
// what the log says of the abbey. Every text is plain text.
class ModeleSpots : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Colonne { Heure, Frequence, Indicatif, Bande, Mode, Reference, Statut, Commentaire, Spotteur, NbColonnes };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void montrer(const QList<EntreeSpot>& lignes);
    const EntreeSpot& entree(int row) const { return m_lignes.at(row); }
    int ligneDe(const QString& cle) const;

    static QColor couleur(Besoin b);

private:
    QList<EntreeSpot> m_lignes;
};

} // namespace vyr
