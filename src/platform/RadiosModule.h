#pragma once

#include "Module.h"
#include "Radio.h"

namespace vyr {

// The radios of the radio's module (Hamlib), loaded the first time they are asked for: the list
// of models when "Radio…" opens, or a radio when the radio is switched on. A program whose radio
// is off never maps Hamlib. Without the module, disponible() says why, the list is empty and a
// radio fails at ouvrir() with the same reason.
class RadiosModule : public IRadios
{
public:
    static constexpr const char* kNom = "vyr_module_radio";
    static QString role();

    RadiosModule();
    // The module looked for in these folders only (tests).
    explicit RadiosModule(const QStringList& dossiers);

    bool disponible(QString* raison) const override;
    QList<ModeleRadio> modeles() const override;
    std::unique_ptr<IRadio> creer(const ConfigRadio& config) const override;

private:
    const IRadios* radios(QString* raison) const;

    mutable ModuleDiffere m_module;
};

} // namespace vyr
