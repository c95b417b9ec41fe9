// The ADIF reader: the forms of the fields, the header, line ends, the two character sets, the
// two ways of counting lengths, and damaged input.
#include "TestFolder.h"
#include "VerifLecteurAdif.h"

#include "import/LecteurAdif.h"

#include <QBuffer>
#include <QtTest>

using namespace vyr;

namespace {

// What was read, one line per record: "L<line>", " ! <reason>" when damaged, then " NAME=value"
// for each field; a header's fields on a first line "H". Line ends in values are shown as \r \n.
QString resume(const LectureAdif& l)
{
    auto champs = [](const QList<ChampAdif>& cs) {
        QString s;
        for (const ChampAdif& c : cs) {
            QString v = c.valeur;
            v.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
            s += QLatin1Char(' ') + c.nom + QLatin1Char('=') + v;
        }
        return s;
    };
    QStringList lignes;
    if (!l.entete.isEmpty())
        lignes << QStringLiteral("H") + champs(l.entete);
    for (const RecordAdif& r : l.records)
        lignes << QStringLiteral("L%1").arg(r.ligne)
                + (r.erreur.isEmpty() ? QString() : QStringLiteral(" ! ") + r.erreur) + champs(r.champs);
    return lignes.join(QLatin1Char('\n'));
}

} // namespace

class TestLecteurAdif : public QObject
{
    Q_OBJECT
private slots:
    void formes_data();
    void formes();
    void utf8_data();
    void utf8();
    void entreesAbimees();
    void longueurIllisible_data();
    void longueurIllisible();
    void nomsNombreux();
    void champsGardes_data();
    void champsGardes();
    void enFluxCommeEnMemoire_data();
    void enFluxCommeEnMemoire();
    void recepteurQuiLitSeulement_data();
    void recepteurQuiLitSeulement();
    void arretPendantLaLecture();
    void entreesDuFuzz();
    void corpusAbime();
};

void TestLecteurAdif::formes_data()
{
    QTest::addColumn<QByteArray>("adif");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("type indicator") << QByteArray("<CALL:5:S>F5ABC <QSO_DATE:8:D>20240305<EOR>") << true
                                    << "L1 CALL=F5ABC QSO_DATE=20240305";
    QTest::newRow("names and markers in lower case")
        << QByteArray("<call:5>f5abc<Qso_Date:8>20240305<eor>") << true << "L1 CALL=f5abc QSO_DATE=20240305";
    QTest::newRow("header with fields") << QByteArray(
        "Export du carnet\r\n<ADIF_VER:5>3.1.4 <PROGRAMID:6>Carnet\r\n<eoh>\r\n\r\n<CALL:5>F5ABC<eor>\r\n")
                                        << true << "H ADIF_VER=3.1.4 PROGRAMID=Carnet\nL5 CALL=F5ABC";
    QTest::newRow("header whose text holds a stray <")
        << QByteArray("a <b> c < d\n<EOH>\n<CALL:4>F6XY<EOR>\n") << true << "L3 CALL=F6XY";
    QTest::newRow("no header: the file begins with <")
        << QByteArray("<CALL:5>F5ABC<eor><CALL:4>F6XY<eor>") << true << "L1 CALL=F5ABC\nL1 CALL=F6XY";
    QTest::newRow("text before the records and no <eoh>")
        << QByteArray("notes\n<CALL:5>F5ABC<eor>") << true << "L2 CALL=F5ABC";
    QTest::newRow("CR LF") << QByteArray("<CALL:5>F5ABC\r\n<NAME:4>JEAN<eor>\r\n<CALL:4>F6XY<eor>\r\n") << true
                           << "L1 CALL=F5ABC NAME=JEAN\nL3 CALL=F6XY";
    QTest::newRow("bare LF") << QByteArray("<CALL:5>F5ABC\n<NAME:4>JEAN<eor>\n<CALL:4>F6XY<eor>\n") << true
                             << "L1 CALL=F5ABC NAME=JEAN\nL3 CALL=F6XY";
    QTest::newRow("fields across lines, a value holding its line end")
        << QByteArray("\n<CALL:5>F5ABC\n\n<COMMENT:8>ab\r\ncdef\n<eor>") << true
        << "L2 CALL=F5ABC COMMENT=ab\\r\\ncdef";
    QTest::newRow("garbage between fields")
        << QByteArray("<CALL:5>F5ABC du texte < > <b>gras</b> <: <NAME:4>JEAN   <eor>") << true
        << "L1 CALL=F5ABC NAME=JEAN";
    QTest::newRow("the length, not the markers, ends a value")
        << QByteArray("<COMMENT:13>a<eor>b<x:1>c<eor><CALL:4>F6XY<eor>") << true
        << "L1 COMMENT=a<eor>b<x:1>c\nL1 CALL=F6XY";
    QTest::newRow("empty value") << QByteArray("<NAME:0><CALL:5>F5ABC<eor>") << true << "L1 NAME= CALL=F5ABC";
    QTest::newRow("stray <eor> outside a record")
        << QByteArray("<eor>\n<CALL:5>F5ABC<eor><eor>") << true << "L2 CALL=F5ABC";
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBF<CALL:5>F5ABC<eor>") << true << "L1 CALL=F5ABC";
    QTest::newRow("UTF-8, length in bytes")
        << QByteArray("<NAME:5>J\xC3\xB6rg<CALL:5>F5ABC<eor>") << true << QString::fromUtf8("L1 NAME=Jörg CALL=F5ABC");
    QTest::newRow("UTF-8, length in characters")
        << QByteArray("<NAME:4>J\xC3\xB6rg<CALL:5>F5ABC<eor>") << true << QString::fromUtf8("L1 NAME=Jörg CALL=F5ABC");
    QTest::newRow("UTF-8, length in characters, last field") << QByteArray("<CALL:5>F5ABC<NAME:4>J\xC3\xB6rg\r\n<eor>")
                                                             << true << QString::fromUtf8("L1 CALL=F5ABC NAME=Jörg");
    QTest::newRow("UTF-8, length in characters, a four-byte character")
        << QByteArray("<NAME:4>J\xF0\x9F\x98\x80rg<CALL:5>F5ABC<eor>") << true
        << QString::fromUtf8("L1 NAME=J\xF0\x9F\x98\x80rg CALL=F5ABC");
    QTest::newRow("UTF-8, length in bytes, a four-byte character")
        << QByteArray("<NAME:7>J\xF0\x9F\x98\x80rg<CALL:5>F5ABC<eor>") << true
        << QString::fromUtf8("L1 NAME=J\xF0\x9F\x98\x80rg CALL=F5ABC");
    QTest::newRow("UTF-8, length in characters, cut inside a character")
        << QByteArray("<NAME:2>J\xC3\xA9<eor>") << true << QString::fromUtf8("L1 NAME=Jé");
    QTest::newRow("Windows-1252 accents") << QByteArray("<NAME:4>J\xF6rg<QTH:7>Orl\xE9\x61ns<eor>") << false
                                          << QString::fromUtf8("L1 NAME=Jörg QTH=Orléans");
    QTest::newRow("Windows-1252: lengths stay in bytes") << QByteArray("<NAME:8>FRAN\xC7OIS<CALL:5>F5ABC<eor>") << false
                                                         << QString::fromUtf8("L1 NAME=FRANÇOIS CALL=F5ABC");
}

void TestLecteurAdif::formes()
{
    QFETCH(QByteArray, adif);
    QFETCH(bool, utf8);
    QFETCH(QString, attendu);
    const LectureAdif l = lireAdif(adif);
    QCOMPARE(resume(l), attendu);
    QCOMPARE(l.utf8, utf8);
}

void TestLecteurAdif::utf8_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("valide");
    QTest::newRow("ASCII") << QByteArray("<CALL:5>F5ABC") << true;
    QTest::newRow("two, three and four bytes") << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xBB") << true;
    QTest::newRow("Windows-1252 e acute") << QByteArray("caf\xE9") << false;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("cut at the end") << QByteArray("ab\xE2\x82") << false;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false;
    QTest::newRow("Windows-1252 byte as the eighth of eight") << QByteArray("0123456789abcde\xE9") << false;
    QTest::newRow("a character across eight-byte words") << QByteArray("abcdefg\xC3\xA9xyz0123456") << true;
}

void TestLecteurAdif::utf8()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, valide);
    QCOMPARE(estUtf8(octets.constData(), octets.size()), valide);
}

// Damaged records come back with their line and reason, and the records around them are read.
void TestLecteurAdif::entreesAbimees()
{
    const QByteArray adif("<CALL:5>F5ABC<eor>\n"
                          "<CALL:-5>F6XY<NAME:4>JEAN<eor>\n"
                          "<CALL:4>F6XY<eor>\n"
                          "<CALL:X>F1AB<eor>\n"
                          "<CALL:4>F2CD<NAME:4\n"
                          "<CALL:4>F3EF<eor>\n"
                          "<CALL:4>F4GH<COMMENT:99>abc<eor>\n"
                          "<CALL:4>F5IJ<NAME:3>LUC");
    const QString attendu
        = QString::fromUtf8("L1 CALL=F5ABC\n"
                            "L2 ! longueur « -5 » du champ CALL illisible\n"
                            "L3 CALL=F6XY\n"
                            "L4 ! longueur « X » du champ CALL illisible\n"
                            "L5 ! champ CALL présent deux fois (enregistrement mal séparé ?) CALL=F2CD\n"
                            "L7 ! le champ COMMENT annonce 99 octets, au-delà de la fin du fichier CALL=F4GH\n"
                            "L8 ! enregistrement tronqué : pas de <eor> avant la fin du fichier CALL=F5IJ NAME=LUC");
    QCOMPARE(resume(lireAdif(adif)).split(QLatin1Char('\n')), attendu.split(QLatin1Char('\n')));
}

void TestLecteurAdif::longueurIllisible_data()
{
    QTest::addColumn<QByteArray>("adif");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("no length") << QByteArray("<CALL:>F5ABC<eor>")
                               << QString::fromUtf8("L1 ! longueur absente du champ CALL");
    QTest::newRow("blanks") << QByteArray("<NAME:  :S>JEAN<eor>")
                            << QString::fromUtf8("L1 ! longueur absente du champ NAME");
    QTest::newRow("letters") << QByteArray("<CALL:5a>F5ABC<eor>")
                             << QString::fromUtf8("L1 ! longueur « 5a » du champ CALL illisible");
    QTest::newRow("ten digits") << QByteArray("<CALL:0000000005>F5ABC<eor>")
                                << QString::fromUtf8("L1 ! longueur « 0000000005 » du champ CALL illisible");
}

// A length that cannot be read is told with the field it belongs to, and what it was when there was one.
void TestLecteurAdif::longueurIllisible()
{
    QFETCH(QByteArray, adif);
    QFETCH(QString, attendu);
    QCOMPARE(resume(lireAdif(adif)), attendu);
}

// Thousands of distinct names in one record: each is read, and a name met twice (in any case) is
// still found, past the names the reader keeps numbered too.
void TestLecteurAdif::nomsNombreux()
{
    QByteArray adif("<CALL:5>F5ABC");
    QString attendu = QStringLiteral("L1 CALL=F5ABC");
    for (int i = 0; i < 5000; ++i) {
        adif += "<x" + QByteArray::number(i) + ":1>v";
        attendu += QStringLiteral(" X%1=v").arg(i);
    }
    QCOMPARE(resume(lireAdif(adif + "<eor>")), attendu);
    for (const QByteArray& deuxFois :
         { QByteArray("<X17:1>w"), QByteArray("<x4990:1>w"), QByteArray("<call:4>F6XY") }) {
        const QString nom = QString::fromLatin1(deuxFois.mid(1, deuxFois.indexOf(':') - 1).toUpper());
        const LectureAdif l = lireAdif(adif + deuxFois + "<eor><CALL:4>F6XY<eor>");
        QCOMPARE(l.records.size(), 2);
        QCOMPARE(l.records.first().erreur,
                 QStringLiteral("champ %1 présent deux fois (enregistrement mal séparé ?)").arg(nom));
        QCOMPARE(resume({ false, {}, { l.records.last() } }), QStringLiteral("L1 CALL=F6XY"));
    }
}

void TestLecteurAdif::champsGardes_data()
{
    QTest::addColumn<QByteArray>("adif");
    QTest::addColumn<QString>("attendu");
    QByteArray noms; // more distinct names than the reader numbers
    for (int i = 0; i < 4200; ++i)
        noms += "<x" + QByteArray::number(i) + ":1>v";
    QTest::newRow("other names passed over, the header whole")
        << QByteArray("Export\n<PROGRAMID:6>Carnet<eoh>\n<NAME:4>JEAN<call:5>F5ABC<COMMENT:2>ab<QSL_RCVD:1>Y<eor>")
        << "H PROGRAMID=Carnet\nL3 CALL=F5ABC QSL_RCVD=Y";
    QTest::newRow("a name passed over, twice")
        << QByteArray("<CALL:5>F5ABC<NAME:4>JEAN<name:4>PAUL<QSL_RCVD:1>Y<eor><CALL:4>F6XY<eor>")
        << QString::fromUtf8(
               "L1 ! champ NAME présent deux fois (enregistrement mal séparé ?) CALL=F5ABC\nL1 CALL=F6XY");
    QTest::newRow("a name passed over, its length unreadable")
        << QByteArray("<CALL:5>F5ABC<NAME:4x>JEAN<eor>")
        << QString::fromUtf8("L1 ! longueur « 4x » du champ NAME illisible CALL=F5ABC");
    QTest::newRow("a name kept past the numbered ones") << QByteArray("<CALL:5>F5ABC") + noms + "<qsl_rcvd:1>Y<eor>"
                                                        << "L1 CALL=F5ABC QSL_RCVD=Y";
    QTest::newRow("a name passed over past the numbered ones, twice")
        << QByteArray("<CALL:5>F5ABC") + noms + "<qsl_rcvd:1>Y<X4150:1>w<eor>"
        << QString::fromUtf8("L1 ! champ X4150 présent deux fois (enregistrement mal séparé ?) CALL=F5ABC QSL_RCVD=Y");
}

// A reading that keeps a few names gives each record with only its fields of those names, and
// checks the others all the same.
void TestLecteurAdif::champsGardes()
{
    QFETCH(QByteArray, adif);
    QFETCH(QString, attendu);
    const QList<QLatin1String> noms { QLatin1String("CALL"), QLatin1String("QSL_RCVD") };
    QBuffer tampon(&adif);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    LectureAdif l;
    SuiviLecture suivi;
    suivi.gardes = &noms;
    QCOMPARE(int(lireAdif(
                 tampon, [&l](RecordAdif&& r) { l.records.append(std::move(r)); }, &l, suivi)),
             int(FinLecture::Complete));
    QCOMPARE(resume(l), attendu);
}

void TestLecteurAdif::enFluxCommeEnMemoire_data()
{
    // Files of several pieces, so that tags, values, characters and the header's answers fall
    // across the pieces the device is read in.
    QTest::addColumn<QByteArray>("adif");
    auto grand = [](const QByteArray& entete, const QByteArray& record, const QByteArray& fin) {
        QByteArray a = entete;
        int i = 0;
        while (a.size() < 3 * 1024 * 1024 + 777)
            a += QByteArray(record).replace("%N", QByteArray::number(i++));
        return a + fin;
    };
    const QByteArray record("<CALL:6>F5%NAB\r\n<NAME:4>J\xC3\xB6rg <COMMENT:3>a\nb<QSO_DATE:8>20240305  <eor>\r\n");
    QTest::newRow("UTF-8 with a header") << grand("Export\r\n<ADIF_VER:5>3.1.4<eoh>\r\n", record, QByteArray());
    QTest::newRow("UTF-8, no header") << grand(QByteArray(), record, "<CALL:4>F9ZZ");
    QTest::newRow("a Windows-1252 byte at the end") << grand("<eoh>", record, "<NAME:4>J\xF6rg<CALL:4>F9ZZ<eor>");
    QTest::newRow("text before the records and <eoh> only at the end")
        << grand("notes\n", record, "<eoh><CALL:4>F9ZZ<eor>");
    QTest::newRow("text before the records and no <eoh>") << grand("notes\n", record, QByteArray());
    QTest::newRow("a value longer than a piece")
        << QByteArray("<CALL:5>F5ABC<COMMENT:3000000>") + QByteArray(3000000, 'x') + "<eor><CALL:4>F6XY<eor>";
    QTest::newRow("a length past the end") << grand("<eoh>", record, "<COMMENT:99999999>abc<eor>");
}

// A file read from a device a piece at a time gives what the same bytes give read at once, and
// each record read again at its first byte is the same record.
void TestLecteurAdif::enFluxCommeEnMemoire()
{
    QFETCH(QByteArray, adif);
    const LectureAdif attendue = lireAdif(adif);
    QBuffer tampon(&adif);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    LectureAdif lue;
    std::atomic<int> pourMille { 0 };
    QList<int> avancees;
    const FinLecture fin = lireAdif(tampon,
                                    [&](RecordAdif&& r) {
                                        lue.records.append(std::move(r));
                                        avancees.append(pourMille.load());
                                    },
                                    &lue, { nullptr, &pourMille });
    QCOMPARE(int(fin), int(FinLecture::Complete));
    QCOMPARE(lue.utf8, attendue.utf8);
    QCOMPARE(resume(lue), resume(attendue));
    QCOMPARE(pourMille.load(), 1000);
    // The progress moves along with the records (a file of a few records gives them all at its end).
    QVERIFY(lue.records.size() < 100 || avancees.first() < avancees.last());
    for (qsizetype i = 0; i < lue.records.size(); i += qMax<qsizetype>(1, lue.records.size() / 50)) {
        RecordAdif relu = relireRecord(tampon, lue.records.at(i).debut, lue.utf8);
        relu.ligne = lue.records.at(i).ligne;
        QCOMPARE(resume({ false, {}, { relu } }), resume({ false, {}, { lue.records.at(i) } }));
    }
}

void TestLecteurAdif::recepteurQuiLitSeulement_data()
{
    // Records of more and fewer fields, empty values, a damaged record between two whole ones.
    QTest::addColumn<QByteArray>("adif");
    const QByteArray records("<CALL:5>F5ABC<NAME:4>Jean<COMMENT:12>tnx fer qso!<QSO_DATE:8>20240305<eor>\r\n"
                             "<CALL:4>F6XY<NAME:0><eor>\r\n"
                             "<CALL:4>F1AA<NAME:x>Paul<COMMENT:3>abc<eor>\r\n"
                             "<CALL:7>DL1ABCD<QTH:6>Berlin<NAME:4>Hans<COMMENT:1>a<QSO_DATE:8>20240306<eor>\r\n"
                             "<CALL:2>F9<eor>\r\n<CALL:4>F8ZZ<NAME:3>Luc<CALL:4>F8ZY<eor>\r\n<CALL:3>F2B<eor>\r\n");
    QTest::newRow("Windows-1252") << "<eoh>" + records + "<CALL:5>F5EEE<NAME:4>J\xF6rg<eor>";
    QTest::newRow("UTF-8") << "<eoh>" + records + "<CALL:5>F5EEE<NAME:5>J\xC3\xB6rg<eor>";
}

// A receiver that only reads each record where the reader leaves it (the import's check), or
// keeps a copy of it, gets the records a receiver that takes them gets: nothing of one record
// stays in the next, and nothing kept changes afterwards.
void TestLecteurAdif::recepteurQuiLitSeulement()
{
    QFETCH(QByteArray, adif);
    const LectureAdif attendue = lireAdif(adif);
    QCOMPARE(attendue.records.size(), 8);
    QBuffer tampon(&adif);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    LectureAdif lue, copies;
    QList<qint64> debuts;
    const FinLecture fin = lireAdif(
        tampon,
        [&](RecordAdif&& r) {
            lue.records.append(r);
            copies.records.append(r);
            debuts.append(r.debut);
            // Read as it was given: the reader writes its next record here.
            lue.records.last().champs.detach();
            for (ChampAdif& c : lue.records.last().champs)
                c.valeur.detach();
        },
        &lue);
    QCOMPARE(int(fin), int(FinLecture::Complete));
    QCOMPARE(resume(lue), resume(attendue));
    QCOMPARE(resume(copies), resume(attendue));
    QList<qint64> debutsAttendus;
    for (const RecordAdif& r : attendue.records)
        debutsAttendus.append(r.debut);
    QCOMPARE(debuts, debutsAttendus);
}

// A reading asked to stop stops at once, in the middle of the file.
void TestLecteurAdif::arretPendantLaLecture()
{
    QByteArray adif;
    while (adif.size() < 8 * 1024 * 1024)
        adif += "<CALL:5>F5ABC<QSO_DATE:8>20240305<eor>\r\n";
    QBuffer tampon(&adif);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    std::atomic<bool> arret { false };
    std::atomic<int> pourMille { 0 };
    qsizetype records = 0;
    LectureAdif l;
    const FinLecture fin = lireAdif(tampon,
                                    [&](RecordAdif&&) {
                                        if (++records == 1000)
                                            arret = true;
                                    },
                                    &l, { &arret, &pourMille });
    QCOMPARE(int(fin), int(FinLecture::Arretee));
    QVERIFY2(records < 1000 + 2000, qPrintable(QString::number(records)));
    QVERIFY(pourMille.load() < 1000);
}

// The body of the fuzz target on mangled files: the fixture of a general logger's export and a
// few short records, cut at every byte, with bytes replaced by the characters the reader reacts
// to, and with bytes removed. Every rule of the body must hold for each.
// The inputs on which the fuzz target once stopped: every rule of its body holds for each.
void TestLecteurAdif::entreesDuFuzz()
{
    const QDir dossier(QStringLiteral(VYR_TESTDATA "/import/fuzz"));
    const QStringList fichiers = dossier.entryList(QDir::Files, QDir::Name);
    QVERIFY(!fichiers.isEmpty());
    for (const QString& f : fichiers) {
        const QString faute = vyr::test::verifierLecteurAdif(vyr::test::dataFile(QStringLiteral("import/fuzz/") + f));
        QVERIFY2(faute.isEmpty(), qPrintable(f + QStringLiteral(": ") + faute));
    }
}

void TestLecteurAdif::corpusAbime()
{
    const QList<QByteArray> graines = {
        vyr::test::dataFile(QStringLiteral("import/Carnet_export.adi")),
        QByteArray("<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>0907<SIG:3>DID<SIG_INFO:6>93001A<BAND:3>20m"
                   "<MODE:2>CW<NAME:4>J\xC3\xB6rg<eor>"),
        QByteArray("<CALL:4>F6XY<QSO_DATE:8>20240305<TIME_ON:4>0907<COMMENT:11>DID 2a-010b<FREQ:5>7.047<MODE:3>FT8"
                   "<NAME:4>J\xF6rg<eor>"),
    };
    const char remplacants[] = { '<', '>', ':', '9', char(0xC3) };
    int essais = 0;
    auto essayer = [&](const QByteArray& entree, const QString& comment) {
        ++essais;
        const QString faute = vyr::test::verifierLecteurAdif(entree);
        QVERIFY2(faute.isEmpty(), qPrintable(comment + QStringLiteral(": ") + faute));
    };
    for (const QByteArray& g : graines) {
        for (qsizetype n = 0; n <= g.size(); ++n)
            essayer(g.left(n), QStringLiteral("cut at %1").arg(n));
        for (qsizetype i = 0; i < g.size(); ++i) {
            for (char c : remplacants) {
                QByteArray m = g;
                m[i] = c;
                essayer(m, QStringLiteral("byte %1 replaced by %2").arg(i).arg(int(uchar(c))));
            }
            essayer(QByteArray(g).remove(i, 1), QStringLiteral("byte %1 removed").arg(i));
        }
    }
    QVERIFY(essais > 10000);
}

QTEST_GUILESS_MAIN(TestLecteurAdif)
#include "tst_lecteuradif.moc"
