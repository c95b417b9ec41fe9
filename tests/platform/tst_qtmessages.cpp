// The real message boxes: title "VYR_DID", no icon, the text as given, French buttons.

#include "platform/qt/QtMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace vyr;

namespace {

struct Vu
{
    QString titre, texte;
    QMessageBox::Icon icone = QMessageBox::Information;
    QStringList boutons;
    QString parDefaut;
    int largeur = 0;
};

// The title bar needs the title in bold and, beside it, the window's icon (32 pixels) and
// the three buttons of a Windows title bar (46 pixels each).
int largeurBarreDeTitre()
{
    QFont titre = QApplication::font();
    titre.setBold(true);
    return QFontMetrics(titre).horizontalAdvance(QStringLiteral("VYR_DID")) + 32 + 3 * 46;
}

// When the box is up: note what it shows, then press Enter (the default button answers).
void entree(Vu* vu)
{
    QTimer::singleShot(0, [vu] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        vu->titre = box->windowTitle();
        vu->parDefaut = box->defaultButton() ? box->defaultButton()->text().remove('&') : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
}

// When the box is up: note what it shows, then press the button whose text is given.
void repondre(Vu* vu, const QString& bouton)
{
    QTimer::singleShot(0, [vu, bouton] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        vu->titre = box->windowTitle();
        vu->texte = box->text();
        vu->icone = box->icon();
        vu->largeur = box->width();
        for (QAbstractButton* b : box->buttons())
            vu->boutons << b->text().remove('&');
        for (QAbstractButton* b : box->buttons()) {
            if (b->text().remove('&') == bouton)
                b->click();
        }
    });
}

} // namespace

class TestQtMessages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void information();
    void question_data();
    void question();
    void boutonParDefaut_data();
    void boutonParDefaut();
    void largeurDuTitre_data();
    void largeurDuTitre();

private:
    QTranslator m_francais;
};

void TestQtMessages::initTestCase()
{
    QVERIFY(m_francais.load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QApplication::installTranslator(&m_francais);
}

void TestQtMessages::information()
{
    QtMessages messages;
    Vu vu;
    repondre(&vu, "OK");
    messages.inform("\nPremiere installation, vous devez entrer votre Indicatif\n\n");
    QCOMPARE(vu.titre, QStringLiteral("VYR_DID"));
    QCOMPARE(vu.texte, QStringLiteral("\nPremiere installation, vous devez entrer votre Indicatif\n\n"));
    QCOMPARE(vu.icone, QMessageBox::NoIcon);
    QCOMPARE(vu.boutons, QStringList { "OK" });
}

void TestQtMessages::question_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<bool>("reponse");
    QTest::newRow("Oui") << "Oui" << true;
    QTest::newRow("Non") << "Non" << false;
}

void TestQtMessages::question()
{
    QFETCH(QString, bouton);
    QFETCH(bool, reponse);
    QtMessages messages;
    Vu vu;
    repondre(&vu, bouton);
    QCOMPARE(messages.ask(QString::fromUtf8("Voulez vous enregistrer ces données ?")), reponse);
    QCOMPARE(vu.titre, QStringLiteral("VYR_DID"));
    QCOMPARE(vu.icone, QMessageBox::NoIcon);
    vu.boutons.sort();
    QCOMPARE(vu.boutons, (QStringList { "Non", "Oui" }));
}

// Enter answers with the default button: "Oui" unless the question asks for "Non".
void TestQtMessages::boutonParDefaut_data()
{
    QTest::addColumn<bool>("nonParDefaut");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<bool>("reponse");
    QTest::newRow("Oui") << false << "Oui" << true;
    QTest::newRow("Non for a deletion") << true << "Non" << false;
}

void TestQtMessages::boutonParDefaut()
{
    QFETCH(bool, nonParDefaut);
    QFETCH(QString, bouton);
    QFETCH(bool, reponse);
    QtMessages messages;
    Vu vu;
    entree(&vu);
    const QString question = QStringLiteral("Voulez vous Supprimer ce QSO ?");
    const bool oui = nonParDefaut ? messages.askDefaultNo(question) : messages.ask(question);
    QCOMPARE(vu.titre, QStringLiteral("VYR_DID"));
    QCOMPARE(vu.parDefaut, bouton);
    QCOMPARE(oui, reponse);
}

// However short the text, the box is wide enough for its title bar to show "VYR_DID" whole.
void TestQtMessages::largeurDuTitre_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("texte");
    QTest::newRow("message of one character") << false << "1";
    QTest::newRow("message") << false << QString::fromUtf8("Erreur N° 70");
    QTest::newRow("question") << true << "Oui ?";
}

void TestQtMessages::largeurDuTitre()
{
    QFETCH(bool, question);
    QFETCH(QString, texte);
    QtMessages messages;
    Vu vu;
    repondre(&vu, question ? "Non" : "OK");
    if (question)
        messages.ask(texte);
    else
        messages.inform(texte);
    QCOMPARE(vu.texte, texte);
    QVERIFY2(vu.largeur >= largeurBarreDeTitre(),
             qPrintable(QStringLiteral("%1 < %2").arg(vu.largeur).arg(largeurBarreDeTitre())));
}

QTEST_MAIN(TestQtMessages)
#include "tst_qtmessages.moc"
