/*
 * Parses the node address the operator types into a host and a port, and writes it back as text.
 * lire splits at the last colon and checks the port's digits and range. It then checks the host
 * either as a bracketed IPv6 form or as a name or dotted IPv4 address. texte puts brackets back
 * around any host that holds a colon, so lire can read its output again.
 */
#include "AdresseNoeud.h"

namespace vyr {

namespace {

bool nomValide(const QString& h)
{
    if (h.isEmpty() || h.size() > 253 || h.startsWith(QLatin1Char('.')) || h.endsWith(QLatin1Char('.'))
        || h.startsWith(QLatin1Char('-')))
        return false;
    for (QChar c : h) {
        const char16_t u = c.toLower().unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'.'))
            return false;
    }
    return !h.contains(QLatin1String(".."));
}

// Hex groups and colons (an IPv4 tail allowed); the socket refuses what is not an address.
bool ipv6Plausible(const QString& h)
{
    if (!h.contains(QLatin1Char(':')) || h.size() > 45)
        return false;
    for (QChar c : h) {
        const char16_t u = c.toLower().unicode();
        if (!((u >= u'a' && u <= u'f') || (u >= u'0' && u <= u'9') || u == u':' || u == u'.'))
            return false;
    }
    return true;
}

} // namespace

std::optional<AdresseNoeud> AdresseNoeud::lire(const QString& texte)
{
    const QString t = texte.trimmed();
    // The last colon, so the colons of an IPv6 host stay with it: "[2001:db8::1]:7300" splits into
    // "[2001:db8::1]" and "7300". At -1 there is no colon, and at 0 the host would be empty.
    const int deuxPoints = t.lastIndexOf(QLatin1Char(':'));
    if (deuxPoints <= 0)
        return std::nullopt;
    QString hote = t.left(deuxPoints);
    const QString port = t.mid(deuxPoints + 1);
    if (port.isEmpty() || port.size() > 5)
        return std::nullopt;
    for (QChar c : port) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const int numero = port.toInt();
    if (numero < 1 || numero > 65535)
        return std::nullopt;
    if (hote.startsWith(QLatin1Char('[')) && hote.endsWith(QLatin1Char(']'))) {
        hote = hote.mid(1, hote.size() - 2);
        if (!ipv6Plausible(hote))
            return std::nullopt;
    } else if (!nomValide(hote)) {
        return std::nullopt;
    }
    return AdresseNoeud { hote, static_cast<quint16>(numero) };
}

QString AdresseNoeud::texte() const
{
    const QString h = hote.contains(QLatin1Char(':')) ? QLatin1Char('[') + hote + QLatin1Char(']') : hote;
    return h + QLatin1Char(':') + QString::number(port);
}

} // namespace vyr
