// The charts' module that cannot be loaded: no module, and a damaged file in its place. The
// reason names the module and where it was looked for; nothing is loaded.
#include "ui/Graphiques.h"

#include "TestFolder.h"

#include <QtTest>

using namespace vyr;

class TestGraphiquesAbsents : public QObject
{
    Q_OBJECT
private slots:
    void introuvable_data();
    void introuvable();
};

void TestGraphiquesAbsents::introuvable_data()
{
    QTest::addColumn<QByteArray>("contenu"); // of the file in the folder; none when null
    QTest::addColumn<bool>("introuvable"); // the reason: not found, or the loader's own
    QTest::newRow("no module") << QByteArray() << true;
    QTest::newRow("a damaged file") << QByteArray("pas une bibliothèque") << false;
}

void TestGraphiquesAbsents::introuvable()
{
    QFETCH(QByteArray, contenu);
    QFETCH(bool, introuvable);
    test::TestFolder dossier;
    if (!contenu.isNull())
        dossier.write(Graphiques::nomModule(), contenu);
    QString erreur;
    QCOMPARE(Graphiques::charger({ dossier.path() }, &erreur), nullptr);
    QVERIFY2(erreur.startsWith("Les graphiques ne peuvent pas s'afficher : le module " + Graphiques::nomModule() + " ("
                               + dossier.path() + ") n'a pas pu être chargé : "),
             qPrintable(erreur));
    QCOMPARE(erreur.contains("n'a pas pu être chargé : il est introuvable."), introuvable);
    // The loader's reason names the file it refused.
    if (!introuvable)
        QVERIFY2(erreur.contains(dossier.file(Graphiques::nomModule())), qPrintable(erreur));
    QVERIFY(erreur.endsWith("Les chiffres restent lisibles dans les tableaux."));
}

QTEST_MAIN(TestGraphiquesAbsents)
#include "tst_graphiques_absents.moc"
