// Reading the lines of a DX-cluster node: the bytes into lines, the lines into spots, the DID
// reference of a comment.

#include "logstore/PlanBandes.h"
#include "spots/AdresseNoeud.h"
#include "spots/LignesNoeud.h"
#include "spots/Spot.h"

#include <QtTest>

using namespace vyr;

namespace {

// Every field of a spot on one line, so that one comparison covers the whole record.
QString decrire(const std::optional<Spot>& s)
{
    // A missing spot prints as "aucun spot", so the rows for refused lines compare against the
    // same text as the rows for read ones.
    if (!s)
        return QStringLiteral("aucun spot");
    // The fields go in the order the header comment in lireSpot_data gives. A null date, as on
    // live lines, prints as an empty field between two pipes.
    return QStringList { s->spotteur,
                         QString::number(s->frequenceHz),
                         s->indicatif,
                         s->commentaire,
                         s->date.toString(Qt::ISODate),
                         s->heure.toString(QStringLiteral("HH:mm")),
                         s->locator,
                         s->reference,
                         QString::number(s->bande),
                         s->mode }
        .join(QLatin1Char('|'));
}

} // namespace

// QtTest runs each slot once per row of the _data slot that carries its name, with that row's
// values fetched by QFETCH.
class TestSpots : public QObject
{
    Q_OBJECT
private slots:
    void lireSpot_data();
    void lireSpot();
    void orthographes_data();
    void orthographes();
    void bandes_data();
    void bandes();
    void lignes_data();
    void lignes();
    void lignesCoupeesPartout();
    void momentAutourDeMinuit();
    void adresseNoeud_data();
    void adresseNoeud();
};

void TestSpots::lireSpot_data()
{
    // Each row holds a raw node line and what decrire should print for it.
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("attendu");
    // spotter | Hz | call | comment | date | time | locator | reference | band | mode
    QTest::newRow("DXSpider, locator, CW")
        << "DX de F5ABC:     14025.0  Q1XYZ/P      DID 93001A CW            1423Z JN18"
        << "F5ABC|14025000|Q1XYZ/P|DID 93001A CW||14:23|JN18|93001A|4|CW";
    // 7012 kHz becomes 7012000 Hz. The lower-case call is read as Q2AB, and the glued "did93001a"
    // still yields 93001A. Band 2 comes from 7012000 Hz. "up 2" names no mode, so the mode stays
    // empty.
    QTest::newRow("no decimals, no locator, glued lower case")
        << "DX de F6DEF:      7012  q2ab         did93001a up 2                 0915Z"
        << "F6DEF|7012000|Q2AB|did93001a up 2||09:15||93001A|2|";
    // 14074.12 kHz becomes 14074120 Hz. "93-001" without a letter is read as 93001, the skimmer
    // suffix "-#" stays in the spotter, and FT8 gives the mode NUM.
    QTest::newRow("two decimals, skimmer, reference without letter")
        << "DX de G4XYZ-#:  14074.12  Q3CD   FT8 -12dB DID 93-001            2001Z IO91"
        << "G4XYZ-#|14074120|Q3CD|FT8 -12dB DID 93-001||20:01|IO91|93001|4|NUM";
    // Here no blank separates the colon from the frequency. "2a-001 b" becomes 2A001B even with a
    // blank before its letter, and LSB gives the mode SSB.
    QTest::newRow("long spotter glued to the frequency, Corsica")
        << "DX de DL1ABC-2:18120.0  Q4EF/P       LSB DID 2a-001 b               1200Z"
        << "DL1ABC-2|18120000|Q4EF/P|LSB DID 2a-001 b||12:00||2A001B|5|SSB";
    // Without any DID reference the field is empty. "rtty" in lower case still gives NUM, and FN31
    // after the time is the locator.
    QTest::newRow("no reference") << "DX de W1AW:     28400.0  K1ABC        CQ CQ rtty                     1830Z FN31"
                                  << "W1AW|28400000|K1ABC|CQ CQ rtty||18:30|FN31||8|NUM";
    QTest::newRow("the log's own NUM") << "DX de Q1HUN:     14074.0  Q1XYZ        DID 93001A NUM                 1423Z"
                                       << "Q1HUN|14074000|Q1XYZ|DID 93001A NUM||14:23||93001A|4|NUM";
    // "9301A" has only four digits, so no reference is read. "abbaye" gives no mode.
    QTest::newRow("reference of an unknown form")
        << "DX de F5ABC:     14250.0  Q1XYZ        DID 9301A abbaye               1423Z"
        << "F5ABC|14250000|Q1XYZ|DID 9301A abbaye||14:23|||4|";
    // Six digits with no letter are refused as a reference, while "psk31" still sets NUM.
    QTest::newRow("six digits are no reference")
        << "DX de F5ABC:     14250.0  Q1XYZ        DID 930011 psk31               1423Z"
        << "F5ABC|14250000|Q1XYZ|DID 930011 psk31||14:23|||4|NUM";
    // 5357 kHz lies in no band, so the band is -1, yet the line is still a spot, with its
    // reference and mode read.
    QTest::newRow("outside the bands") << "DX de F5ABC:      5357.0  Q1XYZ        DID 93001A USB                 1423Z"
                                       << "F5ABC|5357000|Q1XYZ|DID 93001A USB||14:23||93001A|-1|SSB";
    // A line with nothing between call and time gives an empty comment, reference and mode. 144300
    // kHz is band 10.
    QTest::newRow("empty comment") << "DX de F5ABC:    144300.0  Q1XYZ                                       1423Z"
                                   << "F5ABC|144300000|Q1XYZ|||14:23|||10|";
    // AB12 stays inside the comment and is not taken as the locator, so the locator field is
    // empty.
    QTest::newRow("a word that looks like a locator ends the comment")
        << "DX de F5ABC:     21300.0  Q1XYZ        QRV FT4 AB12                   1423Z"
        << "F5ABC|21300000|Q1XYZ|QRV FT4 AB12||14:23|||6|NUM";
    // In this layout the frequency comes first, the date "12-Dec-2026" becomes 2026-12-12, the
    // comment follows the time, and the spotter is read from the angle brackets at the end.
    QTest::newRow("sh/dx listing") << "  14025.0  Q1XYZ       12-Dec-2026 1423Z DID 93001A SSB               <F5ABC>"
                                   << "F5ABC|14025000|Q1XYZ|DID 93001A SSB|2026-12-12|14:23||93001A|4|SSB";
    // The two-digit year 27 becomes 2027, and 432200 kHz is band 11.
    QTest::newRow("sh/dx listing, two-digit year, 70 cm") << "432200.0 Q1XYZ 1-Jan-27 0005Z <Q9ZZ>"
                                                          << "Q9ZZ|432200000|Q1XYZ||2027-01-01|00:05|||11|";
    // Text from the node's prompt ahead of "DX de" is passed over, and the spot is read from
    // there.
    QTest::newRow("behind the node's prompt")
        << "Q1ABC de GB7DID 12-Dec-2026 2020Z dxspider >DX de F5ABC:  14025.0  Q1XYZ  DID 93001A  2019Z"
        << "F5ABC|14025000|Q1XYZ|DID 93001A||20:19||93001A|4|";
    // Unlike the prompt row above, a "DX de" inside talk text gives no spot.
    QTest::newRow("DX de inside a comment") << "To ALL de F5ABC: see DX de F6ABC: 14025.0 Q1XYZ x 1423Z"
                                            << "aucun spot";
    QTest::newRow("prompt") << "Q1ABC de GB7DID 12-Dec-2026 2020Z dxspider >"
                            << "aucun spot";
    QTest::newRow("WWV") << "WWV de W0MU <18>:   SFI=140, A=5, K=1, No Storms -> No Storms"
                         << "aucun spot";
    QTest::newRow("talk") << "To ALL de F5ABC: DID 93001A on 14025"
                          << "aucun spot";
    // A letter inside the frequency, here "o", refuses the line.
    QTest::newRow("frequency not a number") << "DX de F5ABC:     14o25.0  Q1XYZ   DID 93001A  1423Z"
                                            << "aucun spot";
    QTest::newRow("two points") << "DX de F5ABC:     14025.0.1  Q1XYZ   DID 93001A  1423Z"
                                << "aucun spot";
    QTest::newRow("no time") << "DX de F5ABC:     14025.0  Q1XYZ        DID 93001A"
                             << "aucun spot";
    // 2460Z is out of range: hour 24 and minute 60 are both past their limits.
    QTest::newRow("time out of range") << "DX de F5ABC:     14025.0  Q1XYZ        DID 93001A  2460Z"
                                       << "aucun spot";
    // A call carrying markup is refused, not stripped.
    QTest::newRow("call with markup") << "DX de F5ABC:     14025.0  <b>Q1XYZ</b>  DID 93001A  1423Z"
                                      << "aucun spot";
    QTest::newRow("no spotter") << "DX de :     14025.0  Q1XYZ        DID 93001A  1423Z"
                                << "aucun spot";
    // A listing line needs its spotter in angle brackets.
    QTest::newRow("listing without spotter") << "  14025.0  Q1XYZ       12-Dec-2026 1423Z DID 93001A"
                                             << "aucun spot";
    // An unknown month name refuses the listing line.
    QTest::newRow("listing with a false date") << "  14025.0  Q1XYZ  31-Foo-2026 1423Z DID 93001A <F5ABC>"
                                               << "aucun spot";
    QTest::newRow("empty") << ""
                           << "aucun spot";
    // Stray high bytes and a scramble of "DX de" and colons must yield no spot, not a partial one.
    QTest::newRow("garbage") << QString::fromLatin1("\xff\xfe DX de DX de ::: 1 2 3 Z") << "aucun spot";
}

// The free function is called as vyr::lireSpot because, inside this member, the unqualified name
// would find the slot itself. It gets no known-references callback here.
void TestSpots::lireSpot()
{
    QFETCH(QString, ligne);
    QFETCH(QString, attendu);
    QCOMPARE(decrire(vyr::lireSpot(ligne)), attendu);
}

// The spellings nodes carry, with and without a reference list (the list holds 22012A,
// 93001A and 2A001B). "sûre" is a reference read with the word DID; "probable" one read without.
void TestSpots::orthographes_data()
{
    QTest::addColumn<QString>("commentaire");
    QTest::addColumn<bool>("avecListe");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("lecture");
    // Each spelling puts DID before, after or glued to the reference, with hyphens or lower case,
    // and every one reads as "sûre".
    const QList<QPair<const char*, QString>> didLue = {
        { "DID 22012A", "22012A" },         { "DID-22-012-A", "22012A" },     { "DID22012A", "22012A" },
        { "22012A DID", "22012A" },         { "did 22012a", "22012A" },       { "did-22-012-a", "22012A" },
        { "did22012a", "22012A" },          { "22012a did", "22012A" },       { "22-012-a did cw", "22012A" },
        { "QRV 22012A DID 599", "22012A" }, { "tnx DID 2a-001-b", "2A001B" },
    };
    // Every spelling row is added twice, with and without the list. All these references are in
    // the list, so the reading must not depend on it.
    for (bool liste : { false, true }) {
        const char* avec = liste ? ", with a list" : ", without a list";
        for (const auto& [texte, ref] : didLue)
            QTest::addRow("%s%s", texte, avec) << QString::fromLatin1(texte) << liste << ref << "sûre";
        QTest::addRow("without DID%s", avec) << "QRV 22012A cw" << liste << "22012A"
                                             << "probable";
        QTest::addRow("alone without DID%s", avec) << "22-012-a" << liste << "22012A"
                                                   << "probable";
        QTest::addRow("lower case without DID%s", avec) << "qrv 93001a now" << liste << "93001A"
                                                        << "probable";
        // "14025 k" is not joined into a reference, though "2a-001 b" is joined in lireSpot_data.
        QTest::addRow("a number with a blank before a letter%s", avec) << "up 14025 k" << liste << ""
                                                                       << "";
        // A locator such as JN18AB is not read as a reference.
        QTest::addRow("a locator%s", avec) << "tnx JN18AB" << liste << ""
                                           << "";
        // "DIDIER" is not the word DID, so 22012A is read but only as "probable".
        QTest::addRow("DIDIER is no keyword%s", avec) << "DIDIER 22012A" << liste << "22012A"
                                                      << "probable";
        QTest::addRow("nothing%s", avec) << "CQ CQ up 2" << liste << ""
                                         << "";
    }
    // The list decides which reference counts.
    QTest::newRow("not in the list, after DID, without a list") << "DID 75999Z" << false << "75999Z"
                                                                << "sûre";
    // With a list, a reference it lacks is dropped, even right after DID.
    QTest::newRow("not in the list, after DID") << "DID 75999Z" << true << ""
                                                << "";
    QTest::newRow("not in the list, before DID") << "75999Z DID" << true << ""
                                                 << "";
    QTest::newRow("not in the list, without DID") << "QRV 75999Z" << true << ""
                                                  << "";
    // The unlisted 75999Z is skipped, and 93001A is found further on. It has no DID of its own, so
    // it is "probable".
    QTest::newRow("the first one the list holds") << "DID 75999Z 93001A" << true << "93001A"
                                                  << "probable";
    // The second DID stands before the listed reference, so that one reads as "sûre".
    QTest::newRow("a second DID the list holds") << "DID 75999Z DID 93001A" << true << "93001A"
                                                 << "sûre";
    // The callback matches by prefix, so "22012" counts as known because "22012A" starts with it.
    QTest::newRow("five characters the list holds") << "DID 22-012" << true << "22012"
                                                    << "sûre";
    // No listed reference starts with "75999", so nothing is read.
    QTest::newRow("five characters the list does not hold") << "DID 75999" << true << ""
                                                            << "";
}

void TestSpots::orthographes()
{
    QFETCH(QString, commentaire);
    QFETCH(bool, avecListe);
    QFETCH(QString, reference);
    QFETCH(QString, lecture);
    const QStringList liste = { "22012A", "93001A", "2A001B" };
    // Without a list the callback stays empty. The rows show that any well-formed reference is
    // then accepted, such as 75999Z.
    ReferenceDid::ReferencesConnues connue;
    if (avecListe) {
        connue = [&liste](const QString& r) {
            // A prefix test, not equality, so a reference read without its letter still matches a
            // listed one.
            return std::any_of(liste.begin(), liste.end(), [&r](const QString& l) { return l.startsWith(r); });
        };
    }
    const ReferenceDid::ReferenceLue lue = ReferenceDid::dansCommentaire(commentaire, connue);
    QCOMPARE(lue.reference, reference);
    // The reading is compared only when a reference was found. Otherwise the expected text is
    // empty, whatever the probable flag holds.
    QCOMPARE(lue.reference.isEmpty() ? QString() : QString::fromUtf8(lue.probable ? "probable" : "sûre"), lecture);
    // The same comment in a live spot.
    const QString ligne
        = QStringLiteral("DX de F5ABC:     14025.0  Q1XYZ        %1 2025Z").arg(commentaire.leftJustified(30));
    // lireSpot must agree with dansCommentaire. The comment, padded to 30 columns, sits between
    // call and time as on a node line, and the same callback is passed.
    const std::optional<Spot> s = vyr::lireSpot(ligne, connue);
    QVERIFY(s);
    QCOMPARE(s->reference, reference);
    // The flag is checked even when no reference was read, so both paths must leave it the same.
    QCOMPARE(s->referenceProbable, lue.probable);
}

void TestSpots::bandes_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<int>("bande");
    // Indices run 0 to 11 from 160 m to 70 cm, and -1 means a frequency in no band.
    QTest::newRow("160 m") << qint64(1'830'000) << 0;
    // 4000000 Hz, the top of 80 m, still counts as 80 m, so the upper edge is inside.
    QTest::newRow("80 m top") << qint64(4'000'000) << 1;
    QTest::newRow("40 m") << qint64(7'100'000) << 2;
    QTest::newRow("30 m") << qint64(10'120'000) << 3;
    // The lower edge of 20 m, 14000000 Hz, is inside too.
    QTest::newRow("20 m bottom") << qint64(14'000'000) << 4;
    QTest::newRow("17 m") << qint64(18'100'000) << 5;
    QTest::newRow("15 m") << qint64(21'300'000) << 6;
    QTest::newRow("12 m") << qint64(24'950'000) << 7;
    QTest::newRow("10 m") << qint64(28'500'000) << 8;
    QTest::newRow("6 m") << qint64(50'150'000) << 9;
    QTest::newRow("2 m") << qint64(144'300'000) << 10;
    QTest::newRow("70 cm") << qint64(432'200'000) << 11;
    QTest::newRow("60 m") << qint64(5'357'000) << -1;
    // One hertz past 14350000 is already outside 20 m.
    QTest::newRow("just above 20 m") << qint64(14'350'001) << -1;
    QTest::newRow("nothing") << qint64(0) << -1;
}

void TestSpots::bandes()
{
    QFETCH(qint64, hz);
    QFETCH(int, bande);
    // bandeDeFrequence takes hertz, not the kilohertz the node prints.
    QCOMPARE(bandeDeFrequence(hz), bande);
}

void TestSpots::lignes_data()
{
    // Each row gives the packets fed in order, the finished lines they should yield, and the
    // unended text left pending after the last packet.
    QTest::addColumn<QByteArrayList>("paquets");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("enCours");
    QTest::newRow("a line over two packets") << QByteArrayList { "DX de F5ABC:  140", "25.0 Q1XYZ x 1423Z\r\n" }
                                             << QStringList { "DX de F5ABC:  14025.0 Q1XYZ x 1423Z" } << "";
    // The unended "line th" is not returned. It stays pending in enCours.
    QTest::newRow("two lines in one packet, the third begun")
        << QByteArrayList { "line one\r\nline two\r\nline th" } << QStringList { "line one", "line two" } << "line th";
    // The bell, the colour sequences and the escape followed by a single character are all
    // removed, leaving "DX de F5ABC".
    QTest::newRow("bell and ANSI colours") << QByteArrayList { "\x07\x1b[1;31mDX de\x1b[0m F5ABC\x1b"
                                                               "7\r\n" }
                                           << QStringList { "DX de F5ABC" } << "";
    // The escape sequence is cut between packets and still removed, so the reader keeps its place
    // inside a sequence from one call to the next.
    QTest::newRow("colour code split between packets")
        << QByteArrayList { "A\x1b[3", "2mB\r\n" } << QStringList { "AB" } << "";
    // The negotiation bytes yield no text. "login: " has no line end, so it is only pending.
    QTest::newRow("telnet negotiation before the prompt")
        << QByteArrayList { "\xff\xfb\x01\xff\xfd\x03\xff\xfa\x18\x01\xff\xf0login: " } << QStringList {} << "login: ";
    // LF, CR and CRLF each end a line. Empty and all-blank lines are dropped.
    QTest::newRow("bare LF, bare CR, blank lines") << QByteArrayList { "one\ntwo\rthree\r\n\r\n  \r\nfour\n" }
                                                   << QStringList { "one", "two", "three", "four" } << "";
    // A CR that ends one packet and an LF that starts the next make one line end, not an extra
    // empty line.
    QTest::newRow("CR and LF in two packets make one line end")
        << QByteArrayList { "one\r", "\ntwo\r\n" } << QStringList { "one", "two" } << "";
    // The explicit length of 10 is needed because the data holds a NUL, which would end a C string
    // early. Control characters and DEL are removed, and the tab becomes a blank.
    QTest::newRow("control characters and tab") << QByteArrayList { QByteArray("\x01"
                                                                               "A\0B\x7f"
                                                                               "C\tD\r\n",
                                                                               10) }
                                                << QStringList { "ABC D" } << "";
    // Bytes that are not valid UTF-8 still give readable text, as the expected line shows.
    QTest::newRow("Latin-1") << QByteArrayList { "Abbaye \xe9\x85tr\r\n" } << QStringList { "Abbaye étr" } << "";
    QTest::newRow("UTF-8, direction override dropped")
        << QByteArrayList { "Abbaye \xc3\xa9\xe2\x80\xaetr\r\n" } << QStringList { "Abbaye étr" } << "";
    // The line is capped at 1000 characters: the 700 A plus the first 300 B. The other 500 B are
    // lost, and the next line "C" is read normally.
    QTest::newRow("a line longer than 1000 bytes")
        << QByteArrayList { QByteArray(700, 'A'), QByteArray(800, 'B') + "\r\nC\r\n" }
        << QStringList { QString(700, QLatin1Char('A')) + QString(300, QLatin1Char('B')), "C" } << "";
    // An escape sequence that runs on too long is given up. Part of its digits then shows as text,
    // as the expected line holds.
    QTest::newRow("a colour code that never ends") << QByteArrayList { "A\x1b[" + QByteArray(40, '1') + "B\r\n" }
                                                   << QStringList { "A" + QString(7, '1') + "B" } << "";
}

void TestSpots::lignes()
{
    QFETCH(QByteArrayList, paquets);
    QFETCH(QStringList, lignes);
    QFETCH(QString, enCours);
    // A fresh reader for each row, so no pending text carries over from another row.
    LignesNoeud l;
    QStringList lues;
    for (const QByteArray& p : paquets)
        lues += l.ajouter(p);
    QCOMPARE(lues, lignes);
    // enCours is whatever follows the last line end.
    QCOMPARE(l.enCours(), enCours);
}

// Three spots, cut into two packets at every byte: always the same three lines.
void TestSpots::lignesCoupeesPartout()
{
    // The stream mixes colour codes around a whole line and a bell inside a comment, so cuts land
    // inside CRLF pairs and escape sequences.
    const QByteArray flux = "DX de F5ABC:     14025.0  Q1XYZ        DID 93001A   1423Z\r\n"
                            "\x1b[32mDX de F6DEF:      7012.0  Q2AB         DID 75002B   1424Z\x1b[0m\r\n"
                            "DX de G4XYZ:     21300.0  Q3CD         \x07no ref      1425Z JN18\r\n";
    const QStringList attendu = {
        "DX de F5ABC:     14025.0  Q1XYZ        DID 93001A   1423Z",
        "DX de F6DEF:      7012.0  Q2AB         DID 75002B   1424Z",
        "DX de G4XYZ:     21300.0  Q3CD         no ref      1425Z JN18",
    };
    // The cut runs from 0 to the full size inclusive, so the rows with an empty first packet and
    // an empty second packet are both covered.
    for (int coupe = 0; coupe <= flux.size(); ++coupe) {
        // A new reader per cut, so each split is judged on its own.
        LignesNoeud l;
        QStringList lues = l.ajouter(flux.left(coupe));
        lues += l.ajouter(flux.mid(coupe));
        QCOMPARE(lues, attendu);
    }
}

void TestSpots::momentAutourDeMinuit()
{
    Spot s;
    // The clock reads 00:03 on 13 Dec, and 23:58 would be later on that day. The spot is therefore
    // placed on 12 Dec.
    s.heure = QTime(23, 58);
    const QDateTime minuitCinq(QDate(2026, 12, 13), QTime(0, 3), Qt::UTC);
    QCOMPARE(momentDuSpot(s, minuitCinq), QDateTime(QDate(2026, 12, 12), QTime(23, 58), Qt::UTC));
    // 00:10 is only seven minutes after 00:03, so it stays on 13 Dec rather than being moved a day
    // back.
    s.heure = QTime(0, 10); // a node clock a little ahead
    QCOMPARE(momentDuSpot(s, minuitCinq), QDateTime(QDate(2026, 12, 13), QTime(0, 10), Qt::UTC));
    // A spot that carries its own date, as listing lines do, keeps that date whatever the clock
    // says.
    s.date = QDate(2026, 12, 1);
    QCOMPARE(momentDuSpot(s, minuitCinq), QDateTime(QDate(2026, 12, 1), QTime(0, 10), Qt::UTC));
}

void TestSpots::adresseNoeud_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("lue"); // host, port, and the text written back; empty when refused
    // A name and port are kept as typed, and texte() writes them back unchanged.
    QTest::newRow("name") << "dxc.example.org:7300"
                          << "dxc.example.org|7300|dxc.example.org:7300";
    // Blanks around the text are trimmed.
    QTest::newRow("blanks around") << "  noeud:23 "
                                   << "noeud|23|noeud:23";
    QTest::newRow("IPv4") << "127.0.0.1:7373"
                          << "127.0.0.1|7373|127.0.0.1:7373";
    // The host is stored without brackets, and texte() puts them back for the IPv6 address.
    QTest::newRow("IPv6") << "[::1]:7300"
                          << "::1|7300|[::1]:7300";
    // 65535 is accepted, while 0 and 65536 are refused below.
    QTest::newRow("highest port") << "noeud:65535"
                                  << "noeud|65535|noeud:65535";
    QTest::newRow("no port") << "noeud"
                             << "";
    QTest::newRow("empty port") << "noeud:"
                                << "";
    QTest::newRow("port 0") << "noeud:0"
                            << "";
    QTest::newRow("port too high") << "noeud:65536"
                                   << "";
    QTest::newRow("port not a number") << "noeud:telnet"
                                       << "";
    QTest::newRow("no host") << ":7300"
                             << "";
    // A scheme in front of the host is refused.
    QTest::newRow("web address") << "http://noeud:7300"
                                 << "";
    QTest::newRow("blank inside") << "mon noeud:7300"
                                  << "";
    // Without brackets the colon after an IPv6 address cannot be told apart, so this is refused.
    QTest::newRow("IPv6 without brackets") << "::1:7300"
                                           << "";
    // Brackets are accepted only around an address, not around a name.
    QTest::newRow("brackets around a name") << "[noeud]:7300"
                                            << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSpots::adresseNoeud()
{
    QFETCH(QString, texte);
    QFETCH(QString, lue);
    const std::optional<AdresseNoeud> a = AdresseNoeud::lire(texte);
    // The three parts are joined so that one comparison covers them. A refusal gives a null
    // string, which compares equal to the empty expected text.
    QCOMPARE(a ? QStringList({ a->hote, QString::number(a->port), a->texte() }).join('|') : QString(), lue);
}

// The tests run under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestSpots)
#include "tst_spots.moc"
