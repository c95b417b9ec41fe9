/*
 * Builds the dialog that lists the log's backups in the reverse of the order Sauvegardes::liste
 * gives, then shows for the selected one the QSO lines found only in the backup and those found
 * only in the current log. Each entry shows its time, its QSO count and, when the modification
 * record knows the backup, the change it came before. Selecting a row rereads both files and
 * computes the differences. Restaurer asks for confirmation, hands the backup to the log store and
 * closes only on success.
 */
#include "Restaurer_Sauvegarde.h"

#include "FenetresListes.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace vyr {

namespace {

// Builds a read-only, fixed-font view over a string model and makes it the label's buddy.
QListView* listeLignes(QStringListModel* modele, const QString& nom, QLabel* titre, QWidget* parent)
{
    auto* v = new QListView(parent);
    v->setObjectName(nom);
    v->setModel(modele);
    v->setFont(ui::policeFixe());
    v->setUniformItemSizes(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    titre->setBuddy(v);
    return v;
}

} // namespace

Restaurer_Sauvegarde::Restaurer_Sauvegarde(Session& session, LogStore& log, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_log(log)
{
    setObjectName(QStringLiteral("Restaurer_Sauvegarde"));
    setWindowTitle(QStringLiteral("Restaurer une sauvegarde"));
    // The backups and their records are read once. The list stays as it was when the dialog
    // opened.
    const Sauvegardes sauvegardes = m_log.sauvegardes();
    m_sauvegardes = sauvegardes.liste();
    std::reverse(m_sauvegardes.begin(), m_sauvegardes.end());
    // Records are looked up by backup file name when the rows are built.
    for (const Modification& m : sauvegardes.modifications())
        m_modifications.insert(m.sauvegarde, m);

    auto* vertical = new QVBoxLayout(this);
    auto* titreListe = ui::etiquette(QStringLiteral("Sauvegardes du journal « %1 » (dossier %2) :")
                                         .arg(m_session.nomLog(), QDir::toNativeSeparators(sauvegardes.dossier())),
                                     QStringLiteral("Titre_Sauvegardes"), this, true);
    titreListe->setTextFormat(Qt::PlainText);
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("Liste_Sauvegardes"));
    titreListe->setBuddy(m_liste);
    for (const Sauvegarde& s : m_sauvegardes) {
        const auto it = m_modifications.constFind(s.fichier);
        int nombre = 0;
        QString texte = moment(s);
        if (it != m_modifications.constEnd()) {
            nombre = it->nombre;
        } else {
            // A backup the record does not know (a record lost, a file put back by hand).
            QByteArray octets;
            int erreur = 0;
            // Read errors are not checked here. nombreLignes counts whatever bytes were read.
            TextFile::lireOctets(sauvegardes.chemin(s.fichier), &octets, &erreur);
            nombre = Sauvegardes::nombreLignes(octets);
        }
        // A backup known to the record with 120 lines gets "   120 QSO" followed by "   avant "
        // and its description.
        texte += QStringLiteral("   %1 QSO").arg(nombre);
        if (it != m_modifications.constEnd())
            texte += QStringLiteral("   avant ") + it->description;
        m_liste->addItem(texte);
    }
    vertical->addWidget(titreListe);
    vertical->addWidget(m_liste, 1);

    m_seulementSauvegarde = new QStringListModel(this);
    m_seulementJournal = new QStringListModel(this);
    m_titreSauvegarde = ui::etiquette(QString(), QStringLiteral("Titre_Seulement_Sauvegarde"), this);
    m_titreJournal = ui::etiquette(QString(), QStringLiteral("Titre_Seulement_Journal"), this);
    vertical->addWidget(m_titreSauvegarde);
    vertical->addWidget(
        listeLignes(m_seulementSauvegarde, QStringLiteral("Seulement_Sauvegarde"), m_titreSauvegarde, this), 1);
    vertical->addWidget(m_titreJournal);
    vertical->addWidget(listeLignes(m_seulementJournal, QStringLiteral("Seulement_Journal"), m_titreJournal, this), 1);

    auto* boutons = new QHBoxLayout;
    m_restaurer = ui::bouton(QStringLiteral("Restaurer"), QStringLiteral("Restaurer"), this);
    auto* fermer = ui::bouton(QStringLiteral("Fermer"), QStringLiteral("Fermer"), this);
    boutons->addStretch(1);
    boutons->addWidget(m_restaurer);
    boutons->addWidget(fermer);
    vertical->addLayout(boutons);
    connect(m_restaurer, &QPushButton::clicked, this, &Restaurer_Sauvegarde::restaurer);
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_liste, &QListWidget::currentRowChanged, this, &Restaurer_Sauvegarde::choisir);

    // With no backup, the first title carries the message and the second title is hidden.
    if (m_sauvegardes.isEmpty()) {
        m_titreSauvegarde->setText(
            QStringLiteral("Aucune sauvegarde du journal « %1 » n'existe encore.").arg(m_session.nomLog()));
        m_titreJournal->hide();
    }
    // choisir is also called directly, because with no backup the current row stays -1, no signal
    // fires, and the button still has to be disabled.
    m_liste->setCurrentRow(m_sauvegardes.isEmpty() ? -1 : 0);
    choisir(m_liste->currentRow());
    resize(900, 600);
}

QString Restaurer_Sauvegarde::moment(const Sauvegarde& s)
{
    // Day then time, as dd/MM/yyyy à HH:mm:ss.
    return s.moment.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ")
        + s.moment.toString(QStringLiteral("HH:mm:ss"));
}

void Restaurer_Sauvegarde::choisir(int row)
{
    // Restaurer is enabled only for a valid row. Row -1 or an out-of-range row empties both lists.
    m_restaurer->setEnabled(row >= 0 && row < m_sauvegardes.size());
    if (!m_restaurer->isEnabled()) {
        m_seulementSauvegarde->setStringList({});
        m_seulementJournal->setStringList({});
        return;
    }
    // Both files are read again on every change of selection, so the differences follow the log as
    // it is now.
    const TextFile::Lecture sauvegarde = TextFile::lire(m_log.sauvegardes().chemin(m_sauvegardes.at(row).fichier));
    const TextFile::Lecture journal = TextFile::lire(m_session.cheminLog());
    // The reason shown is the backup's if the backup failed to read, otherwise the log's.
    if (sauvegarde.etat != TextFile::Etat::Ok || journal.etat != TextFile::Etat::Ok) {
        m_titreSauvegarde->setText(
            QStringLiteral("Les différences ne peuvent pas être montrées : %1.")
                .arg(sauvegarde.etat != TextFile::Etat::Ok ? sauvegarde.raison : journal.raison));
        m_titreJournal->clear();
        m_seulementSauvegarde->setStringList({});
        m_seulementJournal->setStringList({});
        return;
    }
    const Sauvegardes::Ecarts e = Sauvegardes::ecarts(sauvegarde.lignes, journal.lignes);
    m_titreSauvegarde->setText(
        QStringLiteral("QSO de la sauvegarde absents du journal : %1").arg(e.seulementSauvegarde.size()));
    m_titreJournal->setText(
        QStringLiteral("QSO du journal absents de la sauvegarde : %1").arg(e.seulementJournal.size()));
    m_seulementSauvegarde->setStringList(e.seulementSauvegarde);
    m_seulementJournal->setStringList(e.seulementJournal);
}

void Restaurer_Sauvegarde::restaurer()
{
    const int row = m_liste->currentRow();
    // Guards against clicks when no valid backup is selected.
    if (row < 0 || row >= m_sauvegardes.size())
        return;
    const Sauvegarde& s = m_sauvegardes.at(row);
    // Nothing happens unless the operator answers yes.
    if (!m_session.messages().ask(QStringLiteral("Restaurer la sauvegarde du %1 ?\nLe journal actuel est "
                                                 "d'abord sauvegardé : cette restauration pourra être annulée.")
                                      .arg(moment(s))))
        return;
    if (m_log.restaurer(s))
        accept(); // otherwise the log store has told why, and the log is as it was
}

} // namespace vyr
