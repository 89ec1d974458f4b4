/*
 * Serves HTTP over Qt sockets in two layers. `parseHttpRequest` is a pure function: it takes the
 * bytes a connection has received so far and says whether they hold one whole request, too few
 * bytes, or a request to refuse. `HttpServer` accepts sockets and wraps each in a Connection,
 * keeping at most `maxConnections` in total and `maxConnectionsPerAddress` per address. To make
 * room it drops idle connections, or it pauses the listener. A Connection buffers bytes, parses
 * one request at a time, answers it through `HttpServer::respond` and logs it through `logAnswer`,
 * with one timer enforcing the request, idle and close limits. When a Connection finishes it calls
 * `connectionClosed`, and when it falls idle it calls `connectionIdle`. Either call lets the
 * server take waiting sockets again.
 */
#include "server/http_server.h"

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// A status that a handler returns but that is not listed here still gets a line, with "Status" as
// its phrase.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Status";
    }
}

// A byte of 0x80 or above fails whether char is signed (then it is negative, so at most 32) or
// unsigned (then it is at least 127). Spaces, control bytes and separators fail as well.
bool isToken(const QByteArray& text) {
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c <= 32 || c >= 127 || QByteArrayView("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    }
    return true;
}

// Whether a comma-separated header value holds `token` (case ignored).
bool listContains(const QByteArray& value, const QByteArray& token) {
    // "keep-alive, Close" splits into two parts, and " Close" trims and matches "close" regardless
    // of case.
    for (const QByteArray& part : value.split(','))
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

HttpParse parseHttpRequest(const QByteArray& buffer, const HttpServerLimits& limits) {
    HttpParse parse;
    HttpRequest& request = parse.request;
    // Preset so that a refusal made before the request line is read still logs "-" for method and
    // target.
    request.method = "-";
    request.target = "-";
    const auto refuse = [&parse](int status, const QByteArray& reason) {
        parse.outcome = HttpParse::Outcome::Refused;
        parse.status = status;
        parse.reason = reason;
        return parse;
    };
    // With maxHeaderBytes 16384: 10 bytes without a blank line stay Incomplete, and 20000 bytes
    // without one are refused with 431. A blank line found at offset 17000 is also refused with
    // 431.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0 && buffer.size() <= limits.maxHeaderBytes)
        return parse;
    if (headerEnd < 0 || headerEnd > limits.maxHeaderBytes)
        return refuse(431, "Request header too large\r\n");

    // Splitting on '\n' alone leaves a '\r' at the end of each line, and `trimmed` removes it.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // Exactly one space between the parts is required: "GET  / HTTP/1.1" splits into 4 parts and
    // is refused.
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine[0]))
        return refuse(400, "Bad request\r\n");
    request.method = requestLine[0];
    request.target = requestLine[1];
    request.version = requestLine[2];
    if (!request.version.startsWith("HTTP/"))
        return refuse(400, "Bad request\r\n");
    if (request.version != "HTTP/1.1" && request.version != "HTTP/1.0")
        return refuse(505, "HTTP version not supported\r\n");
    // The origin form "/path?query", or the absolute form of which only path and query count.
    if (request.target.startsWith('/'))
        request.url = QUrl::fromEncoded(request.target, QUrl::StrictMode);
    else if (request.target.startsWith("http://") || request.target.startsWith("https://"))
        request.url = QUrl::fromEncoded(request.target, QUrl::StrictMode)
                          .adjusted(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    if (!request.url.isValid() || !request.url.path().startsWith(QLatin1Char('/')))
        return refuse(400, "Bad request\r\n");
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.left(colon)))
            return refuse(400, "Bad request\r\n");
        // Names are lower-cased because `header` compares them exactly.
        request.headers.append({line.left(colon).toLower(), line.mid(colon + 1).trimmed()});
    }

    // Any Transfer-Encoding is refused, so the end of a body is known only from Content-Length.
    if (!request.header("transfer-encoding").isEmpty())
        return refuse(501, "Transfer-Encoding is not supported\r\n");
    // Two Content-Length headers that disagree make the body's end a guess: refused.
    QByteArray firstLength;
    // Repeated Content-Length headers with the same value are accepted.
    for (const auto& [name, value] : request.headers) {
        if (name != "content-length")
            continue;
        if (!firstLength.isEmpty() && value != firstLength)
            return refuse(400, "Bad request\r\n");
        firstLength = value;
    }
    qint64 bodyBytes = 0;
    if (const QByteArray length = request.header("content-length"); !length.isEmpty()) {
        bool ok = false;
        bodyBytes = length.toLongLong(&ok);
        if (!ok || bodyBytes < 0)
            return refuse(400, "Bad request\r\n");
        if (bodyBytes > limits.maxBodyBytes)
            return refuse(413, "Request body too large\r\n");
    }
    // With headerEnd 100 and Content-Length 10, 114 bytes are needed. At 110 bytes the outcome
    // stays Incomplete. The body is counted in `consumed` but never copied into the request, so it
    // is dropped.
    if (buffer.size() < headerEnd + 4 + bodyBytes)
        return parse;
    parse.outcome = HttpParse::Outcome::Request;
    parse.consumed = headerEnd + 4 + bodyBytes;
    const QByteArray connection = request.header("connection");
    // HTTP/1.1 keeps the connection unless "close" is listed, and HTTP/1.0 closes it unless
    // "keep-alive" is listed.
    parse.keepAlive = request.version == "HTTP/1.1" ? !listContains(connection, "close")
                                                    : listContains(connection, "keep-alive");
    return parse;
}

QByteArray HttpRequest::header(const QByteArray& lowerCaseName) const {
    // With repeated headers, the first one wins.
    for (const auto& [name, value] : headers)
        if (name == lowerCaseName)
            return value;
    return {};
}

// One client connection: reads requests whole, answers them in order, keeps the time limits.
class HttpServer::Connection : public QObject {
public:
    // The socket is reparented so it is deleted with the connection. `peer_` is what
    // `connectionsFrom` and `closeOldestIdle` compare.
    Connection(HttpServer& server, QTcpSocket* socket)
        : QObject(&server), server_(server), socket_(socket), peer_(socket->peerAddress()) {
        socket_->setParent(this);
        // What is read ahead of the request being answered stays bounded (the system holds the rest).
        socket_->setReadBufferSize(ReadAhead);
        // Once every answer has gone out, reading resumes. This picks up requests held back by
        // UnsentAnswers, and it is how an idle connection eventually reports `connectionIdle`.
        connect(socket_, &QTcpSocket::bytesWritten, this, [this] {
            if (socket_->bytesToWrite() == 0 && !closing_)
                readRequests();
        });
        // One single-shot timer serves three limits in turn: requestMs while a request arrives,
        // idleMs between requests and closeGraceMs while closing.
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { timedOut(); });
        connect(socket_, &QTcpSocket::readyRead, this, [this] { readRequests(); });
        connect(socket_, &QTcpSocket::disconnected, this, [this] { finish(); });
        connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
            if (socket_->state() == QAbstractSocket::UnconnectedState)
                finish();
        });
    }

    // Starts the clock and reads what has come already (once the server counts the connection).
    void start() {
        // Bytes that arrived before the readyRead connection was made raise no further signal, so
        // they are read here.
        timer_.start(server_.limits_.idleMs);
        if (socket_->bytesAvailable() > 0)
            readRequests();
    }

    const QHostAddress& peer() const { return peer_; }
    // Connected, between requests, with every answer taken.
    bool idle() const { return !closing_ && !finished_ && !inRequest_ && socket_->bytesToWrite() == 0; }
    // Closes at once, without an answer (the client sent nothing that waits for one).
    void drop() {
        // Setting `closing_` first stops `readRequests`. If `abort` leads to `finish` through a
        // signal, the `finished_` guard makes this call a no-op.
        closing_ = true;
        socket_->abort();
        finish();
    }

private:
    enum class Parse { Incomplete, Done, Closed };
    static constexpr qint64 ReadAhead = 64 * 1024;
    static constexpr qint64 UnsentAnswers = 256 * 1024;

    void readRequests() {
        if (closing_)
            return void(socket_->readAll());
        // A client that sends requests but does not take the answers gets no more answers until it does.
        if (socket_->bytesToWrite() > UnsentAnswers)
            return;
        buffer_ += socket_->readAll();
        // Each pass handles one request. The request timer starts at the first buffered byte of a
        // request and is not restarted while that request stays incomplete.
        while (!closing_ && !buffer_.isEmpty() && socket_->bytesToWrite() <= UnsentAnswers) {
            if (!inRequest_) {
                inRequest_ = true;
                timer_.start(server_.limits_.requestMs);
            }
            if (parseOne() == Parse::Incomplete)
                return;
        }
        // Answers may still be unsent here, in which case `idle` is false. The server then hears
        // of the idle state later, through the bytesWritten handler calling this method again.
        if (!closing_ && !inRequest_) {
            timer_.start(server_.limits_.idleMs);
            if (idle())
                server_.connectionIdle();
        }
    }

    Parse parseOne() {
        // The request is re-parsed from the start of the buffer every time, so a partial request
        // is read again from scratch when more bytes arrive.
        HttpParse parse = parseHttpRequest(buffer_, server_.limits_);
        parse.request.remoteAddress = socket_->peerAddress();
        switch (parse.outcome) {
        case HttpParse::Outcome::Incomplete:
            return Parse::Incomplete;
        case HttpParse::Outcome::Refused:
            return refuse(parse.status, parse.reason, parse.request);
        case HttpParse::Outcome::Request:
            break;
        }
        // `inRequest_` is cleared before answering, so the next loop pass starts the request timer
        // again for whatever follows in the buffer.
        buffer_.remove(0, parse.consumed);
        inRequest_ = false;
        send(parse.request, server_.respond(parse.request), parse.keepAlive);
        return parse.keepAlive ? Parse::Done : Parse::Closed;
    }

    // Answers a request that cannot be served and closes the connection.
    Parse refuse(int status, const QByteArray& body, const HttpRequest& request) {
        // Sent with keepAlive false, so `send` closes the connection after the answer.
        send(request, HttpResponse::text(status, body), false);
        return Parse::Closed;
    }

    void send(const HttpRequest& request, const HttpResponse& response, bool keepAlive) {
        // The status line always says HTTP/1.1. A HEAD answer still carries the body's
        // Content-Length. A 200 with a 5-byte body and keep-alive starts "HTTP/1.1 200
        // OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nConnection: keep-alive\r\n".
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                          reasonPhrase(response.status) + "\r\nContent-Type: " + response.contentType +
                          "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                          (keepAlive ? "\r\nConnection: keep-alive\r\n" : "\r\nConnection: close\r\n");
        for (const auto& [name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        head += "\r\n";
        socket_->write(head);
        if (request.method != "HEAD")
            socket_->write(response.body);
        server_.logAnswer(request, response.status, request.method == "HEAD" ? 0 : response.body.size());
        if (!keepAlive)
            close();
    }

    // disconnectFromHost lets queued answers go out first. The grace timer aborts the socket if
    // the client does not take them in time.
    void close() {
        closing_ = true;
        buffer_.clear();
        timer_.start(server_.limits_.closeGraceMs);
        socket_->disconnectFromHost();
    }

    // Three cases: a closing connection whose grace has run out is cut off; a request still
    // arriving is answered 408 and closed; an idle connection is closed.
    void timedOut() {
        if (closing_)
            return socket_->abort();
        if (inRequest_) {
            HttpRequest unread;
            unread.method = unread.target = "-";
            unread.remoteAddress = socket_->peerAddress();
            return void(refuse(408, "Request timeout\r\n", unread));
        }
        close(); // idle
    }

    // Reached from disconnected, errorOccurred and `drop`, hence the guard. `deleteLater` keeps
    // the object alive while the current signal handler runs.
    void finish() {
        if (finished_)
            return;
        finished_ = true;
        timer_.stop();
        deleteLater();
        server_.connectionClosed(this);
    }

    HttpServer& server_;
    QTcpSocket* socket_;
    QHostAddress peer_;
    QTimer timer_;
    QByteArray buffer_;
    // True from the first byte of a request until it has been parsed or refused.
    bool inRequest_ = false;
    bool closing_ = false;
    bool finished_ = false;
};

HttpServer::HttpServer(Handler handler, const HttpServerLimits& limits, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), limits_(limits), listener_(new QTcpServer(this)) {
    connect(listener_, &QTcpServer::newConnection, this, [this] { acceptWaiting(); });
}

HttpServer::~HttpServer() = default;

quint16 HttpServer::listen(const QHostAddress& address, quint16 port) {
    if (!listener_->listen(address, port))
        return 0;
    return listener_->serverPort();
}

// `closeOldestIdle` calls `drop`, which reaches `connectionClosed` and so this method again.
// `accepting_` makes that inner call return at once.
void HttpServer::acceptWaiting() {
    if (accepting_)
        return;
    accepting_ = true;
    while (listener_->hasPendingConnections()) {
        // `drop` runs `finish` synchronously, so `open_` has already gone down by the time the
        // socket is taken.
        if (open_ >= limits_.maxConnections && !closeOldestIdle())
            break; // every connection is busy: the rest wait in the listen queue
        QTcpSocket* socket = listener_->nextPendingConnection();
        const QHostAddress peer = socket->peerAddress();
        // This is counted before the newcomer is added, so an address may hold at most
        // `maxConnectionsPerAddress`.
        if (connectionsFrom(peer) >= limits_.maxConnectionsPerAddress && !closeOldestIdle(peer)) {
            socket->abort(); // this address has its share, all of it busy
            delete socket;
            continue;
        }
        ++open_;
        auto* connection = new Connection(*this, socket);
        connections_.append(connection);
        connection->start();
    }
    // Newcomers are taken while there is room or an idle connection to make room.
    const bool room = open_ < limits_.maxConnections ||
                      std::any_of(connections_.begin(), connections_.end(),
                                  [](const Connection* connection) { return connection->idle(); });
    // With 256 open and none idle, the listener pauses. `connectionIdle` or `connectionClosed`
    // runs this method again later.
    paused_ = !room;
    if (paused_)
        listener_->pauseAccepting();
    else
        listener_->resumeAccepting();
    accepting_ = false;
}

void HttpServer::connectionIdle() {
    if (paused_)
        acceptWaiting();
}

int HttpServer::connectionsFrom(const QHostAddress& address) const {
    return int(std::count_if(connections_.begin(), connections_.end(),
                             [&](const Connection* connection) { return connection->peer() == address; }));
}

bool HttpServer::closeOldestIdle(const QHostAddress& address) {
    QHostAddress from = address;
    if (from.isNull()) {
        // Of the addresses with an idle connection, the one holding the most gives one up.
        QHash<QString, int> held;
        // Counts every connection per address, busy ones included. Only addresses with an idle
        // connection can be chosen, and the strict > keeps the first of those in the list on a
        // tie. For example, if A holds 3 with one idle and B holds 5 all busy, A gives one up.
        for (const Connection* connection : std::as_const(connections_))
            ++held[connection->peer().toString()];
        int most = 0;
        for (const Connection* connection : std::as_const(connections_)) {
            const int count = held.value(connection->peer().toString());
            if (connection->idle() && count > most) {
                most = count;
                from = connection->peer();
            }
        }
    }
    // `connections_` grows by appending, so the first idle match is the oldest idle connection of
    // that address.
    for (Connection* connection : std::as_const(connections_)) {
        if (connection->peer() == from && connection->idle()) {
            connection->drop();
            return true;
        }
    }
    return false;
}

void HttpServer::connectionClosed(Connection* connection) {
    connections_.removeOne(connection);
    // Each Connection reaches here once (guarded by `finished_`), so `open_` counts exactly the
    // connections in the list.
    --open_;
    acceptWaiting();
}

HttpResponse HttpServer::respond(const HttpRequest& request) const {
    // Methods other than GET and HEAD never reach the handler.
    if (request.method != "GET" && request.method != "HEAD") {
        HttpResponse response = HttpResponse::text(405, "Method not allowed\r\n");
        response.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET, HEAD")));
        return response;
    }
    return handler_(request);
}

void HttpServer::logAnswer(const HttpRequest& request, int status, qint64 bytes) const {
    if (log_)
        log_(request, status, bytes);
}
