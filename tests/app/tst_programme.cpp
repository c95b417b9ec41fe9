// The program as it is assembled: the main window with every window and tool plugged into its
// menus and buttons.

#include "Banc.h"

#include "app/Branchements.h"
#include "platform/Downloader.h"
#include "ui/Aff_Contacte.h"
#include "ui/Carte_Acti_DID.h"
#include "ui/Diplomes_Mixtes.h"
#include "ui/Liste_HF.h"
#include "ui/Recherche_Indicatif.h"

#include "logstore/Demarrage.h"

#include <QAction>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

using namespace vyr;
using namespace vyr::test;

namespace {

// Answers every request with the list given, and remembers the addresses asked for.
class TelechargeurFactice : public IDownloader
{
public:
    QByteArray corps;
    QList<QUrl> demandes;
    Reponse get(const QUrl& url) override
    {
        demandes << url;
        Reponse r;
        r.issue = Reponse::Issue::Recue;
        r.statut = 200;
        r.corps = corps;
        return r;
    }
};

struct Programme : Banc
{
    TelechargeurFactice reseau;
    Branchements* branchements = nullptr;

    void lancer()
    {
        session = std::make_unique<Session>(dossier.path(), reglages, messages, horloge);
        log = std::make_unique<LogStore>(*session);
        main = std::make_unique<Main>(*session, *log);
        branchements = new Branchements(*main, *session, *log, reseau);
        main->demarrer();
    }
    void declencher(const char* action) { w<QAction>(action)->trigger(); }
};

const QStringList kLog = {
    ligne("F5ABC", "93", "JEAN", "93001A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "57", "A. ABBAYE", true),
    ligne("ON4XY", "2a", "", "2A001B", "13/05/14", "10:00", "CW", "7.0 Mhz", "599", "599", "B.", true),
    ligne("F6ZZZ", "75", "PAUL", "75001A", "14/05/14", "09:00", "SSB", "14 Mhz", "59", "59", "C.", false),
};

// The real program, started as its own process on folders of the test (XDG_DATA_HOME and
// XDG_CONFIG_HOME), with the probe that writes down and closes each message box it shows.
struct ProgrammeReel
{
    QTemporaryDir racine;
    QString donnees() const { return racine.filePath("data/VYR_DID"); }
    QString reglages() const { return racine.filePath("config/VYR_DID/DID.ini"); }
    QString journal() const { return racine.filePath("sonde.txt"); }

    ProgrammeReel() { QDir().mkpath(donnees()); }

    // Runs it to its end; the lines the probe wrote. -1 when it did not end by itself.
    int lancer(QStringList* lignes)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", racine.filePath("data"));
        env.insert("XDG_CONFIG_HOME", racine.filePath("config"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QPA_GENERIC_PLUGINS", "vyrsonde");
        env.insert("QT_PLUGIN_PATH", VYR_SONDES);
        env.insert("VYR_SONDE_JOURNAL", journal());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(VYR_PROGRAMME, {});
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        QFile f(journal());
        if (f.open(QIODevice::ReadOnly))
            *lignes = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

} // namespace

class TestProgramme : public QObject
{
    Q_OBJECT
private slots:
    void searchResultLeadsBackToTheQso();
    void windowsExistOnce();
    void awardClassAndListTitle();
    void adifFromTheMenu();
    void referenceListUpdatedAtStartWhenAsked();
    void programmeReelJournalIllisible();
    void programmeReelDejaOuvert();
};

void TestProgramme::searchResultLeadsBackToTheQso()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    QTest::mouseClick(p.w<QPushButton>("Rechercher"), Qt::LeftButton);
    QPointer<Recherche_Indicatif> recherche = p.branchements->recherche;
    QVERIFY(recherche);
    QVERIFY(recherche->isVisible());
    auto* indica = recherche->findChild<QLineEdit*>("Indica");
    QTest::keyClicks(indica, "on4");
    QTest::keyClick(indica, Qt::Key_Return);
    auto* resultats = recherche->findChild<QListWidget*>("QSO_Effectues");
    QCOMPARE(resultats->count(), 1);
    QVERIFY(resultats->item(0)->text().startsWith("    2  ON4XY"));
    const QRect r = resultats->visualItemRect(resultats->item(0));
    QTest::mouseClick(resultats->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(resultats->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(p.liste()->currentIndex().row(), 1);
    QCOMPARE(p.l("Ind_A")->text(), QStringLiteral("ON4XY"));
    QCOMPARE(p.l("Ref_A")->text(), QStringLiteral("2A001B"));
    QTRY_VERIFY(!recherche); // closed and gone
}

void TestProgramme::windowsExistOnce()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.declencher("Mnu_O_Contacte");
    p.declencher("Mnu_Carte_HB");
    QWidget* contactes = p.branchements->contactes;
    QWidget* carte = p.branchements->carte;
    QVERIFY(contactes && contactes->isVisible());
    QVERIFY(carte && carte->isVisible());
    // Asked again, the same windows come forward.
    p.declencher("Mnu_O_Contacte");
    p.declencher("Mnu_Carte_HB");
    QCOMPARE(static_cast<QWidget*>(p.branchements->contactes), contactes);
    QCOMPARE(static_cast<QWidget*>(p.branchements->carte), carte);
    QCOMPARE(contactes->findChild<QLabel*>("Compt_C")->text(), QStringLiteral("3"));
    // Closed, it is computed again at the next opening.
    contactes->close();
    QTRY_VERIFY(!p.branchements->contactes);
    p.declencher("Mnu_O_Contacte");
    QVERIFY(p.branchements->contactes);
    QVERIFY(p.branchements->contactes != contactes);
}

void TestProgramme::awardClassAndListTitle()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.declencher("Mnu_Dip_CW");
    QVERIFY(p.branchements->diplomes);
    QCOMPARE(p.branchements->diplomes->classeDiplome(), QStringLiteral("Diplome Chasseur CW"));
    // Asked again with another class, the open window keeps its own.
    p.declencher("Mnu_Dip_Mixte");
    QCOMPARE(p.branchements->diplomes->classeDiplome(), QStringLiteral("Diplome Chasseur CW"));
    p.branchements->diplomes->close();
    QTRY_VERIFY(!p.branchements->diplomes);
    p.declencher("Mnu_Dip_Mixte");
    QCOMPARE(p.branchements->diplomes->classeDiplome(), QStringLiteral("Diplome Chasseur Mixte"));
}

void TestProgramme::adifFromTheMenu()
{
    Programme p;
    p.station("F1TST", kLog);
    p.lancer();
    p.messages.clear();
    p.declencher("Mnu_ADIF");
    QCOMPARE(p.messages.shown,
             QStringList { QString::fromUtf8("Le fichier a été enregistré sous le nom : F1TST_DID.adi") });
    const QByteArray adi = p.dossier.read("F1TST_DID.adi");
    QVERIFY(adi.startsWith("Exportation du log de la station F1TST au format ADIF\r\n"));
    QCOMPARE(adi.count("<eor>\r\n"), 3);
}

void TestProgramme::referenceListUpdatedAtStartWhenAsked()
{
    Programme p;
    p.station("F1TST", kLog);
    p.reglages.ecrire(Reglage::MajAuto, "Oui", "F1TST");
    p.reglages.ecrire(Reglage::ServeurListe, "http://127.0.0.1:9");
    p.reseau.corps = "Rev 012 01/12/26\r\n93001A;PARIS;ABBAYE;\r\n";
    p.lancer();
    QCOMPARE(p.reseau.demandes.size(), 1);
    QCOMPARE(p.reseau.demandes.first().path(), QStringLiteral("/files/Liste_Ouvrages.csv"));
    QVERIFY2(p.messages.shown.contains(QString::fromUtf8("La liste des sites à été mise à jour   Rev 012 01/12/26")),
             qPrintable(p.messages.shown.join(" | ")));
    QCOMPARE(p.dossier.read("Liste_Ouvrages.csv"), p.reseau.corps);
    QCOMPARE(p.reglages.lire(Reglage::RevisionListe, "F1TST"), QStringLiteral("Rev 012 01/12/26"));
}

// The program as built: the French translation of the standard buttons is installed, the
// leftovers of a crash are removed, and a log that cannot be read ends it after its message.
void TestProgramme::programmeReelJournalIllisible()
{
    ProgrammeReel r;
    {
        SettingsStore s(r.reglages());
        s.ecrire(Reglage::IndicatifStation, "F1ABC");
    }
    QVERIFY(QDir(r.donnees()).mkdir("F1ABC_DID.log"));
    for (const char* reste : { "Temporaire.txt", "Temporaire6.txt" }) {
        QFile f(QDir(r.donnees()).filePath(reste));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QFile copie(r.reglages() + ".AbC123");
    QVERIFY(copie.open(QIODevice::WriteOnly));
    copie.close();

    QStringList lignes;
    QCOMPARE(r.lancer(&lignes), 75);
    QCOMPARE(lignes, QStringList({ "Boutons standard\tOui|Non", QString::fromUtf8("VYR_DID\tErreur N° 75\tOK") }));
    QVERIFY(!QFile::exists(QDir(r.donnees()).filePath("Temporaire.txt")));
    QVERIFY(!QFile::exists(QDir(r.donnees()).filePath("Temporaire6.txt")));
    QVERIFY(!QFile::exists(r.reglages() + ".AbC123"));
    QVERIFY(QFileInfo(QDir(r.donnees()).filePath("F1ABC_DID.log")).isDir());
}

// A second copy on the same data folder is refused with its message, and touches nothing.
void TestProgramme::programmeReelDejaOuvert()
{
    ProgrammeReel r;
    {
        SettingsStore s(r.reglages());
        s.ecrire(Reglage::IndicatifStation, "F1ABC");
    }
    const QByteArray log = test::crlf(kLog);
    QFile f(QDir(r.donnees()).filePath("F1ABC_DID.log"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(log);
    f.close();
    QFile scratch(QDir(r.donnees()).filePath("Temporaire.txt")); // the first copy is writing
    QVERIFY(scratch.open(QIODevice::WriteOnly));
    scratch.close();
    VerrouDossier::Issue issue;
    const auto premiereCopie = VerrouDossier::prendre(r.donnees(), &issue);
    QCOMPARE(issue, VerrouDossier::Issue::Pris);

    QStringList lignes;
    QCOMPARE(r.lancer(&lignes), 1);
    const QString refus = QString::fromUtf8("VYR_DID est déjà ouvert sur ce dossier de données :\\n%1\\n\\n"
                                            "Utilisez la fenêtre déjà ouverte : deux copies du programme pourraient "
                                            "écraser le journal l'une de l'autre.")
                              .arg(QDir::toNativeSeparators(r.donnees()));
    QCOMPARE(lignes, QStringList({ "Boutons standard\tOui|Non", "VYR_DID\t" + refus + "\tOK" }));
    QVERIFY(QFile::exists(QDir(r.donnees()).filePath("Temporaire.txt")));
    QFile relu(f.fileName());
    QVERIFY(relu.open(QIODevice::ReadOnly));
    QCOMPARE(relu.readAll(), log);
}

QTEST_MAIN(TestProgramme)
#include "tst_programme.moc"
