#include "cli/draw_server.h"

#include "app/formats.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "platform/io_error.h"

#include <QDir>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QLocale>
#include <QTextStream>
#include <QUrlQuery>

namespace {

void logRequest(const QHttpServerRequest& request, int status, qsizetype bytes) {
    QTextStream err(stderr);
    const QUrl url = request.url();
    err << request.remoteAddress().toString() << " GET " << url.path(QUrl::FullyEncoded)
        << (url.hasQuery() ? QStringLiteral("?") + url.query(QUrl::FullyEncoded) : QString()) << ' ' << status
        << ' ' << bytes << '\n';
}

QHttpServerResponse answer(const QHttpServerRequest& request, const QString& drawPath) {
    const QUrlQuery query(request.url());
    const QString datum = query.queryItemValue(QStringLiteral("Datum"));
    const QDate date = QDate::fromString(datum, QStringLiteral("yyyyMMdd"));
    if (request.method() != QHttpServerRequest::Method::Get ||
        query.queryItemValue(QStringLiteral("Programm")) != QLatin1String("VodivER") || datum.size() != 8 ||
        !date.isValid())
        return QHttpServerResponse("text/plain", "Bad request\r\n",
                                   QHttpServerResponse::StatusCode::BadRequest);
    QByteArray body;
    try {
        for (const DrawRecord& record : readAllDraws(drawPath)) {
            if (record.date() == date)
                body += resultLine(record).toLatin1() + "\r\n";
        }
    } catch (const IoError& error) {
        return QHttpServerResponse("text/plain", error.message().toUtf8(),
                                   QHttpServerResponse::StatusCode::InternalServerError);
    }
    return QHttpServerResponse("text/plain", body, QHttpServerResponse::StatusCode::Ok);
}

} // namespace

quint16 startDrawServer(QHttpServer& server, const QString& drawPath, const QHostAddress& address,
                        quint16 port, const QString& baseLink, const QString& scriptDirectory) {
    server.route(QStringLiteral("/scripts/<arg>"), [scriptDirectory](const QString& name,
                                                                     const QHttpServerRequest& request) {
        // Only a plain file name ending in ".txt": the template of that name without it.
        const QString templateName = name.endsWith(QLatin1String(".txt")) ? name.chopped(4) : QString();
        const QFileInfo file(QDir(scriptDirectory).filePath(templateName));
        QHttpServerResponse response("text/plain", "Not found\r\n",
                                     QHttpServerResponse::StatusCode::NotFound);
        if (!templateName.isEmpty() && !templateName.contains(QLatin1Char('/')) &&
            !templateName.startsWith(QLatin1Char('.')) && file.isFile()) {
            QFile content(file.filePath());
            if (content.open(QIODevice::ReadOnly)) {
                response =
                    QHttpServerResponse("text/plain", content.readAll(), QHttpServerResponse::StatusCode::Ok);
                response.setHeader("Last-Modified",
                                   QLocale::c()
                                           .toString(file.lastModified().toUTC(),
                                                     QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
                                           .toLatin1() +
                                       " GMT");
            }
        }
        logRequest(request, int(response.statusCode()), response.data().size());
        return response;
    });
    server.route(QStringLiteral("/lotto/lotto.asp"), [baseLink](const QHttpServerRequest& request) {
        const QUrlQuery query(request.url());
        bool ok = false;
        const int tips = query.queryItemValue(QStringLiteral("Tipps")).toInt(&ok);
        const bool valid = request.method() == QHttpServerRequest::Method::Get &&
                           query.queryItemValue(QStringLiteral("Spiel")) == QLatin1String("Ruzoz") &&
                           query.queryItemValue(QStringLiteral("Wo")) == QLatin1String("Lottohelden") && ok &&
                           tips >= 1 && tips <= 14;
        QHttpServerResponse response =
            valid ? QHttpServerResponse("text/plain", baseLink.toUtf8(), QHttpServerResponse::StatusCode::Ok)
                  : QHttpServerResponse("text/plain", "Bad request\r\n",
                                        QHttpServerResponse::StatusCode::BadRequest);
        logRequest(request, int(response.statusCode()), response.data().size());
        return response;
    });
    server.route(QStringLiteral("/zahlen/lotto_neu.asp"), [drawPath](const QHttpServerRequest& request) {
        QHttpServerResponse response = answer(request, drawPath);
        logRequest(request, int(response.statusCode()), response.data().size());
        return response;
    });
    server.setMissingHandler([](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        logRequest(request, 404, 0);
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    });
    return server.listen(address, port);
}
