#pragma once

#include "platform/Clock.h"

namespace vyr::test {

// A clock that shows what the test sets; local time is UTC plus a fixed offset.
class FixedClock : public IClock
{
public:
    explicit FixedClock(QDateTime utc = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), Qt::UTC),
                        int localOffsetSeconds = 3600)
        : m_utc(utc)
        , m_offset(localOffsetSeconds)
    {
    }
    QDateTime nowUtc() const override { return m_utc; }
    QDateTime nowLocal() const override
    {
        QDateTime local = m_utc.addSecs(m_offset);
        return QDateTime(local.date(), local.time());
    }
    void set(const QDateTime& utc) { m_utc = utc; }
    void advance(int seconds) { m_utc = m_utc.addSecs(seconds); }

private:
    QDateTime m_utc;
    int m_offset;
};

} // namespace vyr::test
