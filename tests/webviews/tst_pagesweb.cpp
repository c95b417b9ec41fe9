// The cluster band table, the page paths built from it, and the stored band choice.
#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/Session.h"
#include "webviews/PagesWeb.h"

#include <QtTest>

using namespace vyr;

// Data-driven tests: each _data slot adds named rows, and QtTest runs the slot of the same name
// without the suffix once per row, reading the columns with QFETCH.
class TestPagesWeb : public QObject
{
    Q_OBJECT
private slots:
    void bandes_data();
    void bandes();
    void horsListe_data();
    void horsListe();
    void bandeStockee_data();
    void bandeStockee();
    void adresses();
};

void TestPagesWeb::bandes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("choix");
    QTest::addColumn<QString>("chemin");
    // The paths are spelled out rather than derived from the labels, because they differ from
    // them: "7.0 Mhz" gives "/dxc/top_50_7_MHz.html" and "432 Mhz" gives "430".
    const struct
    {
        const char* choix;
        const char* chemin;
    } table[] = {
        { "All HF", "/dxc/top_250_HF.html" },      { "1.8 Mhz", "/dxc/top_50_1.8_MHz.html" },
        { "3.5 Mhz", "/dxc/top_50_3.5_MHz.html" }, { "7.0 Mhz", "/dxc/top_50_7_MHz.html" },
        { "10 Mhz", "/dxc/top_50_10_MHz.html" },   { "14 Mhz", "/dxc/top_50_14_MHz.html" },
        { "18 Mhz", "/dxc/top_50_18_MHz.html" },   { "21 Mhz", "/dxc/top_50_21_MHz.html" },
        { "24 Mhz", "/dxc/top_50_24_MHz.html" },   { "28 Mhz", "/dxc/top_50_28_MHz.html" },
        { "50 Mhz", "/dxc/top_50_50_MHz.html" },   { "144 Mhz", "/dxc/top_50_144_MHz.html" },
        { "432 Mhz", "/dxc/top_50_430_MHz.html" }, { "All VHF", "/dxc/top_250_VHF.html" },
    };
    // The bound of 14 matches the table and the size checked in bandes(); the row index is the
    // band's position in choixBandes().
    for (int i = 0; i < 14; ++i)
        QTest::newRow(table[i].choix) << i << table[i].choix << table[i].chemin;
}

void TestPagesWeb::bandes()
{
    QFETCH(int, index);
    QFETCH(QString, choix);
    QFETCH(QString, chemin);
    QCOMPARE(PagesWeb::choixBandes().size(), 14);
    QCOMPARE(PagesWeb::choixBandes().at(index), choix);
    QCOMPARE(PagesWeb::cheminCluster(index), chemin);
}

void TestPagesWeb::horsListe_data()
{
    QTest::addColumn<int>("index");
    // -1 and 14 sit just outside the valid indexes 0 to 13, one on each side.
    QTest::newRow("nothing chosen") << -1;
    QTest::newRow("past the end") << 14;
}

void TestPagesWeb::horsListe()
{
    // No band text: the top-50 page with an empty band.
    QFETCH(int, index);
    QCOMPARE(PagesWeb::texteBande(index), QString());
    // With no band text, the top-50 pattern keeps an empty gap between its underscores, hence the
    // double underscore.
    QCOMPARE(PagesWeb::cheminCluster(index), QString("/dxc/top_50__MHz.html"));
}

void TestPagesWeb::bandeStockee_data()
{
    QTest::addColumn<QString>("stockee"); // "<absent>" when the key is not written
    QTest::addColumn<int>("index");
    // An absent key, out-of-range numbers (14, -2) and non-numeric text all read as 0, the "All
    // HF" band, while -1 is kept as "nothing chosen"; so the values kept are -1 to 13.
    QTest::newRow("absent") << "<absent>" << 0;
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("13") << "13" << 13;
    QTest::newRow("-1, nothing chosen") << "-1" << -1;
    QTest::newRow("14 is outside") << "14" << 0;
    QTest::newRow("-2 is outside") << "-2" << 0;
    QTest::newRow("not a number") << "HF" << 0;
}

void TestPagesWeb::bandeStockee()
{
    QFETCH(QString, stockee);
    QFETCH(int, index);
    vyr::test::TestFolder dossier;
    SettingsStore reglages(dossier.file("DID.ini"));
    vyr::test::ScriptedMessages boites;
    vyr::test::FixedClock horloge;
    Session session(dossier.path(), reglages, boites, horloge);
    // The call sign names the settings section that the band is written under and read from, here
    // and in the write at the next step.
    session.setIndicatif("F1ABC");
    if (stockee != "<absent>")
        reglages.ecrire(Reglage::BandeCluster, stockee, "F1ABC");
    QCOMPARE(PagesWeb::lireBandeCluster(session), index);

    // Written as decimal text in the station's own section, read back the same.
    PagesWeb::ecrireBandeCluster(session, 12);
    QCOMPARE(reglages.lire(Reglage::BandeCluster, "F1ABC"), QString("12"));
    // No key under another call sign shows that the write touched only the current station's
    // section.
    QCOMPARE(reglages.existe(Reglage::BandeCluster, "F2XYZ"), false);
    QCOMPARE(PagesWeb::lireBandeCluster(session), 12);
}

void TestPagesWeb::adresses()
{
    vyr::test::TestFolder dossier;
    SettingsStore reglages(dossier.file("DID.ini"));
    vyr::test::ScriptedMessages boites;
    vyr::test::FixedClock horloge;
    Session session(dossier.path(), reglages, boites, horloge);
    reglages.ecrire(Reglage::ServeurCluster, "http://cluster:8080");
    reglages.ecrire(Reglage::ServeurReglement, "http://site");
    QCOMPARE(PagesWeb::adresseCluster(session, 12).url.toString(),
             QString("http://cluster:8080/dxc/top_50_430_MHz.html"));
    QCOMPARE(PagesWeb::adresseReglement(session).url.toString(), QString("http://site/patrimoine/did/"));
    // An empty server setting makes adresseReglement fill erreur with the French message in place
    // of a usable url.
    reglages.ecrire(Reglage::ServeurReglement, "");
    QCOMPARE(PagesWeb::adresseReglement(session).erreur,
             QString("L'adresse « Site du règlement » n'est pas réglée.\nIndiquez-la dans le menu Options, "
                     "« Adresses des serveurs… », sous la forme http://serveur ou http://serveur:8080."));
}

// The tests create no widgets, so a QCoreApplication-based main is enough.
QTEST_GUILESS_MAIN(TestPagesWeb)
#include "tst_pagesweb.moc"
