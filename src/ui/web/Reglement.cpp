/*
 * Builds the rules window with the browser filling it and no margins, then builds the rules page
 * address from the server given. A good address is loaded at once; a bad one is told through the
 * messages and the browser is left with nothing loaded.
 */
#include "Reglement.h"

#include "Centrer.h"
#include "NavigateurWeb.h"
#include "platform/Messages.h"
#include "webviews/PagesWeb.h"

#include <QVBoxLayout>

namespace vyr {

Reglement::Reglement(const QString& serveur, IMessages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_navigateur(new NavigateurWeb(this))
{
    setObjectName(QStringLiteral("Reglement"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_navigateur);
    resize(900, 700);

    const AdresseVerifiee adresse = PagesWeb::adresseReglement(serveur);
    if (adresse.ok())
        m_navigateur->naviguer(adresse.url);
    else
        messages.inform(adresse.erreur);
}

void Reglement::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred on the first show only, so a window the operator has moved stays put.
    if (!m_centree) {
        m_centree = true;
        centrerSurEcran(this);
    }
}

} // namespace vyr
