#pragma once

#include "search/Recherche.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace vyr {

class ListeDidModel;
class Session;

// "Rechercher un QSO": finds the QSOs of the main list by call sign, reference or department.
// A double click on a result selects that QSO in the main window and closes the search.
class Recherche_Indicatif : public QWidget
{
    Q_OBJECT
public:
    Recherche_Indicatif(Session& session, ListeDidModel& liste, std::function<void(int row)> selectionner,
                        QWidget* parent = nullptr);

    Recherche::Cle optionChoisie() const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QLineEdit* champ(Recherche::Cle cle) const;
    void choisirOption(Recherche::Cle cle);
    void entree(Recherche::Cle champTape);
    void rechercher();
    void retourAuLog(QListWidgetItem* item);
    void centrer();

    Session& m_session;
    ListeDidModel& m_liste;
    std::function<void(int)> m_selectionner;

    QButtonGroup* m_options;
    QRadioButton* m_option[3];
    QLineEdit* m_indica;
    QLineEdit* m_data;
    QLineEdit* m_depa;
    QListWidget* m_resultats;
};

} // namespace vyr
