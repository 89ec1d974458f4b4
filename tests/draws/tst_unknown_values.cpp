// A value nobody knows stays unknown on every path: stored, read back, shown, sent, checked and counted.
#include "check/tip_check.h"
#include "core/message_catalogue.h"
#include "draws/archive_import.h"
#include "draws/current_draw.h"
#include "draws/draw_calendar.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "draws/manual_entry.h"
#include "platform/clock.h"
#include "stats/digit_statistics.h"
#include "support/draw_fixture.h"

#include <QtTest>

namespace {

// 20.04.2013, a Saturday before the Zusatzzahl's cut-over: 3 14 19 27 33 45, Zusatzzahl 7, Superzahl 8,
// Spiel 77 1234568, Super 6 234568, each known or not as the row says.
DrawRecord drawKnowing(bool zusatzzahl, bool superzahl, bool spiel77, bool super6) {
    // Each unknown value is set as nullopt rather than 0, so the record itself carries what is
    // unknown.
    DrawRecord record;
    record.setDate(QDate(2013, 4, 20));
    record.setNumbers({3, 14, 19, 27, 33, 45});
    record.setZusatzzahl(zusatzzahl ? std::optional<int>(7) : std::nullopt);
    record.setSuperzahl(superzahl ? std::optional<int>(8) : std::nullopt);
    record.setSpiel77(spiel77 ? std::optional<std::array<int, 7>>({1, 2, 3, 4, 5, 6, 8}) : std::nullopt);
    record.setSuper6(super6 ? std::optional<std::array<int, 6>>({2, 3, 4, 5, 6, 8}) : std::nullopt);
    return record;
}

// Gathers the four known flags so that one QCOMPARE checks them all; the defaulted == lets
// QCOMPARE compare two of them.
struct Known {
    bool zusatzzahl, superzahl, spiel77, super6;
    bool operator==(const Known&) const = default;
};

Known knownOf(const DrawRecord& record) {
    return {record.knowsZusatzzahl(), record.knowsSuperzahl(), record.knowsSpiel77(), record.knowsSuper6()};
}

// Turns the numbers into the text cells that checkRow takes, and cells past the given numbers stay
// empty.
std::array<QString, 6> tip(std::initializer_list<int> numbers) {
    std::array<QString, 6> cells;
    std::size_t i = 0;
    for (const int number : numbers)
        cells[i++] = QString::number(number);
    return cells;
}

} // namespace

class TestUnknownValues : public QObject {
    Q_OBJECT

private slots:
    // Today is 01.05.2013, so the 20.04.2013 draw used by every path lies in the past.
    void init() { Clock::setToday(QDate(2013, 5, 1)); }
    void cleanup() { Clock::setToday(QDate()); }
    void everyPath_data();
    void everyPath();
    void anOldFileReadsByTheDateRules_data();
    void anOldFileReadsByTheDateRules();
    void drawDays_data();
    void drawDays();
    void aHostileArchiveAddsOnlyDrawDays();
    void aSuperzahlBeforeItExistedStaysUnknown();
};

// Six rows: all known, each value unknown on its own, and none known.
void TestUnknownValues::everyPath_data() {
    QTest::addColumn<bool>("zusatzzahl");
    QTest::addColumn<bool>("superzahl");
    QTest::addColumn<bool>("spiel77");
    QTest::addColumn<bool>("super6");
    QTest::newRow("all known") << true << true << true << true;
    QTest::newRow("Zusatzzahl unknown") << false << true << true << true;
    QTest::newRow("Superzahl unknown") << true << false << true << true;
    QTest::newRow("Spiel 77 unknown") << true << true << false << true;
    QTest::newRow("Super 6 unknown") << true << true << true << false;
    QTest::newRow("all unknown") << false << false << false << false;
}

void TestUnknownValues::everyPath() {
    QFETCH(bool, zusatzzahl);
    QFETCH(bool, superzahl);
    QFETCH(bool, spiel77);
    QFETCH(bool, super6);
    const Known known{zusatzzahl, superzahl, spiel77, super6};
    const DrawRecord record = drawKnowing(zusatzzahl, superzahl, spiel77, super6);
    QCOMPARE(knownOf(record), known);

    // The draw file: 32 bytes that keep what is known; an unknown value is 0 in its bytes.
    char bytes[DrawRecord::Size];
    // The known flags survive serialize and deserialize. Bytes 14 and 15, right after the six
    // numbers at offset 8, hold the Zusatzzahl and the Superzahl.
    record.serialize(bytes);
    const DrawRecord read = DrawRecord::deserialize(bytes);
    QCOMPARE(read, record);
    QCOMPARE(knownOf(read), known);
    QCOMPARE(int(bytes[8 + 6]), zusatzzahl ? 7 : 0);
    QCOMPARE(int(bytes[8 + 7]), superzahl ? 8 : 0);

    // What the window and the messages show: "–" for the unknown, never 0.
    const DrawTexts texts = browserDrawTexts(record);
    // S: and Z: carry the Superzahl and the Zusatzzahl, and each add-on game's digits end with its
    // last digit, 8.
    QCOMPARE(texts.drawLine.endsWith(superzahl ? " S:8" : " S:–"), true);
    QCOMPARE(texts.drawLine.contains(zusatzzahl ? " Z:7" : " Z:–"), true);
    QCOMPARE(texts.spiel77Digits.endsWith(spiel77 ? "8" : "–"), true);
    QCOMPARE(texts.super6Digits.endsWith(super6 ? "8" : "–"), true);
    // On failure the whole description is printed, showing which value came out wrong.
    const QString description = drawDescription(record);
    QVERIFY2(description.contains(zusatzzahl ? "Zusatzzahl 7" : "Zusatzzahl –") &&
                 description.contains(superzahl ? "Superzahl 8" : "Superzahl –") &&
                 description.contains(spiel77 ? "Spiel 77 1234568" : "Spiel 77 –") &&
                 description.contains(super6 ? "Super 6 234568" : "Super 6 –"),
             qPrintable(description));

    // The draw server's line and the update that reads it.
    const std::optional<ParsedResult> sent = parseResultLine(resultLine(record), record.date());
    // The server line built from the record parses back to the same known flags, and sameDraw
    // accepts it as the same draw.
    QVERIFY2(sent, qPrintable(resultLine(record)));
    QCOMPARE(knownOf(sent->record), known);
    QVERIFY(sameDraw(sent->record, record));

    // The archive's formats carry the Zusatzzahl and the Superzahl, never the add-on games.
    const QString zz = zusatzzahl ? ",\"Zusatzzahl\":7" : "", sz = superzahl ? ",\"Superzahl\":8" : "";
    // JSON puts each value under its own key in the draw object, so an unknown value is simply
    // left out.
    const QByteArray json = QString(R"({"data":[{"date":"20.04.2013","Lottozahl":[3,14,19,27,33,45]%1%2}]})")
                                .arg(zz, sz)
                                .toUtf8();
    // The tidy format has one object per value, and an unknown value gets no object. chop then
    // drops the comma after the last object before the bracket closes.
    QByteArray tidy = "[";
    for (const int number : record.numbers())
        tidy += QByteArray(R"({"id":1,"date":"20.04.2013","variable":"Lottozahl","value":)") +
                QByteArray::number(number) + "},";
    if (zusatzzahl)
        tidy += R"({"id":1,"date":"20.04.2013","variable":"Zusatzzahl","value":7},)";
    if (superzahl)
        tidy += R"({"id":1,"date":"20.04.2013","variable":"Superzahl","value":8},)";
    tidy.chop(1);
    tidy += "]";
    // In the CSV the sz column comes before zz, and an unknown value is an empty cell.
    const QByteArray csv = QByteArray("date;n1;n2;n3;n4;n5;n6;sz;zz\n20.04.2013;3;14;19;27;33;45;") +
                           (superzahl ? "8" : "") + ";" + (zusatzzahl ? "7" : "") + "\n";
    // Each of the three formats must give exactly one draw whose add-on games are unknown,
    // whatever the record knew.
    for (const QByteArray& archive : {json, tidy, csv}) {
        const Archive::Content content = Archive::parse(archive, "archive");
        QCOMPARE(int(content.draws.size()), 1);
        QCOMPARE(knownOf(content.draws.front().record), (Known{zusatzzahl, superzahl, false, false}));
    }

    // The check: a value nobody knows is never a hit, and the prize class says it was left out.
    const CurrentDraw draw = CurrentDraw::fromRecord(record, 0);
    // Ticket 1234568 ends in 8, the Superzahl, and all six numbers hit. So class 1 needs the
    // Superzahl; when it is unknown, class 2 is given with its note.
    const RowCheck six = checkRow(tip({3, 14, 19, 27, 33, 45}), draw, "1234568");
    QCOMPARE(six.result.Super, superzahl);
    QCOMPARE(six.prize.number, std::optional<int>(superzahl ? 1 : 2));
    QCOMPARE(six.prize.note, superzahl ? QString() : QString("ohne Superzahl geprüft"));
    // The tip has five of the numbers plus 7, the Zusatzzahl, and no ticket number. It gets class
    // 3 with the Zusatzzahl, otherwise class 4 and its note.
    const RowCheck fivePlusZ = checkRow(tip({3, 14, 19, 27, 33, 7}), draw, "");
    QCOMPARE(fivePlusZ.result.Zusatz, zusatzzahl);
    QCOMPARE(fivePlusZ.prize.number, std::optional<int>(zusatzzahl ? 3 : 4));
    QCOMPARE(fivePlusZ.prize.note, zusatzzahl ? QString() : QString("ohne Zusatzzahl geprüft"));
    // The ticket number matches the add-on games only where their digits are known.
    QCOMPARE(ticketLabel("1234568", draw, true, false, "Schein Nr ")->red, spiel77);
    QCOMPARE(ticketLabel("1234568", draw, false, true, "Schein Nr ")->red, super6);

    // The statistics count a draw for a game only where that game is known.
    const MessageCatalogue catalogue;
    const QDate from(2013, 1, 1), to(2013, 12, 31);
    // Here the statistic has a title only when the one record counted for that game in the 2013
    // window.
    const auto drawsCounted = [&](DigitGame game) {
        return digitStatistic(game, 7, DigitMode::HowOften, {record}, from, to, catalogue).title.has_value();
    };
    QCOMPARE(drawsCounted(DigitGame::Spiel77), spiel77);
    QCOMPARE(drawsCounted(DigitGame::Super6), super6);
    const ChartData superzahlBars =
        superzahlFrequency({record}, DrawWindow{from, to, true, true, true}, catalogue);
    // Bar 8 holds the one draw when the Superzahl is known, and bar 0 stays empty, so an unknown
    // Superzahl is not counted as 0.
    QCOMPARE(superzahlBars.points[8].value, superzahl ? 1.0 : 0.0);
    QCOMPARE(superzahlBars.points[0].value, 0.0);
}

// Each row gives raw stored values, and shown is what the date rules make of them in a file
// without flags. On 20.04.2013 a Superzahl 0 is a drawn 0, but all-zero Super 6 digits are
// unknown. After the cut-over, on 04.05.2013, the Zusatzzahl is unknown, and on 30.11.1991 the
// Superzahl is unknown.
void TestUnknownValues::anOldFileReadsByTheDateRules_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("zusatzzahl");
    QTest::addColumn<int>("superzahl");
    QTest::addColumn<QString>("spiel77");
    QTest::addColumn<QString>("super6");
    QTest::addColumn<QString>("shown"); // the draw's description after its numbers
    QTest::newRow("everything") << "20.04.2013" << 7 << 0 << "0000001"
                                << "000000"
                                << "Zusatzzahl 7, Superzahl 0, Spiel 77 0000001, Super 6 –";
    QTest::newRow("Zusatzzahl 0") << "20.04.2013" << 0 << 3 << "0000000"
                                  << "123456"
                                  << "Zusatzzahl –, Superzahl 3, Spiel 77 –, Super 6 123456";
    QTest::newRow("after the cut-over") << "04.05.2013" << 9 << 5 << "1234567"
                                        << "123456"
                                        << "Zusatzzahl –, Superzahl 5, Spiel 77 1234567, Super 6 123456";
    QTest::newRow("before the Superzahl") << "30.11.1991" << 12 << 0 << "0000000"
                                          << "000000"
                                          << "Zusatzzahl 12, Superzahl –, Spiel 77 –, Super 6 –";
}

void TestUnknownValues::anOldFileReadsByTheDateRules() {
    QFETCH(QString, date);
    QFETCH(int, zusatzzahl);
    QFETCH(int, superzahl);
    QFETCH(QString, spiel77);
    QFETCH(QString, super6);
    QFETCH(QString, shown);
    const DrawRecord written =
        recordFromRow({date, {1, 2, 3, 4, 5, 6}, zusatzzahl, superzahl, spiel77, super6});
    char bytes[DrawRecord::Size];
    written.serialize(bytes);
    QCOMPARE(QByteArray(bytes + 29, 3), QByteArray(3, '\0')); // written as older files are
    // Filler another writer left is no set of flags.
    for (const char filler : {'\0', '\x80', '\xff'}) {
        // Only bytes 29 and 30 get the filler, while byte 31 stays 0. With any of the three
        // fillers, what is known still comes from the date rules.
        bytes[29] = filler;
        bytes[30] = filler;
        const DrawRecord read = DrawRecord::deserialize(bytes);
        QVERIFY(!read.hasKnownFlags());
        QVERIFY2(drawDescription(read).endsWith(shown), qPrintable(drawDescription(read)));
    }
    // Giving it flags keeps what the date rules said.
    DrawRecord flagged = written;
    // fixKnownFields stores what the date rules decided, so the description does not change.
    flagged.fixKnownFields();
    QVERIFY(flagged.hasKnownFlags());
    QCOMPARE(drawDescription(flagged), drawDescription(written));
}

void TestUnknownValues::drawDays_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("drawDay");
    // The rows span the Sunday draws from 1955, Saturdays from 04.09.1965 and Wednesdays from
    // 04.06.1986. They also cover holidays that were draw days off the usual weekday.
    QTest::newRow("the first draw, a Sunday") << "09.10.1955" << true;
    QTest::newRow("a Saturday in the Sunday years") << "15.10.1955" << false;
    QTest::newRow("Easter Monday 1956") << "02.04.1956" << true;
    QTest::newRow("the Tuesday after it") << "03.04.1956" << false;
    QTest::newRow("the last Sunday draw") << "29.08.1965" << true;
    QTest::newRow("the first Saturday draw") << "04.09.1965" << true;
    QTest::newRow("a Sunday in the Saturday years") << "05.09.1965" << false;
    QTest::newRow("Christmas Day 1966") << "25.12.1966" << true;
    QTest::newRow("a Wednesday before the Wednesday draws") << "28.05.1986" << false;
    QTest::newRow("the first Wednesday draw") << "04.06.1986" << true;
    QTest::newRow("a Saturday") << "25.07.2026" << true;
    QTest::newRow("a Sunday") << "26.07.2026" << false;
    QTest::newRow("a Monday") << "27.07.2026" << false;
    QTest::newRow("a Tuesday") << "28.07.2026" << false;
    QTest::newRow("a Wednesday") << "29.07.2026" << true;
    QTest::newRow("a Thursday") << "30.07.2026" << false;
    QTest::newRow("a Friday") << "31.07.2026" << false;
}

void TestUnknownValues::drawDays() {
    QFETCH(QString, date);
    QFETCH(bool, drawDay);
    // Today is moved past every 2026 row, so none of them counts as lying in the future.
    Clock::setToday(QDate(2026, 12, 13));
    const QDate day = QDate::fromString(date, "dd.MM.yyyy");
    QCOMPARE(DrawCalendar::isDrawDay(day), drawDay);
    QCOMPARE(DrawCalendar::noDrawReason(day).has_value(), !drawDay);
    // The import refuses a day without a draw and says why.
    const Archive::Content content = Archive::parse(
        QString(R"({"data":[{"date":"%1","Lottozahl":[1,2,3,4,5,6]}]})").arg(date).toUtf8(), "archive");
    // A draw day yields one draw. Any other day adds nothing, and the first refusal carries the
    // same reason the calendar gives.
    QCOMPARE(int(content.draws.size()), drawDay ? 1 : 0);
    if (!drawDay)
        QCOMPARE(content.refused.front().reason, *DrawCalendar::noDrawReason(day));
    // One reason is checked word for word: the date, its weekday and that there is no draw.
    if (date == "28.07.2026")
        QCOMPARE(content.refused.front().reason,
                 QString("28.07.2026 ist ein Dienstag: an diesem Tag gibt es keine Ziehung."));
}

// An archive of a draw on every day for 100,000 days: only the draw days up to today are taken, and
// every other day is refused with its reason.
void TestUnknownValues::aHostileArchiveAddsOnlyDrawDays() {
    // 100,000 days from 09.10.1955 reach far beyond 13.12.2026, so many draw days lie in the
    // future and are refused. drawDays counts only draw days up to today.
    Clock::setToday(QDate(2026, 12, 13));
    QByteArray json = R"({"data":[)";
    const QDate first(1955, 10, 9);
    int drawDays = 0;
    for (int i = 0; i < 100000; ++i) {
        const QDate day = first.addDays(i);
        json += R"({"date":")" + day.toString("dd.MM.yyyy").toLatin1() + R"(","Lottozahl":[1,2,3,4,5,6]},)";
        drawDays += day <= Clock::today() && DrawCalendar::isDrawDay(day) ? 1 : 0;
    }
    // chop drops the comma after the last object.
    json.chop(1);
    json += "]}";
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    // The file does not exist yet, and merge writes every accepted draw into it.
    const Archive::ImportResult result = Archive::merge(path, Archive::parse(json, "archive"));
    QCOMPARE(result.added, drawDays);
    QCOMPARE(int(result.refused.size()), 100000 - drawDays);
    const std::vector<DrawRecord> stored = readAllDraws(path);
    // Every accepted draw is in the file, and refused days make up the rest, so added plus refused
    // equals 100,000.
    QCOMPARE(int(stored.size()), drawDays);
    QVERIFY(std::all_of(stored.begin(), stored.end(),
                        [](const DrawRecord& record) { return DrawCalendar::isDrawDay(record.date()); }));
    // The summary states the refusal count followed by abgelehnt.
    QVERIFY(Archive::summary(result, 3).contains(QString("%1 abgelehnt").arg(100000 - drawDays)));
}

// A table's Superzahl before 07.12.1991 (often 0) names no draw's value: the draw is taken, its Superzahl
// unknown; from then on a 0 is a drawn 0.
void TestUnknownValues::aSuperzahlBeforeItExistedStaysUnknown() {
    // Both rows have Superzahl 0, and the first, before 07.12.1991, is still taken rather than
    // refused.
    const Archive::Content content = Archive::parse(
        "date;n1;n2;n3;n4;n5;n6;sz\n30.11.1991;1;2;3;4;5;6;0\n07.12.1991;1;2;3;4;5;6;0\n", "archive");
    QVERIFY(content.refused.empty());
    QCOMPARE(int(content.draws.size()), 2);
    // knownSuperzahl is empty for the first draw and 0 for the second.
    QCOMPARE(content.draws[0].record.knownSuperzahl(), std::optional<int>());
    QCOMPARE(content.draws[1].record.knownSuperzahl(), std::optional<int>(0));
}

QTEST_GUILESS_MAIN(TestUnknownValues)
#include "tst_unknown_values.moc"
