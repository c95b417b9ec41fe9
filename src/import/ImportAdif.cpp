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

#include <memory>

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

struct Champs
{
    QString v[kNombreCles];

    explicit Champs(const RecordAdif& r)
    {
        // A record holds each name once (the reader sees to it).
        for (const ChampAdif& c : r.champs) {
            const int k = cle(c.nom);
            if (k >= 0)
                v[k] = c.valeur;
        }
    }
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
    const QString& operator[](Cle k) const { return v[k]; }
};

QString referenceDe(const Champs& f)
{
    const QString sig = f[SIG].trimmed();
    if (sig.compare(QLatin1String("DID"), Qt::CaseInsensitive) == 0) {
        const QString ref = ReferenceDid::dansTexte(f[SIG_INFO]);
        if (!ref.isEmpty())
            return ref;
    }
    const QString ref = ReferenceDid::entiere(sig);
    if (!ref.isEmpty())
        return ref;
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
    if ((t.size() != 4 && t.size() != 6) || !chiffres(t) || t.left(2).toInt() > 23 || t.mid(2, 2).toInt() > 59
        || (t.size() == 6 && t.mid(4, 2).toInt() > 59)) {
        *raison = QStringLiteral("heure « %1 » illisible (TIME_ON)").arg(t);
        return {};
    }
    return t.left(2) + QLatin1Char(':') + t.mid(2, 2);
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

    v.ref = referenceDe(f);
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
    v.prenom = nom.section(QLatin1Char(' '), 0, 0).left(Ligne_QSO::Prenom.largeur);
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
    const QString referenceSig = ReferenceDid::entiere(f[SIG]);
    if (!referenceSig.isEmpty() && v.ref == referenceSig)
        v.rem = texteDuJournal(f[SIG_INFO]).trimmed().left(Ligne_QSO::Rem.largeur);
    else if (nomDansComment)
        v.rem = texteDuJournal(f[COMMENT]).trimmed().left(Ligne_QSO::Rem.largeur);
    else if (liste)
        v.rem = MajNoms::nouveauNom(Ligne_QSO::formater(v), *liste);
    return c;
}

// Keys of the log's QSOs and abbeys, made with one allocation each.
QString cleQso(const QString& ind, const QString& ref, const QString& bande, const QString& date, const QString& heure)
{
    QString cle;
    cle.reserve(ind.size() + ref.size() + bande.size() + date.size() + heure.size() + 4);
    cle.append(ind).append(QLatin1Char('\t')).append(ref).append(QLatin1Char('\t')).append(bande);
    cle.append(QLatin1Char('\t')).append(date).append(QLatin1Char('\t')).append(heure);
    return cle;
}

QString cleAbbaye(const QString& ref, const QString& bande)
{
    QString cle;
    cle.reserve(ref.size() + bande.size() + 1);
    cle.append(ref).append(QLatin1Char('\t')).append(bande);
    return cle;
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
    static const QSet<QString> numeriques = {
        QStringLiteral("FT8"),    QStringLiteral("FT4"),      QStringLiteral("MFSK"),    QStringLiteral("JT65"),
        QStringLiteral("JT9"),    QStringLiteral("JT4"),      QStringLiteral("JT6M"),    QStringLiteral("JT44"),
        QStringLiteral("FSK441"), QStringLiteral("ISCAT"),    QStringLiteral("MSK144"),  QStringLiteral("Q65"),
        QStringLiteral("FST4"),   QStringLiteral("FST4W"),    QStringLiteral("JS8"),     QStringLiteral("WSPR"),
        QStringLiteral("RTTY"),   QStringLiteral("RTTYM"),    QStringLiteral("PSK"),     QStringLiteral("QPSK"),
        QStringLiteral("OLIVIA"), QStringLiteral("CONTESTI"), QStringLiteral("DOMINO"),  QStringLiteral("HELL"),
        QStringLiteral("THOR"),   QStringLiteral("THRB"),     QStringLiteral("MT63"),    QStringLiteral("PKT"),
        QStringLiteral("PAC"),    QStringLiteral("PACTOR"),   QStringLiteral("CLOVER"),  QStringLiteral("AMTORFEC"),
        QStringLiteral("ASCI"),   QStringLiteral("CHIP"),     QStringLiteral("OPERA"),   QStringLiteral("ROS"),
        QStringLiteral("VARA"),   QStringLiteral("ARDOP"),    QStringLiteral("FSK"),     QStringLiteral("GTOR"),
        QStringLiteral("MTOR"),   QStringLiteral("PSK2K"),    QStringLiteral("Q15"),     QStringLiteral("T10"),
        QStringLiteral("V4"),     QStringLiteral("WINMOR"),   QStringLiteral("DIGITAL"), QStringLiteral("DATA"),
    };
    auto numerique = [](const QString& x) {
        // PSK31, PSK63, QPSK125 ... and the names of the list.
        return numeriques.contains(x) || x.startsWith(QLatin1String("PSK")) || x.startsWith(QLatin1String("QPSK"))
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

QStringList Apercu::lignesImportees() const
{
    QStringList l;
    for (const Entree& e : entrees) {
        if (e.issue == Issue::Importe)
            l.append(e.ligneQso);
    }
    return l;
}

Apercu preparer(const LectureAdif& lecture, const QStringList& lignesLog, const ListeOuvrages* liste)
{
    // What the log holds: every QSO by its key, and for each abbey and band the date of its
    // first QSO from the top (the entry panel's own check).
    QSet<QString> qsos;
    QHash<QString, QString> abbayes;
    qsos.reserve(lignesLog.size() + lecture.records.size());
    abbayes.reserve(lignesLog.size() + lecture.records.size());
    for (const QString& l : lignesLog) {
        const QString ref = lireChamp(l, Ligne_QSO::Ref);
        const QString bande = lireChampNet(l, Ligne_QSO::Bande);
        const QString date = lireChamp(l, Ligne_QSO::Date);
        qsos.insert(
            cleQso(lireChampNet(l, Ligne_QSO::Ind), ref.trimmed(), bande, date, lireChamp(l, Ligne_QSO::Heure)));
        const QString abbaye = cleAbbaye(ref, bande);
        if (!abbayes.contains(abbaye))
            abbayes.insert(abbaye, date);
    }

    // This program's own standard export puts the abbey name in COMMENT: read back, it is the name.
    bool nomDansComment = false;
    for (const ChampAdif& c : lecture.entete) {
        if (c.nom == QLatin1String("PROGRAMID"))
            nomDansComment = c.valeur.trimmed() == QLatin1String("VYR_DID");
    }

    Apercu a;
    // A record of a QSO the log has may confirm it: the index is made for the first of those.
    std::unique_ptr<Confirmations::Index> index;
    QHash<int, bool> confirmesIci;
    QMap<QString, int> nonGardes;
    a.entrees.reserve(lecture.records.size());
    for (const RecordAdif& r : lecture.records) {
        Entree e;
        e.ligne = r.ligne;
        const Champs f(r);
        e.indicatif = texteDuJournal(f[CALL].trimmed().toUpper());
        Conversion c = convertir(r, f, liste, nomDansComment);
        e.reference = c.v.ref.isEmpty() && r.erreur.isEmpty() ? referenceDe(f) : c.v.ref;
        e.date = c.v.date;
        e.heure = c.v.heure;
        e.issue = c.issue;
        e.raison = c.raison;
        if (e.issue == Issue::Importe) {
            const Ligne_QSO::Valeurs& v = c.v;
            const QString cle = cleQso(v.ind, v.ref, v.bande, v.date, v.heure);
            const QString abbaye = cleAbbaye(v.ref, v.bande);
            const auto deja = abbayes.constFind(abbaye);
            if (qsos.contains(cle)) {
                e.issue = Issue::Doublon;
                e.raison = QStringLiteral("déjà dans le journal (même indicatif, référence, bande, date et heure)");
            } else if (deja != abbayes.constEnd()) {
                // The entry panel's own message.
                e.issue = Issue::DejaContacte;
                e.raison
                    = v.ref + QStringLiteral(" Abbaye deja contactée le ") + *deja + QStringLiteral(" sur ") + v.bande;
            } else {
                e.ligneQso = Ligne_QSO::formater(v);
                if (!v.prenom.isEmpty())
                    e.prenom = Prenoms::enregistrement(v.ind, v.dpt, v.prenom);
                qsos.insert(cle);
                abbayes.insert(abbaye, v.date);
                // Each name once per record (the reader sees to it).
                for (const ChampAdif& champ : r.champs) {
                    if (!champ.valeur.isEmpty() && !champsGardes().contains(champ.nom))
                        ++nonGardes[champ.nom];
                }
            }
        }
        if (e.issue == Issue::Doublon || e.issue == Issue::DejaContacte) {
            const Confirmations::Demande d = Confirmations::demande(r);
            if (!d.sources.isEmpty() && d.erreur.isEmpty()) {
                if (!index)
                    index = std::make_unique<Confirmations::Index>(lignesLog);
                const Confirmations::Resultat trouve
                    = index->chercher(d, Confirmations::kFenetreParDefaut, confirmesIci);
                if (trouve.issue == Confirmations::Issue::Confirme) {
                    e.issue = Issue::Confirme;
                    e.qsoConfirme = trouve.qso;
                    e.raison = QStringLiteral("confirme le QSO n° %1").arg(trouve.qso);
                    confirmesIci.insert(trouve.qso, true);
                }
            }
        }
        if (e.issue == Issue::Importe)
            ++a.importes;
        else if (e.issue == Issue::Confirme)
            ++a.confirmes;
        else
            ++a.ignores;
        a.entrees.append(std::move(e));
    }
    for (auto it = nonGardes.cbegin(); it != nonGardes.cend(); ++it)
        a.champsNonGardes.append({ it.key(), it.value() });
    return a;
}

QList<int> Apercu::qsosConfirmes() const
{
    QList<int> l;
    for (const Entree& e : entrees) {
        if (e.issue == Issue::Confirme)
            l.append(e.qsoConfirme);
    }
    return l;
}

QStringList lignesApercu(const Apercu& a)
{
    QStringList l;
    l.reserve(a.entrees.size());
    for (const Entree& e : a.entrees) {
        const QString issue = e.issue == Issue::Importe ? QStringLiteral("importé")
            : e.issue == Issue::Confirme                ? e.raison
                                                        : QStringLiteral("ignoré : ") + e.raison;
        l.append(QStringLiteral("%1  %2 %3 %4 %5  %6")
                     .arg(e.ligne, 6)
                     .arg(e.indicatif.left(12).leftJustified(12), e.reference.leftJustified(6), e.date.leftJustified(8),
                          e.heure.leftJustified(5), issue));
    }
    return l;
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
