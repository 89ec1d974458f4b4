#pragma once

#include <QHostAddress>
#include <QString>

class QHttpServer;

// The draw server: answers "/zahlen/lotto_neu.asp?Programm=VodivER&Datum=yyyymmdd" with the result
// lines of the draws of that date in the draw file (CR LF after each line; an empty body when there
// is none), 400 for a malformed query and 404 for any other path. Logs one line per request to stderr.
// The draw file is read for every request, so it may change while the server runs.
// Returns the port it listens on, or 0 when it cannot listen.
// It also stands in for the product's web server: "/lotto/lotto.asp?Spiel=Ruzoz&Wo=Lottohelden&Tipps=n"
// (n from 1 to 14) is answered with `baseLink`, anything else on that path with 400, and
// "/scripts/NAME.txt" with the click-script template NAME from `scriptDirectory`, with its file time as
// Last-Modified (404 when there is none).
quint16 startDrawServer(QHttpServer& server, const QString& drawPath, const QHostAddress& address,
                        quint16 port, const QString& baseLink, const QString& scriptDirectory);
