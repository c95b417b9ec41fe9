/*
 * Maps a cluster band choice index to its page name and addresses, and stores the choice per
 * station. Index 0 and index kNombreBandes - 1 are the two wide choices; an index between them
 * picks the plan's band at index - 1. The address functions pass the server, a label and the path
 * to AdresseServeur::construire; the Session overloads first read the server from the settings.
 */
#include "PagesWeb.h"

#include "logstore/PlanBandes.h"
#include "logstore/Session.h"

namespace vyr::PagesWeb {

// The choices are "All HF", the bands of the plan, "All VHF"; the page names say "HF" and "VHF"
// for the two wide choices and the plan's page text for a band.
const QStringList& choixBandes()
{
    static const QStringList choix = QStringList { QStringLiteral("All HF") } + PlanBandes::textesLog()
        + QStringList { QStringLiteral("All VHF") };
    return choix;
}

QString texteBande(int index)
{
    // The two wide choices are tested before the range check, so the last index gives "VHF" rather
    // than a plan band.
    if (index == 0)
        return QStringLiteral("HF");
    if (index == kNombreBandes - 1)
        return QStringLiteral("VHF");
    if (index < 0 || index >= kNombreBandes)
        return QString();
    // Index 1 reads the page text of kBandes[0], the plan's first band.
    return QString::fromLatin1(PlanBandes::kBandes[index - 1].page);
}

QString cheminCluster(int index)
{
    const QString texte = texteBande(index);
    // Index 0 gives "/dxc/top_250_HF.html"; a band whose page text is T gives
    // "/dxc/top_50_T_MHz.html".
    if (texte == QLatin1String("HF") || texte == QLatin1String("VHF"))
        return QStringLiteral("/dxc/top_250_") + texte + QStringLiteral(".html");
    return QStringLiteral("/dxc/top_50_") + texte + QStringLiteral("_MHz.html");
}

int lireBandeCluster(const Session& session)
{
    return session.lirePositionStation(Reglage::BandeCluster, kNombreBandes);
}

void ecrireBandeCluster(Session& session, int index)
{
    session.ecrireStation(Reglage::BandeCluster, QString::number(index));
}

AdresseVerifiee adresseCluster(const QString& serveur, int index)
{
    return AdresseServeur::construire(serveur, kLibelleServeurCluster, cheminCluster(index));
}

AdresseVerifiee adresseReglement(const QString& serveur)
{
    return AdresseServeur::construire(serveur, kLibelleServeurReglement, kCheminReglement);
}

AdresseVerifiee adresseCluster(Session& session, int index)
{
    return adresseCluster(session.reglages().lire(Reglage::ServeurCluster), index);
}

AdresseVerifiee adresseReglement(Session& session)
{
    return adresseReglement(session.reglages().lire(Reglage::ServeurReglement));
}

} // namespace vyr::PagesWeb
