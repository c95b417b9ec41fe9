#include "Verifications.h"

#include "logstore/Cp1252.h"
#include "logstore/LigneQso.h"
#include "logstore/TextFile.h"

#include <QDate>

#include <cstring>
#include <string.h> // memmem

namespace vyr {

namespace {

bool chiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Two digits at index i (from 0) as a number; the caller has checked they are digits.
int nombre(const QString& t, int i)
{
    return (t.at(i).unicode() - '0') * 10 + (t.at(i + 1).unicode() - '0');
}

// Both formats share one scheme: two-digit groups parted by a separator, each group with a
// ceiling. Every broken condition sets the flag; nothing sets it back.
int verifier(const QString& t, int longueur, QChar separateur, const int* plafonds, int groupes)
{
    if (t.size() != longueur)
        return 1;
    int erreur = 0;
    for (int g = 0; g < groupes; ++g) {
        const int i = g * 3;
        if (!chiffre(t.at(i)) || !chiffre(t.at(i + 1))) {
            erreur = 1;
            continue;
        }
        if (plafonds[g] >= 0 && nombre(t, i) > plafonds[g])
            erreur = 1;
    }
    for (int g = 1; g < groupes; ++g) {
        if (t.at(g * 3 - 1) != separateur)
            erreur = 1;
    }
    return erreur;
}

} // namespace

int Verif_Date(const QString& texte)
{
    static const int plafonds[] = { 31, 12, -1 };
    if (verifier(texte, 8, QLatin1Char('/'), plafonds, 3) != 0)
        return 1;
    return QDate(2000 + nombre(texte, 6), nombre(texte, 3), nombre(texte, 0)).isValid() ? 0 : 1;
}

int Verif_Reference(const QString& texte)
{
    if (texte.size() != 6)
        return 1;
    for (const QChar c : texte) {
        const bool lettre
            = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
        if (!lettre && !chiffre(c))
            return 1;
    }
    return 0;
}

bool estReportNumerique(const QString& texte)
{
    if (texte.size() < 2 || texte.size() > 3)
        return false;
    if (texte.at(0) != QLatin1Char('-') && texte.at(0) != QLatin1Char('+'))
        return false;
    for (int i = 1; i < texte.size(); ++i) {
        if (!chiffre(texte.at(i)))
            return false;
    }
    return true;
}

int Verif_Heure(const QString& texte)
{
    static const int plafonds[] = { 23, 59 };
    return verifier(texte, 5, QLatin1Char(':'), plafonds, 2);
}

DejaContacte Verif_Deja_Contacte(const QStringList& lignesLog, const QString& reference, const QString& bande)
{
    DejaContacte r;
    for (const QString& l : lignesLog) {
        if (lireChamp(l, Ligne_QSO::Ref) == reference && lireChampNet(l, Ligne_QSO::Bande) == bande) {
            r.trouve = 1;
            r.date = lireChamp(l, Ligne_QSO::Date);
            break;
        }
    }
    return r;
}

DejaContacte Verif_Deja_Contacte_Fichier(const QString& cheminLog, const QString& reference, const QString& bande)
{
    QByteArray octets;
    int erreur = 0;
    if (!TextFile::lireOctets(cheminLog, &octets, &erreur))
        return DejaContacte();
    if (reference.isEmpty() || !Cp1252::canEncode(reference))
        return Verif_Deja_Contacte(TextFile::splitLines(octets), reference, bande);
    // One byte is one character: only a line whose reference columns hold the reference's bytes
    // can match, and the reference is rare in a log: its bytes are looked for through the whole
    // file at once, and only the lines where they stand in those columns are decoded (the log is
    // read at every save).
    const QByteArray ref = Cp1252::encode(reference);
    const qsizetype debutRef = Ligne_QSO::Ref.debut - 1;
    const char* data = octets.constData();
    const qsizetype taille = octets.size();
    for (qsizetype depuis = 0; depuis < taille;) {
        const void* trouve = memmem(data + depuis, size_t(taille - depuis), ref.constData(), size_t(ref.size()));
        if (!trouve)
            break;
        const qsizetype champ = static_cast<const char*>(trouve) - data;
        depuis = champ + 1;
        // The reference's columns: a line begins debutRef bytes before, with no line end between.
        const qsizetype debut = champ - debutRef;
        if (debut < 0 || (debut > 0 && data[debut - 1] != '\n')
            || std::memchr(data + debut, '\n', size_t(debutRef)) != nullptr)
            continue;
        const void* fin = std::memchr(data + champ, '\n', size_t(taille - champ));
        const qsizetype suivant = fin ? static_cast<const char*>(fin) - data + 1 : taille;
        const QString ligne = TextFile::line(octets, debut, suivant);
        const DejaContacte r = Verif_Deja_Contacte({ ligne }, reference, bande);
        if (r.trouve)
            return r;
    }
    return DejaContacte();
}

} // namespace vyr
