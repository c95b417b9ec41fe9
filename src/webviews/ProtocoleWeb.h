#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vyr {

// The two web windows run in a program of their own, VYR_DID_web, so that the browser engine
// never lives in the logbook's process: an engine that refuses to start (under root, with its
// sandbox) or that crashes ends that program only, never the QSO being typed.
//
// The logbook starts it with the window to show and what the window needs on its command line,
// then they talk in lines of text: the logbook writes on the child's input, the child on its
// output. Closing the child's input (the logbook has left) makes it leave too.
namespace ProtocoleWeb {

enum class Fenetre { Cluster, Reglement };

// What the child shows: the window, the server's base address as set by the operator (checked
// by the child, which reports a bad one as a message), and for the cluster the band to show.
struct Demande
{
    Fenetre fenetre = Fenetre::Cluster;
    QString serveur;
    int bande = 0;

    bool operator==(const Demande& autre) const
    {
        return fenetre == autre.fenetre && serveur == autre.serveur && bande == autre.bande;
    }
};

// "cluster <server> <band>" or "reglement <server>" (the server may be empty).
QStringList arguments(const Demande& demande);
// The reverse, from the arguments after the program's name; nothing when they are not such a list.
std::optional<Demande> lireArguments(const QStringList& arguments);

// One line, either way, without its end of line.
struct Ligne
{
    enum class Sorte {
        Inconnue, // not one of these lines: ignored
        Montrer, // logbook -> child: bring the window forward
        Prete, // child -> logbook: the window is shown, the engine has started
        Bande, // child -> logbook: this band was just shown, to be remembered for the station
        Message, // child -> logbook: a text for the operator
    };
    Sorte sorte = Sorte::Inconnue;
    int bande = 0;
    QString texte;
};

QByteArray ligneMontrer();
QByteArray lignePrete();
QByteArray ligneBande(int bande);
// The text travels as UTF-8, percent-encoded so that it fits on one line whatever it holds.
QByteArray ligneMessage(const QString& texte);

// A line as read, with or without its "\n". Lines longer than kLongueurMax are Inconnue.
Ligne lire(const QByteArray& ligne);
inline constexpr int kLongueurMax = 16 * 1024;

} // namespace ProtocoleWeb

} // namespace vyr
