#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace vyr {

// How the radio is reached: a Hamlib model number, a port (a serial device such as
// /dev/ttyUSB0, or host:port for the network model talking to a running rigctld) and the
// serial speed (0 keeps the model's own).
struct ConfigRadio
{
    int modele = 0;
    QString port;
    int vitesse = 0;
};

// One entry of the library's list of radios.
struct ModeleRadio
{
    int numero = 0;
    QString fabricant;
    QString nom;
};

// What the radio answered: its frequency in hertz and its mode as the library names it
// ("USB", "CW", "PKTUSB"...).
struct LectureRadio
{
    qint64 hz = 0;
    QString mode;
};

// One radio, talked to from one thread at a time. Each call may block for as long as the radio
// takes to answer (seconds when it does not); a failure gives a French reason.
class IRadio
{
public:
    virtual ~IRadio() = default; // closes the connection
    virtual bool ouvrir(QString* erreur) = 0;
    virtual bool lire(LectureRadio* lecture, QString* erreur) = 0;
    // Tunes to hz; a mode that is not empty is set too.
    virtual bool accorder(qint64 hz, const QString& mode, QString* erreur) = 0;
};

// The rig-control library: its list of radios, and one radio for a configuration.
class IRadios
{
public:
    virtual ~IRadios() = default;
    // Whether the library can be used at all; false with a French *raison when it is missing
    // (the radio's module could not be loaded).
    virtual bool disponible(QString* raison) const
    {
        Q_UNUSED(raison);
        return true;
    }
    virtual QList<ModeleRadio> modeles() const = 0;
    // Never null; a model the library does not know fails at ouvrir().
    virtual std::unique_ptr<IRadio> creer(const ConfigRadio& config) const = 0;
};

} // namespace vyr

// The root object of the radio's module (see platform/Module.h) is the library itself.
Q_DECLARE_INTERFACE(vyr::IRadios, "fr.vyrdid.IRadios/1")
