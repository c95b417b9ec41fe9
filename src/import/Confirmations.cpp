#include "Confirmations.h"

#include "ImportAdif.h"
#include "IndicatifPortable.h"
#include "logstore/LigneQso.h"

#include <QDate>

namespace vyr::Confirmations {

namespace {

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
    if (!date.isValid() || h < 0 || h > 23 || m < 0 || m > 59)
        return -1;
    return date.toJulianDay() * 1440 + h * 60 + m;
}

// The log's JJ/MM/AA (50 to 99 are 19xx) and HH:MM.
qint64 minutesDuJournal(QStringView date, QStringView heure)
{
    if (date.size() != 8 || heure.size() != 5)
        return -1;
    const int j = deuxChiffres(date, 0), mo = deuxChiffres(date, 3), a = deuxChiffres(date, 6);
    if (j < 0 || mo < 0 || a < 0)
        return -1;
    return minutes(QDate(a >= 50 ? 1900 + a : 2000 + a, mo, j), deuxChiffres(heure, 0), deuxChiffres(heure, 3));
}

bool recu(const QString& valeur)
{
    const QString v = valeur.trimmed().toUpper();
    return v == QLatin1String("Y") || v == QLatin1String("V");
}

} // namespace

char classeDeMode(const QString& modeLog)
{
    const QString m = modeLog.trimmed().toUpper();
    if (m == QLatin1String("SSB"))
        return 'S';
    if (m == QLatin1String("CW"))
        return 'C';
    return 'A';
}

Demande demande(const RecordAdif& r)
{
    Demande d;
    d.ligne = r.ligne;
    d.indicatif = ImportAdif::texteDuJournal(r.valeur(QLatin1String("CALL")).trimmed().toUpper());
    QStringList sources;
    if (recu(r.valeur(QLatin1String("QSL_RCVD"))))
        sources.append(QStringLiteral("QSL"));
    if (recu(r.valeur(QLatin1String("LOTW_QSL_RCVD"))))
        sources.append(QStringLiteral("LoTW"));
    if (recu(r.valeur(QLatin1String("EQSL_QSL_RCVD"))))
        sources.append(QStringLiteral("eQSL"));
    d.sources = sources.join(QLatin1Char('+'));
    if (!r.erreur.isEmpty()) {
        d.erreur = r.erreur;
        return d;
    }
    const QString band = r.valeur(QLatin1String("BAND")).trimmed();
    d.bande = band.isEmpty() ? ImportAdif::bandeDeFrequence(r.valeur(QLatin1String("FREQ")))
                             : ImportAdif::bandeDeAdif(band);
    d.mode = ImportAdif::modeDeAdif(r.valeur(QLatin1String("MODE")), r.valeur(QLatin1String("SUBMODE")));
    const QString qd = r.valeur(QLatin1String("QSO_DATE")).trimmed();
    const QString to = r.valeur(QLatin1String("TIME_ON")).trimmed();
    const int siecle = deuxChiffres(qd, 0), annee = deuxChiffres(qd, 2);
    const QDate date = qd.size() == 8 && siecle >= 0 && annee >= 0
        ? QDate(siecle * 100 + annee, deuxChiffres(qd, 4), deuxChiffres(qd, 6))
        : QDate();
    const int h = (to.size() == 4 || to.size() == 6) ? deuxChiffres(to, 0) : -1;
    const int m = h >= 0 ? deuxChiffres(to, 2) : -1;
    d.minute = minutes(date, h, m);
    if (d.minute >= 0) {
        // JJ/MM/AA from the digits of AAAAMMJJ, which make a valid date.
        const QChar barre = QLatin1Char('/');
        const QChar jjmmaa[8] = { qd.at(6), qd.at(7), barre, qd.at(4), qd.at(5), barre, qd.at(2), qd.at(3) };
        d.date = QString(jjmmaa, 8);
        d.heure = to.left(2) + QLatin1Char(':') + to.mid(2, 2);
    }
    if (d.indicatif.isEmpty())
        d.erreur = QStringLiteral("pas d'indicatif (CALL)");
    else if (d.minute < 0)
        d.erreur = QStringLiteral("date ou heure illisible (QSO_DATE, TIME_ON)");
    else if (d.bande.isEmpty())
        d.erreur = QStringLiteral("bande hors de la liste des bandes (BAND, FREQ)");
    return d;
}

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

void Indicatifs::inserer(const QString& indicatif)
{
    const quint64 k = cle(indicatif);
    if (k != 0)
        m_cles.insert(k);
    else
        m_autres.insert(indicatif);
}

bool Indicatifs::contient(const QString& indicatif) const
{
    const quint64 k = cle(indicatif);
    return k != 0 ? m_cles.contains(k) : m_autres.contains(indicatif);
}

void Index::ParIndicatif::ajouter(quint64 cle, const QString& indicatif, int numero)
{
    if (cle != 0)
        cles[cle].append(numero);
    else
        autres[indicatif].append(numero);
}

QList<int> Index::ParIndicatif::numeros(const QString& indicatif) const
{
    const quint64 k = Indicatifs::cle(indicatif);
    return k != 0 ? cles.value(k) : autres.value(indicatif);
}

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

void Index::remplir(const QStringList& lignesLog, const Indicatifs* voulus)
{
    m_qsos.resize(static_cast<size_t>(lignesLog.size()));
    for (int i = 0; i < lignesLog.size(); ++i) {
        const QString& l = lignesLog.at(i);
        QStringView vue = QStringView(l).left(Ligne_QSO::Ind.largeur).trimmed();
        if (vue.isEmpty())
            continue;
        bool portable = false;
        for (QChar c : vue)
            portable = portable || c == QLatin1Char('/') || c == QLatin1Char('_');
        // Most call signs are looked up as a number, without a copy of their text.
        const quint64 k = Indicatifs::cle(vue);
        QString ind, base;
        quint64 kBase = k;
        if (k != 0 && !portable) {
            if (voulus && !voulus->contient(k))
                continue;
        } else {
            bool petites = false;
            for (QChar c : vue)
                petites = petites || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
            const QString enPlace = QString::fromRawData(vue.data(), vue.size());
            ind = petites ? enPlace.toUpper() : QString(vue.data(), vue.size());
            base = portable ? indicatifDeBase(ind) : ind;
            kBase = Indicatifs::cle(base);
            if (voulus && !voulus->contient(ind) && !voulus->contient(base))
                continue;
        }
        Qso& q = m_qsos[static_cast<size_t>(i)];
        q.bande = lireChampNet(l, Ligne_QSO::Bande);
        q.classe = classeDeMode(lireChamp(l, Ligne_QSO::Mode));
        q.minute = minutesDuJournal(QStringView(l).mid(Ligne_QSO::Date.debut - 1, Ligne_QSO::Date.largeur),
                                    QStringView(l).mid(Ligne_QSO::Heure.debut - 1, Ligne_QSO::Heure.largeur));
        q.date = q.minute >= 0;
        q.confirme = Ligne_QSO::estConfirme(l);
        m_exact.ajouter(k, ind, i + 1);
        m_base.ajouter(kBase, base, i + 1);
    }
}

QList<int> Index::candidats(const QList<int>& numeros, const Demande& d, char classe, int fenetre) const
{
    QList<int> l;
    for (int n : numeros) {
        const Qso& q = m_qsos[static_cast<size_t>(n - 1)];
        if (q.date && q.classe == classe && q.bande == d.bande && qAbs(q.minute - d.minute) <= fenetre)
            l.append(n);
    }
    return l;
}

Resultat Index::chercher(const Demande& d, int fenetreMinutes, const QHash<int, bool>& dejaPris) const
{
    Resultat r;
    const char classe = classeDeMode(d.mode);
    QList<int> c = candidats(m_exact.numeros(d.indicatif), d, classe, fenetreMinutes);
    if (c.isEmpty())
        c = candidats(m_base.numeros(indicatifDeBase(d.indicatif)), d, classe, fenetreMinutes);
    if (c.isEmpty()) {
        r.issue = Issue::AucunQso;
        return r;
    }
    int libres = 0;
    for (int n : c) {
        if (!m_qsos[static_cast<size_t>(n - 1)].confirme && !dejaPris.contains(n))
            ++libres;
    }
    if (c.size() == 1) {
        r.qso = c.first();
        r.issue = libres == 1 ? Issue::Confirme : Issue::DejaConfirme;
    } else if (libres == 0) {
        r.qso = c.first();
        r.issue = Issue::DejaConfirme;
    } else {
        r.issue = Issue::Plusieurs;
        r.candidats = c;
    }
    return r;
}

QList<int> Apercu::qsos() const
{
    QList<int> l;
    for (const Entree& e : entrees) {
        if (e.resultat.issue == Issue::Confirme)
            l.append(e.resultat.qso);
    }
    return l;
}

Apercu preparer(const LectureAdif& lecture, const QStringList& lignesLog, int fenetreMinutes)
{
    QList<Demande> demandes;
    demandes.reserve(lecture.records.size());
    Indicatifs voulus;
    voulus.reserver(lecture.records.size() * 2);
    for (const RecordAdif& r : lecture.records) {
        demandes.append(demande(r));
        voulus.inserer(demandes.last().indicatif);
        voulus.inserer(indicatifDeBase(demandes.last().indicatif));
    }
    const Index index(lignesLog, voulus);
    QHash<int, bool> pris;
    Apercu a;
    a.entrees.reserve(lecture.records.size());
    for (Demande& d : demandes) {
        Entree e;
        e.demande = std::move(d);
        if (e.demande.sources.isEmpty())
            e.resultat.issue = Issue::PasUneConfirmation;
        else if (!e.demande.erreur.isEmpty())
            e.resultat.issue = Issue::Illisible;
        else
            e.resultat = index.chercher(e.demande, fenetreMinutes, pris);
        if (e.resultat.qso > 0)
            e.ligneQso = lignesLog.at(e.resultat.qso - 1);
        if (e.resultat.issue == Issue::Confirme) {
            pris.insert(e.resultat.qso, true);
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

QStringList lignesApercu(const Apercu& a)
{
    QStringList l;
    l.reserve(a.entrees.size());
    for (const Entree& e : a.entrees) {
        const Demande& d = e.demande;
        l.append(QStringLiteral("%1  %2 %3 %4 %5 %6  %7")
                     .arg(d.ligne, 6)
                     .arg(d.indicatif.left(12).leftJustified(12), d.bande.leftJustified(7), d.date.leftJustified(8),
                          d.heure.leftJustified(5), d.sources.leftJustified(12), texteIssue(e)));
    }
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
