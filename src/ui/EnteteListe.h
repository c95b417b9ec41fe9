#pragma once

#include <QLabel>

class QListView;

namespace vyr {

// The column headings above the QSO list. Its text stays the caption of the list's columns (for
// the eye of a screen reader); each heading is drawn over the first pixel of its column, measured
// in the list's own font, so that the headings follow the list whatever its font and its size.
class EnteteListe : public QLabel
{
    Q_OBJECT
public:
    EnteteListe(QListView* liste, QWidget* parent);

    // Where the heading of that list column (from 1) begins, in this widget's pixels.
    int xColonne(int colonne) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QListView* m_liste;
};

} // namespace vyr
