#pragma once

#include "spots/ListeSpots.h"

#include <QAbstractTableModel>

namespace vyr {

// The spots shown by the window: one row per line of the list, newest on top, coloured by
// what the log says of the abbey. Every text is plain text. While the node talks, the rows
// follow the list's changes in place (rows inserted, moved, changed, removed), so the view
// keeps its selection and repaints only what moved; the whole model is reset only when the
// operator changes the filter.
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

    // Every row anew, newest first (a reset).
    void montrer(const QList<EntreeSpot>& lignes);
    // The rows of these keys brought in line with the list and the filter.
    void suivre(const ListeSpots& liste, const QStringList& cles, FiltreSpots filtre);

    const EntreeSpot& entree(int row) const { return m_lignes.at(indiceDe(row)); }
    int ligneDe(const QString& cle) const;

    static QColor couleur(Besoin b);

private:
    // The rows are kept oldest first, so that a new spot is appended: row r of the view is
    // m_lignes[size - 1 - r].
    int indiceDe(int row) const { return static_cast<int>(m_lignes.size()) - 1 - row; }
    int indice(const RangSpot& rang) const;
    void retirer(QList<int> indices);
    void inserer(QList<const EntreeSpot*> entrees);

    QList<EntreeSpot> m_lignes;
    QHash<QString, RangSpot> m_rangs; // the place of each key shown
};

} // namespace vyr
