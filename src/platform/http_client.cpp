/*
 * Performs one blocking HTTP GET by running a local event loop until the reply finishes. Three
 * watchers can abort the reply early: a single-shot deadline for the whole request, a size check
 * in the download-progress handler, and an optional 100 ms poll of the caller's stop question.
 * After the loop, get() builds a Response and picks one reason in a fixed order: stopped, too
 * long, too large, a transport failure, and otherwise the server's reason phrase. networkErrorText
 * turns transport failures into user-facing words that name the host, or the proxy. proxyPort
 * checks a typed proxy port, and portRefusal words its rejection.
 */
#include "platform/http_client.h"
#include "platform/own_text.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// What went wrong without a response, in words for the user.
QString networkErrorText(QNetworkReply::NetworkError error, const QString& qtText, const QUrl& url,
                         const HttpClient::Options& options, const QByteArray& contentEncoding) {
    // url.port() is -1 when the address names no port, so "example.org:8080" keeps its port and a
    // plain "example.org" stays as it is.
    const QString host = url.host() + (url.port() > 0 ? QStringLiteral(":%1").arg(url.port()) : QString());
    const QString proxy = QStringLiteral("%1:%2").arg(options.proxyHost).arg(options.proxyPort);
    // Through a proxy, the connection this program makes is the one to the proxy.
    if (!options.proxyHost.isEmpty() &&
        (error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError))
        return OwnText::tr("Der Proxy-Server %1 ist nicht erreichbar").arg(proxy);
    // A body that came whole but could not be unpacked names its encoding and what the unpacking said.
    const QLatin1String decompression("Decompression failed");
    // A decompression failure is recognised by the start of Qt's error text, and whatever follows
    // becomes the cause: "Decompression failed: incorrect header check" gives "incorrect header
    // check".
    if (qtText.startsWith(decompression)) {
        QString cause = qtText.mid(decompression.size());
        // Strips the colon and blanks that separate the prefix from the cause.
        while (cause.startsWith(QLatin1Char(':')) || cause.startsWith(QLatin1Char(' ')))
            cause.remove(0, 1);
        if (cause.isEmpty())
            cause = OwnText::tr("die Daten sind nicht im angegebenen Format");
        return OwnText::tr("Die Antwort von %1 (Content-Encoding \"%2\") ließ sich nicht entpacken: %3")
            .arg(host, QString::fromLatin1(contentEncoding), cause);
    }
    // Cancellation and time-out both read as no answer in time. The aborts made by get()'s own
    // watchers never reach this function, because get() names those first.
    switch (error) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return OwnText::tr("Zeitüberschreitung: der Server %1 hat nicht geantwortet").arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return OwnText::tr("Verbindung abgelehnt: unter %1 antwortet kein Server").arg(host);
    case QNetworkReply::HostNotFoundError:
        // Names the bare host without the port, since the name lookup is what failed.
        return OwnText::tr("Der Server %1 wurde nicht gefunden").arg(url.host());
    case QNetworkReply::RemoteHostClosedError:
        return OwnText::tr("Der Server %1 hat die Verbindung vorzeitig beendet").arg(host);
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyConnectionClosedError:
        return OwnText::tr("Der Proxy-Server %1 ist nicht erreichbar").arg(proxy);
    case QNetworkReply::TooManyRedirectsError:
        return OwnText::tr("Zu viele Weiterleitungen von %1").arg(host);
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolFailure:
        return OwnText::tr("Die Antwort von %1 ist kaputt (%2)").arg(host, qtText);
    default:
        return OwnText::tr("Netzwerkfehler bei %1 (%2)").arg(host, qtText);
    }
}

} // namespace

// Returns a Response with a reason in every case. The body is kept when ok is set and for statuses
// outside 200 to 299 (an error page, for example); it is dropped for a 2xx reply that broke off.
HttpClient::Response HttpClient::get(const QUrl& url, const Options& options) {
    // An address whose host cannot be read is named as it was given, before anything is asked.
    if (!url.isValid() || url.host().isEmpty()) {
        // A URL without a readable host gives status 0 and ok false, and no network access takes
        // place.
        Response refused;
        refused.reason = QStringLiteral("\"%1\" ist keine gültige Internetadresse").arg(url.toString());
        return refused;
    }
    QNetworkAccessManager manager; // a fresh one per request: no cookies or connections are kept
    manager.setCookieJar(nullptr);
    // An explicit NoProxy also overrides any application-wide proxy setting, so an empty proxyHost
    // really means a direct connection.
    if (options.proxyHost.isEmpty())
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, options.proxyHost, options.proxyPort));

    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    // Redirects from https to http are refused. Once maxRedirects is exceeded, the reply ends with
    // TooManyRedirectsError.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(options.maxRedirects);
    request.setTransferTimeout(options.timeoutMs);

    // The reply is owned here and deleted just before returning.
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Bounded work: the whole request within its time, the body within its size.
    bool tooLong = false, tooLarge = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Each flag is set before abort(), because abort() makes the reply finish and the loop quit.
    // After the loop, the flag tells why the reply ended. The lambdas capture locals by reference;
    // the timers are stopped before those locals go away.
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        tooLong = true;
        reply->abort();
    });
    deadline.start(options.totalTimeoutMs);
    // received counts the body bytes so far, and the expected total is ignored. The abort happens
    // on the first signal whose count passes the limit: with 1048576 allowed, 1048577 received
    // aborts.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 received, qint64) {
        if (received > options.maxBodyBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        } else if (options.progress) {
            options.progress(received);
        }
    });
    bool stopped = false;
    QTimer stopPoll;
    // Polling runs only when a stop question was given.
    if (options.stopRequested) {
        QObject::connect(&stopPoll, &QTimer::timeout, reply, [&] {
            if (!stopped && options.stopRequested()) {
                stopped = true;
                reply->abort();
            }
        });
        stopPoll.start(100);
    }
    // The loop runs only while the reply is still running, because a reply that has already ended
    // will not emit finished again to quit the loop.
    if (reply->isRunning())
        loop.exec();
    // Both timers stop here, so no abort can reach the reply after the loop.
    deadline.stop();
    stopPoll.stop();

    Response response;
    // An invalid attribute converts to 0, which is how "no HTTP response" shows in status.
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = reply->isOpen() ? reply->readAll() : QByteArray();
    response.lastModified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    const QString host = url.host() + (url.port() > 0 ? QStringLiteral(":%1").arg(url.port()) : QString());
    response.stopped = stopped;
    // The order matters: an abort by a watcher outranks the error that the abort itself leaves on
    // the reply.
    if (stopped)
        response.reason = QStringLiteral("Angehalten");
    else if (tooLong)
        response.reason = OwnText::tr("Zeitüberschreitung: die Antwort von %1 dauerte länger als %2 s")
                              .arg(host)
                              .arg(options.totalTimeoutMs / 1000.0);
    else if (tooLarge)
        response.reason =
            OwnText::tr("Die Antwort von %1 ist länger als %2 Bytes").arg(host).arg(options.maxBodyBytes);
    else if (response.status == 0 || (response.status <= 299 && reply->error() != QNetworkReply::NoError))
        response.reason = networkErrorText(reply->error(), reply->errorString(), url, options,
                                           reply->rawHeader("Content-Encoding")); // no (whole) answer
    else
        response.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // A status alone is no success: the whole body must have arrived.
    response.ok = response.status >= 200 && response.status <= 299 &&
                  reply->error() == QNetworkReply::NoError && !tooLong && !tooLarge && !stopped;
    if (!response.ok && response.status >= 200 && response.status <= 299)
        response.body.clear(); // a cut answer is no answer
    // The reply is deleted before its manager is destroyed at the end of the scope.
    delete reply;
    return response;
}

// After trimming, toUInt takes only digits: " 8080 " gives 8080, while "70000", "-1" and an empty
// entry give nullopt.
std::optional<quint16> HttpClient::proxyPort(const QString& typed) {
    bool ok = false;
    const uint port = typed.trimmed().toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    return quint16(port);
}

// Quotes the text exactly as typed, without trimming.
QString HttpClient::portRefusal(const QString& typed) {
    return OwnText::tr("\"%1\" ist keine gültige Portnummer.").arg(typed);
}
