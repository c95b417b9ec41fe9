/*
 * Turns ADIF records into requests and matches each one to a QSO line of the log, so that
 * confirmed QSOs can be marked. `demandes` and `recevoir` build each `Demande` from a record: call
 * sign, band, mode, a minute count and the confirmation sources. They share one `Memoire` per
 * file, so band, frequency and mode texts are converted once. `Index` reads the log's lines
 * through `ajouter`, and `finir` must then sort and mark its call-sign lists before any
 * `chercher`. `preparer` looks each request up in turn and records the QSOs it confirms, so a
 * later request for the same QSO cannot take it again. `marquer` writes the mark into the QSL
 * column of the chosen lines.
 */
#include "Confirmations.h"

#include "ImportAdif.h"
#include "IndicatifPortable.h"
#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"
#include "logstore/TextFile.h"

#include <QDate>

#include <algorithm>

namespace vyr::Confirmations {

namespace {

// Value of the two ASCII digits at i, or -1 when they run past the end or are not digits:
// "20230415" at 4 gives 4.
int deuxChiffres(QStringView s, qsizetype i)
{
    if (i + 2 > s.size())
        return -1;
    const QChar a = s.at(i), b = s.at(i + 1);
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return -1;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

// Minutes of a day and a time, or -1 when they are no date and time.
qint64 minutes(const QDate& date, int h, int m)
{
    // A -1 from deuxChiffres lands here as an out-of-range hour or minute, and a month such as 13
    // makes the date invalid.
    if (!date.isValid() || h < 0 || h > 23 || m < 0 || m > 59)
        return -1;
    // One count across days, so times on either side of midnight compare by subtraction: 23:58 and
    // 00:03 the next day are 5 apart.
    return date.toJulianDay() * 1440 + h * 60 + m;
}

// Y or V, in any case and with spaces around it, counts as received; anything else, an empty value
// included, does not.
bool recu(const QString& valeur)
{
    const QString v = valeur.trimmed().toUpper();
    return v == QLatin1String("Y") || v == QLatin1String("V");
}

} // namespace

// Every mode other than SSB and CW, an empty one included, falls into class 'A'; a request matches
// only QSOs of its class.
char classeDeMode(const QString& modeLog)
{
    const QString m = modeLog.trimmed().toUpper();
    if (m == QLatin1String("SSB"))
        return 'S';
    if (m == QLatin1String("CW"))
        return 'C';
    return 'A';
}

namespace {

// The fields a request reads, in the order of noms.
enum Voulu { Call, QslRcvd, LotwQslRcvd, EqslQslRcvd, Band, Freq, Mode, Submode, QsoDate, TimeOn, Voulus };
// Must stay in the order of Voulu, since a Voulu indexes this array; nomsLus gives the same list
// out.
const QLatin1String noms[Voulus]
    = { QLatin1String("CALL"),          QLatin1String("QSL_RCVD"), QLatin1String("LOTW_QSL_RCVD"),
        QLatin1String("EQSL_QSL_RCVD"), QLatin1String("BAND"),     QLatin1String("FREQ"),
        QLatin1String("MODE"),          QLatin1String("SUBMODE"),  QLatin1String("QSO_DATE"),
        QLatin1String("TIME_ON") };

// The values of one field already met and what they gave: the few last ones looked through first
// (a file holds a handful of bands and modes, compared faster than hashed), then all of them.
struct Valeurs
{
    // Recent values sit in a ring of this size, overwritten oldest first.
    static constexpr int kRecentes = 16;
    // recentes[i] and resultats[i] are one value and its result.
    QString recentes[kRecentes], resultats[kRecentes];
    // nombre is how many slots are filled, up to kRecentes; suivante is the slot the next value
    // overwrites.
    int nombre = 0, suivante = 0;
    QHash<QString, QString> toutes;
};

// What the records of one file share: which field a name is (by its number in the reading), and
// the log's band and mode of each value met.
struct Memoire
{
    std::vector<int> voulus; // by name number: the field, Voulus for another, -1 not yet known
    Valeurs bandes, frequences, modes;
};

// Index in noms of the field's name, or Voulus for any other name; the answer is kept by the
// field's name number, so later records skip the string compares.
int voulu(const ChampAdif& c, Memoire* memoire)
{
    // Negative numbers and numbers from 100000 up are not kept, which bounds the size of the
    // vector.
    const bool numerote = memoire && c.numero >= 0 && c.numero < 100000;
    if (numerote && static_cast<size_t>(c.numero) < memoire->voulus.size() && memoire->voulus[c.numero] >= 0)
        return memoire->voulus[c.numero];
    int v = 0;
    while (v < Voulus && c.nom != noms[v])
        ++v;
    if (numerote) {
        if (memoire->voulus.size() <= static_cast<size_t>(c.numero))
            memoire->voulus.resize(static_cast<size_t>(c.numero) + 1, -1);
        memoire->voulus[c.numero] = v;
    }
    return v;
}

// f(x) once per value x when there is a memory.
template <typename F> QString memorise(Valeurs* memoire, const QString& x, F f)
{
    // Without a memory, each call converts again.
    if (!memoire)
        return f(x);
    for (int i = 0; i < memoire->nombre; ++i) {
        if (memoire->recentes[i] == x)
            return memoire->resultats[i];
    }
    // A value that has left the ring is still found in the hash, so f runs once per distinct
    // value.
    auto it = memoire->toutes.constFind(x);
    if (it == memoire->toutes.constEnd())
        it = memoire->toutes.insert(x, f(x));
    // The value re-enters the ring even when it came from the hash, and takes the place of the
    // oldest one.
    const int k = memoire->suivante;
    memoire->recentes[k] = x;
    memoire->resultats[k] = *it;
    memoire->suivante = (k + 1) % Valeurs::kRecentes;
    memoire->nombre = qMax(memoire->nombre, k + 1);
    return *it;
}

// Builds one request from a record; the memory is null for a single record.
Demande demande(const RecordAdif& r, Memoire* memoire)
{
    // The first field of each name, as RecordAdif::valeur gives it.
    const QString* valeurs[Voulus] = {};
    // Only the first field of a name counts; later duplicates are ignored.
    for (const ChampAdif& c : r.champs) {
        const int v = voulu(c, memoire);
        if (v < Voulus && !valeurs[v])
            valeurs[v] = &c.valeur;
    }
    // An absent field reads as an empty string.
    const QString vide;
    auto valeur = [&](Voulu v) -> const QString& { return valeurs[v] ? *valeurs[v] : vide; };
    Demande d;
    d.ligne = r.ligne;
    d.indicatif = ImportAdif::texteDuJournal(valeur(Call).trimmed().toUpper());
    // "QSL", "LoTW", "eQSL" joined by "+", by which are received.
    static const QString sources[8] = { QString(),
                                        QStringLiteral("QSL"),
                                        QStringLiteral("LoTW"),
                                        QStringLiteral("QSL+LoTW"),
                                        QStringLiteral("eQSL"),
                                        QStringLiteral("QSL+eQSL"),
                                        QStringLiteral("LoTW+eQSL"),
                                        QStringLiteral("QSL+LoTW+eQSL") };
    // Each received source sets one bit: QSL_RCVD Y and EQSL_QSL_RCVD V give 1|4 = 5, "QSL+eQSL".
    d.sources = sources[(recu(valeur(QslRcvd)) ? 1 : 0) | (recu(valeur(LotwQslRcvd)) ? 2 : 0)
                        | (recu(valeur(EqslQslRcvd)) ? 4 : 0)];
    // Sources are still filled in, so preparer reports a record with none as no confirmation
    // before it reports the error.
    if (!r.erreur.isEmpty()) {
        d.erreur = r.erreur;
        return d;
    }
    const QString band = valeur(Band).trimmed();
    // BAND wins, and FREQ is read only when BAND is empty; each field has its own memory because
    // one text converts differently in each.
    d.bande = band.isEmpty()
        ? memorise(memoire ? &memoire->frequences : nullptr, valeur(Freq), ImportAdif::bandeDeFrequence)
        : memorise(memoire ? &memoire->bandes : nullptr, band, ImportAdif::bandeDeAdif);
    const QString& sousMode = valeur(Submode);
    // A submode is converted without the memory, whose key is the mode text alone.
    if (sousMode.isEmpty())
        d.mode = memorise(memoire ? &memoire->modes : nullptr, valeur(Mode),
                          [](const QString& m) { return ImportAdif::modeDeAdif(m, QString()); });
    else
        d.mode = ImportAdif::modeDeAdif(valeur(Mode), sousMode);
    const QString qd = valeur(QsoDate).trimmed();
    const QString to = valeur(TimeOn).trimmed();
    // QSO_DATE must be eight characters; the month and day are left to QDate, so a -1 there gives
    // an invalid date: "20230415" gives 15 April 2023.
    const int siecle = deuxChiffres(qd, 0), annee = deuxChiffres(qd, 2);
    const QDate date = qd.size() == 8 && siecle >= 0 && annee >= 0
        ? QDate(siecle * 100 + annee, deuxChiffres(qd, 4), deuxChiffres(qd, 6))
        : QDate();
    // TIME_ON is HHMM or HHMMSS, and seconds are dropped: "143210" gives 14:32.
    const int h = (to.size() == 4 || to.size() == 6) ? deuxChiffres(to, 0) : -1;
    const int m = h >= 0 ? deuxChiffres(to, 2) : -1;
    d.minute = minutes(date, h, m);
    // Only the first problem is reported: call sign, then date and time, then band.
    if (d.indicatif.isEmpty())
        d.erreur = QStringLiteral("pas d'indicatif (CALL)");
    else if (d.minute < 0)
        d.erreur = QStringLiteral("date ou heure illisible (QSO_DATE, TIME_ON)");
    else if (d.bande.isEmpty())
        d.erreur = QStringLiteral("bande hors de la liste des bandes (BAND, FREQ)");
    return d;
}

} // namespace

namespace {
// Two digits of a number below 100.
void deuxChiffresDans(int n, char16_t* t)
{
    // n must be 0 to 99.
    t[0] = char16_t(u'0' + n / 10);
    t[1] = char16_t(u'0' + n % 10);
}
} // namespace

// Gives DD/MM/YY: minute / 1440 is the Julian day back, so 15 April 2023 gives "15/04/23"; empty
// when there is no minute.
QString Demande::date() const
{
    // The digits of AAAAMMJJ the minute was made from: a year of four digits, so AA is the year's
    // last two.
    if (minute < 0)
        return {};
    int a = 0, m = 0, j = 0;
    QDate::fromJulianDay(minute / 1440).getDate(&a, &m, &j);
    char16_t t[8] = { 0, 0, u'/', 0, 0, u'/', 0, 0 };
    deuxChiffresDans(j, t);
    deuxChiffresDans(m, t + 3);
    deuxChiffresDans(a % 100, t + 6);
    return QString(reinterpret_cast<const QChar*>(t), 8);
}

QString Demande::heure() const
{
    if (minute < 0)
        return {};
    // Minutes into the day: 14:32 is 872, shown as "14:32".
    const int m = static_cast<int>(minute % 1440);
    char16_t t[5] = { 0, 0, u':', 0, 0 };
    deuxChiffresDans(m / 60, t);
    deuxChiffresDans(m % 60, t + 3);
    return QString(reinterpret_cast<const QChar*>(t), 5);
}

Demande demande(const RecordAdif& r)
{
    return demande(r, nullptr);
}

// Built once from noms and kept for the program's life.
const QList<QLatin1String>& nomsLus()
{
    static const QList<QLatin1String> l(std::begin(noms), std::end(noms));
    return l;
}

// The memory lives in the returned function and is shared by all its calls; demandes must outlive
// that function.
std::function<void(RecordAdif&&)> recevoir(QList<Demande>* demandes)
{
    auto memoire = std::make_shared<Memoire>();
    return [demandes, memoire](RecordAdif&& r) { demandes->append(demande(r, memoire.get())); };
}

// "F4" gives 6 * 40 + 31 = 271. Lower case maps like upper case, so "f4" has the same key. 0 means
// no key: empty, more than 12 characters, or any other character.
quint64 Indicatifs::cle(QStringView indicatif)
{
    // Base 40, each character 1 to 38: a different call sign is a different number, and 12
    // characters stay below 2^64.
    if (indicatif.isEmpty() || indicatif.size() > 12)
        return 0;
    quint64 k = 0;
    for (QChar c : indicatif) {
        const char16_t u = c.unicode();
        quint64 v;
        if (u >= u'A' && u <= u'Z')
            v = u - u'A' + 1;
        else if (u >= u'a' && u <= u'z')
            v = u - u'a' + 1;
        else if (u >= u'0' && u <= u'9')
            v = u - u'0' + 27;
        else if (u == u'/')
            v = 37;
        else if (u == u'_')
            v = 38;
        else
            return 0;
        k = k * 40 + v;
    }
    return k;
}

// A call sign with no key is kept as text instead.
void Indicatifs::inserer(const QString& indicatif)
{
    const quint64 k = cle(indicatif);
    if (k != 0)
        m_cles.insert(k);
    else
        m_autres.insert(indicatif);
}

// Text lookups compare exactly, while keyed ones ignore case.
bool Indicatifs::contient(const QString& indicatif) const
{
    const quint64 k = cle(indicatif);
    return k != 0 ? m_cles.contains(k) : m_autres.contains(indicatif);
}

// numero is the 1-based QSO number; keyed entries stay unsorted until finir.
void Index::ParIndicatif::ajouter(quint64 cle, const QString& indicatif, int numero)
{
    if (cle != 0)
        cles.emplace_back(cle, numero);
    else
        autres[indicatif].append(numero);
}

// Calls f with each QSO number under the call sign; cles must be sorted and reperes built by
// reperer.
template <typename F> void Index::ParIndicatif::pourChaque(const QString& indicatif, F f) const
{
    const quint64 k = Indicatifs::cle(indicatif);
    if (k == 0) {
        const auto it = autres.constFind(indicatif);
        if (it != autres.constEnd()) {
            for (int n : *it)
                f(n);
        }
        return;
    }
    // The marks first (an eighth of the list, mostly in the processor's cache once a few records
    // have been looked for), then the one block of cles where the call sign begins: a line or two
    // of memory read, not the twenty of a search through the whole list.
    const size_t j = static_cast<size_t>(std::lower_bound(reperes.begin(), reperes.end(), k) - reperes.begin());
    // reperes[j] is the first mark not below k, so the first k lies after mark j-1, at
    // (j-1)*kPasReperes, and no later than j*kPasReperes; the +1 keeps that slot inside the range.
    const auto debut = cles.begin() + static_cast<qsizetype>(j == 0 ? 0 : (j - 1) * kPasReperes);
    const auto fin = cles.begin() + static_cast<qsizetype>(qMin(cles.size(), j * kPasReperes + 1));
    auto it = std::lower_bound(debut, fin, k, [](const std::pair<quint64, int>& e, quint64 v) { return e.first < v; });
    // The loop runs to cles.end(), not fin, so a run of equal keys that crosses the block is read
    // whole.
    for (; it != cles.end() && it->first == k; ++it)
        f(it->second);
}

// Keeps the key of every kPasReperes-th entry of the sorted cles.
void Index::ParIndicatif::reperer()
{
    reperes.clear();
    reperes.reserve(cles.size() / kPasReperes + 1);
    for (size_t i = 0; i < cles.size(); i += kPasReperes)
        reperes.push_back(cles[i].first);
}

// What the lines of one log share while they are read: the last date seen (a log is in date
// order, so most lines repeat it) and the last band found.
class Index::Remplissage
{
public:
    // date is DD/MM/YY and heure is HH:MM. Two-digit years from 50 are 19xx, others 20xx:
    // "15/04/23" is 2023 and "15/04/87" is 1987.
    qint64 minutes(QStringView date, QStringView heure)
    {
        if (date.size() != 8 || heure.size() != 5)
            return -1;
        // The day is worked out again only when the date text differs from the last one.
        if (date != QStringView(m_date, 8)) {
            std::copy(date.begin(), date.end(), m_date);
            const int j = deuxChiffres(date, 0), mo = deuxChiffres(date, 3), a = deuxChiffres(date, 6);
            m_jour = j < 0 || mo < 0 || a < 0 ? -1 : minutes(QDate(a >= 50 ? 1900 + a : 2000 + a, mo, j), 0, 0);
        }
        // The separator at position 2 is not checked.
        const int h = deuxChiffres(heure, 0), m = deuxChiffres(heure, 3);
        if (m_jour < 0 || h < 0 || h > 23 || m < 0 || m > 59)
            return -1;
        return m_jour + h * 60 + m;
    }
    // Index of the band text in bandes; a new text is appended, and the last index is tried first.
    int bande(QStringView texte, QStringList& bandes)
    {
        if (m_bande >= 0 && bandes.at(m_bande) == texte)
            return m_bande;
        m_bande = static_cast<int>(bandes.indexOf(texte));
        if (m_bande < 0) {
            m_bande = static_cast<int>(bandes.size());
            bandes.append(texte.toString());
        }
        return m_bande;
    }

private:
    // Forwards to the namespace function, which the member of the same name hides.
    static qint64 minutes(const QDate& date, int h, int m) { return Confirmations::minutes(date, h, m); }
    QChar m_date[8] = {};
    qint64 m_jour = -1;
    int m_bande = -1;
};

namespace {

// A field of a line as it stands, or what there is of it on a short line.
QStringView champ(QStringView ligne, Champ c)
{
    // debut counts from 1; mid clips a field cut short by the line's end.
    if (c.debut - 1 >= ligne.size())
        return {};
    return ligne.mid(c.debut - 1, c.largeur);
}

// classeDeMode on a field, without a copy for the plain letters of most lines.
char classeDuChamp(QStringView mode)
{
    // Any character above 0x7E goes through classeDeMode, so upper-casing applies; plain text
    // compares without case and without a copy.
    const QStringView m = mode.trimmed();
    for (QChar c : m) {
        if (c.unicode() > 0x7E)
            return classeDeMode(m.toString()); // as the capitals of that text say
    }
    if (m.compare(QLatin1String("SSB"), Qt::CaseInsensitive) == 0)
        return 'S';
    if (m.compare(QLatin1String("CW"), Qt::CaseInsensitive) == 0)
        return 'C';
    return 'A';
}

} // namespace

// With no set every line is indexed; otherwise only lines whose call sign or base call sign is in
// it.
Index::Index(const QStringList& lignesLog, const QSet<QString>* voulus)
{
    if (!voulus) {
        remplir(lignesLog, nullptr);
        return;
    }
    Indicatifs tous;
    for (const QString& v : *voulus)
        tous.inserer(v);
    remplir(lignesLog, &tous);
}

Index::Index(const QStringList& lignesLog, const Indicatifs& voulus)
{
    remplir(lignesLog, &voulus);
}

Index::Index(const ListeDidModel& liste)
{
    QByteArray octets;
    QList<qsizetype> debuts;
    // When the list gives no bytes, its decoded lines are read instead.
    if (!liste.octets(&octets, &debuts)) {
        remplir(liste.lignesQso(), nullptr);
        return;
    }
    // The columns up to the band of each line, in characters: the bytes widened in place where
    // Windows-1252 is Latin-1 (all but 80 to 9F), a line with any other byte there decoded as the
    // list would decode it. The mark is one byte.
    const int n = static_cast<int>(debuts.size() - 1);
    m_qsos.resize(static_cast<size_t>(n));
    m_exact.cles.reserve(static_cast<size_t>(n));
    m_base.cles.reserve(static_cast<size_t>(n));
    Remplissage r;
    constexpr int lus = Ligne_QSO::Bande.fin();
    static_assert(Ligne_QSO::QSL.debut > lus, "the mark after the band");
    char16_t tampon[lus];
    const char* p = octets.constData();
    for (int i = 0; i < n; ++i) {
        const qsizetype debut = debuts.at(i);
        qsizetype fin = debuts.at(i + 1);
        // Drops "\n" or "\r\n" at the line's end.
        if (fin > debut && p[fin - 1] == '\n') {
            --fin;
            if (fin > debut && p[fin - 1] == '\r')
                --fin;
        }
        // Only the columns up to the end of the band are widened; longer lines are cut there.
        const qsizetype taille = qMin<qsizetype>(fin - debut, lus);
        bool propre = true;
        for (qsizetype k = 0; k < taille; ++k) {
            const uchar c = static_cast<uchar>(p[debut + k]);
            propre = propre && (c < 0x80 || c > 0x9F);
            tampon[k] = c;
        }
        // The mark is read straight from the byte, which lies beyond the widened columns.
        const bool confirme = fin - debut >= Ligne_QSO::QSL.debut && p[debut + Ligne_QSO::QSL.debut - 1] == '*';
        if (propre) {
            ajouter(i, QStringView(tampon, taille), confirme, nullptr, r);
        } else {
            // The slice passed runs to the next line's start, ending included.
            const QString ligne = TextFile::line(octets, debut, debuts.at(i + 1));
            ajouter(i, ligne, confirme, nullptr, r);
        }
    }
    finir();
}

// Line i is stored as QSO number i + 1; every line is read before finir.
void Index::remplir(const QStringList& lignesLog, const Indicatifs* voulus)
{
    m_qsos.resize(static_cast<size_t>(lignesLog.size()));
    Remplissage r;
    for (int i = 0; i < lignesLog.size(); ++i)
        ajouter(i, lignesLog.at(i), Ligne_QSO::estConfirme(lignesLog.at(i)), voulus, r);
    finir();
}

namespace {

// Sorted by call sign, in log order within one (they were added by number): a stable sort on
// the number of the call sign, eleven bits at a time, the bits that all share passed over.
void trier(std::vector<std::pair<quint64, int>>& v)
{
    std::vector<std::pair<quint64, int>> autre(v.size());
    // Six passes of 11 bits cover the 64; the last one holds only 9.
    for (int decalage = 0; decalage < 64; decalage += 11) {
        // The count of bucket b sits at b + 1, so the running sums give each bucket's first slot.
        std::vector<size_t> compte(2049, 0);
        for (const auto& e : v)
            ++compte[((e.first >> decalage) & 2047) + 1];
        if (std::find(compte.begin() + 1, compte.end(), v.size()) != compte.end())
            continue; // every one has the same bits here
        for (size_t k = 1; k < compte.size(); ++k)
            compte[k] += compte[k - 1];
        for (const auto& e : v)
            autre[compte[(e.first >> decalage) & 2047]++] = e;
        v.swap(autre);
    }
}

} // namespace

// Must run once, after every ajouter and before any search.
void Index::finir()
{
    // The QSOs of a call sign side by side, in log order.
    trier(m_exact.cles);
    trier(m_base.cles);
    m_exact.reperer();
    m_base.reperer();
}

// Line i becomes QSO number i + 1; a line with a blank call sign is skipped, and its slot in
// m_qsos keeps its default values.
void Index::ajouter(int i, QStringView l, bool confirme, const Indicatifs* voulus, Remplissage& r)
{
    QStringView vue = l.left(Ligne_QSO::Ind.largeur).trimmed();
    if (vue.isEmpty())
        return;
    bool portable = false;
    // A / or _ marks a portable call sign, whose base differs from the text.
    for (QChar c : vue)
        portable = portable || c == QLatin1Char('/') || c == QLatin1Char('_');
    // Most call signs are looked up as a number, without a copy of their text.
    const quint64 k = Indicatifs::cle(vue);
    QString ind, base;
    quint64 kBase = k;
    // A plain keyed call sign is filtered and stored by key alone; its base is itself.
    if (k != 0 && !portable) {
        if (voulus && !voulus->contient(k))
            return;
    } else {
        bool petites = false;
        for (QChar c : vue)
            petites = petites || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        // The raw view is wrapped without a copy; a copy is made only to upper-case it, or when it
        // is already upper case.
        const QString enPlace = QString::fromRawData(vue.data(), vue.size());
        ind = petites ? enPlace.toUpper() : QString(vue.data(), vue.size());
        base = portable ? indicatifDeBase(ind) : ind;
        kBase = Indicatifs::cle(base);
        // A line is kept if either its call sign or its base is wanted.
        if (voulus && !voulus->contient(ind) && !voulus->contient(base))
            return;
    }
    Qso& q = m_qsos[static_cast<size_t>(i)];
    q.bande = r.bande(champ(l, Ligne_QSO::Bande).trimmed(), m_bandes);
    q.classe = classeDuChamp(champ(l, Ligne_QSO::Mode));
    q.minute = r.minutes(l.mid(Ligne_QSO::Date.debut - 1, Ligne_QSO::Date.largeur),
                         l.mid(Ligne_QSO::Heure.debut - 1, Ligne_QSO::Heure.largeur));
    // Lines with an unreadable date or time stay indexed but never match, as candidats requires
    // the date.
    q.date = q.minute >= 0;
    q.confirme = confirme;
    // A keyed call sign ignores ind, so ind is empty there; the text is used only when the key is
    // 0.
    m_exact.ajouter(k, ind, i + 1);
    m_base.ajouter(kBase, base, i + 1);
}

// Keeps the QSOs with the request's class and band whose minute lies within fenetre: with 30, a
// request at 14:32 keeps a QSO at 14:05, 27 minutes off.
void Index::candidats(const ParIndicatif& par, const QString& indicatif, int bande, const Demande& d, char classe,
                      int fenetre, Candidats* c) const
{
    par.pourChaque(indicatif, [&](int n) {
        const Qso& q = m_qsos[static_cast<size_t>(n - 1)];
        if (q.date && q.classe == classe && q.bande == bande && qAbs(q.minute - d.minute) <= fenetre)
            c->append(n);
    });
}

// The exact call sign is tried first, and the base only when it gives nothing.
template <typename Pris> Resultat Index::chercherAvec(const Demande& d, int fenetreMinutes, const Pris& dejaPris) const
{
    Resultat r;
    const char classe = classeDeMode(d.mode);
    // A band the log never names matches no QSO.
    const int bande = static_cast<int>(m_bandes.indexOf(d.bande));
    Candidats c;
    if (bande >= 0) {
        candidats(m_exact, d.indicatif, bande, d, classe, fenetreMinutes, &c);
        if (c.isEmpty())
            candidats(m_base, indicatifDeBase(d.indicatif), bande, d, classe, fenetreMinutes, &c);
    }
    if (c.isEmpty()) {
        r.issue = Issue::AucunQso;
        return r;
    }
    // A candidate is free when the log does not mark it confirmed and this run has not taken it.
    int libres = 0;
    for (int n : c) {
        if (!m_qsos[static_cast<size_t>(n - 1)].confirme && !dejaPris(n))
            ++libres;
    }
    // One candidate: confirmed if free, already confirmed otherwise. Several with none free: the
    // first is reported already confirmed. Several with any free: all are listed as ambiguous,
    // even if only one is free.
    if (c.size() == 1) {
        r.qso = c.first();
        r.issue = libres == 1 ? Issue::Confirme : Issue::DejaConfirme;
    } else if (libres == 0) {
        r.qso = c.first();
        r.issue = Issue::DejaConfirme;
    } else {
        r.issue = Issue::Plusieurs;
        r.candidats = QList<int>(c.begin(), c.end());
    }
    return r;
}

Resultat Index::chercher(const Demande& d, int fenetreMinutes, const QHash<int, bool>& dejaPris) const
{
    return chercherAvec(d, fenetreMinutes, [&dejaPris](int n) { return dejaPris.contains(n); });
}

Resultat Index::chercher(const Demande& d, int fenetreMinutes, const std::vector<bool>& dejaPris) const
{
    // Numbers past the vector's end count as not taken.
    return chercherAvec(d, fenetreMinutes,
                        [&dejaPris](int n) { return static_cast<size_t>(n) < dejaPris.size() && dejaPris[size_t(n)]; });
}

// Only entries that newly confirm a QSO give their numbers.
QList<int> Apercu::qsos() const
{
    QList<int> l;
    for (const Entree& e : entrees) {
        if (e.resultat.issue == Issue::Confirme)
            l.append(e.resultat.qso);
    }
    return l;
}

// One memory is shared by every record of the reading.
QList<Demande> demandes(const LectureAdif& lecture)
{
    QList<Demande> l;
    l.reserve(lecture.records.size());
    Memoire memoire;
    for (const RecordAdif& r : lecture.records)
        l.append(demande(r, &memoire));
    return l;
}

Apercu preparer(const LectureAdif& lecture, const QStringList& lignesLog, int fenetreMinutes)
{
    return preparer(demandes(lecture), lignesLog, fenetreMinutes);
}

// Both the call sign and its base are wanted, since chercherAvec may look up either.
Apercu preparer(const QList<Demande>& d, const QStringList& lignesLog, int fenetreMinutes)
{
    Indicatifs voulus;
    voulus.reserver(d.size() * 2);
    for (const Demande& x : d) {
        voulus.inserer(x.indicatif);
        voulus.inserer(indicatifDeBase(x.indicatif));
    }
    const Index index(lignesLog, voulus);
    return preparer(
        d, index, [&lignesLog](int n) { return lignesLog.at(n - 1); }, fenetreMinutes);
}

Apercu preparer(const QList<Demande>& demandes, const Index& index, const std::function<QString(int)>& ligneQso,
                int fenetreMinutes)
{
    // One slot more than the QSO count, because QSO numbers start at 1.
    std::vector<bool> pris(static_cast<size_t>(index.nombre()) + 1, false); // by QSO number
    Apercu a;
    a.entrees.reserve(demandes.size());
    for (const Demande& d : demandes) {
        Entree e;
        e.demande = d;
        // A record with no sources is reported as that even if it is unreadable.
        if (e.demande.sources.isEmpty())
            e.resultat.issue = Issue::PasUneConfirmation;
        else if (!e.demande.erreur.isEmpty())
            e.resultat.issue = Issue::Illisible;
        else
            e.resultat = index.chercher(e.demande, fenetreMinutes, pris);
        // Any result with a QSO, already confirmed included, brings its log line.
        if (e.resultat.qso > 0)
            e.ligneQso = ligneQso(e.resultat.qso);
        if (e.resultat.issue == Issue::Confirme) {
            // A later request for this QSO no longer counts it as free.
            pris[static_cast<size_t>(e.resultat.qso)] = true;
            ++a.confirmes;
        }
        a.entrees.append(std::move(e));
    }
    return a;
}

QString texteIssue(const Entree& e)
{
    switch (e.resultat.issue) {
    case Issue::Confirme:
        return QStringLiteral("confirme le QSO n° %1 : %2").arg(e.resultat.qso).arg(e.ligneQso.trimmed());
    case Issue::DejaConfirme:
        return QStringLiteral("déjà confirmé (QSO n° %1)").arg(e.resultat.qso);
    case Issue::AucunQso:
        return QStringLiteral("aucun QSO correspondant");
    case Issue::Plusieurs: {
        QStringList n;
        for (int c : e.resultat.candidats)
            n.append(QString::number(c));
        return QStringLiteral("plusieurs QSO possibles : n° ") + n.join(QStringLiteral(", n° "));
    }
    case Issue::PasUneConfirmation:
        return QStringLiteral("pas de confirmation (QSL_RCVD, LOTW_QSL_RCVD, EQSL_QSL_RCVD)");
    case Issue::Illisible:
        return QStringLiteral("illisible : ") + e.demande.erreur;
    }
    return {};
}

// Fixed-width columns; the call sign is cut to 12 characters.
QString ligneApercu(const Entree& e)
{
    const Demande& d = e.demande;
    return QStringLiteral("%1  %2 %3 %4 %5 %6  %7")
        .arg(d.ligne, 6)
        .arg(d.indicatif.left(12).leftJustified(12), d.bande.leftJustified(7), d.date().leftJustified(8),
             d.heure().leftJustified(5), d.sources.leftJustified(12), texteIssue(e));
}

QStringList lignesApercu(const Apercu& a)
{
    QStringList l;
    l.reserve(a.entrees.size());
    for (const Entree& e : a.entrees)
        l.append(ligneApercu(e));
    return l;
}

QString bilan(const Apercu& a)
{
    int deja = 0, aucun = 0, plusieurs = 0, autres = 0;
    for (const Entree& e : a.entrees) {
        switch (e.resultat.issue) {
        case Issue::Confirme:
            break;
        case Issue::DejaConfirme:
            ++deja;
            break;
        case Issue::AucunQso:
            ++aucun;
            break;
        case Issue::Plusieurs:
            ++plusieurs;
            break;
        // Counts both no-confirmation and unreadable entries.
        default:
            ++autres;
            break;
        }
    }
    return QStringLiteral("%1 QSO confirmés, %2 déjà confirmés, %3 sans QSO correspondant, %4 ambigus, %5 autres")
        .arg(a.confirmes)
        .arg(deja)
        .arg(aucun)
        .arg(plusieurs)
        .arg(autres);
}

// Works on a copy; numbers outside 1 to the line count are ignored, and a short line is padded
// with spaces up to the QSL column.
QStringList marquer(const QStringList& lignes, const QList<int>& numeros)
{
    QStringList l = lignes;
    const int colonne = Ligne_QSO::QSL.debut - 1;
    for (int n : numeros) {
        if (n < 1 || n > l.size())
            continue;
        QString& ligne = l[n - 1];
        if (ligne.size() <= colonne)
            ligne = ligne.leftJustified(colonne + 1);
        ligne[colonne] = QLatin1Char('*');
    }
    return l;
}

QString description(int nombreQso)
{
    return QStringLiteral("la confirmation de %1 QSO").arg(nombreQso);
}

} // namespace vyr::Confirmations
