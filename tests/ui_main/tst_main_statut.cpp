// At entry: the abbey's name from the reference list on Enter in Ref_A, and Statut_Ref telling
// what the QSO typed would bring, as the reference is typed and the band changes.
#include "Banc.h"

#include "reflist/ListeOuvrages.h"
#include "reflist/MajNoms.h"
#include "ui/ModeleSpots.h"

#include <QAccessible>

using namespace vyr;
using namespace vyr::test;

namespace {

const QString kRevision = QStringLiteral("Rev 042 15/03/24");

// 29015A's name fits in 30 characters, 29016A's takes all 30; 22001A's does not, so the log
// takes "22 " and the place.
QStringList lignesListe()
{
    return { kRevision + QStringLiteral(";liste de test"), QStringLiteral("29-015;Landévennec;Abbaye;x"),
             QStringLiteral("29-016;Relecq;Abbaye Notre-Dame du;x"),
             QStringLiteral("22-001;Saint-Méen-le-Grand;Abbaye Saint-Méen et Saint-Judicaël;x") };
}

// A new QSO in real-time entry from Ind_A up to Rem_A, by keys.
void jusquAuNom(Banc& b, const QString& ref)
{
    b.saisir("Ind_A", "f5aaa");
    b.entree("Prenom_A");
    b.saisir("Ref_A", ref);
}

void enregistrer(Banc& b)
{
    for (const char* champ : { "Dpt_A", "Mode_A", "RST_A", "RSTE_A", "Rem_A", "QSL_A", "Valide_A" })
        b.entree(champ);
}

QString nouveau(const QString& ref, const QString& rem)
{
    return ligne("F5AAA", ref.left(2), "", ref, "12/05/14", "14:05", "SSB", "14 Mhz", "59", "59", rem, false);
}

// What a screen reader reads of the label: its name is the status itself.
QString lu(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString("(rien)");
}

} // namespace

class TestMainStatut : public QObject
{
    Q_OBJECT
private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // Enter on Ref_A puts the name the refresh of the abbey names would write, caret at its
    // end; the saved line is the one that refresh would leave as it is.
    void nomDeLaListe_data()
    {
        QTest::addColumn<bool>("avecListe");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("nom"); // what Rem_A holds after Enter on Ref_A
        QTest::addColumn<bool>("commeLaMiseAJour"); // the saved line is what the refresh writes
        QTest::newRow("name from the list") << true << "29015A" << QString::fromUtf8("Abbaye de Landévennec") << true;
        QTest::newRow("name of 30 characters") << true << "29016A"
                                               << "Abbaye Notre-Dame du de Relecq" << true;
        QTest::newRow("name over 30 characters")
            << true << "22001A" << QString::fromUtf8("22 Saint-Méen-le-Grand") << true;
        QTest::newRow("another letter, same abbey of the list")
            << true << "29015B" << QString::fromUtf8("Abbaye de Landévennec") << true;
        QTest::newRow("reference not in the list") << true << "56003C"
                                                   << "C." << false;
        QTest::newRow("no list") << false << "29015A"
                                 << "A." << false;
    }
    void nomDeLaListe()
    {
        QFETCH(bool, avecListe);
        QFETCH(QString, reference);
        QFETCH(QString, nom);
        QFETCH(bool, commeLaMiseAJour);
        Banc b;
        b.station("F1ABC", {});
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        if (avecListe)
            b.dossier.write("Liste_Ouvrages.csv", crlf(lignesListe()));
        b.demarrer();
        jusquAuNom(b, reference);
        QCOMPARE(b.l("Rem_A")->text(), nom);
        QCOMPARE(b.l("Rem_A")->cursorPosition(), nom.size());
        enregistrer(b);
        QCOMPARE(b.messages.shown, QStringList({ "Voulez vous enregistrer ces données ?" }));
        const QString ecrite = nouveau(reference, nom);
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ ecrite }));
        if (commeLaMiseAJour) {
            const ListeOuvrages liste = ListeOuvrages::depuisLignes(lignesListe());
            QCOMPARE(MajNoms::ligneRenommee(nouveau(reference, reference.right(1) + "."), liste), ecrite);
        }
    }

    // The list is read once, and read again when its file changes.
    void listeRelueQuandElleChange()
    {
        Banc b;
        b.station("F1ABC", {});
        b.dossier.write("Liste_Ouvrages.csv", crlf(lignesListe()));
        b.demarrer();
        jusquAuNom(b, "29015A");
        QCOMPARE(b.l("Rem_A")->text(), QString::fromUtf8("Abbaye de Landévennec"));
        QStringList autre = lignesListe();
        autre[1] = QStringLiteral("29-015;Landevennec;Prieure;x");
        b.dossier.write("Liste_Ouvrages.csv", crlf(autre));
        b.main->Init_Saisie();
        jusquAuNom(b, "29015A");
        QCOMPARE(b.l("Rem_A")->text(), QString("Prieure de Landevennec"));
        QFile::remove(b.dossier.file("Liste_Ouvrages.csv"));
        b.main->Init_Saisie();
        jusquAuNom(b, "29015A");
        QCOMPARE(b.l("Rem_A")->text(), QString("A."));
    }

    // Keys typed into Ref_A, then the band changed by hand and by the radio: the label follows,
    // in the spots list's colours, and a screen reader reads the status.
    void statutEnTapant()
    {
        const QString confirme
            = ligne("F6OLD", "29", "", "29015A", "03/02/13", "09:30", "CW", "14 Mhz", "599", "579", "A.", true);
        const QString aConfirmer
            = ligne("F6OLD", "29", "", "29015A", "04/03/13", "10:30", "CW", "7.0 Mhz", "599", "579", "A.", false);
        Banc b;
        b.station("F1ABC", { confirme, aConfirmer });
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        b.dossier.write("Liste_Ouvrages.csv", crlf(lignesListe()));
        b.demarrer();
        auto* statut = b.w<QLabel>("Statut_Ref");
        auto fond = [&] { return statut->palette().color(QPalette::Window); };
        b.saisir("Ind_A", "f5aaa");
        b.entree("Prenom_A");
        QLineEdit* ref = b.l("Ref_A");
        b.taper(ref, "29015");
        QCOMPARE(statut->text(), QString());
        b.taper(ref, "a");
        QCOMPARE(ref->text(), QString("29015A"));
        QCOMPARE(statut->text(), QString::fromUtf8("Déjà confirmée"));
        QCOMPARE(fond(), ModeleSpots::couleur(Besoin::DejaConfirmee));
        QCOMPARE(lu(statut), statut->text());
        QCOMPARE(statut->accessibleDescription(), QString("Ce que ce QSO apporterait"));

        // The band typed by hand: "7" is 7.0 Mhz as soon as it is typed.
        QComboBox* bande = b.c("Bande_A");
        bande->setFocus();
        bande->lineEdit()->selectAll();
        b.taper(bande, "7");
        QCOMPARE(statut->text(), QString::fromUtf8("À confirmer (QSO du 04/03/13)"));
        QCOMPARE(fond(), ModeleSpots::couleur(Besoin::AConfirmer));
        QCOMPARE(lu(statut), statut->text());
        // The radio moves to 21 Mhz.
        b.main->suivreRadio(6, "CW");
        QCOMPARE(bande->currentText(), QString("21 Mhz"));
        QCOMPARE(statut->text(), QString::fromUtf8("Nouvelle bande (déjà : 7.0 Mhz, 14 Mhz)"));
        QCOMPARE(fond(), ModeleSpots::couleur(Besoin::NouvelleBande));

        // A new abbey, then one the list does not hold, by Backspace and keys.
        ref->setFocus();
        QTest::keyClick(ref, Qt::Key_Backspace);
        QCOMPARE(statut->text(), QString());
        b.taper(ref, "b");
        QCOMPARE(statut->text(), QString("Nouvelle abbaye"));
        QCOMPARE(fond(), ModeleSpots::couleur(Besoin::NouvelleAbbaye));
        ref->selectAll();
        b.taper(ref, "56003c");
        QCOMPARE(statut->text(), QString::fromUtf8("Référence inconnue de la liste (Rev 042 15/03/24)"));
        QCOMPARE(lu(statut), statut->text());
        // Nothing of the entry was changed or refused.
        QCOMPARE(b.messages.shown, QStringList());
        QCOMPARE(b.l("Rem_A")->text(), QString(" "));
        // The panel reset empties it.
        QTest::mouseClick(b.w("Efface_A"), Qt::LeftButton);
        QCOMPARE(statut->text(), QString());
    }

    // A QSO saved changes what the next one would bring.
    void statutApresEnregistrement()
    {
        Banc b;
        b.station("F1ABC", {});
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        b.demarrer();
        auto* statut = b.w<QLabel>("Statut_Ref");
        jusquAuNom(b, "29015A");
        QCOMPARE(statut->text(), QString("Nouvelle abbaye"));
        enregistrer(b);
        QCOMPARE(b.fichierLog("F1ABC"), crlf({ nouveau("29015A", "A.") }));
        b.saisir("Ind_A", "f6bbb");
        b.entree("Prenom_A");
        b.taper(b.l("Ref_A"), "29015a");
        QCOMPARE(statut->text(), QString::fromUtf8("À confirmer (QSO du 12/05/14)"));
    }

    // A rewrite of the log by another path while a reference is typed (here the log store adds
    // the same abbey on the same band): the label follows once that work is over.
    void statutApresUneReecritureDuJournal()
    {
        Banc b;
        b.station("F1ABC", {});
        b.reglages.ecrire(Reglage::BandeUtilisee, "4", "F1ABC");
        b.demarrer();
        auto* statut = b.w<QLabel>("Statut_Ref");
        b.saisir("Ind_A", "f5aaa");
        b.entree("Prenom_A");
        b.taper(b.l("Ref_A"), "29015a");
        QCOMPARE(statut->text(), QString("Nouvelle abbaye"));
        QVERIFY(b.log->Ajouter_QSO(nouveau("29015A", "A.")));
        QCOMPARE(b.l("Ref_A")->text(), QString("29015A"));
        QTRY_COMPARE(statut->text(), QString::fromUtf8("À confirmer (QSO du 12/05/14)"));
    }
};

QTEST_MAIN(TestMainStatut)
#include "tst_main_statut.moc"
