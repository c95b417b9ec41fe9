// The DID reference and the department, for every reader of a text: one table, one column for
// each way of finding a reference. The import takes a whole field or the first reference of a
// text; a spot comment may name a reference without its letter after the word DID, and its
// department is only a shape, since it is matched against the log rather than checked.

#include "logstore/ReferenceDid.h"

#include <QtTest>

using namespace vyr;

// One table drives the three reference finders and, separately, the two department checks.
class TestReferenceDid : public QObject
{
    Q_OBJECT
private slots:
    void trouver_data();
    void trouver();
    void departement_data();
    void departement();
};

// entiere accepts only a text that is one reference as a whole, with blanks and dashes allowed.
// dansTexte returns the first reference found in free text, and the letter is required.
// lettreFacultative looks only after the word DID, and the letter is optional there. Each result
// is upper-cased and has its dashes and blanks removed.
void TestReferenceDid::trouver_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("entiere");
    QTest::addColumn<QString>("dansTexte");
    QTest::addColumn<QString>("lettreFacultative");
    QTest::newRow("DID and reference") << QStringLiteral("DID 93001A") << QStringLiteral("") << QStringLiteral("93001A")
                                       << QStringLiteral("93001A");
    // Without a letter, only lettreFacultative finds anything, and it gives "93001".
    QTest::newRow("DID, dashes, no letter")
        << QStringLiteral("DID-93-001") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("93001");
    // DID is matched in any case and may be glued to the number.
    QTest::newRow("glued to DID, lower case, words around") << QStringLiteral("qrv did93001a now") << QStringLiteral("")
                                                            << QStringLiteral("93001A") << QStringLiteral("93001A");
    QTest::newRow("DID, blank and dash, no letter")
        << QStringLiteral("DID 93-001") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("93001");
    QTest::newRow("Corsica 2A with dashes")
        << QStringLiteral("DID 2a-001-b") << QStringLiteral("") << QStringLiteral("2A001B") << QStringLiteral("2A001B");
    QTest::newRow("Corsica 2B with blanks")
        << QStringLiteral("DID 2B 002 C") << QStringLiteral("") << QStringLiteral("2B002C") << QStringLiteral("2B002C");
    QTest::newRow("the reference alone") << QStringLiteral("93001A") << QStringLiteral("93001A")
                                         << QStringLiteral("93001A") << QStringLiteral("93001A");
    QTest::newRow("the reference alone, with dashes and blanks around")
        << QStringLiteral(" 93-001-a ") << QStringLiteral("93001A") << QStringLiteral("93001A")
        << QStringLiteral("93001A");
    // Five digits with no letter and no DID match none of the three finders.
    QTest::newRow("five digits alone") << QStringLiteral("14025") << QStringLiteral("") << QStringLiteral("")
                                       << QStringLiteral("");
    // A letter followed by further letters is not the reference letter. lettreFacultative
    // therefore stops at "93001", and dansTexte finds nothing.
    QTest::newRow("a word after the number")
        << QStringLiteral("DID 93001 ABBAYE") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("93001");
    // A letter standing alone after a blank still counts when a non-letter, here a full stop,
    // follows it.
    QTest::newRow("a letter alone after a blank") << QStringLiteral("tnx DID 93001 A.") << QStringLiteral("")
                                                  << QStringLiteral("93001A") << QStringLiteral("93001A");
    QTest::newRow("six digits") << QStringLiteral("DID 930011") << QStringLiteral("") << QStringLiteral("")
                                << QStringLiteral("");
    // Two glued letters reject the reference in every finder, even the optional-letter one. This
    // contrasts with the word separated by a blank in the "a word after the number" row.
    QTest::newRow("two glued letters after DID")
        << QStringLiteral("DID 93001AB") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("two digits too few") << QStringLiteral("DID 9301A") << QStringLiteral("") << QStringLiteral("")
                                        << QStringLiteral("");
    QTest::newRow("3B is not Corsica") << QStringLiteral("DID 3B001A") << QStringLiteral("") << QStringLiteral("")
                                       << QStringLiteral("");
    // DID must be a whole word, so lettreFacultative finds nothing, while dansTexte still finds
    // the reference on its own.
    QTest::newRow("another word than DID")
        << QStringLiteral("DIDIER 93001A") << QStringLiteral("") << QStringLiteral("93001A") << QStringLiteral("");
    QTest::newRow("DID at the end of another word")
        << QStringLiteral("XDID 93001A") << QStringLiteral("") << QStringLiteral("93001A") << QStringLiteral("");
    // The first DID is followed by "?", so the search goes on to the next DID.
    QTest::newRow("second DID") << QStringLiteral("DID? DID 56003C") << QStringLiteral("") << QStringLiteral("56003C")
                                << QStringLiteral("56003C");
    QTest::newRow("nothing") << QStringLiteral("CQ CQ") << QStringLiteral("") << QStringLiteral("")
                             << QStringLiteral("");
    QTest::newRow("DID at the end") << QStringLiteral("DID") << QStringLiteral("") << QStringLiteral("")
                                    << QStringLiteral("");
    QTest::newRow("DID, dash, small letter")
        << QStringLiteral("DID 93-001a") << QStringLiteral("") << QStringLiteral("93001A") << QStringLiteral("93001A");
    QTest::newRow("glued to DID") << QStringLiteral("DID93001A") << QStringLiteral("") << QStringLiteral("93001A")
                                  << QStringLiteral("93001A");
    // In free text, blanks and dashes may separate the department, the number and the letter, even
    // for Corsica.
    QTest::newRow("Corsica in a sentence")
        << QStringLiteral("ref 2a-010 b") << QStringLiteral("") << QStringLiteral("2A010B") << QStringLiteral("");
    QTest::newRow("inside a sentence") << QStringLiteral("merci pour 21 007 A, 73") << QStringLiteral("")
                                       << QStringLiteral("21007A") << QStringLiteral("");
    // dansTexte returns only the first reference of the text.
    QTest::newRow("first of two") << QStringLiteral("14004B puis 93001A") << QStringLiteral("")
                                  << QStringLiteral("14004B") << QStringLiteral("");
    // Departments 00 and 96 pass lettreFacultative, which checks only the shape, but are refused
    // by entiere and dansTexte.
    QTest::newRow("department 00") << QStringLiteral("00123A") << QStringLiteral("") << QStringLiteral("")
                                   << QStringLiteral("00123A");
    QTest::newRow("department 96") << QStringLiteral("96123A") << QStringLiteral("") << QStringLiteral("")
                                   << QStringLiteral("96123A");
    // Only 2A and 2B pass as letter departments, even for the shape check.
    QTest::newRow("2C is no department") << QStringLiteral("2C123A") << QStringLiteral("") << QStringLiteral("")
                                         << QStringLiteral("");
    // A digit or letter touching either end of the reference rejects it.
    QTest::newRow("a digit before") << QStringLiteral("1293001A") << QStringLiteral("") << QStringLiteral("")
                                    << QStringLiteral("");
    QTest::newRow("a letter after") << QStringLiteral("93001AB") << QStringLiteral("") << QStringLiteral("")
                                    << QStringLiteral("");
    QTest::newRow("a digit after") << QStringLiteral("93001A7") << QStringLiteral("") << QStringLiteral("")
                                   << QStringLiteral("");
    QTest::newRow("no letter") << QStringLiteral("93001") << QStringLiteral("") << QStringLiteral("")
                               << QStringLiteral("");
    QTest::newRow("four digits") << QStringLiteral("930012A") << QStringLiteral("") << QStringLiteral("")
                                 << QStringLiteral("");
    QTest::newRow("locator") << QStringLiteral("JN18EU") << QStringLiteral("") << QStringLiteral("")
                             << QStringLiteral("");
    QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("");
}

// The three finders run on the same text, so each row fixes how they differ.
void TestReferenceDid::trouver()
{
    QFETCH(QString, texte);
    QFETCH(QString, entiere);
    QFETCH(QString, dansTexte);
    QFETCH(QString, lettreFacultative);
    QCOMPARE(ReferenceDid::entiere(texte), entiere);
    QCOMPARE(ReferenceDid::dansTexte(texte), dansTexte);
    QCOMPARE(ReferenceDid::lettreFacultative(texte), lettreFacultative);
}

// estDepartement is strict: 01 to 95, or 2A and 2B in either case, with no blanks.
// departementSaisi normalises typed input instead: it trims blanks, lowers the Corsica letter and
// accepts 971 to 976, and any other input gives an empty string.
void TestReferenceDid::departement_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("estDepartement");
    QTest::addColumn<QString>("saisi");
    QTest::newRow("01") << "01" << true << "01";
    QTest::newRow("95") << "95" << true << "95";
    QTest::newRow("00") << "00" << false << "";
    QTest::newRow("96") << "96" << false << "";
    // The Corsica letter is stored in small letters, as in the "2a" department of the Prenoms
    // records.
    QTest::newRow("2A") << "2A" << true << "2a";
    QTest::newRow("2b") << "2b" << true << "2b";
    QTest::newRow("2C") << "2C" << false << "";
    QTest::newRow("3A") << "3A" << false << "";
    // Blanks fail the strict check but are trimmed from the typed value.
    QTest::newRow("blanks around") << " 93 " << false << "93";
    // 971 to 976 are accepted as typed, but not as departments by estDepartement. 970 and 977 fall
    // outside that range and give an empty string.
    QTest::newRow("971") << "971" << false << "971";
    QTest::newRow("976") << "976" << false << "976";
    QTest::newRow("970") << "970" << false << "";
    QTest::newRow("977") << "977" << false << "";
    QTest::newRow("one digit") << "7" << false << "";
    QTest::newRow("empty") << "" << false << "";
}

void TestReferenceDid::departement()
{
    QFETCH(QString, texte);
    QFETCH(bool, estDepartement);
    QFETCH(QString, saisi);
    QCOMPARE(ReferenceDid::estDepartement(texte), estDepartement);
    QCOMPARE(ReferenceDid::departementSaisi(texte), saisi);
}

QTEST_GUILESS_MAIN(TestReferenceDid)
#include "tst_referencedid.moc"
