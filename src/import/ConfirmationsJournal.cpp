// The confirmations as the operator sets them: one rewrite of the log.
#include "Confirmations.h"
#include "ImportAdif.h"

#include "logstore/LigneQso.h"
#include "logstore/LogStore.h"

#include <QHash>
#include <QMutex>

#include <algorithm>

namespace vyr {

namespace {
const QString kTemporaire = QStringLiteral("Temporaire.txt");

// A quick 64-bit hash of a log line: its size, call sign, date and time, where QSO lines differ.
// The lines looked for are found by it among the lines of a long log, then compared whole.
quint64 hachage(const QString& ligne)
{
    quint64 h = 0xCBF29CE484222325ull ^ static_cast<quint64>(ligne.size());
    for (const Champ& champ : { Ligne_QSO::Ind, Ligne_QSO::Date, Ligne_QSO::Heure }) {
        for (QChar c : QStringView(ligne).mid(champ.debut - 1, champ.largeur))
            h = (h ^ c.unicode()) * 0x100000001B3ull;
    }
    return h ^ (h >> 29);
}

// Each chosen line once, found where it stands in these lines: their numbers, in log order.
QList<int> numeros(const QStringList& lignesQso, const QStringList& lignes)
{
    struct Voulue
    {
        QString ligne;
        int reste = 0; // times still to find
    };
    QHash<quint64, QList<Voulue>> voulues;
    voulues.reserve(lignesQso.size());
    for (const QString& l : lignesQso) {
        QList<Voulue>& memes = voulues[hachage(l)];
        auto it = std::find_if(memes.begin(), memes.end(), [&l](const Voulue& v) { return v.ligne == l; });
        if (it != memes.end())
            ++it->reste;
        else
            memes.append({ l, 1 });
    }
    QList<int> n;
    n.reserve(lignesQso.size());
    for (int i = 0; i < lignes.size(); ++i) {
        const auto trouve = voulues.find(hachage(lignes.at(i)));
        if (trouve == voulues.end())
            continue;
        for (Voulue& v : *trouve) {
            if (v.reste > 0 && v.ligne == lignes.at(i)) {
                --v.reste;
                n.append(i + 1);
                break;
            }
        }
    }
    return n;
}
} // namespace

namespace Confirmations {

bool lireFichier(Session& session, const QString& chemin, QList<Demande>* demandes)
{
    // The fields of no request cost no text, and each record is left as soon as it has been
    // read: what it asks for is worked out while its values are still in the processor's cache.
    SuiviLecture suivi;
    suivi.gardes = &nomsLus();
    QList<Demande> l;
    LectureAdif lecture;
    if (!lireFichierAdif(session, chemin, recevoir(&l), &lecture, suivi))
        return false;
    *demandes = std::move(l);
    return true;
}

std::shared_ptr<const Index> indexDuJournal(const LogStore& journal)
{
    // One log's index, that of the bytes its list was made from: the next preview of the same
    // log (or the same file loaded again) takes it as it is; any other bytes make a new one.
    static QMutex garde;
    static std::shared_ptr<const Index> memoire;
    static qint64 tailleMemoire = -1;
    static quint64 empreinteMemoire = 0;
    qint64 taille = 0;
    quint64 empreinte = 0;
    if (!journal.empreinteLignes(&taille, &empreinte))
        return std::make_shared<const Index>(journal.liste());
    QMutexLocker verrou(&garde);
    if (!memoire || taille != tailleMemoire || empreinte != empreinteMemoire) {
        memoire.reset(); // the old index goes before the new one is made
        memoire = std::make_shared<const Index>(journal.liste());
        tailleMemoire = taille;
        empreinteMemoire = empreinte;
    }
    return memoire;
}

} // namespace Confirmations

bool ApercuPrepare::memeJournal(const LogStore& journal) const
{
    qint64 t = 0;
    quint64 e = 0;
    return journalConnu && journal.empreinteLignes(&t, &e) && t == taille && e == empreinte;
}

ApercuPrepare preparerApercu(const LogStore& journal, const QList<Confirmations::Demande>& demandes, int fenetreMinutes)
{
    ApercuPrepare a;
    a.journalConnu = journal.empreinteLignes(&a.taille, &a.empreinte);
    a.fenetreMinutes = fenetreMinutes;
    const std::shared_ptr<const Confirmations::Index> index = Confirmations::indexDuJournal(journal);
    const ListeDidModel& liste = journal.liste();
    a.apercu = Confirmations::preparer(
        demandes, *index, [&liste](int n) { return liste.ligneQso(n - 1); }, fenetreMinutes);
    return a;
}

bool confirmerAdif(LogStore& journal, const LectureAdif& lecture, int fenetreMinutes, Confirmations::Apercu* fait,
                   const ApercuPrepare* apercuPrepare)
{
    return confirmerAdif(journal, Confirmations::demandes(lecture), fenetreMinutes, fait, apercuPrepare);
}

bool confirmerAdif(LogStore& journal, const QList<Confirmations::Demande>& demandes, int fenetreMinutes,
                   Confirmations::Apercu* fait, const ApercuPrepare* apercuPrepare)
{
    const QStringList liste = journal.lignes();
    const bool reprendre
        = apercuPrepare && apercuPrepare->fenetreMinutes == fenetreMinutes && apercuPrepare->memeJournal(journal);
    Confirmations::Apercu apercu
        = reprendre ? apercuPrepare->apercu : Confirmations::preparer(demandes, liste, fenetreMinutes);
    if (apercu.confirmes > 0) {
        const bool ecrit = journal.reecrire(
            [&](const QStringList& lignes) {
                if (lignes != liste)
                    apercu = Confirmations::preparer(demandes, lignes, fenetreMinutes);
                return Confirmations::marquer(lignes, apercu.qsos());
            },
            kTemporaire, Confirmations::description(apercu.confirmes));
        if (!ecrit)
            return false;
    }
    journal.session().messages().inform(Confirmations::bilan(apercu));
    if (fait)
        *fait = apercu;
    return true;
}

bool confirmerLignes(LogStore& journal, const QStringList& lignesQso)
{
    if (lignesQso.isEmpty())
        return true;
    // Looked for once in the list; again only in a log that another program changed since.
    const QList<int> dansLaListe = numeros(lignesQso, journal.lignes());
    return journal.reecrire(
        [&](const QStringList& lignes) {
            return Confirmations::marquer(lignes,
                                          lignes == journal.lignes() ? dansLaListe : numeros(lignesQso, lignes));
        },
        kTemporaire, Confirmations::description(dansLaListe.size()));
}

} // namespace vyr
