/*
 * Implements IRadios by forwarding to the radio module held in a ModuleDiffere, so the first call
 * to disponible, modeles or creer is what loads it. Without the module, modeles gives an empty
 * list, and creer gives a RadioAbsente that fails each call with the load reason.
 */
#include "RadiosModule.h"

namespace vyr {

namespace {

// What the controller opens when the module is missing: it fails, saying why.
class RadioAbsente : public IRadio
{
public:
    explicit RadioAbsente(const QString& raison)
        : m_raison(raison)
    {
    }
    bool ouvrir(QString* erreur) override { return echec(erreur); }
    bool lire(LectureRadio*, QString* erreur) override { return echec(erreur); }
    bool accorder(qint64, const QString&, QString* erreur) override { return echec(erreur); }

private:
    // Writes the reason before failing, so each caller must pass a non-null erreur.
    bool echec(QString* erreur) const
    {
        *erreur = m_raison;
        return false;
    }
    QString m_raison;
};

} // namespace

QString RadiosModule::role()
{
    return QStringLiteral("de la radio (Hamlib)");
}

RadiosModule::RadiosModule()
    : m_module(QString::fromLatin1(kNom), role())
{
}

RadiosModule::RadiosModule(const QStringList& dossiers)
    : m_module(QString::fromLatin1(kNom), role(), dossiers)
{
}

const IRadios* RadiosModule::radios(QString* raison) const
{
    // interface() loads the module and also checks that its root implements IRadios. A wrong file
    // gives a refusal naming its path.
    return m_module.interface<IRadios>(raison);
}

bool RadiosModule::disponible(QString* raison) const
{
    return radios(raison) != nullptr;
}

QList<ModeleRadio> RadiosModule::modeles() const
{
    const IRadios* r = radios(nullptr);
    return r ? r->modeles() : QList<ModeleRadio>();
}

std::unique_ptr<IRadio> RadiosModule::creer(const ConfigRadio& config) const
{
    QString raison;
    const IRadios* r = radios(&raison);
    // A missing module still yields a radio, one that fails at ouvrir with the load reason.
    if (!r)
        return std::make_unique<RadioAbsente>(raison);
    return r->creer(config);
}

} // namespace vyr
