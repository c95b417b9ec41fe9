// The radio's module: Hamlib behind the platform's radio interface, loaded by the program only
// when the radio is switched on or "Radio…" is opened (platform/RadiosModule.h).
#include "platform/hamlib/RadiosHamlib.h"

#include <QObject>
#include <QtPlugin>

namespace vyr {

class ModuleRadio : public QObject, public RadiosHamlib
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.vyrdid.IRadios/1")
    Q_INTERFACES(vyr::IRadios)
};

} // namespace vyr

#include "ModuleRadio.moc"
