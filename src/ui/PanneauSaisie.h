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
    // The line edit where a field's text is typed (that of a list field), null for QSL_A.
    QLineEdit* saisie(ChampSaisie c) const;

    QPushButton* valide() const { return m_valide; }
    QPushButton* efface() const { return m_efface; }
    QPushButton* annuleSaisie() const { return m_annuleSaisie; }
    QPushButton* ajoutQso() const { return m_ajoutQso; }
    QPushButton* rechercher() const { return m_rechercher; }
    QLabel* modeAff() const { return m_modeAff; }
    QLabel* statutRef() const { return m_statutRef; }

signals:
    // The text of a field was changed by hand (a key, a paste, a drop), not by the program.
    void texteTape(ChampSaisie c);

private:
    QWidget* m_champs[int(ChampSaisie::Valide)] = {};
    QPushButton* m_valide = nullptr;
    QPushButton* m_efface = nullptr;
    QPushButton* m_annuleSaisie = nullptr;
    QPushButton* m_ajoutQso = nullptr;
    QPushButton* m_rechercher = nullptr;
    QLabel* m_modeAff = nullptr;
    QLabel* m_statutRef = nullptr;
};

} // namespace vyr
