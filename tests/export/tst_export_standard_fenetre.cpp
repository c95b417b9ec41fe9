// The standard ADIF export's window, driven offscreen.
#include "ui/Export_ADIF_Standard.h"

#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vyr;

// Drives the standard ADIF export window with clicks on a temporary station. It checks the default
// file path, the hook that stands in for the file dialog, the file written, and the NUM mode kept
// per station.
class TestExportStandardFenetre : public QObject
{
    Q_OBJECT
private slots:
    void fichierChoisiEtModeRetenu();
};

void TestExportStandardFenetre::fichierChoisiEtModeRetenu()
{
    test::TestFolder dossier;
    SettingsStore reglages { dossier.file(QStringLiteral("DID.ini")) };
    test::ScriptedMessages messages;
    test::FixedClock horloge;
    Session session { dossier.path(), reglages, messages, horloge };
    // The window builds its default path from the session's call sign, so the call sign is set
    // before any window exists.
    session.setIndicatif(QStringLiteral("F4XYZ_P"));
    dossier.write(QStringLiteral("F4XYZ_P_DID.log"), test::dataFile(QStringLiteral("export/standard/F4XYZ_P_DID.log")));

    {
        // The window lives in its own scope; the second window below must then pick up the saved
        // mode on construction.
        Export_ADIF_Standard d(session);
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("Fichier_ADIF"))->text(),
                 dossier.file(QStringLiteral("F4XYZ_P_DID_standard.adi")));
        auto* mode = d.findChild<QComboBox*>(QStringLiteral("Mode_NUM"));
        QCOMPARE(mode->currentText(), QStringLiteral("FT8"));
        mode->setCurrentText(QStringLiteral("FT4"));
        QString propose;
        // The file dialog is replaced by a function that records the path it is offered and
        // returns another name, so no real dialog opens.
        d.choisirFichier = [&](QWidget*, const QString& p) {
            propose = p;
            return dossier.file(QStringLiteral("pour_lotw.adi"));
        };
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Choisir_Fichier")), Qt::LeftButton);
        QCOMPARE(propose, dossier.file(QStringLiteral("F4XYZ_P_DID_standard.adi")));
        // Exporting accepts the dialog and writes only to the chosen file; the default-named file
        // is never created.
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Exporter")), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(messages.shown, QStringList { QStringLiteral("Le fichier a été enregistré sous le nom : pour_lotw.adi") });
    // With FT4 chosen, NUM lines go out as MFSK with SUBMODE FT4.
    QVERIFY(dossier.read(QStringLiteral("pour_lotw.adi"))
                .contains("<CALL:7>F6DEF/P<QSO_DATE:8>20200101<TIME_ON:4>0000<BAND:3>40m<MODE:4>MFSK<SUBMODE:3>FT4<"));
    QVERIFY(!dossier.exists(QStringLiteral("F4XYZ_P_DID_standard.adi")));
    // The chosen mode is saved under the station's call sign and becomes the next window's
    // default.
    QCOMPARE(reglages.lire(Reglage::ModeNumAdif, QStringLiteral("F4XYZ_P")), QStringLiteral("FT4"));

    Export_ADIF_Standard encore(session);
    QCOMPARE(encore.findChild<QComboBox*>(QStringLiteral("Mode_NUM"))->currentText(), QStringLiteral("FT4"));
}

QTEST_MAIN(TestExportStandardFenetre)
#include "tst_export_standard_fenetre.moc"
