#pragma once

// The spots window's test bench: the program assembled over a temporary data folder (the
// fixture log of Q1HUN) and a local test node.
#include "Banc.h"
#include "NoeudTest.h"

#include "app/Branchements.h"
#include "platform/Downloader.h"
#include "platform/reseau/QtNoeudCluster.h"
#include "ui/ModeleSpots.h"
#include "ui/Spots_DID.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>

namespace vyr::test {

class SansReseau : public IDownloader
{
public:
    Reponse get(const QUrl&) override { return Reponse(); }
};

inline const QDateTime kMaintenant(QDate(2026, 12, 12), QTime(20, 30), Qt::UTC);

struct BancSpots : Banc
{
    NoeudTest noeud;
    SansReseau reseau;
    Branchements* branchements = nullptr;
    QPointer<Spots_DID> fenetre;
    int sonneries = 0;

    // The station's log is the fixture (or the one given); the node's address is set.
    void lancer(const QString& indicatif = QStringLiteral("Q1HUN"),
                const QByteArray& contenuLog = dataFile(QStringLiteral("spots/Q1HUN_DID.log")))
    {
        horloge.set(kMaintenant);
        reglages.ecrire(Reglage::IndicatifStation, indicatif);
        reglages.ecrire(Reglage::ServeurSpots, noeud.adresse());
        dossier.write(indicatif + QStringLiteral("_DID.log"), contenuLog);
        session = std::make_unique<Session>(dossier.path(), reglages, messages, horloge);
        log = std::make_unique<LogStore>(*session);
        main = std::make_unique<Main>(*session, *log);
        branchements = new Branchements(*main, *session, *log, reseau);
        main->demarrer();
    }
    // The window on its own, with short waits.
    void ouvrir(DelaisSpots d = delais())
    {
        fenetre = new Spots_DID(*session, *log, std::make_unique<QtNoeudCluster>(), d, main.get());
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->setSonnerie([this] { ++sonneries; });
        fenetre->show();
    }
    static DelaisSpots delais()
    {
        DelaisSpots d;
        d.premierEssaiMs = 1000;
        d.dernierEssaiMs = 4000;
        d.connexionMs = 5000;
        d.listeApresLoginMs = 60000;
        d.ticMs = 50;
        return d;
    }
    template <class T = QWidget> T* f(const char* nom) const
    {
        T* t = fenetre->findChild<T*>(QLatin1String(nom));
        if (!t)
            qFatal("no control %s", nom);
        return t;
    }
    QTableView* table() const { return f<QTableView>("Liste_Spots"); }
    QString etat() const { return f<QLabel>("Etat_Connexion")->text(); }

    // Every row as the operator reads it, one text per row.
    QStringList lignes(int role = Qt::DisplayRole) const
    {
        QAbstractItemModel* m = table()->model();
        QStringList rows;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c) {
                const QVariant v = m->data(m->index(r, c), role);
                cells << (role == Qt::BackgroundRole ? v.value<QColor>().name() : v.toString());
            }
            rows << (role == Qt::BackgroundRole ? cells.first() : cells.join(QLatin1Char('|')));
        }
        return rows;
    }
    // The login done and the node's prompt sent: the window asks for the listing.
    void connecterAvecInvite()
    {
        QTRY_COMPARE(noeud.recus.value(0), QByteArray("Q1HUN\r\n"));
        noeud.envoyer("Q1HUN de NODE 12-Dec-2026 2030Z dxspider >");
        QTRY_COMPARE(noeud.recus.value(0), QByteArray("Q1HUN\r\nsh/dx 30\r\n"));
    }
    // A real double click: a click, then the second press that comes as a double click.
    void doubleCliquerSpot(int row) const
    {
        QTableView* t = table();
        const QPoint p = t->visualRect(t->model()->index(row, ModeleSpots::Indicatif)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, p);
    }
    void choisirFiltre(int position)
    {
        auto* filtre = f<QComboBox>("Filtre_Spots");
        while (filtre->currentIndex() < position)
            QTest::keyClick(filtre, Qt::Key_Down);
        while (filtre->currentIndex() > position)
            QTest::keyClick(filtre, Qt::Key_Up);
    }
};

} // namespace vyr::test
