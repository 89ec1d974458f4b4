#include "platform/http_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpClient::Response HttpClient::get(const QUrl& url, const Options& options) {
    QNetworkAccessManager manager; // a fresh one per request: no cookies or connections are kept
    manager.setCookieJar(nullptr);
    if (options.proxyHost.isEmpty())
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, options.proxyHost, options.proxyPort));

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(options.maxRedirects);
    request.setTransferTimeout(options.timeoutMs);

    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();

    Response response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = reply->readAll();
    response.lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    if (response.status != 0) {
        response.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        response.ok = response.status >= 200 && response.status <= 299;
    } else {
        response.reason = reply->error() == QNetworkReply::OperationCanceledError
                              ? QStringLiteral("Zeitüberschreitung: der Server hat nicht geantwortet")
                              : reply->errorString();
    }
    delete reply;
    return response;
}
