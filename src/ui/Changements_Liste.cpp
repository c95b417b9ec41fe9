/*
 * Builds a window that shows the lines of a reference-list change report under its summary, and
 * writes those same lines to a dated file on demand. The lines are copied into m_lignes when the
 * window is built. The list view and the save step both read that copy, and the window keeps no
 * reference to the ChangementsListe it was given.
 */
#include "Changements_Liste.h"

#include "FenetresListes.h"
#include "FermerParEchap.h"
#include "logstore/Session.h"
#include "platform/Clock.h"
#include "reports/Rapports.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyr {

Changements_Liste::Changements_Liste(Session& session, const ChangementsListe& changements, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_lignes(changements.lignes())
{
    setObjectName(QStringLiteral("Changements_Liste"));
    setWindowTitle(QStringLiteral("Changements de la liste des ouvrages"));
    ui::roleFenetre(this);
    fermerParEchap(this);

    auto* bilan = ui::etiquette(changements.bilan(), QStringLiteral("Bilan_Changements"), this, true);
    auto* liste = ui::listeLignes(m_lignes, QStringLiteral("Changements de la liste des ouvrages"), this);
    liste->setMinimumSize(720, 360);
    auto* enregistrer = ui::bouton(QStringLiteral("&Enregistrer"), QStringLiteral("Enregistrer"), this);
    auto* quitter = ui::bouton(QStringLiteral("&Quitter"), QStringLiteral("Command1"), this);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(enregistrer);
    boutons->addStretch();
    boutons->addWidget(quitter);
    auto* page = new QVBoxLayout(this);
    page->addWidget(bilan);
    // Stretch factor 1 gives the list all the extra height when the window grows, while the
    // summary and the buttons keep their size.
    page->addWidget(liste, 1);
    page->addLayout(boutons);

    connect(enregistrer, &QPushButton::clicked, this, &Changements_Liste::enregistrer);
    connect(quitter, &QPushButton::clicked, this, &QWidget::close);
    ui::centrer(this);
}

// The file name comes from today's local date on the session's clock, not from the system clock
// directly.
void Changements_Liste::enregistrer()
{
    Rapports::enregistrerListe(m_session, ChangementsListe::nomFichier(m_session.horloge().nowLocal().date()),
                               m_lignes);
}

} // namespace vyr
