#include "LecteurAdif.h"

#include "logstore/Cp1252.h"

#include <QList>

#include <cstring>
#include <utility>

namespace vyr {

QString RecordAdif::valeur(QLatin1String nom) const
{
    for (const ChampAdif& c : champs) {
        if (c.nom == nom)
            return c.valeur;
    }
    return {};
}

bool RecordAdif::contient(const QString& nom) const
{
    for (const ChampAdif& c : champs) {
        // Names of one file share their text: most comparisons end on the pointer.
        if (c.nom.constData() == nom.constData() || c.nom == nom)
            return true;
    }
    return false;
}

bool RecordAdif::contient(QLatin1String nom) const
{
    for (const ChampAdif& c : champs) {
        if (c.nom == nom)
            return true;
    }
    return false;
}

bool estUtf8(const char* p, qsizetype n)
{
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int suite;
        unsigned char min = 0x80, max = 0xBF; // bounds of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            suite = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2;
            if (c == 0xE0)
                min = 0xA0; // no overlong form
            if (c == 0xED)
                max = 0x9F; // no surrogate
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3;
            if (c == 0xF0)
                min = 0x90;
            if (c == 0xF4)
                max = 0x8F; // nothing past U+10FFFF
        } else {
            return false;
        }
        if (i + suite >= n)
            return false;
        if (s[i + 1] < min || s[i + 1] > max)
            return false;
        for (int k = 2; k <= suite; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += suite + 1;
    }
    return true;
}

namespace {

// Bounds of a tag, so that a stray "<" in a long text costs a few bytes, not a scan to the end.
constexpr qsizetype kNomMax = 64;
constexpr qsizetype kNombreMax = 16;

// A tag, in place in the bytes (nothing is copied while scanning).
struct Tag
{
    QByteArrayView nom; // as written
    bool aLongueur = false;
    QByteArrayView longueur;
    qsizetype fin = 0; // just after ">"

    bool est(const char* motCle) const { return nom.compare(QByteArrayView(motCle), Qt::CaseInsensitive) == 0; }
};

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The tag whose "<" stands at q, or false when the "<" begins no tag (it is then plain text).
bool lireTag(const char* d, qsizetype n, qsizetype q, Tag* t)
{
    qsizetype p = q + 1;
    const qsizetype debutNom = p;
    while (p < n && p - debutNom <= kNomMax && d[p] != ':' && d[p] != '>') {
        // A name is printable ASCII without , < > { } (and ends at ":" or ">").
        const char c = d[p];
        if (c <= ' ' || c > '~' || c == '<' || c == ',' || c == '{' || c == '}')
            return false;
        ++p;
    }
    if (p >= n || p == debutNom || p - debutNom > kNomMax)
        return false;
    t->nom = QByteArrayView(d + debutNom, p - debutNom);
    t->aLongueur = d[p] == ':';
    t->longueur = {};
    if (t->aLongueur) {
        const qsizetype debutLongueur = ++p;
        while (p < n && p - debutLongueur <= kNombreMax && d[p] != ':' && d[p] != '>' && d[p] != '<')
            ++p;
        if (p >= n || p - debutLongueur > kNombreMax || d[p] == '<')
            return false;
        t->longueur = QByteArrayView(d + debutLongueur, p - debutLongueur);
        if (d[p] == ':') {
            // The type indicator: read and not used.
            const qsizetype debutType = ++p;
            while (p < n && p - debutType <= kNombreMax && d[p] != '>' && d[p] != '<')
                ++p;
            if (p >= n || p - debutType > kNombreMax || d[p] == '<')
                return false;
        }
    }
    t->fin = p + 1;
    return true;
}

// A decimal length of 1 to 9 digits, or -1.
qsizetype lireLongueur(QByteArrayView texte)
{
    const QByteArrayView net = texte.trimmed();
    if (net.isEmpty() || net.size() > 9)
        return -1;
    qsizetype v = 0;
    for (char c : net) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

class Lecteur
{
public:
    Lecteur(const QByteArray& octets)
        : d(octets.constData())
        , n(octets.size())
    {
    }

    LectureAdif lire();

private:
    // A value ends on a field boundary when only blanks stand between it and the end of the
    // file or a tag.
    bool frontiere(qsizetype p) const
    {
        while (p < n && blanc(d[p]))
            ++p;
        if (p >= n)
            return true;
        Tag t;
        return d[p] == '<' && lireTag(d, n, p, &t);
    }

    bool ascii(qsizetype debut, qsizetype fin) const
    {
        for (qsizetype i = debut; i < fin; ++i) {
            if (static_cast<unsigned char>(d[i]) >= 0x80)
                return false;
        }
        return true;
    }

    // The position after k UTF-8 characters from p, or -1 past the end.
    qsizetype apresCaracteres(qsizetype p, qsizetype k) const
    {
        while (k > 0) {
            if (p >= n)
                return -1;
            const auto c = static_cast<unsigned char>(d[p]);
            p += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            --k;
        }
        return p <= n ? p : -1;
    }

    int ligneDe(qsizetype p)
    {
        // Positions asked for only move forward.
        for (qsizetype i = m_lignePos; i < p; ++i) {
            if (d[i] == '\n')
                ++m_ligne;
        }
        m_lignePos = p;
        return m_ligne;
    }

    // The name in capitals. A file uses a few names again and again: each is made once and
    // then shared (a short list searched from the name last found is quicker than a hash here).
    QString nom(QByteArrayView brut)
    {
        const qsizetype k = m_noms.size();
        for (qsizetype i = 0; i < k; ++i) {
            const auto& [octets, texte] = m_noms.at((m_dernier + i) % k);
            if (octets == brut) {
                m_dernier = (m_dernier + i + 1) % k;
                return texte;
            }
        }
        const QString n = QString::fromLatin1(brut.toByteArray().toUpper());
        if (k < kNomsRetenus)
            m_noms.append({ brut.toByteArray(), n });
        return n;
    }

    QString texte(qsizetype debut, qsizetype fin) const
    {
        return m_utf8 ? QString::fromUtf8(d + debut, fin - debut) : Cp1252::decode(d + debut, fin - debut);
    }

    const char* d;
    qsizetype n;
    bool m_utf8 = false;
    qsizetype m_lignePos = 0;
    int m_ligne = 1;
    static constexpr qsizetype kNomsRetenus = 64;
    QList<std::pair<QByteArray, QString>> m_noms;
    qsizetype m_dernier = 0;
};

bool contientSansCasse(const char* d, qsizetype n, const char* motif)
{
    const qsizetype m = qsizetype(std::strlen(motif));
    for (qsizetype i = 0; i + m <= n; ++i) {
        qsizetype k = 0;
        while (k < m && (d[i + k] | 0x20) == motif[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

LectureAdif Lecteur::lire()
{
    LectureAdif r;
    qsizetype pos = 0;
    if (n >= 3 && std::memcmp(d, "\xEF\xBB\xBF", 3) == 0)
        pos = 3; // a UTF-8 byte order mark
    m_utf8 = estUtf8(d + pos, n - pos);
    r.utf8 = m_utf8;
    // A header is free text up to <eoh>; a file that begins with "<" has none. Without any <eoh>
    // the records are looked for from the start.
    bool enTete = pos < n && d[pos] != '<' && contientSansCasse(d, n, "<eoh>");

    RecordAdif courant;
    bool ouvert = false; // a record has begun
    bool sauter = false; // the record is damaged: its fields are passed over up to its <eor>
    auto fermer = [&] {
        r.records.append(std::move(courant));
        courant = RecordAdif();
        ouvert = false;
        sauter = false;
    };

    Tag t;
    while (pos < n) {
        const void* lt = std::memchr(d + pos, '<', size_t(n - pos));
        if (!lt)
            break;
        const qsizetype q = static_cast<const char*>(lt) - d;
        if (!lireTag(d, n, q, &t)) {
            pos = q + 1; // plain text
            continue;
        }
        pos = t.fin;
        if (!t.aLongueur) {
            if (t.est("EOH"))
                enTete = false;
            else if (t.est("EOR") && !enTete && ouvert)
                fermer();
            continue; // any other bare tag is text
        }
        if (sauter)
            continue;
        if (!enTete && !ouvert) {
            ouvert = true;
            courant.ligne = ligneDe(q);
        }
        const QString nom = this->nom(t.nom);
        const qsizetype longueur = lireLongueur(t.longueur);
        if (longueur < 0 || t.fin + longueur > n) {
            if (!enTete) {
                courant.erreur = longueur < 0
                    ? QStringLiteral("longueur « %1 » du champ %2 illisible")
                          .arg(Cp1252::decode(t.longueur.data(), t.longueur.size()), nom)
                    : QStringLiteral("le champ %1 annonce %2 octets, au-delà de la fin du fichier")
                          .arg(nom)
                          .arg(longueur);
                sauter = true;
            }
            continue;
        }
        qsizetype fin = t.fin + longueur;
        // A value of ASCII bytes has as many characters as bytes: only one with other bytes can
        // have been counted in characters.
        if (m_utf8 && !ascii(t.fin, fin) && !frontiere(fin)) {
            const qsizetype enCaracteres = apresCaracteres(t.fin, longueur);
            if (enCaracteres >= 0 && enCaracteres != fin && frontiere(enCaracteres))
                fin = enCaracteres;
        }
        ChampAdif champ { nom, texte(t.fin, fin) };
        if (enTete) {
            r.entete.append(std::move(champ));
        } else if (courant.contient(nom)) {
            // Most often two records run together after a broken <eor> or tag: neither can be trusted.
            courant.erreur = QStringLiteral("champ %1 présent deux fois (enregistrement mal séparé ?)").arg(nom);
            sauter = true;
        } else {
            courant.champs.append(std::move(champ));
        }
        pos = fin;
    }
    if (ouvert) {
        if (courant.erreur.isEmpty())
            courant.erreur = QStringLiteral("enregistrement tronqué : pas de <eor> avant la fin du fichier");
        fermer();
    }
    return r;
}

} // namespace

LectureAdif lireAdif(const QByteArray& octets)
{
    return Lecteur(octets).lire();
}

} // namespace vyr
