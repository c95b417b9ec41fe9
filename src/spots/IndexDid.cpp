/*
 * Builds hash tables from the log's fixed-width QSO lines that tell, in one look-up, how much a
 * spotted abbey on a band is still needed. recharger either reads only the appended lines or
 * rebuilds everything. ajouter folds one line into the traces for its full reference and for its
 * first five characters, and notes the first line for each reference and band. besoin,
 * bandesContactees and dateSurBande read those tables back. dateSurBande also reads the kept lines
 * again by their rank.
 */
#include "IndexDid.h"

#include "logstore/LigneQso.h"
#include "logstore/PlanBandes.h"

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

// Each character takes one byte of the key after upper-casing, so "q1abc" and "Q1ABC" share a key.
// A length outside 5 to 6, or any other character, gives 0, which callers take as no reference.
// Six characters fill 48 bits, leaving room for the band byte that ajouter and dateSurBande add
// below them.
quint64 IndexDid::cle(QStringView reference)
{
    if (reference.size() < 5 || reference.size() > 6)
        return 0;
    quint64 k = 0;
    for (QChar c : reference) {
        char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            u -= 32;
        if (!((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return 0;
        k = (k << 8) | u;
    }
    return k;
}

void IndexDid::recharger(const QStringList& lignesQso)
{
    // The lines a rewrite kept are the very strings of the list before it (the log store shares
    // them): when the old list is the start of the new one, only the lines added are read.
    qsizetype debut = 0;
    // Counts the leading lines that are the same shared string, compared by data pointer and size.
    // Reading resumes after them only if every old line matched; otherwise debut falls back to 0
    // and everything is rebuilt.
    if (m_construit && lignesQso.size() >= m_lignes.size()) {
        while (debut < m_lignes.size() && m_lignes.at(debut).constData() == lignesQso.at(debut).constData()
               && m_lignes.at(debut).size() == lignesQso.at(debut).size())
            ++debut;
        if (debut < m_lignes.size())
            debut = 0;
    }
    if (debut == 0) {
        m_parReference.clear();
        m_parCinq.clear();
        m_premierSurBande.clear();
        m_parReference.reserve(lignesQso.size() / 4);
        m_parCinq.reserve(lignesQso.size() / 4);
    }
    m_lignes = lignesQso;
    m_construit = true;
    for (qsizetype rang = debut; rang < lignesQso.size(); ++rang)
        ajouter(lignesQso.at(rang), int(rang));
}

void IndexDid::ajouter(const QString& ligne, int rang)
{
    // Read in place: a rebuild after each save must cost little next to the save itself.
    const QStringView l(ligne);
    const QStringView ref = l.mid(Ligne_QSO::Ref.debut - 1, Ligne_QSO::Ref.largeur).trimmed();
    const quint64 k6 = cle(ref);
    if (k6 == 0)
        return; // no reference a spot could name
    const QStringView texteBande = l.mid(Ligne_QSO::Bande.debut - 1, Ligne_QSO::Bande.largeur).trimmed();
    const int bande = PlanBandes::duLog(texteBande);
    if (bande >= 0) {
        // The band goes in the low byte under the reference. Only the first line seen keeps its
        // rank, so the earliest QSO in log order is the one kept.
        const quint64 k = (k6 << 8) | quint64(bande);
        if (!m_premierSurBande.contains(k))
            m_premierSurBande.insert(k, rang);
    }
    const bool qsl = l.size() >= Ligne_QSO::QSL.debut && l.at(Ligne_QSO::QSL.debut - 1) == QLatin1Char('*');
    // The same line counts both for its full reference and for its first five characters, so a
    // five-character spot sees every abbey that shares them.
    for (Traces* t : { &m_parReference[k6], &m_parCinq[cle(ref.left(5))] }) {
        t->contactee = true;
        t->confirmee = t->confirmee || qsl;
        if (bande >= 0) {
            t->bandesContactees |= 1u << bande;
            if (qsl)
                t->bandesConfirmees |= 1u << bande;
        }
    }
}

Besoin IndexDid::besoin(const QString& reference, int bande) const
{
    if (reference.isEmpty())
        return Besoin::SansReference;
    const QHash<quint64, Traces>& index = reference.size() == 5 ? m_parCinq : m_parReference;
    const auto it = index.constFind(cle(reference));
    if (it == index.constEnd() || !it->contactee)
        return Besoin::NouvelleAbbaye;
    if (bande < 0)
        return it->confirmee ? Besoin::DejaConfirmee : Besoin::AConfirmer;
    const quint32 bit = 1u << bande;
    if (!(it->bandesContactees & bit))
        return Besoin::NouvelleBande;
    return (it->bandesConfirmees & bit) ? Besoin::DejaConfirmee : Besoin::AConfirmer;
}

QStringList IndexDid::bandesContactees(const QString& reference) const
{
    QStringList noms;
    const quint32 bits = m_parReference.value(cle(reference)).bandesContactees;
    const QStringList& bandesConnues = PlanBandes::textesLog();
    for (int i = 0; i < bandesConnues.size(); ++i) {
        if (bits & (1u << i))
            noms << bandesConnues.at(i);
    }
    return noms;
}

QString IndexDid::dateSurBande(const QString& reference, int bande) const
{
    const quint64 k6 = cle(reference);
    if (k6 == 0 || bande < 0)
        return QString();
    const int rang = m_premierSurBande.value((k6 << 8) | quint64(bande), -1);
    return rang < 0 ? QString() : lireChampNet(m_lignes.at(rang), Ligne_QSO::Date);
}

} // namespace vyr
