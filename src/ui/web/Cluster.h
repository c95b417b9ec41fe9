#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace vyr {

class IMessages;
class NavigateurWeb;

// The DX cluster top list of the band the operator picks. The band choice is remembered per
// station ("bande Cluster"): the window opens on the band given, and tells each band it shows
// (bandeChoisie) for the logbook to store.
class Cluster : public QWidget
{
    Q_OBJECT
public:
    // serveur: the cluster server's base address as set; bande: the position in the list, -1
    // for nothing chosen. The first page is asked for at once.
    Cluster(const QString& serveur, int bande, IMessages& messages, QWidget* parent = nullptr);

    NavigateurWeb* navigateur() const { return m_navigateur; }

    // The chosen index: the position of the text of Bande_CL in the list, -1 for a typed text
    // that is none of the choices.
    int indexChoisi() const;

signals:
    void bandeChoisie(int index);

public slots:
    // Afficher: tell the choice, build the page address and go there.
    void afficherPage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void montrerBande();

    QString m_serveur;
    IMessages& m_messages;
    QComboBox* m_bande;
    QPushButton* m_afficher;
    NavigateurWeb* m_navigateur;
    bool m_centree = false;
};

} // namespace vyr
