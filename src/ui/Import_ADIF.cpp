#include "Import_ADIF.h"

#include "FenetresListes.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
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

// The messages of the write, given off the window's thread, shown by the window once it is done.
class MessagesGardes : public IMessages
{
public:
    void inform(const QString& texte) override { textes.append(texte); }
    // No question can be answered off the window's thread: the write asks none, and "Non"
    // (nothing done) would be the safe answer.
    bool ask(const QString& texte) override
    {
        textes.append(texte);
        return false;
    }
    QStringList textes;
};

} // namespace

// The write's own session: the same folder, station and clock, its messages kept. It reads no
// setting (the log, its backups and the first-name list are all it touches), hence a store of
// no file.
struct Import_ADIF::Ecriture
{
    explicit Ecriture(Session& fenetre)
        : session(fenetre.dossier(), reglages, messages, fenetre.horloge())
        , ouvrier(session)
    {
        session.setIndicatif(fenetre.indicatif());
    }
    MessagesGardes messages;
    SettingsStore reglages { QString() };
    Session session;
    LogStore ouvrier; // the log written by the worker, adopted by the window's store
    bool ecrit = false; // the log was rewritten
    bool importe = false; // importerAdif's outcome
};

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
    m_annuler = annuler;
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
    if (m_ecrire) {
        // The log is written whole before anything goes.
        m_ecrire->wait();
        delete m_ecrire;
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

void Import_ADIF::reject()
{
    if (m_ecrire)
        return;
    QDialog::reject();
}

void Import_ADIF::importer()
{
    if (m_ecrire)
        return;
    // The log of a large file takes a while to build and write: that runs off the window's thread,
    // through a store of its own whose messages are kept; the window's store takes the new log
    // once it is on disk. The preview is modal: nothing else changes the log meanwhile, and
    // its buttons are off.
    m_importer->setEnabled(false);
    m_annuler->setEnabled(false);
    m_progression->setRange(0, 0);
    m_progression->setFormat(QStringLiteral("Écriture du journal…"));
    m_progression->setAccessibleName(QStringLiteral("Écriture du journal"));
    m_progression->show();
    m_ecriture = std::make_unique<Ecriture>(m_session);
    Ecriture* e = m_ecriture.get();
    e->ouvrier.connaitreComme(m_log);
    connect(
        &e->ouvrier, &LogStore::selectionnerLigne, &e->ouvrier, [e] { e->ecrit = true; }, Qt::DirectConnection);
    m_ecrire = QThread::create([this, e] {
        // The records are checked again when the log is no longer the one the preview checked.
        e->importe = importerAdif(e->session, e->ouvrier, m_apercu);
    });
    connect(m_ecrire, &QThread::finished, this, &Import_ADIF::ecritureTerminee);
    m_ecrire->start();
}

void Import_ADIF::ecritureTerminee()
{
    m_ecrire->wait();
    delete m_ecrire;
    m_ecrire = nullptr;
    const std::unique_ptr<Ecriture> e = std::move(m_ecriture);
    if (e->ecrit)
        m_log.adopter(e->ouvrier);
    for (const QString& texte : e->messages.textes)
        m_session.messages().inform(texte);
    m_progression->hide();
    m_progression->setRange(0, 1000);
    if (e->importe) {
        accept();
        return;
    }
    m_annuler->setEnabled(true);
    m_importer->setEnabled(true);
    m_bilan->setText(QStringLiteral("Rien n'a été importé (") + ImportAdif::bilanApercu(m_apercu)
                     + QStringLiteral(")."));
}

} // namespace vyr
