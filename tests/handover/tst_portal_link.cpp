/*
 * Tests the PortalLink helpers that build the hand-over address. baseRequest forms the first
 * request for a tip count, and parameterTail packs the ticket and its sheet rows into one
 * percent-encoded parameter string. baseLink chooses between a server answer and BuiltInBaseLink,
 * link accepts or rejects the final address with a problem text, and forwardingPage wraps that
 * address in an HTML page. fiveRows is the shared sheet data.
 */
#include "handover/portal_link.h"

#include <QtTest>

using namespace PortalLink;

namespace {

// Each row's first number is its row number plus one, so every kasten value in a tail shows which
// row it came from: row index 2 becomes "3,11,17,28,40,49".
SheetRows fiveRows() {
    SheetRows rows;
    for (int row = 0; row < 5; ++row)
        rows[std::size_t(row)] = {QString::number(row + 1), "11", "17", "28", "40", "49"};
    return rows;
}

} // namespace

class TestPortalLink : public QObject {
    Q_OBJECT

private slots:
    void request();
    void tail();
    void daysAtTheStart_data();
    void daysAtTheStart();
    void hostileTicketNumberStaysOneValue();
    void baseLinks();
    void forwardingPageEscapes();
};

void TestPortalLink::request() {
    QCOMPARE(baseRequest("http://127.0.0.1:8049/", 12).toString(),
             QString("http://127.0.0.1:8049/lotto/lotto.asp?Spiel=Ruzoz&Wo=Lottohelden&Tipps=12"));
}

void TestPortalLink::tail() {
    Ticket ticket;
    ticket.saturday = ticket.wednesday = true;
    ticket.spiel77 = true;
    ticket.losNr = "1234567";
    // Only as many kasten entries as tips carry numbers. With 3 tips, rows 4 and 5 are left out
    // and kasten4 to kasten12 stay empty, while both days give the day code B.
    const QString tail = parameterTail(ticket, fiveRows(), 3);
    QCOMPARE(tail,
             QString("tag_teilnahme%3DB%26spiel77_teilnahme%3D1%26super6_teilnahme%3D0%26gs_teilnahme%3D0"
                     "%26laufzeit%3D1%26is_dauerspiel%3D0%26spielscheinnummer%3D1234567"
                     "%26dauerspiel_name%3D0%26jackpotknacker%3D0"
                     "%26kasten1%3D1%2C11%2C17%2C28%2C40%2C49"
                     "%26kasten2%3D2%2C11%2C17%2C28%2C40%2C49"
                     "%26kasten3%3D3%2C11%2C17%2C28%2C40%2C49"
                     "%26kasten4%3D%26kasten5%3D%26kasten6%3D%26kasten7%3D%26kasten8%3D%26kasten9%3D"
                     "%26kasten10%3D%26kasten11%3D%26kasten12%3D"
                     "%26redirect_warenkorb%3D1%26jackpotknacker%3D0"));
    // The jackpotknacker pair is written twice, once after dauerspiel_name and once at the very
    // end, so it is counted rather than matched once.
    QCOMPARE(tail.count("jackpotknacker%3D0"), 2);
    // A row within the tips that is empty: five separators and no numbers.
    QVERIFY(parameterTail(ticket, SheetRows(), 1).contains("%26kasten1%3D%2C%2C%2C%2C%2C%26kasten2%3D%26"));
}

void TestPortalLink::daysAtTheStart_data() {
    // Saturday alone gives S and Wednesday alone gives M. With neither day, the tail has no
    // tag_teilnahme pair and starts with the encoded separator.
    QTest::addColumn<bool>("saturday");
    QTest::addColumn<bool>("wednesday");
    QTest::addColumn<QString>("start");
    QTest::newRow("Mittwoch") << false << true << "tag_teilnahme%3DM%26spiel77_teilnahme%3D";
    QTest::newRow("Samstag") << true << false << "tag_teilnahme%3DS%26spiel77_teilnahme%3D";
    QTest::newRow("no day") << false << false << "%26spiel77_teilnahme%3D";
}

void TestPortalLink::daysAtTheStart() {
    QFETCH(bool, saturday);
    QFETCH(bool, wednesday);
    QFETCH(QString, start);
    Ticket ticket;
    ticket.saturday = saturday;
    ticket.wednesday = wednesday;
    QVERIFY(parameterTail(ticket, fiveRows(), 3).startsWith(start));
}

void TestPortalLink::hostileTicketNumberStaysOneValue() {
    Ticket ticket;
    ticket.losNr = "1&kasten1=7,7,7,7,7,7";
    const QString tail = parameterTail(ticket, fiveRows(), 1);
    // Decoded twice (by the partner redirect, then by the portal) it is still one value.
    QVERIFY(tail.contains("%26spielscheinnummer%3D1%2526kasten1%253D7%252C7"));
    // One decoding step gives the query the portal receives. The ticket number's & and = are
    // encoded twice in the tail, so they are still encoded after this step.
    const QString portalQuery = QUrl::fromPercentEncoding(tail.toLatin1());
    // The only real kasten1 parameter is the one from row 1. The injected one survives only as
    // %26kasten1%3D inside the spielscheinnummer value.
    QCOMPARE(portalQuery.count("&kasten1="), 1);
    QVERIFY(portalQuery.contains("&spielscheinnummer=1%26kasten1%3D7%2C7"));
}

void TestPortalLink::baseLinks() {
    // A status of 200 keeps the answer as it is, including its own encoded diurl, and only the
    // trailing CR LF is removed.
    QCOMPARE(baseLink(200, "https://partner.example/c?x=1&diurl=https%3A%2F%2Fp%2F%3F\r\n"),
             QString("https://partner.example/c?x=1&diurl=https%3A%2F%2Fp%2F%3F"));
    // Any other status, here 500, falls back to BuiltInBaseLink whatever the body says.
    QCOMPARE(baseLink(500, "Interner Fehler"), BuiltInBaseLink);
    QString problem;
    QVERIFY(link(BuiltInBaseLink, "tail", &problem));
    for (const QString& hostile :
         {QString("javascript:alert(1)"), QString("file:///etc/passwd"), QString("kein Link"), QString()}) {
        // Other schemes, plain text and the empty string all give the same problem text.
        QVERIFY2(!link(hostile, "tail", &problem), qPrintable(hostile));
        QCOMPARE(problem, QString("Der Server hat keine gültige Internetadresse für die Abgabe geliefert."));
    }
    // A base of more than 2100 characters is refused with a separate length message.
    QVERIFY(!link("https://p.example/" + QString(2100, 'a'), "tail", &problem));
    QVERIFY(problem.startsWith("Der Link für die Abgabe wäre"));
}

void TestPortalLink::forwardingPageEscapes() {
    const QStringList page = forwardingPage("https://p.example/a?b=1&c=\"x\"</script>");
    QCOMPARE(page.size(), 12);
    QCOMPARE(page[0], QString("<html>"));
    QCOMPARE(page[2], QString("<title>Quintora Online-Abgabe über https://www.lottohelden.de</Title>"));
    QCOMPARE(page[3], QString("<script language=\"JavaScript\">"));
    // Inside the script string, quotes are escaped with backslashes and < and > become \x3c and
    // \x3e, so the address cannot close the script element.
    QCOMPARE(page[5],
             QString("window.location.href=\"https://p.example/a?b=1&c=\\\"x\\\"\\x3c/script\\x3e\";}"));
    // In the href attribute the same characters become HTML entities.
    QVERIFY(page[9].startsWith(
        "<a href=\"https://p.example/a?b=1&amp;c=&quot;x&quot;&lt;/script&gt;\">Tipp an "));
    QCOMPARE(page[11], QString("</html>"));
}

QTEST_GUILESS_MAIN(TestPortalLink)
#include "tst_portal_link.moc"
