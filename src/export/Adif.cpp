#include "Adif.h"

#include "logstore/LigneQso.h"
#include "logstore/SettingsStore.h"

namespace vyr {

namespace {

// The fields are padded with blanks only; other characters are part of the value.
QString sansBlancs(const QString& s)
{
    qsizetype debut = 0;
    qsizetype fin = s.size();
    while (debut < fin && s.at(debut) == QLatin1Char(' '))
        ++debut;
    while (fin > debut && s.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return s.mid(debut, fin - debut);
}

QString lireNet(const QString& ligne, Champ c)
{
    return sansBlancs(lireChamp(ligne, c));
}

} // namespace

namespace Adif {

QString bande(const QString& bandeLog)
{
    // Same order as the band vocabulary of the log.
    static const char* const noms[] = {"160m", "80m", "40m", "30m", "20m", "17m",
                                       "15m",  "12m", "10m", "6m",  "2m",  "70cm"};
    const qsizetype i = bandes().indexOf(bandeLog);
    return i < 0 ? QString() : QString::fromLatin1(noms[i]);
}

QString date(const QString& d)
{
    return QStringLiteral("20") + d.right(2) + d.mid(3, 2) + d.left(2);
}

QString heure(const QString& t)
{
    return t.left(2) + t.right(2);
}

int longueurEcrite(const QString& valeur)
{
    int n = 0;
    const qsizetype taille = valeur.size();
    for (qsizetype i = 0; i < taille; ++i) {
        if (valeur.at(i).isHighSurrogate() && i + 1 < taille && valeur.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

QString champ(QLatin1String tag, const QString& valeur)
{
    QString out;
    out.reserve(tag.size() + valeur.size() + 8);
    out += QLatin1Char('<');
    out += tag;
    out += QLatin1Char(':');
    out += QString::number(longueurEcrite(valeur));
    out += QLatin1Char('>');
    out += valeur;
    return out;
}

QStringList entete(const QString& indicatifStation)
{
    return {QStringLiteral("Exportation du log de la station ") + indicatifStation + QStringLiteral(" au format ADIF"),
            QString(),
            QStringLiteral("Fichier créé par VYR_DID ") + kVersion,
            QString(),
            QString(),
            QStringLiteral("<eoh>")};
}

} // namespace Adif

QString ADIF_SP(const QString& Poubelle)
{
    const QString ind = lireNet(Poubelle, Ligne_QSO::Ind);
    const QString dpt = lireNet(Poubelle, Ligne_QSO::Dpt);
    const QString ref = lireNet(Poubelle, Ligne_QSO::Ref);
    const QString rem = lireNet(Poubelle, Ligne_QSO::Rem);
    QString r;
    r.reserve(260);
    r += Adif::champ(QLatin1String("CALL"), ind);
    r += Adif::champ(QLatin1String("STATE"), dpt);
    r += Adif::champ(QLatin1String("NAME"), lireNet(Poubelle, Ligne_QSO::Prenom));
    r += Adif::champ(QLatin1String("SIG"), ref);
    r += Adif::champ(QLatin1String("BAND"), Adif::bande(lireNet(Poubelle, Ligne_QSO::Bande)));
    r += Adif::champ(QLatin1String("MODE"), lireNet(Poubelle, Ligne_QSO::Mode));
    r += Adif::champ(QLatin1String("QSO_DATE"), Adif::date(lireNet(Poubelle, Ligne_QSO::Date)));
    r += Adif::champ(QLatin1String("TIME_ON"), Adif::heure(lireNet(Poubelle, Ligne_QSO::Heure)));
    r += Adif::champ(QLatin1String("RST_RCVD"), lireNet(Poubelle, Ligne_QSO::RST));
    r += Adif::champ(QLatin1String("RST_SENT"), lireNet(Poubelle, Ligne_QSO::RSTE));
    r += Adif::champ(QLatin1String("SIG_INFO"), rem);
    // Not trimmed again: an empty abbey name leaves its blank at the end, written and counted.
    r += Adif::champ(QLatin1String("COMMENT"),
                     QStringLiteral("Dpt ") + dpt + QStringLiteral(" Ref ") + ref + QLatin1Char(' ') + rem);
    r += QLatin1String("<eor>");
    return r;
}

QStringList lignesAdif(const QString& indicatifStation, const QStringList& lignesLog)
{
    QStringList out = Adif::entete(indicatifStation);
    out.reserve(out.size() + lignesLog.size());
    for (const QString& l : lignesLog)
        out.append(ADIF_SP(l));
    return out;
}

QString nomFichierAdif(const QString& indicatifStation)
{
    return indicatifStation + QStringLiteral("_DID.adi");
}

} // namespace vyr
