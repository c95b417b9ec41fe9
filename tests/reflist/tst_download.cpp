// The reference-list update over real HTTP against a server of the test on 127.0.0.1.
#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "ServeurHttpTest.h"
#include "TestFolder.h"
#include "logstore/LigneQso.h"
#include "logstore/Session.h"
#include "platform/qt/QtDownloader.h"
#include "reflist/ChangementsListe.h"
#include "reflist/MajOuvrages.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace vyr;
using vyr::test::ServeurHttp;
using vyr::test::TestFolder;

namespace {

const QString kPasInternet = "Attention pas d'acces à Internet";
const QString kMiseAJour = "La liste des sites à été mise à jour   ";
const QString kDerniere = "La liste est à la derniere révision   (";
const QString kPasDeListe = "Aucune liste des ouvrages (Liste_Ouvrages.csv) n'est enregistrée : rien n'a été mis à "
                            "jour.\nElle sera téléchargée dès que le serveur pourra être joint.";

QByteArray listeDeTest(const QByteArray& revision)
{
    return revision + ";liste\r\n93-001;Saint-Denis;Basilique;\r\n";
}

struct Station
{
    TestFolder dossier;
    TestFolder configuration;
    std::unique_ptr<SettingsStore> reglages;
    vyr::test::ScriptedMessages messages;
    vyr::test::FixedClock horloge;
    std::unique_ptr<Session> session;
    // Generous for a busy machine; the test of a silent server shortens it.
    QtDownloader reseau { nullptr, 20000 };

    explicit Station(const QString& serveur)
    {
        reglages = std::make_unique<SettingsStore>(configuration.file("DID.ini"));
        reglages->ecrire(Reglage::ServeurListe, serveur);
        session = std::make_unique<Session>(dossier.path(), *reglages, messages, horloge);
        session->setIndicatif("F1ABC");
    }
    QString revision() const { return reglages->lire(Reglage::RevisionListe, "F1ABC"); }
};

// A port where nothing listens.
quint16 portFerme()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost))
        qFatal("no port");
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

} // namespace

class TestDownload : public QObject
{
    Q_OBJECT
private slots:
    void requete();
    void fichierEcritExactement_data();
    void fichierEcritExactement();
    void deuxMisesAJourDeSuite();
    void changementsDeLaListe();
    void echec_data();
    void echec();
    void annulation();
    void lentMaisVivant();
    void delaiParDefaut();
    void adresseInutilisable_data();
    void adresseInutilisable();
    void ecritureImpossible();
    void auDemarrage_data();
    void auDemarrage();
};

void TestDownload::requete()
{
    ServeurHttp serveur;
    serveur.repondre(200, listeDeTest("Rev 042 15/03/24"));
    Station st(serveur.base());
    Maj_Ouvrages(*st.session, st.reseau);

    QCOMPARE(serveur.requetes.size(), 1);
    const QList<QByteArray> lignes = serveur.requetes.first().split('\n');
    QCOMPARE(lignes.first(), QByteArray("GET /files/Liste_Ouvrages.csv HTTP/1.1\r"));
    QVERIFY2(lignes.contains("User-Agent: VB OpenUrl\r"), serveur.requetes.first().constData());
    QVERIFY2(lignes.contains("Cache-Control: no-cache\r"), serveur.requetes.first().constData());
    QVERIFY2(lignes.contains("Host: 127.0.0.1:" + QByteArray::number(serveur.port()) + "\r"),
             serveur.requetes.first().constData());
}

void TestDownload::fichierEcritExactement_data()
{
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("bilan"); // what the new list brings against the old one, which has no abbey
    const QString uneAjoutee = "\n1 abbaye ajoutée, 0 nom changé, 0 référence retirée";
    QByteArray exact = listeDeTest("Rev 100 01/02/24");
    exact += QByteArray(2048 - exact.size(), 'a');
    QTest::newRow("exactly 2048 bytes") << exact << "Rev 100 01/02/24;" << uneAjoutee;
    QByteArray octets = "Rev 7\r\n";
    for (int i = 0; i < 256; ++i)
        octets += char(i);
    QTest::newRow("every byte value, short revision") << octets << "Rev 7" << QString();
    QTest::newRow("several pieces of 2048")
        << listeDeTest("Rev 101 01/02/24") + QByteArray(5 * 2048 + 17, 'b') << "Rev 101 01/02/24;" << uneAjoutee;
    QTest::newRow("bare LF") << QByteArray("Rev 102 01/02/24\n93001;x;y;\n") << "Rev 102 01/02/24" << uneAjoutee;
}

void TestDownload::fichierEcritExactement()
{
    QFETCH(QByteArray, corps);
    QFETCH(QString, revision);
    QFETCH(QString, bilan);
    ServeurHttp serveur;
    serveur.repondre(200, corps);
    Station st(serveur.base());
    const QByteArray ancienne = "Rev 001 01/01/20;ancienne\r\n";
    st.dossier.write("Liste_Ouvrages.csv", ancienne);

    Maj_Ouvrages(*st.session, st.reseau);

    QCOMPARE(st.dossier.read("Liste_Ouvrages.csv"), corps);
    QCOMPARE(st.messages.shown, QStringList { kMiseAJour + revision + bilan });
    QCOMPARE(st.revision(), revision);
    // The list it replaced is kept beside it, byte for byte; no scratch file is left.
    QCOMPARE(st.dossier.entries(), QStringList({ "Liste_Ouvrages.csv", "Liste_Ouvrages_precedente.csv" }));
    QCOMPARE(st.dossier.read("Liste_Ouvrages_precedente.csv"), ancienne);
}

// A new revision that adds, renames and removes abbeys: the message counts them, the comparison
// lists them with the QSOs of the log that lose their reference, and the old list is kept.
void TestDownload::changementsDeLaListe()
{
    const QByteArray ancienne = "Rev 041 01/01/24\r\n93-001;Saint-Denis;Basilique;\r\n"
                                "22012;Lehon;Abbaye Saint-Magloire;\r\n29015;Landevennec;Abbaye;\r\n";
    const QByteArray nouvelle = "Rev 042 15/03/24\r\n93-001;Saint-Denis;Basilique;\r\n"
                                "22012;Lehon-sur-Rance;Abbaye Saint-Magloire;\r\n"
                                "56001;Carnac;Abbaye Saint-Michel;\r\n";
    Ligne_QSO::Valeurs v;
    v.ind = "F5AAA";
    v.dpt = "29";
    v.ref = "29015A";
    v.date = "12/03/24";
    v.heure = "10:00";
    v.mode = "SSB";
    v.bande = "14 Mhz";
    v.rst = "59";
    v.rste = "59";
    v.rem = "Abbaye de Landevennec";
    const QString perdu = Ligne_QSO::formater(v);
    v.ind = "F6BBB";
    v.dpt = "22";
    v.ref = "22012A";
    const QString garde = Ligne_QSO::formater(v);

    ServeurHttp serveur;
    serveur.repondre(200, nouvelle);
    Station st(serveur.base());
    st.reglages->ecrire(Reglage::RevisionListe, "Rev 041 01/01/24", "F1ABC");
    st.dossier.write("Liste_Ouvrages.csv", ancienne);
    st.dossier.write("F1ABC_DID.log", vyr::test::crlf({ garde, perdu }));

    QList<QStringList> montres;
    Maj_Ouvrages(*st.session, st.reseau, [&](const ChangementsListe& c) { montres.append(c.lignes()); });

    QCOMPARE(st.messages.shown,
             QStringList { kMiseAJour + "Rev 042 15/03/24\n1 abbaye ajoutée, 1 nom changé, 1 référence retirée" });
    QCOMPARE(montres.size(), 1);
    QCOMPARE(montres.first(),
             QStringList({ "Liste des ouvrages : Rev 042 15/03/24 remplace Rev 041 01/01/24",
                           "1 abbaye ajoutée, 1 nom changé, 1 référence retirée", "", "Abbayes ajoutées (1)",
                           "  56001  Abbaye Saint-Michel de Carnac", "", "Noms changés (1)",
                           "  22012  Abbaye Saint-Magloire de Lehon  devient  Abbaye Saint-Magloire de Lehon-sur-Rance",
                           "", "Références retirées (1)", "  29015  Abbaye de Landevennec", "",
                           "QSO du journal dont la référence n'est plus dans la liste (1)", "  " + perdu }));
    QCOMPARE(st.dossier.read("Liste_Ouvrages.csv"), nouvelle);
    QCOMPARE(st.dossier.read("Liste_Ouvrages_precedente.csv"), ancienne);

    // The same list again changes nothing: no comparison, the kept copy stays the one before.
    montres.clear();
    st.messages.shown.clear();
    Maj_Ouvrages(*st.session, st.reseau, [&](const ChangementsListe& c) { montres.append(c.lignes()); });
    QCOMPARE(st.messages.shown, QStringList { kDerniere + "Rev 042 15/03/24)" });
    QVERIFY(montres.isEmpty());
    QCOMPARE(st.dossier.read("Liste_Ouvrages_precedente.csv"), ancienne);
}

void TestDownload::deuxMisesAJourDeSuite()
{
    ServeurHttp serveur;
    serveur.repondre(200, listeDeTest("Rev 042 15/03/24"));
    Station st(serveur.base());
    QCOMPARE(st.revision(), QString("Rev 000 01/01/12"));

    Maj_Ouvrages(*st.session, st.reseau);
    Maj_Ouvrages(*st.session, st.reseau);

    // The list is fetched each time; the revision only decides the message.
    QCOMPARE(serveur.requetes.size(), 2);
    QCOMPARE(st.messages.shown, QStringList({ kMiseAJour + "Rev 042 15/03/24;", kDerniere + "Rev 042 15/03/24;)" }));
    QCOMPARE(st.revision(), QString("Rev 042 15/03/24;"));
}

void TestDownload::echec_data()
{
    QTest::addColumn<int>("conduite"); // -1 closed port, else ServeurHttp::Conduite
    QTest::addColumn<int>("statut");
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<bool>("copie"); // a list already on disk
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("revision");

    const QString ancienne = "Rev 001 01/01/20;";
    const QStringList avecCopie = { kPasInternet, kDerniere + ancienne + ")" };
    const int repondre = int(ServeurHttp::Conduite::Repondre);
    QTest::newRow("no server, copy on disk") << -1 << 0 << QByteArray() << true << avecCopie << ancienne;
    // Nothing to report as an update: the operator is told there is no list, the revision stays.
    QTest::newRow("no server, no copy") << -1 << 0 << QByteArray() << false
                                        << QStringList({ kPasInternet, kPasDeListe }) << ancienne;
    QTest::newRow("status 404, no copy") << repondre << 404 << QByteArray("<html>Not Found</html>") << false
                                         << QStringList({ kPasInternet, kPasDeListe }) << ancienne;
    QTest::newRow("status 404 with a page")
        << repondre << 404 << QByteArray("<html>Not Found</html>") << true << avecCopie << ancienne;
    QTest::newRow("status 500 with a page")
        << repondre << 500 << QByteArray("Rev 999 erreur;\r\n") << true << avecCopie << ancienne;
    QTest::newRow("empty body") << repondre << 200 << QByteArray() << true << avecCopie << ancienne;
    QTest::newRow("answer broken off halfway") << int(ServeurHttp::Conduite::Tronquer) << 200
                                               << listeDeTest("Rev 200 01/01/25") << true << avecCopie << ancienne;
    QTest::newRow("connection closed at once")
        << int(ServeurHttp::Conduite::Fermer) << 0 << QByteArray() << true << avecCopie << ancienne;
    QTest::newRow("server never answers: given up")
        << int(ServeurHttp::Conduite::Muet) << 0 << QByteArray() << true << avecCopie << ancienne;
}

void TestDownload::echec()
{
    QFETCH(int, conduite);
    QFETCH(int, statut);
    QFETCH(QByteArray, corps);
    QFETCH(bool, copie);
    QFETCH(QStringList, messages);
    QFETCH(QString, revision);

    ServeurHttp serveur;
    QString base = serveur.base();
    if (conduite < 0)
        base = QString("http://127.0.0.1:%1").arg(portFerme());
    else
        serveur.repondre(statut, corps);
    if (conduite >= 0)
        serveur.setConduite(ServeurHttp::Conduite(conduite));
    Station st(base);
    if (conduite == int(ServeurHttp::Conduite::Muet))
        st.reseau.setDelai(1000);
    st.reglages->ecrire(Reglage::RevisionListe, "Rev 001 01/01/20;", "F1ABC");
    const QByteArray ancienne = "Rev 001 01/01/20;ancienne\r\n93001;x;y;\r\n";
    if (copie)
        st.dossier.write("Liste_Ouvrages.csv", ancienne);

    Maj_Ouvrages(*st.session, st.reseau);

    QCOMPARE(st.messages.shown, messages);
    QCOMPARE(st.revision(), revision);
    QCOMPARE(st.dossier.entries(), copie ? QStringList { "Liste_Ouvrages.csv" } : QStringList());
    if (copie)
        QCOMPARE(st.dossier.read("Liste_Ouvrages.csv"), ancienne);
}

// The time limit counts the silence, not the whole transfer: a body that trickles in over
// twice the limit, a piece well within the limit each time, is received whole.
void TestDownload::lentMaisVivant()
{
    const QByteArray corps = listeDeTest("Rev 300 01/03/25") + QByteArray(3000, 'c');
    ServeurHttp serveur;
    serveur.repondre(200, corps);
    serveur.setConduite(ServeurHttp::Conduite::Lent);
    serveur.setLenteur(8, 250);
    Station st(serveur.base());
    st.reseau.setDelai(1000);

    Maj_Ouvrages(*st.session, st.reseau);

    QCOMPARE(st.dossier.read("Liste_Ouvrages.csv"), corps);
    QCOMPARE(st.messages.shown, QStringList { kMiseAJour + "Rev 300 01/03/25;" });
}

// The program waits 30 s without a byte before it gives up.
void TestDownload::delaiParDefaut()
{
    QCOMPARE(QtDownloader().delai(), 30000);
}

void TestDownload::annulation()
{
    ServeurHttp serveur;
    serveur.setConduite(ServeurHttp::Conduite::Muet);
    Station st(serveur.base());
    st.reseau.setDelai(60000);
    st.reseau.setDelaiAffichage(0);
    st.dossier.write("Liste_Ouvrages.csv", "Rev 001 01/01/20;\r\n");
    st.reglages->ecrire(Reglage::RevisionListe, "Rev 001 01/01/20;", "F1ABC");

    // The operator presses "Annuler" once the dialog is up.
    bool vu = false;
    QTimer clic;
    QObject::connect(&clic, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QProgressDialog*>(w);
            if (d && d->objectName() == "Progression_Telechargement" && d->isVisible() && !serveur.requetes.isEmpty()) {
                auto* annuler = d->findChild<QPushButton*>();
                if (!annuler || annuler->text() != "Annuler")
                    continue;
                vu = true;
                clic.stop();
                QTest::mouseClick(annuler, Qt::LeftButton);
            }
        }
    });
    clic.start(20);

    Maj_Ouvrages(*st.session, st.reseau);

    QVERIFY(vu);
    QCOMPARE(st.messages.shown,
             QStringList({ "Téléchargement annulé : « Liste_Ouvrages.csv » n'a pas été modifié.",
                           kDerniere + "Rev 001 01/01/20;)" }));
    QCOMPARE(st.dossier.read("Liste_Ouvrages.csv"), QByteArray("Rev 001 01/01/20;\r\n"));
}

void TestDownload::adresseInutilisable_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QString>("message");
    const QString ou = "Indiquez-la dans le menu Options, « Adresses des serveurs… », sous la forme "
                       "http://serveur ou http://serveur:8080.";
    QTest::newRow("not set") << ""
                             << "L'adresse « Serveur de la liste des ouvrages » n'est pas réglée.\n" + ou;
    QTest::newRow("with a path") << "{base}/files"
                                 << "L'adresse « Serveur de la liste des ouvrages » n'est pas une adresse http:// "
                                    "simple : « {base}/files ».\n"
            + ou;
    QTest::newRow("https") << "https://127.0.0.1"
                           << "L'adresse « Serveur de la liste des ouvrages » n'est pas une adresse http:// "
                              "simple : « https://127.0.0.1 ».\n"
            + ou;
}

void TestDownload::adresseInutilisable()
{
    QFETCH(QString, adresse);
    QFETCH(QString, message);
    ServeurHttp serveur;
    serveur.repondre(200, listeDeTest("Rev 042 15/03/24"));
    adresse.replace("{base}", serveur.base());
    message.replace("{base}", serveur.base());
    Station st(adresse);

    Maj_Ouvrages(*st.session, st.reseau);

    QCOMPARE(serveur.requetes.size(), 0);
    // No list on disk: said so, and the revision last received stays.
    QCOMPARE(st.messages.shown, QStringList({ message, kPasDeListe }));
    QCOMPARE(st.dossier.entries(), QStringList());
    QCOMPARE(st.revision(), QString("Rev 000 01/01/12"));
}

void TestDownload::ecritureImpossible()
{
    ServeurHttp serveur;
    serveur.repondre(200, listeDeTest("Rev 042 15/03/24"));
    Station st(serveur.base());
    const QByteArray ancienne = "Rev 001 01/01/20;\r\n";
    st.dossier.write("Liste_Ouvrages.csv", ancienne);
    // The scratch file of the replace cannot be made: a folder with something inside holds its name.
    QVERIFY(QDir(st.dossier.path()).mkpath("Liste_Ouvrages.csv.tmp/occupe"));

    Maj_Ouvrages(*st.session, st.reseau);

    QCOMPARE(st.dossier.read("Liste_Ouvrages.csv"), ancienne);
    QCOMPARE(st.messages.shown.size(), 2);
    QVERIFY2(st.messages.shown.first().contains("Liste_Ouvrages.csv"), qPrintable(st.messages.shown.first()));
    QCOMPARE(st.messages.shown.last(), kMiseAJour + "Rev 001 01/01/20;");
}

void TestDownload::auDemarrage_data()
{
    QTest::addColumn<QString>("majAuto"); // "<absent>" when the key is not written
    QTest::addColumn<bool>("lancee");
    QTest::newRow("absent: Non") << "<absent>" << false;
    QTest::newRow("Non") << "Non" << false;
    QTest::newRow("Oui") << "Oui" << true;
    QTest::newRow("oui in lower case is not Oui") << "oui" << false;
}

void TestDownload::auDemarrage()
{
    QFETCH(QString, majAuto);
    QFETCH(bool, lancee);
    ServeurHttp serveur;
    serveur.repondre(200, listeDeTest("Rev 042 15/03/24"));
    Station st(serveur.base());
    if (majAuto != "<absent>")
        st.reglages->ecrire(Reglage::MajAuto, majAuto, "F1ABC");
    // Another station's setting does not count.
    st.reglages->ecrire(Reglage::MajAuto, "Oui", "F2XYZ");

    QCOMPARE(majOuvragesAuDemarrage(*st.session, st.reseau), lancee);

    QCOMPARE(serveur.requetes.size(), lancee ? 1 : 0);
    QCOMPARE(st.messages.shown, lancee ? QStringList { kMiseAJour + "Rev 042 15/03/24;" } : QStringList());
    QCOMPARE(st.dossier.entries(), lancee ? QStringList { "Liste_Ouvrages.csv" } : QStringList());
}

QTEST_MAIN(TestDownload)
#include "tst_download.moc"
