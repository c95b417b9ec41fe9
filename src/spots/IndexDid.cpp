#include "IndexDid.h"

#include "logstore/LigneQso.h"

namespace vyr {

QString texteBesoin(Besoin b)
{
    switch (b) {
    case Besoin::NouvelleAbbaye:
        return QStringLiteral("Nouvelle abbaye");
    case Besoin::NouvelleBande:
        return QStringLiteral("Nouvelle bande");
    case Besoin::AConfirmer:
        return QStringLiteral("À confirmer");
    case Besoin::DejaConfirmee:
        return QStringLiteral("Déjà confirmée");
    case Besoin::SansReference:
        break;
    }
    return QString();
}

bool estRecherchee(Besoin b)
{
    return b == Besoin::NouvelleAbbaye || b == Besoin::NouvelleBande || b == Besoin::AConfirmer;
}

void IndexDid::recharger(const QStringList& lignesQso)
{
    m_parReference.clear();
    m_parCinq.clear();
    const QStringList& bandesConnues = bandes();
    for (const QString& ligne : lignesQso) {
        const QString ref = lireChampNet(ligne, Ligne_QSO::Ref).toUpper();
        if (ref.size() < 5)
            continue;
        const int bande = bandesConnues.indexOf(lireChampNet(ligne, Ligne_QSO::Bande));
        const bool qsl = Ligne_QSO::estConfirme(ligne);
        for (Traces* t : { &m_parReference[ref], &m_parCinq[ref.left(5)] }) {
            t->contactee = true;
            t->confirmee = t->confirmee || qsl;
            if (bande >= 0) {
                t->bandesContactees |= 1u << bande;
                if (qsl)
                    t->bandesConfirmees |= 1u << bande;
            }
        }
    }
}

Besoin IndexDid::besoin(const QString& reference, int bande) const
{
    if (reference.isEmpty())
        return Besoin::SansReference;
    const QHash<QString, Traces>& index = reference.size() == 5 ? m_parCinq : m_parReference;
    const auto it = index.constFind(reference.toUpper());
    if (it == index.constEnd() || !it->contactee)
        return Besoin::NouvelleAbbaye;
    if (bande < 0)
        return it->confirmee ? Besoin::DejaConfirmee : Besoin::AConfirmer;
    const quint32 bit = 1u << bande;
    if (!(it->bandesContactees & bit))
        return Besoin::NouvelleBande;
    return (it->bandesConfirmees & bit) ? Besoin::DejaConfirmee : Besoin::AConfirmer;
}

} // namespace vyr
