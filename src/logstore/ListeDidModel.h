#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace vyr {

// The QSO list: one numbered list line per log line, made when it is shown, so that loading
// a log of 100,000 QSOs costs no more than keeping its lines. A log loaded from its bytes
// (setOctets) is kept as those bytes and where its lines start: a line is decoded when the view
// or a caller asks for it, and the whole list of lines (lignesQso) the first time it is asked
// for. Only the window's thread uses the model.
class ListeDidModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { LigneQsoRole = Qt::UserRole + 1 };

    explicit ListeDidModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The list view asks for the index of every row when it lays the list out (after each save):
    // the bounds are checked here, without the two virtual counts of the generic index().
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void setLignes(const QStringList& lignesQso);
    // The lines of a log file as read, cut as TextFile::splitLines cuts them; crlf, when given,
    // tells what TextFile::finitEnCrLf tells of them.
    void setOctets(const QByteArray& octets, bool* crlf = nullptr);
    const QStringList& lignesQso() const;
    // While the list keeps its log's bytes undecoded: those bytes and where each line starts
    // (then their size), for a reader of the columns that need not decode every line. False once
    // the lines are decoded (lignesQso).
    bool octets(QByteArray* octets, QList<qsizetype>* debuts) const;

    // The list line (Ligne_Liste) of a row, and the stored log line of that row.
    QString ligneListe(int row) const;
    QString ligneQso(int row) const;
    int nombre() const { return static_cast<int>(m_debuts.isEmpty() ? m_lignes.size() : m_debuts.size() - 1); }

private:
    // Either the decoded lines, or (m_debuts not empty) the bytes and the start of each line
    // followed by their size; lignesQso() turns the second into the first.
    mutable QStringList m_lignes;
    mutable QByteArray m_octets;
    mutable QList<qsizetype> m_debuts;
};

} // namespace vyr
