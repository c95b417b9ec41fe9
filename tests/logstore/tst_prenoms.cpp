/*
 * Tests the list of first names: fixed-width records built from a call sign, a department and a
 * first name, the lookup of a call sign in a list of such lines, and the rewrite of the file
 * Liste_Prenom.txt in a folder. The list functions are checked on QStringLists, and the file
 * functions on a TestFolder whose list is written as CRLF lines through crlf. The file tests check
 * four cases. A changed list replaces the file by another one. An unchanged list leaves the file
 * untouched. A missing file is created. A rewrite stopped by a LimiteTaille size limit leaves the
 * old bytes in place and puts the reason in the message.
 */
#include "LimiteTaille.h"
#include "TestFolder.h"

#include "logstore/Prenoms.h"

#include <QtTest>

#include <sys/stat.h>

using namespace vyr;
using vyr::test::crlf;
using vyr::test::TestFolder;

class TestPrenoms : public QObject
{
    Q_OBJECT
private slots:
    void record_data();
    void record();
    void lookup_data();
    void lookup();
    void updateMany_data();
    void updateMany();
    void updateFile();
    void unchangedListIsNotRewritten_data();
    void unchangedListIsNotRewritten();
    void missingFileFindsNothingAndIsCreated();
    void writerFailingHalfWayKeepsOldList();
};

// The record layout is the call sign padded to 13 columns, then the department padded to 3, then
// the first name. "FG5XY" plus 8 blanks is 13, and "971" fills the 3 columns with no blank. The
// department keeps the case it was given.
void TestPrenoms::record_data()
{
    QTest::addColumn<QString>("ind");
    QTest::addColumn<QString>("dpt");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("record");
    QTest::newRow("Q9ABC 93 JEAN") << "Q9ABC"
                                   << "93"
                                   << "JEAN"
                                   << "Q9ABC        93 JEAN";
    QTest::newRow("971") << "FG5XY"
                         << "971"
                         << "MARIE"
                         << "FG5XY        971MARIE";
    QTest::newRow("no first name") << "F5ABC"
                                   << "2a"
                                   << ""
                                   << "F5ABC        2a ";
}

void TestPrenoms::record()
{
    QFETCH(QString, ind);
    QFETCH(QString, dpt);
    QFETCH(QString, prenom);
    QFETCH(QString, record);
    QCOMPARE(Prenoms::enregistrement(ind, dpt, prenom), record);
}

// The key is the whole call sign, compared case-sensitively, so a shorter prefix finds nothing.
// viderDpt is set when the matching record has a blank department.
void TestPrenoms::lookup_data()
{
    QTest::addColumn<QString>("ind");
    QTest::addColumn<bool>("trouve");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<bool>("viderDpt");
    QTest::newRow("found") << "Q9ABC" << true << "JEAN" << false;
    QTest::newRow("part of a call sign") << "Q9AB" << false << "" << false;
    QTest::newRow("case counts") << "q9abc" << false << "" << false;
    // The call sign appears twice, and the later record wins. Its first name, written in small
    // letters, comes back in capitals.
    QTest::newRow("blank department, last record wins") << "F5XYZ" << true << "PAULO" << true;
    // "F6SHORT      33" is only 15 characters long, yet it is still found, with an empty first
    // name and viderDpt left false.
    QTest::newRow("short record") << "F6SHORT" << true << "" << false;
}

void TestPrenoms::lookup()
{
    QFETCH(QString, ind);
    QFETCH(bool, trouve);
    QFETCH(QString, prenom);
    QFETCH(bool, viderDpt);
    const QStringList lignes
        = { "Q9ABC        93 JEAN", "F5XYZ        75 PAUL", "F5XYZ" + QString(11, ' ') + "paulo", "F6SHORT      33" };
    const Prenoms::Resultat r = Prenoms::Lire_Prenom(lignes, ind);
    QCOMPARE(r.trouve, trouve);
    QCOMPARE(r.prenom, prenom);
    QCOMPARE(r.viderDpt, viderDpt);
}

// A known key is replaced in place, keeping the line order, and a new key is appended at the end.
void TestPrenoms::updateFile()
{
    TestFolder dir;
    dir.write("Liste_Prenom.txt", crlf({ "F1AAA        75 ANNE", "Q9ABC        93 JEAN", "F2BBB        01 " }));
    QString message;
    QVERIFY(Prenoms::Maj_Prenom_Fichier(dir.path(), "Q9ABC        93 PAUL", &message));
    QCOMPARE(dir.read("Liste_Prenom.txt"),
             crlf({ "F1AAA        75 ANNE", "Q9ABC        93 PAUL", "F2BBB        01 " }));
    QVERIFY(Prenoms::Maj_Prenom_Fichier(dir.path(), "F3NEW        2a ", &message));
    QCOMPARE(dir.read("Liste_Prenom.txt"),
             crlf({ "F1AAA        75 ANNE", "Q9ABC        93 PAUL", "F2BBB        01 ", "F3NEW        2a " }));
    // No scratch file may remain beside the list after a rewrite.
    QCOMPARE(dir.entries(), QStringList { "Liste_Prenom.txt" });
    // Found again by the lookup on the file.
    QCOMPARE(Prenoms::Lire_Prenom_Fichier(dir.path(), "Q9ABC").prenom, QStringLiteral("PAUL"));
}

void TestPrenoms::unchangedListIsNotRewritten_data()
{
    QTest::addColumn<QString>("enregistrement");
    QTest::addColumn<bool>("remplacee");
    QTest::addColumn<QByteArray>("apres");
    const QByteArray avant = crlf({ "F1AAA        75 ANNE", "Q9ABC        93 JEAN" });
    // An identical record must leave the file untouched, while a change of name or department, or
    // a new call sign, must replace it.
    QTest::newRow("the same name again: left as it is") << "Q9ABC        93 JEAN" << false << avant;
    QTest::newRow("another name: replaced")
        << "Q9ABC        93 PAUL" << true << crlf({ "F1AAA        75 ANNE", "Q9ABC        93 PAUL" });
    QTest::newRow("another department: replaced")
        << "Q9ABC        94 JEAN" << true << crlf({ "F1AAA        75 ANNE", "Q9ABC        94 JEAN" });
    QTest::newRow("a new station: replaced")
        << "F3NEW        2a " << true << crlf({ "F1AAA        75 ANNE", "Q9ABC        93 JEAN", "F3NEW        2a " });
}

// A rewrite replaces the file by another (a new inode); a list that would not change is not
// touched at all.
void TestPrenoms::unchangedListIsNotRewritten()
{
    QFETCH(QString, enregistrement);
    QFETCH(bool, remplacee);
    QFETCH(QByteArray, apres);
    TestFolder dir;
    dir.write("Liste_Prenom.txt", crlf({ "F1AAA        75 ANNE", "Q9ABC        93 JEAN" }));
    // The lambda gives 0 when stat fails, so the check below also proves that the file exists.
    auto inode = [&] {
        struct stat st = {};
        return ::stat(QFile::encodeName(dir.file("Liste_Prenom.txt")).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t avant = inode();
    QVERIFY(avant != 0);
    QString message;
    QVERIFY(Prenoms::Maj_Prenom_Fichier(dir.path(), enregistrement, &message));
    // A successful update leaves the message empty.
    QCOMPARE(message, QString());
    QCOMPARE(dir.read("Liste_Prenom.txt"), apres);
    // A different inode means the file was replaced by another file. The same inode means it was
    // not rewritten at all.
    QCOMPARE(inode() != avant, remplacee);
    QCOMPARE(dir.entries(), QStringList { "Liste_Prenom.txt" });
}

void TestPrenoms::missingFileFindsNothingAndIsCreated()
{
    TestFolder dir;
    QVERIFY(!Prenoms::Lire_Prenom_Fichier(dir.path(), "Q9ABC").trouve);
    QString message;
    QVERIFY(Prenoms::Maj_Prenom_Fichier(dir.path(), "Q9ABC        93 JEAN", &message));
    // A missing list is created holding just the one record, with its CRLF ending.
    QCOMPARE(dir.read("Liste_Prenom.txt"), crlf({ "Q9ABC        93 JEAN" }));
    // A folder where the list goes: nothing written, the reason given.
    TestFolder other;
    // A folder with the list's name blocks the write. The update then returns false, and the
    // message names the file.
    QVERIFY(QDir(other.path()).mkdir("Liste_Prenom.txt"));
    QVERIFY(!Prenoms::Maj_Prenom_Fichier(other.path(), "Q9ABC        93 JEAN", &message));
    QVERIFY(message.contains("Liste_Prenom.txt"));
}

// The disk fills up in the middle of the rewrite: the list stays exactly as it was, no scratch
// file is left, and the reason is given.
void TestPrenoms::writerFailingHalfWayKeepsOldList()
{
    TestFolder dir;
    QStringList lignes;
    for (int i = 0; i < 150; ++i)
        lignes << QStringLiteral("F%1       75 ").arg(i, 5, 10, QLatin1Char('0'));
    const QByteArray avant = crlf(lignes);
    dir.write("Liste_Prenom.txt", avant);
    QString message;
    bool ok = true;
    {
        // The limit is 2 710 bytes. The new 31-character record adds 33 bytes with CRLF, so the
        // rewrite needs 2 733 bytes and must fail part way.
        vyr::test::LimiteTaille limite(avant.size() + 10);
        QVERIFY(limite.ok());
        // The inner scope lifts the limit before the file is read back below.
        ok = Prenoms::Maj_Prenom_Fichier(dir.path(), "Q9ABC        93 JEAN-CHRISTOPHE", &message);
    }
    QVERIFY(!ok);
    QCOMPARE(dir.read("Liste_Prenom.txt"), avant);
    QCOMPARE(dir.entries(), QStringList { "Liste_Prenom.txt" });
    QCOMPARE(message,
             QString::fromUtf8("Le fichier « Liste_Prenom.txt » n'a pas pu être enregistré : le fichier dépasse "
                               "la taille permise.\nL'ancien fichier est conservé tel quel."));
}

// The rows cover an empty list, a replacement in place, a key present twice in the file, an input
// line too short to hold a key, and an empty batch.
void TestPrenoms::updateMany_data()
{
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QStringList>("enregistrements");
    const QString jean = Prenoms::enregistrement("Q9ABC", "93", "JEAN");
    const QString paul = Prenoms::enregistrement("Q9ABC", "93", "PAUL");
    const QString anne = Prenoms::enregistrement("F5XY", "75", "ANNE");
    const QString marc = Prenoms::enregistrement("F5XY", "", "MARC");
    const QString luc = Prenoms::enregistrement("ON4ZZ", "2a", "LUC");
    QTest::newRow("empty list, a new call sign twice") << QStringList {} << QStringList { anne, marc, luc };
    QTest::newRow("replaced in place") << QStringList { jean, luc } << QStringList { paul };
    QTest::newRow("a key twice in the file: both replaced")
        << QStringList { jean, anne, jean, "short" } << QStringList { paul, marc, luc, anne };
    QTest::newRow("no record") << QStringList { jean, anne } << QStringList {};
}

// Many records in one pass give what that many updates one after the other give.
void TestPrenoms::updateMany()
{
    QFETCH(QStringList, liste);
    QFETCH(QStringList, enregistrements);
    QStringList uneAUne = liste;
    for (const QString& e : enregistrements)
        uneAUne = Prenoms::Maj_Prenom(uneAUne, e);
    // Maj_Prenoms must give exactly what folding Maj_Prenom over the records one at a time gives,
    // in the same order.
    QCOMPARE(Prenoms::Maj_Prenoms(liste, enregistrements), uneAUne);
}

QTEST_GUILESS_MAIN(TestPrenoms)
#include "tst_prenoms.moc"
