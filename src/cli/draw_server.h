#pragma once

#include "server/http_server.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <mutex>

class DrawLinesCache;

// The draw server: answers "/zahlen/lotto_neu.asp?Programm=VodivER&Datum=yyyymmdd" with the result
// lines of the draws of that date in the draw file (CR LF after each line; an empty body when there
// is none), 400 for a malformed query and 404 for any other path.
// The draw lines are kept in memory and read again when the draw file's size or time changed, so the
// file may change while the server runs.
// It also stands in for the product's web server: "/lotto/lotto.asp?Spiel=Ruzoz&Wo=Lottohelden&Tipps=n"
// (n from 1 to 14) is answered with `baseLink`, anything else on that path with 400, and
// "/scripts/NAME.txt" with the click-script template NAME from `scriptDirectory`, with its file time as
// Last-Modified (404 when there is none).
struct DrawServerContent {
    QString drawPath;
    QString baseLink;
    QString scriptDirectory;
    std::shared_ptr<DrawLinesCache> drawLines = std::make_shared<DrawLinesCache>();
};

// The result lines of the draw file by date, read again only when the file's size, modification or
// status-change time differs from when it was read.
class DrawLinesCache {
public:
    // The lines of the draws of `date` in the file at `path`, each ending in CR LF; throws IoError.
    QByteArray linesOf(const QString& path, const QDate& date);

private:
    struct Stamp {
        QString path;
        qint64 size = -1;
        QDateTime modified, changed;
        bool operator==(const Stamp&) const = default;
    };
    std::mutex mutex_;
    Stamp stamp_;
    QHash<qint64, QByteArray> lines_; // by Julian day
};
HttpResponse answerDrawServerRequest(const DrawServerContent& content, const HttpRequest& request);

// One line per answered request: "address METHOD target status bytes".
QString drawServerLogLine(const HttpRequest& request, int status, qint64 bytes);
