/*
 * Shows the log entries that count toward one award title, with Save and Print. The constructor
 * reads the log once, builds m_entrees from it for the title, and shows them under a column header
 * with their count. enregistrer and imprimer reuse those same entries, the title found by
 * ListeDiplome::trouver and today's local date. Printing goes through m_impression, which points
 * at the window's own ImpressionModule unless setImpression gave another printer.
 */
#include "Liste_HF.h"

#include "FenetresListes.h"
#include "FermerParEchap.h"
#include "awards/ListeDiplome.h"
#include "logstore/Session.h"
#include "platform/qt/ImpressionModule.h"
#include "reports/Rapports.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyr {

using ui::bouton;
using ui::etiquette;

Liste_HF::Liste_HF(Session& session, const QString& titreListe, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_titre(titreListe)
    , m_impressionQt(std::make_unique<ImpressionModule>(this))
    , m_impression(m_impressionQt.get())
{
    setObjectName(QStringLiteral("Liste_HF"));
    setWindowTitle(QStringLiteral("Diplôme RIDU bande"));
    ui::roleFenetre(this);
    fermerParEchap(this);

    auto* titre = etiquette(m_titre, QStringLiteral("Label_Titre"), this, true);
    auto* compte = etiquette(QString(), QStringLiteral("Label_Compte"), this, true);
    compte->setAccessibleDescription(m_titre);
    // The log is read first: the list is built on its entries.
    QStringList lignesLog;
    // When the log cannot be read, lu is false and the list is built from whatever lignesLog
    // holds. Save and Print then stay off.
    const bool lu = Rapports::lireJournal(m_session, &lignesLog);
    m_entrees = ListeDiplome::entrees(m_titre, lignesLog);
    QListView* liste = ui::listeLignes(m_entrees, m_titre, this);
    liste->setMinimumSize(720, 360);
    auto* entete = ui::enteteColonnes(ListeDiplome::entete(), liste, this);

    auto* enregistrer = bouton(QStringLiteral("Enregistrer"), QStringLiteral("Enregistrer"), this);
    auto* imprimer = bouton(QStringLiteral("Imprimer"), QStringLiteral("Imprimer"), this);
    auto* quitter = bouton(QStringLiteral("Quitter"), QStringLiteral("Command1"), this);
    // Both buttons start off and are turned on only further down, once the log has been read and
    // the title is known.
    enregistrer->setEnabled(false);
    imprimer->setEnabled(false);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(enregistrer);
    boutons->addWidget(imprimer);
    boutons->addStretch();
    boutons->addWidget(quitter);
    auto* page = new QVBoxLayout(this);
    page->addWidget(titre);
    page->addWidget(compte);
    page->addWidget(entete);
    page->addWidget(liste, 1);
    page->addLayout(boutons);

    connect(enregistrer, &QPushButton::clicked, this, &Liste_HF::enregistrer);
    connect(imprimer, &QPushButton::clicked, this, &Liste_HF::imprimer);
    connect(quitter, &QPushButton::clicked, this, &QWidget::close);

    compte->setText(ListeDiplome::texteCompte(m_entrees.size()));
    // A title that is none of the twelve has no file name to save under.
    const bool pret = lu && ListeDiplome::trouver(m_titre);
    enregistrer->setEnabled(pret);
    imprimer->setEnabled(pret);
    ui::centrer(this);
}

Liste_HF::~Liste_HF() = default;

void Liste_HF::setImpression(IImpression* impression)
{
    // A null argument restores the window's own module. A printer given here is not owned, so it
    // must stay alive as long as Print can be clicked.
    m_impression = impression ? impression : m_impressionQt.get();
}

void Liste_HF::enregistrer()
{
    const ListeDiplome::Titre* t = ListeDiplome::trouver(m_titre);
    // The title is looked up again at each click; an unknown title does nothing, which matches its
    // disabled buttons.
    if (!t)
        return;
    // The date is read at each click, so the file name and its lines carry the day of the save in
    // local time, not the day the window opened.
    const QDate jour = m_session.horloge().nowLocal().date();
    Rapports::enregistrerListe(m_session, ListeDiplome::nomFichier(m_session.indicatif(), *t, jour),
                               ListeDiplome::lignesFichier(*t, m_session.indicatif(), jour, m_entrees));
}

void Liste_HF::imprimer()
{
    const ListeDiplome::Titre* t = ListeDiplome::trouver(m_titre);
    if (!t)
        return;
    const QDate jour = m_session.horloge().nowLocal().date();
    QString message;
    // Only a failed print is reported to the operator, with the message the printer filled in. Any
    // other outcome passes silently.
    if (m_impression->imprimer(ListeDiplome::lignesImpression(*t, m_session.indicatif(), jour, m_entrees), &message)
        == IImpression::Issue::Echec)
        m_session.messages().inform(message);
}

} // namespace vyr
