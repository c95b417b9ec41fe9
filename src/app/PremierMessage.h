#pragma once

#include "platform/Messages.h"

#include <cstdio>

namespace vyr {

// The start option --premier-message, to check an installed program without a screen or an
// operator: it starts as usual but shows no box; the first text it would show (on a fresh data
// folder, the first-start message) is written on standard output, every window that opens after
// it is closed at once, and the program leaves at the end of its start instead of waiting for
// the operator. Questions are answered No.
class PremierMessage : public IMessages
{
public:
    static inline const char* const kOption = "--premier-message";

    explicit PremierMessage(std::FILE* sortie = stdout);
    void inform(const QString& text) override;
    bool ask(const QString& text) override;

    // The program's exit code: 0 once a message was written, else 1 (with a word on stderr).
    int fin() const;

private:
    void ecrire(const QString& text);

    std::FILE* m_sortie;
    bool m_vu = false;
};

} // namespace vyr
