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
#include <QtEndian>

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

QString Sauvegardes::sauvegarder(const QString& cheminLog, const QByteArray& octets, QString* message,
                                 QList<Sauvegarde>* connues)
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
    const QList<Sauvegarde> lues = connues ? QList<Sauvegarde>() : liste();
    const QList<Sauvegarde>& existantes = connues ? *connues : lues;
    if (!existantes.isEmpty() && existantes.last().moment >= moment) {
        moment = existantes.last().moment;
        rang = existantes.last().rang + 1;
    }
    const QByteArray source = QFile::encodeName(cheminLog);
    auto faite = [&](const QString& nom) {
        if (connues)
            connues->append(Sauvegarde { nom, moment, rang });
        return nom;
    };
    for (;; ++rang) {
        const QString nom = nomSauvegarde(m_indicatif, moment, rang);
        const QString cible = chemin(nom);
        // The link needs no flush of its own: the flush of the new log that follows commits it
        // with it on the journaling file systems, so the log is never replaced without it.
        if (::link(source.constData(), QFile::encodeName(cible).constData()) == 0)
            return faite(nom);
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
        return faite(nom);
    }
}

void Sauvegardes::retirerFichiers(const QString& sauvegarde) const
{
    QFile::remove(chemin(sauvegarde));
    QFile::remove(cheminPrenoms(sauvegarde));
}

void Sauvegardes::oublier(const QString& fichier, QList<Sauvegarde>* connues)
{
    retirerFichiers(fichier);
    if (connues)
        connues->removeIf([&](const Sauvegarde& s) { return s.fichier == fichier; });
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
    // The description comes last: it is the only field that holds blanks. The check of the log's
    // bytes comes before it (a line without one is as the program wrote them before it kept one).
    QStringList liste { m.sauvegarde,
                        m.annule.isEmpty() ? QStringLiteral("-") : m.annule,
                        QString::number(m.nombre),
                        QString::number(m.apres.taille),
                        QString::number(m.apres.ecritureNs),
                        QString::number(m.apres.inode) };
    if (m.empreinte)
        liste.append(QStringLiteral("%1").arg(*m.empreinte, 16, 16, QLatin1Char('0')));
    liste.append(description);
    const QString champs = liste.join(kSeparateur);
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
    // Seven fields in the lines written before the check of the log's bytes, eight since.
    if ((champs.size() != 7 && champs.size() != 8) || champs.at(0).isEmpty() || champs.constLast().isEmpty())
        return false;
    bool ok[5] = { true, true, true, true, true };
    Modification r;
    r.sauvegarde = champs.at(0);
    r.annule = champs.at(1) == QLatin1String("-") ? QString() : champs.at(1);
    r.nombre = champs.at(2).toInt(&ok[0]);
    r.apres.taille = champs.at(3).toLongLong(&ok[1]);
    r.apres.ecritureNs = champs.at(4).toLongLong(&ok[2]);
    r.apres.inode = champs.at(5).toULongLong(&ok[3]);
    if (champs.size() == 8) {
        r.empreinte = champs.at(6).toULongLong(&ok[4], 16);
        ok[4] = ok[4] && champs.at(6).size() == 16;
    }
    r.description = champs.constLast();
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4])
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

bool Sauvegardes::ajouterAuRegistre(const QString& ligne, int* erreur, qint64* avant, qint64* apres) const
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
    const bool vu = ::fstat(fd, &st) == 0;
    if (vu && st.st_size > 0
        && (st.st_size < 2 || ::pread(fd, fin, 2, st.st_size - 2) != 2 || fin[0] != '\r' || fin[1] != '\n'))
        octets.prepend("\r\n");
    *avant = vu ? static_cast<qint64>(st.st_size) : -1;
    // One write: the line is there whole, or (cut short) fails its check.
    const ssize_t n = ::write(fd, octets.constData(), static_cast<size_t>(octets.size()));
    *erreur = n < 0 ? errno : (n != octets.size() ? ENOSPC : 0);
    *apres = vu && n > 0 ? *avant + n : -1;
    // On disk before the log is replaced, so that after a power cut as after a kill a new log
    // always has its line. A line that may not be there is taken back: the change then goes on
    // without it, as when it cannot be written.
    if (*erreur == 0 && ::fdatasync(fd) != 0) {
        *erreur = errno;
        if (vu && ::ftruncate(fd, static_cast<off_t>(*avant)) == 0)
            *apres = *avant;
    }
    ::close(fd);
    return *erreur == 0;
}

bool Sauvegardes::inscrire(const Modification& nouvelle, qint64* avant, qint64* apres, QString* message)
{
    // The record grows by one line per change, flushed before the log it names replaces the old
    // one.
    int erreur = 0;
    if (!ajouterAuRegistre(ligneRegistre(nouvelle), &erreur, avant, apres)) {
        if (message)
            *message = QStringLiteral("La liste des sauvegardes « %1 » n'a pas pu être complétée : %2.\n"
                                      "La modification du journal est faite et sauvegardée, mais elle ne pourra pas "
                                      "être annulée par « Annuler la dernière modification du journal » ; la "
                                      "sauvegarde reste disponible par « Restaurer une sauvegarde… ».")
                           .arg(nomRegistre(), TextFile::raisonSysteme(erreur));
        return false;
    }
    return true;
}

void Sauvegardes::retirer(qint64 avant)
{
    if (avant >= 0)
        ::truncate(QFile::encodeName(chemin(nomRegistre())).constData(), static_cast<off_t>(avant));
}

std::future<void> Sauvegardes::borner(QList<Sauvegarde>* connues)
{
    // The bounds keep the last 50 backups whatever their days: fewer leave nothing to look at.
    if (connues->size() <= kDernieres)
        return {};
    const QStringList horsBornes = horsLimites(*connues, m_horloge.nowLocal().date());
    if (horsBornes.isEmpty())
        return {};
    for (const QString& f : horsBornes)
        connues->removeIf([&](const Sauvegarde& s) { return s.fichier == f; });
    // On the disks that are told of freed blocks, a removal waits for the disk as long as a
    // flush: beside the new log's flush it costs the operator nothing.
    return TextFile::enParallele([dossier = *this, horsBornes] {
        for (const QString& f : horsBornes)
            dossier.retirerFichiers(f);
    });
}

void Sauvegardes::entretenir(QList<Sauvegarde>* connues, qint64 tailleRegistre)
{
    if (std::future<void> fait = borner(connues); fait.valid())
        fait.wait();
    // Once in a while the record is written anew without the lines of backups that are gone,
    // whole or not at all.
    if (tailleRegistre > kTailleRegistre) {
        QStringList lignes;
        for (const Modification& m : modifications()) {
            if (QFileInfo::exists(chemin(m.sauvegarde)))
                lignes.append(ligneRegistre(m));
        }
        TextFile::remplacerLignes(chemin(nomRegistre()), lignes, kTemporaireRegistre);
    }
}

bool Sauvegardes::noter(const Modification& nouvelle, QString* message)
{
    qint64 avant = -1, apres = -1;
    const bool ecrit = inscrire(nouvelle, &avant, &apres, message);
    QList<Sauvegarde> connues = liste();
    entretenir(&connues, apres);
    return ecrit;
}

QString Sauvegardes::cheminPrenoms(const QString& sauvegarde) const
{
    QString nom = sauvegarde;
    if (nom.endsWith(QStringLiteral(".log")))
        nom.chop(4);
    return chemin(nom + QStringLiteral(".prenoms"));
}

bool Sauvegardes::ecrirePrenoms(const QString& sauvegarde, const QList<Prenoms::Changement>& prenoms,
                                QString* message) const
{
    // Two lines per call sign, before then after; an absent record is an empty line.
    QStringList lignes;
    for (const Prenoms::Changement& p : prenoms)
        lignes << p.avant << p.apres;
    return TextFile::remplacerLignes(cheminPrenoms(sauvegarde), lignes, kTemporaireCopie, message);
}

QList<Prenoms::Changement> Sauvegardes::lirePrenoms(const QString& sauvegarde) const
{
    const TextFile::Lecture l = TextFile::lire(cheminPrenoms(sauvegarde));
    QList<Prenoms::Changement> out;
    for (qsizetype i = 0; i + 1 < l.lignes.size(); i += 2)
        out.append({ l.lignes.at(i), l.lignes.at(i + 1) });
    return out;
}

bool Modification::laisse(const EtatFichier& etat, const QByteArray& octets) const
{
    if (empreinte)
        return etat.taille == apres.taille && *empreinte == Sauvegardes::empreinte(octets);
    // A line of before the check: the very file the program wrote.
    return etat == apres;
}

quint64 Sauvegardes::empreinte(const QByteArray& octets)
{
    // Four lanes of 64-bit words, each step a bijection of the lane for a given word, so that a
    // change of any one word always changes the result; then the bytes left over, the length, and
    // a final mix. Not a defence against a forger: a tell of any change of the bytes.
    constexpr quint64 k = 0x9E3779B97F4A7C15ull;
    auto melanger = [](quint64 h, quint64 w) {
        h ^= w;
        h = (h << 31) | (h >> 33);
        return h * k;
    };
    // The lanes are four variables, not an array, so that they stay in registers: the four
    // chains then run side by side (a log of 1 MB in a few hundred thousand cycles, not a million).
    quint64 a = k, b = k ^ 0x1111, c = k ^ 0x2222, d = k ^ 0x3333;
    const uchar* p = reinterpret_cast<const uchar*>(octets.constData());
    const qsizetype n = octets.size();
    qsizetype i = 0;
    for (; i + 32 <= n; i += 32) {
        a = melanger(a, qFromLittleEndian<quint64>(p + i));
        b = melanger(b, qFromLittleEndian<quint64>(p + i + 8));
        c = melanger(c, qFromLittleEndian<quint64>(p + i + 16));
        d = melanger(d, qFromLittleEndian<quint64>(p + i + 24));
    }
    quint64 h = static_cast<quint64>(n);
    for (quint64 v : { a, b, c, d })
        h = melanger(h, v);
    for (; i < n; ++i)
        h = melanger(h, p[i]);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

namespace {

bool memeFichier(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// The file's bytes are these (same size already known).
bool memesOctets(const QString& chemin, const QByteArray& octets)
{
    QByteArray lus;
    int erreur = 0;
    return TextFile::lireOctets(chemin, &lus, &erreur) && lus == octets;
}

} // namespace

QStringList Sauvegardes::remettreEnOrdre(const QString& dossierDonnees)
{
    QStringList retires;
    const QDir donnees(dossierDonnees);
    const QDir dossier(donnees.filePath(nomDossier()));
    if (!dossier.exists())
        return retires;
    // The stations that have backups, from the names of their records and backups.
    static const QRegularExpression forme(
        QStringLiteral("^([A-Z0-9_]{1,12})_DID_(?:Modifications\\.txt|\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d"
                       "(?:_\\d{1,6})?\\.(?:log|prenoms))$"));
    QSet<QString> stations;
    for (const QString& nom : dossier.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = forme.match(nom);
        if (m.hasMatch())
            stations.insert(m.captured(1));
    }
    SystemClock horloge;
    for (const QString& indicatif : std::as_const(stations)) {
        Sauvegardes s(dossierDonnees, indicatif, horloge);
        const QString cheminLog = donnees.filePath(indicatif + QStringLiteral("_DID.log"));
        struct stat log;
        const bool avecLog = ::stat(QFile::encodeName(cheminLog).constData(), &log) == 0 && S_ISREG(log.st_mode);
        // Candidates: the backups that may be the log itself (its very file, or its size). With
        // none there is nothing to do, and the record is not even read.
        QStringList candidates;
        const QList<Sauvegarde> sauvegardes = s.liste();
        for (const Sauvegarde& b : sauvegardes) {
            struct stat st;
            if (avecLog && ::stat(QFile::encodeName(s.chemin(b.fichier)).constData(), &st) == 0
                && (memeFichier(st, log) || st.st_size == log.st_size))
                candidates.append(b.fichier);
        }
        QByteArray octetsLog;
        bool lu = false;
        auto estLeLog = [&](const QString& fichier) {
            struct stat st;
            if (::stat(QFile::encodeName(s.chemin(fichier)).constData(), &st) != 0)
                return false;
            if (memeFichier(st, log))
                return true;
            if (st.st_size != log.st_size)
                return false;
            int erreur = 0;
            if (!lu)
                lu = TextFile::lireOctets(cheminLog, &octetsLog, &erreur);
            return lu && memesOctets(s.chemin(fichier), octetsLog);
        };
        QSet<QString> nommees;
        if (!candidates.isEmpty()) {
            QList<Modification> modifications = s.modifications();
            // The last change recorded but never made: its log is still the backup taken before it.
            if (!modifications.isEmpty() && modifications.constLast().empreinte) {
                const Modification& derniere = modifications.constLast();
                const EtatFichier etat = EtatFichier::de(cheminLog);
                int erreur = 0;
                if (!lu)
                    lu = TextFile::lireOctets(cheminLog, &octetsLog, &erreur);
                if (lu && !derniere.laisse(etat, octetsLog) && estLeLog(derniere.sauvegarde)) {
                    const TextFile::Lecture registre = TextFile::lire(s.chemin(s.nomRegistre()));
                    QStringList lignes = registre.lignes;
                    const QString derniereLigne = ligneRegistre(derniere);
                    for (qsizetype i = lignes.size() - 1; i >= 0; --i) {
                        if (lignes.at(i) == derniereLigne) {
                            lignes.removeAt(i);
                            break;
                        }
                    }
                    if (registre.etat == TextFile::Etat::Ok
                        && TextFile::remplacerLignes(s.chemin(s.nomRegistre()), lignes, kTemporaireRegistre))
                        modifications.removeLast();
                }
            }
            for (const Modification& m : std::as_const(modifications))
                nommees.insert(m.sauvegarde);
            for (const QString& b : std::as_const(candidates)) {
                if (!nommees.contains(b) && estLeLog(b) && QFile::remove(s.chemin(b))) {
                    retires << s.chemin(b);
                    if (QFile::remove(s.cheminPrenoms(b)))
                        retires << s.cheminPrenoms(b);
                }
            }
        }
        // First names kept for a backup that is gone.
        for (const QString& nom : dossier.entryList({ indicatif + QStringLiteral("_DID_*.prenoms") }, QDir::Files)) {
            QString sauvegarde = nom;
            sauvegarde.chop(8);
            sauvegarde += QStringLiteral(".log");
            if (!QFileInfo::exists(s.chemin(sauvegarde)) && QFile::remove(dossier.filePath(nom)))
                retires << dossier.filePath(nom);
        }
    }
    return retires;
}

} // namespace vyr
