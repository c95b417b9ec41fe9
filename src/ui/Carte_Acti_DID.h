#pragma once

#include "reports/CarteDepartements.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QSvgRenderer;

namespace vyr {

class Session;

// The map of the departments: each one light green when the log holds a QSO in it, light
// yellow when not, its code in a small box on it, and the counts of contacted departments.
class Carte_Acti_DID : public QWidget
{
    Q_OBJECT
public:
    explicit Carte_Acti_DID(Session& session, QWidget* parent = nullptr);

    const CarteDepartements::Carte& carte() const { return m_carte; }
    // Box of the Dep array, 0 to 99 (objectName "Dep_<index>").
    QLineEdit* boite(int index) const { return m_boites.at(static_cast<size_t>(index)); }

private:
    CarteDepartements::Carte m_carte;
    std::array<QLineEdit*, CarteDepartements::NombreBoites> m_boites {};
};

} // namespace vyr
