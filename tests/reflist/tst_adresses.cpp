// Server base addresses: which texts are accepted, how pages are addressed, and the dialog
// that sets them.
#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/Session.h"
#include "platform/AdresseServeur.h"
#include "ui/AdressesServeurs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace vyr;

class TestAdresses : public QObject
{
    Q_OBJECT
private slots:
    void valide_data();
    void valide();
    void construire_data();
    void construire();
    void dialogue_data();
    void dialogue();
    void dialogueAnnule();
    void dialogueNoeud_data();
    void dialogueNoeud();
};

void TestAdresses::valide_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("ok");
    QTest::newRow("host") << "http://serveur" << true;
    QTest::newRow("host and port") << "http://serveur:8080" << true;
    QTest::newRow("IP address") << "http://127.0.0.1:8000" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no scheme") << "serveur" << false;
    QTest::newRow("https") << "https://serveur" << false;
    QTest::newRow("ftp") << "ftp://serveur" << false;
    QTest::newRow("trailing slash is a path") << "http://serveur/" << false;
    QTest::newRow("path") << "http://serveur/files" << false;
    QTest::newRow("query") << "http://serveur?x=1" << false;
    QTest::newRow("fragment") << "http://serveur#haut" << false;
    QTest::newRow("user info") << "http://nom:mdp@serveur" << false;
    QTest::newRow("no host") << "http://" << false;
    QTest::newRow("blank inside") << "http://ser veur" << false;
}

void TestAdresses::valide()
{
    QFETCH(QString, base);
    QFETCH(bool, ok);
    QCOMPARE(AdresseServeur::valide(base), ok);
}

void TestAdresses::construire_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("erreur");
    const QString ou = "\nIndiquez-la dans le menu Options, « Adresses des serveurs… », sous la forme "
                       "http://serveur ou http://serveur:8080.";
    QTest::newRow("usable") << "http://serveur:8080"
                            << "http://serveur:8080/dxc/top_250_HF.html"
                            << "";
    // Typed by hand into the settings file: cleaned as the dialog cleans what it stores.
    QTest::newRow("trailing slash by hand") << "http://serveur:8080/"
                                            << "http://serveur:8080/dxc/top_250_HF.html"
                                            << "";
    QTest::newRow("blanks and slash by hand") << "  http://serveur/ \t"
                                              << "http://serveur/dxc/top_250_HF.html"
                                              << "";
    QTest::newRow("not set") << ""
                             << ""
                             << "L'adresse « Serveur du cluster » n'est pas réglée." + ou;
    QTest::newRow("blanks only") << "  "
                                 << ""
                                 << "L'adresse « Serveur du cluster » n'est pas réglée." + ou;
    QTest::newRow("not plain http")
        << "http://serveur/x"
        << ""
        << "L'adresse « Serveur du cluster » n'est pas une adresse http:// simple : « http://serveur/x »." + ou;
}

void TestAdresses::construire()
{
    QFETCH(QString, base);
    QFETCH(QString, url);
    QFETCH(QString, erreur);
    const AdresseVerifiee a = AdresseServeur::construire(base, kLibelleServeurCluster, "/dxc/top_250_HF.html");
    QCOMPARE(a.url.toString(), url);
    QCOMPARE(a.erreur, erreur);
    QCOMPARE(a.ok(), erreur.isEmpty());
}

void TestAdresses::dialogue_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("cluster");
    QTest::addColumn<QString>("reglement");
    QTest::addColumn<bool>("enregistre");
    QTest::addColumn<QStringList>("stockees");
    QTest::addColumn<QStringList>("messages");
    const QStringList avant = { "http://ancien-liste", "http://ancien-cluster", "http://ancien-site" };
    QTest::newRow("three addresses, blanks and final / removed")
        << " http://liste:8080/ "
        << "http://cluster"
        << "http://site/" << true << QStringList({ "http://liste:8080", "http://cluster", "http://site" })
        << QStringList();
    QTest::newRow("an empty field unsets the address")
        << ""
        << "http://cluster"
        << "" << true << QStringList({ "", "http://cluster", "" }) << QStringList();
    QTest::newRow("one bad address: nothing saved")
        << "http://liste"
        << "cluster.example"
        << "http://site" << false << avant
        << QStringList {
               "L'adresse « Serveur du cluster » n'est pas une adresse http:// simple : « cluster.example ».\n"
               "Écrivez-la sous la forme http://serveur ou http://serveur:8080, sans chemin.\n"
               "Rien n'a été enregistré."
           };
    QTest::newRow("a path is refused") << "http://liste/files"
                                       << ""
                                       << "" << false << avant
                                       << QStringList { "L'adresse « Serveur de la liste des ouvrages » n'est pas une "
                                                        "adresse http:// simple : « http://liste/files ».\n"
                                                        "Écrivez-la sous la forme http://serveur ou "
                                                        "http://serveur:8080, sans chemin.\nRien n'a été enregistré." };
}

void TestAdresses::dialogue()
{
    QFETCH(QString, liste);
    QFETCH(QString, cluster);
    QFETCH(QString, reglement);
    QFETCH(bool, enregistre);
    QFETCH(QStringList, stockees);
    QFETCH(QStringList, messages);

    vyr::test::TestFolder dossier;
    SettingsStore reglages(dossier.file("DID.ini"));
    reglages.ecrire(Reglage::ServeurListe, "http://ancien-liste");
    reglages.ecrire(Reglage::ServeurCluster, "http://ancien-cluster");
    reglages.ecrire(Reglage::ServeurReglement, "http://ancien-site");
    vyr::test::ScriptedMessages boites;
    vyr::test::FixedClock horloge;
    Session session(dossier.path(), reglages, boites, horloge);

    AdressesServeurs dialogue(session);
    dialogue.show();
    const struct
    {
        const char* nom;
        QString texte;
        QString avant;
    } champs[] = { { "Serveur_Liste", liste, "http://ancien-liste" },
                   { "Serveur_Cluster", cluster, "http://ancien-cluster" },
                   { "Serveur_Reglement", reglement, "http://ancien-site" } };
    for (const auto& c : champs) {
        auto* edit = dialogue.findChild<QLineEdit*>(c.nom);
        QVERIFY(edit);
        QCOMPARE(edit->text(), c.avant);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, c.texte);
    }
    QTest::mouseClick(dialogue.findChild<QPushButton*>("Enregistrer"), Qt::LeftButton);

    QCOMPARE(dialogue.isVisible(), !enregistre);
    QCOMPARE(dialogue.result(), enregistre ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(boites.shown, messages);
    // What the store holds, read back from its file.
    SettingsStore relu(dossier.file("DID.ini"));
    QCOMPARE(QStringList({ relu.lire(Reglage::ServeurListe), relu.lire(Reglage::ServeurCluster),
                           relu.lire(Reglage::ServeurReglement) }),
             stockees);
}

void TestAdresses::dialogueAnnule()
{
    vyr::test::TestFolder dossier;
    SettingsStore reglages(dossier.file("DID.ini"));
    vyr::test::ScriptedMessages boites;
    vyr::test::FixedClock horloge;
    Session session(dossier.path(), reglages, boites, horloge);
    AdressesServeurs dialogue(session);
    dialogue.show();
    QTest::keyClicks(dialogue.findChild<QLineEdit*>("Serveur_Liste"), "http://liste");
    QTest::mouseClick(dialogue.findChild<QPushButton*>("Annuler"), Qt::LeftButton);
    QVERIFY(!dialogue.isVisible());
    QCOMPARE(reglages.existe(Reglage::ServeurListe), false);
    QCOMPARE(boites.shown, QStringList());
}

void TestAdresses::dialogueNoeud_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("enregistre");
    QTest::addColumn<QString>("stockee");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("host:port, blanks removed") << " dxc.example:7300 " << true << "dxc.example:7300" << QStringList();
    QTest::newRow("empty unsets it") << "" << true << "" << QStringList();
    QTest::newRow("a web address is refused")
        << "http://dxc.example" << false << "ancien:7300"
        << QStringList { "L'adresse « Serveur de spots (DX-cluster) » n'est pas de la forme serveur:port : "
                         "« http://dxc.example ».\n"
                         "Écrivez-la sous la forme serveur:7300 (un nom ou une adresse IP, puis le port).\n"
                         "Rien n'a été enregistré." };
    QTest::newRow("no port") << "dxc.example" << false << "ancien:7300"
                             << QStringList { "L'adresse « Serveur de spots (DX-cluster) » n'est pas de la forme "
                                              "serveur:port : « dxc.example ».\n"
                                              "Écrivez-la sous la forme serveur:7300 (un nom ou une adresse IP, "
                                              "puis le port).\nRien n'a été enregistré." };
}

// The node of the spots window is set in the same dialog, checked before anything is saved.
void TestAdresses::dialogueNoeud()
{
    QFETCH(QString, texte);
    QFETCH(bool, enregistre);
    QFETCH(QString, stockee);
    QFETCH(QStringList, messages);
    vyr::test::TestFolder dossier;
    SettingsStore reglages(dossier.file("DID.ini"));
    reglages.ecrire(Reglage::ServeurSpots, "ancien:7300");
    reglages.ecrire(Reglage::ServeurListe, "http://ancien-liste");
    vyr::test::ScriptedMessages boites;
    vyr::test::FixedClock horloge;
    Session session(dossier.path(), reglages, boites, horloge);
    AdressesServeurs dialogue(session);
    dialogue.show();
    auto* edit = dialogue.findChild<QLineEdit*>("Serveur_Spots");
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("ancien:7300"));
    auto* liste = dialogue.findChild<QLineEdit*>("Serveur_Liste");
    liste->selectAll();
    QTest::keyClicks(liste, "http://liste");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, texte);
    QTest::mouseClick(dialogue.findChild<QPushButton*>("Enregistrer"), Qt::LeftButton);
    QCOMPARE(dialogue.result(), enregistre ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(boites.shown, messages);
    SettingsStore relu(dossier.file("DID.ini"));
    QCOMPARE(relu.lire(Reglage::ServeurSpots), stockee);
    QCOMPARE(relu.lire(Reglage::ServeurListe), enregistre ? "http://liste" : "http://ancien-liste");
}

QTEST_MAIN(TestAdresses)
#include "tst_adresses.moc"
