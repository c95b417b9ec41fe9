/*
 * Drives radios through Hamlib. preparerHamlib loads the backends once with debug output silenced,
 * and one shared mutex guards each call that reads the backend list. RadioHamlib creates its RIG
 * in ouvrir, applies port and speed, opens it, then reads or sets frequency and mode on the
 * current VFO. The destructor undoes this in reverse, and raison turns Hamlib error codes into
 * French reasons.
 */
#include "RadiosHamlib.h"

#include <QMutex>
#include <QMutexLocker>

#include <hamlib/rig.h>

#include <algorithm>
#include <cstdlib>

namespace vyr {

namespace {

// Hamlib's list of backends is built once for the whole program.
QMutex& verrouHamlib()
{
    static QMutex verrou;
    return verrou;
}

void preparerHamlib()
{
    QMutexLocker verrou(&verrouHamlib());
    // fait is read and set under the lock, so concurrent first calls load the backends only once.
    static bool fait = false;
    if (fait)
        return;
    rig_set_debug(RIG_DEBUG_NONE);
    rig_load_all_backends();
    fait = true;
}

class RadioHamlib : public IRadio
{
public:
    explicit RadioHamlib(const ConfigRadio& config)
        : m_config(config)
    {
    }
    // rig_close runs only after a successful rig_open, but rig_cleanup runs whenever rig_init gave
    // a RIG, even when configuration failed.
    ~RadioHamlib() override
    {
        if (!m_rig)
            return;
        if (m_ouverte)
            rig_close(m_rig);
        rig_cleanup(m_rig);
    }

    bool ouvrir(QString* erreur) override
    {
        preparerHamlib();
        {
            QMutexLocker verrou(&verrouHamlib()); // rig_init reads the shared list of backends
            m_rig = rig_init(rig_model_t(m_config.modele));
        }
        if (!m_rig) {
            *erreur = QStringLiteral("modèle de radio inconnu (%1)").arg(m_config.modele);
            return false;
        }
        // An empty port keeps the model's own path.
        if (!m_config.port.isEmpty()) {
            const int code
                = rig_set_conf(m_rig, rig_token_lookup(m_rig, "rig_pathname"), m_config.port.toLocal8Bit().constData());
            if (code != RIG_OK)
                return echec(code, erreur);
        }
        // A speed of zero or less keeps the model's own, as ConfigRadio states.
        if (m_config.vitesse > 0) {
            // rig_set_conf takes text, so 9600 is passed as "9600".
            const QByteArray vitesse = QByteArray::number(m_config.vitesse);
            const int code = rig_set_conf(m_rig, rig_token_lookup(m_rig, "serial_speed"), vitesse.constData());
            if (code != RIG_OK)
                return echec(code, erreur);
        }
        const int code = rig_open(m_rig);
        if (code != RIG_OK)
            return echec(code, erreur);
        m_ouverte = true;
        return true;
    }

    bool lire(LectureRadio* lecture, QString* erreur) override
    {
        freq_t hz = 0;
        int code = rig_get_freq(m_rig, RIG_VFO_CURR, &hz);
        if (code != RIG_OK)
            return echec(code, erreur);
        rmode_t mode = RIG_MODE_NONE;
        pbwidth_t largeur = 0;
        code = rig_get_mode(m_rig, RIG_VFO_CURR, &mode, &largeur);
        if (code != RIG_OK)
            return echec(code, erreur);
        // Hamlib's frequency is floating point; qRound64 gives whole hertz, e.g. 14074000.4
        // becomes 14074000.
        lecture->hz = qRound64(hz);
        lecture->mode = QString::fromLatin1(rig_strrmode(mode));
        return true;
    }

    bool accorder(qint64 hz, const QString& mode, QString* erreur) override
    {
        int code = rig_set_freq(m_rig, RIG_VFO_CURR, freq_t(hz));
        if (code != RIG_OK)
            return echec(code, erreur);
        // With no mode, only the frequency changes.
        if (mode.isEmpty())
            return true;
        // An unknown name is reported before any mode is sent, but the frequency has already been
        // set.
        const rmode_t m = rig_parse_mode(mode.toLatin1().constData());
        if (m == RIG_MODE_NONE) {
            *erreur = QStringLiteral("mode inconnu : %1").arg(mode);
            return false;
        }
        // RIG_PASSBAND_NOCHANGE keeps the passband the radio already has.
        code = rig_set_mode(m_rig, RIG_VFO_CURR, m, RIG_PASSBAND_NOCHANGE);
        // echec always returns false, so this is true only on RIG_OK, with *erreur filled
        // otherwise.
        return code == RIG_OK || echec(code, erreur);
    }

private:
    bool echec(int code, QString* erreur) const
    {
        *erreur = RadiosHamlib::raison(code);
        return false;
    }

    ConfigRadio m_config;
    RIG* m_rig = nullptr;
    bool m_ouverte = false;
};

int ajouterModele(const rig_caps* caps, rig_ptr_t donnees)
{
    auto* liste = static_cast<QList<ModeleRadio>*>(donnees);
    // Null maker or model names become empty strings, so every entry has text to sort.
    liste->append({ int(caps->rig_model), QString::fromLatin1(caps->mfg_name ? caps->mfg_name : ""),
                    QString::fromLatin1(caps->model_name ? caps->model_name : "") });
    return 1; // go on
}

} // namespace

RadiosHamlib::RadiosHamlib() = default;

QList<ModeleRadio> RadiosHamlib::modeles() const
{
    preparerHamlib();
    QList<ModeleRadio> liste;
    {
        QMutexLocker verrou(&verrouHamlib());
        rig_list_foreach(ajouterModele, &liste);
    }
    // Sorted by maker, then name, ignoring case, with the model number breaking ties, so equal
    // names still have a fixed order.
    std::sort(liste.begin(), liste.end(), [](const ModeleRadio& a, const ModeleRadio& b) {
        const int f = QString::compare(a.fabricant, b.fabricant, Qt::CaseInsensitive);
        if (f != 0)
            return f < 0;
        const int n = QString::compare(a.nom, b.nom, Qt::CaseInsensitive);
        return n != 0 ? n < 0 : a.numero < b.numero;
    });
    return liste;
}

std::unique_ptr<IRadio> RadiosHamlib::creer(const ConfigRadio& config) const
{
    return std::make_unique<RadioHamlib>(config);
}

QString RadiosHamlib::raison(int codeHamlib)
{
    // abs maps a negative code and its positive form to the same text. The fallback message shows
    // the code exactly as passed, sign included.
    switch (std::abs(codeHamlib)) {
    case RIG_EINVAL:
    case RIG_EARG:
    case RIG_EDOM:
        return QStringLiteral("valeur refusée");
    case RIG_ECONF:
        return QStringLiteral("réglage du port invalide");
    case RIG_ETIMEOUT:
        return QStringLiteral("la radio ne répond pas");
    case RIG_EIO:
        return QStringLiteral("le port ne peut pas être ouvert ou ne répond pas");
    case RIG_EPROTO:
    case RIG_BUSERROR:
    case RIG_BUSBUSY:
        return QStringLiteral("réponse de la radio incompréhensible");
    case RIG_ERJCTED:
        return QStringLiteral("commande refusée par la radio");
    case RIG_ENIMPL:
    case RIG_ENAVAIL:
    case RIG_ENTARGET:
    case RIG_EVFO:
    case RIG_EDEPRECATED:
        return QStringLiteral("fonction absente de ce modèle");
    case RIG_EPOWER:
        return QStringLiteral("la radio est éteinte");
    default:
        return QStringLiteral("erreur de la bibliothèque Hamlib (%1)").arg(codeHamlib);
    }
}

} // namespace vyr
