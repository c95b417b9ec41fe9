#include "ScriptedMessages.h"

namespace vyr::test {

void ScriptedMessages::inform(const QString& text)
{
    shown.append(text);
    if (onShow)
        onShow(text);
}

bool ScriptedMessages::ask(const QString& text, Defaut defaut)
{
    shown.append(text);
    questions.append(text);
    defauts.append(defaut);
    if (onShow)
        onShow(text);
    return m_answers.isEmpty() ? true : m_answers.takeFirst();
}

} // namespace vyr::test
