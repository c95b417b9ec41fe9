#pragma once

#include "logstore/PlanBandes.h"
#include "platform/AdresseServeur.h"

#include <QString>
#include <QStringList>

namespace vyr {

class Session;

// The cluster top lists and the award's rules page.
namespace PagesWeb {

// "All HF", the bands of the plan, "All VHF".
inline constexpr int kNombreBandes = PlanBandes::kNombre + 2;

// The band choices of the cluster window, in list order ("All HF" ... "All VHF").
const QStringList& choixBandes();

// The band text the server uses in its page names: "HF", "1.8", "7" (not "7.0"), "430" for the
// 432 MHz choice, "VHF". Empty for an index outside the list (-1: nothing chosen).
QString texteBande(int index);

// "/dxc/top_250_<band>.html" for the two "All" choices, "/dxc/top_50_<band>_MHz.html" for the others.
QString cheminCluster(int index);

inline const QString kCheminReglement = QStringLiteral("/patrimoine/did/");

// "bande Cluster" of the current station: -1 to 13; anything else, or nothing stored, reads as 0.
int lireBandeCluster(const Session& session);
void ecrireBandeCluster(Session& session, int index);

// The full addresses, or the message telling which server address to set: from the base
// address given (the web windows' own program receives it), or from the settings.
AdresseVerifiee adresseCluster(const QString& serveur, int index);
AdresseVerifiee adresseReglement(const QString& serveur);
AdresseVerifiee adresseCluster(Session& session, int index);
AdresseVerifiee adresseReglement(Session& session);

} // namespace PagesWeb

} // namespace vyr
