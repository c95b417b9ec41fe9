#pragma once

#include "Graphiques.h"
#include "stats/GrilleBandes.h"
#include "stats/Progression.h"

#include <QVector>
#include <QWidget>

#include <functional>

class QLabel;
class QListView;
class QModelIndex;
class QStringListModel;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace vyr {

class ListeDidModel;
class ModeleGrille;
class ModeleJours;
class Session;

// "Statistiques": the hunt over time (a chart of the three classes, the day each level was
// reached, the numbers day by day) and the grid of the bands by the classes, whose cells list
// their QSOs. It follows the log: every reload of the QSO list (a save, an import, an undo, a
// change of station) shows the new state. Each figure saves as PNG or SVG and prints.
class Statistiques_DID : public QWidget
{
    Q_OBJECT
public:
    // graphiques: the charts' module, nullptr when it could not be loaded (the tables stay);
    // montrerQso selects a row of the QSO list in the main window.
    Statistiques_DID(Session& session, const ListeDidModel& liste, IGraphiques* graphiques,
                     std::function<void(int row)> montrerQso, QWidget* parent = nullptr);

    enum Page { PageChasse, PageJours, PageBandes };

    const Statistiques::Progression& progression() const { return m_progression; }
    const Statistiques::Grille& grille() const;
    // The QSO rows listed for the last cell chosen.
    const QVector<int>& qsosListes() const { return m_qsos; }

    // Where to save a figure: the proposed path in, the chosen one out (empty: given up). The
    // system's dialog unless a test puts its own answer here.
    std::function<QString(QWidget* parent, const QString& propose)> choisirFichier;
    // Printing writes this PDF file instead of showing the printer dialog (tests).
    QString fichierImpression;

    // The figure of the page shown, saved as SVG when the name ends in ".svg", as PNG otherwise;
    // the operator is told the file name, or why it could not be written (nothing half written).
    bool enregistrer(const QString& chemin);
    // The file name proposed for the page shown: station, "_Statistiques_", the page, the date.
    QString nomPropose() const;

private:
    void actualiser();
    void listerCase(const QModelIndex& index);
    void enregistrerFigure();
    void imprimerFigure();
    Dessin dessinCourant() const;
    QString titre() const;

    Session& m_session;
    const ListeDidModel& m_liste;
    IGraphiques* m_graphiques;
    std::function<void(int)> m_montrerQso;

    Statistiques::Progression m_progression;
    QVector<int> m_qsos;
    int m_rangCase = -1;
    int m_classeCase = -1;

    QTabWidget* m_onglets = nullptr;
    QWidget* m_courbes = nullptr;
    QLabel* m_sansGraphique = nullptr;
    QTableWidget* m_niveaux = nullptr;
    QLabel* m_sansDate = nullptr;
    ModeleJours* m_modeleJours = nullptr;
    ModeleGrille* m_modeleGrille = nullptr;
    QTableView* m_grille = nullptr;
    QLabel* m_titreCase = nullptr;
    QStringListModel* m_lignesCase = nullptr;
    QListView* m_listeCase = nullptr;
};

} // namespace vyr
