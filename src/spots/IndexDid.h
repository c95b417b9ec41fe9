#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vyr {

// What the log says of an abbey spotted on a band.
enum class Besoin {
    SansReference, // the spot names no DID reference
    NouvelleAbbaye, // never contacted
    NouvelleBande, // contacted, never on this band
    AConfirmer, // contacted on this band, no QSO of it confirmed
    DejaConfirmee, // contacted and confirmed on this band
};

// "Nouvelle abbaye", "Nouvelle bande", "À confirmer", "Déjà confirmée"; empty without reference.
QString texteBesoin(Besoin b);
// The first three: the hunter still needs the abbey.
bool estRecherchee(Besoin b);

// The log by reference and band, so that each spot costs one look-up whatever the size of the
// log. It follows the log's lines after every rewrite of the log: the lines added after those it
// was made from are read alone, any other change rebuilds it.
class IndexDid
{
public:
    void recharger(const QStringList& lignesQso);

    // The status of the reference on the band (its position in the band list). A reference of
    // five characters stands for every abbey whose reference begins with them. A spot outside
    // the bands (-1) is judged on all bands together.
    Besoin besoin(const QString& reference, int bande) const;

    // For a reference of six characters: the bands it was contacted on, in the order of the
    // band list; the date of its first QSO on the band (empty when there is none).
    QStringList bandesContactees(const QString& reference) const;
    QString dateSurBande(const QString& reference, int bande) const;

private:
    struct Traces
    {
        quint32 bandesContactees = 0;
        quint32 bandesConfirmees = 0;
        bool contactee = false;
        bool confirmee = false;
    };
    // A reference is at most six characters of A-Z and 0-9: packed one byte each, it makes a
    // key that costs no allocation to build or to hash.
    static quint64 cle(QStringView reference);
    void ajouter(const QString& ligne, int rang);

    QHash<quint64, Traces> m_parReference;
    QHash<quint64, Traces> m_parCinq;
    QStringList m_lignes; // shared with the list it was built from, not copied
    QHash<quint64, int> m_premierSurBande; // reference key and band -> its first line
    bool m_construit = false;
};

} // namespace vyr
