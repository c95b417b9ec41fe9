#pragma once

// For the helpers that a test kills at a named instant: the program's own calls to rename() and
// link() go through here (an executable's definition comes before the system library's), and the
// one named by the instant, once done, makes the program say "arret" on its output and wait to be
// killed. An instant reads "apres-rename:<file name>:<n>" (after the n-th rename onto that
// name), "avant-rename:<file name>:<n>" (just before it), or "apres-link::<n>" (after the n-th
// hard link). Include it in one source file of the helper, and call vyr::test::arretA(instant)
// first thing in main().

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/Messages.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace vyr::test {

struct Instant
{
    QByteArray quand; // "apres-rename", "avant-rename", "apres-link"
    QByteArray nom;
    int rang = 1;
    int vus = 0;
};

inline Instant& instantVoulu()
{
    static Instant i;
    return i;
}

inline void arretA(const char* texte)
{
    const QList<QByteArray> parties = QByteArray(texte).split(':');
    Instant& i = instantVoulu();
    i.quand = parties.value(0);
    i.nom = parties.value(1);
    i.rang = parties.value(2, "1").toInt();
}

// Called around each rename or link with its target: stops there when it is the instant.
inline void peutEtreArret(const char* quand, const char* cible)
{
    Instant& i = instantVoulu();
    if (i.quand != quand)
        return;
    const char* base = std::strrchr(cible, '/');
    base = base ? base + 1 : cible;
    if (!i.nom.isEmpty() && i.nom != base)
        return;
    if (++i.vus != i.rang)
        return;
    const char ligne[] = "arret\n";
    if (::write(STDOUT_FILENO, ligne, sizeof ligne - 1) < 0)
        _exit(3);
    for (;;)
        ::pause();
}

// The messages of a helper go to its error output (questions are answered Yes), for the test to
// show when the helper does not reach its instant.
class MessagesSortie : public vyr::IMessages
{
public:
    void inform(const QString& t) override { std::fprintf(stderr, "%s\n", qPrintable(t)); }
    bool ask(const QString& t) override
    {
        inform(t);
        return true;
    }
};

} // namespace vyr::test

extern "C" {

int rename(const char* ancien, const char* nouveau)
{
    using Fn = int (*)(const char*, const char*);
    static const Fn vrai = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "rename"));
    vyr::test::peutEtreArret("avant-rename", nouveau);
    const int r = vrai(ancien, nouveau);
    if (r == 0)
        vyr::test::peutEtreArret("apres-rename", nouveau);
    return r;
}

int renameat(int d1, const char* ancien, int d2, const char* nouveau)
{
    using Fn = int (*)(int, const char*, int, const char*);
    static const Fn vrai = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "renameat"));
    vyr::test::peutEtreArret("avant-rename", nouveau);
    const int r = vrai(d1, ancien, d2, nouveau);
    if (r == 0)
        vyr::test::peutEtreArret("apres-rename", nouveau);
    return r;
}

int renameat2(int d1, const char* ancien, int d2, const char* nouveau, unsigned int drapeaux)
{
    using Fn = int (*)(int, const char*, int, const char*, unsigned int);
    static const Fn vrai = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "renameat2"));
    vyr::test::peutEtreArret("avant-rename", nouveau);
    const int r = vrai(d1, ancien, d2, nouveau, drapeaux);
    if (r == 0)
        vyr::test::peutEtreArret("apres-rename", nouveau);
    return r;
}

int link(const char* ancien, const char* nouveau)
{
    using Fn = int (*)(const char*, const char*);
    static const Fn vrai = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "link"));
    const int r = vrai(ancien, nouveau);
    if (r == 0)
        vyr::test::peutEtreArret("apres-link", nouveau);
    return r;
}

} // extern "C"
