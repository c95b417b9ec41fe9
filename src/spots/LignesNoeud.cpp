/*
 * Splits the node's byte stream into lines with a byte-level state machine. Its state, the partial
 * line and a pending carriage return survive between calls, so an escape sequence, a telnet
 * command or a CR LF pair cut across two packets is still handled. ajouter returns the completed
 * lines, enCours decodes the unfinished one so prompts can be seen, and vider resets everything
 * for a new connection.
 */
#include "LignesNoeud.h"

#include <QStringDecoder>

#include <algorithm>

namespace vyr {

namespace {

constexpr char kEsc = 0x1b;
constexpr unsigned char kIac = 255;
constexpr unsigned char kSb = 250;
constexpr unsigned char kSe = 240;
// A colour code is a few bytes; one that never ends is not allowed to swallow the text.
constexpr int kLongueurCsiMax = 32;

} // namespace

QStringList LignesNoeud::ajouter(const QByteArray& octets)
{
    QStringList lignes;
    const char* const debut = octets.constData();
    const qsizetype taille = octets.size();
    for (qsizetype i = 0; i < taille; ++i) {
        // A run of plain text is copied at once: that is nearly every byte of a node.
        if (m_etat == Etat::Texte) {
            // The fast path stops at any control byte, DEL or 255, leaving that byte to the switch
            // below. Bytes past kLongueurMax are dropped but still consumed.
            qsizetype j = i;
            while (j < taille) {
                const auto x = static_cast<unsigned char>(debut[j]);
                if (x < 0x20 || x == 0x7f || x == kIac)
                    break;
                ++j;
            }
            if (j > i) {
                m_apresCr = false;
                const qsizetype place = kLongueurMax - m_ligne.size();
                if (place > 0)
                    m_ligne.append(debut + i, std::min(place, j - i));
                // i now points at the byte that stopped the run, and the switch below handles it
                // in this same pass.
                i = j;
                if (i >= taille)
                    break;
            }
        }
        const char c = debut[i];
        const auto u = static_cast<unsigned char>(c);
        switch (m_etat) {
        case Etat::Echappement:
            m_etat = c == '[' ? Etat::Csi : Etat::Texte;
            m_longueurCsi = 0;
            continue;
        case Etat::Csi:
            // A final byte from @ to ~ ends the sequence. After 32 parameter bytes the state
            // returns to text anyway.
            if ((u >= 0x40 && u <= 0x7e) || ++m_longueurCsi > kLongueurCsiMax)
                m_etat = Etat::Texte;
            continue;
        case Etat::Iac:
            if (u == kIac) {
                m_etat = Etat::Texte;
                break; // an escaped 255 is a byte of text
            }
            // A subnegotiation runs until 255 followed by the end code. A code from 251 to 254
            // takes one option byte, and any other code is a lone command.
            m_etat = u == kSb ? Etat::IacSb : (u >= 251 && u <= 254 ? Etat::IacOption : Etat::Texte);
            continue;
        case Etat::IacOption:
            m_etat = Etat::Texte;
            continue;
        case Etat::IacSb:
            if (u == kIac)
                m_etat = Etat::IacSbIac;
            continue;
        case Etat::IacSbIac:
            m_etat = u == kSe ? Etat::Texte : Etat::IacSb;
            continue;
        case Etat::Texte:
            if (c == kEsc) {
                m_etat = Etat::Echappement;
                continue;
            }
            if (u == kIac) {
                m_etat = Etat::Iac;
                continue;
            }
            // CR LF, a lone CR and a lone LF each end one line. The LF right after a CR is
            // swallowed, even when it arrives in the next packet.
            if (c == '\n' && m_apresCr) {
                m_apresCr = false;
                continue;
            }
            m_apresCr = c == '\r';
            if (c == '\r' || c == '\n') {
                finirLigne(lignes);
                continue;
            }
            break;
        }
        char octet = c;
        if (octet == '\t')
            octet = ' ';
        else if (u < 0x20 || u == 0x7f)
            continue; // the bell, NUL and the other controls
        if (m_ligne.size() < kLongueurMax)
            m_ligne.append(octet);
    }
    return lignes;
}

QString LignesNoeud::enCours() const
{
    return decoder(m_ligne);
}

void LignesNoeud::vider()
{
    m_etat = Etat::Texte;
    m_apresCr = false;
    m_ligne.clear();
}

void LignesNoeud::finirLigne(QStringList& lignes)
{
    if (!m_ligne.isEmpty()) {
        const QString t = decoder(m_ligne);
        if (!t.trimmed().isEmpty())
            lignes.append(t);
    }
    m_ligne.clear();
}

QString LignesNoeud::decoder(const QByteArray& octets)
{
    // Most lines are plain ASCII, whose controls are already gone.
    bool ascii = true;
    for (const char c : octets)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return QString::fromLatin1(octets);
    // Stateless, so each line is judged on its own. Invalid UTF-8 falls back to Latin-1, which
    // maps every byte.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = utf8(octets);
    if (utf8.hasError())
        t = QString::fromLatin1(octets);
    // Latin-1 brings the C1 controls, UTF-8 the direction overrides: neither is shown.
    QString propre;
    propre.reserve(t.size());
    for (QChar c : t) {
        const QChar::Category k = c.category();
        if (k != QChar::Other_Control && k != QChar::Other_Format)
            propre.append(c);
    }
    return propre;
}

} // namespace vyr
