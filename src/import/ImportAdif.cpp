#include "ImportAdif.h"

#include "Confirmations.h"
#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/MessagesChamps.h"
#include "logstore/PlanBandes.h"
#include "logstore/Prenoms.h"
#include "logstore/ReferenceDid.h"
#include "reflist/ListeOuvrages.h"
#include "reflist/MajNoms.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace vyr {

namespace ImportAdif {

namespace {

// The fields that have a column in the log; every other one is named in the preview.
const QSet<QString>& champsGardes()
{
    static const QSet<QString> s = { QStringLiteral("CALL"),    QStringLiteral("STATE"),    QStringLiteral("NAME"),
                                     QStringLiteral("SIG"),     QStringLiteral("SIG_INFO"), QStringLiteral("QSO_DATE"),
                                     QStringLiteral("TIME_ON"), QStringLiteral("MODE"),     QStringLiteral("SUBMODE"),
                                     QStringLiteral("BAND"),    QStringLiteral("RST_RCVD"), QStringLiteral("RST_SENT"),
                                     QStringLiteral("QSL_RCVD") };
    return s;
}

bool chiffres(const QString& s)
{
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The fields the import reads, taken from a record in one pass.
enum Cle {
    CALL,
    QSO_DATE,
    TIME_ON,
    BAND,
    FREQ,
    MODE,
    SUBMODE,
    RST_RCVD,
    RST_SENT,
    NAME,
    STATE,
    SIG,
    SIG_INFO,
    QSL_RCVD,
    COMMENT,
    NOTES,
    QTH,
    kNombreCles
};

// The values of the record itself, not copies: a record outlives the Champs made from it.
struct Champs
{
    const QString* v[kNombreCles] = {};

    // cles, when given, keeps the key of each name number of the reading, so that a name is
    // looked up once, not once per record.
    explicit Champs(const RecordAdif& r, std::vector<qint8>* cles = nullptr)
    {
        // A record holds each name once (the reader sees to it).
        for (const ChampAdif& c : r.champs) {
            int k;
            if (cles && c.numero >= 0) {
                if (size_t(c.numero) >= cles->size())
                    cles->resize(size_t(c.numero) + 1, kInconnue);
                qint8& connue = (*cles)[size_t(c.numero)];
                if (connue == kInconnue)
                    connue = qint8(cle(c.nom));
                k = connue;
            } else {
                k = cle(c.nom);
            }
            if (k >= 0)
                v[k] = &c.valeur;
        }
    }
    static constexpr qint8 kInconnue = -2;
    // The key of a name, by its length first: a few comparisons per field.
    static int cle(const QString& nom)
    {
        auto est = [&nom](const char* t) { return nom == QLatin1String(t); };
        switch (nom.size()) {
        case 3:
            return est("SIG") ? SIG : est("QTH") ? QTH : -1;
        case 4:
            return est("CALL") ? CALL
                : est("BAND")  ? BAND
                : est("MODE")  ? MODE
                : est("FREQ")  ? FREQ
                : est("NAME")  ? NAME
                               : -1;
        case 5:
            return est("STATE") ? STATE : est("NOTES") ? NOTES : -1;
        case 7:
            return est("TIME_ON") ? TIME_ON : est("SUBMODE") ? SUBMODE : est("COMMENT") ? COMMENT : -1;
        case 8:
            return est("QSO_DATE") ? QSO_DATE
                : est("RST_RCVD")  ? RST_RCVD
                : est("RST_SENT")  ? RST_SENT
                : est("SIG_INFO")  ? SIG_INFO
                : est("QSL_RCVD")  ? QSL_RCVD
                                   : -1;
        default:
            return -1;
        }
    }
    const QString& operator[](Cle k) const
    {
        static const QString vide;
        return v[k] ? *v[k] : vide;
    }
};

// referenceSig, when given, receives the reference SIG itself holds (empty when it holds none).
QString referenceDe(const Champs& f, QString* referenceSig = nullptr)
{
    const QString sig = f[SIG].trimmed();
    if (sig.compare(QLatin1String("DID"), Qt::CaseInsensitive) == 0) {
        // "DID" itself is no reference: SIG_INFO, else the texts, hold it.
        const QString ref = ReferenceDid::dansTexte(f[SIG_INFO]);
        if (!ref.isEmpty())
            return ref;
    } else {
        const QString ref = ReferenceDid::entiere(sig);
        if (referenceSig)
            *referenceSig = ref;
        if (!ref.isEmpty())
            return ref;
    }
    for (Cle k : { COMMENT, NOTES, QTH }) {
        const QString trouvee = ReferenceDid::dansTexte(f[k]);
        if (!trouvee.isEmpty())
            return trouvee;
    }
    return {};
}

struct Conversion
{
    Issue issue = Issue::Importe;
    QString raison;
    Ligne_QSO::Valeurs v;
};

// JJ/MM/AA from YYYYMMDD, or the reason it cannot be.
QString dateDuJournal(const QString& adif, Issue* issue, QString* raison)
{
    const QString d = adif.trimmed();
    const QDate date = d.size() == 8 && chiffres(d)
        ? QDate(QStringView(d).left(4).toInt(), QStringView(d).mid(4, 2).toInt(), QStringView(d).mid(6, 2).toInt())
        : QDate();
    if (!date.isValid()) {
        *issue = Issue::Endommage;
        *raison = QStringLiteral("date « %1 » illisible (QSO_DATE)").arg(d);
        return {};
    }
    // The log writes two digits of the year and reads 50 to 99 as 19xx, 00 to 49 as 20xx.
    if (date.year() < 1950 || date.year() > 2049) {
        *issue = Issue::ChampTropLong;
        *raison = QStringLiteral("année %1 que le journal ne peut pas écrire (1950 à 2049)").arg(date.year());
        return {};
    }
    const QChar jjmmaa[8]
        = { d.at(6), d.at(7), QLatin1Char('/'), d.at(4), d.at(5), QLatin1Char('/'), d.at(2), d.at(3) };
    return QString(jjmmaa, 8);
}

QString heureDuJournal(const QString& adif, QString* raison)
{
    const QString t = adif.trimmed();
    const QStringView v(t);
    if ((t.size() != 4 && t.size() != 6) || !chiffres(t) || v.left(2).toInt() > 23 || v.mid(2, 2).toInt() > 59
        || (t.size() == 6 && v.mid(4, 2).toInt() > 59)) {
        *raison = QStringLiteral("heure « %1 » illisible (TIME_ON)").arg(t);
        return {};
    }
    const QChar hhmm[5] = { t.at(0), t.at(1), QLatin1Char(':'), t.at(2), t.at(3) };
    return QString(hhmm, 5);
}

// The values are kept as far as they were read, so that the preview shows them.
Conversion convertir(const RecordAdif& r, const Champs& f, const ListeOuvrages* liste, bool nomDansComment)
{
    Conversion c;
    Ligne_QSO::Valeurs& v = c.v;
    auto refus = [&c](Issue issue, const QString& raison) {
        c.issue = issue;
        c.raison = raison;
        return c;
    };
    if (!r.erreur.isEmpty())
        return refus(Issue::Endommage, r.erreur);
    v.ind = texteDuJournal(f[CALL].trimmed().toUpper());
    if (v.ind.isEmpty())
        return refus(Issue::Endommage, QStringLiteral("pas d'indicatif (CALL)"));
    const QString qsoDate = f[QSO_DATE].trimmed();
    const QString timeOn = f[TIME_ON].trimmed();
    if (qsoDate.isEmpty() || timeOn.isEmpty())
        return refus(Issue::Endommage, QStringLiteral("pas de date ou pas d'heure (QSO_DATE, TIME_ON)"));
    v.date = dateDuJournal(qsoDate, &c.issue, &c.raison);
    if (v.date.isEmpty())
        return c;
    QString raison;
    v.heure = heureDuJournal(timeOn, &raison);
    if (v.heure.isEmpty())
        return refus(Issue::Endommage, raison);

    QString referenceSig;
    v.ref = referenceDe(f, &referenceSig);
    if (v.ref.isEmpty())
        return refus(Issue::SansReference, QStringLiteral("pas de référence DID"));

    const QString band = f[BAND].trimmed();
    const QString freq = f[FREQ].trimmed();
    if (!band.isEmpty()) {
        v.bande = bandeDeAdif(band);
        if (v.bande.isEmpty())
            return refus(Issue::BandeHorsListe, QStringLiteral("bande %1 hors de la liste des bandes").arg(band));
    } else if (!freq.isEmpty()) {
        v.bande = bandeDeFrequence(freq);
        if (v.bande.isEmpty())
            return refus(Issue::BandeHorsListe,
                         QStringLiteral("fréquence %1 MHz hors de la liste des bandes").arg(freq));
    } else {
        return refus(Issue::BandeHorsListe, QStringLiteral("ni bande ni fréquence (BAND, FREQ)"));
    }

    v.mode = texteDuJournal(modeDeAdif(f[MODE], f[SUBMODE]));
    if (v.mode.isEmpty())
        return refus(Issue::ChampTropLong, QStringLiteral("pas de mode (MODE)"));
    const QString defaut = v.mode == QLatin1String("CW") ? QStringLiteral("599") : QStringLiteral("59");
    v.rst = texteDuJournal(f[RST_RCVD].trimmed());
    v.rste = texteDuJournal(f[RST_SENT].trimmed());
    if (v.rst.isEmpty())
        v.rst = defaut;
    if (v.rste.isEmpty())
        v.rste = defaut;

    v.dpt = ReferenceDid::departementSaisi(f[STATE]);
    if (v.dpt.isEmpty())
        v.dpt = v.ref.left(2).toLower();
    // The first word, in capitals, cut to its column.
    const QString nom = texteDuJournal(f[NAME].toUpper()).simplified();
    const qsizetype blanc = nom.indexOf(QLatin1Char(' '));
    v.prenom = nom.left(qMin<qsizetype>(blanc < 0 ? nom.size() : blanc, Ligne_QSO::Prenom.largeur));
    v.qsl = f[QSL_RCVD].trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;

    if (const Champ* trop = Ligne_QSO::premierChampTropLong(v)) {
        struct
        {
            const Champ* champ;
            QString quoi;
            QString valeur;
        } const noms[] = { { &Ligne_QSO::Ind, MessagesChamps::kNomIndicatif, v.ind },
                           { &Ligne_QSO::Mode, MessagesChamps::kNomMode, v.mode },
                           { &Ligne_QSO::RST, MessagesChamps::kNomReportRecu, v.rst },
                           { &Ligne_QSO::RSTE, MessagesChamps::kNomReportEnvoye, v.rste } };
        for (const auto& n : noms) {
            if (n.champ == trop)
                return refus(
                    Issue::ChampTropLong,
                    QStringLiteral("%1 « %2 » de plus de %3 caractères").arg(n.quoi, n.valeur).arg(trop->largeur));
        }
        return refus(Issue::ChampTropLong, QStringLiteral("un champ ne tient pas dans sa colonne"));
    }

    // The abbey name: what the record gives beside its reference, else the reference list.
    if (!referenceSig.isEmpty() && v.ref == referenceSig)
        v.rem = texteDuJournal(f[SIG_INFO]).trimmed().left(Ligne_QSO::Rem.largeur);
    else if (nomDansComment)
        v.rem = texteDuJournal(f[COMMENT]).trimmed().left(Ligne_QSO::Rem.largeur);
    else if (liste)
        v.rem = MajNoms::nouveauNom(Ligne_QSO::formater(v), *liste);
    return c;
}

// Keys of the log's QSOs and abbeys, made in place (a key made again and again reuses its memory):
// the values one after the other, a tab between two.
void cleDans(QString* cle, std::initializer_list<QStringView> valeurs)
{
    qsizetype taille = qsizetype(valeurs.size()) - 1;
    for (QStringView v : valeurs)
        taille += v.size();
    cle->resize(taille);
    QChar* d = cle->data();
    bool premiere = true;
    for (QStringView v : valeurs) {
        if (!premiere)
            *d++ = QLatin1Char('\t');
        premiere = false;
        d = std::copy_n(v.data(), v.size(), d);
    }
}

void cleQsoDans(QString* cle, QStringView ind, QStringView ref, QStringView bande, QStringView date, QStringView heure)
{
    cleDans(cle, { ind, ref, bande, date, heure });
}

void cleAbbayeDans(QString* cle, QStringView ref, QStringView bande)
{
    cleDans(cle, { ref, bande });
}

QString cleQso(const QString& ind, const QString& ref, const QString& bande, const QString& date, const QString& heure)
{
    QString cle;
    cle.reserve(ind.size() + ref.size() + bande.size() + date.size() + heure.size() + 4);
    cleQsoDans(&cle, ind, ref, bande, date, heure);
    return cle;
}

QString cleAbbaye(const QString& ref, const QString& bande)
{
    QString cle;
    cle.reserve(ref.size() + bande.size() + 1);
    cleAbbayeDans(&cle, ref, bande);
    return cle;
}

// The check of a record as loggers most often write it (plain capitals and digits, names in
// Latin letters, every value within its column) is made on the values in place, its log line at
// once: no text is made per value. Anything else (a character outside Latin-1, a control
// character, a value too long, a frequency without band, a reference to look for in a text...)
// goes through convertir, which says why; both give the same line and the same outcome.
namespace enplace {

bool chiffre(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int nombre(QStringView s)
{
    int n = 0;
    for (QChar c : s)
        n = n * 10 + (c.unicode() - u'0');
    return n;
}

bool chiffres(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return chiffre(c.unicode()); });
}

// Blank to tilde: what texteDuJournal gives back as it is.
bool imprimable(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; });
}

char16_t majuscule(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
}

// Fewer than four digits hold no reference (two for the department, three for the abbey, "2A"
// and "2B" aside).
bool sansReference(QStringView s)
{
    int n = 0;
    for (QChar c : s) {
        if (chiffre(c.unicode()) && ++n >= 4)
            return false;
    }
    return true;
}

// A text that is a reference as the log stores it but for its case ("93001a", "2B011A"), in
// capitals in ref: what ReferenceDid finds in such a text.
bool referenceSimple(QStringView s, char16_t* ref)
{
    if (s.size() != 6)
        return false;
    const char16_t a = s[0].unicode(), b = s[1].unicode();
    const bool corse = a == u'2' && (b == u'A' || b == u'B' || b == u'a' || b == u'b');
    if (!corse && (!chiffre(a) || !chiffre(b) || (a == u'0' && b == u'0') || (a == u'9' && b > u'5')))
        return false;
    if (!chiffre(s[2].unicode()) || !chiffre(s[3].unicode()) || !chiffre(s[4].unicode()))
        return false;
    const char16_t l = majuscule(s[5].unicode());
    if (l < u'A' || l > u'Z')
        return false;
    for (int i = 0; i < 5; ++i)
        ref[i] = majuscule(s[i].unicode());
    ref[5] = l;
    return true;
}

bool bissextile(int an)
{
    return an % 4 == 0 && (an % 100 != 0 || an % 400 == 0);
}

int joursDuMois(int an, int mois)
{
    static const int jours[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return mois == 2 && bissextile(an) ? 29 : jours[mois - 1];
}

// A character as texteDuJournal leaves it, for a text of Latin-1 characters.
char16_t duJournal(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) ? u' ' : c;
}

bool blancDuJournal(char16_t c)
{
    return c == u' ' || c == 0xA0;
}

// texteDuJournal(texte).trimmed().left(largeur) into out, for a text of Latin-1 characters; -1
// for any other.
qsizetype nomEnPlace(QStringView texte, char16_t* out, qsizetype largeur)
{
    qsizetype debut = 0, fin = texte.size();
    for (QChar c : texte) {
        if (c.unicode() > 0xFF)
            return -1;
    }
    while (debut < fin && blancDuJournal(duJournal(texte[debut].unicode())))
        ++debut;
    while (fin > debut && blancDuJournal(duJournal(texte[fin - 1].unicode())))
        --fin;
    const qsizetype n = qMin(largeur, fin - debut);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = duJournal(texte[debut + i].unicode());
    return n;
}

// The first word of a NAME in capitals, cut to the column, for a name of printable ASCII and
// Latin-1 letters (whose capitals are plain); -1 for any other.
qsizetype prenomEnPlace(QStringView nom, char16_t* out)
{
    for (QChar c : nom) {
        const char16_t u = c.unicode();
        const bool latin = (u >= 0xC0 && u <= 0xDE && u != 0xD7) || (u >= 0xE0 && u <= 0xFE && u != 0xF7);
        if ((u < 0x20 || u > 0x7E) && !latin)
            return -1;
    }
    qsizetype i = 0;
    while (i < nom.size() && nom[i] == QLatin1Char(' '))
        ++i;
    qsizetype n = 0;
    for (; i < nom.size() && nom[i] != QLatin1Char(' ') && n < Ligne_QSO::Prenom.largeur; ++i) {
        const char16_t u = nom[i].unicode();
        out[n++] = u >= 0xE0 ? char16_t(u - 0x20) : majuscule(u);
    }
    return n;
}

// The department of a STATE as ReferenceDid::departementSaisi gives it, into out: its length,
// 0 when it is none.
qsizetype departementEnPlace(QStringView etat, char16_t* out)
{
    const QStringView s = etat.trimmed();
    if (s.size() == 2) {
        const char16_t a = s[0].unicode(), b = s[1].unicode();
        const bool corse = a == u'2' && (b == u'A' || b == u'B' || b == u'a' || b == u'b');
        const bool chiffresOk = chiffre(a) && chiffre(b) && !(a == u'0' && b == u'0') && !(a == u'9' && b > u'5');
        if (!corse && !chiffresOk)
            return 0;
        out[0] = a;
        out[1] = corse ? char16_t(b | 0x20) : b;
        return 2;
    }
    if (s.size() == 3 && chiffres(s) && s[0] == QLatin1Char('9') && s[1] == QLatin1Char('7') && s[2] >= QLatin1Char('1')
        && s[2] <= QLatin1Char('6')) {
        std::copy_n(s.utf16(), 3, out);
        return 3;
    }
    return 0;
}

// The log band of each BAND value and the log mode of each MODE and SUBMODE met, worked out once:
// a file holds a few of each.
class Memo
{
public:
    // Null when too many values were met (the full check takes the record).
    const QString* bande(const QString& adif)
    {
        for (const auto& b : m_bandes) {
            if (b.first == adif)
                return &b.second;
        }
        if (m_bandes.size() >= kMax)
            return nullptr;
        m_bandes.append({ adif, bandeDeAdif(adif) });
        return &m_bandes.last().second;
    }
    const QString* mode(const QString& mode, const QString& sousMode)
    {
        for (const Mode& m : m_modes) {
            if (m.mode == mode && m.sousMode == sousMode)
                return &m.log;
        }
        if (m_modes.size() >= kMax)
            return nullptr;
        m_modes.append({ mode, sousMode, texteDuJournal(modeDeAdif(mode, sousMode)) });
        return &m_modes.last().log;
    }

private:
    static constexpr qsizetype kMax = 64;
    struct Mode
    {
        QString mode, sousMode, log;
    };
    // A QList of them: a value keeps its text where it is when the list grows.
    QList<std::pair<QString, QString>> m_bandes;
    QList<Mode> m_modes;
};

// One record's values, in place.
struct Valeurs
{
    enum Issue { Importe, SansReference, Autre };
    char16_t ind[12], dpt[3], prenom[15], ref[6], date[8], heure[5], rem[30];
    QString nomListe; // the abbey name the reference list gives
    Ligne_QSO::Vues v;
};

} // namespace enplace

// The values of a record as convertir gives them, when the record is of the usual kind (see
// above): Importe with every value in e, SansReference, or Autre for convertir to check it.
enplace::Valeurs::Issue convertirEnPlace(const Champs& f, enplace::Memo& memo, const ListeOuvrages* liste,
                                         bool nomDansComment, enplace::Valeurs* e)
{
    using namespace enplace;
    Ligne_QSO::Vues& v = e->v;
    const QStringView call = QStringView(f[CALL]).trimmed();
    if (call.isEmpty() || call.size() > Ligne_QSO::Ind.largeur || !imprimable(call))
        return Valeurs::Autre;
    for (qsizetype i = 0; i < call.size(); ++i)
        e->ind[i] = majuscule(call[i].unicode());
    v.ind = QStringView(e->ind, call.size());

    const QStringView d = QStringView(f[QSO_DATE]).trimmed();
    if (d.size() != 8 || !chiffres(d))
        return Valeurs::Autre;
    const int an = nombre(d.left(4)), mois = nombre(d.mid(4, 2)), jour = nombre(d.mid(6, 2));
    if (an < 1950 || an > 2049 || mois < 1 || mois > 12 || jour < 1 || jour > joursDuMois(an, mois))
        return Valeurs::Autre;
    const char16_t jjmmaa[8] = { d[6].unicode(), d[7].unicode(), u'/',           d[4].unicode(),
                                 d[5].unicode(), u'/',           d[2].unicode(), d[3].unicode() };
    std::copy_n(jjmmaa, 8, e->date);
    v.date = QStringView(e->date, 8);
    const QStringView t = QStringView(f[TIME_ON]).trimmed();
    if ((t.size() != 4 && t.size() != 6) || !chiffres(t) || nombre(t.left(2)) > 23 || nombre(t.mid(2, 2)) > 59
        || (t.size() == 6 && nombre(t.mid(4, 2)) > 59))
        return Valeurs::Autre;
    const char16_t hhmm[5] = { t[0].unicode(), t[1].unicode(), u':', t[2].unicode(), t[3].unicode() };
    std::copy_n(hhmm, 5, e->heure);
    v.heure = QStringView(e->heure, 5);

    // The reference as referenceDe finds it.
    bool trouvee = false, deSig = false;
    const QStringView sig = QStringView(f[SIG]).trimmed();
    if (sig.compare(QLatin1String("DID"), Qt::CaseInsensitive) == 0) {
        trouvee = referenceSimple(QStringView(f[SIG_INFO]).trimmed(), e->ref);
        if (!trouvee && !sansReference(f[SIG_INFO]))
            return Valeurs::Autre;
    } else {
        trouvee = deSig = referenceSimple(sig, e->ref);
        if (!trouvee && !sansReference(sig))
            return Valeurs::Autre;
    }
    if (!trouvee) {
        for (Cle k : { COMMENT, NOTES, QTH }) {
            if (!sansReference(f[k]))
                return Valeurs::Autre;
        }
        return Valeurs::SansReference;
    }
    v.ref = QStringView(e->ref, 6);

    if (QStringView(f[BAND]).trimmed().isEmpty())
        return Valeurs::Autre;
    const QString* bande = memo.bande(f[BAND]);
    if (!bande || bande->isEmpty() || bande->size() > Ligne_QSO::Bande.largeur)
        return Valeurs::Autre;
    v.bande = *bande;
    const QString* mode = memo.mode(f[MODE], f[SUBMODE]);
    if (!mode || mode->isEmpty() || mode->size() > Ligne_QSO::Mode.largeur)
        return Valeurs::Autre;
    v.mode = *mode;
    const QStringView defaut = v.mode == QLatin1String("CW") ? QStringView(u"599") : QStringView(u"59");
    v.rst = QStringView(f[RST_RCVD]).trimmed();
    v.rste = QStringView(f[RST_SENT]).trimmed();
    for (const auto& [rst, largeur] :
         { std::pair(&v.rst, Ligne_QSO::RST.largeur), std::pair(&v.rste, Ligne_QSO::RSTE.largeur) }) {
        if (rst->size() > largeur || !imprimable(*rst))
            return Valeurs::Autre;
        if (rst->isEmpty())
            *rst = defaut;
    }

    qsizetype n = departementEnPlace(f[STATE], e->dpt);
    if (n == 0) {
        e->dpt[0] = e->ref[0];
        e->dpt[1] = e->ref[1] >= u'A' ? char16_t(e->ref[1] | 0x20) : e->ref[1];
        n = 2;
    }
    v.dpt = QStringView(e->dpt, n);
    n = prenomEnPlace(f[NAME], e->prenom);
    if (n < 0)
        return Valeurs::Autre;
    v.prenom = QStringView(e->prenom, n);
    v.qsl = QStringView(f[QSL_RCVD]).trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;

    // The abbey name: what the record gives beside its reference, else the reference list.
    v.rem = {};
    if (deSig || nomDansComment) {
        n = nomEnPlace(f[deSig ? SIG_INFO : COMMENT], e->rem, Ligne_QSO::Rem.largeur);
        if (n < 0)
            return Valeurs::Autre;
        v.rem = QStringView(e->rem, n);
    } else if (liste) {
        e->nomListe = MajNoms::nouveauNom(Ligne_QSO::formaterEnPlace(v), *liste);
        if (QStringView(e->nomListe).trimmed().size() > Ligne_QSO::Rem.largeur)
            return Valeurs::Autre;
        v.rem = e->nomListe;
    }
    return Valeurs::Importe;
}

// From 64-bit hashes to the first value given for each (the first QSO from the top): open
// addressing in one block, so that a look-up reads one or two neighbouring cells and an insert
// costs no node (several are made per record).
class TableHache
{
public:
    void reserve(qsizetype n)
    {
        if (n > m_limite)
            refaire(n);
    }
    qsizetype size() const { return m_nombre; }
    const int* trouver(quint64 hache) const
    {
        if (m_cases.empty())
            return nullptr;
        const quint64 k = cle(hache);
        for (size_t i = size_t(k) & m_masque;; i = (i + 1) & m_masque) {
            const Case& c = m_cases[i];
            if (c.cle == k)
                return &c.valeur;
            if (c.cle == 0)
                return nullptr;
        }
    }
    // The first value of a hash stays.
    void garderPremier(quint64 hache, int valeur)
    {
        if (m_nombre + 1 > m_limite)
            refaire(m_nombre + 1);
        const quint64 k = cle(hache);
        for (size_t i = size_t(k) & m_masque;; i = (i + 1) & m_masque) {
            Case& c = m_cases[i];
            if (c.cle == k)
                return;
            if (c.cle == 0) {
                c = { k, valeur };
                ++m_nombre;
                return;
            }
        }
    }

private:
    struct Case
    {
        quint64 cle = 0; // 0: an empty cell
        int valeur = 0;
    };
    // Hash 0 shares the cell of hash 1: a collision like any other, which the key settles.
    static quint64 cle(quint64 hache) { return hache ? hache : 1; }
    // Room for n entries, the table at most half full (a hash not there, the most frequent
    // look-up, then reads two or three cells).
    void refaire(qsizetype n)
    {
        size_t taille = 16;
        while (qsizetype(taille / 2) < n)
            taille *= 2;
        std::vector<Case> anciennes(taille);
        anciennes.swap(m_cases);
        m_masque = taille - 1;
        m_limite = qsizetype(taille / 2);
        m_nombre = 0;
        for (const Case& c : anciennes) {
            if (c.cle != 0)
                garderPremier(c.cle, c.valeur);
        }
    }
    std::vector<Case> m_cases;
    size_t m_masque = 0;
    qsizetype m_nombre = 0;
    qsizetype m_limite = 0;
};

// The hash of the key cleDans makes of these values, without making it: most look-ups find no
// hash, and then the key itself is never needed.
quint64 hacherValeurs(std::initializer_list<QStringView> valeurs)
{
    // FNV-1a on 64 bits, then a final mix: a key is some thirty characters, made and looked up
    // once per record and per log line, and the keyed hash of QHash costs several times more.
    // The tables confirm every hash with the key itself: a poor spread costs time, never a QSO.
    quint64 h = 0xCBF29CE484222325ULL;
    bool premiere = true;
    for (QStringView v : valeurs) {
        if (!premiere) {
            h ^= u'\t';
            h *= 0x100000001B3ULL;
        }
        premiere = false;
        for (const QChar c : v) {
            h ^= c.unicode();
            h *= 0x100000001B3ULL;
        }
    }
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    return h ^ (h >> 32);
}

quint64 hacher(const QString& cle)
{
    return hacherValeurs({ cle });
}

// A field of a log line, as lireChamp and lireChampNet give it, without a copy.
QStringView champ(const QString& ligne, Champ c)
{
    if (c.debut - 1 >= ligne.size())
        return {};
    return QStringView(ligne).mid(c.debut - 1, c.largeur);
}

QStringView champNet(const QString& ligne, Champ c)
{
    return champ(ligne, c).trimmed();
}

} // namespace

QString texteDuJournal(const QString& texte)
{
    // Most texts are plain: they are given back as they are, without a copy.
    bool simple = true;
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7E) {
            simple = false;
            break;
        }
    }
    if (simple)
        return texte;
    QString out;
    out.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c.isHighSurrogate() || c.isLowSurrogate()) {
            // A character beyond the first plane is no letter the log can hold: one "?".
            if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
                ++i;
            out.append(QLatin1Char('?'));
            continue;
        }
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            out.append(QLatin1Char(' '));
            continue;
        }
        if (Cp1252::canEncode(c)) {
            out.append(c);
            continue;
        }
        // The letter without its accent: the first character of the canonical decomposition,
        // and the few letters that have none (Polish, Croatian, Maltese, Turkish).
        QChar lettre;
        const QString decompose = QString(c).normalized(QString::NormalizationForm_D);
        if (!decompose.isEmpty() && decompose.at(0) != c && decompose.at(0).isLetter())
            lettre = decompose.at(0);
        switch (u) {
        case u'Ł':
            lettre = QLatin1Char('L');
            break;
        case u'ł':
            lettre = QLatin1Char('l');
            break;
        case u'Đ':
            lettre = QLatin1Char('D');
            break;
        case u'đ':
            lettre = QLatin1Char('d');
            break;
        case u'Ħ':
            lettre = QLatin1Char('H');
            break;
        case u'ħ':
            lettre = QLatin1Char('h');
            break;
        case u'ı':
            lettre = QLatin1Char('i');
            break;
        default:
            break;
        }
        out.append(!lettre.isNull() && Cp1252::canEncode(lettre) ? lettre : QLatin1Char('?'));
    }
    return out;
}

QString bandeDeAdif(const QString& bande)
{
    const int i = PlanBandes::deAdif(bande.trimmed().toLower());
    return i < 0 ? QString() : bandes().at(i);
}

QString bandeDeFrequence(const QString& frequenceMhz)
{
    QString f = frequenceMhz.trimmed();
    f.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double mhz = f.toDouble(&ok);
    if (!ok)
        return {};
    const int i = PlanBandes::deFrequenceMhz(mhz);
    return i < 0 ? QString() : bandes().at(i);
}

QString modeDeAdif(const QString& mode, const QString& sousMode)
{
    const QString m = mode.trimmed().toUpper();
    const QString s = sousMode.trimmed().toUpper();
    // A few dozen names, looked through in place (no hash of the mode per record).
    static const QLatin1String numeriques[] = {
        QLatin1String("FT8"),    QLatin1String("FT4"),      QLatin1String("MFSK"),    QLatin1String("JT65"),
        QLatin1String("JT9"),    QLatin1String("JT4"),      QLatin1String("JT6M"),    QLatin1String("JT44"),
        QLatin1String("FSK441"), QLatin1String("ISCAT"),    QLatin1String("MSK144"),  QLatin1String("Q65"),
        QLatin1String("FST4"),   QLatin1String("FST4W"),    QLatin1String("JS8"),     QLatin1String("WSPR"),
        QLatin1String("RTTY"),   QLatin1String("RTTYM"),    QLatin1String("PSK"),     QLatin1String("QPSK"),
        QLatin1String("OLIVIA"), QLatin1String("CONTESTI"), QLatin1String("DOMINO"),  QLatin1String("HELL"),
        QLatin1String("THOR"),   QLatin1String("THRB"),     QLatin1String("MT63"),    QLatin1String("PKT"),
        QLatin1String("PAC"),    QLatin1String("PACTOR"),   QLatin1String("CLOVER"),  QLatin1String("AMTORFEC"),
        QLatin1String("ASCI"),   QLatin1String("CHIP"),     QLatin1String("OPERA"),   QLatin1String("ROS"),
        QLatin1String("VARA"),   QLatin1String("ARDOP"),    QLatin1String("FSK"),     QLatin1String("GTOR"),
        QLatin1String("MTOR"),   QLatin1String("PSK2K"),    QLatin1String("Q15"),     QLatin1String("T10"),
        QLatin1String("V4"),     QLatin1String("WINMOR"),   QLatin1String("DIGITAL"), QLatin1String("DATA"),
    };
    auto numerique = [](const QString& x) {
        // PSK31, PSK63, QPSK125 ... and the names of the list.
        const bool nomme = std::any_of(std::begin(numeriques), std::end(numeriques),
                                       [&x](QLatin1String n) { return n.size() == x.size() && x == n; });
        return nomme || x.startsWith(QLatin1String("PSK")) || x.startsWith(QLatin1String("QPSK"))
            || x.startsWith(QLatin1String("OLIVIA")) || x.startsWith(QLatin1String("DOM"))
            || x.startsWith(QLatin1String("THOR")) || x.startsWith(QLatin1String("MFSK"))
            || x.startsWith(QLatin1String("RTTY")) || x.startsWith(QLatin1String("JT"));
    };
    if (m == QLatin1String("SSB") || m == QLatin1String("USB") || m == QLatin1String("LSB") || s == QLatin1String("USB")
        || s == QLatin1String("LSB"))
        return QStringLiteral("SSB");
    if (m == QLatin1String("CW"))
        return m;
    if (numerique(m) || numerique(s))
        return QStringLiteral("NUM");
    return m;
}

QString referenceDuRecord(const RecordAdif& r)
{
    return referenceDe(Champs(r));
}

// Where a QSO of the check comes from: the log, or the record of that rank and line of the file.
struct Origine
{
    qsizetype rang = -1;
    int ligne = 0;
};

struct Controle::Etat
{
    ListeOuvrages liste;
    bool avecListe = false;
    // The QSOs and abbeys are found by the 64-bit hash of their key, and the key itself (made
    // again from its log line, or from the line of the file's record) confirms: a hash costs no
    // string in the tables, and a table that grows moves integers. Two keys of one hash (never
    // seen at 64 bits) fall back to a look through every key.
    TableHache qsosLog; // every QSO of the log: its first line
    // The keys of a record checked in place are those of its line, as for the log's lines (its
    // values are plain and within their columns): they are made again from it when asked for.
    // The keys of any other record (whose values may hold blanks its line would not give back)
    // follow one another in one text, each found by its place and length: no string per record.
    QString clesFichier;
    struct Place
    {
        qsizetype debut = 0; // in clesFichier, or the rank of the imported line when taille < 0
        qsizetype taille = 0;
    };
    static Place deLaLigne(qsizetype rang) { return { rang, -1 }; }
    QStringView cleA(Place p) const { return QStringView(clesFichier).mid(p.debut, p.taille); }
    const QStringList& lignesFichier() const { return apercu.m_lignes; }
    QStringView cleQsoA(Place p, QString* tampon) const
    {
        return p.taille >= 0 ? cleA(p) : QStringView(cleQsoLog(lignesFichier().at(p.debut), tampon));
    }
    QStringView cleAbbayeA(Place p, QString* tampon) const
    {
        return p.taille >= 0 ? cleA(p) : QStringView(cleAbbayeLog(lignesFichier().at(p.debut), tampon));
    }
    QStringView dateA(Place p) const
    {
        return p.taille >= 0 ? cleA(p) : champ(lignesFichier().at(p.debut), Ligne_QSO::Date);
    }
    Place garderCle(QStringView cle)
    {
        const Place p { clesFichier.size(), cle.size() };
        clesFichier += cle;
        return p;
    }
    struct QsoFichier
    {
        Place cle;
        Origine origine;
    };
    TableHache qsosFichier; // every QSO to import: its place in fichier
    QList<QsoFichier> fichier;
    // For each abbey and band the date of its first QSO from the top: a line of the log (>= 0) or
    // an abbey of the file (-1 - its place in abbayesFichier).
    TableHache abbayes;
    struct AbbayeFichier
    {
        Place cle;
        Place date; // in clesFichier too
    };
    QList<AbbayeFichier> abbayesFichier;
    QString tampon; // a key being made, without an allocation per record
    QString cleQso, cleAbbaye; // the keys of the record being checked, made in place
    QMap<QString, int> nonGardes;
    // By name number: how many imported records carried that field the log has no column for,
    // and its name (added to nonGardes at the end: a count per field costs no look-up by name).
    std::vector<int> nonGardesParNumero;
    QStringList nomsParNumero;
    std::vector<qint8> cles; // by name number, the key of the name among the fields read
    std::vector<qint8> gardes; // by name number: 1 the log has a column for it, 0 not, -1 unknown
    enplace::Memo memo;
    enplace::Valeurs enPlace; // the record being checked
    bool nomDansComment = false;
    // A record of a QSO the log has may confirm it: the index is made for the first of those.
    std::unique_ptr<Confirmations::Index> index;
    QHash<int, bool> confirmesIci;
    QHash<qsizetype, int> confirmations; // by rank of the record, the number of the QSO it confirms
    Apercu apercu;

    const ListeOuvrages* laListe() const { return avecListe ? &liste : nullptr; }

    QStringList lignes; // the log's (the outcome takes its own copy)
    const QStringList& lignesLog() const { return lignes; }
    // The keys of a log line, in tampon.
    static const QString& cleQsoLog(const QString& l, QString* tampon)
    {
        cleQsoDans(tampon, champNet(l, Ligne_QSO::Ind), champ(l, Ligne_QSO::Ref).trimmed(),
                   champNet(l, Ligne_QSO::Bande), champ(l, Ligne_QSO::Date), champ(l, Ligne_QSO::Heure));
        return *tampon;
    }
    static const QString& cleAbbayeLog(const QString& l, QString* tampon)
    {
        cleAbbayeDans(tampon, champ(l, Ligne_QSO::Ref), champNet(l, Ligne_QSO::Bande));
        return *tampon;
    }
    // tampon: where the keys of the log are made again.
    // hache: the key's (the check of a record works it out once for every table).
    bool qsoDuLog(const QString& cle, quint64 hache, QString* tampon) const
    {
        const int* it = qsosLog.trouver(hache);
        if (!it)
            return false;
        if (cleQsoLog(lignesLog().at(*it), tampon) == cle)
            return true;
        for (const QString& l : lignesLog()) {
            if (cleQsoLog(l, tampon) == cle)
                return true;
        }
        return false;
    }
    const Origine* qsoDuFichier(const QString& cle, quint64 hache, QString* tampon) const
    {
        const int* it = qsosFichier.trouver(hache);
        if (!it)
            return nullptr;
        if (cleQsoA(fichier.at(*it).cle, tampon) == cle)
            return &fichier.at(*it).origine;
        for (const QsoFichier& q : fichier) {
            if (cleQsoA(q.cle, tampon) == cle)
                return &q.origine;
        }
        return nullptr;
    }
    // Where the first QSO of the abbey on the band stands: a line of the log (>= 0) or an abbey
    // of the file (-1 - its place in abbayesFichier); nothing when there is none.
    std::optional<int> premiereAbbaye(const QString& cle, quint64 hache, QString* tampon) const
    {
        const int* it = abbayes.trouver(hache);
        if (!it)
            return std::nullopt;
        if (*it >= 0 ? cleAbbayeLog(lignesLog().at(*it), tampon) == cle
                     : cleAbbayeA(abbayesFichier.at(-1 - *it).cle, tampon) == cle)
            return *it;
        for (int i = 0; i < int(lignesLog().size()); ++i) {
            if (cleAbbayeLog(lignesLog().at(i), tampon) == cle)
                return i;
        }
        for (int i = 0; i < int(abbayesFichier.size()); ++i) {
            if (cleAbbayeA(abbayesFichier.at(i).cle, tampon) == cle)
                return -1 - i;
        }
        return std::nullopt;
    }
    // The date of the first QSO of the abbey on the band, null when there is none.
    QString abbaye(const QString& cle, QString* tampon) const
    {
        const std::optional<int> o = premiereAbbaye(cle, hacher(cle), tampon);
        if (!o)
            return {};
        return *o >= 0 ? lireChamp(lignesLog().at(*o), Ligne_QSO::Date)
                       : dateA(abbayesFichier.at(-1 - *o).date).toString();
    }
    bool garde(const ChampAdif& champ)
    {
        if (champ.numero < 0)
            return champsGardes().contains(champ.nom);
        if (size_t(champ.numero) >= gardes.size())
            gardes.resize(size_t(champ.numero) + 1, -1);
        qint8& g = gardes[size_t(champ.numero)];
        if (g < 0)
            g = champsGardes().contains(champ.nom) ? 1 : 0;
        return g == 1;
    }
};

Controle::Controle(const QStringList& lignesLog, const ListeOuvrages* liste)
    : m(std::make_unique<Etat>())
{
    if (liste) {
        m->liste = *liste;
        m->avecListe = true;
    }
    m->apercu.m_lignesLog = lignesLog;
    m->lignes = lignesLog;
    // What the log holds: every QSO by its key, and for each abbey and band the date of its
    // first QSO from the top (the entry panel's own check).
    m->qsosLog.reserve(lignesLog.size());
    m->abbayes.reserve(lignesLog.size());
    for (int i = 0; i < int(lignesLog.size()); ++i) {
        const QString& l = lignesLog.at(i);
        m->qsosLog.garderPremier(
            hacherValeurs({ champNet(l, Ligne_QSO::Ind), champ(l, Ligne_QSO::Ref).trimmed(),
                            champNet(l, Ligne_QSO::Bande), champ(l, Ligne_QSO::Date), champ(l, Ligne_QSO::Heure) }),
            i);
        m->abbayes.garderPremier(hacherValeurs({ champ(l, Ligne_QSO::Ref), champNet(l, Ligne_QSO::Bande) }), i);
    }
}

Controle::Controle(Controle&&) noexcept = default;
Controle::~Controle() = default;

void Controle::prevoir(qsizetype records)
{
    // The file's QSOs and abbeys join the tables: room for them at once, up to a bound (a general
    // log's file holds few DID QSOs, and the tables grow cheaply past it).
    const qsizetype place = qMin<qsizetype>(records, 16384);
    m->qsosFichier.reserve(place);
    m->fichier.reserve(place);
    m->abbayesFichier.reserve(place);
    m->abbayes.reserve(m->abbayes.size() + place);
    m->apercu.m_resultats.reserve(place);
    m->apercu.m_lignes.reserve(place);
    m->apercu.m_prenoms.reserve(place);
}

void Controle::entete(const QList<ChampAdif>& champs)
{
    m->nomDansComment = nomDansComment(champs);
}

bool Controle::nomDansComment(const QList<ChampAdif>& entete)
{
    // This program's own standard export puts the abbey name in COMMENT: read back, it is the name.
    bool oui = false;
    for (const ChampAdif& c : entete) {
        if (c.nom == QLatin1String("PROGRAMID"))
            oui = c.valeur.trimmed() == QLatin1String("VYR_DID");
    }
    return oui;
}

struct Controle::Avance::Etat
{
    bool avecListe = false;
    bool nomDansComment = false;
    enplace::Valeurs::Issue rapide = enplace::Valeurs::Autre;
    enplace::Valeurs e; // its views stay where they are: the Etat does not move
};

Controle::Avance::Avance() = default;
Controle::Avance::Avance(Avance&&) noexcept = default;
Controle::Avance& Controle::Avance::operator=(Avance&&) noexcept = default;
Controle::Avance::~Avance() = default;

struct Controle::Preparateur::Etat
{
    ListeOuvrages liste;
    bool avecListe = false;
    bool nomDansComment = false;
    std::vector<qint8> cles;
    enplace::Memo memo; // the texts of its bands and modes are those the views of the records show
};

Controle::Preparateur::Preparateur(const ListeOuvrages* liste, bool nomDansComment)
    : m(std::make_unique<Etat>())
{
    if (liste) {
        m->liste = *liste;
        m->avecListe = true;
    }
    m->nomDansComment = nomDansComment;
}

Controle::Preparateur::~Preparateur() = default;

void Controle::Preparateur::preparer(const RecordAdif& r, Avance* a)
{
    if (!a->m)
        a->m = std::make_unique<Avance::Etat>();
    Avance::Etat& s = *a->m;
    s.avecListe = m->avecListe;
    s.nomDansComment = m->nomDansComment;
    s.rapide = r.erreur.isEmpty()
        ? convertirEnPlace(Champs(r, &m->cles), m->memo, m->avecListe ? &m->liste : nullptr, m->nomDansComment, &s.e)
        : enplace::Valeurs::Autre;
}

void Controle::ajouter(const RecordAdif& r, const Avance* avance)
{
    Apercu& a = m->apercu;
    // The usual record is checked in place; any other by convertir, which says why.
    std::optional<Champs> f;
    const enplace::Valeurs* e = &m->enPlace;
    enplace::Valeurs::Issue rapide;
    if (avance && avance->m && avance->m->avecListe == m->avecListe && avance->m->nomDansComment == m->nomDansComment) {
        e = &avance->m->e;
        rapide = avance->m->rapide;
    } else {
        f.emplace(r, &m->cles);
        rapide = r.erreur.isEmpty() ? convertirEnPlace(*f, m->memo, m->laListe(), m->nomDansComment, &m->enPlace)
                                    : enplace::Valeurs::Autre;
    }
    std::optional<Conversion> c;
    Issue issue = rapide == enplace::Valeurs::Importe ? Issue::Importe : Issue::SansReference;
    if (rapide == enplace::Valeurs::Autre) {
        if (!f)
            f.emplace(r, &m->cles);
        c = convertir(r, *f, m->laListe(), m->nomDansComment);
        issue = c->issue;
    }
    if (issue == Issue::Importe) {
        const Ligne_QSO::Vues v = c
            ? Ligne_QSO::Vues { c->v.ind,  c->v.dpt,   c->v.prenom, c->v.ref,  c->v.date, c->v.heure,
                                c->v.mode, c->v.bande, c->v.rst,    c->v.rste, c->v.rem,  c->v.qsl }
            : e->v;
        // The keys themselves are made only when their hash is already in a table.
        const quint64 hacheQso = hacherValeurs({ v.ind, v.ref, v.bande, v.date, v.heure });
        const quint64 hacheAbbaye = hacherValeurs({ v.ref, v.bande });
        QString& cle = m->cleQso;
        QString& abbaye = m->cleAbbaye;
        const bool qsoConnu = m->qsosLog.trouver(hacheQso) || m->qsosFichier.trouver(hacheQso);
        if (qsoConnu)
            cleQsoDans(&cle, v.ind, v.ref, v.bande, v.date, v.heure);
        const bool abbayeConnue = m->abbayes.trouver(hacheAbbaye);
        if (abbayeConnue)
            cleAbbayeDans(&abbaye, v.ref, v.bande);
        if (qsoConnu && m->qsoDuLog(cle, hacheQso, &m->tampon)) {
            issue = Issue::Doublon;
        } else if (qsoConnu && m->qsoDuFichier(cle, hacheQso, &m->tampon)) {
            issue = Issue::DoublonFichier;
        } else if (abbayeConnue && m->premiereAbbaye(abbaye, hacheAbbaye, &m->tampon)) {
            issue = Issue::DejaContacte;
        } else {
            const qsizetype rangLigne = a.m_lignes.size();
            a.m_lignes.append(c ? Ligne_QSO::formater(c->v) : Ligne_QSO::formaterEnPlace(v));
            if (!v.prenom.isEmpty())
                a.m_prenoms.append(Prenoms::enregistrement(v.ind, v.dpt, v.prenom));
            Etat::Place placeQso = Etat::deLaLigne(rangLigne), placeAbbaye = placeQso, placeDate = placeQso;
            if (c) {
                cleQsoDans(&cle, v.ind, v.ref, v.bande, v.date, v.heure);
                cleAbbayeDans(&abbaye, v.ref, v.bande);
                placeQso = m->garderCle(cle);
                placeAbbaye = m->garderCle(abbaye);
                placeDate = m->garderCle(v.date);
            }
            m->qsosFichier.garderPremier(hacheQso, int(m->fichier.size()));
            m->fichier.append({ placeQso, { a.m_resultats.size(), r.ligne } });
            m->abbayes.garderPremier(hacheAbbaye, -1 - int(m->abbayesFichier.size()));
            m->abbayesFichier.append({ placeAbbaye, placeDate });
            // Each name once per record (the reader sees to it).
            for (const ChampAdif& champ : r.champs) {
                if (champ.valeur.isEmpty() || m->garde(champ))
                    continue;
                if (champ.numero < 0) {
                    ++m->nonGardes[champ.nom];
                    continue;
                }
                const size_t k = size_t(champ.numero);
                if (k >= m->nonGardesParNumero.size()) {
                    m->nonGardesParNumero.resize(k + 1, 0);
                    m->nomsParNumero.resize(qsizetype(k + 1));
                }
                if (m->nonGardesParNumero[k]++ == 0)
                    m->nomsParNumero[qsizetype(k)] = champ.nom;
            }
        }
    }
    if (issue == Issue::Doublon || issue == Issue::DoublonFichier || issue == Issue::DejaContacte) {
        const Confirmations::Demande d = Confirmations::demande(r);
        if (!d.sources.isEmpty() && d.erreur.isEmpty()) {
            if (!m->index)
                m->index = std::make_unique<Confirmations::Index>(a.m_lignesLog);
            const Confirmations::Resultat trouve
                = m->index->chercher(d, Confirmations::kFenetreParDefaut, m->confirmesIci);
            if (trouve.issue == Confirmations::Issue::Confirme) {
                issue = Issue::Confirme;
                m->confirmesIci.insert(trouve.qso, true);
                m->confirmations.insert(a.m_resultats.size(), trouve.qso);
                a.m_qsosConfirmes.append(trouve.qso);
            }
        }
    }
    if (issue == Issue::Importe)
        ++a.importes;
    else if (issue == Issue::Confirme)
        ++a.confirmes;
    else
        ++a.ignores;
    a.m_resultats.append({ r.debut, r.ligne, issue });
}

Apercu Controle::resultat(Apercu::Relecture relire, Apercu::Reprise reprise) &&
{
    Apercu a = std::move(m->apercu);
    // The file's keys are made again from its lines when the texts of a record are asked for.
    m->apercu.m_lignes = a.m_lignes;
    for (size_t k = 0; k < m->nonGardesParNumero.size(); ++k) {
        if (m->nonGardesParNumero[k] > 0)
            m->nonGardes[m->nomsParNumero.at(qsizetype(k))] += m->nonGardesParNumero[k];
    }
    m->nonGardesParNumero.clear();
    for (auto it = m->nonGardes.cbegin(); it != m->nonGardes.cend(); ++it)
        a.champsNonGardes.append({ it.key(), it.value() });
    a.m_relire = std::move(relire);
    a.m_reprise = std::move(reprise);
    // What the texts of a record need (the keys of the log and of the file) stays with the outcome.
    auto controle = std::make_shared<Controle>(std::move(*this));
    a.m_controle = controle;
    return a;
}

// The texts of a record: its outcome is known; the reason is made again from what the check
// kept (the QSOs by key, the first date of each abbey), which is what it was when the record was
// checked: a key or an abbey, once there, keeps its first origin.
Entree Controle::entree(const RecordAdif& r, Issue issue, qsizetype rang) const
{
    QString tampon;
    Entree e;
    e.ligne = r.ligne;
    const Champs f(r);
    e.indicatif = texteDuJournal(f[CALL].trimmed().toUpper());
    const Conversion c = convertir(r, f, m->laListe(), m->nomDansComment);
    e.reference = c.v.ref.isEmpty() && r.erreur.isEmpty() ? referenceDe(f) : c.v.ref;
    e.date = c.v.date;
    e.heure = c.v.heure;
    e.issue = issue;
    e.raison = c.raison;
    if (c.issue != Issue::Importe)
        return e;
    const Ligne_QSO::Valeurs& v = c.v;
    switch (issue) {
    case Issue::Importe:
        e.ligneQso = Ligne_QSO::formater(v);
        if (!v.prenom.isEmpty())
            e.prenom = Prenoms::enregistrement(v.ind, v.dpt, v.prenom);
        break;
    case Issue::Doublon:
        e.raison = QStringLiteral("déjà dans le journal (même indicatif, référence, bande, date et heure)");
        break;
    case Issue::DoublonFichier: {
        const QString cle = cleQso(v.ind, v.ref, v.bande, v.date, v.heure);
        e.raison = QStringLiteral("en double dans le fichier, ligne %1")
                       .arg(m->qsoDuFichier(cle, hacher(cle), &tampon)->ligne);
        break;
    }
    case Issue::Confirme:
        e.qsoConfirme = m->confirmations.value(rang);
        e.raison = QStringLiteral("confirme le QSO n° %1").arg(e.qsoConfirme);
        break;
    case Issue::DejaContacte:
        // The entry panel's own message.
        e.raison = v.ref + QStringLiteral(" Abbaye deja contactée le ") + m->abbaye(cleAbbaye(v.ref, v.bande), &tampon)
            + QStringLiteral(" sur ") + v.bande;
        break;
    default:
        break;
    }
    return e;
}

Apercu::Apercu() = default;

Entree Apercu::entree(qsizetype i) const
{
    const Resultat& r = m_resultats.at(i);
    RecordAdif record = m_relire(i, r.debut);
    record.ligne = r.ligne;
    return m_controle->entree(record, r.issue, i);
}

QList<Entree> Apercu::entrees() const
{
    QList<Entree> l;
    l.reserve(nombre());
    for (qsizetype i = 0; i < nombre(); ++i)
        l.append(entree(i));
    return l;
}

Apercu preparer(const LectureAdif& lecture, const QStringList& lignesLog, const ListeOuvrages* liste)
{
    Controle controle(lignesLog, liste);
    controle.entete(lecture.entete);
    for (const RecordAdif& r : lecture.records)
        controle.ajouter(r);
    const QList<RecordAdif> records = lecture.records;
    const std::shared_ptr<ListeOuvrages> copie = liste ? std::make_shared<ListeOuvrages>(*liste) : nullptr;
    return std::move(controle).resultat([records](qsizetype rang, qint64) { return records.at(rang); },
                                        [lecture, copie](const QStringList& lignes) -> std::optional<Apercu> {
                                            return preparer(lecture, lignes, copie.get());
                                        });
}

QString ligneApercu(const Entree& e)
{
    const QString issue = e.issue == Issue::Importe ? QStringLiteral("importé")
        : e.issue == Issue::Confirme                ? e.raison
                                                    : QStringLiteral("ignoré : ") + e.raison;
    return QStringLiteral("%1  %2 %3 %4 %5  %6")
        .arg(e.ligne, 6)
        .arg(e.indicatif.left(12).leftJustified(12), e.reference.leftJustified(6), e.date.leftJustified(8),
             e.heure.leftJustified(5), issue);
}

QStringList lignesApercu(const Apercu& a)
{
    QStringList l;
    l.reserve(a.nombre());
    for (qsizetype i = 0; i < a.nombre(); ++i)
        l.append(ligneApercu(a.entree(i)));
    return l;
}

QString bilanApercu(const Apercu& a)
{
    if (a.confirmes > 0)
        return QStringLiteral("%1 QSO à importer, %2 QSO à confirmer, %3 ignorés")
            .arg(a.importes)
            .arg(a.confirmes)
            .arg(a.ignores);
    return QStringLiteral("%1 QSO à importer, %2 ignorés").arg(a.importes).arg(a.ignores);
}

QString bilan(const Apercu& a)
{
    if (a.confirmes > 0)
        return QStringLiteral("%1 QSO importés, %2 QSO confirmés, %3 ignorés")
            .arg(a.importes)
            .arg(a.confirmes)
            .arg(a.ignores);
    return QStringLiteral("%1 QSO importés, %2 ignorés").arg(a.importes).arg(a.ignores);
}

QString champsNonGardes(const Apercu& a)
{
    if (a.champsNonGardes.isEmpty())
        return QStringLiteral("Le journal garde tous les champs ADIF des QSO importés.");
    QStringList l;
    for (const ChampNonGarde& c : a.champsNonGardes)
        l.append(QStringLiteral("%1 (%2 QSO)").arg(c.nom).arg(c.records));
    return QStringLiteral("Champs ADIF que le journal ne garde pas : ") + l.join(QStringLiteral(", "));
}

} // namespace ImportAdif

} // namespace vyr
