/*
 * Shows a dialog that previews what each record of an ADIF confirmation file would do to the log,
 * then applies it. The requests are worked out once from the file. calculer matches them against
 * the log with the chosen time window, stores the result in m_apercu and hands the list model a
 * pointer to it. The model formats each row only when the view asks for it. Every change to the
 * minutes recomputes the preview, and confirmer passes the stored preview to confirmerAdif so the
 * matching is reused while the log has not changed.
 */
#include "Confirmations_ADIF.h"

#include "FenetresListes.h"
#include "logstore/LogStore.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vyr {

using ui::bouton;
using ui::etiquette;

// The preview's lines, each written when the list shows it: a file of many records costs no
// more than the rows on screen.
class ModeleApercu : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    // The reset around the pointer change makes the view drop its cached row count and indexes
    // before it reads the new preview. The model never owns the preview it points to.
    void montrer(const Confirmations::Apercu* apercu)
    {
        beginResetModel();
        m_apercu = apercu;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A list model has rows only at the root, and with no preview set the list is empty.
        return parent.isValid() || !m_apercu ? 0 : static_cast<int>(m_apercu->entrees.size());
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        // Rows at or beyond the current count are refused. This also covers a null preview, since
        // rowCount is then 0.
        if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return Confirmations::ligneApercu(m_apercu->entrees.at(index.row()));
    }

private:
    const Confirmations::Apercu* m_apercu = nullptr;
};

// Delegates to the main constructor after turning the parsed file into one request per record.
Confirmations_ADIF::Confirmations_ADIF(LogStore& log, const QString& nomFichier, const LectureAdif& lecture,
                                       QWidget* parent)
    : Confirmations_ADIF(log, nomFichier, Confirmations::demandes(lecture), parent)
{
}

Confirmations_ADIF::Confirmations_ADIF(LogStore& log, const QString& nomFichier, QList<Confirmations::Demande> demandes,
                                       QWidget* parent)
    : QDialog(parent)
    , m_log(log)
    , m_demandes(std::move(demandes))
{
    setObjectName(QStringLiteral("Confirmations_ADIF"));
    setWindowTitle(QStringLiteral("Importer des confirmations ADIF"));

    auto* fichier
        = etiquette(QStringLiteral("Fichier : %1 (%2 enregistrements)").arg(nomFichier).arg(m_demandes.size()),
                    QStringLiteral("Label_Fichier"), this, true);
    auto* texteFenetre
        = etiquette(QStringLiteral("Écart &maximal entre les heures :"), QStringLiteral("Label_Fenetre"), this);
    m_fenetre = new QSpinBox(this);
    m_fenetre->setObjectName(QStringLiteral("Fenetre_Minutes"));
    // The allowed gap between the two times runs from 0 to 1440 minutes, a full day.
    m_fenetre->setRange(0, 1440);
    m_fenetre->setValue(Confirmations::kFenetreParDefaut);
    m_fenetre->setSuffix(QStringLiteral(" min"));
    texteFenetre->setBuddy(m_fenetre);
    auto* entete = etiquette(QStringLiteral(" Ligne  Indicatif    Bande   Date     Heure Reçue par    Résultat"),
                             QStringLiteral("Label_Entete"), this);
    entete->setFont(ui::policeFixe());
    auto* liste = new QListView(this);
    liste->setObjectName(QStringLiteral("Liste_Confirmations"));
    liste->setAccessibleName(QStringLiteral("Enregistrements du fichier ADIF"));
    liste->setFont(ui::policeFixe());
    liste->setMinimumSize(1000, 320);
    // With uniform sizes the view measures one row instead of every record of a large file.
    liste->setUniformItemSizes(true);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_modele = new ModeleApercu(liste);
    liste->setModel(m_modele);
    m_bilan = etiquette(QString(), QStringLiteral("Label_Bilan"), this, true);
    // Plain text, so a file name or summary holding angle brackets is never read as rich text.
    for (QLabel* l : { fichier, m_bilan })
        l->setTextFormat(Qt::PlainText);

    m_confirmer = bouton(QStringLiteral("Confirmer"), QStringLiteral("Confirmer"), this);
    auto* annuler = bouton(QStringLiteral("Annuler"), QStringLiteral("Annuler"), this);
    connect(m_confirmer, &QPushButton::clicked, this, &Confirmations_ADIF::confirmer);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Each step of the spin box recomputes the whole preview.
    connect(m_fenetre, &QSpinBox::valueChanged, this, &Confirmations_ADIF::calculer);

    auto* ligneFenetre = new QHBoxLayout;
    ligneFenetre->addWidget(texteFenetre);
    ligneFenetre->addWidget(m_fenetre);
    ligneFenetre->addStretch(1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(m_confirmer);
    boutons->addWidget(annuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(fichier);
    colonne->addLayout(ligneFenetre);
    colonne->addWidget(entete);
    colonne->addWidget(liste, 1);
    colonne->addWidget(m_bilan);
    colonne->addLayout(boutons);
    // The first preview is computed before the dialog shows, which also sets the starting state of
    // the Confirmer button.
    calculer();
    ui::centrer(this);
}

void Confirmations_ADIF::calculer()
{
    // The model is detached before m_apercu is replaced, because its pointer targets
    // m_apercu.apercu. The view must not read that object while the assignment rewrites it.
    m_modele->montrer(nullptr);
    m_apercu = preparerApercu(m_log, m_demandes, m_fenetre->value());
    const Confirmations::Apercu& a = m_apercu.apercu;
    // The values come from outside: shown as plain text, never interpreted.
    m_modele->montrer(&a);
    m_bilan->setText(Confirmations::bilan(a));
    // Confirmer is enabled and made the default only when at least one record would confirm a QSO.
    // With zero confirmations, Enter does not trigger it.
    m_confirmer->setEnabled(a.confirmes > 0);
    m_confirmer->setDefault(a.confirmes > 0);
}

// The dialog closes with accept only when confirmerAdif reports success; otherwise it stays open.
void Confirmations_ADIF::confirmer()
{
    // The preview's matching while the log is the one it was made on; matched again otherwise.
    if (confirmerAdif(m_log, m_demandes, m_fenetre->value(), nullptr, &m_apercu))
        accept();
}

} // namespace vyr
