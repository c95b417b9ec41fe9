/*
 * Checks and cleans the operator's server base addresses, then builds page addresses from them.
 * nettoyer trims the typed text, valide accepts only a bare http URL with a host, and construire
 * runs both before appending a fixed path, or returns the operator's message instead.
 */
#include "AdresseServeur.h"

namespace vyr::AdresseServeur {

bool valide(const QString& base)
{
    if (base.isEmpty())
        return false;
    const QUrl url(base, QUrl::StrictMode);
    // The path must be empty, so even a single final "/" is refused here. A port passes because
    // nothing here tests it.
    return url.isValid() && url.scheme() == QLatin1String("http") && !url.host().isEmpty() && url.path().isEmpty()
        && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
}

QString nettoyer(const QString& saisie)
{
    QString s = saisie.trimmed();
    if (s.endsWith(QLatin1Char('/')) && !s.endsWith(QLatin1String("//")))
        s.chop(1);
    return s;
}

AdresseVerifiee construire(const QString& saisie, const QString& libelle, const QString& chemin)
{
    // An address typed by hand into the settings file is taken as the dialog would store it.
    const QString base = nettoyer(saisie);
    AdresseVerifiee r;
    const QString ou = QStringLiteral("Indiquez-la dans le menu Options, « Adresses des serveurs… », sous la forme "
                                      "http://serveur ou http://serveur:8080.");
    if (base.isEmpty()) {
        r.erreur = QStringLiteral("L'adresse « %1 » n'est pas réglée.\n%2").arg(libelle, ou);
        return r;
    }
    if (!valide(base)) {
        r.erreur = QStringLiteral("L'adresse « %1 » n'est pas une adresse http:// simple : « %2 ».\n%3")
                       .arg(libelle, base, ou);
        return r;
    }
    // chemin is joined as plain text, so it must start with "/" to stay a path on that host.
    r.url = QUrl(base + chemin, QUrl::StrictMode);
    return r;
}

} // namespace vyr::AdresseServeur
