#pragma once

#include "entry/ChampsSaisie.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vyr {

// The entry panel "Saisie ou modification d'un QSO": the twelve fields of the field table, each
// under its caption, and the row of the entry mode, the reference's status and the buttons. It
// holds the widgets only; the main window binds them to the entry rules.
class PanneauSaisie : public QGroupBox
{
    Q_OBJECT
public:
    // filtre receives the events of every field (and of a list field's line edit): the keys
    // of the entry rules.
    PanneauSaisie(QObject* filtre, QWidget* parent);

    QWidget* champ(ChampSaisie c) const { return m_champs[int(c)]; }
    QLineEdit* ligne(ChampSaisie c) const;
    QComboBox* liste(ChampSaisie c) const;
    QCheckBox* qsl() const;
    // The field an event of that object is for (a list field for its line edit); false for none.
    bool trouver(const QObject* objet, ChampSaisie* c) const;
    // The text of a field (a list field's text as typed or chosen).
    QString texte(ChampSaisie c) const;

    // The buttons under the fields, left to right.
    enum class Bouton { Valide, Efface, AnnuleSaisie, AjoutQso, Rechercher };
    QPushButton* bouton(Bouton b) const { return m_boutons[int(b)]; }
    QLabel* modeAff() const { return m_modeAff; }
    QLabel* statutRef() const { return m_statutRef; }

signals:
    // The text of a field was changed by hand (a key, a paste, a drop), not by the program.
    void texteTape(ChampSaisie c);

private:
    QWidget* m_champs[int(ChampSaisie::Valide)] = {};
    QPushButton* m_boutons[int(Bouton::Rechercher) + 1] = {};
    QLabel* m_modeAff = nullptr;
    QLabel* m_statutRef = nullptr;
};

} // namespace vyr
