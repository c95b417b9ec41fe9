/*
 * Helpers shared by the reports: parsing a department number, a stable case-insensitive sort,
 * running numbers and date formats, copying fixed-width fields, and reading and saving files
 * through a Session, with each failure told to the operator.
 */
#include "Rapports.h"

#include "logstore/LigneQso.h"
#include "logstore/Session.h"
#include "logstore/TextFile.h"

#include <algorithm>
#include <vector>

namespace vyr::Rapports {

int numeroDepartement(const QString& dpt, int plusGrand)
{
    const QString d = dpt.trimmed();
    // 2A and 2B are checked before the digit loop because they contain letters; the text is
    // trimmed first.
    if (d == QLatin1String("2a") || d == QLatin1String("2A"))
        return 96;
    if (d == QLatin1String("2b") || d == QLatin1String("2B"))
        return 97;
    // Capping the length at three characters keeps the value at 999 or below before the range
    // check.
    if (d.isEmpty() || d.size() > 3)
        return -1;
    int valeur = 0;
    for (const QChar c : d) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        // For example, "075" builds 0, 7, then 75; "971" builds 971, which is above the default 97
        // and gives -1.
        valeur = valeur * 10 + (c.unicode() - '0');
    }
    return valeur <= plusGrand ? valeur : -1;
}

void trier(QStringList& lignes)
{
    // Each line is folded once, not at every comparison: a case-insensitive compare folds every
    // character of both texts each time, and a list of 100,000 lines takes some 1.7 million
    // comparisons. Folding each character (each code point for a surrogate pair) orders them
    // exactly as QString::compare with Qt::CaseInsensitive does.
    struct Cle
    {
        QString pliee;
        qsizetype rang;
    };
    std::vector<Cle> cles;
    cles.reserve(static_cast<size_t>(lignes.size()));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QString pliee = lignes.at(i);
        for (qsizetype k = 0; k < pliee.size(); ++k) {
            const QChar c = pliee.at(k);
            if (c.isHighSurrogate() && k + 1 < pliee.size() && pliee.at(k + 1).isLowSurrogate()) {
                const char32_t p = QChar::toCaseFolded(QChar::surrogateToUcs4(c, pliee.at(k + 1)));
                pliee[k] = QChar(QChar::highSurrogate(p));
                pliee[++k] = QChar(QChar::lowSurrogate(p));
            } else {
                pliee[k] = c.toCaseFolded();
            }
        }
        cles.push_back({ std::move(pliee), i });
    }
    // The folded keys are compared by their UTF-16 code units, and stable_sort keeps "abc" and
    // "ABC" in their input order.
    std::stable_sort(cles.begin(), cles.end(), [](const Cle& a, const Cle& b) { return a.pliee < b.pliee; });
    QStringList triees;
    triees.reserve(lignes.size());
    for (const Cle& c : cles)
        triees.append(lignes.at(c.rang));
    lignes = std::move(triees);
}

QString numeroter(int k, const QString& ligne)
{
    // For example, numeroter(7, "x") gives "    7 x"; a number above 99999 takes more than five
    // characters and pushes the line right.
    return QStringLiteral("%1 ").arg(k, 5) + ligne;
}

QString ligneIdentification()
{
    return QStringLiteral("Liste établie par VYR_DID, carnet de trafic du Diplôme des Abbayes Françaises");
}

QString dateNomFichier(const QDate& date)
{
    return date.toString(QStringLiteral("dd_MM_yy"));
}

QString dateTitre(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString champPlein(const QString& ligne, int debut, int largeur)
{
    // leftJustified pads on the right up to the full width.
    return lireChamp(ligne, Champ { debut, largeur }).leftJustified(largeur, QLatin1Char(' '));
}

void ajouterChampPlein(QString& out, const QString& ligne, int debut, int largeur)
{
    // debut counts from 1. A line that ends before the field gives an empty value; otherwise mid
    // stops at the end of the line, and resize pads with blanks to largeur. For example, a
    // 10-character line with debut 9 and largeur 5 gives 2 characters and 3 blanks.
    const QStringView valeur = debut - 1 < ligne.size() ? QStringView(ligne).mid(debut - 1, largeur) : QStringView();
    out += valeur;
    out.resize(out.size() + (largeur - valeur.size()), QLatin1Char(' '));
}

bool lireJournal(Session& session, QStringList* lignes)
{
    // The list is cleared first, so every failure path returns with it empty.
    lignes->clear();
    const TextFile::Lecture lecture = TextFile::lire(session.cheminLog());
    switch (lecture.etat) {
    case TextFile::Etat::Ok:
        *lignes = lecture.lignes;
        return true;
    case TextFile::Etat::Absent:
        session.messages().inform(QStringLiteral("Le journal de la station « %1 » est introuvable dans le dossier "
                                                 "du programme.\nLa fenêtre reste vide.")
                                      .arg(session.nomLog()));
        return false;
    case TextFile::Etat::Illisible:
        // Illisible leaves the switch and reaches the shared message, which also reports the
        // reason given by TextFile.
        break;
    }
    session.messages().inform(QStringLiteral("Le journal de la station « %1 » n'a pas pu être lu : %2.\n"
                                             "La fenêtre reste vide.")
                                  .arg(session.nomLog(), lecture.raison));
    return false;
}

bool enregistrerListe(Session& session, const QString& nomFichier, const QStringList& lignes)
{
    QString message;
    // On failure, the message filled in by remplacerLignes is shown unchanged and no saved-file
    // notice follows.
    if (!TextFile::remplacerLignes(session.chemin(nomFichier), lignes, QStringLiteral("Temporaire_Liste.txt"),
                                   &message)) {
        session.messages().inform(message);
        return false;
    }
    session.messages().inform(QStringLiteral("Fichier enregistré sous le nom : ") + nomFichier);
    return true;
}

} // namespace vyr::Rapports
