/*
 * Drives the draw update end to end against a scripted local HTTP server. Each test seeds a
 * temporary draw file, scripts one reply per requested date and runs runDrawUpdate through a host
 * that records everything. It then checks what was asked, stored, reported and left open. The host
 * wraps a real HttpClient, so timeouts, redirects, chunking and size limits take effect for real.
 * Result-line parsing, the next-draw-day rule and HttpClient failure reasons are also checked
 * directly, without an update.
 */
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "platform/text_file.h"
#include "support/draw_fixture.h"
#include "support/scripted_http_server.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the window during an update. It forwards each request to a real HttpClient and
// records status lines, messages, stored results and the options asked for, so tests can inspect
// them once runDrawUpdate returns.
class RecordingHost : public UpdateHost {
public:
    HttpClient http;
    QStringList panel0, panel1, messages;
    QList<ParsedResult> storedResults;
    // A negative value leaves stopping off. With N, stopRequested turns true once N requests have
    // gone out; for example, 1 lets exactly the first date be asked.
    int stopAfterRequests = -1;
    int requests = 0;
    int timeScale = 1;                // a test may shrink the update's time limit by this factor
    QList<HttpClient::Options> asked; // the limits the update asked for

    // The options are recorded before the time limit is divided. So asked keeps what the update
    // itself requested (30000 ms), while the transfer runs with the shrunk limit, for example
    // 30000 / 100 = 300 ms.
    HttpClient::Response get(const QUrl& url, const HttpClient::Options& options) override {
        ++requests;
        asked << options;
        HttpClient::Options scaled = options;
        // Integer division, so timeScale must stay non-zero.
        scaled.totalTimeoutMs /= timeScale;
        return http.get(url, scaled);
    }
    // stopBeforeTheNextRequest relies on this: with 1, the first date is asked and no further one.
    bool stopRequested() override { return stopAfterRequests >= 0 && requests >= stopAfterRequests; }
    // Any panel other than 0 lands in panel1.
    void status(int panel, const QString& text) override { (panel == 0 ? panel0 : panel1) << text; }
    void showMessage(const QString& text) override { messages << text; }
    void requesting(const QDate&) override {}
    void stored(const ParsedResult& result) override { storedResults << result; }
    void requested(const QDate&, const HttpClient::Response&, int) override {}
};

// Fixture made of a temporary draw file, a scripted server and a recording host. Members are built
// in declaration order, so dir exists before path is taken from it.
struct Update {
    QTemporaryDir dir;
    ScriptedHttpServer server;
    RecordingHost host;
    QString path = dir.filePath("Zahlen08.dat");

    // The default row is one Saturday draw a week before the default today, so a run with defaults
    // asks for the Wednesday and the Saturday after it.
    explicit Update(const std::vector<DrawRow>& rows = {{"18.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}}) {
        writeDrawFile(path, rows);
    }
    // Passes today twice. The third field is the proxy port as text, which proxyPortMustBeANumber
    // replaces with letters. The server log, host records and file are complete when this returns.
    UpdateResult run(const QDate& today = QDate(2015, 4, 25)) {
        UpdateSettings settings{server.baseUrl(), QString(), "80", today, today};
        return runDrawUpdate(path, settings, host);
    }
    std::vector<DrawRecord> draws() const { return readAllDraws(path); }
};

// Shorthand for a successful scripted reply carrying text as its body.
ScriptedHttpServer::Reply body(const QByteArray& text) {
    return ScriptedHttpServer::Reply::ok(text);
}

} // namespace

class TestDrawUpdate : public QObject {
    Q_OBJECT

private slots:
    void nextDrawDates_data();
    void nextDrawDates();
    void requestsTheDatesUpToToday();
    void newestDrawOfTodayAsksNothing();
    void onlyDrawDaysAreAsked();
    void theSameDrawTwiceIsOne();
    void resultLines();
    void twoLinesAndEmptyBodies();
    void unreadableBodyEndsTheRun();
    void theFileNeverGrowsPastItsLimit();
    void networkFailuresNameTheirCause();
    void aDateWithoutADrawIsAskedAgain();
    void anAnswerCutAfterSpiel77StoresNothing();
    void statusCodes();
    void redirectIsFollowed();
    void serverThatNeverAnswers();
    void stopBeforeTheNextRequest();
    void proxyPortMustBeANumber();
    void aCutAnswerStoresNothing();
    void aFailedTransferStoresNothingAndIsAskedAgain_data();
    void aFailedTransferStoresNothingAndIsAskedAgain();
    void boundedRequests();
    void outOfRangeNumbersAreRefused_data();
    void outOfRangeNumbersAreRefused();
};

// Draws fall on Wednesday and Saturday. The next draw day lies strictly after the given date, so a
// Saturday maps to the following Wednesday, not to itself, and a Friday maps to the next day.
void TestDrawUpdate::nextDrawDates_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("next");
    QTest::newRow("Saturday") << QDate(2015, 4, 18) << QDate(2015, 4, 22);
    QTest::newRow("Wednesday") << QDate(2015, 4, 22) << QDate(2015, 4, 25);
    QTest::newRow("Sunday") << QDate(1975, 1, 5) << QDate(1975, 1, 8);
    QTest::newRow("Friday") << QDate(2015, 4, 24) << QDate(2015, 4, 25);
    QTest::newRow("Monday") << QDate(2015, 4, 20) << QDate(2015, 4, 22);
}

void TestDrawUpdate::nextDrawDates() {
    QFETCH(QDate, date);
    QFETCH(QDate, next);
    QCOMPARE(nextDrawDate(date), next);
}

// With no replies scripted, each date gets an empty answer (panel 0 ends with 0 bytes). That is no
// failure, and lastDate moves to the draw day after today, the Wednesday after the Saturday run.
void TestDrawUpdate::requestsTheDatesUpToToday() {
    Update update;
    const UpdateResult result = update.run();
    QCOMPARE(update.server.requestedDates, (QStringList{"20150422", "20150425"}));
    QCOMPARE(update.server.requestedTargets.first(),
             QString("/zahlen/lotto_neu.asp?Programm=VodivER&Datum=20150422"));
    QVERIFY(update.server.requestHeads.first().contains("Accept: text/html, */*"));
    QVERIFY(
        update.server.requestHeads.first().contains("User-Agent: Mozilla/3.0 (compatible; Indy Library)"));
    QCOMPARE(result.lastDate, QDate(2015, 4, 29));
    QVERIFY(!result.failed);
    QCOMPARE(update.host.panel0.last(), QString("Received 0 bytes"));
    QCOMPARE(update.host.panel1.last(), QString("Keine Gewähr für die Richtigkeit der Zahlen!"));
}

// The newest stored draw already falls on today, so no draw day lies between it and today.
void TestDrawUpdate::newestDrawOfTodayAsksNothing() {
    Update update({{"25.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}});
    update.run();
    QVERIFY(update.server.requestedDates.isEmpty());
}

// A damaged record whose date is no day is never the newest draw, and a day without a draw (an open
// date someone put in the list) is never asked.
void TestDrawUpdate::onlyDrawDaysAreAsked() {
    Update update;
    std::vector<DrawRecord> records = update.draws();
    records.push_back(records.front());
    // The copy keeps the first record's bytes except for a NaN day count, which gives it a date
    // that is no day.
    records.back().dayCount = std::numeric_limits<double>::quiet_NaN();
    writeDrawFileAtomically(update.path, records);
    // The Tuesday is no draw day, so it is dropped from the open list. With nothing else left
    // open, the open-dates file is removed after the run.
    TextFile::write(openDatesPath(update.path), {"21.04.2015"}); // a Tuesday
    const UpdateResult result = update.run();
    QCOMPARE(update.server.requestedDates, (QStringList{"20150422", "20150425"}));
    QVERIFY(!result.stopped);
    QVERIFY(!QFileInfo::exists(openDatesPath(update.path)));
}

// Two lines of one draw, its numbers in another order and each knowing one add-on game, are one draw
// that knows both; lines that disagree on a value both know store nothing.
void TestDrawUpdate::theSameDrawTwiceIsOne() {
    Update update;
    // Both Wednesday lines share their numbers (in another order) and their Superzahl. One fills
    // Spiel 77 and dashes Super 6, the other does the reverse, so they merge into one draw.
    update.server.replies["20150422"] =
        body("x,1,2,3,4,5,6,0,3;1234567;------;\r\nx,6,5,4,3,2,1,0,3;-------;123456;\r\n");
    // The Saturday lines differ only in the Superzahl, 3 against 4, so that date is refused while
    // the Wednesday stays stored. This is why stored is 1 and failed is set together.
    update.server.replies["20150425"] = body("x,1,2,3,4,5,6,0,3;\r\nx,1,2,3,4,5,6,0,4;\r\n");
    const UpdateResult result = update.run();
    QCOMPARE(result.stored, 1);
    QVERIFY(result.failed);
    QVERIFY2(result.failure.contains("nennt 2 verschiedene Ziehungen"), qPrintable(result.failure));
    const DrawRecord stored = update.draws().back();
    QCOMPARE(stored.date(), QDate(2015, 4, 22));
    QCOMPARE(stored.numbers(), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(stored.spiel77Text(), QString("1234567"));
    QCOMPARE(stored.super6Text(), QString("123456"));
}

void TestDrawUpdate::resultLines() {
    Update update;
    // Replies are keyed by the date in the request, so the order they are scripted in does not
    // matter.
    update.server.replies["20150425"] = body("x,3,14,19,27,33,45,0,8;1234567;123456;\r\n");
    update.server.replies["20150422"] = body("x,3,14,19,27,33,45,0,8;\r\n");
    QCOMPARE(update.run().stored, 2);
    const std::vector<DrawRecord> draws = update.draws();
    QCOMPARE(int(draws.size()), 3);
    const DrawRecord& full = draws[2];
    QCOMPARE(full.date(), QDate(2015, 4, 25));
    // Bytes 1 to 8 hold the six numbers, then the Zusatzzahl and the Superzahl, in the order of
    // the line's fields; byte 7 is 0 here.
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(int(full.byte(k)), QList<int>({3, 14, 19, 27, 33, 45, 0, 8})[k - 1]);
    QCOMPARE(full.spiel77(), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(full.super6(), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    // A Zusatzzahl of 0 reads as unknown, while the Superzahl 8 reads as known.
    QVERIFY(full.knowsSpiel77() && full.knowsSuper6() && full.knowsSuperzahl() && !full.knowsZusatzzahl());
    // A line without the add-on games stores them unknown (0 in the bytes, for older readers), never as
    // drawn.
    QCOMPARE(draws[1].spiel77(), (std::array<int, 7>{}));
    QCOMPARE(draws[1].super6(), (std::array<int, 6>{}));
    QVERIFY(!draws[1].knowsSpiel77() && !draws[1].knowsSuper6() && draws[1].knowsSuperzahl());

    // storedResults follows storage order: Wednesday first, then Saturday.
    const ParsedResult& short_ = update.host.storedResults[0];
    QCOMPARE(short_.spiel77Digits, QString("Mi 22.04.15   –"));
    QCOMPARE(short_.super6Digits, QString("Mi 22.04.15   –"));
    const ParsedResult& long_ = update.host.storedResults[1];
    QCOMPARE(long_.drawLine, QString("Sa 25.04.15     3  14  19  27  33  45    S:8"));
    QCOMPARE(long_.spiel77Digits, QString("Sa 25.04.15   1234567"));
    QCOMPARE(long_.super6Digits, QString("Sa 25.04.15   123456"));
    // The cross sum adds only the six numbers: 3+14+19+27+33+45 = 141. The Zusatzzahl and
    // Superzahl take no part in it.
    QCOMPARE(long_.crossSum, QString("QS: 141"));

    // Before the cut-over the Zusatzzahl is shown; without a closing ";" the Super 6 digits come from the
    // rest.
    const auto old = parseResultLine("x,1,2,3,4,5,6,7,8;7654321;654321", QDate(2013, 5, 1));
    QVERIFY(old);
    QCOMPARE(old->drawLine, QString("Mi 01.05.13     1  2  3  4  5  6 Z:7 S:8"));
    // The last field "654321" lacks its ";" yet is still read as Super 6, its digits kept in the
    // order written.
    QCOMPARE(old->record.super6(), (std::array<int, 6>{6, 5, 4, 3, 2, 1}));
    QCOMPARE(old->super6Digits, QString("Mi 01.05.13   654321"));
    // Digits that are not digits are unknown (0 in the bytes); the other game stays known.
    const auto letters = parseResultLine("x,1,2,3,4,5,6,7,8;12a4567;123456;", QDate(2013, 5, 1));
    QCOMPARE(letters->record.spiel77(), (std::array<int, 7>{}));
    QVERIFY(!letters->record.knowsSpiel77() && letters->record.knowsSuper6());
    QCOMPARE(letters->spiel77Digits, QString("Mi 01.05.13   –"));
    // A Superzahl of "-" is unknown; the line the draw server writes for such a draw reads back the same.
    const auto lacking = parseResultLine("x,1,2,3,4,5,6,0,-;-------;------;", QDate(2015, 4, 25));
    QVERIFY(lacking && !lacking->record.knowsSuperzahl() && !lacking->record.knowsZusatzzahl());
    QCOMPARE(lacking->drawLine, QString("Sa 25.04.15     1  2  3  4  5  6    S:–"));
    // resultLine writes the date into the first field, where the parser accepts any text ("x", "a"
    // or "b" in these tests).
    QCOMPARE(resultLine(lacking->record), QString("25.04.2015,1,2,3,4,5,6,0,-;-------;------;"));
}

void TestDrawUpdate::twoLinesAndEmptyBodies() {
    // One draw per date: two different draws for one date are refused and named, nothing of it stored.
    Update update;
    // The empty Wednesday answer stores nothing but fails nothing; the failure comes from the
    // Saturday alone.
    update.server.replies["20150422"] = body("");
    update.server.replies["20150425"] =
        body("a,1,2,3,4,5,6,0,1;1111111;111111;\nb,7,8,9,10,11,12,0,2;2222222;222222;");
    UpdateResult result = update.run();
    QVERIFY(result.failed);
    QCOMPARE(result.stored, 0);
    QCOMPARE(result.failure,
             QString("Die Antwort für den 25.04.2015 nennt 2 verschiedene Ziehungen; keine davon "
                     "wurde gespeichert."));
    // Only the seeded draw remains.
    QCOMPARE(int(update.draws().size()), 1);

    // The same line many times over (a flood) is one draw.
    update.server.replies["20150425"] =
        body(QByteArray("a,1,2,3,4,5,6,0,1;1111111;111111;\n").repeated(5000));
    result = update.run();
    QVERIFY(!result.failed);
    QCOMPARE(result.stored, 1);
    const std::vector<DrawRecord> draws = update.draws();
    QCOMPARE(int(draws.size()), 2);
    QCOMPARE(draws[1].date(), QDate(2015, 4, 25));
}

void TestDrawUpdate::aDateWithoutADrawIsAskedAgain() {
    Update update;
    update.server.replies["20150422"] = body(""); // an empty answer between good ones
    update.server.replies["20150425"] = body("x,3,14,19,27,33,45,0,8;1234567;123456;\r\n");
    UpdateResult result = update.run();
    QCOMPARE(result.stored, 1);
    // open lists the empty Wednesday because a later date, the Saturday, got its draw. The
    // open-dates file beside the draw file keeps that date for the next run.
    QCOMPARE(result.open, std::vector<QDate>{QDate(2015, 4, 22)});
    QVERIFY2(updateSummary(result).endsWith("Ohne Ziehung geblieben: 22.04.2015; die nächste Aktualisierung "
                                            "fragt erneut."),
             qPrintable(updateSummary(result)));
    QCOMPARE(TextFile::read(openDatesPath(update.path)), QStringList{"22.04.2015"});

    // Still nothing (a chunked body whose first chunk size is no number): it stays open. Then its draw comes
    // and is put in its place.
    ScriptedHttpServer::Reply malformed = body("zz\r\nx,1,2,3,4,5,6,0,1;1111111;111111;\r\n0\r\n\r\n");
    malformed.framing = "Transfer-Encoding: chunked\r\n";
    update.server.replies["20150422"] = malformed;
    update.server.requestedDates.clear();
    result = update.run();
    // The newest draw is already today's, so only the open date is asked.
    QCOMPARE(update.server.requestedDates, QStringList{"20150422"});
    QCOMPARE(result.open, std::vector<QDate>{QDate(2015, 4, 22)});
    update.server.replies["20150422"] = body("x,1,2,3,4,5,6,0,1;1111111;111111;\r\n");
    update.server.requestedDates.clear();
    result = update.run();
    QCOMPARE(update.server.requestedDates, QStringList{"20150422"});
    QCOMPARE(result.stored, 1);
    QVERIFY(result.open.empty());
    QVERIFY(!QFileInfo::exists(openDatesPath(update.path)));
    const std::vector<DrawRecord> draws = update.draws();
    QCOMPARE(int(draws.size()), 3);
    // The late draw is inserted before the Saturday, which keeps the file in date order.
    QCOMPARE(draws[1].date(), QDate(2015, 4, 22));
    QCOMPARE(draws[2].date(), QDate(2015, 4, 25));
}

void TestDrawUpdate::networkFailuresNameTheirCause() {
    // A proxy where nothing listens is named.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    HttpClient::Options options;
    options.proxyHost = "127.0.0.1";
    options.proxyPort = port;
    const HttpClient::Response viaProxy = HttpClient().get(QUrl("http://example.invalid/zahlen"), options);
    QVERIFY(!viaProxy.ok);
    QCOMPARE(viaProxy.reason, QString("Der Proxy-Server 127.0.0.1:%1 ist nicht erreichbar").arg(port));
    // An address without a host is named as given, and nothing is asked.
    const HttpClient::Response noHost = HttpClient().get(QUrl("http:///zahlen"), HttpClient::Options{});
    QVERIFY(!noHost.ok);
    QVERIFY2(noHost.reason.endsWith("ist keine gültige Internetadresse"), qPrintable(noHost.reason));
    QVERIFY(!noHost.reason.contains("Datei"));
}

void TestDrawUpdate::theFileNeverGrowsPastItsLimit() {
    Update update;
    // A draw file that holds as many draws as a draw file may.
    std::vector<DrawRecord> full(std::size_t(DrawFile::MaximumRecords), update.draws().front());
    writeDrawFileAtomically(update.path, full);
    update.server.replies["20150422"] = body("x,3,14,19,27,33,45,0,8;1234567;123456;\r\n");
    const UpdateResult result = update.run();
    QVERIFY(result.failed);
    QCOMPARE(result.stored, 0);
    QVERIFY2(result.failure.startsWith("Die Ziehungsdatei hält schon 100000 Ziehungen"),
             qPrintable(result.failure));
    // The unchanged size shows that nothing was appended, not even part of a record.
    QCOMPARE(QFileInfo(update.path).size(), DrawFile::MaximumRecords * DrawRecord::Size);
}

void TestDrawUpdate::anAnswerCutAfterSpiel77StoresNothing() {
    {
        // Spiel 77 with its ";" and no Super 6: stored, Super 6 unknown.
        Update update;
        update.server.replies["20150422"] = body("x,3,14,19,27,33,45,0,8;1234567;");
        QCOMPARE(update.run().stored, 1);
        QCOMPARE(update.draws().back().spiel77(), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(update.draws().back().knowsSpiel77() && !update.draws().back().knowsSuper6());
    }
    Update update;
    // Without the ";" the Super 6 digits would come from the Spiel 77 field; a Super 6 field cut short
    // would be taken as digits it is not: nothing is stored.
    for (const QByteArray& cut :
         {QByteArray("x,3,14,19,27,33,45,0,8;1234567"), QByteArray("x,3,14,19,27,33,45,0,8;1234567;123")}) {
        update.server.replies["20150422"] = body(cut);
        const UpdateResult result = update.run();
        QVERIFY2(result.failed, cut.constData());
        QCOMPARE(result.stored, 0);
        QCOMPARE(int(update.draws().size()), 1);
    }
}

void TestDrawUpdate::unreadableBodyEndsTheRun() {
    Update update;
    // A body that is no result line is shown to the user as it came, and the run stops at that
    // date, so the Saturday is never asked.
    update.server.replies["20150422"] = body("Wartungsarbeiten");
    const UpdateResult result = update.run();
    QVERIFY(result.failed);
    QCOMPARE(update.host.messages, QStringList{"Wartungsarbeiten"});
    QCOMPARE(update.server.requestedDates, QStringList{"20150422"});
    QCOMPARE(int(update.draws().size()), 1);
}

void TestDrawUpdate::statusCodes() {
    Update update;
    // A 204 is reported on panel 0 and the run goes on to the next date. A 500 ends the run as
    // failed, with panel 1 showing code and reason joined by "-".
    update.server.replies["20150422"] = ScriptedHttpServer::Reply::withStatus(204, "No Content");
    update.server.replies["20150425"] =
        ScriptedHttpServer::Reply::withStatus(500, "Internal Server Error", "kaputt");
    const UpdateResult result = update.run();
    QVERIFY(update.host.panel0.contains("Failed : 204 No Content"));
    QCOMPARE(update.server.requestedDates, (QStringList{"20150422", "20150425"}));
    QVERIFY(result.failed);
    QCOMPARE(update.host.panel1.last(), QString("500-Internal Server Error"));
    QCOMPARE(int(update.draws().size()), 1);
}

void TestDrawUpdate::redirectIsFollowed() {
    Update update;
    // The redirect target carries another date in its query. The server answers under that date,
    // but the draw is stored under the date the update asked for.
    update.server.replies["20150422"] =
        ScriptedHttpServer::Reply::redirect("/zahlen/lotto_neu.asp?Programm=VodivER&Datum=20991231");
    update.server.replies["20991231"] = body("x,3,14,19,27,33,45,0,8;1234567;123456;");
    QCOMPARE(update.run().stored, 1);
    QCOMPARE(update.draws()[1].date(), QDate(2015, 4, 22)); // the requested date, not the redirected one
}

void TestDrawUpdate::serverThatNeverAnswers() {
    Update update;
    // A reply that never comes fails the run with status 0 on panel 1, and later dates are not
    // asked.
    update.server.replies["20150422"] = ScriptedHttpServer::Reply::silent();
    const UpdateResult result = update.run();
    QVERIFY(result.failed);
    QVERIFY(update.host.panel1.last().startsWith("0-"));
    QCOMPARE(update.server.requestedDates, QStringList{"20150422"});
}

void TestDrawUpdate::stopBeforeTheNextRequest() {
    Update update;
    // The stop is seen only after the first request, so the Wednesday is asked and the run ends
    // unfailed without the Saturday.
    update.host.stopAfterRequests = 1;
    const UpdateResult result = update.run();
    QCOMPARE(update.server.requestedDates, QStringList{"20150422"});
    QVERIFY(!result.failed);
}

void TestDrawUpdate::proxyPortMustBeANumber() {
    Update update;
    // The port text "abc" is refused before any request: one message, a failed result, and the
    // server sees nothing.
    UpdateSettings settings{update.server.baseUrl(), QString(), "abc", QDate(2015, 4, 25),
                            QDate(2015, 4, 25)};
    const UpdateResult result = runDrawUpdate(update.path, settings, update.host);
    QVERIFY(result.failed);
    QCOMPARE(update.host.messages.size(), 1);
    QVERIFY(update.server.requestedDates.isEmpty());
}

void TestDrawUpdate::outOfRangeNumbersAreRefused_data() {
    // Each row breaks one rule: 50 and 0 lie outside the main numbers, "twice" repeats 3, the
    // Zusatzzahl 50 and the Superzahl 10 are out of range, one line lacks the ";" after the
    // numbers, and one has a letter among them.
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("50") << QByteArray("x,3,14,19,27,33,50,0,8;1234567;123456;");
    QTest::newRow("0") << QByteArray("x,0,14,19,27,33,45,0,8;1234567;123456;");
    QTest::newRow("twice") << QByteArray("x,3,3,19,27,33,45,0,8;1234567;123456;");
    QTest::newRow("Zusatzzahl 50") << QByteArray("x,3,14,19,27,33,45,50,8;1234567;123456;");
    QTest::newRow("Superzahl 10") << QByteArray("x,3,14,19,27,33,45,0,10;1234567;123456;");
    QTest::newRow("missing semicolon") << QByteArray("x,3,14,19,27,33,45,0,8");
    QTest::newRow("letters") << QByteArray("x,3,14,a,27,33,45,0,8;");
}

void TestDrawUpdate::outOfRangeNumbersAreRefused() {
    QFETCH(QByteArray, line);
    Update update;
    // A good line before the bad one: nothing of that date is stored.
    update.server.replies["20150422"] = body("x,1,2,3,4,5,6,0,1;1111111;111111;\r\n" + line);
    const UpdateResult result = update.run();
    QVERIFY(result.failed);
    // One message for the refused answer, even with a good line before it.
    QCOMPARE(update.host.messages.size(), 1);
    QCOMPARE(int(update.draws().size()), 1);
}

void TestDrawUpdate::aCutAnswerStoresNothing() {
    Update update;
    ScriptedHttpServer::Reply cut = body("x,3,14,19,27,33,45,0,8;1234567;123456;\r\n");
    // cutShort ends the transfer early. This counts as a failed request (requestFailed), and since
    // nothing is stored the next run starts from that date again.
    cut.cutShort = true;
    update.server.replies["20150422"] = cut;
    const UpdateResult result = update.run();
    QVERIFY(result.failed && result.requestFailed);
    QCOMPARE(result.stored, 0);
    QCOMPARE(int(update.draws().size()), 1);
    QVERIFY2(result.failure.startsWith("Die Antwort für den 22.04.2015 kam nicht vollständig an"),
             qPrintable(result.failure));
    // The next update asks for that date again and gets it.
    update.server.replies["20150422"] = body("x,3,14,19,27,33,45,0,8;1234567;123456;\r\n");
    update.server.requestedDates.clear();
    QVERIFY(!update.run().failed);
    QCOMPARE(update.server.requestedDates.first(), QString("20150422"));
    QCOMPARE(int(update.draws().size()), 2);
}

void TestDrawUpdate::aFailedTransferStoresNothingAndIsAskedAgain_data() {
    // Each row names a transfer fault and the text its failure reason must contain. The limits
    // quoted are the update's 30 s, shrunk to 0.3 s here, and 1 MiB (1048576 bytes).
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut body") << "cut"
                              << "Verbindung vorzeitig beendet";
    QTest::newRow("reset") << "reset"
                           << "Verbindung vorzeitig beendet";
    QTest::newRow("slow drip past the limit") << "drip"
                                              << "länger als 0.3 s";
    QTest::newRow("2 MB body") << "big"
                               << "länger als 1048576 Bytes";
    QTest::newRow("broken compression") << "gzip"
                                        << "(Content-Encoding \"gzip\") ließ sich nicht entpacken";
}

void TestDrawUpdate::aFailedTransferStoresNothingAndIsAskedAgain() {
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QByteArray line = "x,3,14,19,27,33,45,0,8;1234567;123456;\r\n";
    Update update;
    ScriptedHttpServer::Reply reply = body(line);
    if (fault == "cut") {
        reply.cutShort = true;
    } else if (fault == "reset") {
        // Two good lines around 4000 spaces: even a body that may already hold a complete line
        // must store nothing when the connection is reset.
        reply = body(line + QByteArray(4000, ' ') + line);
        reply.reset = true;
    } else if (fault == "drip") {
        reply.dripMs = 20; // 40 bytes: 0.8 s, past the limit (30 s, shrunk 100 times here)
        update.host.timeScale = 100;
    } else if (fault == "gzip") {
        // Announced as gzip, but the bytes after the gzip header are no deflate stream.
        reply.body = QByteArray::fromHex("1f8b0800000000000003") + QByteArray(40, '\xff');
        // Content-Length matches the body exactly, so the transfer itself completes and only
        // unpacking fails.
        reply.framing =
            "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    } else {
        // 2 MiB of padding after a good line exceeds the 1 MiB body limit the update asks for.
        reply = body(line + QByteArray(2 * 1024 * 1024, ' '));
    }
    update.server.replies["20150422"] = reply;
    const UpdateResult result = update.run();
    // asked keeps the unscaled options, so 30000 holds here even when the drip row shrinks the
    // real limit to 300 ms.
    QCOMPARE(update.host.asked.first().totalTimeoutMs, 30000);
    QCOMPARE(update.host.asked.first().maxBodyBytes, qint64(1 << 20));
    QVERIFY(result.failed && result.requestFailed);
    QCOMPARE(result.stored, 0);
    QCOMPARE(int(update.draws().size()), 1);
    QVERIFY2(result.failure.startsWith("Die Antwort für den 22.04.2015 kam nicht vollständig an") &&
                 result.failure.contains(reason) &&
                 result.failure.endsWith("nichts davon wurde gespeichert."),
             qPrintable(result.failure));
    // After a failed transfer, lastDate stays on the failed date instead of moving past today.
    QCOMPARE(result.lastDate, QDate(2015, 4, 22));

    // The next update asks for the date again and stores its draw.
    update.server.replies["20150422"] = body(line);
    update.server.requestedDates.clear();
    // Restores the full limit so the retry is not cut off by the drip row's shrunk one.
    update.host.timeScale = 1;
    QVERIFY(!update.run().failed);
    QCOMPARE(update.server.requestedDates.first(), QString("20150422"));
    QCOMPARE(int(update.draws().size()), 2);
}

// Calls HttpClient directly, without an update. 200 bytes at 20 ms each take 4 s against a 300 ms
// limit, and a 2 MiB body is sent against the default options.
void TestDrawUpdate::boundedRequests() {
    ScriptedHttpServer server;
    ScriptedHttpServer::Reply drip = body(QByteArray(200, 'x'));
    drip.dripMs = 20;
    server.replies["20150422"] = drip;
    server.replies["20150425"] = body(QByteArray(2 * 1024 * 1024, 'x'));
    HttpClient client;
    HttpClient::Options options;
    options.totalTimeoutMs = 300; // the answer would take 4 s
    HttpClient::Response response = client.get(drawUpdateUrl(server.baseUrl(), QDate(2015, 4, 22)), options);
    QVERIFY(!response.ok);
    QVERIFY2(response.reason.contains("länger als 0.3 s"), qPrintable(response.reason));
    // On failure the partly received body is dropped, so nothing half-received comes back to the
    // caller.
    QVERIFY(response.body.isEmpty());
    // The default Options already cap the body at 1048576 bytes.
    response = client.get(drawUpdateUrl(server.baseUrl(), QDate(2015, 4, 25)), HttpClient::Options());
    QVERIFY(!response.ok);
    QVERIFY2(response.reason.contains("länger als 1048576 Bytes"), qPrintable(response.reason));
}

QTEST_GUILESS_MAIN(TestDrawUpdate)
#include "tst_draw_update.moc"
