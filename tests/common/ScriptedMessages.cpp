/*
 * Each text goes to shown, and each question also goes to questions with its default-No flag, then
 * onShow runs. Questions take the next scripted answer, or Yes once none remain.
 */
#include "ScriptedMessages.h"

namespace vyr::test {

void ScriptedMessages::inform(const QString& text)
{
    shown.append(text);
    if (onShow)
        onShow(text);
}

bool ScriptedMessages::ask(const QString& text)
{
    return question(text, false);
}

bool ScriptedMessages::askDefaultNo(const QString& text)
{
    return question(text, true);
}

bool ScriptedMessages::question(const QString& text, bool non)
{
    shown.append(text);
    questions.append(text);
    nonParDefaut.append(non);
    if (onShow)
        onShow(text);
    return m_answers.isEmpty() ? true : m_answers.takeFirst();
}

} // namespace vyr::test
