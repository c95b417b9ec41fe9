#pragma once

// Hamlib's rigctld playing the dummy radio on 127.0.0.1, on a port free at the start of the
// test, started and stopped by the test.

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace vyr::test {

// A port that nothing listens on now.
inline quint16 portLibre()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        qFatal("no free port");
    return s.serverPort();
}

class Rigctld
{
public:
    ~Rigctld() { arreter(); }

    // True once rigctld accepts connections.
    bool demarrer(quint16 port)
    {
        m_port = port;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("rigctld"),
                        { QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"), QStringLiteral("127.0.0.1"),
                          QStringLiteral("-t"), QString::number(port) });
        if (!m_process.waitForStarted(5000))
            return false;
        for (int essai = 0; essai < 100; ++essai) {
            QTcpSocket sonde;
            sonde.connectToHost(QHostAddress::LocalHost, port);
            if (sonde.waitForConnected(100))
                return true;
            QTest::qWait(50);
        }
        return false;
    }
    void arreter()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    quint16 port() const { return m_port; }
    QString adresse() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace vyr::test
