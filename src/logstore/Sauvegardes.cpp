#include "Sauvegardes.h"

#include "Cp1252.h"
#include "TextFile.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vyr {

namespace {

const QString kFormatMoment = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
const QString kTemporaireCopie = QStringLiteral("Sauvegarde.tmp");
const QString kTemporaireRegistre = QStringLiteral("Modifications.tmp");
const QChar kSeparateur = QLatin1Char('\t');

bool avant(const Sauvegarde& a, const Sauvegarde& b)
{
    if (a.moment != b.moment)
        return a.moment < b.moment;
    return a.rang < b.rang;
}

QString nomSauvegarde(const QString& indicatif, const QDateTime& moment, int rang)
{
    QString nom = indicatif + QStringLiteral("_DID_") + moment.toString(kFormatMoment);
    if (rang > 1)
        nom += QLatin1Char('_') + QString::number(rang);
    return nom + QStringLiteral(".log");
}

// Errors that say "this folder takes no hard link" rather than "this folder takes nothing".
bool sansLien(int erreur)
{
    switch (erreur) {
    case EXDEV:
    case EPERM:
    case EMLINK:
    case ENOSYS:
    case EOPNOTSUPP:
        return true;
    default:
        return false;
    }
}

} // namespace

EtatFichier EtatFichier::de(const QString& chemin)
{
    EtatFichier e;
    struct stat st;
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0)
        return e;
    e.taille = static_cast<qint64>(st.st_size);
    e.ecritureNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    e.inode = static_cast<quint64>(st.st_ino);
    return e;
}

Sauvegardes::Sauvegardes(const QString& dossierDonnees, const QString& indicatif, const IClock& horloge)
    : m_dossier(QDir(dossierDonnees).filePath(nomDossier()))
    , m_indicatif(indicatif)
    , m_horloge(horloge)
{
}

QString Sauvegardes::chemin(const QString& fichier) const
{
    return QDir(m_dossier).filePath(fichier);
}

QString Sauvegardes::nomRegistre() const
{
    return m_indicatif + QStringLiteral("_DID_Modifications.txt");
}

QList<Sauvegarde> Sauvegardes::liste() const
{
    // The call sign is capitals, digits and "_" only; the moment's digits keep another station
    // whose call sign begins with this one ("F1ABC_P") out.
    static const QRegularExpression forme(
        QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)(?:_(\\d{1,6}))?\\.log$"));
    const QString prefixe = m_indicatif + QStringLiteral("_DID_");
    QList<Sauvegarde> out;
    const QStringList noms = QDir(m_dossier).entryList({ prefixe + QStringLiteral("*.log") }, QDir::Files);
    for (const QString& nom : noms) {
        const QRegularExpressionMatch m = forme.match(QStringView(nom).mid(prefixe.size()));
        if (!m.hasMatch())
            continue;
        Sauvegarde s;
        s.fichier = nom;
        s.moment = QDateTime::fromString(m.captured(1), kFormatMoment);
        s.rang = m.hasCaptured(2) ? m.captured(2).toInt() : 1;
        if (s.moment.isValid() && s.rang >= 1)
            out.append(s);
    }
    std::sort(out.begin(), out.end(), avant);
    return out;
}

QString Sauvegardes::sauvegarder(const QString& cheminLog, const QByteArray& octets, QString* message)
{
    auto echec = [&](int erreur) {
        if (message)
            *message = QStringLiteral("La sauvegarde du journal « %1 » n'a pas pu être faite dans le dossier « %2 » : "
                                      "%3.\nLe journal n'a pas été modifié.")
                           .arg(QFileInfo(cheminLog).fileName(), QDir::toNativeSeparators(m_dossier),
                                TextFile::raisonSysteme(erreur));
        return QString();
    };
    if (::mkdir(QFile::encodeName(m_dossier).constData(), 0755) != 0 && errno != EEXIST)
        return echec(errno);

    // A name later than every backup there is, so that a clock put back never brings an old
    // name (perhaps one removed by the bounds) back.
    QDateTime moment = m_horloge.nowLocal();
    moment = QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute(), moment.time().second()));
    int rang = 1;
    const QList<Sauvegarde> existantes = liste();
    if (!existantes.isEmpty() && existantes.last().moment >= moment) {
        moment = existantes.last().moment;
        rang = existantes.last().rang + 1;
    }
    const QByteArray source = QFile::encodeName(cheminLog);
    for (;; ++rang) {
        const QString nom = nomSauvegarde(m_indicatif, moment, rang);
        const QString cible = chemin(nom);
        // The link needs no flush of its own: the flush of the new log that follows commits it
        // with it on the journaling file systems, so the log is never replaced without it.
        if (::link(source.constData(), QFile::encodeName(cible).constData()) == 0)
            return nom;
        const int erreur = errno;
        if (erreur == EEXIST)
            continue;
        if (!sansLien(erreur))
            return echec(erreur);
        // No link here (another file system, or one without links): a copy, whole or nothing.
        if (QFileInfo::exists(cible))
            continue;
        QString raison;
        if (!TextFile::remplacer(cible, octets, kTemporaireCopie, &raison)) {
            // The helper's message names the copy; the operator needs the reason and the log.
            if (message)
                *message = QStringLiteral("La sauvegarde du journal « %1 » n'a pas pu être faite dans le dossier "
                                          "« %2 ».\n%3\nLe journal n'a pas été modifié.")
                               .arg(QFileInfo(cheminLog).fileName(), QDir::toNativeSeparators(m_dossier), raison);
            return QString();
        }
        return nom;
    }
}

void Sauvegardes::oublier(const QString& fichier)
{
    QFile::remove(chemin(fichier));
}

namespace {

// The lines of a that b does not hold as many times, in a's order.
QStringList enPlus(const QStringList& a, const QStringList& b)
{
    QHash<QString, int> reste;
    reste.reserve(b.size());
    for (const QString& l : b)
        ++reste[l];
    QStringList out;
    for (const QString& l : a) {
        auto it = reste.find(l);
        if (it != reste.end() && *it > 0)
            --*it;
        else
            out.append(l);
    }
    return out;
}

} // namespace

Sauvegardes::Ecarts Sauvegardes::ecarts(const QStringList& sauvegarde, const QStringList& journal)
{
    return { enPlus(sauvegarde, journal), enPlus(journal, sauvegarde) };
}

int Sauvegardes::nombreLignes(const QByteArray& octets)
{
    const int fins = static_cast<int>(std::count(octets.cbegin(), octets.cend(), '\n'));
    return octets.isEmpty() || octets.endsWith('\n') ? fins : fins + 1;
}

QString Sauvegardes::ligneRegistre(const Modification& m)
{
    // A record line holds no tab, CR or LF of its own, whatever a damaged log line gave.
    QString description = m.description;
    for (QChar& c : description) {
        if (c == kSeparateur || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    // The description comes last: it is the only field that holds blanks.
    const QString champs = QStringList { m.sauvegarde,
                                         m.annule.isEmpty() ? QStringLiteral("-") : m.annule,
                                         QString::number(m.nombre),
                                         QString::number(m.apres.taille),
                                         QString::number(m.apres.ecritureNs),
                                         QString::number(m.apres.inode),
                                         description }
                               .join(kSeparateur);
    // First, the check of the rest: a line cut short or garbled is known as such and passed over.
    return QStringLiteral("%1").arg(qChecksum(Cp1252::encode(champs)), 4, 16, QLatin1Char('0')) + kSeparateur + champs;
}

bool Sauvegardes::lireLigneRegistre(const QString& ligne, Modification* m)
{
    const qsizetype tab = ligne.indexOf(kSeparateur);
    if (tab != 4)
        return false;
    bool okSomme = false;
    const uint somme = QStringView(ligne).left(4).toUInt(&okSomme, 16);
    const QString reste = ligne.mid(5);
    if (!okSomme || somme != qChecksum(Cp1252::encode(reste)))
        return false;
    const QStringList champs = reste.split(kSeparateur);
    if (champs.size() != 7 || champs.at(0).isEmpty() || champs.at(6).isEmpty())
        return false;
    bool ok[4];
    Modification r;
    r.sauvegarde = champs.at(0);
    r.annule = champs.at(1) == QLatin1String("-") ? QString() : champs.at(1);
    r.nombre = champs.at(2).toInt(&ok[0]);
    r.apres.taille = champs.at(3).toLongLong(&ok[1]);
    r.apres.ecritureNs = champs.at(4).toLongLong(&ok[2]);
    r.apres.inode = champs.at(5).toULongLong(&ok[3]);
    r.description = champs.at(6);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
        return false;
    *m = r;
    return true;
}

QList<Modification> Sauvegardes::modifications() const
{
    const TextFile::Lecture lecture = TextFile::lire(chemin(nomRegistre()));
    QList<Modification> out;
    for (const QString& l : lecture.lignes) {
        Modification m;
        if (lireLigneRegistre(l, &m))
            out.append(m);
    }
    return out;
}

QStringList Sauvegardes::horsLimites(const QList<Sauvegarde>& triees, const QDate& aujourdhui)
{
    QSet<QString> gardees;
    for (qsizetype i = qMax<qsizetype>(0, triees.size() - kDernieres); i < triees.size(); ++i)
        gardees.insert(triees.at(i).fichier);
    // The last backup of each day, for the last 30 days (today included).
    const QDate premierJour = aujourdhui.addDays(-(kJours - 1));
    QDate jourVu;
    for (qsizetype i = triees.size() - 1; i >= 0; --i) {
        const QDate jour = triees.at(i).moment.date();
        if (jour == jourVu)
            continue;
        jourVu = jour;
        if (jour >= premierJour && jour <= aujourdhui)
            gardees.insert(triees.at(i).fichier);
    }
    QStringList out;
    for (const Sauvegarde& s : triees) {
        if (!gardees.contains(s.fichier))
            out.append(s.fichier);
    }
    return out;
}

bool Sauvegardes::ajouterAuRegistre(const QString& ligne, int* erreur) const
{
    const QByteArray nom = QFile::encodeName(chemin(nomRegistre()));
    int fd;
    do {
        fd = ::open(nom.constData(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *erreur = errno;
        return false;
    }
    QByteArray octets = Cp1252::encode(ligne) + "\r\n";
    // After a line cut short (a power cut), the new one still starts a line of its own.
    struct stat st;
    char fin[2] = { '\r', '\n' };
    if (::fstat(fd, &st) == 0 && st.st_size > 0
        && (st.st_size < 2 || ::pread(fd, fin, 2, st.st_size - 2) != 2 || fin[0] != '\r' || fin[1] != '\n'))
        octets.prepend("\r\n");
    // One write: the line is there whole, or (cut short) fails its check.
    const ssize_t n = ::write(fd, octets.constData(), static_cast<size_t>(octets.size()));
    *erreur = n < 0 ? errno : (n != octets.size() ? ENOSPC : 0);
    ::close(fd);
    return *erreur == 0;
}

bool Sauvegardes::noter(const Modification& nouvelle, QString* message)
{
    for (const QString& f : horsLimites(liste(), m_horloge.nowLocal().date()))
        QFile::remove(chemin(f));
    // The record grows by one line per change, with no flush of its own (a lost line only means
    // that change cannot be undone by name); once in a while it is written anew without the lines
    // of backups that are gone, whole or not at all.
    int erreur = 0;
    if (!ajouterAuRegistre(ligneRegistre(nouvelle), &erreur)) {
        if (message)
            *message = QStringLiteral("La liste des sauvegardes « %1 » n'a pas pu être complétée : %2.\n"
                                      "La modification du journal est faite et sauvegardée, mais elle ne pourra pas "
                                      "être annulée par « Annuler la dernière modification du journal » ; la "
                                      "sauvegarde reste disponible par « Restaurer une sauvegarde… ».")
                           .arg(nomRegistre(), TextFile::raisonSysteme(erreur));
        return false;
    }
    if (QFileInfo(chemin(nomRegistre())).size() > kTailleRegistre) {
        QStringList lignes;
        for (const Modification& m : modifications()) {
            if (QFileInfo::exists(chemin(m.sauvegarde)))
                lignes.append(ligneRegistre(m));
        }
        TextFile::remplacerLignes(chemin(nomRegistre()), lignes, kTemporaireRegistre);
    }
    return true;
}

} // namespace vyr
