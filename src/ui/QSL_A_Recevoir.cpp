/*
 * Builds the window that lists the unconfirmed QSOs. recharger gets the list from
 * QslARecevoir::calculer over the log's lines, and filtrer rebuilds the visible list from it each
 * time a filter field or the band changes. Ticks are kept by QSO number in m_coches, so they
 * survive refiltering. m_affiches records which entries of m_qsos are on screen, and
 * lignesAffichees, enregistrer and imprimer all work from it. Confirming passes the log lines of
 * every ticked QSO, shown or not, to confirmerLignes. A later selectionnerLigne signal from the
 * log reloads the list and clears the ticks.
 */
#include "QSL_A_Recevoir.h"

#include "FenetresListes.h"
#include "FermerParEchap.h"
#include "import/Confirmations.h"
#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"
#include "platform/qt/Impression.h"
#include "reports/Rapports.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyr {

using ui::bouton;
using ui::etiquette;

// The Qt printer is owned here. m_impression starts out pointing at it, and setImpression may
// replace it later.
QSL_A_Recevoir::QSL_A_Recevoir(LogStore& log, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_log(log)
    , m_impressionQt(std::make_unique<QtImpression>(this))
    , m_impression(m_impressionQt.get())
{
    setObjectName(QStringLiteral("QSL_A_Recevoir"));
    setWindowTitle(QStringLiteral("QSL à recevoir"));
    ui::roleFenetre(this);
    fermerParEchap(this);

    // Each filter field reruns filtrer on every keystroke, so the list follows the typing without
    // a button.
    auto champ = [this](const char* nom) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nom));
        e->setMaximumWidth(140);
        connect(e, &QLineEdit::textChanged, this, &QSL_A_Recevoir::filtrer);
        return e;
    };
    m_indicatif = champ("Filtre_Indicatif");
    m_reference = champ("Filtre_Reference");
    m_departement = champ("Filtre_Departement");
    m_bande = new QComboBox(this);
    m_bande->setObjectName(QStringLiteral("Filtre_Bande"));
    // Index 0 is "Toutes". filtrer reads that index as no band chosen, so the real bands start at
    // index 1.
    m_bande->addItem(QStringLiteral("Toutes"));
    m_bande->addItems(bandes());
    connect(m_bande, &QComboBox::currentIndexChanged, this, &QSL_A_Recevoir::filtrer);
    auto* filtres = new QFormLayout;
    filtres->addRow(QStringLiteral("&Indicatif :"), m_indicatif);
    filtres->addRow(QStringLiteral("&Référence :"), m_reference);
    filtres->addRow(QStringLiteral("&Département :"), m_departement);
    filtres->addRow(QStringLiteral("&Bande :"), m_bande);

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("Liste_QSL"));
    m_liste->setAccessibleName(QStringLiteral("QSO non confirmés"));
    m_liste->setFont(ui::policeFixe());
    m_liste->setUniformItemSizes(true);
    m_liste->setMinimumSize(1000, 360);
    // Ticks are stored by the QSO number kept in the item's UserRole data, not by row, because
    // rows change with each filter. filtrer blocks this signal while it rebuilds, so setting the
    // starting check states never reaches this handler.
    connect(m_liste, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int numero = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked)
            m_coches.insert(numero);
        else
            m_coches.remove(numero);
        m_confirmer->setEnabled(!m_coches.isEmpty());
    });
    // The header and the list share the fixed-width font, so the header's columns line up with the
    // row text.
    auto* entete = etiquette(QStringLiteral("   ") + QslARecevoir::entete(), QStringLiteral("Label_Entete"), this);
    entete->setFont(ui::policeFixe());
    m_compte = etiquette(QString(), QStringLiteral("Compt_QSL"), this);

    m_confirmer = bouton(QStringLiteral("&Confirmer les QSL cochées"), QStringLiteral("Confirmer_QSL"), this);
    auto* enregistrer = bouton(QStringLiteral("&Enregistrer"), QStringLiteral("Enregistrer"), this);
    auto* imprimer = bouton(QStringLiteral("Im&primer"), QStringLiteral("Imprimer"), this);
    auto* quitter = bouton(QStringLiteral("&Quitter"), QStringLiteral("Command1"), this);
    connect(m_confirmer, &QPushButton::clicked, this, &QSL_A_Recevoir::confirmer);
    connect(enregistrer, &QPushButton::clicked, this, &QSL_A_Recevoir::enregistrer);
    connect(imprimer, &QPushButton::clicked, this, &QSL_A_Recevoir::imprimer);
    connect(quitter, &QPushButton::clicked, this, &QWidget::close);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(m_confirmer);
    boutons->addWidget(enregistrer);
    boutons->addWidget(imprimer);
    boutons->addStretch();
    boutons->addWidget(quitter);
    auto* page = new QVBoxLayout(this);
    page->addLayout(filtres);
    page->addWidget(entete);
    page->addWidget(m_liste, 1);
    page->addWidget(m_compte);
    page->addLayout(boutons);

    // Any change of the log (this window's confirmations included) shows here at once.
    connect(&m_log, &LogStore::selectionnerLigne, this, &QSL_A_Recevoir::recharger);
    // The first load happens here. Every later load comes from the log's signal.
    recharger();
    ui::centrer(this);
}

QSL_A_Recevoir::~QSL_A_Recevoir() = default;

void QSL_A_Recevoir::setImpression(IImpression* impression)
{
    // A null argument falls back to the owned Qt printer, so m_impression is never null.
    m_impression = impression ? impression : m_impressionQt.get();
}

void QSL_A_Recevoir::recharger()
{
    // Recomputes from the whole log and then drops every tick before redrawing through filtrer.
    m_qsos = QslARecevoir::calculer(m_log.lignes());
    m_coches.clear();
    filtrer();
}

void QSL_A_Recevoir::filtrer()
{
    QslARecevoir::Filtre f;
    f.indicatif = m_indicatif->text();
    f.reference = m_reference->text();
    f.departement = m_departement->text();
    // Index 0 ("Toutes") gives an empty band string to the filter.
    f.bande = m_bande->currentIndex() > 0 ? m_bande->currentText() : QString();
    // Blocks itemChanged while items are created and checked, so the rebuild does not write to
    // m_coches.
    const QSignalBlocker bloque(m_liste);
    m_liste->clear();
    m_affiches.clear();
    // For example, if m_qsos holds 5 QSOs and garde keeps positions 1 and 3, the list gets two
    // rows and m_affiches becomes {1, 3}.
    for (int i = 0; i < m_qsos.size(); ++i) {
        const QslARecevoir::Qso& q = m_qsos.at(i);
        if (!f.garde(q))
            continue;
        auto* item = new QListWidgetItem(QslARecevoir::ligne(q), m_liste);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A QSO that was ticked before a filter hid it comes back ticked.
        item->setCheckState(m_coches.contains(q.numero) ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, q.numero);
        m_affiches.append(i);
    }
    if (m_liste->count() > 0)
        m_liste->setCurrentRow(0);
    // With the example above, this reads "2 QSO affichés sur 5 non confirmés".
    m_compte->setText(QStringLiteral("%1 QSO affichés sur %2 non confirmés").arg(m_affiches.size()).arg(m_qsos.size()));
    // The button stays enabled while any tick exists, including ticks on lines the filters hide.
    m_confirmer->setEnabled(!m_coches.isEmpty());
}

QStringList QSL_A_Recevoir::lignesAffichees() const
{
    // Rebuilds the rows from m_qsos through the positions in m_affiches, in display order, without
    // reading the widget.
    QStringList l;
    l.reserve(m_affiches.size());
    for (int i : m_affiches)
        l.append(QslARecevoir::ligne(m_qsos.at(i)));
    return l;
}

void QSL_A_Recevoir::confirmer()
{
    QStringList lignes;
    // Every ticked QSO is sent, including those the filters hide, in m_qsos order.
    for (const QslARecevoir::Qso& q : m_qsos) {
        if (m_coches.contains(q.numero))
            lignes.append(q.ligneQso);
    }
    // The log store reloads the list after the rewrite, and this window with it.
    confirmerLignes(m_log, lignes);
}

void QSL_A_Recevoir::enregistrer()
{
    Session& s = m_log.session();
    // Today's local date from the session clock is used for both the file name and the file's
    // lines.
    const QDate jour = s.horloge().nowLocal().date();
    Rapports::enregistrerListe(s, QslARecevoir::nomFichier(s.indicatif(), jour),
                               QslARecevoir::lignesFichier(s.indicatif(), jour, lignesAffichees()));
}

void QSL_A_Recevoir::imprimer()
{
    Session& s = m_log.session();
    const QDate jour = s.horloge().nowLocal().date();
    QString message;
    // Only a failure is reported. The message filled in by the printer is shown through the
    // session.
    if (m_impression->imprimer(QslARecevoir::lignesFichier(s.indicatif(), jour, lignesAffichees()), &message)
        == IImpression::Issue::Echec)
        s.messages().inform(message);
}

} // namespace vyr
