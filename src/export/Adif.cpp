#include "Adif.h"

#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/PlanBandes.h"
#include "logstore/SettingsStore.h"
#include "logstore/TextFile.h"

#include <cstring>

namespace vyr {

namespace {

// A piece of a log line, in place.
struct Morceau
{
    const char* p = nullptr;
    qsizetype n = 0;

    Morceau gauche(qsizetype k) const { return { p, qMin(k, n) }; }
    Morceau droite(qsizetype k) const { return { p + n - qMin(k, n), qMin(k, n) }; }
    Morceau milieu(qsizetype debut, qsizetype k) const
    {
        return debut >= n ? Morceau {} : Morceau { p + debut, qMin(k, n - debut) };
    }
    bool egal(const char* texte) const
    {
        const size_t t = std::strlen(texte);
        return static_cast<size_t>(n) == t && std::memcmp(p, texte, t) == 0;
    }
};

// The field at its position, blanks trimmed at both ends; a short line gives what there is.
Morceau lireNet(const char* ligne, qsizetype taille, Champ c)
{
    const qsizetype debut = c.debut - 1;
    if (debut >= taille)
        return {};
    const char* p = ligne + debut;
    qsizetype n = qMin<qsizetype>(c.largeur, taille - debut);
    while (n > 0 && *p == ' ') {
        ++p;
        --n;
    }
    while (n > 0 && p[n - 1] == ' ')
        --n;
    return { p, n };
}

// Writes into room made beforehand (see kRecordMax): the export of a long log spends its time
// here, so nothing is allocated per field.
struct Plume
{
    char* p;

    void octets(const char* s, qsizetype n)
    {
        // An empty piece of an empty line has no bytes behind it at all: nothing to copy.
        if (n <= 0)
            return;
        std::memcpy(p, s, static_cast<size_t>(n));
        p += n;
    }
    void nombre(qsizetype v)
    {
        char chiffres[24];
        int k = 0;
        do {
            chiffres[k++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0);
        while (k > 0)
            *p++ = chiffres[--k];
    }
    // "<TAG:" is given whole; the value is made of the pieces, one after the other.
    template <size_t N> void champ(const char (&tete)[N], std::initializer_list<Morceau> morceaux)
    {
        qsizetype longueur = 0;
        for (const Morceau& m : morceaux)
            longueur += m.n;
        octets(tete, N - 1);
        nombre(longueur);
        *p++ = '>';
        for (const Morceau& m : morceaux)
            octets(m.p, m.n);
    }
};

// The longest record: every field at the full width of its log column (142 value bytes), the
// twelve heads (106 bytes), two-digit lengths, "<eor>" and the line end come to 279 bytes.
constexpr qsizetype kRecordMax = 320;

Morceau texte(const char* t)
{
    return { t, static_cast<qsizetype>(std::strlen(t)) };
}

// The century of a two-digit year, as the date-ordered insert reads it: 50 to 99 are 19xx,
// 00 to 49 are 20xx. A year that is not two digits (a damaged line) keeps "20".
Morceau siecle(Morceau annee)
{
    if (annee.n == 2 && annee.p[0] >= '5' && annee.p[0] <= '9' && annee.p[1] >= '0' && annee.p[1] <= '9')
        return texte("19");
    return texte("20");
}

// Every band of the vocabulary has its ADIF name; any other text gives an empty band.
Morceau bandeAdif(Morceau bande)
{
    for (const PlanBandes::Bande& b : PlanBandes::kBandes) {
        if (bande.egal(b.log))
            return texte(b.adif);
    }
    return {};
}

} // namespace

namespace Adif {

QStringList entete(const QString& indicatifStation)
{
    return { QStringLiteral("Exportation du log de la station ") + indicatifStation + QStringLiteral(" au format ADIF"),
             QString(),
             QStringLiteral("Fichier créé par VYR_DID ") + kVersion,
             QString(),
             QString(),
             QStringLiteral("<eoh>") };
}

QString nomBande(const QString& bandeLog)
{
    const QByteArray octets = bandeLog.toLatin1();
    const Morceau m = bandeAdif({ octets.constData(), octets.size() });
    return QString::fromLatin1(m.p, m.n);
}

static char* ecrireRecord(char* dest, const char* l, qsizetype n)
{
    const Morceau ind = lireNet(l, n, Ligne_QSO::Ind);
    const Morceau dpt = lireNet(l, n, Ligne_QSO::Dpt);
    const Morceau ref = lireNet(l, n, Ligne_QSO::Ref);
    const Morceau date = lireNet(l, n, Ligne_QSO::Date);
    const Morceau heure = lireNet(l, n, Ligne_QSO::Heure);
    const Morceau rem = lireNet(l, n, Ligne_QSO::Rem);

    Plume w { dest };
    w.champ("<CALL:", { ind });
    w.champ("<STATE:", { dpt });
    w.champ("<NAME:", { lireNet(l, n, Ligne_QSO::Prenom) });
    w.champ("<SIG:", { ref });
    w.champ("<BAND:", { bandeAdif(lireNet(l, n, Ligne_QSO::Bande)) });
    w.champ("<MODE:", { lireNet(l, n, Ligne_QSO::Mode) });
    // JJ/MM/AA -> SSAAMMJJ by position, whatever stands there.
    w.champ("<QSO_DATE:", { siecle(date.droite(2)), date.droite(2), date.milieu(3, 2), date.gauche(2) });
    // HH:MM -> HHMM
    w.champ("<TIME_ON:", { heure.gauche(2), heure.droite(2) });
    w.champ("<RST_RCVD:", { lireNet(l, n, Ligne_QSO::RST) });
    w.champ("<RST_SENT:", { lireNet(l, n, Ligne_QSO::RSTE) });
    w.champ("<SIG_INFO:", { rem });
    // Not trimmed again: an empty abbey name leaves its blank at the end, written and counted.
    w.champ("<COMMENT:", { texte("Dpt "), dpt, texte(" Ref "), ref, texte(" "), rem });
    w.octets("<eor>", 5);
    return w.p;
}

void ajouterRecord(QByteArray& out, const char* ligne, qsizetype taille)
{
    const qsizetype avant = out.size();
    out.resize(avant + kRecordMax);
    char* fin = ecrireRecord(out.data() + avant, ligne, taille);
    out.resize(fin - out.constData());
}

QByteArray fichier(const QString& indicatifStation, const QByteArray& octetsLog)
{
    const char* data = octetsLog.constData();
    const qsizetype taille = octetsLog.size();
    const qsizetype lignes = octetsLog.count('\n') + 1;

    QByteArray out = TextFile::joinLines(entete(indicatifStation));
    const qsizetype tete = out.size();
    out.resize(tete + lignes * kRecordMax);
    char* w = out.data() + tete;
    qsizetype debut = 0;
    while (debut < taille) {
        const void* lf = std::memchr(data + debut, '\n', static_cast<size_t>(taille - debut));
        qsizetype fin = lf ? static_cast<const char*>(lf) - data : taille;
        const qsizetype suivant = lf ? fin + 1 : taille;
        if (lf && fin > debut && data[fin - 1] == '\r')
            --fin;
        w = ecrireRecord(w, data + debut, fin - debut);
        *w++ = '\r';
        *w++ = '\n';
        debut = suivant;
    }
    out.resize(w - out.constData());
    return out;
}

} // namespace Adif

QString ADIF_SP(const QString& Poubelle)
{
    // The log text is Windows-1252, one byte per character: the record is made on those bytes,
    // so that its lengths are the bytes written. Each character keeps its column; one the code
    // page cannot hold (the entry fields never let one through) stands as "?".
    QByteArray ligne(Poubelle.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < Poubelle.size(); ++i) {
        const QChar c = Poubelle.at(i);
        ligne[i] = Cp1252::canEncode(c) ? Cp1252::encode(QString(c)).at(0) : '?';
    }
    QByteArray record;
    record.reserve(ligne.size() + 200);
    Adif::ajouterRecord(record, ligne.constData(), ligne.size());
    return Cp1252::decode(record);
}

QString nomFichierAdif(const QString& indicatifStation)
{
    return indicatifStation + QStringLiteral("_DID.adi");
}

} // namespace vyr
