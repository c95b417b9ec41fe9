#pragma once

#include "reports/QslARecevoir.h"

#include <QSet>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vyr {

class IImpression;
class LogStore;

// "QSL à recevoir": the QSOs worked and not confirmed, with what each card would bring,
// filtered by call sign, reference, department and band. The operator ticks the cards that
// came (Space ticks the current line) and confirms them in one rewrite of the log; the list,
// as filtered, is saved and printed like the other lists.
class QSL_A_Recevoir : public QWidget
{
    Q_OBJECT
public:
    explicit QSL_A_Recevoir(LogStore& log, QWidget* parent = nullptr);
    ~QSL_A_Recevoir() override;

    void setImpression(IImpression* impression);
    // The list lines shown, as saved.
    QStringList lignesAffichees() const;

private:
    void recharger();
    void filtrer();
    void confirmer();
    void enregistrer();
    void imprimer();

    LogStore& m_log;
    QList<QslARecevoir::Qso> m_qsos;
    QList<int> m_affiches; // the positions in m_qsos of the lines shown
    QSet<int> m_coches; // QSO numbers ticked, kept through the filters
    std::unique_ptr<IImpression> m_impressionQt;
    IImpression* m_impression = nullptr;
    QLineEdit* m_indicatif = nullptr;
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_departement = nullptr;
    QComboBox* m_bande = nullptr;
    QListWidget* m_liste = nullptr;
    QLabel* m_compte = nullptr;
    QPushButton* m_confirmer = nullptr;
};

} // namespace vyr
