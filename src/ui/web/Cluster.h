#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace vyr {

class NavigateurWeb;
class Session;

// The DX cluster top list of the band the operator picks. The band choice is remembered per
// station ("bande Cluster"): read when the window opens, written each time a page is shown.
class Cluster : public QWidget
{
    Q_OBJECT
public:
    explicit Cluster(Session& session, QWidget* parent = nullptr);

    NavigateurWeb* navigateur() const { return m_navigateur; }

    // The chosen index: the position of the text of Bande_CL in the list, -1 for a typed text
    // that is none of the choices.
    int indexChoisi() const;

public slots:
    // Afficher: store the choice, build the page address and go there.
    void afficherPage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Session& m_session;
    QComboBox* m_bande;
    QPushButton* m_afficher;
    NavigateurWeb* m_navigateur;
    bool m_centree = false;
};

} // namespace vyr
