#pragma once

#include <QString>

namespace vyr {

// Every text the program shows to the operator goes through here: a message with an OK
// button, or a question answered Yes or No. Title "VYR_DID", no icon.
class IMessages
{
public:
    // The button that Enter presses in a question. "Oui" for every question but those whose
    // hasty Yes would lose something (deleting a QSO).
    enum class Defaut { Oui, Non };

    virtual ~IMessages() = default;
    virtual void inform(const QString& text) = 0;
    // true for Yes ("Oui"), false for No ("Non").
    virtual bool ask(const QString& text, Defaut defaut = Defaut::Oui) = 0;
};

} // namespace vyr
