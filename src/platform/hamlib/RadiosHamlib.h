#pragma once

#include "platform/Radio.h"

namespace vyr {

// The radios Hamlib knows: its list of models (maker and model, by model number) and a radio
// for a configuration. Hamlib is prepared on first use (a program whose radio is off never
// touches it) and writes nothing to the terminal.
class RadiosHamlib : public IRadios
{
public:
    RadiosHamlib();
    QList<ModeleRadio> modeles() const override;
    std::unique_ptr<IRadio> creer(const ConfigRadio& config) const override;

    // The French reason for a Hamlib error code.
    static QString raison(int codeHamlib);
};

} // namespace vyr
