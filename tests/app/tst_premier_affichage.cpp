// The libraries the real program maps up to its first painted, idle window (its benchmark start
// option), as the dynamic loader names them (LD_DEBUG: every library loaded, at start and by a
// later dlopen). What the first window does not need (the radio's Hamlib, printing, the network)
// is a module loaded on first use; beside the plain Qt window of the benchmark, the program may
// map only the few libraries its first window uses.
#include "ProgrammeReel.h"
#include "TestFolder.h"
#include "logstore/LigneQso.h"
#include "logstore/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace vyr;
using vyr::test::Lancement;
using vyr::test::lancer;
using vyr::test::preparerStation;

namespace {

QString programme()
{
    return QStringLiteral(VYR_PROGRAMME);
}

} // namespace

class TestPremierAffichage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rienDeCeQuiAttend_data();
    void rienDeCeQuiAttend();
    void commeUneFenetreQtNue();
    void radioAllumeeChargeSonModule();
    void moduleRadioAbsent();

private:
    vyr::test::TestFolder m_maison;
    Lancement m_programme;
    Lancement m_qtNu;
};

void TestPremierAffichage::initTestCase()
{
    preparerStation(m_maison);
    m_programme = lancer(programme(), { "--bench-demarrage" }, m_maison);
    QCOMPARE(m_programme.code, 0);
    QVERIFY2(m_programme.sortie.startsWith("peint_et_inactif_ns "), m_programme.sortie.constData());
    m_qtNu = lancer(QStringLiteral(VYR_FENETRE_QT),
                    { m_maison.file("donnees") + "/VYR_DID/F1TST_DID.log", "--bench-demarrage" }, m_maison);
    QCOMPARE(m_qtNu.code, 0);
    // What was loaded is seen: the widgets and the platform plugin, in both.
    for (const Lancement* l : { &m_programme, &m_qtNu }) {
        QVERIFY2(l->noms.contains("libQt6Widgets.so.6"), qPrintable(l->noms.join(' ')));
        QVERIFY2(l->noms.contains("libqoffscreen.so"), qPrintable(l->noms.join(' ')));
    }
}

void TestPremierAffichage::rienDeCeQuiAttend_data()
{
    QTest::addColumn<QString>("motif");
    QTest::newRow("the radio's module") << "^vyr_module_radio";
    QTest::newRow("Hamlib") << "^libhamlib";
    QTest::newRow("libusb, under Hamlib") << "^libusb";
    QTest::newRow("the printing module") << "^vyr_module_impression";
    QTest::newRow("Qt PrintSupport") << "^libQt6PrintSupport";
    QTest::newRow("CUPS") << "^libcups";
    QTest::newRow("the network module") << "^vyr_module_reseau";
    QTest::newRow("Qt Network") << "^libQt6Network";
    QTest::newRow("Kerberos, under Qt Network") << "^libgssapi";
    QTest::newRow("libproxy, under Qt Network") << "^libproxy";
    QTest::newRow("Qt Charts") << "^libQt6Charts";
}

// The radio off, no list printed, nothing downloaded: none of their libraries is mapped.
void TestPremierAffichage::rienDeCeQuiAttend()
{
    QFETCH(QString, motif);
    const QRegularExpression re(motif);
    QStringList trouves;
    for (const QString& nom : std::as_const(m_programme.noms)) {
        if (re.match(nom).hasMatch())
            trouves << nom;
    }
    QCOMPARE(trouves, QStringList());
}

// Qt DBus is mapped by Qt Gui itself on this system, so it is judged here with the rest: the
// program maps no library that the plain Qt window does not (its window icon is drawn from PNG
// files, without Qt's SVG icon plug-in).
void TestPremierAffichage::commeUneFenetreQtNue()
{
    QStringList enPlus;
    for (const QString& nom : std::as_const(m_programme.noms)) {
        if (!m_qtNu.noms.contains(nom))
            enPlus << nom;
    }
    QCOMPARE(enPlus.join(QLatin1Char(' ')), QString());
}

// Switched on, the radio loads its module from the program's own folder (the build tree runs as
// it is), and Hamlib with it.
void TestPremierAffichage::radioAllumeeChargeSonModule()
{
    vyr::test::TestFolder maison;
    preparerStation(maison, 1); // Hamlib's dummy radio
    const Lancement l = lancer(programme(), { "--bench-demarrage" }, maison);
    QCOMPARE(l.code, 0);
    const QString module = QDir(QFileInfo(programme()).absolutePath()).filePath("vyr_module_radio.so");
    QVERIFY2(l.chemins.contains(module), qPrintable(l.chemins.join(' ')));
    QVERIFY2(!l.noms.filter(QRegularExpression("^libhamlib\\.so")).isEmpty(), qPrintable(l.noms.join(' ')));
}

// The program alone in a folder, without its modules: with the radio on, the operator is told in
// French that the radio cannot be used, and the program goes on to its window.
void TestPremierAffichage::moduleRadioAbsent()
{
    vyr::test::TestFolder maison;
    preparerStation(maison, 1);
    const QString dossier = maison.file("seul/bin");
    QVERIFY(QDir().mkpath(dossier));
    const QString copie = dossier + "/VYR_DID";
    QVERIFY(QFile::copy(programme(), copie));
    const Lancement l = lancer(copie, { "--premier-message" }, maison);
    const QString modules = QDir::cleanPath(dossier + "/" VYR_MODULES_RELATIF);
    QCOMPARE(QString::fromUtf8(l.sortie),
             QStringLiteral("Le module de la radio (Hamlib) n'a pas pu être chargé : le fichier vyr_module_radio.so "
                            "est introuvable (cherché dans %1, %2).\n"
                            "Cette fonction n'est pas disponible ; le reste du programme fonctionne.\n")
                 .arg(dossier, modules));
    QCOMPARE(l.code, 0);
    QVERIFY(l.noms.filter(QRegularExpression("^libhamlib")).isEmpty());
}

QTEST_GUILESS_MAIN(TestPremierAffichage)
#include "tst_premier_affichage.moc"
