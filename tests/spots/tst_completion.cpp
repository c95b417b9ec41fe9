/*
 * Tests completing a five-character abbey reference from the reference list, then from the log's
 * references. When the list holds any match, it alone decides: one match gives the full reference,
 * and two give the input back even if the log has only one. The log is read only when the list has
 * no match. A full reference, an empty one, or an entry found nowhere comes back unchanged.
 */
#include "spots/CompletionReference.h"

#include <QtTest>

using namespace vyr;

class TestCompletion : public QObject
{
    Q_OBJECT
private slots:
    void completer_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("attendu");
        const QStringList liste = { "22001A", "22012B", "93001A", "93001B", "2A004A" };
        QTest::newRow("one abbey in the list") << "22012" << liste << QStringList() << "22012B";
        QTest::newRow("the list before the log") << "22012" << liste << QStringList({ "22012C" }) << "22012B";
        QTest::newRow("two abbeys in the list") << "93001" << liste << QStringList({ "93001A" }) << "93001";
        // The same log reference seen twice counts as one candidate, so 29015A is still chosen.
        QTest::newRow("not in the list, once in the log")
            << "29015" << liste << QStringList({ "75002B", "29015A", "29015A" }) << "29015A";
        QTest::newRow("no list, in the log") << "22012" << QStringList() << QStringList({ "22012A" }) << "22012A";
        QTest::newRow("two abbeys in the log")
            << "29015" << QStringList() << QStringList({ "29015A", "29015B" }) << "29015";
        QTest::newRow("nowhere") << "56001" << liste << QStringList({ "22012A" }) << "56001";
        QTest::newRow("Corsica") << "2A004" << liste << QStringList() << "2A004A";
        QTest::newRow("whole reference unchanged") << "22012A" << liste << QStringList() << "22012A";
        QTest::newRow("empty unchanged") << "" << liste << QStringList({ "22012A" }) << "";
        // A log field that is five characters plus a space has no letter to add, so it is not
        // taken as a match.
        QTest::newRow("a blank log field is no reference")
            << "22012" << QStringList() << QStringList({ "22012 " }) << "22012";
    }
    void completer()
    {
        QFETCH(QString, reference);
        QFETCH(QStringList, liste);
        QFETCH(QStringList, log);
        QFETCH(QString, attendu);
        QCOMPARE(spots::completerReference(reference, liste, log), attendu);
    }
};

QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_completion.moc"
