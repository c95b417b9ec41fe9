/*
 * Shows desktop notifications through the freedesktop Notifications service on D-Bus and maps each
 * note's id to the caller's key. The constructor subscribes to ActionInvoked and
 * NotificationClosed. notifier sends Notify asynchronously and stores id→key when the reply
 * arrives. actionInvoquee turns a matching "noter" action into noter(key), and fermee forgets the
 * id.
 */
#include "DBusNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace vyr {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kChemin = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kActionNoter = QStringLiteral("noter");
// A service that does not answer within this wait counts as absent.
constexpr int kAttenteMs = 5000;

} // namespace

DBusNotifications::DBusNotifications(const QDBusConnection& bus, QObject* parent)
    : INotificationsBureau(parent)
    , m_bus(bus)
{
    m_bus.connect(kService, kChemin, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoquee(uint, QString)));
    m_bus.connect(kService, kChemin, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(fermee(uint, uint)));
}

void DBusNotifications::notifier(const QString& titre, const QString& texte, const QString& cle)
{
    if (!m_bus.isConnected()) {
        emit indisponible(m_bus.lastError().message());
        return;
    }
    QDBusMessage appel = QDBusMessage::createMethodCall(kService, kChemin, kInterface, QStringLiteral("Notify"));
    // Per the Notify signature: app name, replaces id 0 (a new note), icon, summary, body, actions
    // as identifier/caption pairs, hints, and expiry -1 (the server's default).
    appel << QStringLiteral("VYR_DID") << uint(0) << QStringLiteral("vyr_did") << titre << texte
          << QStringList({ kActionNoter, QStringLiteral("Noter") })
          << QVariantMap({ { QStringLiteral("desktop-entry"), QStringLiteral("vyr_did") } }) << int(-1);
    // The watcher is a child of this object, and a service that never answers is ended by the 5000
    // ms timeout.
    auto* attente = new QDBusPendingCallWatcher(m_bus.asyncCall(appel, kAttenteMs), this);
    connect(attente, &QDBusPendingCallWatcher::finished, this, [this, attente, cle] {
        attente->deleteLater();
        // An action that comes before this reply is stored finds no id in m_cles and is ignored.
        const QDBusPendingReply<uint> reponse = *attente;
        if (reponse.isError())
            emit indisponible(reponse.error().message());
        else
            m_cles.insert(reponse.value(), cle);
    });
}

void DBusNotifications::actionInvoquee(uint id, const QString& action)
{
    const auto it = m_cles.constFind(id);
    // Notes of other programs carry ids absent from m_cles, so their actions are ignored.
    if (it != m_cles.cend() && action == kActionNoter)
        emit noter(*it);
}

void DBusNotifications::fermee(uint id, uint)
{
    m_cles.remove(id);
}

} // namespace vyr
