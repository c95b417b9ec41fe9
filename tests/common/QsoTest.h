/*
 * Builds a QSO for a test from a Ligne_QSO::Valeurs that starts filled in. Each text setter
 * overwrites one field through poser and returns the builder, so calls chain. ligne() formats the
 * current values with Ligne_QSO::formater, and valeurs() hands them over unformatted.
 */
#pragma once

#include "logstore/LigneQso.h"

#include <QString>

namespace vyr::test {

// A QSO for a test, every field set to an ordinary value; a test names only the fields it is
// about: QsoTest().ind("F5ABC").ref("93001A").ligne().
class QsoTest
{
public:
    QsoTest& ind(const QString& x) { return poser(m_v.ind, x); }
    QsoTest& dpt(const QString& x) { return poser(m_v.dpt, x); }
    QsoTest& prenom(const QString& x) { return poser(m_v.prenom, x); }
    QsoTest& ref(const QString& x) { return poser(m_v.ref, x); }
    QsoTest& date(const QString& x) { return poser(m_v.date, x); }
    QsoTest& heure(const QString& x) { return poser(m_v.heure, x); }
    QsoTest& mode(const QString& x) { return poser(m_v.mode, x); }
    QsoTest& bande(const QString& x) { return poser(m_v.bande, x); }
    QsoTest& rst(const QString& x) { return poser(m_v.rst, x); }
    QsoTest& rste(const QString& x) { return poser(m_v.rste, x); }
    QsoTest& rem(const QString& x) { return poser(m_v.rem, x); }
    // qsl is a bool, so it sets its field directly instead of going through poser.
    QsoTest& qsl(bool x)
    {
        m_v.qsl = x;
        return *this;
    }

    const Ligne_QSO::Valeurs& valeurs() const { return m_v; }
    // The 107-column log line.
    QString ligne() const { return Ligne_QSO::formater(m_v); }

private:
    QsoTest& poser(QString& champ, const QString& x)
    {
        champ = x;
        return *this;
    }

    // The values go to the members of Ligne_QSO::Valeurs in their declared order. Two text fields
    // start empty and qsl starts false, so a QSO is unconfirmed unless a test sets it.
    Ligne_QSO::Valeurs m_v { QStringLiteral("F1ABC"),
                             QStringLiteral("93"),
                             QString(),
                             QStringLiteral("93001A"),
                             QStringLiteral("01/01/14"),
                             QStringLiteral("10:00"),
                             QStringLiteral("SSB"),
                             QStringLiteral("14 Mhz"),
                             QStringLiteral("59"),
                             QStringLiteral("59"),
                             QString(),
                             false };
};

} // namespace vyr::test
