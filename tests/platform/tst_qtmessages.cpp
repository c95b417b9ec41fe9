// The real message boxes: title "VYR_DID", no icon, the text as given, French buttons.

#include "platform/qt/QtMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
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
};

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
    QCOMPARE(vu.boutons, QStringList{"OK"});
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
    QCOMPARE(vu.boutons, (QStringList{"Non", "Oui"}));
}

QTEST_MAIN(TestQtMessages)
#include "tst_qtmessages.moc"
