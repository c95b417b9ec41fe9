/*
 * Shows the list of contacted abbeys with their contacted and confirmed counts, and saves or
 * prints it. The constructor reads the log once and computes m_contactes, and the list, counts and
 * buttons all come from that result. Nothing reloads the log afterwards. Saving and printing both
 * use the session's callsign and today's date from the session clock.
 */
#include "Aff_Contacte.h"

#include "FenetresListes.h"
#include "FermerParEchap.h"
#include "logstore/Session.h"
#include "platform/qt/ImpressionModule.h"
#include "reports/Rapports.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyr {

using ui::bouton;
using ui::etiquette;

// m_impressionQt is declared before m_impression, so the owned printer exists when m_impression
// takes its pointer.
Aff_Contacte::Aff_Contacte(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_impressionQt(std::make_unique<ImpressionModule>(this))
    , m_impression(m_impressionQt.get())
{
    setObjectName(QStringLiteral("Aff_Contacte"));
    setWindowTitle(QStringLiteral("Abbayes et Monastères contactés et confirmés"));
    ui::roleFenetre(this);
    fermerParEchap(this);

    // The log is read first: the list is built on its lines.
    QStringList lignesLog;
    // If the log cannot be read, m_contactes keeps its default value, both counts show 0, and
    // saving and printing stay disabled.
    const bool lu = Rapports::lireJournal(m_session, &lignesLog);
    if (lu)
        m_contactes = ListeContactes::calculer(lignesLog);

    // The list view is built once from the computed lines and shows exactly what enregistrer and
    // imprimer output.
    m_liste = ui::listeLignes(m_contactes.lignes, QStringLiteral("Abbayes et Monastères contactés"), this);
    m_liste->setMinimumSize(620, 360);
    auto* entete = ui::enteteColonnes(ListeContactes::entete(), m_liste, this);

    auto* texteC
        = etiquette(QStringLiteral("Abbayes et Monastères contactés"), QStringLiteral("Label_Contactes"), this);
    auto* comptC = etiquette(QString(), QStringLiteral("Compt_C"), this);
    // The count is read as its value; the caption reaches it as buddy and description.
    comptC->setAccessibleDescription(texteC->text());
    texteC->setBuddy(comptC);
    auto* texteV
        = etiquette(QStringLiteral("Abbayes et Monastères confirmés"), QStringLiteral("Label_Confirmes"), this);
    auto* comptV = etiquette(QString(), QStringLiteral("Compt_V"), this);
    comptV->setAccessibleDescription(texteV->text());
    texteV->setBuddy(comptV);

    auto* enregistrer = bouton(QStringLiteral("Enregistrer"), QStringLiteral("Enregistrer"), this);
    auto* imprimer = bouton(QStringLiteral("Imprimer"), QStringLiteral("Imprimer"), this);
    auto* quitter = bouton(QStringLiteral("Quitter"), QStringLiteral("Command1"), this);
    // Both buttons start disabled and are enabled further down only when the log was read.
    enregistrer->setEnabled(false);
    imprimer->setEnabled(false);

    auto* comptes = new QGridLayout;
    comptes->addWidget(texteC, 0, 0);
    comptes->addWidget(comptC, 0, 1);
    comptes->addWidget(texteV, 1, 0);
    comptes->addWidget(comptV, 1, 1);
    comptes->setColumnStretch(2, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(enregistrer);
    boutons->addWidget(imprimer);
    boutons->addStretch();
    boutons->addWidget(quitter);
    auto* page = new QVBoxLayout(this);
    page->addWidget(entete);
    page->addWidget(m_liste, 1);
    page->addLayout(comptes);
    page->addLayout(boutons);

    connect(enregistrer, &QPushButton::clicked, this, &Aff_Contacte::enregistrer);
    connect(imprimer, &QPushButton::clicked, this, &Aff_Contacte::imprimer);
    connect(quitter, &QPushButton::clicked, this, &QWidget::close);

    if (lu) {
        comptC->setText(QString::number(m_contactes.qso));
        comptV->setText(QString::number(m_contactes.confirmes));
        enregistrer->setEnabled(true);
        imprimer->setEnabled(true);
    } else {
        comptC->setText(QStringLiteral("0"));
        comptV->setText(QStringLiteral("0"));
    }
    ui::centrer(this);
}

Aff_Contacte::~Aff_Contacte() = default;

void Aff_Contacte::setImpression(IImpression* impression)
{
    // A null pointer returns to the owned printer. Any other printer is only pointed to, not taken
    // over, so it must outlive its use here.
    m_impression = impression ? impression : m_impressionQt.get();
}

void Aff_Contacte::enregistrer()
{
    // The file name and the file contents both use the same day and callsign.
    const QDate jour = m_session.horloge().nowLocal().date();
    Rapports::enregistrerListe(m_session, ListeContactes::nomFichier(m_session.indicatif(), jour),
                               ListeContactes::lignesFichier(m_session.indicatif(), jour, m_contactes.lignes));
}

void Aff_Contacte::imprimer()
{
    const QDate jour = m_session.horloge().nowLocal().date();
    QString message;
    // Only the Echec outcome is reported, with the message filled in by the printer; any other
    // outcome is silent.
    if (m_impression->imprimer(ListeContactes::lignesImpression(m_session.indicatif(), jour, m_contactes.lignes),
                               &message)
        == IImpression::Issue::Echec)
        m_session.messages().inform(message);
}

} // namespace vyr
