#include "Prenoms.h"

#include "Cp1252.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <vector>

namespace vyr::Prenoms {

namespace {
// The key of a record or line, its first 12 characters, as a view into it, hashed by a plain
// FNV-1a (an import looks up tens of thousands of them; the keyed hash of QHash costs more).
struct CleVue
{
    QStringView texte;
    bool operator==(const CleVue& autre) const { return texte == autre.texte; }
};
size_t qHash(const CleVue& cle, size_t graine)
{
    quint64 h = 0xCBF29CE484222325ULL ^ graine;
    for (const QChar c : cle.texte) {
        h ^= c.unicode();
        h *= 0x100000001B3ULL;
    }
    return size_t(h ^ (h >> 32));
}
CleVue cleVue(const QString& ligne)
{
    return { QStringView(ligne).left(12) };
}
} // namespace

QString enregistrement(const QString& indicatif, const QString& dpt, const QString& prenom)
{
    return enregistrement(QStringView(indicatif), QStringView(dpt), QStringView(prenom));
}

QString enregistrement(QStringView indicatif, QStringView dpt, QStringView prenom)
{
    // Made in one block: an import makes one per QSO.
    QString r;
    r.reserve(qMax<qsizetype>(12, indicatif.size()) + 1 + qMax<qsizetype>(3, dpt.size()) + prenom.size());
    r += indicatif;
    r.resize(qMax<qsizetype>(12, r.size()), QLatin1Char(' '));
    r += QLatin1Char(' ');
    const qsizetype debutDpt = r.size();
    r += dpt;
    r.resize(qMax<qsizetype>(r.size(), debutDpt + 3), QLatin1Char(' '));
    r += prenom;
    return r;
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
    // (and a later record of it replaces that appended line). The keys are views into the lines
    // and records themselves, which outlive the table: no string is made per line. premiere
    // holds the first place of a key plus one, suivante the next place of the same key.
    QStringList out = lignes;
    QHash<CleVue, qsizetype> premiere;
    premiere.reserve(lignes.size() + enregistrements.size());
    std::vector<qsizetype> suivante(size_t(lignes.size()), -1);
    for (qsizetype i = lignes.size() - 1; i >= 0; --i) {
        qsizetype& p = premiere[cleVue(lignes.at(i))];
        suivante[size_t(i)] = p - 1;
        p = i + 1;
    }
    for (const QString& enr : enregistrements) {
        qsizetype& p = premiere[cleVue(enr)];
        if (p == 0) {
            p = out.size() + 1;
            out.append(enr);
            suivante.push_back(-1);
            continue;
        }
        for (qsizetype i = p - 1; i >= 0; i = suivante[size_t(i)])
            out[i] = enr;
    }
    return out;
}

bool lireFichier(const QString& dossier, QStringList* lignes, QString* message)
{
    const TextFile::Lecture lecture = TextFile::lire(QDir(dossier).filePath(kNomFichier));
    if (lecture.etat == TextFile::Etat::Illisible) {
        if (message)
            *message = QStringLiteral("Le fichier « %1 » ne peut pas être lu : %2.\nIl n'a pas été modifié.")
                           .arg(kNomFichier, lecture.raison);
        return false;
    }
    *lignes = lecture.lignes;
    return true;
}

bool Maj_Prenoms_Fichier(const QString& dossier, const QStringList& enregistrements, QString* message)
{
    QStringList lignes;
    if (!lireFichier(dossier, &lignes, message))
        return false;
    const QString chemin = QDir(dossier).filePath(kNomFichier);
    const QStringList nouvelles = Maj_Prenoms(lignes, enregistrements);
    // A QSO with a station already known by that name changes nothing: the list is left as it
    // is, without a rewrite and its flushes to disk on the save the operator waits for.
    if (nouvelles == lignes && QFileInfo::exists(chemin))
        return true;
    return TextFile::remplacerLignes(chemin, nouvelles, QStringLiteral("Temporaire.txt"), message);
}

QList<Changement> changements(const QStringList& lignes, const QStringList& enregistrements)
{
    QHash<CleVue, qsizetype> ou; // the call sign's change in out (keys: views into the records)
    ou.reserve(enregistrements.size());
    QList<Changement> out;
    for (const QString& enr : enregistrements) {
        const CleVue cle = cleVue(enr);
        auto it = ou.find(cle);
        if (it == ou.end()) {
            ou.insert(cle, out.size());
            out.append({ QString(), enr });
        } else {
            out[*it].apres = enr;
        }
    }
    for (const QString& l : lignes) {
        auto it = ou.find(cleVue(l));
        if (it != ou.end())
            out[*it].avant = l;
    }
    // A record that changes nothing needs no taking back.
    out.removeIf([](const Changement& c) { return c.avant == c.apres; });
    return out;
}

namespace {

QString cleDe(const Changement& c)
{
    return (c.apres.isEmpty() ? c.avant : c.apres).left(12);
}

} // namespace

QStringList Remettre_Prenoms(const QStringList& lignes, const QList<Changement>& changements, QList<Changement>* faits)
{
    QHash<QString, const Changement*> parCle;
    for (const Changement& c : changements)
        parCle.insert(cleDe(c), &c);
    // A call sign is taken back when its last line is still the record the change wrote (or it
    // still has none, when the change took its line away).
    QHash<QString, QString> derniere;
    for (const QString& l : lignes) {
        if (parCle.contains(l.left(12)))
            derniere.insert(l.left(12), l);
    }
    QSet<QString> repris;
    for (auto it = parCle.cbegin(); it != parCle.cend(); ++it) {
        if (derniere.value(it.key()) == it.value()->apres)
            repris.insert(it.key());
    }
    QStringList out;
    out.reserve(lignes.size());
    for (const QString& l : lignes) {
        const QString cle = l.left(12);
        if (!repris.contains(cle)) {
            out.append(l);
            continue;
        }
        if (!parCle.value(cle)->avant.isEmpty())
            out.append(parCle.value(cle)->avant);
    }
    for (const Changement& c : changements) {
        if (c.apres.isEmpty() && !c.avant.isEmpty() && repris.contains(cleDe(c)))
            out.append(c.avant);
    }
    if (faits) {
        faits->clear();
        for (const Changement& c : changements) {
            if (repris.contains(cleDe(c)))
                faits->append({ c.apres, c.avant });
        }
    }
    return out;
}

bool Remettre_Prenoms_Fichier(const QString& dossier, const QList<Changement>& changements, QList<Changement>* faits,
                              QString* message)
{
    QStringList lignes;
    if (!lireFichier(dossier, &lignes, message))
        return false;
    QList<Changement> repris;
    const QStringList nouvelles = Remettre_Prenoms(lignes, changements, &repris);
    if (faits)
        *faits = repris;
    if (repris.isEmpty())
        return true;
    return TextFile::remplacerLignes(QDir(dossier).filePath(kNomFichier), nouvelles, kTemporaire, message);
}

bool Maj_Prenom_Fichier(const QString& dossier, const QString& enr, QString* message)
{
    // One record is the one-pass update of a list of one (the two give the same lines).
    return Maj_Prenoms_Fichier(dossier, QStringList { enr }, message);
}

} // namespace vyr::Prenoms
