#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QTcpServer>

// An HTTP server on 127.0.0.1 for tests: answers each request from a script, by path and query.
class ScriptedHttpServer : public QTcpServer {
public:
    struct Reply {
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        QByteArray location;      // a redirect target
        bool neverAnswer = false; // keeps the connection open and silent
        int delayMs = 0;
        bool cutShort = false;   // announces more bytes than it sends, then closes
        int dripMs = 0;          // sends the body one byte at a time, one every dripMs
        bool reset = false;      // sends half the body, then resets the connection
        QByteArray lastModified; // a Last-Modified header, e.g. "Wed, 01 Jul 2026 10:00:00 GMT"
        // Header lines sent in place of Content-Length (e.g. "Transfer-Encoding: chunked\r\n"); the body then
        // goes out exactly as given.
        QByteArray framing;

        static Reply ok(const QByteArray& body) {
            Reply reply;
            reply.body = body;
            return reply;
        }
        static Reply withStatus(int status, const QByteArray& reason, const QByteArray& body = {}) {
            Reply reply;
            reply.status = status;
            reply.reason = reason;
            reply.body = body;
            return reply;
        }
        static Reply redirect(const QByteArray& location) {
            Reply reply = withStatus(302, "Found");
            reply.location = location;
            return reply;
        }
        static Reply silent() {
            Reply reply;
            reply.neverAnswer = true;
            return reply;
        }
        static Reply delayed(const QByteArray& body, int ms) {
            Reply reply = ok(body);
            reply.delayMs = ms;
            return reply;
        }
    };

    ScriptedHttpServer();
    QString baseUrl() const;

    // The reply for requests whose "Datum" is `yyyymmdd` (or, with an empty key, any other request).
    QMap<QString, Reply> replies;
    QStringList requestedDates;   // "Datum" values in order
    QStringList requestedTargets; // path and query in order
    QStringList requestTargets() const { return requestedTargets; }
    QList<QByteArray> requestHeads;

private:
    void serve(QTcpSocket* socket);
    QHash<QTcpSocket*, QByteArray> buffers_;
};
