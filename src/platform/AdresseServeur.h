#pragma once

#include <QString>
#include <QUrl>

namespace vyr {

// The three servers the program talks to. Each is set by the operator as a base address such
// as "http://serveur" or "http://serveur:8080" (menu Options, "Adresses des serveurs…"); the
// program appends its fixed paths.
inline const QString kLibelleServeurListe = QStringLiteral("Serveur de la liste des ouvrages");
inline const QString kLibelleServeurCluster = QStringLiteral("Serveur du cluster");
inline const QString kLibelleServeurReglement = QStringLiteral("Site du règlement");

struct AdresseVerifiee
{
    QUrl url; // base address + path, when the base address is usable
    QString erreur; // otherwise, a French message naming the address and where to set it
    bool ok() const { return erreur.isEmpty(); }
};

namespace AdresseServeur {

// A base address the program accepts: scheme http, a host, perhaps a port, and nothing else
// (no path, query, fragment or user name). An empty text is no address.
bool valide(const QString& base);

// Blanks and one final "/" removed, so that "http://serveur/" is taken as "http://serveur".
QString nettoyer(const QString& saisie);

// The address of the page at `chemin` on the server, or the message telling the operator which
// address to set (libelle) and where. The base is cleaned first, as the dialog cleans it.
AdresseVerifiee construire(const QString& base, const QString& libelle, const QString& chemin);

} // namespace AdresseServeur

} // namespace vyr
