// The "QSL à recevoir" window and its list, driven offscreen.
#include "ui/QSL_A_Recevoir.h"

#include "import/Confirmations.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"
#include "platform/Impression.h"
#include "reports/QslARecevoir.h"

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace vyr;

namespace {

// Builds one formatted log line in which only call sign, reference, band and confirmation vary.
// The department is the reference's first two characters in lower case, so "2A003B" gives "2a",
// which is the form the window shows for QSO 5.
QString qso(const QString& ind, const QString& ref, const QString& bande, bool qsl)
{
    Ligne_QSO::Valeurs v;
    v.ind = ind;
    v.dpt = ref.left(2).toLower();
    v.ref = ref;
    v.date = QStringLiteral("01/02/15");
    v.heure = QStringLiteral("10:00");
    v.mode = QStringLiteral("SSB");
    v.bande = bande;
    v.rst = QStringLiteral("59");
    v.rste = QStringLiteral("59");
    v.rem = QStringLiteral("Abbaye");
    v.qsl = qsl;
    return Ligne_QSO::formater(v);
}

// Six QSOs: abbey 93001A confirmed on 14 Mhz, worked again on 14 and 7.0 Mhz; 21004A and
// 2A003B never confirmed; 75002A confirmed.
QStringList journal()
{
    // Each QSO's number is its 1-based position in this list, so reordering it changes every
    // number the tests below expect.
    return { qso("F5ABC", "93001A", "14 Mhz", true),   qso("F6DEF", "93001A", "14 Mhz", false),
             qso("F6DEF", "93001A", "7.0 Mhz", false), qso("F8GHI", "21004A", "14 Mhz", false),
             qso("TK5XY", "2A003B", "14 Mhz", false),  qso("F1AAA", "75002A", "7.0 Mhz", true) };
}

// Members are initialized in declaration order, and each one takes the earlier ones (folder,
// settings, messages, clock, session, log), so that order must be kept.
struct Banc
{
    test::TestFolder dossier;
    SettingsStore reglages { dossier.file(QStringLiteral("DID.ini")) };
    test::ScriptedMessages messages;
    // The clock is fixed at 23:30 UTC on 4 December, yet the saved list further down is named and
    // headed with 05/12.
    test::FixedClock horloge { QDateTime(QDate(2026, 12, 4), QTime(23, 30), Qt::UTC), 3600 };
    Session session { dossier.path(), reglages, messages, horloge };
    LogStore log { session };

    // The call sign is set before the log file named after it is written, and the file is written
    // before Charger_Log reads it.
    explicit Banc(const QStringList& lignes)
    {
        session.setIndicatif(QStringLiteral("F6ABC"));
        dossier.write(QStringLiteral("F6ABC_DID.log"), TextFile::joinLines(lignes));
        log.Charger_Log();
    }
};

// Keeps every list it is asked to print and reports it as printed. The error text pointer is
// ignored, so a print test can compare pages without any printer.
class ImpressionEnregistree : public IImpression
{
public:
    Issue imprimer(const QStringList& lignes, QString*) override
    {
        recu << lignes;
        return Issue::Imprime;
    }
    QList<QStringList> recu;
};

// Finds a child widget by object name. A missing name ends the whole run through qFatal rather
// than failing a single test.
template <class T> T* enfant(QWidget* w, const char* nom)
{
    T* e = w->findChild<T*>(QLatin1String(nom));
    if (!e)
        qFatal("no child %s", nom);
    return e;
}

// Texts of the window's list rows, top to bottom.
QStringList elements(QWidget* w)
{
    QStringList l;
    auto* liste = enfant<QListWidget>(w, "Liste_QSL");
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

const QString kDebut = QStringLiteral("  ");

} // namespace

class TestQslARecevoir : public QObject
{
    Q_OBJECT
private slots:
    void apport_data();
    void apport();
    void lignesDeLaFenetre();
    void filtres();
    void cocherTroisConfirmerPuisAnnuler();
    void enregistrerEtImprimer();
};

void TestQslARecevoir::apport_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("apport");
    QTest::newRow("same abbey, same band confirmed") << 2 << int(QslARecevoir::Apport::Rien);
    QTest::newRow("abbey confirmed on another band") << 3 << int(QslARecevoir::Apport::NouvelleBande);
    QTest::newRow("abbey never confirmed") << 4 << int(QslARecevoir::Apport::NouvelleAbbaye);
}

void TestQslARecevoir::apport()
{
    QFETCH(int, numero);
    QFETCH(int, apport);
    const QList<QslARecevoir::Qso> l = QslARecevoir::calculer(journal());
    QCOMPARE(l.size(), 4); // the confirmed QSOs 1 and 6 are not listed
    for (const QslARecevoir::Qso& q : l) {
        if (q.numero == numero) {
            QCOMPARE(int(q.apport), apport);
            // Each entry keeps the untouched log line of its QSO, found at index numero - 1.
            QCOMPARE(q.ligneQso, journal().at(numero - 1));
            return;
        }
    }
    QFAIL("QSO not listed");
}

void TestQslARecevoir::lignesDeLaFenetre()
{
    Banc b(journal());
    QSL_A_Recevoir w(b.log);
    w.show();
    // The list line (number, call sign at 8, department at 22, first name at 27, reference at
    // 43 ... the abbey name's 30 columns), two blanks, then what the card would bring.
    const QString prenom(19, QLatin1Char(' '));
    // The name "Abbaye" is padded to its 30 columns (6 + 24), then the two blanks that come before
    // the contribution text.
    const QString nom = QStringLiteral("Abbaye") + QString(24 + 2, QLatin1Char(' '));
    const QStringList attendu {
        QStringLiteral("    2  F6DEF         93") + prenom
            + QStringLiteral("93001A 01/02/15  10:00  SSB  14 Mhz   59   59  ") + nom
            + QStringLiteral("déjà confirmée sur cette bande"),
        QStringLiteral("    3  F6DEF         93") + prenom
            + QStringLiteral("93001A 01/02/15  10:00  SSB  7.0 Mhz  59   59  ") + nom
            + QStringLiteral("nouvelle bande"),
        QStringLiteral("    4  F8GHI         21") + prenom
            + QStringLiteral("21004A 01/02/15  10:00  SSB  14 Mhz   59   59  ") + nom
            + QStringLiteral("nouvelle abbaye"),
        QStringLiteral("    5  TK5XY         2a") + prenom
            + QStringLiteral("2A003B 01/02/15  10:00  SSB  14 Mhz   59   59  ") + nom
            + QStringLiteral("nouvelle abbaye"),
    };
    QCOMPARE(elements(&w), attendu);
    // With no filter set, all four unconfirmed QSOs are shown, so both counts are 4.
    QCOMPARE(enfant<QLabel>(&w, "Compt_QSL")->text(), QStringLiteral("4 QSO affichés sur 4 non confirmés"));
}

void TestQslARecevoir::filtres()
{
    Banc b(journal());
    QSL_A_Recevoir w(b.log);
    w.show();
    // Reads the QSO number each row keeps under Qt::UserRole, so filters are checked by number,
    // not by the row's text.
    auto numeros = [&w] {
        QList<int> n;
        auto* liste = enfant<QListWidget>(&w, "Liste_QSL");
        for (int i = 0; i < liste->count(); ++i)
            n << liste->item(i)->data(Qt::UserRole).toInt();
        return n;
    };
    // Lower-case "f6" still matches F6DEF's QSOs 2 and 3. F5ABC's QSO 1 is confirmed and never
    // listed.
    QTest::keyClicks(enfant<QLineEdit>(&w, "Filtre_Indicatif"), QStringLiteral("f6"));
    QCOMPARE(numeros(), (QList<int> { 2, 3 }));
    // The band filter adds to the call-sign filter, leaving only QSO 3 on 7.0 Mhz.
    enfant<QComboBox>(&w, "Filtre_Bande")->setCurrentText(QStringLiteral("7.0 Mhz"));
    QCOMPARE(numeros(), (QList<int> { 3 }));
    enfant<QLineEdit>(&w, "Filtre_Indicatif")->clear();
    enfant<QComboBox>(&w, "Filtre_Bande")->setCurrentIndex(0);
    // With the other filters cleared, "2A" matches QSO 5 alone, even though its department is
    // stored as "2a".
    QTest::keyClicks(enfant<QLineEdit>(&w, "Filtre_Departement"), QStringLiteral("2A"));
    QCOMPARE(numeros(), (QList<int> { 5 }));
    enfant<QLineEdit>(&w, "Filtre_Departement")->clear();
    QTest::keyClicks(enfant<QLineEdit>(&w, "Filtre_Reference"), QStringLiteral("21"));
    QCOMPARE(numeros(), (QList<int> { 4 }));
}

void TestQslARecevoir::cocherTroisConfirmerPuisAnnuler()
{
    const QStringList avant = journal();
    Banc b(avant);
    QSL_A_Recevoir w(b.log);
    w.show();
    // The window must be exposed and the list must have focus before Space key presses reach it.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* liste = enfant<QListWidget>(&w, "Liste_QSL");
    auto* confirmer = enfant<QPushButton>(&w, "Confirmer_QSL");
    // Confirming stays disabled until at least one row is ticked.
    QVERIFY(!confirmer->isEnabled());
    liste->setFocus();
    // Rows 0, 2 and 3 (QSOs 2, 4 and 5) ticked with Space; row 1 ticked then unticked.
    for (int row : { 0, 1, 1, 2, 3 }) {
        liste->setCurrentRow(row);
        QTest::keyClick(liste, Qt::Key_Space);
    }
    QVERIFY(confirmer->isEnabled());
    QTest::mouseClick(confirmer, Qt::LeftButton);

    // Confirming writes the log file at once: it must equal Confirmations::marquer applied to the
    // original lines for QSOs 2, 4 and 5.
    QCOMPARE(b.dossier.read(QStringLiteral("F6ABC_DID.log")),
             TextFile::joinLines(Confirmations::marquer(avant, { 2, 4, 5 })));
    QCOMPARE(elements(&w).size(), 1); // QSO 3 alone is still to receive
    QVERIFY(elements(&w).first().startsWith(QStringLiteral("    3  F6DEF")));

    // Scripts a yes to the question the undo asks. That question must name the three confirmed
    // QSOs, and afterwards both the file and the list return to their earlier state.
    b.messages.answerNext(true);
    QVERIFY(b.log.annulerDerniereModification());
    QCOMPARE(b.messages.questions.size(), 1);
    QVERIFY2(b.messages.questions.first().contains(QStringLiteral("la confirmation de 3 QSO")),
             qPrintable(b.messages.questions.first()));
    QCOMPARE(b.dossier.read(QStringLiteral("F6ABC_DID.log")), TextFile::joinLines(avant));
    QCOMPARE(elements(&w).size(), 4);
}

void TestQslARecevoir::enregistrerEtImprimer()
{
    Banc b(journal());
    QSL_A_Recevoir w(b.log);
    ImpressionEnregistree impression;
    w.setImpression(&impression);
    w.show();
    // The reference filter "93" leaves QSOs 2 and 3, and only these shown rows go to the file.
    QTest::keyClicks(enfant<QLineEdit>(&w, "Filtre_Reference"), QStringLiteral("93"));
    QTest::mouseClick(enfant<QPushButton>(&w, "Enregistrer"), Qt::LeftButton);
    QCOMPARE(b.messages.shown,
             QStringList { QStringLiteral("Fichier enregistré sous le nom : F6ABC_QSL_a_recevoir_05_12_26.txt") });
    // Expected file layout: a title with the station and date, a blank line, the column header, a
    // blank line, the rows exactly as shown, a blank line, and the closing line.
    const QStringList attendu = QStringList { QStringLiteral("QSL à recevoir de la station F6ABC au 05/12/2026"),
                                              QString(), QslARecevoir::entete(), QString() }
        + elements(&w)
        + QStringList {
              QString(), QStringLiteral("Liste établie par VYR_DID, carnet de trafic du Diplôme des Abbayes Françaises")
          };
    QCOMPARE(elements(&w).size(), 2);
    QCOMPARE(b.dossier.read(QStringLiteral("F6ABC_QSL_a_recevoir_05_12_26.txt")), TextFile::joinLines(attendu));
    QTest::mouseClick(enfant<QPushButton>(&w, "Imprimer"), Qt::LeftButton);
    // Printing hands over the same lines as the saved file, in one single call.
    QCOMPARE(impression.recu, QList<QStringList> { attendu });
}

QTEST_MAIN(TestQslARecevoir)
#include "tst_qsl_a_recevoir.moc"
