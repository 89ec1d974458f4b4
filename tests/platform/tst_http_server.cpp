/*
 * Runs a real HTTP server on a local TCP port and checks it through raw sockets. Served builds the
 * server with a handler that echoes the path and query, keeps one log line per answered request,
 * and listens on a port the system picks. Each test writes request bytes, collects the answer with
 * readUntil or readUntilClosed, then compares the bytes, the log and the count of open
 * connections. The last test checks the proxy port reading in HttpClient, which shares no state
 * with the server.
 */
#include "platform/http_client.h"
#include "server/http_server.h"

#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// Short limits so that the time-outs show within a test; the program runs with the defaults.
HttpServerLimits testLimits() {
    // Small enough for the data rows to cross them: a 2000-byte header passes maxHeaderBytes 1024,
    // and Content-Length 101 is one byte over maxBodyBytes 100. requestMs 300 is shorter than
    // idleMs 600, so a half-sent request reaches its limit before the idle one.
    HttpServerLimits limits;
    limits.requestMs = 300;
    limits.idleMs = 600;
    limits.maxConnections = 3;
    limits.maxHeaderBytes = 1024;
    limits.maxBodyBytes = 100;
    limits.closeGraceMs = 500;
    return limits;
}

// The log lambda captures this, so the log it fills belongs to this object; each test builds one
// Served and keeps it where it was built.
struct Served {
    QStringList log; // "METHOD target status bytes"
    std::unique_ptr<HttpServer> server;
    quint16 port = 0;

    explicit Served(const HttpServerLimits& limits = testLimits()) {
        server = std::make_unique<HttpServer>(
            [](const HttpRequest& request) {
                // The body length follows from the URL: for /a?x=1 it is 5 + 2 + 7 + 3 = 17 bytes,
                // and for /b with no query it is 5 + 2 + 7 = 14. The expected log sizes below rest
                // on this.
                return HttpResponse::text(200, "path " + request.url.path().toUtf8() + " query " +
                                                   request.url.query().toUtf8());
            },
            limits);
        server->setLog([this](const HttpRequest& request, int status, qint64 bytes) {
            log << QStringLiteral("%1 %2 %3 %4")
                       .arg(QString::fromLatin1(request.method), QString::fromLatin1(request.target))
                       .arg(status)
                       .arg(bytes);
        });
        // Port 0 lets the system choose a free port; a port of 0 after the call means listening
        // failed, which the first test checks.
        port = server->listen(QHostAddress::LocalHost, 0);
    }

    // The connection result is not checked here; tests see a failure through the socket state.
    std::unique_ptr<QTcpSocket> connect() const {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, port);
        socket->waitForConnected(5000);
        return socket;
    }
};

// Everything the server sent until it closed the connection (or 5 s passed).
QByteArray readUntilClosed(QTcpSocket& socket) {
    // readAll empties the socket buffer, so each poll adds to data; the last readAll keeps bytes
    // that arrived together with the close. After 5 s the bytes received so far are returned, not
    // an error.
    QByteArray data;
    (void)QTest::qWaitFor(
        [&] {
            data += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        5000);
    return data + socket.readAll();
}

// What the server sent until `last` arrived (or 5 s passed).
QByteArray readUntil(QTcpSocket& socket, const QByteArray& last) {
    // Checks only the end of what has arrived, so the wait ends as soon as the last answer's body
    // has fully arrived.
    QByteArray data;
    (void)QTest::qWaitFor(
        [&] {
            data += socket.readAll();
            return data.endsWith(last);
        },
        5000);
    return data;
}

} // namespace

class TestHttpServer : public QObject {
    Q_OBJECT

private slots:
    void proxyPortAsTyped_data();
    void proxyPortAsTyped();
    void keepAliveAnswersRequestsInOrder();
    void closingRequests_data();
    void closingRequests();
    void headHasNoBody();
    void otherMethodsAre405();
    void halfSentRequestTimesOut();
    void idleConnectionCloses();
    void connectionsBeyondTheLimit();
    void oneAddressTakesOnlyItsShare();
};

void TestHttpServer::keepAliveAnswersRequestsInOrder() {
    Served served;
    QVERIFY(served.port != 0);
    auto socket = served.connect();
    // Two requests in one write (pipelined), the second one in two pieces.
    socket->write("GET /a?x=1 HTTP/1.1\r\nHost: h\r\n\r\nGET /b HTTP/1.1\r\nHo");
    socket->flush();
    // One log line before the rest of the second request is sent shows the first request was
    // answered on its own, not held back for the second.
    QTRY_COMPARE(served.log.size(), 1);
    socket->write("st: h\r\n\r\n");
    QTRY_COMPARE(served.log.size(), 2);
    const QByteArray data = readUntil(*socket, "path /b query ");
    QVERIFY2(data.startsWith("HTTP/1.1 200 OK\r\n"), data.constData());
    QVERIFY(data.contains("Connection: keep-alive\r\n"));
    QVERIFY(data.indexOf("path /a query x=1") < data.indexOf("path /b query"));
    QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    // 17 and 14 are the echoed body lengths of /a?x=1 and /b.
    QCOMPARE(served.log, QStringList({"GET /a?x=1 200 17", "GET /b 200 14"}));
}

void TestHttpServer::closingRequests_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    // Each row must bring exactly one answer and then a close; any request that follows in the
    // same write goes unanswered.
    QTest::newRow("Connection: close")
        << QByteArray("GET /a HTTP/1.1\r\nConnection: close\r\n\r\nGET /b HTTP/1.1\r\n\r\n")
        << QByteArray("200");
    QTest::newRow("HTTP/1.0") << QByteArray("GET /a HTTP/1.0\r\n\r\nGET /b HTTP/1.0\r\n\r\n")
                              << QByteArray("200");
    // Bytes that are no request line get 400, and the GET /b after them is not read.
    QTest::newRow("garbage") << QByteArray("\x16\x03\x01 hello\r\n\r\nGET /b HTTP/1.1\r\n\r\n")
                             << QByteArray("400");
    QTest::newRow("no version") << QByteArray("GET /a\r\n\r\n") << QByteArray("400");
    QTest::newRow("HTTP/2.0") << QByteArray("GET /a HTTP/2.0\r\n\r\n") << QByteArray("505");
    QTest::newRow("relative target") << QByteArray("GET a HTTP/1.1\r\n\r\n") << QByteArray("400");
    QTest::newRow("header without colon")
        << QByteArray("GET /a HTTP/1.1\r\nHost h\r\n\r\n") << QByteArray("400");
    QTest::newRow("chunked body") << QByteArray(
                                         "GET /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
                                  << QByteArray("501");
    QTest::newRow("body too large") << QByteArray("GET /a HTTP/1.1\r\nContent-Length: 101\r\n\r\n")
                                    << QByteArray("413");
    // The header never ends; the server answers 431 once it has more than 1024 header bytes,
    // without waiting for a blank line.
    QTest::newRow("header too large")
        << "GET /a HTTP/1.1\r\nX: " + QByteArray(2000, 'x') << QByteArray("431");
}

void TestHttpServer::closingRequests() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    Served served;
    auto socket = served.connect();
    socket->write(request);
    const QByteArray data = readUntilClosed(*socket);
    QVERIFY2(data.startsWith("HTTP/1.1 " + status + ' '), data.constData());
    QVERIFY(data.contains("Connection: close\r\n"));
    QCOMPARE(data.count("HTTP/1.1 "), 1); // nothing after the closing request is answered
    QCOMPARE(served.log.size(), 1);
    // The server must also drop its own side of the connection, not only the client's.
    QTRY_COMPARE(served.server->openConnections(), 0);
}

void TestHttpServer::headHasNoBody() {
    Served served;
    auto socket = served.connect();
    socket->write("HEAD /a HTTP/1.1\r\nConnection: close\r\n\r\n");
    const QByteArray data = readUntilClosed(*socket);
    QVERIFY(data.startsWith("HTTP/1.1 200 OK\r\n"));
    QVERIFY(data.contains("Content-Length: 14\r\n")); // the length of the GET answer
    QVERIFY(data.endsWith("\r\n\r\n"));
    // HEAD logs 0 bytes sent, while Content-Length still gives the 14 of the GET body.
    QCOMPARE(served.log, QStringList({"HEAD /a 200 0"}));
}

void TestHttpServer::otherMethodsAre405() {
    Served served;
    auto socket = served.connect();
    // The server must skip the 5-byte body "hello" by its Content-Length, or DELETE would not be
    // read as the next request.
    socket->write(
        "POST /a HTTP/1.1\r\nContent-Length: 5\r\n\r\nhelloDELETE /b HTTP/1.1\r\nConnection: close\r\n\r\n");
    const QByteArray data = readUntilClosed(*socket);
    QCOMPARE(data.count("HTTP/1.1 405 Method Not Allowed\r\n"), 2);
    QVERIFY(data.contains("Allow: GET, HEAD\r\n"));
    QCOMPARE(served.log, QStringList({"POST /a 405 20", "DELETE /b 405 20"}));
}

void TestHttpServer::halfSentRequestTimesOut() {
    Served served;
    auto socket = served.connect();
    socket->write("GET /a HTTP/1.1\r\nHost: h\r\n"); // the blank line never comes
    const QByteArray data = readUntilClosed(*socket);
    QVERIFY2(data.startsWith("HTTP/1.1 408 Request Timeout\r\n"), data.constData());
    // The log has "-" for method and target, although the request line had arrived before the
    // time-out.
    QCOMPARE(served.log, QStringList({"- - 408 17"}));
    QTRY_COMPARE(served.server->openConnections(), 0);

    // Dripping the request byte by byte does not stretch its time: the limit counts from its first byte.
    auto dripping = served.connect();
    const QByteArray request = "GET /dripped HTTP/1.1\r\nHost: h\r\n\r\n";
    QByteArray received;
    // The loop stops early once the server has closed the connection.
    for (qsizetype i = 0; i < request.size() && dripping->state() == QAbstractSocket::ConnectedState; ++i) {
        dripping->write(request.mid(i, 1));
        dripping->flush();
        // The request is 34 bytes; at 40 ms each it would take about 1.4 s, but the 300 ms request
        // limit ends it after about 8 bytes.
        QTest::qWait(40);
        received += dripping->readAll();
    }
    received += readUntilClosed(*dripping);
    QVERIFY2(received.startsWith("HTTP/1.1 408 "), received.constData());
    QVERIFY(!served.log.join('\n').contains("/dripped"));
}

void TestHttpServer::idleConnectionCloses() {
    Served served;
    auto socket = served.connect();
    socket->write("GET /a HTTP/1.1\r\n\r\n");
    const QByteArray data = readUntilClosed(*socket); // answered, then closed once idle
    QVERIFY(data.startsWith("HTTP/1.1 200 OK\r\n"));
    QCOMPARE(data.count("HTTP/1.1 "), 1);
    QTRY_COMPARE(served.server->openConnections(), 0);

    // A connection that never sends anything closes as well.
    auto silent = served.connect();
    // Nothing was sent, so the server closes without any answer; the idle limit covers silent
    // connections too.
    QCOMPARE(readUntilClosed(*silent), QByteArray());
}

void TestHttpServer::connectionsBeyondTheLimit() {
    HttpServerLimits limits = testLimits();
    limits.requestMs = 10000; // a half-sent request keeps its connection busy throughout the test
    limits.idleMs = 10000;
    Served served(limits);

    // At the limit, the oldest idle connection makes room for a newcomer.
    std::vector<std::unique_ptr<QTcpSocket>> open;
    for (int i = 0; i < 3; ++i)
        open.push_back(served.connect());
    // Three connections with nothing sent are idle and fill maxConnections.
    QTRY_COMPARE(served.server->openConnections(), 3);
    auto newcomer = served.connect();
    newcomer->write("GET /new HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY(readUntilClosed(*newcomer).startsWith("HTTP/1.1 200 OK\r\n"));
    // The oldest idle connection is the one closed; the two newer ones stay open.
    QTRY_COMPARE(open[0]->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(open[1]->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(open[2]->state(), QAbstractSocket::ConnectedState);
    open.clear();
    QTRY_COMPARE(served.server->openConnections(), 0);
    served.log.clear();

    // When every connection is busy with a request, a newcomer waits until one closes.
    for (int i = 0; i < 3; ++i) {
        open.push_back(served.connect());
        open.back()->write("GET /busy HTTP/1.1\r\n");
    }
    QTRY_COMPARE(served.server->openConnections(), 3);
    QTest::qWait(200);               // the server reads the half-sent requests
    auto waiting = served.connect(); // the system takes it; the server does not read it yet
    waiting->write("GET /late HTTP/1.1\r\nConnection: close\r\n\r\n");
    QTest::qWait(100);
    // The fourth connection is still not taken by the server, and its request is not answered.
    QCOMPARE(served.server->openConnections(), 3);
    QVERIFY(served.log.isEmpty());
    // Finishing the first busy request with Connection: close frees a place, and only then is the
    // waiting connection taken.
    open.front()->write("Connection: close\r\n\r\n");
    const QByteArray data = readUntilClosed(*waiting);
    QVERIFY2(data.startsWith("HTTP/1.1 200 OK\r\n"), data.constData());
    // /busy and /late are both 5 characters long, so each body is 17 bytes.
    QCOMPARE(served.log, QStringList({"GET /busy 200 17", "GET /late 200 17"}));
}

// Many idle connections from one address leave room for everybody else; with the program's own limits the
// idle ones would hold their places for 30 s.
void TestHttpServer::oneAddressTakesOnlyItsShare() {
    // The program's own limits, so maxConnectionsPerAddress is the value the program uses.
    const HttpServerLimits limits;
    Served served(limits);
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 300; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        QVERIFY(socket->bind(QHostAddress("127.0.0.2")));
        socket->connectToHost(QHostAddress::LocalHost, served.port);
        idle.push_back(std::move(socket));
        // A short wait after every 20 connections.
        if (i % 20 == 19)
            QTest::qWait(10); // lets the server take them from the listen queue
    }
    // Waits until every socket has either connected or been dropped, so none is still connecting
    // when the count is checked.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(idle.begin(), idle.end(),
                                         [](const auto& socket) {
                                             return socket->state() == QAbstractSocket::ConnectedState ||
                                                    socket->state() == QAbstractSocket::UnconnectedState;
                                         }),
                             20000);
    // Of 300 connections from one address, exactly its share stays open.
    QTRY_COMPARE(served.server->openConnections(), limits.maxConnectionsPerAddress);

    auto other = served.connect(); // from 127.0.0.1
    other->write("GET /other HTTP/1.1\r\nConnection: close\r\n\r\n");
    const QByteArray data = readUntilClosed(*other);
    QVERIFY2(data.startsWith("HTTP/1.1 200 OK\r\n"), data.constData());
    // /other is 6 characters long, so the body is 5 + 6 + 7 = 18 bytes.
    QCOMPARE(served.log, QStringList({"GET /other 200 18"}));
    // The address kept its newest connections.
    QCOMPARE(idle.back()->state(), QAbstractSocket::ConnectedState);
    // The first connection was closed to make room, while the last one stays open.
    QCOMPARE(idle.front()->state(), QAbstractSocket::UnconnectedState);
}

void TestHttpServer::proxyPortAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("port"); // -1: refused
    QTest::newRow("plain") << "8080" << 8080;
    QTest::newRow("blanks around") << " 3128 " << 3128;
    // Zero is accepted as a port; only text that is not a number from 0 to 65535 is refused.
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("highest") << "65535" << 65535;
    QTest::newRow("too high") << "65536" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("a word") << "achtzig" << -1;
    QTest::newRow("empty") << "" << -1;
}

// The one reading of the proxy port that the update, the archive, the portal link and the command line share.
void TestHttpServer::proxyPortAsTyped() {
    QFETCH(QString, typed);
    QFETCH(int, port);
    const std::optional<quint16> read = HttpClient::proxyPort(typed);
    // An empty optional maps to -1, so one column holds both accepted and refused inputs.
    QCOMPARE(read ? int(*read) : -1, port);
    // The refusal quotes the input as typed, including blanks and the empty string.
    if (!read)
        QCOMPARE(HttpClient::portRefusal(typed), QString("\"%1\" ist keine gültige Portnummer.").arg(typed));
}

QTEST_GUILESS_MAIN(TestHttpServer)
#include "tst_http_server.moc"
