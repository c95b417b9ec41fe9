#include "LecteurAdif.h"

#include "logstore/Cp1252.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QSet>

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
        // Eight ASCII bytes at a time: most of a logger's export is plain ASCII.
        if (i + 8 <= n) {
            quint64 huit;
            std::memcpy(&huit, s + i, 8);
            if ((huit & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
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
// The piece of the file read at a time; a file up to twice that is read whole at once.
constexpr qsizetype kMorceau = qsizetype(1) << 20;
// The least piece: the byte order mark and the first "<" are seen in the first piece, and an
// <eoh> across two pieces in the last bytes of one and the next.
constexpr qsizetype kMorceauMin = 8;
// Blanks looked through after a value to find the next tag: past this many, the value is taken
// as it was counted (no file holds a megabyte of blanks between two fields).
constexpr qsizetype kBlancsMax = qsizetype(1) << 20;
// Names kept and numbered; a file with more distinct names than this is no logger's export, and
// the names past it are made again for each field.
constexpr int kNomsRetenus = 4096;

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
// *incomplet is set when the bytes end before the tag can be told from text.
bool lireTag(const char* d, qsizetype n, qsizetype q, Tag* t, bool* incomplet)
{
    *incomplet = false;
    auto bout = [&] {
        *incomplet = true;
        return false;
    };
    qsizetype p = q + 1;
    const qsizetype debutNom = p;
    while (p < n && p - debutNom <= kNomMax && d[p] != ':' && d[p] != '>') {
        // A name is printable ASCII without , < > { } (and ends at ":" or ">").
        const char c = d[p];
        if (c <= ' ' || c > '~' || c == '<' || c == ',' || c == '{' || c == '}')
            return false;
        ++p;
    }
    if (p >= n)
        return bout();
    if (p == debutNom || p - debutNom > kNomMax)
        return false;
    t->nom = QByteArrayView(d + debutNom, p - debutNom);
    t->aLongueur = d[p] == ':';
    t->longueur = {};
    if (t->aLongueur) {
        const qsizetype debutLongueur = ++p;
        while (p < n && p - debutLongueur <= kNombreMax && d[p] != ':' && d[p] != '>' && d[p] != '<')
            ++p;
        if (p >= n)
            return bout();
        if (p - debutLongueur > kNombreMax || d[p] == '<')
            return false;
        t->longueur = QByteArrayView(d + debutLongueur, p - debutLongueur);
        if (d[p] == ':') {
            // The type indicator: read and not used.
            const qsizetype debutType = ++p;
            while (p < n && p - debutType <= kNombreMax && d[p] != '>' && d[p] != '<')
                ++p;
            if (p >= n)
                return bout();
            if (p - debutType > kNombreMax || d[p] == '<')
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

// Where "<eoh>", in any case, stands in the bytes, or -1.
qsizetype chercherEoh(const char* d, qsizetype n)
{
    static const char motif[] = "<eoh>";
    constexpr qsizetype m = sizeof motif - 1;
    for (qsizetype i = 0; i + m <= n; ++i) {
        qsizetype k = 0;
        while (k < m && (d[i + k] | 0x20) == motif[k])
            ++k;
        if (k == m)
            return i;
    }
    return -1;
}

// The end of the last whole UTF-8 sequence among the bytes (a piece may end inside a character).
qsizetype finDesSequences(const char* d, qsizetype n)
{
    for (qsizetype i = n - 1; i >= 0 && i >= n - 4; --i) {
        const auto c = static_cast<unsigned char>(d[i]);
        if (c < 0x80)
            return n;
        if (c >= 0xC0) {
            const qsizetype longueur = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            return i + longueur > n ? i : n;
        }
    }
    return n;
}

class Lecteur
{
public:
    Lecteur(QIODevice* source, const QByteArray& entier, const SuiviLecture& suivi)
        : m_source(source)
        , m_suivi(suivi)
        , m_morceau(suivi.morceau > 0 ? qMax<qsizetype>(suivi.morceau, kMorceauMin) : kMorceau)
    {
        if (!source) {
            m_tampon = entier;
            m_fin = true;
            m_taille = entier.size();
        }
        pointer();
    }

    FinLecture lire(const std::function<void(RecordAdif&&)>& recevoir, LectureAdif* r);

    // Reads again the one record that begins at this byte, in the known character set.
    void relire(qint64 debut, bool utf8)
    {
        m_relecture = true;
        m_utf8 = utf8;
        m_base = debut;
        m_taille = m_source->size();
    }

private:
    // The character set, and whether a header has its <eoh>: both need every byte (the first,
    // only until a byte that is not UTF-8 and an <eoh> have been seen). A small file is read
    // whole once; a large one is read a first time for these two answers, then again.
    bool examiner();

    // One more piece of the file, after dropping the bytes before pos (pos becomes 0). False when
    // the device fails; at its end m_fin is set.
    bool encore(qsizetype* pos);

    bool arrete() const
    {
        return (m_suivi.arret && m_suivi.arret->load(std::memory_order_relaxed))
            || (m_suivi.assez && m_suivi.assez->load(std::memory_order_relaxed));
    }
    void avancer(qint64 octets)
    {
        if (m_suivi.pourMille && m_taille > 0)
            m_suivi.pourMille->store(int(qMin<qint64>(1000, octets * 1000 / (m_taille * m_passes))),
                                     std::memory_order_relaxed);
    }
    void pointer()
    {
        d = m_tampon.constData();
        n = m_tampon.size();
    }

    // A value ends on a field boundary when only blanks stand between it and the end of the
    // file or a tag. 1 yes, 0 no, -1 when more bytes are needed to tell.
    int frontiere(qsizetype p) const
    {
        const qsizetype debut = p;
        while (p < n && blanc(d[p]) && p - debut < kBlancsMax)
            ++p;
        if (p - debut >= kBlancsMax)
            return 1;
        if (p >= n)
            return m_fin ? 1 : -1;
        Tag t;
        bool incomplet = false;
        if (d[p] == '<' && lireTag(d, n, p, &t, &incomplet))
            return 1;
        return incomplet && !m_fin ? -1 : 0;
    }

    bool ascii(qsizetype debut, qsizetype fin) const
    {
        for (qsizetype i = debut; i < fin; ++i) {
            if (static_cast<unsigned char>(d[i]) >= 0x80)
                return false;
        }
        return true;
    }

    // The position after k UTF-8 characters from p, -1 past the end of the file, -2 when more
    // bytes are needed to tell.
    qsizetype apresCaracteres(qsizetype p, qsizetype k) const
    {
        while (k > 0) {
            if (p >= n)
                return m_fin ? -1 : -2;
            const auto c = static_cast<unsigned char>(d[p]);
            p += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            --k;
        }
        return p <= n ? p : m_fin ? -1 : -2;
    }

    int ligneDe(qsizetype p)
    {
        // Positions asked for only move forward.
        const char* fin = d + p;
        for (const char* c = d + m_lignePos; c < fin; ++c) {
            c = static_cast<const char*>(std::memchr(c, '\n', size_t(fin - c)));
            if (!c)
                break;
            ++m_ligne;
        }
        m_lignePos = p;
        return m_ligne;
    }

    // Whether the records keep the fields of that name (of that number, -1 when it has none).
    bool garder(int k, const QString& nom)
    {
        if (!m_suivi.gardes)
            return true;
        if (k < 0)
            return m_suivi.gardes->contains(nom);
        if (m_garde.size() <= size_t(k))
            m_garde.resize(size_t(k) + 1, -1);
        if (m_garde[size_t(k)] < 0)
            m_garde[size_t(k)] = m_suivi.gardes->contains(nom) ? 1 : 0;
        return m_garde[size_t(k)] == 1;
    }

    // The number of a name; the same name in any case gives the same number all through the
    // file. Records list their names mostly in the same order: the spelling that came after the
    // last one found, the last time it was found, is tried first (the first name of a record
    // after the last one of the record before), then the spellings met so far, then the names
    // in capitals.
    int numero(QByteArrayView brut)
    {
        const int attendue = m_precedente >= 0 ? m_apres.at(m_precedente) : -1;
        if (attendue >= 0 && QByteArrayView(m_graphies.at(attendue)) == brut)
            return trouvee(attendue);
        const auto it = m_index.constFind(brut);
        if (it != m_index.constEnd())
            return trouvee(*it);
        const QString texte = QString::fromLatin1(brut.toByteArray().toUpper());
        int k = m_parTexte.value(texte, -1);
        if (m_graphies.size() >= kNomsRetenus)
            return k;
        if (k < 0) {
            k = int(m_noms.size());
            m_noms.append(texte);
            m_parTexte.insert(texte, k);
            m_vu.push_back(0);
        }
        const int g = int(m_graphies.size());
        m_graphies.append(brut.toByteArray());
        m_numeroDe.append(k);
        m_apres.append(-1);
        m_index.insert(QByteArrayView(m_graphies.last()), g);
        return trouvee(g);
    }
    int trouvee(int graphie)
    {
        if (m_precedente >= 0)
            m_apres[m_precedente] = graphie;
        m_precedente = graphie;
        return m_numeroDe.at(graphie);
    }

    QString texte(qsizetype debut, qsizetype fin) const
    {
        return m_utf8 ? QString::fromUtf8(d + debut, fin - debut) : Cp1252::decode(d + debut, fin - debut);
    }
    // The same written over a text of an earlier record: its block serves again when it is large
    // enough and nobody else holds it.
    void texteDans(QString* s, qsizetype debut, qsizetype fin) const
    {
        if (fin == debut || (m_utf8 && !ascii(debut, fin))) {
            *s = texte(debut, fin);
            return;
        }
        s->resize(fin - debut);
        Cp1252::decodeInto(d + debut, fin - debut, s->data());
    }

    QIODevice* m_source;
    SuiviLecture m_suivi;
    qsizetype m_morceau;
    QByteArray m_tampon;
    const char* d = nullptr;
    qsizetype n = 0;
    qint64 m_base = 0; // the file's byte at m_tampon[0]
    qint64 m_taille = 0;
    int m_passes = 1;
    bool m_fin = false;
    bool m_utf8 = false;
    bool m_eoh = false;
    bool m_bom = false;
    bool m_commenceParTag = false;
    bool m_relecture = false;
    qsizetype m_lignePos = 0;
    int m_ligne = 1;
    QList<QString> m_noms; // by number, in capitals
    QHash<QString, int> m_parTexte;
    QList<QByteArray> m_graphies; // each spelling met, as written
    QList<int> m_numeroDe; // the number of each spelling
    QHash<QByteArrayView, int> m_index; // spelling -> its place in m_graphies
    QList<int> m_apres; // per spelling, the one that came after it the last time, or -1
    std::vector<int> m_vu; // per name, the last record (counted from 1) that held it
    std::vector<signed char> m_garde; // per name, whether the records keep it: 1 yes, 0 no, -1 not yet known
    int m_precedente = -1; // the last spelling found
};

bool Lecteur::encore(qsizetype* pos)
{
    ligneDe(*pos);
    if (*pos > 0) {
        m_tampon.remove(0, *pos);
        m_base += *pos;
        m_lignePos -= *pos;
        *pos = 0;
    }
    const qsizetype avant = m_tampon.size();
    m_tampon.resize(avant + m_morceau);
    const qint64 lus = m_source->read(m_tampon.data() + avant, m_morceau);
    if (lus < 0) {
        m_tampon.resize(avant);
        pointer();
        return false;
    }
    m_tampon.resize(avant + lus);
    if (lus == 0)
        m_fin = true;
    pointer();
    avancer((m_passes - 1) * m_taille + m_base + n);
    return true;
}

bool Lecteur::examiner()
{
    if (m_source) {
        m_taille = m_source->size();
        if (m_taille <= 2 * m_morceau) {
            // Read whole, once.
            m_tampon = m_source->readAll();
            m_fin = m_source->atEnd();
            while (!m_fin) {
                const QByteArray suite = m_source->read(m_morceau);
                if (suite.isEmpty())
                    m_fin = true;
                m_tampon += suite;
            }
            m_taille = m_tampon.size();
            pointer();
        }
    }
    if (m_fin) {
        m_bom = n >= 3 && std::memcmp(d, "\xEF\xBB\xBF", 3) == 0;
        const qsizetype debut = m_bom ? 3 : 0;
        m_utf8 = estUtf8(d + debut, n - debut);
        m_commenceParTag = debut < n && d[debut] == '<';
        m_eoh = chercherEoh(d, n) >= 0;
        return true;
    }
    // A first pass over the file, a piece at a time.
    m_passes = 2;
    bool utf8 = true;
    bool premier = true;
    QByteArray reste; // the start of a character cut at the end of the last piece, or the last bytes for <eoh>
    QByteArray queue;
    qint64 vus = 0;
    for (;;) {
        if (arrete())
            return true;
        QByteArray morceau = m_source->read(m_morceau);
        if (morceau.isEmpty()) {
            if (m_source->atEnd() || !m_source->isReadable())
                break;
            return false;
        }
        vus += morceau.size();
        avancer(vus);
        qsizetype debut = 0;
        if (premier) {
            premier = false;
            m_bom = morceau.startsWith("\xEF\xBB\xBF");
            debut = m_bom ? 3 : 0;
            m_commenceParTag = debut < morceau.size() && morceau.at(debut) == '<';
        }
        if (!m_eoh && !m_commenceParTag) {
            const QByteArray vue = queue + morceau;
            m_eoh = chercherEoh(vue.constData(), vue.size()) >= 0;
            queue = vue.right(4);
        }
        if (utf8) {
            const QByteArray vue = reste + morceau.mid(debut);
            const qsizetype fin = finDesSequences(vue.constData(), vue.size());
            utf8 = estUtf8(vue.constData(), fin);
            reste = vue.mid(fin);
        }
        // Windows-1252 is known, and the header too: the rest of the file cannot change them.
        if (!utf8 && (m_eoh || m_commenceParTag))
            break;
    }
    m_utf8 = utf8 && reste.isEmpty();
    if (!m_source->seek(0))
        return false;
    m_tampon.clear();
    m_fin = false;
    pointer();
    return true;
}

FinLecture Lecteur::lire(const std::function<void(RecordAdif&&)>& recevoir, LectureAdif* r)
{
    if (m_relecture) {
        m_commenceParTag = true;
        if (!m_source->seek(m_base))
            return FinLecture::Illisible;
    } else if (!examiner()) {
        return FinLecture::Illisible;
    }
    if (arrete())
        return FinLecture::Arretee;
    r->utf8 = m_utf8;
    qsizetype pos = 0;
    if (!m_fin && !encore(&pos))
        return FinLecture::Illisible;
    if (m_bom && n >= 3)
        pos = 3; // a UTF-8 byte order mark
    // A header is free text up to <eoh>; a file that begins with "<" has none. Without any <eoh>
    // the records are looked for from the start.
    bool enTete = !m_commenceParTag && pos < n && m_eoh;

    RecordAdif courant;
    // The fields of the record being read. Past them, when the receiver left the last record
    // where it was (it only read it), stand its fields: their texts are written over, so that a
    // record costs no block per value.
    qsizetype remplis = 0;
    int numeroRecord = 1; // counted from 1, for the names already seen in it
    QSet<QString> autresNoms; // the names of the record that have no number
    bool ouvert = false; // a record has begun
    bool sauter = false; // the record is damaged: its fields are passed over up to its <eor>
    bool assez = false; // the one record read again is read
    auto fermer = [&] {
        assez = m_relecture;
        if (remplis < courant.champs.size())
            courant.champs.resize(remplis);
        const qsizetype champs = courant.champs.size();
        recevoir(std::move(courant));
        if (courant.champs.isEmpty()) {
            // Taken: the next record has about as many fields, one block for them.
            courant = RecordAdif();
            courant.champs.reserve(champs);
        } else {
            courant.ligne = 0;
            courant.debut = 0;
            courant.erreur.clear();
        }
        remplis = 0;
        ouvert = false;
        sauter = false;
        ++numeroRecord;
        autresNoms.clear();
    };

    Tag t;
    int tours = 0;
    while (!assez) {
        if ((++tours & 1023) == 0) {
            if (arrete())
                return FinLecture::Arretee;
            avancer((m_passes - 1) * m_taille + m_base + pos);
        }
        auto plus = [&](qsizetype depuis) {
            pos = depuis;
            return encore(&pos);
        };
        if (pos >= n) {
            if (m_fin)
                break;
            if (!plus(pos))
                return FinLecture::Illisible;
            continue;
        }
        const void* lt = std::memchr(d + pos, '<', size_t(n - pos));
        if (!lt) {
            pos = n; // plain text
            continue;
        }
        const qsizetype q = static_cast<const char*>(lt) - d;
        bool incomplet = false;
        if (!lireTag(d, n, q, &t, &incomplet)) {
            if (incomplet && !m_fin) {
                if (!plus(q))
                    return FinLecture::Illisible;
                continue;
            }
            pos = q + 1; // plain text
            continue;
        }
        if (!t.aLongueur) {
            pos = t.fin;
            if (t.est("EOH"))
                enTete = false;
            else if (t.est("EOR") && !enTete && ouvert)
                fermer();
            continue; // any other bare tag is text
        }
        if (sauter) {
            pos = t.fin;
            continue;
        }
        if (!enTete && !ouvert) {
            ouvert = true;
            courant.ligne = ligneDe(q);
            courant.debut = m_base + q;
        }
        const qsizetype longueur = lireLongueur(t.longueur);
        if (longueur >= 0 && t.fin + longueur > n && !m_fin && m_base + t.fin + longueur <= m_taille) {
            if (!plus(q))
                return FinLecture::Illisible;
            continue;
        }
        qsizetype fin = t.fin + longueur;
        // A value of ASCII bytes has as many characters as bytes: only one with other bytes can
        // have been counted in characters.
        bool attendre = false;
        if (longueur >= 0 && fin <= n && m_utf8 && !ascii(t.fin, fin)) {
            const int octets = frontiere(fin);
            attendre = octets < 0;
            if (octets == 0) {
                const qsizetype enCaracteres = apresCaracteres(t.fin, longueur);
                attendre = enCaracteres == -2;
                if (enCaracteres >= 0 && enCaracteres != fin) {
                    const int caracteres = frontiere(enCaracteres);
                    attendre = caracteres < 0;
                    if (caracteres > 0)
                        fin = enCaracteres;
                }
            }
        }
        if (attendre) {
            if (!plus(q))
                return FinLecture::Illisible;
            continue;
        }
        pos = t.fin;
        const int k = numero(t.nom);
        const QString sansNumero = k >= 0 ? QString() : QString::fromLatin1(t.nom.toByteArray().toUpper());
        const QString& nom = k >= 0 ? m_noms.at(k) : sansNumero;
        if (longueur < 0 || fin > n) {
            if (!enTete) {
                courant.erreur = t.longueur.trimmed().isEmpty()
                    ? QStringLiteral("longueur absente du champ %1").arg(nom)
                    : longueur < 0 ? QStringLiteral("longueur « %1 » du champ %2 illisible")
                                         .arg(Cp1252::decode(t.longueur.data(), t.longueur.size()), nom)
                                   : QStringLiteral("le champ %1 annonce %2 octets, au-delà de la fin du fichier")
                                         .arg(nom)
                                         .arg(longueur);
                sauter = true;
            }
            continue;
        }
        if (enTete) {
            r->entete.append({ nom, texte(t.fin, fin), k });
        } else if (k >= 0 ? m_vu[size_t(k)] == numeroRecord : autresNoms.contains(nom)) {
            // Most often two records run together after a broken <eor> or tag: neither can be trusted.
            courant.erreur = QStringLiteral("champ %1 présent deux fois (enregistrement mal séparé ?)").arg(nom);
            sauter = true;
        } else {
            if (k >= 0)
                m_vu[size_t(k)] = numeroRecord;
            else
                autresNoms.insert(nom);
            if (garder(k, nom) && remplis < courant.champs.size()) {
                ChampAdif& champ = courant.champs[remplis++];
                if (champ.nom.constData() != nom.constData())
                    champ.nom = nom;
                texteDans(&champ.valeur, t.fin, fin);
                champ.numero = k;
            } else if (garder(k, nom)) {
                courant.champs.append({ nom, texte(t.fin, fin), k });
                ++remplis;
            }
        }
        pos = fin;
    }
    if (ouvert) {
        if (courant.erreur.isEmpty())
            courant.erreur = QStringLiteral("enregistrement tronqué : pas de <eor> avant la fin du fichier");
        fermer();
    }
    if (m_suivi.pourMille)
        m_suivi.pourMille->store(1000, std::memory_order_relaxed);
    return FinLecture::Complete;
}

} // namespace

bool ressembleAdif(const char* d, qsizetype n)
{
    for (qsizetype q = 0; q < n; ++q) {
        if (d[q] != '<')
            continue;
        Tag t;
        bool incomplet = false;
        if (!lireTag(d, n, q, &t, &incomplet))
            continue;
        if (t.aLongueur ? lireLongueur(t.longueur) >= 0 : t.est("EOH") || t.est("EOR"))
            return true;
    }
    return false;
}

RecordAdif relireRecord(QIODevice& source, qint64 debut, bool utf8)
{
    RecordAdif r;
    LectureAdif lecture;
    // A record is a few hundred bytes: read in small pieces, not the megabyte of a whole file.
    SuiviLecture petit;
    petit.morceau = 4096;
    Lecteur lecteur(&source, {}, petit);
    lecteur.relire(debut, utf8);
    lecteur.lire([&r](RecordAdif&& record) { r = std::move(record); }, &lecture);
    return r;
}

LectureAdif lireAdif(const QByteArray& octets)
{
    LectureAdif r;
    Lecteur(nullptr, octets, {}).lire([&r](RecordAdif&& record) { r.records.append(std::move(record)); }, &r);
    return r;
}

FinLecture lireAdif(QIODevice& source, const std::function<void(RecordAdif&&)>& recevoir, LectureAdif* lecture,
                    const SuiviLecture& suivi)
{
    return Lecteur(&source, {}, suivi).lire(recevoir, lecture);
}

} // namespace vyr
