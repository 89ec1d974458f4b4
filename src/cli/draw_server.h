#pragma once

#include "server/http_server.h"

#include <QString>

// The draw server: answers "/zahlen/lotto_neu.asp?Programm=VodivER&Datum=yyyymmdd" with the result
// lines of the draws of that date in the draw file (CR LF after each line; an empty body when there
// is none), 400 for a malformed query and 404 for any other path.
// The draw file is read for every request, so it may change while the server runs.
// It also stands in for the product's web server: "/lotto/lotto.asp?Spiel=Ruzoz&Wo=Lottohelden&Tipps=n"
// (n from 1 to 14) is answered with `baseLink`, anything else on that path with 400, and
// "/scripts/NAME.txt" with the click-script template NAME from `scriptDirectory`, with its file time as
// Last-Modified (404 when there is none).
struct DrawServerContent {
    QString drawPath;
    QString baseLink;
    QString scriptDirectory;
};
HttpResponse answerDrawServerRequest(const DrawServerContent& content, const HttpRequest& request);

// One line per answered request: "address METHOD target status bytes".
QString drawServerLogLine(const HttpRequest& request, int status, qint64 bytes);
