/*
 * Drives the Recherche_Indicatif search window as an operator would, with clicks and key presses
 * on widgets found by object name, then checks results, messages, focus and the chosen option. For
 * each test, init builds a settings store in a test folder, a Session over it with scripted
 * messages and a fixed clock, a six-QSO ListeDidModel, and the window. The window's callback
 * records the rows it sends back, and cleanup tears everything down. Shown messages are read from
 * m_messages.shown, and the window's closing is seen through its QPointer turning null.
 */
#include "QsoTest.h"
#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "ui/Recherche_Indicatif.h"

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

using namespace vyr;

namespace {

// Stored QSO line with QSL set, so every result line ends with the confirmed mark.
QString qso(const QString& ind, const QString& dpt, const QString& ref, const QString& date = "05/03/14")
{
    return test::QsoTest().ind(ind).dpt(dpt).ref(ref).date(date).heure("09:07").rem("ABBAYE").qsl(true).ligne();
}

// The main list the window searches: numbers 1 to 6.
QStringList logDeTest()
{
    // Rows 0 to 5 carry numbers 1 to 6. The tests expect these numbers in results, while the
    // callback receives the zero-based row.
    return { qso("F5ABC", "93", "93001A"), qso("F4XYZ", "2a", "2A003B"),  qso("TK5F5", "38", "38001A"),
             qso("F6ZZZ", "1", "01001A"),  qso("F5ABC", "971", "97101A"), qso("ON4F5Z", "93", "93001A") };
}

} // namespace

class TestRechercheFenetre : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void ouverture();
    void recherche_data();
    void recherche();
    void controles_data();
    void controles();
    void clicsEtOptions();
    void optionChoisieDecideDuChamp();
    void listePrincipaleVide();
    void listeLueAuMomentDeLaRecherche();
    void doubleClicRetourAuLog();
    void quitter();

private:
    QLineEdit* champ(const char* nom) const { return m_fenetre->findChild<QLineEdit*>(QLatin1String(nom)); }
    QRadioButton* option(int n) const
    {
        return m_fenetre->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(n));
    }
    QListWidget* resultats() const { return m_fenetre->findChild<QListWidget*>(QStringLiteral("QSO_Effectues")); }
    // Reads the first five columns of each result, which hold the right-aligned number; a
    // six-digit number would be cut here.
    QStringList numerosTrouves() const
    {
        QStringList n;
        for (int i = 0; i < resultats()->count(); ++i)
            n << resultats()->item(i)->text().left(5);
        return n;
    }
    // Clicks the field first so it takes the focus and its option gets chosen, then types the text
    // and presses Return to start the search.
    void taper(const char* nom, const QString& texte)
    {
        QTest::mouseClick(champ(nom), Qt::LeftButton);
        QTest::keyClicks(champ(nom), texte);
        QTest::keyClick(champ(nom), Qt::Key_Return);
    }

    test::TestFolder m_donnees;
    test::TestFolder m_config;
    // The Session is given *m_reglages, so cleanup resets the session before the settings it
    // refers to.
    std::unique_ptr<SettingsStore> m_reglages;
    test::ScriptedMessages m_messages;
    test::FixedClock m_horloge;
    std::unique_ptr<Session> m_session;
    ListeDidModel m_liste;
    QList<int> m_selections;
    // The window has WA_DeleteOnClose, so this pointer becomes null once the window closes; the
    // tests wait for that, and the delete in cleanup then does nothing.
    QPointer<Recherche_Indicatif> m_fenetre;
};

void TestRechercheFenetre::init()
{
    m_reglages = std::make_unique<SettingsStore>(m_config.file(QStringLiteral("DID.ini")));
    m_session = std::make_unique<Session>(m_donnees.path(), *m_reglages, m_messages, m_horloge);
    // Cleared after the Session is built, so only messages shown during the test are compared.
    m_messages.clear();
    m_selections.clear();
    m_liste.setLignes(logDeTest());
    m_fenetre = new Recherche_Indicatif(*m_session, m_liste, [this](int row) { m_selections << row; });
    m_fenetre->setAttribute(Qt::WA_DeleteOnClose);
    m_fenetre->show();
    // The window must be active before the tests check the focus widget or send keys to it.
    QApplication::setActiveWindow(m_fenetre);
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre));
}

void TestRechercheFenetre::cleanup()
{
    delete m_fenetre;
    m_session.reset();
    m_reglages.reset();
}

void TestRechercheFenetre::ouverture()
{
    QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Rechercher un QSO"));
    QCOMPARE(m_fenetre->findChild<QLabel*>("Label_Invite")->text(), QStringLiteral("Rechercher un QSO par ..."));
    QCOMPARE(m_fenetre->findChild<QLabel*>("Label_Entete")->text(),
             QStringLiteral("   N°   Indicatif          Dpt      Date       Bande   Reference          Nom de l'Abbaye "
                            "             QSL"));
    QCOMPARE(option(1)->text(), QStringLiteral("Indicatif"));
    QCOMPARE(option(2)->text(), QStringLiteral("N° DID"));
    QCOMPARE(option(3)->text(), QStringLiteral("Dpt"));
    QVERIFY(option(1)->isChecked());
    QVERIFY(champ("Indica")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), champ("Indica"));
    QCOMPARE(resultats()->toolTip(), QStringLiteral("Double clique sur le QSO pour retour au log"));
    QCOMPARE(m_fenetre->findChild<QPushButton*>("Command1")->text(), QStringLiteral("Quitter"));
    for (const char* nom : { "Indica", "Data", "Depa" })
        QVERIFY(!champ(nom)->accessibleName().isEmpty());
    QVERIFY(!resultats()->accessibleName().isEmpty());
    QVERIFY(m_messages.shown.isEmpty());
    // Centred on the screen.
    const QPoint ecart = m_fenetre->frameGeometry().center() - m_fenetre->screen()->availableGeometry().center();
    QVERIFY2(qAbs(ecart.x()) <= 3 && qAbs(ecart.y()) <= 3,
             qPrintable(QStringLiteral("%1,%2").arg(ecart.x()).arg(ecart.y())));
}

void TestRechercheFenetre::recherche_data()
{
    QTest::addColumn<QByteArray>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("numeros");
    QTest::addColumn<QStringList>("messages");

    // Typed text is raised before matching: "f5" finds the four QSOs containing F5, and "93001a"
    // finds 93001A. A department typed as 2A is lowered to find 2a.
    QTest::newRow("part of a call sign, small letters typed")
        << QByteArray("Indica") << "f5" << QStringList { "    1", "    3", "    5", "    6" } << QStringList {};
    QTest::newRow("whole call sign") << QByteArray("Indica") << "F5ABC" << QStringList { "    1", "    5" }
                                     << QStringList {};
    QTest::newRow("exact reference") << QByteArray("Data") << "93001a" << QStringList { "    1", "    6" }
                                     << QStringList {};
    QTest::newRow("2A typed finds 2a") << QByteArray("Depa") << "2A" << QStringList { "    2" } << QStringList {};
    QTest::newRow("three-character department by its first two")
        << QByteArray("Depa") << "97" << QStringList { "    5" } << QStringList {};
    QTest::newRow("one digit alone finds nothing")
        << QByteArray("Depa") << "1" << QStringList {} << QStringList { "Pas de QSO trouvé" };
    QTest::newRow("digit and its blank") << QByteArray("Depa") << "1 " << QStringList { "    4" } << QStringList {};
    QTest::newRow("no result") << QByteArray("Indica") << "ZZ9" << QStringList {}
                               << QStringList { "Pas de QSO trouvé" };
}

void TestRechercheFenetre::recherche()
{
    QFETCH(QByteArray, champ);
    QFETCH(QString, texte);
    QFETCH(QStringList, numeros);
    QFETCH(QStringList, messages);

    // Something left in the other fields is emptied too.
    for (const char* autre : { "Indica", "Data", "Depa" }) {
        if (champ != autre)
            QTest::keyClicks(this->champ(autre), "75");
    }
    // taper clicks the tested field last, so its option is the chosen one when Return is pressed.
    taper(champ.constData(), texte);

    QCOMPARE(numerosTrouves(), numeros);
    QCOMPARE(m_messages.shown, messages);
    for (const char* nom : { "Indica", "Data", "Depa" })
        QCOMPARE(this->champ(nom)->text(), QString());
    // A search sends no row back and leaves the window open.
    QVERIFY(m_selections.isEmpty());
    QVERIFY(m_fenetre->isVisible());
}

void TestRechercheFenetre::controles_data()
{
    QTest::addColumn<QByteArray>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("resteDansLeChamp");

    // resteDansLeChamp is what the field holds after refusal. The text stays for correction,
    // raised for the reference and lowered for the department.
    QTest::newRow("call sign of 13") << QByteArray("Indica") << "F5ABCDEFGHIJK"
                                     << "12 caracteres maxi pour l'indicatif"
                                     << "F5ABCDEFGHIJK";
    QTest::newRow("call sign empty") << QByteArray("Indica") << ""
                                     << "Entrez un indicatif"
                                     << "";
    QTest::newRow("reference of 5") << QByteArray("Data") << "77001"
                                    << "6 caracteres maxi pour la référence ex: 77001A"
                                    << "77001";
    QTest::newRow("reference of 7") << QByteArray("Data") << "77001ab"
                                    << "6 caracteres maxi pour la référence ex: 77001A"
                                    << "77001AB";
    QTest::newRow("reference empty") << QByteArray("Data") << ""
                                     << "6 caracteres maxi pour la référence ex: 77001A"
                                     << "";
    QTest::newRow("department of 3, lowered") << QByteArray("Depa") << "2AB"
                                              << "2 caracteres maxi pour le département"
                                              << "2ab";
    QTest::newRow("department empty") << QByteArray("Depa") << ""
                                      << "Entrez un departement"
                                      << "";
}

void TestRechercheFenetre::controles()
{
    QFETCH(QByteArray, champ);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    QFETCH(QString, resteDansLeChamp);

    // The results of an earlier search stay while a refused field is corrected.
    taper("Indica", "F4");
    // F4 matches only F4XYZ, number 2.
    QCOMPARE(numerosTrouves(), QStringList { "    2" });

    taper(champ.constData(), texte);
    QCOMPARE(m_messages.shown, QStringList { message });
    QCOMPARE(this->champ(champ.constData())->text(), resteDansLeChamp);
    // A refused entry neither runs a search nor clears the list left by the earlier one.
    QCOMPARE(numerosTrouves(), QStringList { "    2" });
}

void TestRechercheFenetre::clicsEtOptions()
{
    // A click into a field chooses its option.
    QTest::mouseClick(champ("Depa"), Qt::LeftButton);
    QVERIFY(option(3)->isChecked());
    QTest::mouseClick(champ("Data"), Qt::LeftButton);
    QVERIFY(option(2)->isChecked());
    // A click on an option takes the operator into its field.
    QTest::mouseClick(option(1), Qt::LeftButton);
    QVERIFY(option(1)->isChecked());
    QCOMPARE(QApplication::focusWidget(), champ("Indica"));
    QTest::mouseClick(option(3), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), champ("Depa"));
    // The Tab key moves the focus and leaves the option as it was.
    QTest::keyClick(champ("Depa"), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), champ("Data"));
    QVERIFY(option(3)->isChecked());
    QVERIFY(m_messages.shown.isEmpty());
}

void TestRechercheFenetre::optionChoisieDecideDuChamp()
{
    // Option "N° DID" chosen, the reference typed, then Shift+Tab back into Indica and Enter there:
    // the call sign field passes its own check and the search runs on the reference.
    QTest::mouseClick(option(2), Qt::LeftButton);
    // keyClicks sends keys straight to Data without a click, so option 2 stays chosen.
    QTest::keyClicks(champ("Data"), "38001A");
    QTest::keyClick(champ("Data"), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), champ("Indica"));
    QTest::keyClicks(champ("Indica"), "F5");
    // Return in Indica searches on the chosen option's field, so 38001A finds only number 3 and
    // the typed F5 plays no part.
    QTest::keyClick(champ("Indica"), Qt::Key_Return);
    QCOMPARE(numerosTrouves(), QStringList { "    3" });
    QVERIFY(m_messages.shown.isEmpty());

    // The same with the reference field empty: its message and nothing else.
    QTest::keyClick(champ("Indica"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), champ("Data"));
    QTest::keyClick(champ("Data"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(champ("Indica"), "F5");
    QTest::keyClick(champ("Indica"), Qt::Key_Return);
    // The chosen option's empty field gets its empty-field message, not the length message
    // controler gives for an empty reference. The typed call sign stays, and the list left by the
    // first search is emptied.
    QCOMPARE(m_messages.shown, QStringList { "Entrez une référence" });
    QCOMPARE(champ("Indica")->text(), QStringLiteral("F5"));
    QCOMPARE(resultats()->count(), 0);
    QVERIFY(option(2)->isChecked());
}

void TestRechercheFenetre::listePrincipaleVide()
{
    // The model is emptied after the window has opened.
    m_liste.setLignes({});
    taper("Indica", "F5");
    QCOMPARE(m_messages.shown, QStringList { "Pas de QSO trouvé" });
    // The empty field of the chosen option is told as such, however long the list.
    m_messages.clear();
    QTest::mouseClick(option(2), Qt::LeftButton);
    QTest::keyClick(champ("Data"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(champ("Indica"), "F5");
    QTest::keyClick(champ("Indica"), Qt::Key_Return);
    QCOMPARE(m_messages.shown, QStringList { "Entrez une référence" });
}

void TestRechercheFenetre::listeLueAuMomentDeLaRecherche()
{
    // The model is read at each search, not copied when the window opened, so QSO 7 added
    // afterwards is found by the same search that missed it before.
    taper("Indica", "F8");
    QCOMPARE(m_messages.shown, QStringList { "Pas de QSO trouvé" });
    m_liste.setLignes(logDeTest() << qso("F8NEW", "75", "75001A"));
    taper("Indica", "F8");
    QCOMPARE(numerosTrouves(), QStringList { "    7" });
}

void TestRechercheFenetre::doubleClicRetourAuLog()
{
    taper("Data", "93001A");
    QCOMPARE(numerosTrouves(), (QStringList { "    1", "    6" }));
    // Result line of number 6, with name, time, mode and reports dropped, the remark padded and
    // the QSL mark last.
    QCOMPARE(resultats()->item(1)->text(),
             QStringLiteral("    6  ON4F5Z        93   05/03/14  14 Mhz    93001A  ABBAYE                          *"));

    QListWidgetItem* second = resultats()->item(1);
    const QPoint centre = resultats()->visualItemRect(second).center();
    // Clicks the viewport at the centre of the second item's rectangle, since the viewport is
    // where the list receives mouse events.
    QTest::mouseClick(resultats()->viewport(), Qt::LeftButton, {}, centre);
    QVERIFY(m_selections.isEmpty()); // a single click only picks the line
    QTest::mouseDClick(resultats()->viewport(), Qt::LeftButton, {}, centre);

    // Number 6 goes back as row 5, and the window closes itself. QTRY_VERIFY waits because
    // deletion through WA_DeleteOnClose is deferred to the event loop.
    QCOMPARE(m_selections, QList<int> { 5 });
    QTRY_VERIFY(m_fenetre.isNull());
}

void TestRechercheFenetre::quitter()
{
    // Quitter closes and deletes the window without sending a row or showing a message.
    QTest::mouseClick(m_fenetre->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(m_fenetre.isNull());
    QVERIFY(m_selections.isEmpty());
    QVERIFY(m_messages.shown.isEmpty());
}

QTEST_MAIN(TestRechercheFenetre)
#include "tst_recherche_fenetre.moc"
