#pragma once

#include "platform/Radio.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;

namespace vyr {

class Session;

// "Radio…": whether the radio is read, its model from the library's own list (with a search
// field), its port and serial speed. "Tester" reads the frequency once, off the window's
// thread, and shows it or the reason of the failure; "Valider" saves the settings (common to
// every station: one radio per computer).
class ReglagesRadio : public QDialog
{
    Q_OBJECT
public:
    ReglagesRadio(Session& session, const IRadios& radios, QWidget* parent = nullptr);

    // What the fields say now.
    ConfigRadio config() const;
    static const QList<int>& vitesses();

public slots:
    void accept() override;
    void tester();

signals:
    // A test has ended; its result is in Radio_Resultat.
    void testFini();

private:
    // Makes that model the current line, when the search shows it.
    void choisirModele(int numero);

    Session& m_session;
    const IRadios& m_radios;
    QCheckBox* m_active;
    QLineEdit* m_recherche;
    QListView* m_liste;
    QLabel* m_choisi;
    int m_numero = 0; // the model chosen, 0 for none
    QStandardItemModel* m_modeles;
    QSortFilterProxyModel* m_filtre;
    QLineEdit* m_port;
    QComboBox* m_vitesse;
    QPushButton* m_tester;
    QLabel* m_resultat;
};

} // namespace vyr
