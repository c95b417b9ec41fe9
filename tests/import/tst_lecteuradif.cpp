// The ADIF reader: the forms of the fields, the header, line ends, the two character sets, the
// two ways of counting lengths, and damaged input.
#include "TestFolder.h"
#include "VerifLecteurAdif.h"

#include "import/LecteurAdif.h"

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

// The body of the fuzz target on mangled files: the fixture of a general logger's export and a
// few short records, cut at every byte, with bytes replaced by the characters the reader reacts
// to, and with bytes removed. Every rule of the body must hold for each.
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
