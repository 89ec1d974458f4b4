/*
 * Fetches the whole archive in one HTTP request through the host, parses it with Archive::parse
 * and merges it into the draw file with Archive::merge. archiveUpdateSummary then turns the
 * outcome into one line for the user. A bad proxy port, a failed or stopped transfer and an
 * unparsable body each return early with nothing merged, so the draw file is touched only once a
 * parsed Content exists.
 */
#include "draws/archive_update.h"
#include "platform/own_text.h"

#include "core/formats.h"
#include "platform/io_error.h"

ArchiveUpdateResult runArchiveUpdate(const QString& drawPath, const ArchiveUpdateSettings& settings,
                                     UpdateHost& host) {
    ArchiveUpdateResult result;
    const QUrl url = QUrl::fromUserInput(settings.url.trimmed());
    HttpClient::Options options;
    options.proxyHost = settings.proxyHost.trimmed();
    // Without a proxy host the port is not used, and not asked for.
    const std::optional<quint16> port = HttpClient::proxyPort(settings.proxyPort);
    // A port is required only when a proxy host is given; a text that is no port then ends the
    // update before any request is made.
    if (!options.proxyHost.isEmpty() && !port) {
        result.failed = true;
        result.failure = HttpClient::portRefusal(settings.proxyPort);
        return result;
    }
    options.proxyPort = port.value_or(80);
    // The body is capped at the same limit that parse enforces on the data it reads.
    options.maxBodyBytes = Archive::MaximumBytes;
    options.totalTimeoutMs = 30000;
    options.progress = [&host](qint64 received) {
        // The count is rounded up: 1 byte shows as 1 kB, 1024 bytes as 1 kB and 1025 bytes as 2
        // kB.
        host.status(0, OwnText::tr("%1 kB empfangen").arg((received + 1023) / 1024));
    };
    options.stopRequested = [&host] { return host.stopRequested(); };

    host.status(0, OwnText::tr("Lade das Archiv von %1 …").arg(url.host()));
    const HttpClient::Response response = host.get(url, options);
    // Clears the status line, whichever outcome follows.
    host.status(0, QString());
    if (response.stopped) {
        result.stopped = true;
        return result;
    }
    if (!response.ok) {
        result.failed = true;
        // A status of 300 or more is shown with its number and reason; below that, the reason
        // alone describes the failure.
        result.failure =
            response.status >= 300
                ? OwnText::tr("Der Server antwortet %1 %2").arg(response.status).arg(response.reason)
                : response.reason;
        return result;
    }
    Archive::Content content;
    try {
        content = Archive::parse(response.body, url.toDisplayString());
    } catch (const IoError& error) {
        result.failed = true;
        result.failure =
            OwnText::tr("Die Antwort von %1 ist kein lesbares Archiv: %2").arg(url.host(), error.reason());
        return result;
    }
    result.import = Archive::merge(drawPath, content); // a failing draw file is the caller's to report
    return result;
}

QString archiveUpdateSummary(const ArchiveUpdateResult& result) {
    if (result.failed) {
        QString failure = result.failure;
        // Trailing full stops are dropped so the reason does not end in ".;" inside the sentence
        // below.
        while (failure.endsWith(QLatin1Char('.')))
            failure.chop(1);
        return OwnText::tr("Aktualisierung abgebrochen: %1; nichts wurde gespeichert.").arg(failure);
    }
    if (result.stopped)
        return OwnText::tr("Aktualisierung angehalten: nichts wurde gespeichert.");
    // Nothing added, filled or refused reads as up to date, naming the newest stored draw, or
    // "leer" when the file holds none.
    if (result.import.added == 0 && result.import.filled == 0 && result.import.refused.empty())
        return OwnText::tr("Keine neuen Ziehungen: die Datenbank ist auf dem neuesten Stand (%1).")
            .arg(result.import.newest.isValid() ? Formats::drawDate(result.import.newest)
                                                : QStringLiteral("leer"));
    // Otherwise the import summary is used, listing at most three refused draws.
    return Archive::summary(result.import, 3);
}
