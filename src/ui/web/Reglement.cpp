#include "Reglement.h"

#include "Centrer.h"
#include "NavigateurWeb.h"
#include "logstore/Session.h"
#include "webviews/PagesWeb.h"

#include <QVBoxLayout>

namespace vyr {

Reglement::Reglement(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_navigateur(new NavigateurWeb(this))
{
    setObjectName(QStringLiteral("Reglement"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_navigateur);
    resize(900, 700);

    const AdresseVerifiee adresse = PagesWeb::adresseReglement(session);
    if (adresse.ok())
        m_navigateur->naviguer(adresse.url);
    else
        session.messages().inform(adresse.erreur);
}

void Reglement::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_centree) {
        m_centree = true;
        centrerSurEcran(this);
    }
}

} // namespace vyr
