#include "PagesWeb.h"

#include "logstore/Session.h"

namespace vyr::PagesWeb {

namespace {

struct Bande
{
    const char* choix;
    const char* texte;
};

// The choice shown and the band text in the page name, in list order.
constexpr Bande kBandes[kNombreBandes] = {
    { "All HF", "HF" }, { "1.8 Mhz", "1.8" }, { "3.5 Mhz", "3.5" }, { "7.0 Mhz", "7" },   { "10 Mhz", "10" },
    { "14 Mhz", "14" }, { "18 Mhz", "18" },   { "21 Mhz", "21" },   { "24 Mhz", "24" },   { "28 Mhz", "28" },
    { "50 Mhz", "50" }, { "144 Mhz", "144" }, { "432 Mhz", "430" }, { "All VHF", "VHF" },
};

} // namespace

const QStringList& choixBandes()
{
    static const QStringList choix = [] {
        QStringList l;
        for (const Bande& b : kBandes)
            l.append(QString::fromLatin1(b.choix));
        return l;
    }();
    return choix;
}

QString texteBande(int index)
{
    if (index < 0 || index >= kNombreBandes)
        return QString();
    return QString::fromLatin1(kBandes[index].texte);
}

QString cheminCluster(int index)
{
    const QString texte = texteBande(index);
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
