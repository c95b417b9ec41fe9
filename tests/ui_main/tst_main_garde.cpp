// The entry panel never changes or drops a QSO behind the operator's back: a modification by
// keyboard, a spot, the radio, quitting and a paste, each compared with the log byte for byte.
#include "Banc.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>

#include <climits>

#include <memory>

using namespace vyr;
using namespace vyr::test;

namespace {

const QString kAvant
    = ligne("F6OLD", "75", "", "75002B", "03/02/13", "09:30", "CW", "7.0 Mhz", "599", "579", "B.", true);
const QString kApres
    = ligne("F6NEW", "29", "", "29001C", "01/01/15", "10:00", "SSB", "14 Mhz", "59", "59", "C.", false);

// A new QSO in real-time entry, saved by Enter through its fields (answered Yes).
void nouveauQso(Banc& b, const QString& ind, const QString& prenom, const QString& ref)
{
    b.saisir("Ind_A", ind);
    b.saisir("Prenom_A", prenom);
    b.saisir("Ref_A", ref);
    for (const char* champ : { "Dpt_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A", "Valide_A" })
        b.entree(champ);
}

// Enter on each field of the panel in the order of a modification, up to the save button.
void entreePartout(Banc& b)
{
    for (const char* nom :
         { "Ind_A", "Prenom_A", "Ref_A", "Dpt_A", "Date_A", "Heure_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A" }) {
        QCOMPARE(b.focus(), b.w(nom));
        b.entree(nom);
    }
    QCOMPARE(b.focus(), b.w("QSL_A"));
}

// The x of each run of ink in that part of a widget as drawn: the first pixel of each word, a
// word ending where a blank as wide as a character begins (the font is of fixed pitch: inside a
// word, the ink of two letters is never a whole character apart).
QList<int> debutsDesMots(QWidget* w, const QRect& zone)
{
    const QImage image = w->grab(zone).toImage();
    const QColor fond = image.pixelColor(image.width() - 1, 0);
    const int blanc = qMax(2, QFontMetrics(w->font()).horizontalAdvance(QLatin1Char(' ')) - 1);
    const qreal ratio = image.devicePixelRatio();
    QList<int> debuts;
    int vides = blanc;
    for (int x = 0; x < image.width(); ++x) {
        bool encre = false;
        for (int y = 0; y < image.height() && !encre; ++y) {
            const QColor c = image.pixelColor(x, y);
            encre = qAbs(c.lightness() - fond.lightness()) > 100;
        }
        if (encre && vides >= blanc)
            debuts << zone.x() + int(x / ratio);
        vides = encre ? 0 : vides + 1;
    }
    return debuts;
}

} // namespace

class TestMainGarde : public QObject
{
    Q_OBJECT
private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // Ticking QSL when a card comes, by Enter through every field: only column 107 changes.
    void qslParLeClavier_data()
    {
        QTest::addColumn<QString>("qso");
        QTest::newRow("CW report and abbey name") << ligne("F5AAA", "29", "JEAN", "29015A", "12/05/14", "14:05", "CW",
                                                           "14 Mhz", "599", "579", "A. LANDÉVENNEC", false);
        QTest::newRow("imported FT8 reports")
            << ligne("DL1ABC", "22", "", "22001A", "02/06/23", "18:42", "NUM", "7.0 Mhz", "-08", "-12", "", false);
        QTest::newRow("Corsica in capitals") << ligne("F4XYZ", "2A", "PAUL", "2A001A", "03/07/23", "07:15", "SSB",
                                                      "14 Mhz", "57", "59", "A. CALVI", false);
    }
    void qslParLeClavier()
    {
        QFETCH(QString, qso);
        Banc b;
        b.station("F1ABC", { kAvant, qso, kApres });
        b.demarrer();
        b.cliquer(1);
        QTest::keyClick(b.liste(), Qt::Key_F2);
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Modification QSO"));
        entreePartout(b);
        QTest::keyClick(b.w("QSL_A"), Qt::Key_Space);
        b.entree("QSL_A");
        QCOMPARE(b.focus(), b.w("Valide_A"));
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        QCOMPARE(b.messages.shown, QStringList({ "Voulez vous enregistrer ces données ?" }));
        const QString coche = qso.left(106) + QStringLiteral("*");
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAvant, coche, kApres }));
    }

    // A reference or a mode really changed in a modification still brings its rewrite.
    void changementEnModification_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("attendu");
        const QString qso = ligne("F5AAA", "29", "", "29015A", "12/05/14", "14:05", "SSB", "14 Mhz", "57", "55",
                                  "A. LANDÉVENNEC", false);
        QTest::newRow("reference") << "Ref_A"
                                   << "22001B"
                                   << ligne("F5AAA", "22", "", "22001B", "12/05/14", "14:05", "SSB", "14 Mhz", "57",
                                            "55", "B.", false);
        QTest::newRow("mode") << "Mode_A"
                              << "CW"
                              << ligne("F5AAA", "29", "", "29015A", "12/05/14", "14:05", "CW", "14 Mhz", "599", "599",
                                       "A. LANDÉVENNEC", false);
    }
    void changementEnModification()
    {
        QFETCH(QString, champ);
        QFETCH(QString, tape);
        QFETCH(QString, attendu);
        const QString qso = ligne("F5AAA", "29", "", "29015A", "12/05/14", "14:05", "SSB", "14 Mhz", "57", "55",
                                  "A. LANDÉVENNEC", false);
        Banc b;
        b.station("F1ABC", { kAvant, qso });
        b.demarrer();
        b.cliquer(1);
        QTest::keyClick(b.liste(), Qt::Key_Return);
        const QByteArray nom = champ.toLatin1();
        for (const char* n :
             { "Ind_A", "Prenom_A", "Ref_A", "Dpt_A", "Date_A", "Heure_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A" }) {
            if (nom == n)
                b.saisir(n, tape);
            else
                b.entree(n);
        }
        b.entree("QSL_A");
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAvant, attendu }));
    }

    // An impossible date or a reference that cannot exist is refused with the field's message,
    // in deferred entry and in insertion; the log is left as it was.
    void datesEtReferences_data()
    {
        QTest::addColumn<bool>("insertion");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message"); // empty: accepted, the time comes next
        const QString date = "Le format de la date doit etre JJ/MM/AA";
        const QString ref = "6 caracteres pour la reference ex: 93001A";
        for (bool insertion : { false, true }) {
            const QByteArray m = insertion ? "insertion: " : "deferred: ";
            QTest::newRow(m + "00/00/26") << insertion << "29015A"
                                          << "00/00/26" << date;
            QTest::newRow(m + "31/02/26") << insertion << "29015A"
                                          << "31/02/26" << date;
            QTest::newRow(m + "29/02/25") << insertion << "29015A"
                                          << "29/02/25" << date;
            QTest::newRow(m + "29/02/24 exists") << insertion << "29015A"
                                                 << "29/02/24" << QString();
            QTest::newRow(m + "22-001") << insertion << "22-001" << QString() << ref;
            QTest::newRow(m + "blank inside") << insertion << "22 01A" << QString() << ref;
            QTest::newRow(m + "dot") << insertion << "22001." << QString() << ref;
        }
    }
    void datesEtReferences()
    {
        QFETCH(bool, insertion);
        QFETCH(QString, reference);
        QFETCH(QString, date);
        QFETCH(QString, message);
        Banc b;
        b.station("F1ABC", { kAvant });
        if (!insertion)
            b.reglages.ecrire(Reglage::DateAuto, "Non", "F1ABC");
        b.demarrer();
        if (insertion)
            QTest::mouseClick(b.w("Ajout_QSO"), Qt::LeftButton);
        b.saisir("Ind_A", "f5aaa");
        b.entree("Prenom_A");
        b.saisir("Ref_A", reference);
        if (!date.isEmpty()) {
            b.entree("Dpt_A");
            QCOMPARE(b.focus(), b.w("Date_A"));
            b.saisir("Date_A", date);
        }
        const char* champ = date.isEmpty() ? "Ref_A" : "Date_A";
        if (message.isEmpty()) {
            QCOMPARE(b.messages.shown, QStringList());
            QCOMPARE(b.focus(), b.w("Heure_A"));
        } else {
            QCOMPARE(b.messages.shown, QStringList({ message }));
            QCOMPARE(b.focus(), b.w(champ));
            QCOMPARE(b.l(champ)->text(), date.isEmpty() ? reference : date);
        }
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAvant }));
    }

    // A date changed in a modification without its Enter is checked by the save.
    void dateChangeeSansEntree()
    {
        Banc b;
        b.station("F1ABC", { kAvant });
        b.demarrer();
        b.cliquer(0, true);
        b.l("Date_A")->selectAll();
        b.taper(b.l("Date_A"), "31/02/26");
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        QCOMPARE(b.messages.shown, QStringList({ "Le format de la date doit etre JJ/MM/AA" }));
        QCOMPARE(b.focus(), b.w("Date_A"));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAvant }));
    }

    // The radio moves the band after Ref_A accepted the abbey: the band field shows it for a
    // moment, and the save checks the abbey again on the band it saves.
    void radioApresLaReference()
    {
        const QString sept
            = ligne("F5AAA", "29", "", "29015A", "01/01/15", "10:00", "SSB", "7.0 Mhz", "59", "59", "A.", false);
        Banc b;
        b.station("F1ABC", { sept });
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        b.demarrer();
        b.main->setDureeMarque(100);
        b.main->suivreRadio(4, "SSB");
        QCOMPARE(b.c("Bande_A")->currentText(), QString("14 Mhz"));
        b.saisir("Ind_A", "f5aaa");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "29015A");
        QCOMPARE(b.messages.shown, QStringList());
        const QColor avant = b.couleur("Bande_A");
        // The operator turns the dial to 40 m.
        b.main->suivreRadio(2, "SSB");
        QCOMPARE(b.c("Bande_A")->currentText(), QString("7.0 Mhz"));
        QCOMPARE(b.couleur("Bande_A"), QColor(255, 192, 128));
        QTRY_COMPARE(b.couleur("Bande_A"), avant);
        for (const char* champ : { "Dpt_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A" })
            b.entree(champ);
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        QCOMPARE(b.messages.shown,
                 QStringList({ QString::fromUtf8("29015A Abbaye deja contactée le 01/01/15 sur 7.0 Mhz") }));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ sept }));
        // The entry is kept, for the band to be put right.
        QCOMPARE(b.focus(), b.w("Bande_A"));
        QCOMPARE(b.l("Ind_A")->text(), QString("F5AAA"));
        QCOMPARE(b.l("Ref_A")->text(), QString("29015A"));
        b.saisir("Bande_A", "14");
        QTest::mouseClick(b.w("Valide_A"), Qt::LeftButton);
        QCOMPARE(b.messages.questions, QStringList({ "Voulez vous enregistrer ces données ?" }));
        const QString quatorze
            = ligne("F5AAA", "29", "", "29015A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "59", "A.", false);
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ sept, quatorze }));
    }

    // A spot while a new QSO is typed asks first, No by default; "Non" keeps every field.
    void spotPendantUneSaisie_data()
    {
        QTest::addColumn<QString>("comment"); // how the entry was begun
        QTest::addColumn<bool>("oui");
        QTest::addColumn<bool>("question");
        QTest::newRow("nothing typed") << "" << true << false;
        QTest::newRow("typed, Non") << "typed" << false << true;
        QTest::newRow("typed, Oui") << "typed" << true << true;
        QTest::newRow("pasted by Ctrl+V, Non") << "pasted" << false << true;
        QTest::newRow("QSO shown from the list") << "shown" << true << false;
    }
    void spotPendantUneSaisie()
    {
        QFETCH(QString, comment);
        QFETCH(bool, oui);
        QFETCH(bool, question);
        Banc b;
        b.station("F1ABC", { kAvant });
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        b.demarrer();
        QString ind;
        if (comment == "typed") {
            b.saisir("Ind_A", "f5aaa");
            b.saisir("Prenom_A", "jean");
            b.saisir("Ref_A", "29015A");
            ind = "F5AAA";
        } else if (comment == "pasted") {
            QGuiApplication::clipboard()->setText("F5AAA");
            QTest::keyClick(b.l("Ind_A"), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(b.l("Ind_A")->text(), QString("F5AAA"));
            ind = "F5AAA";
        } else if (comment == "shown") {
            b.cliquer(0);
            ind = "F6OLD";
        }
        const QString prenom = b.l("Prenom_A")->text();
        const QString dpt = b.l("Dpt_A")->text();
        const QString rem = b.l("Rem_A")->text();
        b.messages.answerNext(oui);
        const bool pris = b.main->qsoDepuisSpot("Q1XYZ", "21 Mhz", "94001A", "CW");
        QCOMPARE(b.messages.questions,
                 question ? QStringList({ "Remplacer la saisie en cours par ce spot ?" }) : QStringList());
        if (question)
            QCOMPARE(b.messages.nonParDefaut, QList<bool>({ true }));
        QCOMPARE(pris, oui || !question);
        if (pris) {
            QCOMPARE(b.l("Ind_A")->text(), QString("Q1XYZ"));
            QCOMPARE(b.c("Bande_A")->currentText(), QString("21 Mhz"));
            QCOMPARE(b.c("Mode_A")->currentText(), QString("CW"));
            return;
        }
        QCOMPARE(b.l("Ind_A")->text(), ind);
        QCOMPARE(b.l("Prenom_A")->text(), prenom);
        QCOMPARE(b.l("Dpt_A")->text(), dpt);
        QCOMPARE(b.l("Rem_A")->text(), rem);
        QCOMPARE(b.c("Bande_A")->currentText(), QString("14 Mhz"));
        QCOMPARE(b.c("Mode_A")->currentText(), QString("SSB"));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAvant }));
    }

    // Quitting with an entry started or a modification open asks first, No by default.
    void quitter_data()
    {
        QTest::addColumn<QString>("etat");
        QTest::addColumn<bool>("oui");
        QTest::addColumn<bool>("question");
        QTest::newRow("entry typed, Non") << "typed" << false << true;
        QTest::newRow("entry typed, Oui") << "typed" << true << true;
        QTest::newRow("modification, Non") << "modification" << false << true;
        QTest::newRow("nothing typed") << "" << true << false;
        QTest::newRow("QSO shown") << "shown" << true << false;
        QTest::newRow("QSO saved") << "saved" << true << false;
    }
    void quitter()
    {
        QFETCH(QString, etat);
        QFETCH(bool, oui);
        QFETCH(bool, question);
        Banc b;
        b.station("F1ABC", { kAvant });
        b.demarrer();
        if (etat == "typed") {
            b.taper(b.l("Ind_A"), "f5a");
        } else if (etat == "modification") {
            b.cliquer(0, true);
        } else if (etat == "shown") {
            b.cliquer(0);
        } else if (etat == "saved") {
            nouveauQso(b, "f5aaa", "", "29015A");
            b.messages.clear();
        }
        b.messages.answerNext(oui);
        const bool ferme = b.main->close();
        QCOMPARE(b.messages.questions,
                 question ? QStringList({ QString::fromUtf8("Une saisie est en cours. Quitter quand même ?") })
                          : QStringList());
        if (question)
            QCOMPARE(b.messages.nonParDefaut, QList<bool>({ true }));
        QCOMPARE(ferme, oui || !question);
        QCOMPARE(b.main->isVisible(), !ferme);
    }

    // Fichier, Quitter answered "Non": the program goes on with the entry.
    void quitterParLeMenuNon()
    {
        Banc b;
        b.station("F1ABC", { kAvant });
        b.demarrer();
        b.taper(b.l("Ind_A"), "f5a");
        b.messages.answerNext(false);
        b.w<QAction>("Mnu_Quitter")->trigger();
        QCOMPARE(b.messages.questions,
                 QStringList({ QString::fromUtf8("Une saisie est en cours. Quitter quand même ?") }));
        QVERIFY(b.main->isVisible());
        QCOMPARE(b.l("Ind_A")->text(), QString("F5A"));
    }

    // In NUM a report given as FT8 gives it is taken as typed; any other mode keeps the RST rule.
    void reportNumerique_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("recu");
        QTest::addColumn<QString>("envoye");
        QTest::addColumn<bool>("accepte");
        QTest::newRow("NUM -12 +05") << "NUM"
                                     << "-12"
                                     << "+05" << true;
        QTest::newRow("NUM -5 +10") << "NUM"
                                    << "-5"
                                    << "+10" << true;
        QTest::newRow("NUM RST") << "NUM"
                                 << "59"
                                 << "-03" << true;
        QTest::newRow("NUM letter") << "NUM"
                                    << "-1A"
                                    << "" << false;
        QTest::newRow("SSB -12") << "SSB"
                                 << "-12"
                                 << "" << false;
        QTest::newRow("CW +05") << "CW"
                                << "+05"
                                << "" << false;
    }
    void reportNumerique()
    {
        QFETCH(QString, mode);
        QFETCH(QString, recu);
        QFETCH(QString, envoye);
        QFETCH(bool, accepte);
        Banc b;
        b.station("F1ABC", {});
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        b.demarrer();
        b.saisir("Ind_A", "dl1abc");
        b.entree("Prenom_A");
        b.saisir("Ref_A", "22001A");
        b.entree("Dpt_A");
        b.saisir("Mode_A", mode);
        b.saisir("RST_A", recu);
        if (!accepte) {
            QCOMPARE(b.messages.shown, QStringList({ "R (de RST)doit etre compris entre 0 et 5" }));
            QCOMPARE(b.focus(), b.w("RST_A"));
            return;
        }
        QCOMPARE(b.messages.shown, QStringList());
        b.saisir("RSTE_A", envoye);
        b.entree("Rem_A");
        b.entree("QSL_A");
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        QCOMPARE(b.fichierLog("F1ABC"),
                 crlf({ ligne("DL1ABC", "22", "", "22001A", "12/05/14", "14:05", mode, "14 Mhz", recu, envoye, "A.",
                              false) }));
    }

    // "DID 22012" comes without its letter: completed when one abbey fits, else its five
    // characters wait in Ref_A, selected, and nothing is said of the abbey.
    void spotSansLettre_data()
    {
        QTest::addColumn<QStringList>("liste"); // references of the abbeys list, none: no list
        QTest::addColumn<QString>("attendu");
        QTest::newRow("from the list") << QStringList({ "22001A", "22012B", "29015A" }) << "22012B";
        QTest::newRow("from the log") << QStringList() << "22012C";
        QTest::newRow("two abbeys in the list") << QStringList({ "22012A", "22012B" }) << "22012";
    }
    void spotSansLettre()
    {
        QFETCH(QStringList, liste);
        QFETCH(QString, attendu);
        const QString journal
            = ligne("F6OLD", "22", "", "22012C", "03/02/13", "09:30", "CW", "7.0 Mhz", "599", "579", "C.", true);
        Banc b;
        b.station("F1ABC", { journal });
        if (!liste.isEmpty()) {
            QStringList lignes = { "Rev 012 01/01/24" };
            for (const QString& r : liste)
                lignes << r + ";Lieu;Abbaye;x";
            b.dossier.write("Liste_Ouvrages.csv", crlf(lignes));
        }
        b.demarrer();
        QVERIFY(b.main->qsoDepuisSpot("Q1XYZ", "14 Mhz", "22012", "SSB"));
        b.entree("Ind_A");
        b.entree("Prenom_A");
        QCOMPARE(b.focus(), b.w("Ref_A"));
        QCOMPARE(b.l("Ref_A")->text(), attendu);
        QCOMPARE(b.l("Ref_A")->selectedText(), attendu);
        QCOMPARE(b.messages.shown, QStringList());
    }

    // Two QSOs saved in a row: the second does not take the first one's first name.
    void deuxQsoDeSuite()
    {
        Banc b;
        b.station("F1ABC", {});
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        b.demarrer();
        nouveauQso(b, "f5aaa", "jean", "29015A");
        // The second call sign has no first name yet: the field stays empty.
        b.saisir("Ind_A", "f6bbb");
        QCOMPARE(b.l("Prenom_A")->text(), QString());
        QCOMPARE(b.focus(), b.w("Prenom_A"));
        b.saisir("Prenom_A", "");
        b.saisir("Ref_A", "22001A");
        for (const char* champ : { "Dpt_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A", "Valide_A" })
            b.entree(champ);
        QCOMPARE(
            b.fichierLog("F1ABC"),
            crlf(
                { ligne("F5AAA", "29", "JEAN", "29015A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "59", "A.", false),
                  ligne("F6BBB", "22", "", "22001A", "12/05/14", "14:05", "SSB", "14 Mhz", "59", "59", "A.", false) }));
        QCOMPARE(b.dossier.read("Liste_Prenom.txt"), QByteArray("F5AAA        29 JEAN\r\nF6BBB        22 \r\n"));
    }

    // A paste counts as typing for every rule that asks whether an entry is under way: the
    // delete from the panel, the log's undo, a spot, quitting.
    void collerCommeTaper_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::newRow("Ctrl+V") << "Ctrl+V";
        QTest::newRow("context menu") << "menu";
    }
    void collerCommeTaper()
    {
        QFETCH(QString, comment);
        Banc b;
        b.station("F1ABC", { kAvant });
        b.demarrer();
        // Just after a save, the saved QSO stays chosen for a delete until the next entry begins.
        nouveauQso(b, "f5aaa", "", "29015A");
        const QByteArray log = b.fichierLog("F1ABC");
        QVERIFY(b.w("Annule_Saisie")->isEnabled());
        b.messages.clear();
        QGuiApplication::clipboard()->setText("F5ZZZ");
        if (comment == "Ctrl+V") {
            QTest::keyClick(b.l("Ind_A"), Qt::Key_V, Qt::ControlModifier);
        } else {
            std::unique_ptr<QMenu> menu(b.l("Ind_A")->createStandardContextMenu());
            QAction* coller = nullptr;
            const QString ctrlV = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            for (QAction* a : menu->actions()) {
                if (a->text().endsWith(QLatin1Char('\t') + ctrlV))
                    coller = a;
            }
            QVERIFY(coller);
            coller->trigger();
        }
        QCOMPARE(b.l("Ind_A")->text(), QString("F5ZZZ"));

        QTest::mouseClick(b.w("Annule_Saisie"), Qt::LeftButton);
        QCOMPARE(b.messages.questions, QStringList());
        QCOMPARE(b.messages.shown.size(), 1);
        QVERIFY(b.messages.shown.at(0).startsWith(
            QString::fromUtf8("Une saisie est en cours : aucun QSO n'a été supprimé.")));
        b.messages.clear();
        b.w<QAction>("Mnu_Annuler")->trigger();
        QCOMPARE(b.messages.shown.size(), 1);
        QVERIFY(b.messages.shown.at(0).startsWith("Un QSO est en cours de saisie"));
        b.messages.clear();
        b.messages.answerNext(false);
        QVERIFY(!b.main->qsoDepuisSpot("Q1XYZ", "21 Mhz", "94001A", "CW"));
        b.messages.answerNext(false);
        QVERIFY(!b.main->close());
        QCOMPARE(b.messages.questions,
                 QStringList({ "Remplacer la saisie en cours par ce spot ?",
                               QString::fromUtf8("Une saisie est en cours. Quitter quand même ?") }));
        QCOMPARE(b.l("Ind_A")->text(), QString("F5ZZZ"));
        QCOMPARE(b.fichierLog("F1ABC"), log);
    }

    // A paste by the middle button (the selection of X11) counts as typing too.
    void collerParLeBoutonDuMilieu()
    {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection to paste with the middle button");
        Banc b;
        b.station("F1ABC", { kAvant });
        b.demarrer();
        b.cliquer(0);
        QGuiApplication::clipboard()->setText("F5ZZZ", QClipboard::Selection);
        QTest::mouseClick(b.l("Ind_A"), Qt::MiddleButton);
        QCOMPARE(b.l("Ind_A")->text(), QString("F5ZZZ"));
        b.messages.answerNext(false);
        QVERIFY(!b.main->qsoDepuisSpot("Q1XYZ", "21 Mhz", "94001A", "CW"));
        QCOMPARE(b.messages.questions, QStringList({ "Remplacer la saisie en cours par ce spot ?" }));
    }

    // After a change of station, F2 or Enter on the list opens a QSO of the new station's log.
    void apresUnChangementDeStation_data()
    {
        QTest::addColumn<int>("touche");
        QTest::newRow("F2") << int(Qt::Key_F2);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void apresUnChangementDeStation()
    {
        QFETCH(int, touche);
        const QString x1
            = ligne("DL1XX", "22", "", "22001A", "04/04/14", "08:00", "SSB", "14 Mhz", "59", "59", "X.", false);
        const QString x2
            = ligne("DL2XX", "56", "", "56001A", "05/04/14", "08:00", "SSB", "14 Mhz", "59", "59", "Y.", false);
        Banc b;
        b.station("F1ABC", { kAvant, kApres });
        b.dossier.write("F2XYZ_DID.log", crlf({ x1, x2 }));
        b.demarrer();
        b.cliquer(0);
        QCOMPARE(b.l("Ind_A")->text(), QString("F6OLD"));
        b.w<QAction>("Mnu_New_Indicatif")->trigger();
        auto* d = b.main->findChild<QDialog*>("Station");
        QVERIFY(d);
        QTest::keyClicks(d->findChild<QLineEdit*>("New_Indicatif"), "f2xyz");
        QTest::mouseClick(d->findChild<QPushButton*>("Validation"), Qt::LeftButton);
        QCOMPARE(b.session->indicatif(), QString("F2XYZ"));
        b.liste()->setFocus();
        QTest::keyClick(b.liste(), Qt::Key(touche));
        QCOMPARE(b.w<QLabel>("Mode_Aff")->text(), QString("Modification QSO"));
        const int row = b.liste()->currentIndex().row();
        const QString choisi = row == 0 ? x1 : x2;
        QCOMPARE(b.l("Ind_A")->text(), lireChampNet(choisi, Ligne_QSO::Ind));
        entreePartout(b);
        QTest::keyClick(b.w("QSL_A"), Qt::Key_Space);
        b.entree("QSL_A");
        QTest::keyClick(b.w("Valide_A"), Qt::Key_Return);
        const QString coche = choisi.left(106) + "*";
        QCOMPARE(b.fichierLog("F2XYZ"), crlf(row == 0 ? QStringList({ coche, x2 }) : QStringList({ x1, coche })));
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ kAvant, kApres }));
    }

    // Alt and the letter of a disabled button or a switched-off menu types nothing into the field.
    void lettreDUnBoutonInactif_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("bouton");
        QTest::newRow("Alt+P Supprimer") << int(Qt::Key_P) << "Annule_Saisie";
        QTest::newRow("Alt+V Valider") << int(Qt::Key_V) << "Valide_A";
        QTest::newRow("Alt+U Outils") << int(Qt::Key_U) << "";
    }
    void lettreDUnBoutonInactif()
    {
        QFETCH(int, touche);
        QFETCH(QString, bouton);
        Banc b;
        b.station("F1ABC", {});
        b.demarrer();
        b.main->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(b.main.get()));
        b.saisir("Ind_A", "f5aaa");
        QCOMPARE(b.focus(), b.w("Prenom_A"));
        if (!bouton.isEmpty())
            QVERIFY(!b.w(bouton.toLatin1().constData())->isEnabled());
        QTest::keyClick(b.l("Prenom_A"), Qt::Key(touche), Qt::AltModifier);
        QCOMPARE(b.l("Prenom_A")->text(), QString());
        QCOMPARE(b.messages.shown, QStringList());
    }

    // Each heading of the list stands over its column's values, measured in pixels of the
    // drawn window, whatever the list's font size.
    void titresSurLeursColonnes_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("9 points") << 9;
        QTest::newRow("14 points") << 14;
    }
    void titresSurLeursColonnes()
    {
        QFETCH(int, points);
        // Every value of the first line is one word, so that each starts a run of ink.
        const QString premiere
            = ligne("F5AAA", "29", "JEAN", "29015A", "12/05/14", "14:05", "SSB", "14MHZ", "59", "57", "ABBAYE", true);
        Banc b;
        b.station("F1ABC", { premiere, kApres });
        b.demarrer();
        QFont police = b.liste()->font();
        police.setPointSize(points);
        b.liste()->setFont(police);
        b.main->resize(2400, b.main->height());
        QTRY_VERIFY(b.liste()->viewport()->width() > QFontMetrics(police).horizontalAdvance(premiere) + 100);
        QWidget* entete = b.w("Label_Liste_RIDU");
        QCOMPARE(entete->font().pointSize(), points);
        const QList<int> titres = debutsDesMots(entete, entete->rect());
        QVERIFY(titres.size() >= 13);
        const QRect rangee = b.liste()->visualRect(b.liste()->model()->index(0, 0));
        const QList<int> valeurs = debutsDesMots(b.liste()->viewport(), rangee);
        // Values: 1, F5AAA, 29, JEAN, 29015A, 12/05/14, 14:05, SSB, 14MHZ, 59, 57, ABBAYE, *. Each
        // has its heading right above (the abbey name's one character in): the nearest word of
        // the headings begins within half a character of it, and the headings come in order.
        QCOMPARE(valeurs.size(), 13);
        const int largeur = QFontMetrics(police).horizontalAdvance(QLatin1Char(' '));
        int precedent = -1;
        for (int i = 1; i < valeurs.size(); ++i) {
            const int xv
                = b.liste()->viewport()->mapTo(b.main.get(), QPoint(valeurs.at(i), 0)).x() + (i == 11 ? largeur : 0);
            int plusPres = -1;
            int ecart = INT_MAX;
            for (int j = 0; j < titres.size(); ++j) {
                const int xt = entete->mapTo(b.main.get(), QPoint(titres.at(j), 0)).x();
                if (qAbs(xt - xv) < ecart) {
                    ecart = qAbs(xt - xv);
                    plusPres = j;
                }
            }
            QVERIFY2(ecart <= largeur / 2,
                     qPrintable(QStringLiteral("value %1: the nearest heading is %2 pixels away").arg(i).arg(ecart)));
            QVERIFY(plusPres > precedent);
            precedent = plusPres;
        }
    }
};

QTEST_MAIN(TestMainGarde)
#include "tst_main_garde.moc"
