#pragma once

#include <QObject>
#include <QString>

namespace vyr {

// The desktop's notifications: a short note beside the other windows, with one action
// ("Noter"). The real one speaks to the desktop's notification service; a desktop without one
// says so once through indisponible() and the program goes on without.
class INotificationsBureau : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~INotificationsBureau() override = default;

    // Shows the note; noter(cle) comes back when the operator chooses its action.
    virtual void notifier(const QString& titre, const QString& texte, const QString& cle) = 0;

signals:
    void noter(const QString& cle);
    // No notification service answered (the system's words, which may be in English).
    void indisponible(const QString& raison);
};

} // namespace vyr
