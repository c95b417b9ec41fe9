#pragma once

#include <QString>

namespace vyr {

// Every text the program shows to the operator goes through here: a message with an OK
// button, or a question answered Yes or No. Title "VYR_DID", no icon.
class IMessages
{
public:
    virtual ~IMessages() = default;
    virtual void inform(const QString& text) = 0;
    // true for Yes ("Oui"), false for No ("Non"). Enter answers Yes.
    virtual bool ask(const QString& text) = 0;
    // The same, with No as the button that Enter presses: for the questions whose hasty Yes
    // would lose something (deleting a QSO). Where there is no button to press, as ask().
    virtual bool askDefaultNo(const QString& text) { return ask(text); }
};

} // namespace vyr
