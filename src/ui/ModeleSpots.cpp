/*
 * Keeps the shown spots sorted by rank, oldest first, and maps view row r to storage index
 * size-1-r, so the newest spot is row 0. montrer() rebuilds everything in one reset. suivre()
 * updates only the given keys: a row whose rank is unchanged is changed in place, and any other
 * row is removed and inserted again where its rank now falls. m_rangs holds the rank of each shown
 * key, and indice() finds it by binary search, so storage must stay ordered by rank.
 */
#include "ModeleSpots.h"

#include "logstore/LigneQso.h"

#include <QColor>

#include <algorithm>

namespace vyr {

int ModeleSpots::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lignes.size());
}

int ModeleSpots::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NbColonnes;
}

QColor ModeleSpots::couleur(Besoin b)
{
    switch (b) {
    case Besoin::NouvelleAbbaye:
        return QColor(255, 160, 160);
    case Besoin::NouvelleBande:
        return QColor(255, 205, 130);
    case Besoin::AConfirmer:
        return QColor(255, 255, 150);
    case Besoin::DejaConfirmee:
        return QColor(215, 215, 215);
    case Besoin::SansReference:
        break;
    }
    // SansReference gives an invalid colour, which data() turns into no background at all.
    return QColor();
}

QVariant ModeleSpots::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lignes.size())
        return QVariant();
    const EntreeSpot& e = entree(index.row());
    if (role == Qt::BackgroundRole) {
        const QColor c = couleur(e.besoin);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    // Black text is set only on rows that get a fixed pale background; other rows keep the view's
    // own text colour.
    if (role == Qt::ForegroundRole)
        return e.besoin == Besoin::SansReference ? QVariant() : QVariant(QColor(Qt::black));
    if (role != Qt::DisplayRole)
        return QVariant();
    const Spot& s = e.spot;
    switch (index.column()) {
    case Heure:
        return s.heure.toString(QStringLiteral("HH:mm"));
    case Frequence:
        // Whole thousands of frequenceHz, a dot, then one truncated digit: 14074250 gives
        // "14074.2".
        return QString::number(s.frequenceHz / 1000) + QLatin1Char('.') + QString::number((s.frequenceHz % 1000) / 100);
    case Indicatif:
        return s.indicatif;
    case Bande:
        return s.bande >= 0 ? bandes().at(s.bande) : QString();
    case Mode:
        return s.mode;
    case Reference:
        return s.reference;
    case Statut:
        return s.referenceProbable ? texteBesoin(e.besoin) + QStringLiteral(" (probable)") : texteBesoin(e.besoin);
    case Commentaire:
        return s.commentaire;
    case Spotteur:
        return s.spotteur;
    default:
        return QVariant();
    }
}

QVariant ModeleSpots::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titres
        = { QStringLiteral("Heure"),  QStringLiteral("Fréquence"),   QStringLiteral("Indicatif"),
            QStringLiteral("Bande"),  QStringLiteral("Mode"),        QStringLiteral("Référence"),
            QStringLiteral("Statut"), QStringLiteral("Commentaire"), QStringLiteral("Spotteur") };
    // value() gives an empty string for any section past the nine titles.
    return titres.value(section);
}

void ModeleSpots::montrer(const QList<EntreeSpot>& lignes)
{
    beginResetModel();
    m_lignes.clear();
    m_lignes.reserve(lignes.size());
    m_rangs.clear();
    // The incoming list runs newest first, so walking it backwards stores it oldest first, the
    // order that indice() searches.
    for (auto it = lignes.crbegin(); it != lignes.crend(); ++it) {
        m_lignes.append(*it);
        m_rangs.insert(it->cle, it->rang);
    }
    endResetModel();
}

int ModeleSpots::indice(const RangSpot& rang) const
{
    // First stored entry whose rank is not below rang: the rank's own index when it is shown,
    // otherwise the place it would be inserted.
    const auto it = std::lower_bound(m_lignes.cbegin(), m_lignes.cend(), rang,
                                     [](const EntreeSpot& e, const RangSpot& r) { return e.rang < r; });
    return static_cast<int>(it - m_lignes.cbegin());
}

void ModeleSpots::suivre(const ListeSpots& liste, const QStringList& cles, FiltreSpots filtre)
{
    QList<int> aRetirer;
    QList<const EntreeSpot*> aInserer;
    for (const QString& cle : cles) {
        const EntreeSpot* e = liste.entree(cle);
        // A key missing from the list or rejected by the filter counts as gone, so its row is
        // removed if it is shown.
        if (e && !ListeSpots::passe(*e, filtre))
            e = nullptr;
        const auto montree = m_rangs.constFind(cle);
        if (montree != m_rangs.cend()) {
            const int i = indice(*montree);
            if (e && e->rang == *montree) {
                // The same place: only its texts or its colour changed.
                m_lignes[i] = *e;
                const int row = indiceDe(i);
                emit dataChanged(index(row, 0), index(row, NbColonnes - 1));
                continue;
            }
            // The rank changed or the entry is gone: the row leaves, and a changed entry is queued
            // below to come back at its new place.
            aRetirer.append(i);
            m_rangs.erase(montree);
        }
        if (e)
            aInserer.append(e);
    }
    // Removals come first because aRetirer holds storage indices taken before any change; inserer
    // then finds positions in the shortened list.
    retirer(std::move(aRetirer));
    inserer(std::move(aInserer));
}

void ModeleSpots::retirer(QList<int> indices)
{
    // From the newest down, each run of neighbouring rows in one removal.
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    // Groups the descending indices into runs: 7, 6, 5, 3 removes 7 down to 5 in one call, then 3.
    for (qsizetype k = 0; k < indices.size();) {
        const int haut = indices.at(k);
        int bas = haut;
        for (++k; k < indices.size() && indices.at(k) == bas - 1; ++k)
            --bas;
        // A higher storage index is a lower view row, and indiceDe uses the current size, so each
        // later, lower run still maps to the right rows.
        beginRemoveRows(QModelIndex(), indiceDe(haut), indiceDe(bas));
        m_lignes.remove(bas, haut - bas + 1);
        endRemoveRows();
    }
}

void ModeleSpots::inserer(QList<const EntreeSpot*> entrees)
{
    // Oldest first; the entries that fall between the same two rows go in together, and the
    // new spots, the usual case, are one block on top.
    std::sort(entrees.begin(), entrees.end(),
              [](const EntreeSpot* a, const EntreeSpot* b) { return a->rang < b->rang; });
    for (qsizetype k = 0; k < entrees.size();) {
        const int i = indice(entrees.at(k)->rang);
        qsizetype fin = k + 1;
        // Later entries join the block while they rank before the stored entry at i; at the end of
        // storage, every later entry, being higher, joins.
        while (fin < entrees.size() && (i == m_lignes.size() || entrees.at(fin)->rang < m_lignes.at(i).rang))
            ++fin;
        const int n = static_cast<int>(m_lignes.size());
        const int combien = static_cast<int>(fin - k);
        // With the new size n+combien, storage i..i+combien-1 becomes view rows
        // n-i..n-i+combien-1: n 5, two spots appended at 5, rows 0 and 1.
        beginInsertRows(QModelIndex(), n - i, n - i + combien - 1);
        m_lignes.insert(i, combien, EntreeSpot());
        for (int j = 0; j < combien; ++j) {
            const EntreeSpot& e = *entrees.at(k + j);
            m_lignes[i + j] = e;
            m_rangs.insert(e.cle, e.rang);
        }
        endInsertRows();
        k = fin;
    }
}

int ModeleSpots::ligneDe(const QString& cle) const
{
    const auto it = m_rangs.constFind(cle);
    // Returns -1 for a key not shown; otherwise the storage index of its rank, turned into a view
    // row.
    return it == m_rangs.cend() ? -1 : indiceDe(indice(*it));
}

} // namespace vyr
