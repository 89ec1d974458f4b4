#pragma once

#include "handover/ticket_number.h"
#include "platform/http_client.h"
#include "tips/tip_files.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The hand-over to the portal: a link into its shopping cart that carries the tips, the draw days,
// the add-on games and the ticket number. Its first part (the base link) comes from the product's web
// server; the parameter tail is encoded so that it stays inside the cart address the base link ends in.
namespace PortalLink {

inline const QString PortalAddress = QStringLiteral("https://www.lottohelden.de");
// The built-in base link for an error answer: a partner redirect whose destination ("diurl") is the
// portal's cart path, itself percent-encoded, up to the "?" of its query.
inline const QString BuiltInBaseLink =
    QStringLiteral("https://partner.quintora.de/click?partner=quintora&medium=programm&diurl="
                   "https%3A%2F%2Fwww.lottohelden.de%2Flotto%2Fin-den-warenkorb-legen%3F");
constexpr int MaximumLength = 2048;

// Why `address` (the product server, a base link) is no address a hand-over may use: only an http: or
// https: address with a host is one. Empty when it is.
QString addressRefusal(const QString& address);

// "<server>/lotto/lotto.asp?Spiel=Ruzoz&Wo=Lottohelden&Tipps=<tips>".
QUrl baseRequest(const QString& server, int tips);

struct Ticket : TicketNumber::Choice {
    QString losNr;
};

// The encoded tail: tag_teilnahme, the add-on games, laufzeit, is_dauerspiel, spielscheinnummer,
// dauerspiel_name, jackpotknacker, kasten1 to kasten12 (rows up to `tips`, the rest empty),
// redirect_warenkorb and jackpotknacker again. Every value is encoded for the cart address and once
// more for the base link, so nothing typed can add or change a parameter.
QString parameterTail(const Ticket& ticket, const SheetRows& rows, int tips);

// The base link from the server's answer: the body (without surrounding blanks) for a status below
// 400, the built-in one for an error answer.
QString baseLink(int status, const QString& body);

// The whole link, or nullopt with `problem` set when the base link is not an http(s) address or the
// link would be longer than 2048 characters.
std::optional<QString> link(const QString& base, const QString& tail, QString* problem);

// Asks the product server for the base link (through the proxy of `options`) and makes the whole
// link: the one way the window and the command line hand the ticket to the portal. A server that is
// no http(s) address is not asked (Refused).
struct Answer {
    enum class Outcome {
        Link,          // `text` is the link
        NoConnection,  // `text` says why no answer came
        ServerMessage, // `text` is the server's message page (HTML) in place of a base link
        Refused,       // `text` says why the link cannot be made
    };
    Outcome outcome = Outcome::NoConnection;
    QString text;
};
Answer request(HttpClient& http, const HttpClient::Options& options, const QString& server,
               const Ticket& ticket, const SheetRows& rows, int tips);

// "tipp.htm", the page that forwards the browser to the link (escaped for HTML and JavaScript).
QStringList forwardingPage(const QString& link);

} // namespace PortalLink
