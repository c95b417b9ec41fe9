#include "Import_ADIF.h"

#include "FenetresListes.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"
#include "reflist/ListeOuvrages.h"

#include <QAbstractListModel>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace vyr {

using ui::bouton;
using ui::etiquette;

namespace {

// The lines of the preview, each made when the list shows it: a file of millions of records
// keeps only their outcomes, and the list asks for the few rows on screen.
class ModeleApercu : public QAbstractListModel
{
public:
    ModeleApercu(const ImportAdif::Apercu& apercu, QObject* parent)
        : QAbstractListModel(parent)
        , m_apercu(apercu)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_apercu.nombre());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_apercu.nombre())
            return {};
        return ImportAdif::ligneApercu(m_apercu.entree(index.row()));
    }

private:
    ImportAdif::Apercu m_apercu;
};

} // namespace

Import_ADIF::Import_ADIF(Session& session, LogStore& log, const QString& chemin, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_log(log)
    , m_chemin(chemin)
{
    setObjectName(QStringLiteral("Import_ADIF"));
    setWindowTitle(QStringLiteral("Importer un fichier ADIF"));

    m_fichier = etiquette(QStringLiteral("Fichier : %1").arg(QFileInfo(chemin).fileName()),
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

    m_progression = new QProgressBar(this);
    m_progression->setObjectName(QStringLiteral("Progression"));
    m_progression->setAccessibleName(QStringLiteral("Lecture du fichier ADIF"));
    m_progression->setRange(0, 1000);
    m_progression->setValue(0);
    m_progression->setFormat(QStringLiteral("Lecture… 0 %"));

    m_bilan = etiquette(QString(), QStringLiteral("Label_Bilan"), this, true);
    m_champs = etiquette(QString(), QStringLiteral("Label_Champs"), this);
    m_champs->setWordWrap(true);
    // The values come from outside: shown as plain text, never interpreted.
    for (QLabel* l : { m_fichier, m_bilan, m_champs })
        l->setTextFormat(Qt::PlainText);

    m_importer = bouton(QStringLiteral("Importer"), QStringLiteral("Importer"), this);
    auto* annuler = bouton(QStringLiteral("Annuler"), QStringLiteral("Annuler"), this);
    m_importer->setEnabled(false);
    connect(m_importer, &QPushButton::clicked, this, &Import_ADIF::importer);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &Import_ADIF::arreter);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(m_importer);
    boutons->addWidget(annuler);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(m_fichier);
    colonne->addWidget(entete);
    colonne->addWidget(m_liste, 1);
    colonne->addWidget(m_progression);
    colonne->addWidget(m_bilan);
    colonne->addWidget(m_champs);
    colonne->addLayout(boutons);
    ui::centrer(this);

    // The reading and the check run in a thread of their own; the window only follows them.
    const QStringList lignesLog = log.lignes();
    const QString cheminListe = session.chemin(kFichierListeOuvrages);
    m_lecture = QThread::create([this, lignesLog, cheminListe] {
        const TextFile::Lecture l = TextFile::lire(cheminListe);
        const bool avecListe = l.etat == TextFile::Etat::Ok && !l.lignes.isEmpty();
        const ListeOuvrages liste = avecListe ? ListeOuvrages::depuisLignes(l.lignes) : ListeOuvrages();
        m_etat = preparerFichierAdif(m_chemin, lignesLog, avecListe ? &liste : nullptr, &m_apercu, &m_message,
                                     { &m_arret, &m_pourMille });
    });
    connect(m_lecture, &QThread::finished, this, &Import_ADIF::lectureTerminee);
    m_suivi = new QTimer(this);
    m_suivi->setInterval(50);
    connect(m_suivi, &QTimer::timeout, this, [this] {
        const int p = m_pourMille.load(std::memory_order_relaxed);
        m_progression->setValue(p);
        m_progression->setFormat(QStringLiteral("Lecture… %1 %").arg(p / 10));
    });
    m_suivi->start();
    m_lecture->start();
}

Import_ADIF::~Import_ADIF()
{
    arreter();
    if (m_lecture) {
        m_lecture->wait();
        delete m_lecture;
    }
    // The outcome of a large file is hundreds of thousands of small blocks: they are freed off the
    // window's thread too, once the list no longer shows them.
    delete m_liste->model();
    QThread* liberer = QThread::create([apercu = std::move(m_apercu)]() mutable { apercu = {}; });
    QObject::connect(liberer, &QThread::finished, liberer, &QObject::deleteLater);
    liberer->start();
}

void Import_ADIF::arreter()
{
    m_arret = true;
    m_suivi->stop();
}

QString Import_ADIF::filtreFichiers()
{
    return QStringLiteral("Fichiers ADIF (*.[aA][dD][iI] *.[aA][dD][iI][fF]);;Tous les fichiers (*)");
}

void Import_ADIF::lectureTerminee()
{
    m_suivi->stop();
    if (m_arret)
        return; // "Annuler" during the reading: the window is already closed
    if (m_etat != Preparation::Prete) {
        // The file changed into something that cannot be read since it was chosen.
        m_session.messages().inform(m_message);
        reject();
        return;
    }
    m_progression->hide();
    m_fichier->setText(
        QStringLiteral("Fichier : %1 (%2 enregistrements)").arg(QFileInfo(m_chemin).fileName()).arg(m_apercu.nombre()));
    m_liste->setModel(new ModeleApercu(m_apercu, m_liste));
    m_bilan->setText(ImportAdif::bilanApercu(m_apercu));
    m_champs->setText(ImportAdif::champsNonGardes(m_apercu));
    // A file that only confirms QSOs of the log has work to do too.
    const bool aFaire = m_apercu.importes > 0 || m_apercu.confirmes > 0;
    m_importer->setEnabled(aFaire);
    m_importer->setDefault(aFaire);
    m_pret = true;
    emit apercuPret();
}

void Import_ADIF::importer()
{
    // The records are checked again when the log is no longer the one the preview checked.
    if (importerAdif(m_session, m_log, m_apercu)) {
        accept();
        return;
    }
    m_bilan->setText(QStringLiteral("Rien n'a été importé (") + ImportAdif::bilanApercu(m_apercu)
                     + QStringLiteral(")."));
}

} // namespace vyr
