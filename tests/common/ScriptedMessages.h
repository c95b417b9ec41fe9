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
    bool ask(const QString& text) override;
    bool askDefaultNo(const QString& text) override;

    void answerNext(bool yes) { m_answers.append(yes); }
    // Called for every message or question, after it is recorded (for example to check state).
    std::function<void(const QString&)> onShow;

    QStringList shown; // every text, messages and questions, in order
    QStringList questions; // the questions alone
    QList<bool> nonParDefaut; // for each question, whether No was its default button
    void clear()
    {
        shown.clear();
        questions.clear();
        nonParDefaut.clear();
        m_answers.clear();
    }

private:
    bool question(const QString& text, bool non);
    QList<bool> m_answers;
};

} // namespace vyr::test
