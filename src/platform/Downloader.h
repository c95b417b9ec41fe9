#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace vyr {

// What a plain HTTP GET brought back.
struct Reponse
{
    enum class Issue {
        Recue, // the server answered; statut and corps hold its answer
        Injoignable, // no answer: no network, refused connection, unknown host...
        Delai, // the server sent nothing for the allowed time
        Annulee, // the operator cancelled
    };
    Issue issue = Issue::Injoignable;
    int statut = 0; // the HTTP status when the server answered
    QByteArray corps;
    QString erreur; // the reason of a failure, for the operator (may be in English: it comes from the system)

    // A body worth keeping: an answer with a success status and at least one byte.
    bool utilisable() const { return issue == Issue::Recue && statut >= 200 && statut < 300 && !corps.isEmpty(); }
};

// A plain HTTP GET: user agent "VB OpenUrl", the system's proxy, never a cached copy.
class IDownloader
{
public:
    virtual ~IDownloader() = default;
    virtual Reponse get(const QUrl& url) = 0;
};

} // namespace vyr
