#pragma once

#include <QString>

#include <optional>

namespace vyr {

// The address of a DX-cluster node as the operator sets it: "host:port" (a name, an IPv4
// address or a bracketed IPv6 address, and a port from 1 to 65535).
struct AdresseNoeud
{
    QString hote;
    quint16 port = 0;

    static std::optional<AdresseNoeud> lire(const QString& texte);
    QString texte() const;
};

inline const QString kLibelleServeurSpots = QStringLiteral("Serveur de spots (DX-cluster)");

} // namespace vyr
