#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;

struct HttpRequest {
    QByteArray method; // as sent ("GET", "HEAD", "POST", ...); "-" when the request line was unreadable
    QByteArray target; // as sent: path and query
    QUrl url;          // the target as a URL (path and query)
    QByteArray version;
    QHostAddress remoteAddress;
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case

    QByteArray header(const QByteArray& lowerCaseName) const;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // more header lines

    static HttpResponse text(int status, const QByteArray& body) { return {status, "text/plain", body, {}}; }
};

// What one client may take of the server.
struct HttpServerLimits {
    int requestMs = 10000; // a request must arrive whole within this time from its first byte
    int idleMs = 30000;    // a kept-alive connection without a request closes after this time
    // At the limit the oldest idle connection (of the address holding the most) is closed for a newcomer;
    // when every connection is busy with a request, newcomers wait in the listen queue until one closes.
    int maxConnections = 256;
    // One address holds at most this many: beyond it, its own oldest idle connection makes room, or the
    // newcomer is closed when all of its connections are busy.
    int maxConnectionsPerAddress = 32;
    int maxHeaderBytes = 16384; // request line and header lines together
    int maxBodyBytes = 65536;   // a request body (GET and HEAD have none; it is read and dropped)
    int closeGraceMs = 5000;    // a closing connection whose answer is not taken is cut off after this time
};

// Reading one request from the start of what a connection sent so far.
struct HttpParse {
    enum class Outcome { Incomplete, Request, Refused };
    Outcome outcome = Outcome::Incomplete;
    HttpRequest request;    // for Request; for Refused as far as it was read ("-" for what was not)
    qsizetype consumed = 0; // bytes of the request, body included (Request)
    bool keepAlive = false; // what the client asked for (Request)
    int status = 0;         // the answer to a refused request
    QByteArray reason;      // its body
};
HttpParse parseHttpRequest(const QByteArray& buffer, const HttpServerLimits& limits);

// A small HTTP/1.1 server for GET and HEAD: requests are read whole (within the limits) and answered in
// order on each connection; any other method is answered 405, a malformed request 400 (then closed),
// a request that does not arrive in time 408 (then closed). HTTP/1.1 keeps the connection unless the
// client sends "Connection: close"; HTTP/1.0 closes it unless the client asks for keep-alive. A HEAD
// request gets the answer's header lines only. Every answered request is passed to the log.
class HttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    using Log = std::function<void(const HttpRequest&, int status, qint64 bodyBytes)>;

    explicit HttpServer(Handler handler, const HttpServerLimits& limits = {}, QObject* parent = nullptr);
    ~HttpServer() override;

    void setLog(Log log) { log_ = std::move(log); }
    // The port listened on, or 0 when it cannot listen.
    quint16 listen(const QHostAddress& address, quint16 port);
    int openConnections() const { return open_; }

private:
    class Connection;
    void acceptWaiting();
    void connectionClosed(Connection* connection);
    void connectionIdle();
    int connectionsFrom(const QHostAddress& address) const;
    // Closes the oldest idle connection: of `address` when given, else of the address holding the most.
    bool closeOldestIdle(const QHostAddress& address = {});
    HttpResponse respond(const HttpRequest& request) const;
    void logAnswer(const HttpRequest& request, int status, qint64 bytes) const;

    Handler handler_;
    HttpServerLimits limits_;
    Log log_;
    QTcpServer* listener_;
    QList<Connection*> connections_; // open ones, oldest first
    int open_ = 0;
    bool accepting_ = false;
    bool paused_ = false;
};
