#pragma once

#include "platform/NotificationsBureau.h"

#include <QDBusConnection>
#include <QHash>

namespace vyr {

// org.freedesktop.Notifications on a D-Bus connection (the session bus by default): Notify with
// the action "noter", captioned "Noter"; ActionInvoked brings the note's key back.
class DBusNotifications : public INotificationsBureau
{
    Q_OBJECT
public:
    explicit DBusNotifications(const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    void notifier(const QString& titre, const QString& texte, const QString& cle) override;

private slots:
    void actionInvoquee(uint id, const QString& action);
    void fermee(uint id, uint raison);

private:
    QDBusConnection m_bus;
    QHash<uint, QString> m_cles; // the notes shown, by the service's number
};

} // namespace vyr
