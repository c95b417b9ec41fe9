#include "Import_ADIF.h"

#include "FenetresListes.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "reflist/ListeOuvrages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace vyr {

using ui::bouton;
using ui::etiquette;

Import_ADIF::Import_ADIF(Session& session, LogStore& log, const QString& nomFichier, LectureAdif lecture,
                         QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_log(log)
    , m_lecture(std::move(lecture))
{
    setObjectName(QStringLiteral("Import_ADIF"));
    setWindowTitle(QStringLiteral("Importer un fichier ADIF"));

    ListeOuvrages liste;
    const bool avecListe = lireListeOuvrages(session, &liste);
    const ImportAdif::Apercu apercu = ImportAdif::preparer(m_lecture, log.lignes(), avecListe ? &liste : nullptr);

    auto* fichier
        = etiquette(QStringLiteral("Fichier : %1 (%2 enregistrements)").arg(nomFichier).arg(apercu.entrees.size()),
                    QStringLiteral("Label_Fichier"), this, true);
    auto* entete = etiquette(QStringLiteral(" Ligne  Indicatif    Ref    Date     Heure  Résultat"),
                             QStringLiteral("Label_Entete"), this);
    entete->setFont(ui::policeFixe());
    m_liste = new QListView(this);
    m_liste->setObjectName(QStringLiteral("Liste_Import"));
    m_liste->setAccessibleName(QStringLiteral("Enregistrements du fichier ADIF"));
    m_liste->setFont(ui::policeFixe());
    m_liste->setMinimumSize(1000, 320);
    m_liste->setUniformItemSizes(true); // a file of many thousand records is laid out at once
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The values come from outside: shown as plain text, never interpreted.
    m_liste->setModel(new QStringListModel(ImportAdif::lignesApercu(apercu), m_liste));

    auto* bilan = etiquette(ImportAdif::bilan(apercu), QStringLiteral("Label_Bilan"), this, true);
    auto* champs = etiquette(ImportAdif::champsNonGardes(apercu), QStringLiteral("Label_Champs"), this);
    champs->setWordWrap(true);
    for (QLabel* l : { fichier, bilan, champs })
        l->setTextFormat(Qt::PlainText);

    m_importer = bouton(QStringLiteral("Importer"), QStringLiteral("Importer"), this);
    auto* annuler = bouton(QStringLiteral("Annuler"), QStringLiteral("Annuler"), this);
    // A file that only confirms QSOs of the log has work to do too.
    const bool aFaire = apercu.importes > 0 || apercu.confirmes > 0;
    m_importer->setEnabled(aFaire);
    m_importer->setDefault(aFaire);
    connect(m_importer, &QPushButton::clicked, this, &Import_ADIF::importer);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(m_importer);
    boutons->addWidget(annuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(fichier);
    colonne->addWidget(entete);
    colonne->addWidget(m_liste, 1);
    colonne->addWidget(bilan);
    colonne->addWidget(champs);
    colonne->addLayout(boutons);
    ui::centrer(this);
}

QString Import_ADIF::filtreFichiers()
{
    return QStringLiteral("Fichiers ADIF (*.[aA][dD][iI] *.[aA][dD][iI][fF]);;Tous les fichiers (*)");
}

void Import_ADIF::importer()
{
    // The records are checked again on the log as it is when the button is pressed.
    if (importerAdif(m_session, m_log, m_lecture))
        accept();
}

} // namespace vyr
