/*
 * Builds the cluster window (title, editable band list with its Afficher button, embedded browser,
 * note) and loads the stored band's page at once. Clicking Afficher first emits bandeChoisie with
 * the chosen index, then navigates. The constructor and afficherPage both go through montrerBande,
 * which asks PagesWeb for the address and either tells its error through the messages or sends the
 * browser there. The window centres itself on its first show only.
 */
#include "Cluster.h"

#include "Centrer.h"
#include "NavigateurWeb.h"
#include "platform/Messages.h"
#include "webviews/PagesWeb.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyr {

Cluster::Cluster(const QString& serveur, int bande, IMessages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_serveur(serveur)
    , m_messages(messages)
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
    // Typed text is never added to the list, so a text that is none of the choices stays unmatched
    // and indexChoisi gives -1 for it.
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

    // The band last shown for this station, and its page at once (the window is not connected
    // yet: the band is already the stored one).
    m_bande->setCurrentIndex(bande);
    // With -1 no item is chosen; emptying the edit text as well keeps indexChoisi at -1, since the
    // list holds no empty entry.
    if (bande < 0)
        m_bande->setEditText(QString());
    montrerBande();
}

int Cluster::indexChoisi() const
{
    // The match is exact and case sensitive: "All HF" gives 0, while "all hf" or "All" gives -1.
    return m_bande->findText(m_bande->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void Cluster::afficherPage()
{
    // The choice is reported before its address is checked, so a band whose address fails is still
    // sent for storing.
    emit bandeChoisie(indexChoisi());
    montrerBande();
}

void Cluster::montrerBande()
{
    const AdresseVerifiee adresse = PagesWeb::adresseCluster(m_serveur, indexChoisi());
    if (!adresse.ok()) {
        m_messages.inform(adresse.erreur);
        return;
    }
    m_navigateur->naviguer(adresse.url);
}

void Cluster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centring only the first time leaves a window the operator has moved where it is on later
    // shows.
    if (!m_centree) {
        m_centree = true;
        centrerSurEcran(this);
    }
}

} // namespace vyr
