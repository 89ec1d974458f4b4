#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// One HTTP GET at a time. While it waits, the caller's event loop keeps running, so a window stays
// responsive and sees clicks (such as a stop button) during the request.
class HttpClient {
public:
    struct Response {
        bool ok = false; // a status from 200 to 299, and the whole body arrived without an error
        int status = 0;  // HTTP status; 0 when no response arrived
        QString reason;  // the status's reason text, or what went wrong without a response
        QByteArray body;
        QDateTime lastModified;
        bool stopped = false; // ended by Options::stopRequested
    };

    struct Options {
        QString proxyHost; // empty: no proxy
        quint16 proxyPort = 80;
        int timeoutMs = 5000;          // for connecting and for every wait for data
        int totalTimeoutMs = 30000;    // for the whole request, however the data trickles in
        qint64 maxBodyBytes = 1 << 20; // a longer answer is cut off and counts as failed
        int maxRedirects = 15;
        std::function<void(qint64 received)> progress; // while the body arrives
        std::function<bool()> stopRequested;           // asked about every 100 ms; true ends the request
    };

    Response get(const QUrl& url, const Options& options);

    // The proxy port as the user typed it ("ProxyPortEdit"): a whole number from 0 to 65535, blanks
    // around it allowed; nullopt otherwise (portRefusal says so).
    static std::optional<quint16> proxyPort(const QString& typed);
    static QString portRefusal(const QString& typed);
};
