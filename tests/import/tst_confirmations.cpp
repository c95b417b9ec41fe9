/*
 * Tests the matching of QSL confirmations, read from ADIF records, against a log's QSO lines, and
 * the marking of the lines that match. Records are built here from field lists. journal() supplies
 * seven QSOs with known traps, numbered from 1 in the order of the list. Pure matching, preview
 * and marking functions are checked against tables. The paths that write the log then run on a
 * Poste whose LogStore has loaded a temporary log file. They check the bytes written, the summary
 * shown and the undo. They also check that marks land on the right lines when the log changes
 * between the preview and the confirmation.
 */
#include "import/Confirmations.h"
#include "import/ImportAdif.h"
#include "import/IndicatifPortable.h"
#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include <QtTest>

using namespace vyr;
using namespace vyr::test;

namespace {

// Builds one formatted log line. The department is the reference's first two characters in lower
// case, both reports are 599 for CW and 59 otherwise, and the last flag is whether the QSO is
// already confirmed.
QString qso(const QString& ind, const QString& ref, const QString& date, const QString& heure, const QString& mode,
            const QString& bande, bool qsl)
{
    return Ligne_QSO::formater({ ind, ref.left(2).toLower(), QString(), ref, date, heure, mode, bande,
                                 mode == QLatin1String("CW") ? QStringLiteral("599") : QStringLiteral("59"),
                                 mode == QLatin1String("CW") ? QStringLiteral("599") : QStringLiteral("59"),
                                 QStringLiteral("Abbaye"), qsl });
}

// Seven QSOs: two of the same station on the same band 20 minutes apart (4 and 5), one
// already confirmed (3), one just before midnight (7).
QStringList journal()
{
    // Dates are dd/mm/yy and bands are written in MHz as the log holds them. QSO n is at index n -
    // 1, the numbering every expected result uses.
    return { qso("F5ABC", "93001A", "05/03/14", "09:00", "SSB", "14 Mhz", false),
             qso("F6DEF/P", "21004A", "05/03/14", "10:00", "CW", "7.0 Mhz", false),
             qso("F8GHI", "75002A", "06/03/14", "12:00", "NUM", "14 Mhz", true),
             qso("F1AAA", "14003A", "07/03/14", "08:00", "SSB", "14 Mhz", false),
             qso("F1AAA", "14004B", "07/03/14", "08:20", "SSB", "14 Mhz", false),
             qso("G3XYZ", "29005A", "08/03/14", "15:00", "SSB", "21 Mhz", false),
             qso("F2ZZZ", "13001A", "05/03/14", "23:50", "CW", "3.5 Mhz", false) };
}

// One ADIF record from its fields.
QByteArray record(const QList<QPair<QByteArray, QByteArray>>& champs)
{
    QByteArray r;
    for (const auto& c : champs)
        r += '<' + c.first + ':' + QByteArray::number(c.second.size()) + '>' + c.second + ' ';
    return r + "<eor>\n";
}

QByteArray confirmation(const QByteArray& call, const QByteArray& date, const QByteArray& heure,
                        const QByteArray& bande, const QByteArray& mode, const QByteArray& champ = "QSL_RCVD",
                        const QByteArray& valeur = "Y")
{
    // Field order is call, date, time, band (left out when empty), mode, then one QSL field,
    // QSL_RCVD=Y by default. An empty band leaves the record with neither BAND nor FREQ.
    QList<QPair<QByteArray, QByteArray>> c { { "CALL", call }, { "QSO_DATE", date }, { "TIME_ON", heure } };
    if (!bande.isEmpty())
        c.append({ "BAND", bande });
    c.append({ "MODE", mode });
    c.append({ champ, valeur });
    return record(c);
}

// A request as one line of text, every part of it.
QStringList textes(const QList<Confirmations::Demande>& demandes)
{
    QStringList l;
    // Joined with '|', so two lists of requests compare, and print on failure, as plain text.
    for (const Confirmations::Demande& d : demandes)
        l << QStringList { QString::number(d.ligne),
                           d.indicatif,
                           d.bande,
                           d.mode,
                           QString::number(d.minute),
                           d.date(),
                           d.heure(),
                           d.sources,
                           d.erreur }
                 .join(QLatin1Char('|'));
    return l;
}

// Records over more bands, frequencies and modes than a reading keeps at hand, each met again
// after many others.
QByteArray beaucoupDeValeurs()
{
    const QList<QByteArray> bandes { "2190m", "630m", "160m", "80m", "60m",  "40m",  "30m",  "20m", "17m", "15m", "12m",
                                     "10m",   "6m",   "4m",   "2m",  "70cm", "23cm", "13cm", "9cm", "6cm", "3cm" };
    const QList<QByteArray> modes { "SSB",  "CW",  "FT8",  "FT4",  "RTTY", "AM",  "FM",   "PSK",  "MFSK", "OLIVIA",
                                    "JT65", "JT9", "SSTV", "HELL", "MT63", "PKT", "THOR", "WSPR", "ROS",  "Q65" };
    QByteArray adif;
    // 90 records. Every third carries a FREQ instead of a BAND, 1.8 + k*1.7 MHz for k = i*11 mod
    // 23. Bands step by 7 through 21 entries and modes by 3 through 20, so each value comes back
    // after many others. Example: i = 3 gives k = 10, FREQ 18.800, and mode index 9, OLIVIA. Dates
    // run from 10 to 28 and times from 1000 to 1059, always two and four digits.
    for (int i = 0; i < 90; ++i) {
        QList<QPair<QByteArray, QByteArray>> c { { "CALL", "F" + QByteArray::number(i % 10) + "ABC" },
                                                 { "QSO_DATE", "201403" + QByteArray::number(10 + i % 19) },
                                                 { "TIME_ON", QByteArray::number(1000 + i % 60) } };
        if (i % 3 == 0)
            c.append({ "FREQ", QByteArray::number(1.8 + (i * 11 % 23) * 1.7, 'f', 3) });
        else
            c.append({ "BAND", bandes.at(i * 7 % bandes.size()) });
        c.append({ "MODE", modes.at(i * 3 % modes.size()) });
        c.append({ QByteArray("QSL_RCVD"), QByteArray("Y") });
        adif += record(c);
    }
    return adif;
}

// Station F4QSL, with its log written to a temporary folder and loaded into a LogStore, so
// confirmations can rewrite the file and be undone. Members are built in declaration order, so the
// folder exists before the settings, the session and the store use it.
struct Poste
{
    TestFolder dossier;
    SettingsStore reglages { dossier.file(QStringLiteral("reglages.ini")) };
    ScriptedMessages messages;
    FixedClock horloge;
    Session session { dossier.path(), reglages, messages, horloge };
    LogStore log { session };

    explicit Poste(const QByteArray& octetsLog)
    {
        session.setIndicatif(QStringLiteral("F4QSL"));
        dossier.write(QStringLiteral("F4QSL_DID.log"), octetsLog);
        // Loaded once here. A test that changes the file behind the store's back must reload it or
        // go through the store's own calls.
        log.Charger_Log();
    }
};

} // namespace

class TestConfirmations : public QObject
{
    Q_OBJECT
private slots:
    void rapprochement_data();
    void rapprochement();
    void indicatifDeBase_data();
    void indicatifDeBase();
    void indicatifsDuJournal_data();
    void indicatifsDuJournal();
    void fenetreChangee();
    void deuxRecordsPourUnQso();
    void apercu();
    void marquerNeChangeQueLaMarque();
    void confirmerEtAnnuler();
    void rienAConfirmer();
    void journalChangeParUnAutreProgramme();
    void apercuRepris_data();
    void apercuRepris();
    void uneLigneEnDeuxExemplaires();
    void importConfirme();
    void indexSuitLeJournal_data();
    void indexSuitLeJournal();
    void indexDesOctets_data();
    void indexDesOctets();
    void demandesDuFichier_data();
    void demandesDuFichier();
    void journalLong();
};

void TestConfirmations::rapprochement_data()
{
    // Each row gives one record, the expected issue, the QSO number it confirms (0 for none) and
    // the candidates when several QSOs fit.
    QTest::addColumn<QByteArray>("adif");
    QTest::addColumn<int>("issue");
    QTest::addColumn<int>("qso");
    QTest::addColumn<QList<int>>("candidats");
    using I = Confirmations::Issue;
    const QList<int> aucun;
    QTest::newRow("exact call") << confirmation("F5ABC", "20140305", "0900", "20m", "SSB") << int(I::Confirme) << 1
                                << aucun;
    // The window below is 30 minutes: 29 minutes off matches and 31 does not. A time given with
    // seconds, 083100, counts 29 minutes before 0900 and still matches.
    QTest::newRow("29 minutes later") << confirmation("F5ABC", "20140305", "0929", "20m", "SSB") << int(I::Confirme)
                                      << 1 << aucun;
    QTest::newRow("29 minutes before, seconds given")
        << confirmation("F5ABC", "20140305", "083100", "20m", "SSB") << int(I::Confirme) << 1 << aucun;
    QTest::newRow("31 minutes later") << confirmation("F5ABC", "20140305", "0931", "20m", "SSB") << int(I::AucunQso)
                                      << 0 << aucun;
    QTest::newRow("31 minutes before") << confirmation("F5ABC", "20140305", "0829", "20m", "SSB") << int(I::AucunQso)
                                       << 0 << aucun;
    // A /P on either side is dropped before call signs are compared.
    QTest::newRow("/P in the log only") << confirmation("F6DEF", "20140305", "1000", "40m", "CW") << int(I::Confirme)
                                        << 2 << aucun;
    QTest::newRow("/P in the record only")
        << confirmation("F5ABC/P", "20140305", "0900", "20m", "SSB") << int(I::Confirme) << 1 << aucun;
    // A foreign prefix is dropped too: F/G3XYZ matches G3XYZ, QSO 6.
    QTest::newRow("foreign prefix in the record")
        << confirmation("F/G3XYZ", "20140308", "1500", "15m", "SSB") << int(I::Confirme) << 6 << aucun;
    QTest::newRow("other call") << confirmation("F5ABD", "20140305", "0900", "20m", "SSB") << int(I::AucunQso) << 0
                                << aucun;
    QTest::newRow("other band") << confirmation("F5ABC", "20140305", "0900", "40m", "SSB") << int(I::AucunQso) << 0
                                << aucun;
    QTest::newRow("other mode class") << confirmation("F5ABC", "20140305", "0900", "20m", "CW") << int(I::AucunQso) << 0
                                      << aucun;
    // Modes are compared by class, so USB counts as SSB.
    QTest::newRow("USB is SSB") << confirmation("F5ABC", "20140305", "0900", "20m", "USB") << int(I::Confirme) << 1
                                << aucun;
    // F2ZZZ is logged on 05/03 at 23:50. A record dated the next day at 00:10 is 20 minutes later
    // and still matches QSO 7.
    QTest::newRow("across midnight") << confirmation("F2ZZZ", "20140306", "0010", "80m", "CW") << int(I::Confirme) << 7
                                     << aucun;
    // F1AAA at 08:00 and at 08:20 are both within 30 minutes of 08:10, so neither is chosen and
    // both are listed.
    QTest::newRow("two candidates") << confirmation("F1AAA", "20140307", "0810", "20m", "SSB") << int(I::Plusieurs) << 0
                                    << QList<int> { 4, 5 };
    // RTTY in the record meets NUM in the log as the same class. QSO 3 is found, and because it is
    // already marked the result is DejaConfirme, not Confirme.
    QTest::newRow("already confirmed, RTTY and NUM both other modes")
        << confirmation("F8GHI", "20140306", "1205", "20m", "RTTY", "LOTW_QSL_RCVD", "Y") << int(I::DejaConfirme) << 3
        << aucun;
    QTest::newRow("LoTW") << confirmation("F5ABC", "20140305", "0900", "20m", "SSB", "LOTW_QSL_RCVD", "Y")
                          << int(I::Confirme) << 1 << aucun;
    QTest::newRow("eQSL verified") << confirmation("F5ABC", "20140305", "0900", "20m", "SSB", "EQSL_QSL_RCVD", "V")
                                   << int(I::Confirme) << 1 << aucun;
    // R in a QSL field does not count as a confirmation; Y does, and so does V.
    QTest::newRow("requested, not received")
        << confirmation("F5ABC", "20140305", "0900", "20m", "SSB", "LOTW_QSL_RCVD", "R") << int(I::PasUneConfirmation)
        << 0 << aucun;
    // With no BAND, FREQ 14.205 gives the 20m band, and the value y in lower case is accepted.
    QTest::newRow("band from the frequency") << record({ { "CALL", "F5ABC" },
                                                         { "QSO_DATE", "20140305" },
                                                         { "TIME_ON", "0900" },
                                                         { "FREQ", "14.205" },
                                                         { "MODE", "SSB" },
                                                         { "QSL_RCVD", "y" } })
                                             << int(I::Confirme) << 1 << aucun;
    // No BAND and no FREQ, or a date of seven digits, make the record unreadable.
    QTest::newRow("no band") << confirmation("F5ABC", "20140305", "0900", "", "SSB") << int(I::Illisible) << 0 << aucun;
    QTest::newRow("no date") << confirmation("F5ABC", "2014030", "0900", "20m", "SSB") << int(I::Illisible) << 0
                             << aucun;
}

void TestConfirmations::rapprochement()
{
    QFETCH(QByteArray, adif);
    QFETCH(int, issue);
    QFETCH(int, qso);
    QFETCH(QList<int>, candidats);
    // The window is 30 minutes, and confirmes counts only the records whose issue is Confirme.
    const Confirmations::Apercu a = Confirmations::preparer(lireAdif(adif), journal(), 30);
    QCOMPARE(a.entrees.size(), 1);
    const Confirmations::Resultat& r = a.entrees.first().resultat;
    QCOMPARE(int(r.issue), issue);
    QCOMPARE(r.qso, qso);
    QCOMPARE(r.candidats, candidats);
    QCOMPARE(a.confirmes, issue == int(Confirmations::Issue::Confirme) ? 1 : 0);
}

void TestConfirmations::indicatifDeBase_data()
{
    // The base call is trimmed and upper-cased, with the part after a / and a prefix before one
    // removed. The log's _P spelling is handled like /P.
    QTest::addColumn<QString>("indicatif");
    QTest::addColumn<QString>("base");
    QTest::newRow("plain") << "F5ABC"
                           << "F5ABC";
    QTest::newRow("portable") << "F5ABC/P"
                              << "F5ABC";
    QTest::newRow("mobile, small letters") << " f5abc/m "
                                           << "F5ABC";
    QTest::newRow("foreign prefix") << "EA8/F5ABC"
                                    << "F5ABC";
    QTest::newRow("both") << "F/G3XYZ/P"
                          << "G3XYZ";
    QTest::newRow("log spelling") << "F5ABC_P"
                                  << "F5ABC";
}

void TestConfirmations::indicatifDeBase()
{
    QFETCH(QString, indicatif);
    QFETCH(QString, base);
    QCOMPARE(vyr::indicatifDeBase(indicatif), base);
}

void TestConfirmations::indicatifsDuJournal_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<int>("numero"); // 0 when none
    QTest::newRow("small letters in the log") << QByteArray("F4LOW") << 1;
    QTest::newRow("twelve characters") << QByteArray("F4ABCDEFGHIJ") << 2;
    QTest::newRow("a character other than letters and digits") << QByteArray("F4-ODD") << 3;
    // F4AB must find only its own line, not F4ABC_P or the twelve-character call that begins with
    // it.
    QTest::newRow("a short call sign, beginning of another") << QByteArray("F4AB") << 4;
    QTest::newRow("the base of the log's portable spelling") << QByteArray("F4ABC") << 5;
    QTest::newRow("the log's portable spelling") << QByteArray("F4ABC/P") << 5;
    QTest::newRow("another portable piece") << QByteArray("f4-odd/m") << 3;
    QTest::newRow("same digits and letters, another call") << QByteArray("F4ABCDEFGHI") << 0;
}

void TestConfirmations::indicatifsDuJournal()
{
    // Call signs as logs hold them, each found by its own record alone, and by the index of
    // every QSO of the log as the import builds it.
    QFETCH(QByteArray, call);
    QFETCH(int, numero);
    // Five log lines whose call signs are awkward for an index: lower case, twelve characters, a
    // hyphen, a call that is the start of another, and a _P spelling.
    const QStringList lignes { qso("f4low", "93001A", "05/03/14", "09:00", "SSB", "14 Mhz", false),
                               qso("F4ABCDEFGHIJ", "93002A", "05/03/14", "09:00", "SSB", "14 Mhz", false),
                               qso("F4-ODD", "93003A", "05/03/14", "09:00", "SSB", "14 Mhz", false),
                               qso("F4AB", "93004A", "05/03/14", "09:00", "SSB", "14 Mhz", false),
                               qso("F4ABC_P", "93005A", "05/03/14", "09:00", "SSB", "14 Mhz", false) };
    const LectureAdif lecture = lireAdif(confirmation(call, "20140305", "0900", "20m", "SSB"));
    const Confirmations::Apercu a = Confirmations::preparer(lecture, lignes, 30);
    QCOMPARE(a.entrees.size(), 1);
    QCOMPARE(a.entrees.first().resultat.qso, numero);
    QCOMPARE(int(a.entrees.first().resultat.issue),
             int(numero ? Confirmations::Issue::Confirme : Confirmations::Issue::AucunQso));
    // The same record through Index::chercher directly must give the same QSO number as preparer.
    const Confirmations::Resultat r
        = Confirmations::Index(lignes).chercher(Confirmations::demande(lecture.records.first()), 30);
    QCOMPARE(r.qso, numero);
}

void TestConfirmations::fenetreChangee()
{
    // 09:45 is 45 minutes after QSO 1: outside a 30-minute window, inside a 45-minute one.
    const LectureAdif l = lireAdif(confirmation("F5ABC", "20140305", "0945", "20m", "SSB"));
    QCOMPARE(int(Confirmations::preparer(l, journal(), 30).entrees.first().resultat.issue),
             int(Confirmations::Issue::AucunQso));
    QCOMPARE(int(Confirmations::preparer(l, journal(), 45).entrees.first().resultat.issue),
             int(Confirmations::Issue::Confirme));
}

void TestConfirmations::deuxRecordsPourUnQso()
{
    // The paper card and LoTW both confirm QSO 1: the second record finds it confirmed.
    const QByteArray adif = confirmation("F5ABC", "20140305", "0900", "20m", "SSB")
        + confirmation("F5ABC", "20140305", "0905", "20m", "SSB", "LOTW_QSL_RCVD", "Y");
    const Confirmations::Apercu a = Confirmations::preparer(lireAdif(adif), journal(), 30);
    QCOMPARE(int(a.entrees.at(0).resultat.issue), int(Confirmations::Issue::Confirme));
    QCOMPARE(int(a.entrees.at(1).resultat.issue), int(Confirmations::Issue::DejaConfirme));
    // QSO 1 appears once in qsos(), not once per record.
    QCOMPARE(a.qsos(), QList<int> { 1 });
}

void TestConfirmations::apercu()
{
    // Five records, one for each issue: confirmed, already confirmed (QSO 3 is marked), no match,
    // two candidates, and QSL_RCVD=N, which is no confirmation.
    const QByteArray adif = confirmation("F5ABC", "20140305", "0900", "20m", "SSB")
        + confirmation("F8GHI", "20140306", "1200", "20m", "FT8", "EQSL_QSL_RCVD", "Y")
        + confirmation("F9NON", "20140305", "0900", "20m", "SSB")
        + confirmation("F1AAA", "20140307", "0810", "20m", "SSB", "LOTW_QSL_RCVD", "V")
        + confirmation("F5ABC", "20140305", "0900", "20m", "SSB", "QSL_RCVD", "N");
    const Confirmations::Apercu a = Confirmations::preparer(lireAdif(adif), journal(), 30);
    // Each line holds the record number, call, band and date as the log writes them, the source of
    // the confirmation (empty when none), then the result. A confirmed line quotes the whole log
    // line it matched.
    const QStringList attendu {
        QStringLiteral("     1  F5ABC        14 Mhz  05/03/14 09:00 QSL           confirme le QSO n° 1 : "
                       "F5ABC        93                   93001A05/03/14 09:00 SSB 14 Mhz  59  59  Abbaye"),
        QStringLiteral("     2  F8GHI        14 Mhz  06/03/14 12:00 eQSL          déjà confirmé (QSO n° 3)"),
        QStringLiteral("     3  F9NON        14 Mhz  05/03/14 09:00 QSL           aucun QSO correspondant"),
        QStringLiteral(
            "     4  F1AAA        14 Mhz  07/03/14 08:10 LoTW          plusieurs QSO possibles : n° 4, n° 5"),
        QStringLiteral("     5  F5ABC        14 Mhz  05/03/14 09:00               "
                       "pas de confirmation (QSL_RCVD, LOTW_QSL_RCVD, EQSL_QSL_RCVD)"),
    };
    QCOMPARE(Confirmations::lignesApercu(a), attendu);
    // The summary gives one count for each of the five issues.
    QCOMPARE(Confirmations::bilan(a),
             QStringLiteral("1 QSO confirmés, 1 déjà confirmés, 1 sans QSO correspondant, 1 ambigus, 1 autres"));
}

void TestConfirmations::marquerNeChangeQueLaMarque()
{
    const QStringList avant = journal();
    // QSO numbers 2 and 6 are indexes 1 and 5.
    const QStringList apres = Confirmations::marquer(avant, { 2, 6 });
    QCOMPARE(apres.size(), avant.size());
    for (int i = 0; i < avant.size(); ++i) {
        if (i == 1 || i == 5)
            QCOMPARE(apres.at(i), avant.at(i).left(106) + QLatin1Char('*'));
        else
            QCOMPARE(apres.at(i), avant.at(i));
    }
    // A short line (damaged) is filled up to the mark.
    QCOMPARE(Confirmations::marquer({ QStringLiteral("F5ABC") }, { 1 }).first(),
             QStringLiteral("F5ABC").leftJustified(106) + QLatin1Char('*'));
}

void TestConfirmations::confirmerEtAnnuler()
{
    const QByteArray avant = TextFile::joinLines(journal());
    Poste p(avant);
    const QByteArray adif = confirmation("F5ABC", "20140305", "0900", "20m", "SSB")
        + confirmation("F6DEF", "20140305", "1000", "40m", "CW")
        + confirmation("F9NON", "20140305", "0900", "20m", "SSB");
    Confirmations::Apercu fait;
    // Two of the three records match, since F6DEF matches the /P QSO. The file then holds QSOs 1
    // and 2 marked, and F9NON is counted as having no QSO.
    QVERIFY(confirmerAdif(p.log, lireAdif(adif), 30, &fait));
    QCOMPARE(fait.confirmes, 2);
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")),
             TextFile::joinLines(Confirmations::marquer(journal(), { 1, 2 })));
    QCOMPARE(p.messages.shown.last(),
             QStringLiteral("2 QSO confirmés, 0 déjà confirmés, 1 sans QSO correspondant, 0 ambigus, 0 autres"));
    p.messages.clear();
    // The undo asks a question first; answerNext(true) scripts a yes. The question must name how
    // many QSOs the undo takes back.
    p.messages.answerNext(true);
    QVERIFY(p.log.annulerDerniereModification());
    QCOMPARE(p.messages.questions.size(), 1);
    QVERIFY2(p.messages.questions.first().contains(QStringLiteral("la confirmation de 2 QSO")),
             qPrintable(p.messages.questions.first()));
    // The undo restores the exact original bytes.
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")), avant);
}

void TestConfirmations::journalChangeParUnAutreProgramme()
{
    // Between the list's load and "Confirmer", another program put a QSO at the top of the log:
    // the QSOs are found where they now stand, and that QSO is kept.
    const QStringList lignes = journal();
    Poste p(TextFile::joinLines(lignes));
    const QString autre = qso("F9NEW", "93009A", "01/03/14", "08:00", "SSB", "14 Mhz", false);
    QStringList change = lignes;
    change.prepend(autre);
    // The file is rewritten outside the LogStore, whose loaded lines stay as they were before.
    QVERIFY(TextFile::remplacer(p.dossier.file(QStringLiteral("F4QSL_DID.log")), TextFile::joinLines(change),
                                QStringLiteral("Autre.tmp")));
    QVERIFY(confirmerLignes(p.log, { lignes.at(1), lignes.at(5) }));
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")),
             TextFile::joinLines(Confirmations::marquer(change, { 3, 7 })));
    // The store's own lines are brought up to date with the file.
    QCOMPARE(p.log.lignes(), Confirmations::marquer(change, { 3, 7 }));

    // The same for the confirmations of a file: matched again on the log as it now is.
    QStringList encore = Confirmations::marquer(change, { 3, 7 });
    encore.prepend(qso("F9NEX", "93008A", "01/03/14", "07:00", "SSB", "14 Mhz", false));
    QVERIFY(TextFile::remplacer(p.dossier.file(QStringLiteral("F4QSL_DID.log")), TextFile::joinLines(encore),
                                QStringLiteral("Autre.tmp")));
    QVERIFY(confirmerAdif(p.log, lireAdif(confirmation("F5ABC", "20140305", "0900", "20m", "SSB")), 30));
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")),
             TextFile::joinLines(Confirmations::marquer(encore, { 3 })));
    QCOMPARE(p.log.lignes(), Confirmations::marquer(encore, { 3 }));
}

void TestConfirmations::apercuRepris_data()
{
    QTest::addColumn<bool>("ligneAjoutee");
    QTest::addColumn<int>("fenetreApercu");
    QTest::newRow("the log and the window as previewed") << false << 30;
    QTest::newRow("a QSO put at the top of the log since the preview") << true << 30;
    QTest::newRow("the window changed since the preview") << false << 0;
}

// "Confirmer" takes the preview's matching while the list and the time window are those it was
// made from, and matches again otherwise: the marks land on the same QSOs either way.
void TestConfirmations::apercuRepris()
{
    QFETCH(bool, ligneAjoutee);
    QFETCH(int, fenetreApercu);
    const QStringList lignes = journal();
    Poste p(TextFile::joinLines(lignes));
    // The second record is 20 minutes off its QSO: matched in a 30-minute window, not in 0.
    const LectureAdif lecture = lireAdif(confirmation("F5ABC", "20140305", "0900", "20m", "SSB")
                                         + confirmation("F6DEF", "20140305", "1020", "40m", "CW"));
    // The preview uses fenetreApercu, while the confirmation below always passes 30, so a preview
    // made with a 0 window no longer fits and must be redone.
    const ApercuPrepare apercu = preparerApercu(p.log, Confirmations::demandes(lecture), fenetreApercu);
    QStringList attendu = lignes;
    QList<int> numeros { 1, 2 };
    if (ligneAjoutee) {
        const QString autre = qso("F9NEW", "93009A", "01/03/14", "08:00", "SSB", "14 Mhz", false);
        QVERIFY(p.log.reecrire(
            [&](const QStringList& l) {
                QStringList n = l;
                n.prepend(autre);
                return n;
            },
            QStringLiteral("Autre.tmp")));
        attendu.prepend(autre);
        numeros = { 2, 3 };
    }
    Confirmations::Apercu fait;
    QVERIFY(confirmerAdif(p.log, lecture, 30, &fait, &apercu));
    QCOMPARE(fait.confirmes, 2);
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")),
             TextFile::joinLines(Confirmations::marquer(attendu, numeros)));
}

void TestConfirmations::uneLigneEnDeuxExemplaires()
{
    // A line the log holds twice, chosen once, is marked once: the first that is not yet.
    const QStringList lignes = journal();
    QStringList double_ = lignes;
    double_.insert(3, lignes.at(1));
    Poste p(TextFile::joinLines(double_));
    QVERIFY(confirmerLignes(p.log, { lignes.at(1) }));
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")),
             TextFile::joinLines(Confirmations::marquer(double_, { 2 })));
    QVERIFY(confirmerLignes(p.log, { lignes.at(1), lignes.at(6) }));
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")),
             TextFile::joinLines(Confirmations::marquer(double_, { 2, 4, 8 })));
}

void TestConfirmations::rienAConfirmer()
{
    const QByteArray avant = TextFile::joinLines(journal());
    Poste p(avant);
    // The listing taken first means a backup written for nothing would show up below.
    const QStringList fichiers = p.dossier.entries();
    QVERIFY(confirmerAdif(p.log, lireAdif(confirmation("F9NON", "20140305", "0900", "20m", "SSB")), 30));
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")), avant);
    QCOMPARE(p.dossier.entries(), fichiers); // no backup either
}

void TestConfirmations::importConfirme()
{
    // A record of QSO 1 (same reference, band, date and time) with its QSL: it used to be
    // ignored as already in the log; it now confirms it. A record of QSO 3, confirmed, stays
    // ignored.
    const QByteArray avant = TextFile::joinLines(journal());
    Poste p(avant);
    const QByteArray adif = record({ { "CALL", "F5ABC" },
                                     { "QSO_DATE", "20140305" },
                                     { "TIME_ON", "0900" },
                                     { "BAND", "20m" },
                                     { "MODE", "SSB" },
                                     { "SIG", "DID" },
                                     { "SIG_INFO", "93001A" },
                                     { "QSL_RCVD", "Y" } })
        + record({ { "CALL", "F8GHI" },
                   { "QSO_DATE", "20140306" },
                   { "TIME_ON", "1200" },
                   { "BAND", "20m" },
                   { "MODE", "FT8" },
                   { "SIG", "DID" },
                   { "SIG_INFO", "75002A" },
                   { "LOTW_QSL_RCVD", "Y" } });
    ImportAdif::Apercu fait;
    // The import takes both records: the first marks QSO 1, the second counts as a duplicate of
    // the already confirmed QSO 3.
    QVERIFY(importerAdif(p.session, p.log, lireAdif(adif), &fait));
    QCOMPARE(int(fait.entrees().at(0).issue), int(ImportAdif::Issue::Confirme));
    QCOMPARE(fait.entrees().at(0).qsoConfirme, 1);
    QCOMPARE(int(fait.entrees().at(1).issue), int(ImportAdif::Issue::Doublon));
    QCOMPARE(ImportAdif::lignesApercu(fait).first(),
             QStringLiteral("     1  F5ABC        93001A 05/03/14 09:00  confirme le QSO n° 1"));
    // Nothing is imported as a new QSO, one QSO is confirmed and one record is ignored.
    QCOMPARE(p.messages.shown.last(), QStringLiteral("0 QSO importés, 1 QSO confirmés, 1 ignorés"));
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")),
             TextFile::joinLines(Confirmations::marquer(journal(), { 1 })));
    p.messages.clear();
    p.messages.answerNext(true);
    // The undo after an import that only confirmed speaks of a confirmation and restores the
    // original bytes.
    QVERIFY(p.log.annulerDerniereModification());
    QVERIFY2(p.messages.questions.first().contains(QStringLiteral("la confirmation de 1 QSO")),
             qPrintable(p.messages.questions.first()));
    QCOMPARE(p.dossier.read(QStringLiteral("F4QSL_DID.log")), avant);
}

void TestConfirmations::indexSuitLeJournal_data()
{
    // Each row names how the log changes after the first preview, with the issue and QSO number
    // then expected. The changes are: none, the same bytes reloaded, a top line added through the
    // store, a top line added by another program with the log reloaded, or QSO 1 confirmed.
    QTest::addColumn<QString>("changement");
    QTest::addColumn<int>("issue");
    QTest::addColumn<int>("numero");
    QTest::newRow("the log as it was") << QString() << int(Confirmations::Issue::Confirme) << 1;
    QTest::newRow("the same bytes loaded again")
        << QStringLiteral("recharge") << int(Confirmations::Issue::Confirme) << 1;
    QTest::newRow("a QSO put at the top by the program")
        << QStringLiteral("ajout") << int(Confirmations::Issue::Confirme) << 2;
    QTest::newRow("a QSO put at the top by another program, the log loaded again")
        << QStringLiteral("autre") << int(Confirmations::Issue::Confirme) << 2;
    QTest::newRow("the QSO confirmed since")
        << QStringLiteral("confirme") << int(Confirmations::Issue::DejaConfirme) << 1;
}

// The preview keeps the log's index between previews: a log whose list has changed since is
// indexed again, so its QSOs are found where they now stand, as they now are.
void TestConfirmations::indexSuitLeJournal()
{
    QFETCH(QString, changement);
    QFETCH(int, issue);
    QFETCH(int, numero);
    const QStringList lignes = journal();
    Poste p(TextFile::joinLines(lignes));
    const QList<Confirmations::Demande> demandes
        = Confirmations::demandes(lireAdif(confirmation("F5ABC", "20140305", "0900", "20m", "SSB")));
    // The first preview is made on the unchanged log, where the record finds QSO 1.
    const ApercuPrepare avant = preparerApercu(p.log, demandes, 30);
    QCOMPARE(avant.apercu.entrees.first().resultat.qso, 1);
    QStringList apres = lignes;
    const QString autre = qso("F9NEW", "93009A", "01/03/14", "08:00", "SSB", "14 Mhz", false);
    if (changement == QLatin1String("ajout")) {
        apres.prepend(autre);
        QVERIFY(p.log.reecrire([&apres](const QStringList&) { return apres; }, QStringLiteral("Autre.tmp")));
    } else if (changement == QLatin1String("confirme")) {
        apres = Confirmations::marquer(lignes, { 1 });
        QVERIFY(confirmerLignes(p.log, { lignes.first() }));
    } else if (!changement.isEmpty()) {
        if (changement == QLatin1String("autre"))
            apres.prepend(autre);
        p.dossier.write(QStringLiteral("F4QSL_DID.log"), TextFile::joinLines(apres));
        QCOMPARE(p.log.Charger_Log(), LogStore::Chargement::Ok);
    }
    const ApercuPrepare a = preparerApercu(p.log, demandes, 30);
    QCOMPARE(int(a.apercu.entrees.first().resultat.issue), issue);
    QCOMPARE(a.apercu.entrees.first().resultat.qso, numero);
    // The preview quotes the log's line as it is now, for example with its '*' after the confirme
    // change.
    QCOMPARE(a.apercu.entrees.first().ligneQso, apres.at(numero - 1));
    QCOMPARE(a.memeJournal(p.log), true);
    // An older preview still fits only when the log has not changed or was reloaded from the same
    // bytes.
    QCOMPARE(avant.memeJournal(p.log), changement.isEmpty() || changement == QLatin1String("recharge"));
}

void TestConfirmations::indexDesOctets_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QByteArray>("heure");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("numero"); // 0 when none
    QTest::newRow("plain line") << QByteArray("F5ABC") << QByteArray("0900") << QByteArray("SSB") << 1;
    QTest::newRow("call sign in small letters") << QByteArray("F4LOW") << QByteArray("0900") << QByteArray("CW") << 2;
    QTest::newRow("portable, by its base") << QByteArray("F6DEF") << QByteArray("1000") << QByteArray("SSB") << 3;
    QTest::newRow("a letter of the code page in the call sign")
        << QByteArray("F4\xc5\x92TE") << QByteArray("0900") << QByteArray("SSB") << 4;
    QTest::newRow("a letter of the code page in the remark")
        << QByteArray("F1REM") << QByteArray("0900") << QByteArray("SSB") << 5;
    QTest::newRow("mode in small letters") << QByteArray("F1SSB") << QByteArray("0900") << QByteArray("SSB") << 6;
    QTest::newRow("date of a day that is none") << QByteArray("F1BAD") << QByteArray("0900") << QByteArray("SSB") << 0;
    QTest::newRow("line cut before the band") << QByteArray("F1CUT") << QByteArray("0900") << QByteArray("SSB") << 0;
    // The blank line counts in the numbering, so the last QSO is number 10.
    QTest::newRow("last line without its end") << QByteArray("F1END") << QByteArray("0900") << QByteArray("SSB") << 10;
}

// The index read in the log's bytes finds what the index of its decoded lines finds.
void TestConfirmations::indexDesOctets()
{
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, heure);
    QFETCH(QByteArray, mode);
    QFETCH(int, numero);
    // Ten lines covering what an index read from bytes must handle. They include lower case, a _P
    // call, a non-ASCII letter in the call and in the remark, a lower-case mode, a date of no real
    // day, a line cut short, a blank line, and a last line with no line end.
    QStringList lignes { qso("F5ABC", "93001A", "05/03/14", "09:00", "SSB", "14 Mhz", false),
                         qso("f4low", "93002A", "05/03/14", "09:00", "CW", "14 Mhz", false),
                         qso("F6DEF_P", "93003A", "05/03/14", "10:00", "SSB", "14 Mhz", false),
                         qso(QStringLiteral("F4\u0152TE"), "93004A", "05/03/14", "09:00", "SSB", "14 Mhz", false),
                         qso("F1REM", "93005A", "05/03/14", "09:00", "SSB", "14 Mhz", false),
                         qso("F1SSB", "93006A", "05/03/14", "09:00", "ssb", "14 Mhz", false),
                         qso("F1BAD", "93007A", "31/02/14", "09:00", "SSB", "14 Mhz", false),
                         qso("F1CUT", "93008A", "05/03/14", "09:00", "SSB", "14 Mhz", false).left(58),
                         QString(),
                         qso("F1END", "93010A", "05/03/14", "09:00", "SSB", "14 Mhz", false) };
    lignes[4].replace(75, 6, QStringLiteral("Abbé  "));
    QByteArray octets = TextFile::joinLines(lignes);
    // The last line is left with no line end.
    octets.chop(2);
    octets.replace(TextFile::joinLines({ lignes.at(1) }), lignes.at(1).toLatin1() + '\n'); // a bare LF
    ListeDidModel liste;
    liste.setOctets(octets);
    QCOMPARE(liste.lignesQso(), lignes); // the list cuts and decodes the bytes so
    liste.setOctets(octets);
    QByteArray lus;
    QList<qsizetype> debuts;
    QVERIFY(liste.octets(&lus, &debuts));
    const Confirmations::Demande d
        = Confirmations::demande(lireAdif(confirmation(call, "20140305", heure, "20m", mode)).records.first());
    QCOMPARE(d.erreur, QString());
    // Window 0, so only the exact minute matches. The index built from bytes and the one built
    // from decoded lines must give the same QSO, and none for the impossible date or the cut line.
    QCOMPARE(Confirmations::Index(liste).chercher(d, 0).qso, numero);
    QCOMPARE(Confirmations::Index(lignes).chercher(d, 0).qso, numero);
}

void TestConfirmations::demandesDuFichier_data()
{
    QTest::addColumn<QByteArray>("adif");
    QTest::newRow("a general logger's export") << dataFile(QStringLiteral("import/Carnet_export.adi"));
    QTest::newRow("more bands, frequencies and modes than are kept at hand") << beaucoupDeValeurs();
}

// What the records of a file ask for, read from the file (each record left as soon as it is
// read, with only the fields a request reads), or from the whole reading, is what each record
// asks for alone.
void TestConfirmations::demandesDuFichier()
{
    QFETCH(QByteArray, adif);
    Poste p(TextFile::joinLines(journal()));
    p.dossier.write(QStringLiteral("confirmations.adi"), adif);
    QList<Confirmations::Demande> lues;
    // The requests are read straight from the file on disk.
    QVERIFY(Confirmations::lireFichier(p.session, p.dossier.file(QStringLiteral("confirmations.adi")), &lues));
    const LectureAdif lecture = lireAdif(adif);
    QList<Confirmations::Demande> uneAUne;
    for (const RecordAdif& r : lecture.records)
        uneAUne.append(Confirmations::demande(r));
    // Makes sure the data really holds records to compare.
    QVERIFY(uneAUne.size() > 5);
    QCOMPARE(textes(lues), textes(uneAUne));
    QCOMPARE(textes(Confirmations::demandes(lecture)), textes(uneAUne));
    // Reading must show no message.
    QCOMPARE(p.messages.shown, QStringList());
}

// A log of hundreds of call signs, one of them with many QSOs: each QSO is found by its own
// record, wherever its call sign falls among the others, and call signs the log does not hold,
// below, between and above its own, find none.
void TestConfirmations::journalLong()
{
    QStringList lignes;
    QByteArray adif;
    QList<int> attendus;
    for (int i = 0; i < 300; ++i) {
        // Every fourth QSO (i = 1, 5, 9, …) is F5MANY, 75 in all. The others are F, two letters
        // and X, each call used once; for example i = 27 gives FBBX.
        const QString ind = i % 4 == 1 ? QStringLiteral("F5MANY")
                                       : QStringLiteral("F%1%2X").arg(QChar(u'A' + i % 26)).arg(QChar(u'A' + i / 26));
        // Twenty-four QSOs a day, one per hour, from 01/03 to 13/03; i = 299 gives day 13 at
        // 11:00.
        const int jour = 1 + i / 24, heure = i % 24;
        lignes << qso(ind, "93001A", QStringLiteral("%1/03/14").arg(jour, 2, 10, QLatin1Char('0')),
                      QStringLiteral("%1:00").arg(heure, 2, 10, QLatin1Char('0')), "SSB", "14 Mhz", false);
        adif += confirmation(ind.toLatin1(), QByteArray("201403") + QByteArray::number(jour).rightJustified(2, '0'),
                             QByteArray::number(heure).rightJustified(2, '0') + "00", "20m", "SSB");
        attendus << i + 1;
    }
    // Four calls the log does not hold; F5MANX and F5MANZ differ from F5MANY only in the last
    // letter.
    for (const char* absent : { "A0AA", "F5MANX", "F5MANZ", "ZZ9ZZZ" })
        adif += confirmation(absent, "20140301", "0000", "20m", "SSB");
    const Confirmations::Apercu a = Confirmations::preparer(lireAdif(adif), lignes, 30);
    // The F5MANY QSOs are four hours apart, so each record finds only its own QSO within 30
    // minutes, and the 300 numbers come back in order.
    QCOMPARE(a.qsos(), attendus);
    QCOMPARE(Confirmations::bilan(a),
             QStringLiteral("300 QSO confirmés, 0 déjà confirmés, 4 sans QSO correspondant, 0 ambigus, 0 autres"));
}

QTEST_GUILESS_MAIN(TestConfirmations)
#include "tst_confirmations.moc"
