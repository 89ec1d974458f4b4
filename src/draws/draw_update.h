#pragma once

#include "draws/draw_record.h"
#include "platform/http_client.h"

#include <QDate>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

// Shown when the draw file is to be rewritten (entry, deletion) while an update appends to it.
inline const QString UpdateRunningMessage =
    QStringLiteral("Die Ziehungen werden gerade aktualisiert. Warten Sie, bis die Aktualisierung endet, "
                   "oder beenden Sie sie mit \"Stopp\".");

// The next draw date after `date`: Sunday and Wednesday move on three days, Saturday four; any other
// day moves on to the next Wednesday or Saturday.
QDate nextDrawDate(const QDate& date);

// The address asked for the draws of a date.
QUrl drawUpdateUrl(const QString& server, const QDate& date);

// One result line of the update server, e.g. "x,3,14,19,27,33,45,0,8;1234567;123456;", stored with
// the requested date, and the texts that show it.
struct ParsedResult {
    DrawRecord record;
    QString drawLine, super6Digits, spiel77Digits, crossSum;
};
// nullopt when the line cannot be read or holds numbers outside their ranges (six different winning
// numbers 1 to 49, Zusatzzahl 0 to 49, Superzahl 0 to 9).
std::optional<ParsedResult> parseResultLine(const QString& line, const QDate& date);

// A whole answer for one date: its text (UTF-8, else windows-1252) and a result per non-blank line;
// no results at all when any line cannot be read.
struct UpdateAnswer {
    QString text;
    std::optional<std::vector<ParsedResult>> results = std::vector<ParsedResult>{};
};
UpdateAnswer parseUpdateAnswer(const QByteArray& body, const QDate& date);

// The result line the draw server sends for a record.
QString resultLine(const DrawRecord& record);

// What the update needs from its surroundings (the window or the command-line companion).
class UpdateHost {
public:
    virtual ~UpdateHost();
    virtual HttpClient::Response get(const QUrl& url, const HttpClient::Options& options) = 0;
    virtual bool stopRequested() = 0;
    virtual void status(int panel, const QString& text) = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual void requesting(const QDate& date) = 0;      // the date of the next request
    virtual void stored(const ParsedResult& result) = 0; // a draw was appended
    virtual void requested(const QDate& date, const HttpClient::Response& response, int stored) = 0;
};

struct UpdateSettings {
    QString server; // e.g. "http://127.0.0.1:8049"
    QString proxyHost;
    QString proxyPort; // text, read as a decimal number
    QDate start;       // the date the window shows when the update starts
    QDate today;
};

// The dates an update asked for and got no draw, while later dates got one: kept in the file
// "<draw file>.offen" (one date "dd.mm.yyyy" a line) and asked again, first, by the next update.
QString openDatesPath(const QString& drawPath);
std::vector<QDate> readOpenDates(const QString& drawPath); // none when the list is missing or unreadable
void writeOpenDates(const QString& drawPath, const std::vector<QDate>& dates); // removes an empty list

struct UpdateResult {
    bool failed = false;        // a request or a line failed: the run ended early
    bool requestFailed = false; // ... because a request got no usable answer
    bool stopped = false;       // the user stopped it before it reached today
    QString failure;            // what went wrong, in words for the user
    int stored = 0;
    int requests = 0;
    QDate lastDate;          // the date after the run (the first one not asked for)
    std::vector<QDate> open; // dates still without a draw that later dates have (asked again next time)
};

// Brings the draw file up to date: from the first draw date after its newest draw (or after
// `start` when it is empty) up to today, one request per date, appending every result line.
// Throws IoError when the draw file fails; records written before stay.
UpdateResult runDrawUpdate(const QString& drawPath, const UpdateSettings& settings, UpdateHost& host);

// How the update ended, in a sentence: "3 neue Ziehungen gespeichert. Keine Gewähr für die
// Richtigkeit der Zahlen!", "Aktualisierung angehalten:
// ...", "Aktualisierung abgebrochen: <what went wrong> 1 neue Ziehung gespeichert.", ...
QString updateSummary(const UpdateResult& result);
