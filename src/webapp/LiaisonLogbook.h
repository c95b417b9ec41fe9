#pragma once

#include "platform/Messages.h"

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace vyr {

// The web windows' program side of the link with the logbook: lines read from standard input,
// lines written to standard output. The operator's messages go to the logbook, which shows them
// in its own message boxes.
class LiaisonLogbook : public QObject, public IMessages
{
    Q_OBJECT
public:
    explicit LiaisonLogbook(QObject* parent = nullptr);

    void envoyer(const QByteArray& ligne);
    void inform(const QString& text) override;
    // The windows here ask no question; none is ever answered yes from this side.
    bool ask(const QString& text) override;

signals:
    void montrer();
    // The logbook has closed its side (it has left): time to leave too.
    void fermee();

private:
    void lire();

    QSocketNotifier* m_notificateur;
    QByteArray m_tampon;
};

} // namespace vyr
