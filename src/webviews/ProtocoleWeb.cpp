/*
 * Encodes and decodes what the logbook and VYR_DID_web tell each other. A Demande goes to the
 * child's command line through arguments and comes back through lireArguments. Each line on the
 * pipes is built by one of the ligne… functions and read back by lire. Bands in either form must
 * lie from -1 to kNombreBandes - 1; anything else is refused.
 */
#include "ProtocoleWeb.h"

#include "PagesWeb.h"

namespace vyr::ProtocoleWeb {

namespace {

const QString kCluster = QStringLiteral("cluster");
const QString kReglement = QStringLiteral("reglement");

// A whole decimal number, sign allowed, nothing else.
std::optional<int> entier(const QString& texte)
{
    bool ok = false;
    const int n = texte.toInt(&ok, 10);
    // QString::toInt takes surrounding spaces and a leading '+', so these are refused here: " 5"
    // and "+5" give nothing, while "-1" gives -1.
    if (!ok || texte.trimmed() != texte || texte.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return n;
}

} // namespace

QStringList arguments(const Demande& demande)
{
    if (demande.fenetre == Fenetre::Reglement)
        return { kReglement, demande.serveur };
    return { kCluster, demande.serveur, QString::number(demande.bande) };
}

std::optional<Demande> lireArguments(const QStringList& arguments)
{
    Demande d;
    if (arguments.size() == 2 && arguments.at(0) == kReglement) {
        d.fenetre = Fenetre::Reglement;
        d.serveur = arguments.at(1);
        return d;
    }
    if (arguments.size() == 3 && arguments.at(0) == kCluster) {
        const std::optional<int> bande = entier(arguments.at(2));
        // The band must be a strict integer from -1 (nothing chosen) to kNombreBandes - 1;
        // otherwise the whole list is refused.
        if (!bande || *bande < -1 || *bande >= PagesWeb::kNombreBandes)
            return std::nullopt;
        d.fenetre = Fenetre::Cluster;
        d.serveur = arguments.at(1);
        d.bande = *bande;
        return d;
    }
    return std::nullopt;
}

QByteArray ligneMontrer()
{
    return QByteArrayLiteral("montrer\n");
}

QByteArray lignePrete()
{
    return QByteArrayLiteral("prete\n");
}

QByteArray ligneBande(int bande)
{
    return QByteArrayLiteral("bande ") + QByteArray::number(bande) + '\n';
}

QByteArray ligneMessage(const QString& texte)
{
    // Percent encoding also turns any line break into %0A, so "a\nb" travels as "message a%0Ab\n".
    return QByteArrayLiteral("message ") + texte.toUtf8().toPercentEncoding() + '\n';
}

Ligne lire(const QByteArray& brute)
{
    Ligne l;
    // The length is checked before the end of line is removed, so the "\n" counts toward
    // kLongueurMax.
    if (brute.size() > kLongueurMax)
        return l;
    QByteArray ligne = brute;
    if (ligne.endsWith('\n'))
        ligne.chop(1);
    // Taken off after "\n", so a line ending in "\r\n" reads the same as one ending in "\n".
    if (ligne.endsWith('\r'))
        ligne.chop(1);
    if (ligne == "montrer") {
        l.sorte = Ligne::Sorte::Montrer;
    } else if (ligne == "prete") {
        l.sorte = Ligne::Sorte::Prete;
    } else if (ligne.startsWith("bande ")) {
        const std::optional<int> bande = entier(QString::fromLatin1(ligne.mid(6)));
        // A band out of range, or not a strict integer, leaves the line Inconnue.
        if (bande && *bande >= -1 && *bande < PagesWeb::kNombreBandes) {
            l.sorte = Ligne::Sorte::Bande;
            l.bande = *bande;
        }
    } else if (ligne.startsWith("message ")) {
        l.sorte = Ligne::Sorte::Message;
        l.texte = QString::fromUtf8(QByteArray::fromPercentEncoding(ligne.mid(8)));
    }
    return l;
}

} // namespace vyr::ProtocoleWeb
