/*
 * Builds the standard ADIF export dialog: a file path, a button to pick another file, and the
 * digital mode written for QSOs of mode NUM. The path starts as the default name for the station's
 * call sign inside the session's folder. The mode starts as the one last saved for the station. On
 * Exporter the chosen mode is saved first, then exporterAdifStandard writes the file, and the
 * dialog closes only when that succeeds.
 */
#include "Export_ADIF_Standard.h"

#include "FenetresListes.h"
#include "export/AdifStandard.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyr {

using ui::bouton;

Export_ADIF_Standard::Export_ADIF_Standard(Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("Export_ADIF_Standard"));
    setWindowTitle(QStringLiteral("Exporter au format ADIF standard"));
    // The default picker is set here, in a public member, so a caller can replace it with its own
    // answer and skip the system dialog.
    choisirFichier = [](QWidget* p, const QString& propose) {
        return QFileDialog::getSaveFileName(p, QStringLiteral("Exporter au format ADIF standard"), propose,
                                            QStringLiteral("Fichiers ADIF (*.adi);;Tous les fichiers (*)"));
    };

    m_fichier = new QLineEdit(session.chemin(AdifStandard::nomFichierParDefaut(session.indicatif())), this);
    m_fichier->setObjectName(QStringLiteral("Fichier_ADIF"));
    m_fichier->setMinimumWidth(420);
    auto* choisir = bouton(QStringLiteral("&Choisir…"), QStringLiteral("Choisir_Fichier"), this);
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("Mode_NUM"));
    m_mode->addItems(AdifStandard::modesNumeriques());
    // The saved mode selects its entry. When it is not in the list, findText gives -1 and the
    // first mode is used.
    const int pos = m_mode->findText(session.lireStation(Reglage::ModeNumAdif));
    m_mode->setCurrentIndex(pos >= 0 ? pos : 0);

    auto* ligneFichier = new QHBoxLayout;
    ligneFichier->addWidget(m_fichier, 1);
    ligneFichier->addWidget(choisir);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("&Fichier :"), ligneFichier);
    formulaire->addRow(QStringLiteral("&Mode des QSO « NUM » :"), m_mode);
    auto* note
        = new QLabel(QStringLiteral("ADIF 3.1.4 : la référence dans SIG_INFO (SIG = DID), le département dans "
                                    "STATE, la QSL dans QSL_RCVD, le nom de l'abbaye dans COMMENT. Texte ASCII : "
                                    "les lettres accentuées sont écrites sans accent."),
                     this);
    note->setWordWrap(true);
    auto* exporter = bouton(QStringLiteral("&Exporter"), QStringLiteral("Exporter"), this);
    auto* annuler = bouton(QStringLiteral("Annuler"), QStringLiteral("Annuler"), this);
    exporter->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(exporter);
    boutons->addWidget(annuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(note);
    colonne->addLayout(boutons);

    connect(choisir, &QPushButton::clicked, this, [this] {
        // An empty answer means the picker was cancelled or is unset, and the path already shown
        // is kept.
        const QString f = choisirFichier ? choisirFichier(this, m_fichier->text()) : QString();
        if (!f.isEmpty())
            m_fichier->setText(f);
    });
    connect(exporter, &QPushButton::clicked, this, &Export_ADIF_Standard::exporter);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    ui::centrer(this);
}

void Export_ADIF_Standard::exporter()
{
    // Surrounding spaces are dropped before the path is checked or completed.
    QString chemin = m_fichier->text().trimmed();
    // A bare name goes to the data folder, beside the log.
    if (!chemin.isEmpty() && QFileInfo(chemin).isRelative())
        chemin = m_session.chemin(chemin);
    // An empty path stops here with a message. The dialog stays open and the mode is not saved.
    if (chemin.isEmpty()) {
        m_session.messages().inform(QStringLiteral("Indiquez le fichier à écrire."));
        return;
    }
    // The mode is saved for the station before the file is written, so it stays remembered even if
    // the export then fails.
    m_session.ecrireStation(Reglage::ModeNumAdif, m_mode->currentText());
    // On failure the dialog stays open for another try.
    if (exporterAdifStandard(m_session, chemin, m_mode->currentText()))
        accept();
}

} // namespace vyr
