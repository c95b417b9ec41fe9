#include "Cluster.h"

#include "Centrer.h"
#include "NavigateurWeb.h"
#include "logstore/Session.h"
#include "webviews/PagesWeb.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyr {

Cluster::Cluster(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_bande(new QComboBox(this))
    , m_afficher(new QPushButton(QStringLiteral("Afficher"), this))
    , m_navigateur(new NavigateurWeb(this))
{
    setObjectName(QStringLiteral("Cluster"));
    setWindowTitle(QStringLiteral("Cluster"));

    auto* titre = new QLabel(QStringLiteral("Cluster (DxCluster)"), this);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    auto* invite = new QLabel(QStringLiteral("Bande"), this);
    invite->setBuddy(m_bande);
    auto* note = new QLabel(QStringLiteral("Cluster remis a jour toutes les minutes"), this);

    m_bande->setObjectName(QStringLiteral("Bande_CL"));
    m_bande->setAccessibleName(QStringLiteral("Bande"));
    m_bande->setEditable(true);
    m_bande->setInsertPolicy(QComboBox::NoInsert);
    m_bande->addItems(PagesWeb::choixBandes());
    m_afficher->setObjectName(QStringLiteral("Afficher"));
    m_afficher->setAccessibleName(QStringLiteral("Afficher"));
    connect(m_afficher, &QPushButton::clicked, this, &Cluster::afficherPage);

    auto* ligne = new QHBoxLayout;
    ligne->addWidget(invite);
    ligne->addWidget(m_bande);
    ligne->addWidget(m_afficher);
    ligne->addStretch();
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(titre);
    disposition->addLayout(ligne);
    disposition->addWidget(m_navigateur, 1);
    disposition->addWidget(note);
    resize(900, 650);

    // The band last shown for this station, and its page at once.
    const int index = PagesWeb::lireBandeCluster(m_session);
    m_bande->setCurrentIndex(index);
    if (index < 0)
        m_bande->setEditText(QString());
    afficherPage();
}

int Cluster::indexChoisi() const
{
    return m_bande->findText(m_bande->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void Cluster::afficherPage()
{
    const int index = indexChoisi();
    PagesWeb::ecrireBandeCluster(m_session, index);
    const AdresseVerifiee adresse = PagesWeb::adresseCluster(m_session, index);
    if (!adresse.ok()) {
        m_session.messages().inform(adresse.erreur);
        return;
    }
    m_navigateur->naviguer(adresse.url);
}

void Cluster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_centree) {
        m_centree = true;
        centrerSurEcran(this);
    }
}

} // namespace vyr
