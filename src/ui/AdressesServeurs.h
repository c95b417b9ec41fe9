#pragma once

#include <QDialog>

class QLineEdit;

namespace vyr {

class Session;

// "Adresses des serveurs…": the base addresses of the reference-list server, the cluster
// statistics server and the award's web site (common to every station). An empty field leaves
// the address unset; anything else must be a plain http:// address, else nothing is saved.
class AdressesServeurs : public QDialog
{
    Q_OBJECT
public:
    explicit AdressesServeurs(Session& session, QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    Session& m_session;
    QLineEdit* m_liste;
    QLineEdit* m_cluster;
    QLineEdit* m_reglement;
};

} // namespace vyr
