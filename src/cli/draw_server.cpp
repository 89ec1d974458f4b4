#include "cli/draw_server.h"

#include "core/formats.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "platform/io_error.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrlQuery>

namespace {

const HttpResponse badRequest = HttpResponse::text(400, "Bad request\r\n");
const HttpResponse notFound = HttpResponse::text(404, "Not found\r\n");

HttpResponse drawLines(const DrawServerContent& content, const QUrlQuery& query) {
    const QString datum = query.queryItemValue(QStringLiteral("Datum"));
    const QDate date = QDate::fromString(datum, QStringLiteral("yyyyMMdd"));
    if (query.queryItemValue(QStringLiteral("Programm")) != QLatin1String("VodivER") || datum.size() != 8 ||
        !date.isValid())
        return badRequest;
    try {
        return HttpResponse::text(200, content.drawLines->linesOf(content.drawPath, date));
    } catch (const IoError& error) {
        return HttpResponse::text(500, error.message().toUtf8());
    }
}

HttpResponse baseLink(const DrawServerContent& content, const QUrlQuery& query) {
    bool ok = false;
    const int tips = query.queryItemValue(QStringLiteral("Tipps")).toInt(&ok);
    const bool valid = query.queryItemValue(QStringLiteral("Spiel")) == QLatin1String("Ruzoz") &&
                       query.queryItemValue(QStringLiteral("Wo")) == QLatin1String("Lottohelden") && ok &&
                       tips >= 1 && tips <= 14;
    return valid ? HttpResponse::text(200, content.baseLink.toUtf8()) : badRequest;
}

// Only a plain file name ending in ".txt": the template of that name without it.
HttpResponse scriptTemplate(const DrawServerContent& content, const QString& name) {
    const QString templateName = name.endsWith(QLatin1String(".txt")) ? name.chopped(4) : QString();
    if (templateName.isEmpty() || templateName.contains(QLatin1Char('/')) ||
        templateName.startsWith(QLatin1Char('.')))
        return notFound;
    const QFileInfo file(QDir(content.scriptDirectory).filePath(templateName));
    // A link in the folder may point anywhere: only a file that really lies in it is served.
    const QString folder = QFileInfo(content.scriptDirectory).canonicalFilePath();
    if (folder.isEmpty() || !file.canonicalFilePath().startsWith(folder + QLatin1Char('/')))
        return notFound;
    QFile data(file.canonicalFilePath());
    if (!file.isFile() || !data.open(QIODevice::ReadOnly))
        return notFound;
    // No more than a template of this program can hold is read into memory.
    const QByteArray text = data.read(TextFile::MaximumSize + 1);
    if (text.size() > TextFile::MaximumSize || data.error() != QFileDevice::NoError)
        return HttpResponse::text(500, "Template not readable\r\n");
    HttpResponse response = HttpResponse::text(200, text);
    const QByteArray modified =
        QLocale::c()
            .toString(file.lastModified().toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
            .toLatin1();
    response.headers.append(qMakePair(QByteArray("Last-Modified"), modified + " GMT"));
    return response;
}

} // namespace

QByteArray DrawLinesCache::linesOf(const QString& path, const QDate& date) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const QFileInfo file(path);
    const Stamp now{path, file.exists() ? file.size() : -1, file.lastModified(), file.metadataChangeTime()};
    if (!(now == stamp_)) {
        QHash<qint64, QByteArray> lines;
        for (const DrawRecord& record :
             readAllDraws(path)) // throws: the stamp stays, the next request reads again
            lines[record.date().toJulianDay()] += resultLine(record).toLatin1() + "\r\n";
        lines_ = std::move(lines);
        stamp_ = now;
    }
    return lines_.value(date.toJulianDay());
}

HttpResponse answerDrawServerRequest(const DrawServerContent& content, const HttpRequest& request) {
    const QString path = request.url.path();
    const QUrlQuery query(request.url);
    if (path == QLatin1String("/zahlen/lotto_neu.asp"))
        return drawLines(content, query);
    if (path == QLatin1String("/lotto/lotto.asp"))
        return baseLink(content, query);
    if (path.startsWith(QLatin1String("/scripts/")))
        return scriptTemplate(content, path.mid(9));
    return notFound;
}

namespace {
// A request's bytes as the log shows them: control characters, the backslash and bytes beyond ASCII as
// "\xNN", so that no request can move the terminal's cursor or forge a log line.
QString escapedForLog(const QByteArray& bytes) {
    return Formats::shown(QString::fromLatin1(bytes), Formats::Plain::Ascii);
}
} // namespace

QString drawServerLogLine(const HttpRequest& request, int status, qint64 bytes) {
    const QString address =
        request.remoteAddress.isNull() ? QStringLiteral("-") : request.remoteAddress.toString();
    // Put together in one step: a "%1" in the target is text, never a place for the next field.
    return QStringList{address, escapedForLog(request.method), escapedForLog(request.target),
                       QString::number(status), QString::number(bytes)}
        .join(QLatin1Char(' '));
}
