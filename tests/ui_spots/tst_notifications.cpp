// The alerts on the desktop: a private session bus (dbus-daemon) with a small notification
// service of the test's own; the program assembled as it runs, its spots window opened from
// the menu, so the notes go through the program's own D-Bus client.

#include "BancSpots.h"
#include "platform/Module.h"

#include <QAction>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QtTest>

using namespace vyr;
using namespace vyr::test;

namespace {

const QString kChemin = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The desktop's notification service, as small as the test needs: it keeps every note.
class ServiceNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Note
    {
        QString titre;
        QString texte;
        QStringList actions;
    };
    QList<Note> notes;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& titre, const QString& texte,
                const QStringList& actions, const QVariantMap&, int)
    {
        notes.append({ titre, texte, actions });
        return uint(notes.size());
    }
    QStringList GetCapabilities() { return { QStringLiteral("actions"), QStringLiteral("body") }; }
};

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void uneFoisParActivationEtNoter();
    void sansService();

private:
    // Opens the spots window from the menu and logs in.
    void ouvrir(BancSpots& b)
    {
        b.lancer();
        b.w<QAction>("Mnu_Spots")->trigger();
        b.fenetre = b.branchements->spots;
        QVERIFY(b.fenetre);
        b.fenetre->setSonnerie([&b] { ++b.sonneries; });
        b.f<QCheckBox>("Son")->setChecked(true);
        b.connecterAvecInvite();
    }

    QProcess m_bus;
    QString m_adresse;
};

void TestNotifications::initTestCase()
{
    // The menu opens the window as the program does, through the network module of the build.
    ModuleDiffere::ajouterDossierParDefaut(QStringLiteral(VYR_MODULES));
    // The program's session bus is this private one, never the desktop's.
    m_bus.start(QStringLiteral("dbus-daemon"),
                { QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork") });
    QVERIFY2(m_bus.waitForReadyRead(10000), "dbus-daemon did not start (scripts/install-deps.sh installs it)");
    m_adresse = QString::fromLocal8Bit(m_bus.readLine()).trimmed();
    QVERIFY(!m_adresse.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_adresse.toLocal8Bit());
}

void TestNotifications::cleanupTestCase()
{
    m_bus.terminate();
    m_bus.waitForFinished(5000);
}

// A needed spot notifies once; a repeat spot, a re-listing, the same station written another
// way do not; the abbey put aside does not; "Noter" starts the QSO in the entry panel.
void TestNotifications::uneFoisParActivationEtNoter()
{
    QDBusConnection service = QDBusConnection::connectToBus(m_adresse, QStringLiteral("service"));
    QVERIFY(service.isConnected());
    ServiceNotifications notes;
    QVERIFY(service.registerObject(kChemin, &notes, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(kInterface));

    BancSpots b;
    ouvrir(b);
    b.noeud.envoyer("DX de F5ABC:     14025.0  Q1XYZ/P      DID 94001A CW   2025Z\r\n");
    QTRY_COMPARE(notes.notes.size(), 1);
    QCOMPARE(notes.notes.first().titre, QStringLiteral("Abbaye recherchée : 94001A"));
    QCOMPARE(notes.notes.first().texte, QStringLiteral("Q1XYZ/P — 94001A — 14 Mhz — CW — Nouvelle abbaye"));
    QCOMPARE(notes.notes.first().actions, QStringList({ "noter", "Noter" }));
    QCOMPARE(b.sonneries, 1);

    // Spotted again, written otherwise, listed again by the node; then a confirmed abbey.
    b.noeud.envoyer("DX de F6ABC:     14025.5  Q1XYZ/P      DID 94001A CW   2026Z\r\n"
                    "DX de F6ABC:     14025.5  F/Q1XYZ      DID 94001A      2027Z\r\n"
                    "  14025.0  Q1XYZ/P     12-Dec-2026 2025Z DID 94001A CW              <F5ABC>\r\n"
                    "DX de F6ABC:     14250.0  Q3CD         DID 93001A      2027Z\r\n");
    QTRY_COMPARE(b.table()->model()->index(0, 0).data().toString(), QStringLiteral("20:27"));
    // The abbey put aside from its line: another station on it is silent too.
    b.table()->setCurrentIndex(b.table()->model()->index(0, ModeleSpots::Indicatif));
    b.fenetre->findChild<QAction*>(QStringLiteral("Ignorer_Abbaye"))->trigger();
    b.noeud.envoyer("DX de F6ABC:      7025.0  Q7ZZ         DID 94001A      2028Z\r\n");
    QTRY_COMPARE(b.table()->model()->rowCount(), 2);
    // Another abbey is noted; the service has had time to hear anything sent before it.
    b.noeud.envoyer("DX de F6ABC:     14030.0  Q8YY         DID 94002A SSB  2029Z\r\n");
    QTRY_COMPARE(notes.notes.size(), 2);
    QCOMPARE(notes.notes.at(1).texte, QStringLiteral("Q8YY — 94002A — 14 Mhz — SSB — Nouvelle abbaye"));

    // "Noter" on the first note: the QSO of that spot in the entry panel.
    QDBusMessage action = QDBusMessage::createSignal(kChemin, kInterface, QStringLiteral("ActionInvoked"));
    action << uint(1) << QStringLiteral("noter");
    QVERIFY(service.send(action));
    QTRY_COMPARE(b.l("Ind_A")->text(), QStringLiteral("Q1XYZ/P"));
    QCOMPARE(b.c("Bande_A")->currentText(), QStringLiteral("14 Mhz"));
    QCOMPARE(b.c("Mode_A")->currentText(), QStringLiteral("CW"));
    QVERIFY(b.f<QLabel>("Note_Notifications")->isHidden());

    service.unregisterService(kInterface);
    service.unregisterObject(kChemin);
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
}

// No notification service on the bus: the window says so once, and the bell goes on.
void TestNotifications::sansService()
{
    BancSpots b;
    ouvrir(b);
    b.noeud.envoyer("DX de F5ABC:     14025.0  Q1XYZ        DID 94001A   2025Z\r\n");
    auto* note = b.f<QLabel>("Note_Notifications");
    QTRY_VERIFY(!note->isHidden());
    QCOMPARE(note->text(),
             QStringLiteral("Aucun service de notification du bureau ne répond : les alertes se limitent au son."));
    QCOMPARE(b.sonneries, 1);
    b.horloge.advance(10);
    b.noeud.envoyer("DX de F5ABC:     14026.0  Q2AB         DID 94002A   2026Z\r\n");
    QTRY_COMPARE(b.sonneries, 2);
    QCOMPARE(b.messages.shown, QStringList());
}

QTEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
