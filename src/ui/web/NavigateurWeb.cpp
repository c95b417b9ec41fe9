/*
 * Wraps one QWebEngineView that fills the widget with no margins. naviguer records the address and
 * emits navigationDemandee before handing the address to the engine to load.
 */
#include "NavigateurWeb.h"

#include <QVBoxLayout>
#include <QWebEngineView>

namespace vyr {

NavigateurWeb::NavigateurWeb(QWidget* parent)
    : QWidget(parent)
    , m_vue(new QWebEngineView(this))
{
    setObjectName(QStringLiteral("WebBrowser1"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_vue);
    m_vue->setAccessibleName(QStringLiteral("Page web"));
    setAccessibleName(QStringLiteral("Page web"));
}

void NavigateurWeb::naviguer(const QUrl& adresse)
{
    m_adresse = adresse;
    emit navigationDemandee(adresse);
    m_vue->load(adresse);
}

} // namespace vyr
