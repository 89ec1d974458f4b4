/*
 * Builds the portal hand-over link in two halves and the page that opens it. request refuses a
 * server that addressRefusal rejects, then fetches from baseRequest's address. baseLink picks the
 * answered body or the built-in link, parameterTail supplies the encoded tips and games, and link
 * joins and checks the two. forwardingPage then wraps a finished link in HTML whose script and
 * anchor each carry it, escaped for their own context.
 */
#include "handover/portal_link.h"
#include "core/formats.h"
#include "platform/own_text.h"

namespace PortalLink {

namespace {

// A value inside the cart address, which itself sits encoded in the base link: encoded twice.
QString value(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(QUrl::toPercentEncoding(text))));
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// For a double-quoted JavaScript string inside an HTML script element.
QString javaScriptString(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '"':
            escaped += QStringLiteral("\\\"");
            break;
        // Writing < and > as \x3c and \x3e keeps a "</script>" inside the link from ending the
        // script element early, while the JavaScript string still yields the same characters.
        case '<':
            escaped += QStringLiteral("\\x3c");
            break;
        case '>':
            escaped += QStringLiteral("\\x3e");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QUrl baseRequest(const QString& server, int tips) {
    QString address = server;
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return QUrl(address + QStringLiteral("/lotto/lotto.asp?Spiel=Ruzoz&Wo=Lottohelden&Tipps=") +
                QString::number(tips));
}

QString parameterTail(const Ticket& ticket, const SheetRows& rows, int tips) {
    QString tail;
    // The draw days become B for both, S for Saturday and M for Wednesday. With neither day the
    // parameter is left out, and the tail starts with "%26spiel77".
    if (ticket.saturday || ticket.wednesday)
        tail +=
            QStringLiteral("tag_teilnahme%3D") + (ticket.saturday && ticket.wednesday ? QStringLiteral("B")
                                                  : ticket.saturday                   ? QStringLiteral("S")
                                                                                      : QStringLiteral("M"));
    // Separators are written already encoded once (%26, %3D) because the whole tail continues the
    // encoded cart address at the end of the base link.
    tail += QStringLiteral("%26spiel77_teilnahme%3D") + flag(ticket.spiel77);
    tail += QStringLiteral("%26super6_teilnahme%3D") + flag(ticket.super6);
    tail += QStringLiteral("%26gs_teilnahme%3D") + flag(ticket.gluecksspirale);
    tail += QStringLiteral("%26laufzeit%3D1%26is_dauerspiel%3D0");
    tail += QStringLiteral("%26spielscheinnummer%3D") + value(ticket.losNr);
    tail += QStringLiteral("%26dauerspiel_name%3D0%26jackpotknacker%3D0");
    for (int k = 1; k <= 12; ++k) {
        tail += QStringLiteral("%26kasten") + QString::number(k) + QStringLiteral("%3D");
        // Boxes above `tips` are still sent, with an empty value. rows must hold an entry for
        // every box up to `tips`, and its cells are joined by an encoded comma.
        if (k <= tips) {
            QStringList cells;
            for (const QString& cell : rows[std::size_t(k - 1)])
                cells << value(cell);
            tail += cells.join(QStringLiteral("%2C"));
        }
    }
    tail += QStringLiteral("%26redirect_warenkorb%3D1%26jackpotknacker%3D0");
    return tail;
}

QString baseLink(int status, const QString& body) {
    // Any status from 400 up falls back to the built-in link, whatever the body says. Lower
    // statuses, redirects included, use the trimmed body as the link.
    return status >= 400 ? BuiltInBaseLink : body.trimmed();
}

QString addressRefusal(const QString& address) {
    // Parsed in StrictMode, so an address that QUrl would otherwise tolerate or repair counts as
    // invalid and is refused.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
        !url.host().isEmpty())
        return {};
    return OwnText::tr("\"%1\" ist keine Internetadresse (http: oder https:).").arg(Formats::shown(address));
}

std::optional<QString> link(const QString& base, const QString& tail, QString* problem) {
    if (!addressRefusal(base).isEmpty()) {
        *problem = OwnText::tr("Der Server hat keine gültige Internetadresse für die Abgabe geliefert.");
        return std::nullopt;
    }
    const QString whole = base + tail;
    if (whole.size() > MaximumLength) {
        *problem = OwnText::tr("Der Link für die Abgabe wäre %1 Zeichen lang (höchstens %2).")
                       .arg(whole.size())
                       .arg(MaximumLength);
        return std::nullopt;
    }
    return whole;
}

QStringList forwardingPage(const QString& link) {
    const QString inScript = javaScriptString(link);
    const QString inAttribute = link.toHtmlEscaped();
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Quintora Online-Abgabe über ") + PortalAddress + QStringLiteral("</Title>"),
        QStringLiteral("<script language=\"JavaScript\">"),
        QStringLiteral("function aufruf() {"),
        QStringLiteral("window.location.href=\"") + inScript + QStringLiteral("\";}"),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body onload=aufruf()>"),
        QStringLiteral("<a href=\"") + inAttribute + QStringLiteral("\">Tipp an ") + PortalAddress +
            QStringLiteral(" übergeben. Sie können den Tipp anschließend kontrollieren und sich erst dann "
                           "anmelden.</a>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>")};
}

Answer request(HttpClient& http, const HttpClient::Options& options, const QString& server,
               const Ticket& ticket, const SheetRows& rows, int tips) {
    if (const QString refusal = addressRefusal(server); !refusal.isEmpty())
        return {Answer::Outcome::Refused, refusal};
    const HttpClient::Response response = http.get(baseRequest(server, tips), options);
    // Status 0 stands for no HTTP answer at all, and the client's reason is passed on as the text.
    if (response.status == 0)
        return {Answer::Outcome::NoConnection, response.reason};
    const QString body = QString::fromUtf8(response.body);
    // Only an error page containing "Mitteilung" is shown as the server's message. Other error
    // answers still produce a link through the built-in base link.
    if (response.status >= 400 && body.contains(QLatin1String("Mitteilung")))
        return {Answer::Outcome::ServerMessage, body};
    QString problem;
    if (const std::optional<QString> whole =
            link(baseLink(response.status, body), parameterTail(ticket, rows, tips), &problem))
        return {Answer::Outcome::Link, *whole};
    return {Answer::Outcome::Refused, problem};
}

} // namespace PortalLink
