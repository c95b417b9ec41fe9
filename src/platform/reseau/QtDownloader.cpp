#include "QtDownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>

#include <limits>

namespace vyr {

namespace {

// The proxy the system is set to use for each request, asked per request (as the Windows
// Internet functions do with their "preconfigured" access).
class ProxySysteme : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return QNetworkProxyFactory::systemProxyForQuery(query);
    }
};

} // namespace

QtDownloader::QtDownloader(QWidget* parent, int delaiMs)
    : m_parent(parent)
    , m_delaiMs(delaiMs)
{
}

Reponse QtDownloader::get(const QUrl& url)
{
    QNetworkAccessManager reseau;
    reseau.setProxyFactory(new ProxySysteme); // the manager owns it

    QNetworkRequest requete(url);
    requete.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("VB OpenUrl"));
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    requete.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    requete.setRawHeader("Cache-Control", "no-cache");
    requete.setRawHeader("Pragma", "no-cache");
    // Given up only after that long without a single byte: a slow but live download completes.
    requete.setTransferTimeout(m_delaiMs);

    QProgressDialog progression(QStringLiteral("Téléchargement en cours…\n%1").arg(url.toDisplayString()),
                                QStringLiteral("Annuler"), 0, 0, m_parent.data());
    progression.setWindowTitle(QStringLiteral("VYR_DID"));
    progression.setWindowModality(Qt::WindowModal);
    progression.setMinimumDuration(m_delaiAffichageMs);
    progression.setAutoClose(false);
    progression.setAutoReset(false);
    progression.setObjectName(QStringLiteral("Progression_Telechargement"));

    QNetworkReply* reponse = reseau.get(requete);
    QEventLoop boucle;
    bool annulee = false;

    QObject::connect(reponse, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    QObject::connect(&progression, &QProgressDialog::canceled, &boucle, [&] {
        annulee = true;
        reponse->abort();
    });
    QObject::connect(reponse, &QNetworkReply::downloadProgress, &progression, [&](qint64 recu, qint64 total) {
        if (total > 0 && total <= std::numeric_limits<int>::max()) {
            progression.setMaximum(int(total));
            progression.setValue(int(recu));
        }
    });
    // Shows the dialog after its minimum duration even if no byte arrives.
    progression.setValue(0);
    if (!reponse->isFinished())
        boucle.exec();
    // The transfer time limit aborts the request as a cancel of its own.
    const bool horsDelai = !annulee
        && (reponse->error() == QNetworkReply::OperationCanceledError
            || reponse->error() == QNetworkReply::TimeoutError);

    Reponse r;
    r.statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (annulee) {
        r.issue = Reponse::Issue::Annulee;
        r.erreur = QStringLiteral("téléchargement annulé");
    } else if (horsDelai) {
        r.issue = Reponse::Issue::Delai;
        r.erreur = QStringLiteral("aucune donnée reçue du serveur pendant %1 s").arg(m_delaiMs / 1000.0);
    } else if (r.statut == 0) {
        r.issue = Reponse::Issue::Injoignable;
        r.erreur = reponse->errorString();
    } else if (r.statut >= 200 && r.statut < 300 && reponse->error() != QNetworkReply::NoError) {
        // A success status but the answer broke off (connection lost before the announced
        // length): what arrived is no whole file.
        r.issue = Reponse::Issue::Injoignable;
        r.erreur = reponse->errorString();
    } else {
        r.issue = Reponse::Issue::Recue;
        r.corps = reponse->readAll();
        if (reponse->error() != QNetworkReply::NoError)
            r.erreur = reponse->errorString();
    }
    progression.reset();
    return r;
}

} // namespace vyr
