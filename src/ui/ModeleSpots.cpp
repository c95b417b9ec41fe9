#include "ModeleSpots.h"

#include "logstore/LigneQso.h"

#include <QColor>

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
    return QColor();
}

QVariant ModeleSpots::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lignes.size())
        return QVariant();
    const EntreeSpot& e = m_lignes.at(index.row());
    if (role == Qt::BackgroundRole) {
        const QColor c = couleur(e.besoin);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    if (role == Qt::ForegroundRole)
        return e.besoin == Besoin::SansReference ? QVariant() : QVariant(QColor(Qt::black));
    if (role != Qt::DisplayRole)
        return QVariant();
    const Spot& s = e.spot;
    switch (index.column()) {
    case Heure:
        return s.heure.toString(QStringLiteral("HH:mm"));
    case Frequence:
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
        return texteBesoin(e.besoin);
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
    return titres.value(section);
}

void ModeleSpots::montrer(const QList<EntreeSpot>& lignes)
{
    beginResetModel();
    m_lignes = lignes;
    endResetModel();
}

int ModeleSpots::ligneDe(const QString& cle) const
{
    for (int i = 0; i < m_lignes.size(); ++i) {
        if (m_lignes.at(i).cle == cle)
            return i;
    }
    return -1;
}

} // namespace vyr
