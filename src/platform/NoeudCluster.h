#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace vyr {

// A DX-cluster node reached over a plain TCP (telnet) connection. One connection at a time;
// connecter() drops any earlier one. perdu() comes once per connection, whether it never
// opened or broke later; fermer() ends it without perdu().
class INoeudCluster : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~INoeudCluster() override = default;

    virtual void connecter(const QString& hote, quint16 port) = 0;
    virtual void fermer() = 0;
    virtual void envoyer(const QByteArray& octets) = 0;
    // Up to `max` bytes of what has come and not yet been read.
    virtual QByteArray lire(qint64 max) = 0;
    virtual bool aLire() const = 0;

signals:
    void connecte();
    void donneesArrivees();
    // Why, for the operator (the system's words, which may be in English).
    void perdu(const QString& raison);
};

} // namespace vyr
