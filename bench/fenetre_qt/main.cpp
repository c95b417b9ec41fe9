// The floor of any Qt window for the start-up benchmark: a main window with a menu bar, a dozen
// line edits and a QListView on a QStringListModel of the lines of the log given as argument.
// Started with "--bench-demarrage" it leaves, as the program does, once painted and idle.
#include "mesure/MesureDemarrage.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringListModel>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList lignes;
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString& a : arguments.mid(1)) {
        if (a.startsWith(QLatin1String("--")))
            continue;
        QFile f(a);
        if (f.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> octets = f.readAll().split('\n');
            lignes.reserve(octets.size());
            for (const QByteArray& l : octets) {
                if (!l.isEmpty())
                    lignes << QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l);
            }
        }
    }

    QMainWindow fenetre;
    for (const char* titre : { "Fichier", "Edition", "Diplômes", "Outils", "Aide" }) {
        QMenu* menu = fenetre.menuBar()->addMenu(QString::fromUtf8(titre));
        for (int i = 1; i <= 5; ++i)
            menu->addAction(QStringLiteral("Entrée %1").arg(i));
    }
    auto* centre = new QWidget(&fenetre);
    auto* page = new QVBoxLayout(centre);
    auto* grille = new QGridLayout;
    for (int i = 0; i < 12; ++i)
        grille->addWidget(new QLineEdit(centre), 0, i);
    page->addLayout(grille);
    auto* modele = new QStringListModel(lignes, &fenetre);
    auto* liste = new QListView(centre);
    liste->setUniformItemSizes(true);
    liste->setModel(modele);
    if (modele->rowCount() > 0)
        liste->setCurrentIndex(modele->index(modele->rowCount() - 1));
    page->addWidget(liste, 1);
    fenetre.setCentralWidget(centre);
    fenetre.resize(1060, 760);

    if (vyr::MesureDemarrage::demandee(arguments))
        new vyr::MesureDemarrage(&fenetre);
    fenetre.show();
    return QApplication::exec();
}
