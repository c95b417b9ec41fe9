#pragma once

#include <QDialog>

class QLineEdit;

namespace vyr {

class Session;

// "Adresses des serveurs…": the base addresses of the reference-list server, the cluster
// statistics server and the award's web site, and the host:port of the DX-cluster node of the
// spots window (common to every station). An empty field leaves the address unset; anything
// else must be a plain http:// address (host:port for the node), else nothing is saved.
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
    QLineEdit* m_spots;
};

} // namespace vyr
