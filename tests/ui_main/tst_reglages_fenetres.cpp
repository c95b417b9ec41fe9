// The settings as the windows write them: a start that changes nothing writes nothing, and the
// radio dialog's values reach the file together, even for a program killed as it writes them.
#include "Banc.h"

#include <QSettings>

using namespace vyr;
using namespace vyr::test;

namespace {

QStringList radio(const QString& ini)
{
    QSettings s(ini, QSettings::IniFormat);
    QStringList out;
    for (Reglage r : { Reglage::RadioActive, Reglage::RadioModele, Reglage::RadioPort, Reglage::RadioVitesse })
        out << s.value(SettingsStore::sectionCommune() + '/' + SettingsStore::nomCle(r)).toString();
    return out;
}

} // namespace

class TestReglagesFenetres : public QObject
{
    Q_OBJECT
private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void startWithUnchangedSettingsWritesNothing();
    void radioDialogKilledAsItWritesLeavesAllOldOrAllNew();
};

void TestReglagesFenetres::startWithUnchangedSettingsWritesNothing()
{
    Banc b;
    b.station("F1ABC",
              { ligne("F5ABC", "93", "JEAN", "93001A", "12/03/14", "10:00", "SSB", "14 Mhz", "59", "59", "", false) });
    b.demarrer(); // the first start writes what was not there yet
    QVERIFY(b.reglages.existe(Reglage::Revision, "F1ABC"));
    QVERIFY(b.reglages.existe(Reglage::CheminRepertoire));
    b.main.reset();
    const QString ini = b.dossier.file("reglages.ini");
    const auto avant = versionFichier(ini);
    const QByteArray octets = b.dossier.read("reglages.ini");
    b.demarrer();
    QVERIFY(b.main->isVisible());
    QVERIFY(b.reglages.synchroniser());
    QCOMPARE(versionFichier(ini), avant);
    QCOMPARE(b.dossier.read("reglages.ini"), octets);
}

void TestReglagesFenetres::radioDialogKilledAsItWritesLeavesAllOldOrAllNew()
{
    TestFolder dir;
    const QString ini = dir.file("DID.ini");
    {
        SettingsStore s(ini);
        s.ecrire({ { Reglage::RadioActive, "Oui" },
                   { Reglage::RadioModele, "1" },
                   { Reglage::RadioPort, "/dev/ttyUSB0" },
                   { Reglage::RadioVitesse, "9600" } });
    }
    const QStringList anciens { "Oui", "1", "/dev/ttyUSB0", "9600" };
    const QStringList nouveaux { "Non", "2", "127.0.0.1:4532", "19200" };
    QCOMPARE(radio(ini), anciens);
    // Killed just after the first replacement of the settings file: all of them are in it.
    tuerALInstant(VYR_AIDE_REGLAGES, { ini, "apres-rename:DID.ini:1" });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(radio(ini), nouveaux);
}

QTEST_MAIN(TestReglagesFenetres)
#include "tst_reglages_fenetres.moc"
