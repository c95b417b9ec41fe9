#pragma once

#include "reports/CarteDepartements.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSvgRenderer;

namespace vyr {

class Session;

// The map of the departments: each one light green when the log holds a QSO in it, light
// yellow when not, its code in a small box on it, and the counts of contacted departments.
// A second colouring, chosen in the window, tells the confirmed departments (green) from those
// only worked (orange) and those not contacted (yellow).
class Carte_Acti_DID : public QWidget
{
    Q_OBJECT
public:
    explicit Carte_Acti_DID(Session& session, QWidget* parent = nullptr);

    const CarteDepartements::Carte& carte() const { return m_carte; }
    // Box of the Dep array, 0 to 99 (objectName "Dep_<index>").
    QLineEdit* boite(int index) const { return m_boites.at(static_cast<size_t>(index)); }

    // Colours the map and its boxes (the first colouring when the window opens).
    void colorier(CarteDepartements::Coloriage coloriage);
    CarteDepartements::Coloriage coloriage() const { return m_coloriage; }

private:
    void colorierBoites();

    CarteDepartements::Carte m_carte;
    CarteDepartements::Coloriage m_coloriage = CarteDepartements::Coloriage::Contactes;
    QByteArray m_svg;
    class Picture1* m_picture = nullptr;
    QLabel* m_nbConfirmes = nullptr;
    QLabel* m_legende = nullptr;
    QRadioButton* m_choixContactes = nullptr;
    QRadioButton* m_choixConfirmes = nullptr;
    std::array<QLineEdit*, CarteDepartements::NombreBoites> m_boites {};
};

} // namespace vyr
