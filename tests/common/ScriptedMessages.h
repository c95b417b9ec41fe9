#pragma once

#include "platform/Messages.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace vyr::test {

// Records every text shown and answers questions from a script (Yes when the script is empty).
class ScriptedMessages : public IMessages
{
public:
    void inform(const QString& text) override;
    bool ask(const QString& text, Defaut defaut = Defaut::Oui) override;

    void answerNext(bool yes) { m_answers.append(yes); }
    // Called for every message or question, after it is recorded (for example to check state).
    std::function<void(const QString&)> onShow;

    QStringList shown; // every text, messages and questions, in order
    QStringList questions; // the questions alone
    QList<Defaut> defauts; // the default button of each question, in the same order
    void clear()
    {
        shown.clear();
        questions.clear();
        defauts.clear();
        m_answers.clear();
    }

private:
    QList<bool> m_answers;
};

} // namespace vyr::test
