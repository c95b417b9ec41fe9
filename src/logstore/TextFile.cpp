#include "TextFile.h"

#include "Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace vyr::TextFile {

QList<qsizetype> lineStarts(const QByteArray& bytes, bool* crlf)
{
    QList<qsizetype> starts;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    starts.reserve(size / 64 + 2);
    // What finitEnCrLf tells, found on the same pass.
    bool enCrLf = size == 0 || data[size - 1] == '\n';
    qsizetype start = 0;
    while (start < size) {
        starts.append(start);
        const void* hit = std::memchr(data + start, '\n', static_cast<size_t>(size - start));
        if (!hit) {
            start = size;
            break;
        }
        const qsizetype lf = static_cast<const char*>(hit) - data;
        if (lf == 0 || data[lf - 1] != '\r')
            enCrLf = false;
        start = lf + 1;
    }
    starts.append(size);
    if (crlf)
        *crlf = enCrLf;
    return starts;
}

QString line(const QByteArray& bytes, qsizetype start, qsizetype next)
{
    const char* data = bytes.constData();
    qsizetype end = next;
    // CR LF or LF ends a line; a CR without its LF (the last line, unended) stays in it.
    if (end > start && data[end - 1] == '\n') {
        --end;
        if (end > start && data[end - 1] == '\r')
            --end;
    }
    return Cp1252::decode(data + start, end - start);
}

bool finitEnCrLf(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size > 0 && data[size - 1] != '\n')
        return false; // a last line without its end
    for (qsizetype p = 0; p < size;) {
        const void* hit = std::memchr(data + p, '\n', static_cast<size_t>(size - p));
        if (!hit)
            break;
        const qsizetype lf = static_cast<const char*>(hit) - data;
        if (lf == 0 || data[lf - 1] != '\r')
            return false;
        p = lf + 1;
    }
    return true;
}

QStringList splitLines(const QByteArray& bytes, bool* crlf)
{
    *crlf = finitEnCrLf(bytes);
    return splitLines(bytes);
}

QStringList splitLines(const QByteArray& bytes)
{
    const QList<qsizetype> starts = lineStarts(bytes);
    QStringList lines;
    lines.reserve(starts.size() - 1);
    for (qsizetype i = 0; i + 1 < starts.size(); ++i)
        lines.append(line(bytes, starts.at(i), starts.at(i + 1)));
    return lines;
}

QByteArray joinLines(const QStringList& lines)
{
    qsizetype total = 0;
    for (const QString& l : lines)
        total += l.size() + 2;
    QByteArray out(total, Qt::Uninitialized);
    char* p = out.data();
    for (const QString& l : lines) {
        p = Cp1252::encodeInto(l, p);
        *p++ = '\r';
        *p++ = '\n';
    }
    out.truncate(p - out.constData());
    return out;
}

namespace {

// The same line: most often the very same string, shared by the rule that made the new lines.
bool memeLigne(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

QByteArray joinLines(const QStringList& lines, const QStringList& before, const QByteArray& bytesBefore)
{
    // Each line before is one byte per character (it was decoded from them) and its CR LF.
    qsizetype tailleAvant = 0;
    for (const QString& l : before)
        tailleAvant += l.size() + 2;
    if (tailleAvant != bytesBefore.size())
        return joinLines(lines);
    const qsizetype nb = before.size(), nl = lines.size();
    qsizetype debut = 0;
    while (debut < nb && debut < nl && memeLigne(before.at(debut), lines.at(debut)))
        ++debut;
    qsizetype fin = 0;
    while (fin < nb - debut && fin < nl - debut && memeLigne(before.at(nb - 1 - fin), lines.at(nl - 1 - fin)))
        ++fin;
    qsizetype octetsDebut = 0;
    for (qsizetype i = 0; i < debut; ++i)
        octetsDebut += before.at(i).size() + 2;
    qsizetype octetsFin = 0;
    for (qsizetype i = nb - fin; i < nb; ++i)
        octetsFin += before.at(i).size() + 2;
    qsizetype total = octetsDebut + octetsFin;
    for (qsizetype i = debut; i < nl - fin; ++i)
        total += lines.at(i).size() + 2;
    QByteArray out(total, Qt::Uninitialized);
    char* p = out.data();
    const char* avant = bytesBefore.constData();
    std::memcpy(p, avant, static_cast<size_t>(octetsDebut));
    p += octetsDebut;
    // Between them, line for line when the count is kept (marks set, one line changed).
    const bool enPlace = nb - fin - debut == nl - fin - debut;
    qsizetype source = octetsDebut;
    // Otherwise (lines inserted among the old ones, some of them marked) the old lines are
    // followed in their order: a line that is the very string of the next old line, or of the
    // one after it (the one between was replaced), is copied from its bytes.
    qsizetype j = debut;
    const qsizetype finAvant = nb - fin;
    auto meme
        = [](const QString& a, const QString& b) { return a.constData() == b.constData() && a.size() == b.size(); };
    for (qsizetype i = debut; i < nl - fin; ++i) {
        const QString& l = lines.at(i);
        if (!enPlace) {
            if (j < finAvant && meme(before.at(j), l)) {
                const qsizetype taille = l.size() + 2;
                std::memcpy(p, avant + source, static_cast<size_t>(taille));
                p += taille;
                source += taille;
                ++j;
                continue;
            }
            if (j + 1 < finAvant && meme(before.at(j + 1), l)) {
                source += before.at(j).size() + 2;
                const qsizetype taille = l.size() + 2;
                std::memcpy(p, avant + source, static_cast<size_t>(taille));
                p += taille;
                source += taille;
                j += 2;
                continue;
            }
            p = Cp1252::encodeInto(l, p);
            *p++ = '\r';
            *p++ = '\n';
            continue;
        }
        const qsizetype tailleSource = before.at(i).size() + 2;
        if (memeLigne(before.at(i), l)) {
            std::memcpy(p, avant + source, static_cast<size_t>(tailleSource));
            p += tailleSource;
        } else {
            p = Cp1252::encodeInto(l, p);
            *p++ = '\r';
            *p++ = '\n';
        }
        source += tailleSource;
    }
    std::memcpy(p, avant + bytesBefore.size() - octetsFin, static_cast<size_t>(octetsFin));
    p += octetsFin;
    out.truncate(p - out.constData());
    return out;
}

QString raisonSysteme(int erreur)
{
    switch (erreur) {
    case ENOSPC:
        return QStringLiteral("le disque est plein");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("le quota du disque est dépassé");
#endif
    case EFBIG:
        return QStringLiteral("le fichier dépasse la taille permise");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EROFS:
        return QStringLiteral("le disque est en lecture seule");
    case ENOENT:
        return QStringLiteral("le fichier ou le dossier est introuvable");
    case ENOTDIR:
        return QStringLiteral("le dossier est introuvable");
    case EISDIR:
        return QStringLiteral("c'est un dossier, pas un fichier");
    case EIO:
        return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case ENAMETOOLONG:
        return QStringLiteral("le nom du fichier est trop long");
    case 0:
        return QStringLiteral("erreur inconnue");
    default:
        return QStringLiteral("erreur système %1 (%2)").arg(erreur).arg(QString::fromLocal8Bit(std::strerror(erreur)));
    }
}

bool lireOctets(const QString& chemin, QByteArray* octets, int* erreurSysteme)
{
    *erreurSysteme = 0;
    octets->clear();
    const QByteArray nom = QFile::encodeName(chemin);
    int fd;
    do {
        fd = ::open(nom.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *erreurSysteme = errno;
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        *erreurSysteme = EISDIR;
        return false;
    }
    // Read straight into the array, one byte larger than the file so that its end is seen without
    // growing it; a file that grows meanwhile is read whole all the same.
    octets->resize(st.st_size > 0 ? static_cast<qsizetype>(st.st_size) + 1 : qsizetype(1) << 16);
    qsizetype lus = 0;
    for (;;) {
        if (lus == octets->size())
            octets->resize(octets->size() * 2);
        const ssize_t n = ::read(fd, octets->data() + lus, static_cast<size_t>(octets->size() - lus));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *erreurSysteme = errno;
            ::close(fd);
            octets->clear();
            return false;
        }
        if (n == 0)
            break;
        lus += n;
    }
    octets->truncate(lus);
    ::close(fd);
    return true;
}

Lecture lire(const QString& chemin, QByteArray* octets)
{
    Lecture r;
    int err = 0;
    if (!lireOctets(chemin, octets, &err)) {
        r.etat = err == ENOENT ? Etat::Absent : Etat::Illisible;
        r.erreurSysteme = err;
        r.raison = raisonSysteme(err);
    }
    return r;
}

Lecture lire(const QString& chemin)
{
    QByteArray octets;
    Lecture r = lire(chemin, &octets);
    if (r.etat == Etat::Ok)
        r.lignes = splitLines(octets);
    return r;
}

namespace {

QString messageEchec(const QString& chemin, int erreur)
{
    return QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : %2.\n"
                          "L'ancien fichier est conservé tel quel.")
        .arg(QFileInfo(chemin).fileName(), raisonSysteme(erreur));
}

bool ecrireTout(int fd, const QByteArray& contenu, int* erreur)
{
    const char* p = contenu.constData();
    qsizetype reste = contenu.size();
    while (reste > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(reste));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *erreur = errno;
            return false;
        }
        if (n == 0) {
            *erreur = ENOSPC;
            return false;
        }
        p += n;
        reste -= n;
    }
    return true;
}

// The scratch file beside chemin, created with the old file's permissions and written whole;
// its descriptor, still open and not yet flushed, in *fd.
bool ecrireTemporaire(const QString& chemin, const QByteArray& contenu, const QString& nomTemporaire,
                      QString* temporaireFait, int* fdFait, QString* message)
{
    const QFileInfo cible(chemin);
    const QString dossier = cible.absolutePath();
    const QString temporaire
        = QDir(dossier).filePath(nomTemporaire.isEmpty() ? cible.fileName() + QStringLiteral(".tmp") : nomTemporaire);
    const QByteArray nomTemp = QFile::encodeName(temporaire);

    auto echec = [&](int erreur) {
        ::unlink(nomTemp.constData());
        if (message)
            *message = messageEchec(chemin, erreur);
        return false;
    };

    // The new file gets the old one's permissions: a log the operator keeps at 0600 stays so.
    // A new file gets the usual ones, less what the user's umask takes away.
    struct stat ancien;
    const bool remplace
        = ::stat(QFile::encodeName(cible.absoluteFilePath()).constData(), &ancien) == 0 && S_ISREG(ancien.st_mode);
    int fd;
    do {
        fd = ::open(nomTemp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, remplace ? 0600 : 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int erreur = errno;
        if (message)
            *message = messageEchec(chemin, erreur);
        return false;
    }
    int erreur = 0;
    if (remplace && ::fchmod(fd, ancien.st_mode & 07777) != 0) {
        erreur = errno;
        ::close(fd);
        return echec(erreur);
    }
    if (!ecrireTout(fd, contenu, &erreur)) {
        ::close(fd);
        return echec(erreur);
    }
    *temporaireFait = temporaire;
    *fdFait = fd;
    return true;
}

// The flush to disk and the close: errno of the first that fails, 0 when both succeed.
int forcerEtFermer(int fd)
{
    if (::fsync(fd) != 0) {
        const int erreur = errno;
        ::close(fd);
        return erreur;
    }
    return ::close(fd) != 0 ? errno : 0;
}

// The threads that take the flushes stay from one write to the next: starting one for each write
// costs about as long as writing a small log, and the operator would wait for it at every save.
// Several flushes may run at once (a log and its first-name list).
struct PoolForcages : QThreadPool
{
    PoolForcages()
    {
        setExpiryTimeout(-1);
        setMaxThreadCount(8);
    }
};
Q_GLOBAL_STATIC(PoolForcages, poolForcages)

} // namespace

std::future<void> enParallele(std::function<void()> travail)
{
    auto promesse = std::make_shared<std::promise<void>>();
    std::future<void> fait = promesse->get_future();
    poolForcages()->start([promesse, travail = std::move(travail)] {
        travail();
        promesse->set_value();
    });
    return fait;
}

Ecriture::~Ecriture()
{
    if (m_enCours) {
        m_forcage.wait();
        ::unlink(QFile::encodeName(m_temporaire).constData());
    }
}

bool Ecriture::commencer(const QString& chemin, const QByteArray& contenu, const QString& nomTemporaire,
                         QString* message)
{
    int fd = -1;
    if (!ecrireTemporaire(chemin, contenu, nomTemporaire, &m_temporaire, &fd, message))
        return false;
    m_chemin = chemin;
    m_forcage = enParallele([this, fd] { m_erreurForcage = forcerEtFermer(fd); });
    m_enCours = true;
    return true;
}

bool Ecriture::terminer(QString* message)
{
    if (!m_enCours)
        return false;
    m_enCours = false;
    m_forcage.get();
    const int erreur = m_erreurForcage;
    if (erreur == 0)
        return true;
    ::unlink(QFile::encodeName(m_temporaire).constData());
    if (message)
        *message = messageEchec(m_chemin, erreur);
    return false;
}

bool renommer(const QString& chemin, const QString& temporaire, QString* message)
{
    const QByteArray nomTemp = QFile::encodeName(temporaire);
    if (::rename(nomTemp.constData(), QFile::encodeName(QFileInfo(chemin).absoluteFilePath()).constData()) != 0) {
        const int erreur = errno;
        ::unlink(nomTemp.constData());
        if (message)
            *message = messageEchec(chemin, erreur);
        return false;
    }
    return true;
}

bool valider(const QString& chemin, const QString& temporaire, QString* message)
{
    if (!renommer(chemin, temporaire, message))
        return false;
    // Make the rename itself durable.
    const int dfd
        = ::open(QFile::encodeName(QFileInfo(chemin).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool remplacer(const QString& chemin, const QByteArray& contenu, const QString& nomTemporaire, QString* message)
{
    QString temporaire;
    int fd = -1;
    if (!ecrireTemporaire(chemin, contenu, nomTemporaire, &temporaire, &fd, message))
        return false;
    if (const int erreur = forcerEtFermer(fd)) {
        ::unlink(QFile::encodeName(temporaire).constData());
        if (message)
            *message = messageEchec(chemin, erreur);
        return false;
    }
    return valider(chemin, temporaire, message);
}

bool modifiable(const QString& chemin)
{
    struct stat st;
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0)
        return true;
    return (st.st_mode & 0222) != 0 && ::access(QFile::encodeName(chemin).constData(), W_OK) == 0;
}

bool remplacerLignes(const QString& chemin, const QStringList& lignes, const QString& nomTemporaire, QString* message)
{
    return remplacer(chemin, joinLines(lignes), nomTemporaire, message);
}

} // namespace vyr::TextFile
