// "Importer un fichier ADIF…" in the program as it is assembled: the menu entry, the preview,
// "Annuler", "Importer", and a write that fails under the preview.
#include "Banc.h"

#include "app/Branchements.h"
#include "logstore/LigneQso.h"
#include "logstore/TextFile.h"
#include "platform/Downloader.h"
#include "ui/Import_ADIF.h"

#include <QAction>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace vyr;
using namespace vyr::test;

namespace {

class SansReseau : public IDownloader
{
public:
    Reponse get(const QUrl&) override { return {}; }
};

const QString kFichierAdif = QStringLiteral(VYR_TESTDATA "/import/Carnet_export.adi");

struct Programme : Banc
{
    SansReseau reseau;
    Branchements* branchements = nullptr;
    int choix = 0; // how many times the file was asked for

    // The fixture station F4IMP with its log, reference list and first-name list.
    void lancer(const QString& fichierChoisi)
    {
        reglages.ecrire(Reglage::IndicatifStation, QStringLiteral("F4IMP"));
        for (const char* nom : { "F4IMP_DID.log", "Liste_Ouvrages.csv", "Liste_Prenom.txt" })
            dossier.write(QLatin1String(nom), dataFile(QStringLiteral("import/") + QLatin1String(nom)));
        session = std::make_unique<Session>(dossier.path(), reglages, messages, horloge);
        log = std::make_unique<LogStore>(*session);
        main = std::make_unique<Main>(*session, *log);
        branchements = new Branchements(*main, *session, *log, reseau);
        branchements->choisirFichierAdif = [this, fichierChoisi](QWidget*) {
            ++choix;
            return fichierChoisi;
        };
        main->demarrer();
        messages.clear();
    }
    // The preview once the file is read and checked (off the window's thread), or null.
    Import_ADIF* apercu()
    {
        w<QAction>("Mnu_Import_ADIF")->trigger();
        Import_ADIF* d = branchements->importAdif;
        if (d && !QTest::qWaitFor([d] { return d->pret(); }, 10000))
            qFatal("the preview was never ready");
        return d;
    }
    template <class T> T* dans(Import_ADIF* d, const char* nom)
    {
        T* t = d->findChild<T*>(QLatin1String(nom));
        if (!t)
            qFatal("no control %s", nom);
        return t;
    }
    QStringList lignesApercu(Import_ADIF* d)
    {
        QStringList l;
        const QAbstractItemModel* m = dans<QListView>(d, "Liste_Import")->model();
        for (int i = 0; i < m->rowCount(); ++i)
            l << m->index(i, 0).data().toString();
        return l;
    }
    QByteArray fichier(const char* nom) const { return dossier.read(QLatin1String(nom)); }
    // "Importer" clicked, then the window's thread free until the log is written (off it).
    void importer(Import_ADIF* d)
    {
        QPointer<Import_ADIF> q(d);
        QTest::mouseClick(dans<QPushButton>(d, "Importer"), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return !q || !q->ecriture(); }, 20000))
            qFatal("the import never ended");
    }
};

// The expected preview: the record lines, a blank line, the counts, the fields the log does not keep.
QStringList apercuAttendu()
{
    QStringList l = QString::fromUtf8(dataFile(QStringLiteral("import/apercu_attendu.txt"))).split(QLatin1Char('\n'));
    l.removeLast(); // after the last line end
    return l;
}

} // namespace

class TestImportFenetre : public QObject
{
    Q_OBJECT
private slots:
    void entreeDuMenu();
    void filtreDesFichiers_data();
    void filtreDesFichiers();
    void apercuPuisAnnuler();
    void apercuPuisImporter();
    void ecritureImpossibleSousLApercu();
    void ecritureHorsDuFilDeLaFenetre();
    void journalChangeSousLApercu();
    void choixAbandonne();
    void tubeRefuseParLeMenu();
    void annulerPendantLaLecture();
    void laMainRevientALaSaisie_data();
    void laMainRevientALaSaisie();
};

void TestImportFenetre::entreeDuMenu()
{
    Programme p;
    p.lancer(kFichierAdif);
    const QList<QAction*> entrees = p.w<QMenu>("Mnu_Fichier")->actions();
    QStringList noms;
    for (QAction* a : entrees)
        noms << a->objectName();
    QCOMPARE(noms.indexOf(QStringLiteral("Mnu_Import_ADIF")), noms.indexOf(QStringLiteral("Mnu_ADIF")) + 1);
    QCOMPARE(p.w<QAction>("Mnu_Import_ADIF")->text(), QString::fromUtf8("&Importer un fichier ADIF…"));
}

void TestImportFenetre::filtreDesFichiers_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("montre");
    QTest::newRow("adi") << "carnet.adi" << true;
    QTest::newRow("ADI") << "CARNET.ADI" << true;
    QTest::newRow("Adif") << "Carnet.Adif" << true;
    QTest::newRow("aDiF") << "carnet.aDiF" << true;
    QTest::newRow("txt") << "carnet.txt" << false;
    QTest::newRow("adx") << "carnet.adx" << false;
}

// The first filter of the file chooser takes ADIF files whatever the case of their extension.
void TestImportFenetre::filtreDesFichiers()
{
    QFETCH(QString, nom);
    QFETCH(bool, montre);
    const QString premier = Import_ADIF::filtreFichiers().section(QStringLiteral(";;"), 0, 0);
    const QString motifs = premier.section(QLatin1Char('('), 1).chopped(1);
    bool pris = false;
    for (const QString& m : motifs.split(QLatin1Char(' ')))
        pris = pris || QRegularExpression(QRegularExpression::wildcardToRegularExpression(m)).match(nom).hasMatch();
    QCOMPARE(pris, montre);
}

void TestImportFenetre::apercuPuisAnnuler()
{
    Programme p;
    p.lancer(kFichierAdif);
    Import_ADIF* d = p.apercu();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QCOMPARE(d->windowModality(), Qt::ApplicationModal);
    const QStringList attendu = apercuAttendu();
    QCOMPARE(p.lignesApercu(d), attendu.mid(0, attendu.size() - 3));
    QCOMPARE(p.dans<QLabel>(d, "Label_Bilan")->text(), attendu.at(attendu.size() - 2));
    QCOMPARE(p.dans<QLabel>(d, "Label_Champs")->text(), attendu.last());
    QVERIFY(p.dans<QPushButton>(d, "Importer")->isEnabled());

    QTest::mouseClick(p.dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(p.fichier("F4IMP_DID.log"), dataFile(QStringLiteral("import/F4IMP_DID.log")));
    QCOMPARE(p.fichier("Liste_Prenom.txt"), dataFile(QStringLiteral("import/Liste_Prenom.txt")));
    QCOMPARE(p.liste()->model()->rowCount(), 4);
    QCOMPARE(p.messages.shown, QStringList());
    QCOMPARE(QDir(p.dossier.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 4);
}

void TestImportFenetre::apercuPuisImporter()
{
    Programme p;
    p.lancer(kFichierAdif);
    QPointer<Import_ADIF> d = p.apercu();
    QVERIFY(d);
    p.importer(d);
    QCOMPARE(p.messages.shown, QStringList { QStringLiteral("6 QSO importés, 8 ignorés") });
    QVERIFY(!d || !d->isVisible());
    QCOMPARE(p.fichier("F4IMP_DID.log"), dataFile(QStringLiteral("import/F4IMP_DID_attendu.log")));
    QCOMPARE(p.fichier("Liste_Prenom.txt"), dataFile(QStringLiteral("import/Liste_Prenom_attendu.txt")));
    // The list shows the new log with its last QSO selected and shown in the entry fields.
    QCOMPARE(p.liste()->model()->rowCount(), 10);
    QCOMPARE(p.liste()->currentIndex().row(), 9);
    QCOMPARE(p.l("Ind_A")->text(), QStringLiteral("F5DUP"));
    QCOMPARE(p.l("Rem_A")->text(), QStringLiteral("Basilique de Saint-Denis"));
}

// The log cannot be replaced: the preview stays open, nothing changes, the operator is told why.
void TestImportFenetre::ecritureImpossibleSousLApercu()
{
    Programme p;
    p.lancer(kFichierAdif);
    QVERIFY(QDir(p.dossier.path()).mkdir(QStringLiteral("Temporaire6.txt")));
    Import_ADIF* d = p.apercu();
    QVERIFY(d);
    p.importer(d);
    QVERIFY(d->isVisible());
    QCOMPARE(p.messages.shown.size(), 1);
    QVERIFY2(p.messages.shown.first().contains(QString::fromUtf8("n'a pas pu être enregistré")),
             qPrintable(p.messages.shown.first()));
    QCOMPARE(p.fichier("F4IMP_DID.log"), dataFile(QStringLiteral("import/F4IMP_DID.log")));
    QCOMPARE(p.fichier("Liste_Prenom.txt"), dataFile(QStringLiteral("import/Liste_Prenom.txt")));
    QCOMPARE(p.liste()->model()->rowCount(), 4);
    // The preview says that nothing was imported.
    QCOMPARE(p.dans<QLabel>(d, "Label_Bilan")->text(),
             QString::fromUtf8("Rien n'a été importé (6 QSO à importer, 8 ignorés)."));
    QTest::mouseClick(p.dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    QVERIFY(!d->isVisible());
}

// "Importer" writes the log off the window's thread: meanwhile the window's thread runs on, the
// preview cannot be closed nor "Importer" clicked again, the other windows wait (the preview is
// modal) and the list still shows the old log; then the list takes the new log whole.
void TestImportFenetre::ecritureHorsDuFilDeLaFenetre()
{
    Programme p;
    p.lancer(kFichierAdif);
    QPointer<Import_ADIF> d = p.apercu();
    QVERIFY(d);
    QTest::mouseClick(p.dans<QPushButton>(d, "Importer"), Qt::LeftButton);
    QVERIFY(d->ecriture());
    QVERIFY(!p.dans<QPushButton>(d, "Importer")->isEnabled());
    QVERIFY(!p.dans<QPushButton>(d, "Annuler")->isEnabled());
    auto* progression = p.dans<QProgressBar>(d, "Progression");
    QVERIFY(progression->isVisible());
    QCOMPARE(progression->format(), QString::fromUtf8("Écriture du journal…"));
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(d));
    QTest::keyClick(d, Qt::Key_Escape);
    d->close();
    QVERIFY(d->isVisible());
    QCOMPARE(p.liste()->model()->rowCount(), 4);
    QCOMPARE(p.messages.shown, QStringList());
    QVERIFY(QTest::qWaitFor([&] { return !d || !d->ecriture(); }, 20000));
    QCOMPARE(p.messages.shown, QStringList { QStringLiteral("6 QSO importés, 8 ignorés") });
    QVERIFY(!d || !d->isVisible());
    QCOMPARE(p.fichier("F4IMP_DID.log"), dataFile(QStringLiteral("import/F4IMP_DID_attendu.log")));
    QCOMPARE(p.liste()->model()->rowCount(), 10);
    QCOMPARE(p.liste()->currentIndex().row(), 9);
}

// Another program adds to the log while the preview is open, a QSO of the file among them: the
// write, though it starts from the lines the window knows, reads the log as it is now and checks
// the records again on it, so that no QSO is written twice.
void TestImportFenetre::journalChangeSousLApercu()
{
    Programme p;
    p.lancer(kFichierAdif);
    QPointer<Import_ADIF> d = p.apercu();
    QVERIFY(d);
    // The QSO of line 18 of the file (F4CW), typed meanwhile in another program.
    const QString f4cw = Ligne_QSO::formater({ QStringLiteral("F4CW"), QStringLiteral("21"), QString(),
                                               QStringLiteral("21007A"), QStringLiteral("10/03/25"),
                                               QStringLiteral("07:00"), QStringLiteral("CW"), QStringLiteral("10 Mhz"),
                                               QStringLiteral("599"), QStringLiteral("599"), QString(), false });
    const QByteArray avant = p.fichier("F4IMP_DID.log");
    p.dossier.write(QStringLiteral("F4IMP_DID.log"), avant + crlf({ f4cw }));
    p.importer(d);
    QCOMPARE(p.messages.shown, QStringList { QStringLiteral("5 QSO importés, 9 ignorés") });
    const QStringList lignes = TextFile::splitLines(p.fichier("F4IMP_DID.log"));
    QCOMPARE(lignes.size(), 4 + 1 + 5);
    QCOMPARE(lignes.count(f4cw), 1);
    // The list is the new log.
    QCOMPARE(p.liste()->model()->rowCount(), 10);
}

void TestImportFenetre::choixAbandonne()
{
    Programme p;
    p.lancer(QString());
    QCOMPARE(p.apercu(), nullptr);
    QCOMPARE(p.choix, 1);
    QCOMPARE(p.messages.shown, QStringList());

    // A file that cannot be read is told; no preview opens.
    Programme q;
    q.lancer(q.dossier.file(QStringLiteral("absent.adi")));
    QCOMPARE(q.apercu(), nullptr);
    QCOMPARE(q.messages.shown.size(), 1);
    QVERIFY2(q.messages.shown.first().startsWith(QString::fromUtf8("Le fichier « absent.adi » ne peut pas être lu")),
             qPrintable(q.messages.shown.first()));
}

// A named pipe chosen as the file: refused at once with its reason, no preview, the window free.
void TestImportFenetre::tubeRefuseParLeMenu()
{
    Programme p;
    const QString tube = p.dossier.file(QStringLiteral("tube.adi"));
    QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    p.lancer(tube);
    QCOMPARE(p.apercu(), nullptr);
    QCOMPARE(p.messages.shown,
             QStringList { QString::fromUtf8("Le fichier « tube.adi » n'est pas un fichier ordinaire (tube, "
                                             "périphérique…) : il ne peut pas être importé.\nRien n'a été importé.") });
}

// A large file: the preview opens at once with its progress ("Lecture… N %") while the file is
// read off the window's thread; "Annuler" closes it, the reading stops, nothing changes.
void TestImportFenetre::annulerPendantLaLecture()
{
    Programme p;
    const QString grand = p.dossier.file(QStringLiteral("grand.adi"));
    {
        QFile f(grand);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray record("<CALL:5>F5ABC<QSO_DATE:8>20240305<TIME_ON:4>0907<SIG:6>93001A<BAND:3>20m"
                                "<MODE:2>CW<COMMENT:40>un commentaire qui allonge le record....<eor>\r\n");
        QByteArray bloc;
        while (bloc.size() < 1024 * 1024)
            bloc += record;
        for (int i = 0; i < 200; ++i)
            QVERIFY(f.write(bloc) == bloc.size());
    }
    p.lancer(grand);
    p.w<QAction>("Mnu_Import_ADIF")->trigger();
    QPointer<Import_ADIF> d = p.branchements->importAdif;
    QVERIFY(d);
    QVERIFY(d->isVisible());
    auto* progression = p.dans<QProgressBar>(d, "Progression");
    QVERIFY(QTest::qWaitFor([&] { return progression->value() > 0; }, 20000));
    QVERIFY(!d->pret());
    QVERIFY(!p.dans<QPushButton>(d, "Importer")->isEnabled());
    QCOMPARE(progression->format(), QString::fromUtf8("Lecture… %1 %").arg(progression->value() / 10));
    QTest::mouseClick(p.dans<QPushButton>(d, "Annuler"), Qt::LeftButton);
    // The window goes, and with it the reading it waits for.
    QVERIFY(QTest::qWaitFor([&] { return d.isNull(); }, 10000));
    QCOMPARE(p.fichier("F4IMP_DID.log"), dataFile(QStringLiteral("import/F4IMP_DID.log")));
    QCOMPARE(p.messages.shown, QStringList());
}

void TestImportFenetre::laMainRevientALaSaisie_data()
{
    QTest::addColumn<QString>("fin"); // how the import ends
    QTest::addColumn<bool>("saisie"); // an entry stands at the first name
    QTest::newRow("Annuler") << "Annuler" << false;
    QTest::newRow("Importer") << "Importer" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Annuler, entry under way") << "Annuler" << true;
    QTest::newRow("no file chosen") << "" << false;
}

// Whatever the import's outcome, the main window has the keyboard back, in Ind_A or in the
// field where the entry stands, and typing goes on there.
void TestImportFenetre::laMainRevientALaSaisie()
{
    QFETCH(QString, fin);
    QFETCH(bool, saisie);
    Programme p;
    p.lancer(fin.isEmpty() ? QString() : kFichierAdif);
    p.main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(p.main.get()));
    if (saisie)
        p.saisir("Ind_A", "f5xyz");
    QWidget* champ = p.w(saisie ? "Prenom_A" : "Ind_A");
    QCOMPARE(QApplication::focusWidget(), champ);
    QPointer<Import_ADIF> d = p.apercu();
    if (!fin.isEmpty()) {
        QVERIFY(d);
        d->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
        if (fin == "Escape")
            QTest::keyClick(d, Qt::Key_Escape);
        else
            QTest::mouseClick(p.dans<QPushButton>(d, fin.toLatin1().constData()), Qt::LeftButton);
        QTRY_VERIFY(!d || !d->isVisible());
    }
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(p.main.get()));
    QTRY_COMPARE(QApplication::focusWidget(), champ);
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    QVERIFY(static_cast<QLineEdit*>(champ)->text().endsWith("AB"));
}

QTEST_MAIN(TestImportFenetre)
#include "tst_import_fenetre.moc"
