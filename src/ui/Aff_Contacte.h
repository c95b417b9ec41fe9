#pragma once

#include "reports/ListeContactes.h"

#include <QWidget>

#include <memory>

class QLabel;
class QListView;
class QPushButton;

namespace vyr {

class IImpression;
class Session;

// The alphanumeric list of the abbeys contacted, with its two counts; saved or printed as shown.
class Aff_Contacte : public QWidget
{
    Q_OBJECT
public:
    explicit Aff_Contacte(Session& session, QWidget* parent = nullptr);
    ~Aff_Contacte() override;

    // Printing goes through the real printer dialog unless another printer is given here.
    void setImpression(IImpression* impression);

    const ListeContactes::Contactes& contactes() const { return m_contactes; }

private:
    void enregistrer();
    void imprimer();

    Session& m_session;
    ListeContactes::Contactes m_contactes;
    std::unique_ptr<IImpression> m_impressionQt;
    IImpression* m_impression = nullptr;
    QListView* m_liste = nullptr;
};

} // namespace vyr
