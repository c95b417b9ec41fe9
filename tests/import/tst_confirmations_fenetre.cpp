// The preview of "Importer des confirmations ADIF…", driven offscreen.
#include "ui/Confirmations_ADIF.h"
#include "ui/Import_ADIF.h"

#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace vyr;

namespace {

// Builds one log line for the given call and time. The other fields are fixed, so QSOs made with
// it differ only by call and time.
QString qso(const QString& ind, const QString& heure)
{
    return Ligne_QSO::formater({ ind, QStringLiteral("93"), QString(), QStringLiteral("93001A"),
                                 QStringLiteral("05/03/14"), heure, QStringLiteral("SSB"), QStringLiteral("14 Mhz"),
                                 QStringLiteral("59"), QStringLiteral("59"), QStringLiteral("Abbaye"), false });
}

// Collects the display text of each row of the window's Liste_Confirmations view, in model order,
// so that a whole preview can be compared in one check.
QStringList lignes(QWidget* w)
{
    QStringList l;
    const QAbstractItemModel* m = w->findChild<QListView*>(QStringLiteral("Liste_Confirmations"))->model();
    for (int i = 0; i < m->rowCount(); ++i)
        l << m->index(i, 0).data().toString();
    return l;
}

// A station F4QSL on a temporary folder, with its log store.
struct Poste
{
    // Members are built in declaration order: the folder comes first because the settings file
    // lives in it, the session needs the settings, messages and clock, and the log needs the
    // session.
    test::TestFolder dossier;
    SettingsStore reglages { dossier.file(QStringLiteral("DID.ini")) };
    test::ScriptedMessages messages;
    test::FixedClock horloge;
    Session session { dossier.path(), reglages, messages, horloge };
    LogStore log { session };

    // The tests write the log as F4QSL_DID.log, matching this call.
    Poste() { session.setIndicatif(QStringLiteral("F4QSL")); }
};

} // namespace

class TestConfirmationsFenetre : public QObject
{
    Q_OBJECT
private slots:
    void fenetreChangeeEtConfirmer();
    void importQuiNeFaitQueConfirmer();
    void journalChangeEntreDeuxApercus();
};

void TestConfirmationsFenetre::fenetreChangeeEtConfirmer()
{
    Poste p;
    test::TestFolder& dossier = p.dossier;
    LogStore& log = p.log;
    const QStringList avant { qso(QStringLiteral("F5ABC"), QStringLiteral("09:00")),
                              qso(QStringLiteral("F6DEF"), QStringLiteral("10:00")) };
    dossier.write(QStringLiteral("F4QSL_DID.log"), TextFile::joinLines(avant));
    // The window is given the log as loaded here, so the log file must be written before this
    // call.
    log.Charger_Log();
    // The card of F5ABC gives 09:40, forty minutes after the QSO in the log.
    const QByteArray adif("<CALL:5>F5ABC<QSO_DATE:8>20140305<TIME_ON:4>0940<BAND:3>20m<MODE:3>SSB<QSL_RCVD:1>Y<eor>\n");

    Confirmations_ADIF d(log, QStringLiteral("carnet.adi"), lireAdif(adif));
    d.show();
    auto* confirmer = d.findChild<QPushButton*>(QStringLiteral("Confirmer"));
    auto* fenetre = d.findChild<QSpinBox*>(QStringLiteral("Fenetre_Minutes"));
    // The window starts at 30 minutes. The card's 09:40 is 40 minutes after the logged 09:00,
    // outside the window, so the record matches nothing and "Confirmer" stays disabled.
    QCOMPARE(fenetre->value(), 30);
    QCOMPARE(lignes(&d),
             QStringList { QStringLiteral("     1  F5ABC        14 Mhz  05/03/14 09:40 QSL           "
                                          "aucun QSO correspondant") });
    QVERIFY(!confirmer->isEnabled());

    fenetre->setFocus();
    fenetre->selectAll();
    // Typing over the selected 30 sets 45. Forty minutes now falls inside the window, so the
    // preview is recomputed and QSO 1 is matched.
    QTest::keyClicks(fenetre, QStringLiteral("45"));
    QCOMPARE(fenetre->value(), 45);
    QVERIFY(lignes(&d).first().contains(QStringLiteral("confirme le QSO n° 1 : F5ABC")));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Label_Bilan"))->text(),
             QStringLiteral("1 QSO confirmés, 0 déjà confirmés, 0 sans QSO correspondant, 0 ambigus, 0 autres"));
    QVERIFY(confirmer->isEnabled());
    QTest::mouseClick(confirmer, Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Confirmation keeps the first 106 characters of the matched line and appends '*'. The
    // unmatched F6DEF line is left as it was.
    QCOMPARE(dossier.read(QStringLiteral("F4QSL_DID.log")),
             TextFile::joinLines({ avant.at(0).left(106) + QLatin1Char('*'), avant.at(1) }));
}

void TestConfirmationsFenetre::importQuiNeFaitQueConfirmer()
{
    // The plain import of a file whose one record is a QSO of the log, with its card: nothing to
    // import, one QSO to confirm, so "Importer" has work to do.
    Poste p;
    test::TestFolder& dossier = p.dossier;
    test::ScriptedMessages& messages = p.messages;
    LogStore& log = p.log;
    const QString ligne = qso(QStringLiteral("F5ABC"), QStringLiteral("09:00"));
    dossier.write(QStringLiteral("F4QSL_DID.log"), TextFile::joinLines({ ligne }));
    log.Charger_Log();
    const QByteArray adif("<CALL:5>F5ABC<QSO_DATE:8>20140305<TIME_ON:4>0900<BAND:3>20m<MODE:3>SSB"
                          "<SIG:3>DID<SIG_INFO:6>93001A<QSL_RCVD:1>Y<eor>\n");
    dossier.write(QStringLiteral("carnet.adi"), adif);
    Import_ADIF d(p.session, log, dossier.file(QStringLiteral("carnet.adi")));
    d.show();
    // The preview is usable only once pret() is true. Reading and checking run off the window's
    // thread, so the test waits up to ten seconds.
    QVERIFY(QTest::qWaitFor([&d] { return d.pret(); }, 10000));
    auto* importer = d.findChild<QPushButton*>(QStringLiteral("Importer"));
    QVERIFY(importer->isEnabled());
    QTest::mouseClick(importer, Qt::LeftButton);
    // The log is written off the window's thread.
    QVERIFY(QTest::qWaitFor([&d] { return !d.ecriture(); }, 20000));
    // The record has the same call, date and time as the logged QSO. It counts as one confirmation
    // and not as a new QSO.
    QCOMPARE(messages.shown.last(), QStringLiteral("0 QSO importés, 1 QSO confirmés, 0 ignorés"));
    QCOMPARE(dossier.read(QStringLiteral("F4QSL_DID.log")),
             TextFile::joinLines({ ligne.left(106) + QLatin1Char('*') }));
}

void TestConfirmationsFenetre::journalChangeEntreDeuxApercus()
{
    // The second preview of the same file, once a QSO was put at the top of the log: the QSO is
    // found where it now stands.
    Poste p;
    const QString ligne = qso(QStringLiteral("F5ABC"), QStringLiteral("09:00"));
    p.dossier.write(QStringLiteral("F4QSL_DID.log"), TextFile::joinLines({ ligne }));
    p.log.Charger_Log();
    const QByteArray adif("<CALL:5>F5ABC<QSO_DATE:8>20140305<TIME_ON:4>0900<BAND:3>20m<MODE:3>SSB<QSL_RCVD:1>Y<eor>\n");
    const QString attendu
        = QStringLiteral("     1  F5ABC        14 Mhz  05/03/14 09:00 QSL           confirme le QSO n° %1 : ")
        + ligne.trimmed();
    {
        // This first window lives in its own block, so it is gone before the log changes.
        Confirmations_ADIF d(p.log, QStringLiteral("carnet.adi"), lireAdif(adif));
        QCOMPARE(lignes(&d), QStringList { attendu.arg(1) });
    }
    const QString autre = qso(QStringLiteral("F9NEW"), QStringLiteral("08:00"));
    // Inserting by date puts the 08:00 QSO ahead of the 09:00 one on the same day, as the next
    // check shows. The unchanged card must therefore now point at QSO 2.
    QVERIFY(p.log.Inserer_QSO_Date(autre));
    QCOMPARE(p.log.lignes().first(), autre);
    Confirmations_ADIF d(p.log, QStringLiteral("carnet.adi"), lireAdif(adif));
    // The second window, built on the same ADIF data, reads the log afresh, so the number it shows
    // follows the log's current order.
    QCOMPARE(lignes(&d), QStringList { attendu.arg(2) });
}

// QTEST_MAIN supplies main(). The .moc include is needed because this Q_OBJECT class is declared
// in the .cpp file itself.
QTEST_MAIN(TestConfirmationsFenetre)
#include "tst_confirmations_fenetre.moc"
