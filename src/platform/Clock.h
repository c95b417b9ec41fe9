#pragma once

#include <QDateTime>

namespace vyr {

// Now, in UTC and in the computer's local time. Tests put a fixed instant in its place.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual QDateTime nowUtc() const = 0;
    virtual QDateTime nowLocal() const = 0;
};

class SystemClock : public IClock
{
public:
    QDateTime nowUtc() const override { return QDateTime::currentDateTimeUtc(); }
    QDateTime nowLocal() const override { return QDateTime::currentDateTime(); }
};

} // namespace vyr
