#include "RadioControleur.h"

#include "RadioBandeMode.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <optional>

namespace vyr {

namespace {
constexpr unsigned long kAttenteFin = 2000; // ms given to a call under way when the program ends
}

// Lives on the radio's thread; everything it does with the radio runs there, one call after
// the other. The window thread only hands it a configuration and a tuning under the lock.
class Sondeur : public QObject
{
public:
    Sondeur(const IRadios& radios, RadioControleur* controleur)
        : m_radios(radios)
        , m_controleur(controleur)
    {
    }

    struct Accord
    {
        qint64 hz;
        QString mode;
    };

    // Window thread.
    void configurer(int generation, bool actif, const ConfigRadio& config, int sondage)
    {
        {
            QMutexLocker verrou(&m_verrou);
            m_generation = generation;
            m_actif = actif;
            m_config = config;
            m_sondage = sondage;
            m_accord.reset();
        }
        reveiller();
    }
    void demanderAccord(const Accord& accord)
    {
        {
            QMutexLocker verrou(&m_verrou);
            m_accord = accord; // replaces a tuning not yet sent
        }
        reveiller();
    }
    // At most one wake-up waits in the thread's queue, however often it is asked for.
    void reveiller()
    {
        if (m_reveilEnAttente.exchange(true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_reveilEnAttente = false;
                cycle();
            },
            Qt::QueuedConnection);
    }

    // Window thread: the controller is going; nothing more is sent to it.
    void abandonner()
    {
        QMutexLocker verrou(&m_verrou);
        m_abandonne = true;
    }

    // Radio thread: closes the radio and stops the timer, which belongs to this thread.
    void fermer()
    {
        m_radio.reset();
        delete m_minuterie;
        m_minuterie = nullptr;
    }

private:
    void cycle()
    {
        if (!m_minuterie) {
            m_minuterie = new QTimer(this);
            m_minuterie->setSingleShot(true);
            connect(m_minuterie, &QTimer::timeout, this, [this] { cycle(); });
        }
        m_minuterie->stop();
        int generation = 0;
        bool actif = false;
        ConfigRadio config;
        std::optional<Accord> accord;
        int sondage = 1000;
        {
            QMutexLocker verrou(&m_verrou);
            if (m_abandonne)
                return;
            generation = m_generation;
            actif = m_actif;
            config = m_config;
            accord.swap(m_accord);
            sondage = m_sondage;
        }
        if (generation != m_generationOuverte) {
            m_radio.reset();
            m_generationOuverte = generation;
        }
        if (!actif) {
            m_radio.reset();
            return; // until the next configuration
        }
        QString erreur;
        LectureRadio lecture;
        bool ok = true;
        if (!m_radio) {
            m_radio = m_radios.creer(config);
            ok = m_radio->ouvrir(&erreur);
        }
        if (ok && accord) {
            // A tuning the radio refuses leaves it where it was; the reading below shows where.
            QString refus;
            m_radio->accorder(accord->hz, accord->mode, &refus);
        }
        if (ok) {
            QString erreurLecture;
            ok = m_radio->lire(&lecture, &erreurLecture);
            if (!ok)
                erreur = erreurLecture;
        }
        if (!ok)
            m_radio.reset(); // opened again at the next turn: the radio may come back
        QMutexLocker verrou(&m_verrou);
        if (m_abandonne)
            return;
        QMetaObject::invokeMethod(
            m_controleur,
            [c = m_controleur, generation, ok, lecture, erreur] { c->recevoir(generation, ok, lecture, erreur); },
            Qt::QueuedConnection);
        m_minuterie->start(sondage);
    }

    const IRadios& m_radios;
    RadioControleur* m_controleur;

    QMutex m_verrou;
    int m_generation = 0;
    bool m_actif = false;
    ConfigRadio m_config;
    int m_sondage = 1000;
    std::optional<Accord> m_accord;
    bool m_abandonne = false;
    std::atomic<bool> m_reveilEnAttente { false };

    std::unique_ptr<IRadio> m_radio;
    int m_generationOuverte = -1;
    QTimer* m_minuterie = nullptr;
};

RadioControleur::RadioControleur(const IRadios& radios, QObject* parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_sondeur(new Sondeur(radios, this))
    , m_garde(new QTimer(this))
    , m_statut(statutArrete())
{
    m_thread->setObjectName(QStringLiteral("Radio"));
    m_sondeur->moveToThread(m_thread);
    m_thread->start();
    connect(m_garde, &QTimer::timeout, this, &RadioControleur::surveiller);
    setDelais(Delais());
}

RadioControleur::~RadioControleur()
{
    // The radio is closed on its own thread, once the call under way (if any) has ended.
    m_sondeur->abandonner();
    QMetaObject::invokeMethod(
        m_sondeur,
        [s = m_sondeur] {
            s->fermer();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (m_thread->wait(kAttenteFin)) {
        delete m_sondeur;
        delete m_thread;
        return;
    }
    // A radio that does not answer can hold the thread in one call for many seconds (the
    // library's own time limits): the program does not wait for it. The thread tells no one
    // anything more and frees itself when the call ends, or goes with the process.
    QObject::connect(m_thread, &QThread::finished, QCoreApplication::instance(), [s = m_sondeur, t = m_thread] {
        delete s;
        t->deleteLater();
    });
}

void RadioControleur::setDelais(const Delais& delais)
{
    m_delais = delais;
    m_garde->setInterval(qMax(10, qMin(250, delais.silence / 4)));
}

int RadioControleur::delaiAvantSilence() const
{
    return m_delais.silence + m_garde->interval();
}

QString RadioControleur::statutArrete()
{
    return QStringLiteral("Radio : arrêtée");
}

QString RadioControleur::statutSilence()
{
    return QStringLiteral("Radio : pas de réponse");
}

void RadioControleur::demarrer(const ConfigRadio& config)
{
    m_actif = true;
    m_frequence = 0; // a reading of the radio configured before is no longer the radio's
    m_sondeur->configurer(++m_generation, true, config, m_delais.sondage);
    m_derniereReponse.start();
    m_garde->start();
    changerStatut(QStringLiteral("Radio : connexion…"));
}

void RadioControleur::arreter()
{
    m_actif = false;
    m_frequence = 0;
    m_garde->stop();
    m_sondeur->configurer(++m_generation, false, ConfigRadio(), m_delais.sondage);
    changerStatut(statutArrete());
}

void RadioControleur::accorder(qint64 hz)
{
    accorderMode(hz, QString());
}

void RadioControleur::accorderMode(qint64 hz, const QString& mode)
{
    if (m_actif)
        m_sondeur->demanderAccord({ hz, mode });
}

void RadioControleur::recevoir(int generation, bool ok, const LectureRadio& lecture, const QString& erreur)
{
    if (generation != m_generation || !m_actif)
        return; // an answer to a configuration that is no longer the one asked for
    if (!ok) {
        const bool nouvelle = erreur != m_raison;
        m_raison = erreur;
        if (nouvelle && m_statut == statutSilence())
            emit statutChange(m_statut); // the same status, for a new reason
        changerStatut(statutSilence());
        return;
    }
    m_derniereReponse.start();
    m_raison.clear();
    m_frequence = lecture.hz;
    changerStatut(QStringLiteral("Radio : ") + texteFrequence(lecture.hz) + QLatin1Char(' ') + lecture.mode);
    emit lu(lecture.hz, lecture.mode);
}

void RadioControleur::surveiller()
{
    // A radio that blocks the thread in a long call gives no answer at all: the status says so
    // without waiting for the call to end.
    if (m_actif && m_derniereReponse.elapsed() > m_delais.silence)
        changerStatut(statutSilence());
}

void RadioControleur::changerStatut(const QString& statut)
{
    if (statut == m_statut)
        return;
    m_statut = statut;
    emit statutChange(m_statut);
}

} // namespace vyr
