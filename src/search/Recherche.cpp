#include "Recherche.h"

#include "logstore/LigneQso.h"
#include "logstore/ListeDidModel.h"

namespace vyr::Recherche {

namespace {

// The first two characters of the department column, as the log keeps them.
constexpr Champ kDeptCherche { 22, 2 };

// A field of a log line, without copying; a short line gives what there is.
QStringView morceau(QStringView ligne, Champ c)
{
    const qsizetype debut = c.debut - 1;
    if (debut >= ligne.size())
        return {};
    return ligne.mid(debut, qMin<qsizetype>(c.largeur, ligne.size() - debut));
}

// The call-sign and reference keys are compared without the blanks that fill their columns.
QStringView sansBlancs(QStringView s)
{
    while (!s.isEmpty() && s.front() == QLatin1Char(' '))
        s = s.mid(1);
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

} // namespace

QString entete()
{
    return QStringLiteral("   N°   Indicatif          Dpt      Date       Bande   Reference          Nom de "
                          "l'Abbaye              QSL");
}

Controle controler(Cle cle, const QString& texte)
{
    switch (cle) {
    case Cle::Indicatif:
        if (texte.size() >= 13)
            return { false, QStringLiteral("12 caracteres maxi pour l'indicatif"), false };
        if (texte.isEmpty())
            return { false, QStringLiteral("Entrez un indicatif"), true };
        break;
    case Cle::Reference:
        if (texte.size() != 6)
            return { false, QStringLiteral("6 caracteres maxi pour la référence ex: 77001A"), false };
        break;
    case Cle::Departement:
        if (texte.size() >= 3)
            return { false, QStringLiteral("2 caracteres maxi pour le département"), false };
        if (texte.isEmpty())
            return { false, QStringLiteral("Entrez un departement"), true };
        break;
    }
    return {};
}

QString messageChampVide(Cle cle)
{
    switch (cle) {
    case Cle::Indicatif:
        return QStringLiteral("Entrez un indicatif");
    case Cle::Reference:
        return QStringLiteral("Entrez une référence");
    case Cle::Departement:
        break;
    }
    return QStringLiteral("Entrez un departement");
}

QString majuscules(const QString& texte)
{
    QString out = texte;
    for (QChar& c : out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return out;
}

QString departementSaisi(const QString& texte)
{
    return texte.toLower();
}

QString sansSautDeLigneEnTete(const QString& texte)
{
    return texte.startsWith(QLatin1String("\r\n")) ? texte.mid(2) : texte;
}

bool correspond(Cle cle, const QString& l, const QString& texte)
{
    switch (cle) {
    case Cle::Indicatif:
        return sansBlancs(morceau(l, Ligne_Liste::Ind)).contains(texte, Qt::CaseSensitive);
    case Cle::Reference:
        return sansBlancs(morceau(l, Ligne_Liste::Ref)) == texte;
    case Cle::Departement:
        return morceau(l, kDeptCherche) == texte;
    }
    return false;
}

bool correspondQso(Cle cle, QStringView q, QStringView texte)
{
    switch (cle) {
    case Cle::Indicatif:
        return sansBlancs(morceau(q, Ligne_QSO::Ind)).contains(texte, Qt::CaseSensitive);
    case Cle::Reference:
        return sansBlancs(morceau(q, Ligne_QSO::Ref)) == texte;
    case Cle::Departement: {
        // The list shows the department field filled with blanks: a short line compares as such.
        if (texte.size() != kDeptCherche.largeur)
            return false;
        const QStringView dpt = morceau(q, Champ { Ligne_QSO::Dpt.debut, kDeptCherche.largeur });
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar c = i < dpt.size() ? dpt.at(i) : QLatin1Char(' ');
            if (c != texte.at(i))
                return false;
        }
        return true;
    }
    }
    return false;
}

QString ligneResultat(const QString& l)
{
    const QString deux(2, QLatin1Char(' '));
    QString r;
    r.reserve(87);
    r += l.left(24);
    r += deux;
    r += lireChamp(l, Ligne_Liste::Date);
    r += deux;
    r += lireChamp(l, Champ { 72, 8 }); // the band and the blank behind it
    r += deux;
    r += lireChamp(l, Ligne_Liste::Ref);
    r += deux;
    r += lireChamp(l, Champ { 90, 33 }); // abbey name, two blanks, QSL mark
    return r;
}

QString numeroResultat(const QString& ligneResultat)
{
    // Five columns, or up to seven from QSO 100,000 on, where the number takes the blanks.
    QString n = ligneResultat.left(Ligne_Liste::ColonnesNumero);
    while (n.size() > Ligne_Liste::Numero.largeur && n.endsWith(QLatin1Char(' ')))
        n.chop(1);
    return n;
}

QList<int> rangsTrouves(const ListeDidModel& liste, Cle cle, const QString& texte)
{
    QList<int> rangs;
    const int n = liste.nombre();
    const QStringList& lignes = liste.lignesQso();
    for (int row = 0; row < n; ++row) {
        if (correspondQso(cle, lignes.at(row), texte))
            rangs.append(row);
    }
    return rangs;
}

QStringList resultats(const ListeDidModel& liste, Cle cle, const QString& texte)
{
    QStringList lignes;
    for (int row : rangsTrouves(liste, cle, texte))
        lignes.append(ligneResultat(liste.ligneListe(row)));
    return lignes;
}

int rangDuResultat(const ListeDidModel& liste, const QString& ligneResultat)
{
    const QString numero = numeroResultat(ligneResultat);
    if (numero.size() < 5)
        return -1;
    // The list numbers its lines from 1, so the number names the row; the line itself is checked.
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > liste.nombre())
        return -1;
    return numeroResultat(liste.ligneListe(n - 1)) == numero ? n - 1 : -1;
}

} // namespace vyr::Recherche
