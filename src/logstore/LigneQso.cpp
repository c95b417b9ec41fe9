#include "LigneQso.h"

#include "PlanBandes.h"

#include <algorithm>

namespace vyr {

QString lireChamp(const QString& ligne, Champ c)
{
    if (c.debut - 1 >= ligne.size())
        return QString();
    return ligne.mid(c.debut - 1, c.largeur);
}

QString lireChampNet(const QString& ligne, Champ c)
{
    return lireChamp(ligne, c).trimmed();
}

namespace {

inline void poser(QString& out, const QString& v, int largeur)
{
    out += v;
    // The blanks at once: an import formats hundreds of thousands of lines.
    if (v.size() < largeur)
        out.resize(out.size() + largeur - v.size(), QLatin1Char(' '));
}

} // namespace

namespace Ligne_QSO {

QString formaterEnPlace(const Vues& v)
{
    const QStringView rem = v.rem.trimmed();
    const struct
    {
        QStringView valeur;
        const Champ& champ;
    } champs[] = { { v.ind, Ind },   { v.dpt, Dpt },     { v.prenom, Prenom }, { v.ref, Ref },
                   { v.date, Date }, { v.heure, Heure }, { v.mode, Mode },     { v.bande, Bande },
                   { v.rst, RST },   { v.rste, RSTE },   { rem, Rem } };
    for (const auto& c : champs) {
        if (c.valeur.size() > c.champ.largeur)
            return {};
    }
    // Every value within its columns (the usual case): each is copied over a line of blanks at
    // its place, in one block (an import formats hundreds of thousands of lines).
    QString out(Longueur, QLatin1Char(' '));
    QChar* d = out.data();
    for (const auto& c : champs)
        std::copy_n(c.valeur.data(), c.valeur.size(), d + c.champ.debut - 1);
    if (v.qsl)
        d[QSL.debut - 1] = QLatin1Char('*');
    return out;
}

QString formater(const Valeurs& v)
{
    const QString enPlace = formaterEnPlace(
        { v.ind, v.dpt, v.prenom, v.ref, v.date, v.heure, v.mode, v.bande, v.rst, v.rste, v.rem, v.qsl });
    if (!enPlace.isNull())
        return enPlace;
    const QString rem = v.rem.trimmed();
    // A value too long pushes the columns after it, as the earlier program wrote such a line.
    QString out;
    out.reserve(Longueur);
    const QLatin1Char blanc(' ');
    poser(out, v.ind, Ind.largeur);
    out += blanc;
    poser(out, v.dpt, Dpt.largeur);
    out += blanc;
    poser(out, v.prenom, Prenom.largeur);
    out += blanc;
    poser(out, v.ref, Ref.largeur);
    poser(out, v.date, Date.largeur);
    out += blanc;
    poser(out, v.heure, Heure.largeur);
    out += blanc;
    poser(out, v.mode, Mode.largeur);
    out += blanc;
    poser(out, v.bande, Bande.largeur);
    out += blanc;
    poser(out, v.rst, RST.largeur);
    out += blanc;
    poser(out, v.rste, RSTE.largeur);
    out += blanc;
    poser(out, rem, Rem.largeur);
    out += blanc;
    out += v.qsl ? QLatin1Char('*') : blanc;
    return out;
}

Valeurs lire(const QString& ligne)
{
    Valeurs v;
    v.ind = lireChamp(ligne, Ind);
    v.dpt = lireChamp(ligne, Dpt);
    v.prenom = lireChamp(ligne, Prenom);
    v.ref = lireChamp(ligne, Ref);
    v.date = lireChamp(ligne, Date);
    v.heure = lireChamp(ligne, Heure);
    v.mode = lireChamp(ligne, Mode);
    v.bande = lireChamp(ligne, Bande);
    v.rst = lireChamp(ligne, RST);
    v.rste = lireChamp(ligne, RSTE);
    v.rem = lireChamp(ligne, Rem).trimmed();
    v.qsl = estConfirme(ligne);
    return v;
}

const Champ* premierChampTropLong(const Valeurs& v)
{
    const struct
    {
        const QString& valeur;
        const Champ& champ;
    } champs[] = { { v.ind, Ind },   { v.dpt, Dpt },     { v.prenom, Prenom }, { v.ref, Ref },
                   { v.mode, Mode }, { v.bande, Bande }, { v.rst, RST },       { v.rste, RSTE } };
    for (const auto& c : champs) {
        if (c.valeur.size() > c.champ.largeur)
            return &c.champ;
    }
    if (v.date.size() != Date.largeur)
        return &Date;
    if (v.heure.size() != Heure.largeur)
        return &Heure;
    if (v.rem.trimmed().size() > Rem.largeur)
        return &Rem;
    return nullptr;
}

bool estConfirme(const QString& ligne)
{
    return lireChamp(ligne, QSL) == QLatin1String("*");
}

} // namespace Ligne_QSO

namespace Ligne_Liste {

QString depuis(const QString& q, int numero)
{
    QString out;
    out.reserve(Longueur);
    const QString deux(2, QLatin1Char(' '));
    const QLatin1Char blanc(' ');
    // From 100,000 on the number takes the blanks behind it, so that every field of the line
    // keeps its column: the number and its blanks always fill the first seven columns.
    poser(out, QString::number(numero).rightJustified(Numero.largeur), ColonnesNumero);
    poser(out, lireChamp(q, Ligne_QSO::Ind), Ind.largeur);
    out += deux;
    poser(out, lireChamp(q, Ligne_QSO::Dpt), Dpt.largeur);
    out += blanc;
    poser(out, lireChamp(q, Ligne_QSO::Prenom), Prenom.largeur);
    out += blanc;
    poser(out, lireChamp(q, Ligne_QSO::Ref), Ref.largeur);
    out += blanc;
    poser(out, lireChamp(q, Ligne_QSO::Date), Date.largeur);
    out += deux;
    poser(out, lireChamp(q, Ligne_QSO::Heure), Heure.largeur);
    out += deux;
    poser(out, lireChamp(q, Ligne_QSO::Mode), Mode.largeur);
    out += deux;
    poser(out, lireChamp(q, Ligne_QSO::Bande), Bande.largeur);
    out += deux;
    poser(out, lireChamp(q, Ligne_QSO::RST), RST.largeur);
    out += deux;
    poser(out, lireChamp(q, Ligne_QSO::RSTE), RSTE.largeur);
    out += blanc;
    poser(out, lireChamp(q, Ligne_QSO::Rem), Rem.largeur);
    out += deux;
    poser(out, lireChamp(q, Ligne_QSO::QSL), QSL.largeur);
    return out;
}

int numero(const QString& l)
{
    return l.left(ColonnesNumero).trimmed().toInt();
}

QString versLigneQso(const QString& l)
{
    // Widths of the list line and of the log line are the same for every piece.
    const QLatin1Char blanc(' ');
    QString out;
    out.reserve(Ligne_QSO::Longueur);
    out += lireChamp(l, Ind) + blanc;
    out += lireChamp(l, Dpt) + blanc;
    out += lireChamp(l, Prenom) + blanc;
    out += lireChamp(l, Ref);
    out += lireChamp(l, Date) + blanc;
    out += lireChamp(l, Heure) + blanc;
    out += lireChamp(l, Mode) + blanc;
    out += lireChamp(l, Bande) + blanc;
    out += lireChamp(l, RST) + blanc;
    out += lireChamp(l, RSTE) + blanc;
    out += lireChamp(l, Rem) + blanc;
    out += lireChamp(l, QSL);
    return out;
}

QString entete()
{
    return QStringLiteral("     N°   Indicatif           Dpt   Prenom                Ref       Date       QTR  Mode   "
                          "QRG  RSTR RSTE        Mom de l'Abbaye              QSL");
}

const QList<Titre>& titres()
{
    // The number is right-aligned: its heading ends over its last digit.
    static const QList<Titre> liste = {
        { QStringLiteral("N°"), Numero.fin() - 1 },
        { QStringLiteral("Indicatif"), Ind.debut },
        { QStringLiteral("Dpt"), Dpt.debut },
        { QStringLiteral("Prenom"), Prenom.debut },
        { QStringLiteral("Ref"), Ref.debut },
        { QStringLiteral("Date"), Date.debut },
        { QStringLiteral("QTR"), Heure.debut },
        { QStringLiteral("Mode"), Mode.debut },
        { QStringLiteral("QRG"), Bande.debut },
        { QStringLiteral("RSTR"), RST.debut },
        { QStringLiteral("RSTE"), RSTE.debut },
        // One character in, so that it does not run into "RSTE", whose four letters fill the
        // blank before the abbey name.
        { QStringLiteral("Mom de l'Abbaye"), Rem.debut + 1 },
        { QStringLiteral("QSL"), QSL.debut },
    };
    return liste;
}

} // namespace Ligne_Liste

const QStringList& bandes()
{
    return PlanBandes::textesLog();
}

const QStringList& modes()
{
    static const QStringList liste = { QStringLiteral("SSB"), QStringLiteral("CW"), QStringLiteral("NUM") };
    return liste;
}

} // namespace vyr
