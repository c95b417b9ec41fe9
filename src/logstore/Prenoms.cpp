#include "Prenoms.h"

#include "Cp1252.h"
#include "TextFile.h"

#include <QDir>
#include <QHash>

namespace vyr::Prenoms {

QString enregistrement(const QString& indicatif, const QString& dpt, const QString& prenom)
{
    return indicatif.leftJustified(12) + QLatin1Char(' ') + dpt.leftJustified(3) + prenom;
}

Resultat Lire_Prenom(const QStringList& lignes, const QString& indicatif)
{
    Resultat r;
    for (const QString& l : lignes) {
        if (l.left(12).trimmed() != indicatif)
            continue;
        r.trouve = true;
        r.prenom = Cp1252::majuscules(l.mid(16));
        r.viderDpt = l.mid(13, 2) == QLatin1String("  ");
    }
    return r;
}

Resultat Lire_Prenom_Fichier(const QString& dossier, const QString& indicatif)
{
    const TextFile::Lecture lecture = TextFile::lire(QDir(dossier).filePath(kNomFichier));
    if (lecture.etat != TextFile::Etat::Ok)
        return Resultat();
    return Lire_Prenom(lecture.lignes, indicatif);
}

QStringList Maj_Prenom(const QStringList& lignes, const QString& enr)
{
    const QString cle = enr.left(12);
    QStringList out;
    out.reserve(lignes.size() + 1);
    bool remplace = false;
    for (const QString& l : lignes) {
        if (l.left(12) == cle) {
            out.append(enr);
            remplace = true;
        } else {
            out.append(l);
        }
    }
    if (!remplace)
        out.append(enr);
    return out;
}

QStringList Maj_Prenoms(const QStringList& lignes, const QStringList& enregistrements)
{
    // Where each key stands: a record replaces every line of its key, a new key is appended
    // (and a later record of it replaces that appended line).
    QStringList out = lignes;
    QHash<QString, QList<qsizetype>> places;
    for (qsizetype i = 0; i < out.size(); ++i)
        places[out.at(i).left(12)].append(i);
    for (const QString& enr : enregistrements) {
        QList<qsizetype>& ou = places[enr.left(12)];
        if (ou.isEmpty()) {
            ou.append(out.size());
            out.append(enr);
            continue;
        }
        for (qsizetype i : ou)
            out[i] = enr;
    }
    return out;
}

bool Maj_Prenoms_Fichier(const QString& dossier, const QStringList& enregistrements, QString* message)
{
    const QString chemin = QDir(dossier).filePath(kNomFichier);
    const TextFile::Lecture lecture = TextFile::lire(chemin);
    if (lecture.etat == TextFile::Etat::Illisible) {
        if (message)
            *message = QStringLiteral("Le fichier « %1 » ne peut pas être lu : %2.\nIl n'a pas été modifié.")
                           .arg(kNomFichier, lecture.raison);
        return false;
    }
    return TextFile::remplacerLignes(chemin, Maj_Prenoms(lecture.lignes, enregistrements),
                                     QStringLiteral("Temporaire.txt"), message);
}

bool Maj_Prenom_Fichier(const QString& dossier, const QString& enr, QString* message)
{
    // One record is the one-pass update of a list of one (the two give the same lines).
    return Maj_Prenoms_Fichier(dossier, QStringList { enr }, message);
}

} // namespace vyr::Prenoms
