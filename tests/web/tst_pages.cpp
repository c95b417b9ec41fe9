// The cluster and rules windows with the real browser engine, loading pages from a server of
// the test on 127.0.0.1.
#include "ScriptedMessages.h"
#include "ServeurHttpTest.h"
#include "ui/web/Cluster.h"
#include "ui/web/NavigateurWeb.h"
#include "ui/web/Reglement.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

using namespace vyr;
using vyr::test::ServeurHttp;

namespace {

constexpr int kAttente = 30000; // the engine starts slowly on a busy machine

// Each page names itself in its title, so the test sees which page the browser shows.
QByteArray page(const QByteArray& chemin)
{
    if (chemin == "/favicon.ico")
        return QByteArray();
    return "<html><head><title>page " + chemin + "</title></head><body>" + chemin + "</body></html>";
}

// The server of the pages, and what the windows tell the logbook: the bands chosen (the last one
// is what the logbook stores for the station) and the messages.
struct Poste
{
    ServeurHttp serveur;
    vyr::test::ScriptedMessages messages;
    QList<int> bandesChoisies;
    int bandeStockee = 0; // what the logbook holds: the band the window opened on, then each one told

    Poste() { serveur.pages = page; }
    std::unique_ptr<Cluster> cluster(const QString& base)
    {
        auto c = std::make_unique<Cluster>(base, bandeStockee, messages);
        QObject::connect(c.get(), &Cluster::bandeChoisie, [this](int bande) {
            bandesChoisies << bande;
            bandeStockee = bande;
        });
        return c;
    }
    std::unique_ptr<Cluster> cluster() { return cluster(serveur.base()); }
    int requetesVers(const QByteArray& chemin) const { return int(serveur.chemins().count(chemin)); }
};

QComboBox* bandes(Cluster& c)
{
    return c.findChild<QComboBox*>("Bande_CL");
}

// The operator replaces the text of Bande_CL and clicks Afficher.
void choisirEtAfficher(Cluster& c, const QString& texte)
{
    QLineEdit* saisie = bandes(c)->lineEdit();
    saisie->selectAll();
    QTest::keyClick(saisie, Qt::Key_Delete);
    QTest::keyClicks(saisie, texte);
    QTest::mouseClick(c.findChild<QPushButton*>("Afficher"), Qt::LeftButton);
}

} // namespace

class TestPages : public QObject
{
    Q_OBJECT
private slots:
    void premiereOuverture();
    void bande432EtReouverture();
    void texteHorsListe();
    void adresseClusterNonReglee();
    void reglement();
};

void TestPages::premiereOuverture()
{
    Poste p;
    std::unique_ptr<Cluster> fenetre = p.cluster();
    Cluster& c = *fenetre;
    c.show();

    QCOMPARE(c.windowTitle(), QString("Cluster"));
    QCOMPARE(bandes(c)->count(), 14);
    QCOMPARE(bandes(c)->currentText(), QString("All HF"));
    QCOMPARE(c.navigateur()->adresseDemandee().toString(), p.serveur.base() + "/dxc/top_250_HF.html");
    QTRY_COMPARE_WITH_TIMEOUT(c.navigateur()->vue()->title(), QString("page /dxc/top_250_HF.html"), kAttente);
    QCOMPARE(p.requetesVers("/dxc/top_250_HF.html"), 1);
    QCOMPARE(p.bandesChoisies, QList<int>()); // the band it opened on is the one stored
    QStringList textes;
    for (QLabel* l : c.findChildren<QLabel*>())
        textes << l->text();
    QCOMPARE(textes, QStringList({ "Cluster (DxCluster)", "Bande", "Cluster remis a jour toutes les minutes" }));
    QCOMPARE(p.messages.shown, QStringList());
}

void TestPages::bande432EtReouverture()
{
    Poste p;
    {
        std::unique_ptr<Cluster> fenetre = p.cluster();
        Cluster& c = *fenetre;
        c.show();
        QTRY_COMPARE_WITH_TIMEOUT(c.navigateur()->vue()->title(), QString("page /dxc/top_250_HF.html"), kAttente);

        // Another band changes nothing until Afficher is clicked.
        bandes(c)->setCurrentIndex(5);
        QCOMPARE(p.bandesChoisies, QList<int>());

        choisirEtAfficher(c, "432 Mhz");
        QCOMPARE(p.bandesChoisies, QList<int>({ 12 }));
        QTRY_COMPARE_WITH_TIMEOUT(c.navigateur()->vue()->title(), QString("page /dxc/top_50_430_MHz.html"), kAttente);

        choisirEtAfficher(c, "7.0 Mhz");
        QCOMPARE(p.bandesChoisies, QList<int>({ 12, 3 }));
        QTRY_COMPARE_WITH_TIMEOUT(c.navigateur()->vue()->title(), QString("page /dxc/top_50_7_MHz.html"), kAttente);
        choisirEtAfficher(c, "432 Mhz");
        QTRY_COMPARE_WITH_TIMEOUT(p.requetesVers("/dxc/top_50_430_MHz.html"), 2, kAttente);
    }
    // Reopened: the band last shown, and its page at once.
    QCOMPARE(p.bandeStockee, 12);
    std::unique_ptr<Cluster> fenetre = p.cluster();
    Cluster& c = *fenetre;
    c.show();
    QCOMPARE(bandes(c)->currentText(), QString("432 Mhz"));
    QCOMPARE(bandes(c)->currentIndex(), 12);
    QTRY_COMPARE_WITH_TIMEOUT(c.navigateur()->vue()->title(), QString("page /dxc/top_50_430_MHz.html"), kAttente);
    QCOMPARE(p.requetesVers("/dxc/top_50_430_MHz.html"), 3);
    QCOMPARE(p.requetesVers("/dxc/top_250_HF.html"), 1);
}

void TestPages::texteHorsListe()
{
    Poste p;
    {
        std::unique_ptr<Cluster> c = p.cluster();
        choisirEtAfficher(*c, "433 Mhz");
        QCOMPARE(p.bandesChoisies, QList<int>({ -1 }));
        QCOMPARE(c->navigateur()->adresseDemandee().toString(), p.serveur.base() + "/dxc/top_50__MHz.html");
    }
    // Reopened with nothing chosen: an empty choice, and the same page.
    std::unique_ptr<Cluster> c = p.cluster();
    QCOMPARE(bandes(*c)->currentText(), QString());
    QCOMPARE(bandes(*c)->currentIndex(), -1);
    QCOMPARE(c->navigateur()->adresseDemandee().toString(), p.serveur.base() + "/dxc/top_50__MHz.html");
    QCOMPARE(p.bandesChoisies, QList<int>({ -1 }));
}

void TestPages::adresseClusterNonReglee()
{
    Poste p;
    p.bandeStockee = 12;
    std::unique_ptr<Cluster> c = p.cluster("");
    const QString message = "L'adresse « Serveur du cluster » n'est pas réglée.\nIndiquez-la dans le menu Options, "
                            "« Adresses des serveurs… », sous la forme http://serveur ou http://serveur:8080.";
    QCOMPARE(p.messages.shown, QStringList { message });
    QCOMPARE(c->navigateur()->adresseDemandee(), QUrl());
    QCOMPARE(bandes(*c)->currentText(), QString("432 Mhz"));
    // Afficher again: the band is still told, the same message shown again.
    choisirEtAfficher(*c, "7.0 Mhz");
    QCOMPARE(p.bandesChoisies, QList<int>({ 3 }));
    QCOMPARE(p.messages.shown, QStringList({ message, message }));
    QCOMPARE(c->navigateur()->adresseDemandee(), QUrl());
}

void TestPages::reglement()
{
    Poste p;
    Reglement r(p.serveur.base(), p.messages);
    r.show();
    QCOMPARE(r.windowTitle(), QString("Form1"));
    QCOMPARE(r.navigateur()->objectName(), QString("WebBrowser1"));
    QCOMPARE(r.navigateur()->adresseDemandee().toString(), p.serveur.base() + "/patrimoine/did/");
    QTRY_COMPARE_WITH_TIMEOUT(r.navigateur()->vue()->title(), QString("page /patrimoine/did/"), kAttente);
    QCOMPARE(p.requetesVers("/patrimoine/did/"), 1);
    QCOMPARE(p.messages.shown, QStringList());
}

int main(int argc, char** argv)
{
    // The browser engine wants its contexts shared before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_pages.moc"
