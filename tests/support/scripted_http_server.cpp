/*
 * Runs a throwaway HTTP/1.1 server on the loopback address for tests and answers each request from
 * the replies map. Bytes from each connection collect in buffers_ until the blank line that ends
 * the request head. The head, its target and its Datum query value are then recorded and a Reply
 * is picked. The Reply's flags shape the answer: silence, a delay, a drip of single bytes, a short
 * body or an abortive reset, and every answered connection is closed by the server.
 */
#include "support/scripted_http_server.h"

#include <sys/socket.h>

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

ScriptedHttpServer::ScriptedHttpServer() {
    // Port 0 lets the system pick a free port; baseUrl reads it back through serverPort().
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            // Parented to the server, so each socket lives until the server is destroyed.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString ScriptedHttpServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void ScriptedHttpServer::serve(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    // A head can arrive over several reads, and nothing is answered until its end is seen; any
    // request body after the head is dropped when the buffer is cleared.
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QByteArray head = buffer.left(headEnd);
    buffer.clear();
    requestHeads << head;
    // For "GET /x?Datum=20130501 HTTP/1.1" the second word of the first line, "/x?Datum=20130501",
    // is the target, and its Datum value is "20130501".
    const QByteArray target = head.split('\n').value(0).split(' ').value(1);
    requestedTargets << QString::fromLatin1(target);
    const QString datum =
        QUrlQuery(QUrl(QString::fromLatin1(target))).queryItemValue(QStringLiteral("Datum"));
    requestedDates << datum;
    // An unknown or absent Datum falls back to the entry under the empty key; without that entry
    // QMap::value gives a default Reply, which is 200 OK with an empty body.
    const Reply reply = replies.value(replies.contains(datum) ? datum : QString());
    if (reply.neverAnswer)
        return;
    const auto answer = [socket, reply] {
        QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
        if (!reply.location.isEmpty())
            response += "Location: " + reply.location + "\r\n";
        if (!reply.lastModified.isEmpty())
            response += "Last-Modified: " + reply.lastModified + "\r\n";
        // cutShort announces 100 bytes more than are sent: a 3-byte body gives Content-Length:
        // 103, so the client sees the connection close early.
        const qsizetype announced = reply.body.size() + (reply.cutShort ? 100 : 0);
        response += "Content-Type: text/plain\r\n";
        response += reply.framing.isEmpty() ? "Content-Length: " + QByteArray::number(announced) + "\r\n"
                                            : reply.framing;
        response += "Connection: close\r\n\r\n";
        // The headers go out at once; the shared counter survives between timer ticks, and each
        // tick sends the next byte until the whole body is out, then stops the timer and closes.
        if (reply.dripMs > 0) {
            socket->write(response);
            auto* drip = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(drip, &QTimer::timeout, socket, [socket, reply, drip, sent] {
                if (*sent >= reply.body.size()) {
                    drip->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(reply.body.mid((*sent)++, 1));
            });
            drip->start(reply.dripMs);
            return;
        }
        if (reply.reset) {
            // Only the first half of the body is sent: a 5-byte body gives 2 bytes.
            socket->write(response + reply.body.left(reply.body.size() / 2));
            socket->flush();
            // No lingering: closing now sends a reset, not an orderly end.
            const linger abortive{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
            socket->abort();
            return;
        }
        socket->write(response + reply.body);
        socket->disconnectFromHost();
    };
    // The socket is the timer's context, so the delayed answer is dropped if the socket is
    // destroyed first.
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, answer);
    else
        answer();
}
