// Reading the draw archive's formats and merging them into the draw file.
#include "draws/archive_import.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "draws/stale_draws.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "platform/text_file.h"
#include "support/draw_fixture.h"

#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// The same three draws in every format: 22.04.2015 without Zusatzzahl, 25.04.2015 with one.
const QByteArray perDraw = R"({"data":[
 {"id":1,"date":"18.04.2015","Lottozahl":[45,3,27,14,33,19],"Superzahl":8},
 {"id":2,"date":"22.04.2015","Lottozahl":[1,2,3,4,5,6],"Superzahl":0},
 {"id":3,"date":"25.04.2015","Lottozahl":[7,8,9,10,11,12],"Zusatzzahl":13,"Superzahl":9}]})";

// Builds the tidy JSON form: a flat array with one object per value, each repeating its draw's id
// and date and naming its variable. A negative Zusatzzahl or Superzahl leaves that object out.
QByteArray tidyOf(const std::vector<std::tuple<int, QString, QList<int>, int, int>>& draws) {
    QByteArray json = "[";
    for (const auto& [id, date, numbers, zz, sz] : draws) {
        // Appends one object followed by a comma. Date and variable are filled by a single
        // two-argument arg call, so text in the date is not scanned again for placeholders.
        const auto value = [&](const char* variable, int number) {
            json += QStringLiteral(R"({"id":%1,"date":"%2","variable":"%3","value":%4},)")
                        .arg(id)
                        .arg(date, QLatin1String(variable))
                        .arg(number)
                        .toUtf8();
        };
        for (const int number : numbers)
            value("Lottozahl", number);
        if (zz >= 0)
            value("Zusatzzahl", zz);
        if (sz >= 0)
            value("Superzahl", sz);
    }
    // Drops the comma after the last object before closing the array.
    json.chop(1);
    return json + "]";
}

// The same three draws as perDraw. The -1 entries leave out the Zusatzzahl of the first two draws,
// as perDraw does.
const QByteArray tidy = tidyOf({{1, "18.04.2015", {45, 3, 27, 14, 33, 19}, -1, 8},
                                {2, "22.04.2015", {1, 2, 3, 4, 5, 6}, -1, 0},
                                {3, "25.04.2015", {7, 8, 9, 10, 11, 12}, 13, 9}});

// Semicolon CSV with CRLF line ends, an ISO-form date in the second draw, a blank line, and an
// empty zz field for each draw without a Zusatzzahl. The sz column comes before zz.
const QByteArray csvText = "date;n1;n2;n3;n4;n5;n6;sz;zz\r\n"
                           "18.04.2015;45;3;27;14;33;19;8;\r\n"
                           "2015-04-22;1;2;3;4;5;6;0;\r\n"
                           "\r\n"
                           "25.04.2015;7;8;9;10;11;12;9;13\r\n";

// Renders each refused record as "position: reason", the form the expected lists in the data rows
// use.
QStringList refusedLines(const Archive::Content& content) {
    QStringList lines;
    for (const Archive::Refused& refused : content.refused)
        lines << QStringLiteral("%1: %2").arg(refused.position).arg(refused.reason);
    return lines;
}

} // namespace

class TestArchiveImport : public QObject {
    Q_OBJECT

private slots:
    // Every test runs with a fixed today, so the upper bound of the date range does not move. The
    // earliest refused date in the data lies one day after it. cleanup sets the clock back with an
    // invalid date.
    void init() { Clock::setToday(QDate(2015, 5, 1)); }
    void cleanup() { Clock::setToday(QDate()); }
    void everyFormatReadsTheSameDraws_data();
    void everyFormatReadsTheSameDraws();
    void refusedRecordsAreNamed_data();
    void refusedRecordsAreNamed();
    void wholeFilesRefused_data();
    void wholeFilesRefused();
    void mergeIntoAnEmptyFile();
    void mergeKeepsStoredDrawsAndInsertsInOrder();
    void aDisagreeingRecordIsRefused();
    void aFailedWriteLeavesTheOldFile();
    void theRealHistoryMinusItsLastDraws();
    void missingDrawDays_data();
    void missingDrawDays();
};

void TestArchiveImport::everyFormatReadsTheSameDraws_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("format");
    // Each row holds the same three draws in a different form, and parse must name the form it
    // recognised.
    QTest::newRow("archive JSON") << perDraw << "Archiv-JSON";
    QTest::newRow("tidy JSON") << tidy << "Tidy-JSON";
    QTest::newRow("CSV ;") << csvText << "CSV";
    // A comma-separated file with a byte order mark and without a zz column must still be
    // recognised as CSV. The test then expects the Zusatzzahl of the third draw to be unknown.
    QTest::newRow("CSV , with a byte order mark, no zz")
        << QByteArray("\xef\xbb\xbf"
                      "date,n1,n2,n3,n4,n5,n6,sz\n18.04.2015,45,3,27,14,33,19,8\n"
                      "22.04.2015,1,2,3,4,5,6,0\n25.04.2015,7,8,9,10,11,12,9\n")
        << "CSV";
}

void TestArchiveImport::everyFormatReadsTheSameDraws() {
    QFETCH(QByteArray, data);
    QFETCH(QString, format);
    // The format is judged from the bytes alone. The second argument is the source name that error
    // messages use.
    const Archive::Content content = Archive::parse(data, "archive");
    QCOMPARE(content.format, format);
    QVERIFY2(content.refused.empty(), qPrintable(refusedLines(content).join('\n')));
    QCOMPARE(int(content.draws.size()), 3);
    const DrawRecord& first = content.draws[0].record;
    QCOMPARE(first.date(), QDate(2015, 4, 18));
    QCOMPARE(first.numbers(), (std::array<int, 6>{45, 3, 27, 14, 33, 19})); // in drawing order
    QCOMPARE(first.superzahl(), 8);
    // Only the Superzahl is marked known. None of these forms carries Spiel 77 or Super 6, and the
    // first draw has no Zusatzzahl.
    QVERIFY(first.knowsSuperzahl() && !first.knowsZusatzzahl() && !first.knowsSpiel77() &&
            !first.knowsSuper6());
    QCOMPARE(content.draws[1].record.date(), QDate(2015, 4, 22));
    // A Superzahl of 0 is a drawn value here, so it must also be marked known.
    QCOMPARE(content.draws[1].record.superzahl(), 0);
    QVERIFY(content.draws[1].record.knowsSuperzahl());
    // Both JSON forms carry the third draw's Zusatzzahl. A CSV carries it only when its header has
    // a zz column, as the semicolon file does and the comma file does not.
    const bool zusatzzahl = !format.startsWith("CSV") || data.contains("zz");
    QCOMPARE(content.draws[2].record.zusatzzahl(), zusatzzahl ? 13 : 0);
    // An unknown Zusatzzahl reads as 0, so only the known mask tells it apart from a drawn value.
    QCOMPARE((content.draws[2].record.known & quint8(DrawRecord::Field::Zusatzzahl)) != 0, zusatzzahl);
}

void TestArchiveImport::refusedRecordsAreNamed_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<int>("kept");
    // Positions here are places in the data list, which match the ids. When a date repeats with
    // different numbers, both entries are refused, and each message names both places. A repeat
    // with the same six numbers in any order, or one that only leaves out the Superzahl, is merged
    // into a single draw and not refused.
    QTest::newRow("archive JSON")
        << QByteArray(R"({"data":[
 {"id":1,"Lottozahl":[1,2,3,4,5,6]},
 {"id":2,"date":"31.02.2015","Lottozahl":[1,2,3,4,5,6]},
 {"id":3,"date":"01.05.1950","Lottozahl":[1,2,3,4,5,6]},
 {"id":4,"date":"03.01.2015","Lottozahl":[1,2,3,4,5,50]},
 {"id":5,"date":"10.01.2015","Lottozahl":[1,2,3,4,5,5]},
 {"id":6,"date":"17.01.2015","Lottozahl":[1,2,3,4,5]},
 {"id":7,"date":"24.01.2015","Lottozahl":[1,2,3,4,5,6],"Superzahl":10},
 {"id":8,"date":"07.01.2015","Lottozahl":[1,2,3,4,5,6]},
 {"id":9,"date":"07.01.2015","Lottozahl":[1,2,3,4,5,7]},
 {"id":10,"date":"31.01.2015","Lottozahl":[1,2,3,4,5,6],"Zusatzzahl":6},
 {"id":11,"date":"14.01.2015","Lottozahl":[1,2,3,4,5,6]},
 {"id":12,"date":"14.01.2015","Lottozahl":[1,2,3,4,5,6]},
 {"id":13,"date":"02.05.2015","Lottozahl":[1,2,3,4,5,6]},
 {"id":14,"date":"01.01.2015","Lottozahl":[1,2,3,4,5,6]},
 {"id":15,"date":"21.01.2015","Lottozahl":[1,2,3,4,5,6],"Superzahl":null},
 {"id":16,"date":"28.01.2015","Lottozahl":[1,2,3,4,5,6],"Superzahl":"1"},
 {"id":17,"date":"04.02.2015","Lottozahl":[1,2,3,4,5,6],"Superzahl":3},
 {"id":18,"date":"04.02.2015","Lottozahl":[6,5,4,3,2,1]},
 {"id":19,"date":"07.02.2015","Lottozahl":[1,2,3,4,5,6],"Superzahl":1.5}]})")
        << QStringList{"1: kein Datum.",
                       "2: \"31.02.2015\" ist kein Datum.",
                       "3: das Datum 01.05.1950 liegt nicht zwischen dem 09.10.1955 und heute.",
                       "4: die Gewinnzahl 50 ist keine ganze Zahl von 1 bis 49.",
                       "5: die sechs Gewinnzahlen müssen verschieden sein.",
                       "6: 5 statt sechs Gewinnzahlen.",
                       "7: die Superzahl 10 ist keine ganze Zahl von 0 bis 9.",
                       "8: das Datum 07.01.2015 steht mehrmals mit verschiedenen Zahlen (an 8, 9).",
                       "9: das Datum 07.01.2015 steht mehrmals mit verschiedenen Zahlen (an 8, 9).",
                       "10: die Zusatzzahl 6 ist auch eine Gewinnzahl.",
                       "13: das Datum 02.05.2015 liegt nicht zwischen dem 09.10.1955 und heute.",
                       "14: 01.01.2015 ist ein Donnerstag: an diesem Tag gibt es keine Ziehung.",
                       "15: die Superzahl null ist keine ganze Zahl von 0 bis 9.",
                       "16: die Superzahl \"1\" ist keine ganze Zahl von 0 bis 9.",
                       "19: die Superzahl 1.5 ist keine ganze Zahl von 0 bis 9."}
        << 2; // 14.01.2015 twice the same; 04.02.2015 once with and once without its Superzahl, in another
              // order
    QTest::newRow("tidy JSON") << QByteArray(
                                      R"([{"id":1,"date":"03.01.2015","variable":"Lottozahl","value":1},
 {"id":1,"date":"03.01.2015","variable":"Lottozahl","value":2},
 {"id":1,"date":"03.01.2015","variable":"Lottozahl","value":3},
 {"id":1,"date":"03.01.2015","variable":"Lottozahl","value":4},
 {"id":1,"date":"03.01.2015","variable":"Lottozahl","value":5},
 {"id":1,"date":"03.01.2015","variable":"Lottozahl","value":6.5},
 {"id":2,"date":"07.01.2015","variable":"Superzahl","value":1},
 {"id":2,"date":"07.01.2015","variable":"Superzahl","value":2},
 {"id":3,"date":"10.01.2015","variable":"Glueckszahl","value":2}])")
                               << QStringList{"1: die Gewinnzahl 6.5 ist keine ganze Zahl von 1 bis 49.",
                                              "7: die Superzahl steht zweimal (Eintrag 8).",
                                              "9: 0 statt sechs Gewinnzahlen."}
                               << 0;
    QTest::newRow("CSV")
        << QByteArray("date;n1;n2;n3;n4;n5;n6;sz\n"
                      "03.01.2015;1;2;3;4;5;6;1;7\n"
                      "07.01.2015;1;2;3;4;5;x;1\n"
                      ";1;2;3;4;5;6;1\n"
                      "2015-13-01;1;2;3;4;5;6;1\n"
                      "10.01.2015;1;2;3;4;5;6;\n"
                      "14.01.2015;1;2;3;4;5;6;x\n"
                      "2026-07-28;1;2;3;4;5;6;1\n")
        << QStringList{"2: 9 Felder statt 8.",
                       "3: die Gewinnzahl \"x\" ist keine ganze Zahl von 1 bis 49.",
                       "4: kein Datum.",
                       "5: \"2015-13-01\" ist kein Datum.",
                       "7: die Superzahl \"x\" ist keine ganze Zahl von 0 bis 9.",
                       "8: das Datum 28.07.2026 liegt nicht zwischen dem 09.10.1955 und heute."}
        << 1;
}

void TestArchiveImport::refusedRecordsAreNamed() {
    QFETCH(QByteArray, data);
    QFETCH(QStringList, refused);
    QFETCH(int, kept);
    // In the tidy rows a draw is reported at its first entry. The fraction in the sixth entry is
    // reported at 1, and the repeated Superzahl of the draw starting at 7 names entry 8 in its
    // text.
    const Archive::Content content = Archive::parse(data, "archive");
    QCOMPARE(refusedLines(content), refused);
    // Refused entries are dropped, and duplicates that are merged count once among the kept draws.
    QCOMPARE(int(content.draws.size()), kept);
}

void TestArchiveImport::wholeFilesRefused_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray(" \r\n") << "Die Datei ist leer.";
    // Cutting the last 40 bytes leaves JSON that does not parse. The reason gives the position
    // where parsing failed.
    QTest::newRow("truncated JSON") << perDraw.left(perDraw.size() - 40) << "Kein gültiges JSON an Stelle";
    QTest::newRow("truncated tidy JSON") << tidy.left(100) << "Kein gültiges JSON an Stelle";
    QTest::newRow("no data list") << QByteArray(R"({"draws":[]})")
                                  << "Die Liste \"data\" der Ziehungen fehlt.";
    // Data that matches none of the known forms is refused as a whole, not record by record.
    QTest::newRow("no format") << QByteArray("<html>Not found</html>") << "weder das JSON des Archivs";
    // A CSV header must name the sz column, or the file is refused even when it has no data lines.
    QTest::newRow("CSV without sz") << QByteArray("date;n1;n2;n3;n4;n5;n6\n")
                                    << "nennt die Spalte \"sz\" nicht";
    // One byte past Archive::MaximumBytes is enough, and the reason states the limit in bytes.
    QTest::newRow("over 20 MB") << QByteArray(Archive::MaximumBytes + 1, ' ')
                                << "ein Archiv hat höchstens 20971520 Bytes";
}

// Problems with the whole file are thrown as IoError and never land in refused. The expected text
// only has to appear in the reason, because some reasons go on with details.
void TestArchiveImport::wholeFilesRefused() {
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    try {
        Archive::parse(data, "archive.json");
        QFAIL("read");
    } catch (const IoError& error) {
        QVERIFY2(error.reason().startsWith(reason) || error.reason().contains(reason),
                 qPrintable(error.reason()));
        // For a plain source name the message starts with the file form and names the source.
        QVERIFY(error.message().contains("archive.json"));
        QVERIFY(error.message().startsWith("Ein-/Ausgabefehler bei der Datei"));
    }
    // Data from an address is no file: the message says where it came from, in those words.
    try {
        Archive::parse(data, "https://example.org/archive.json");
        QFAIL("read");
    } catch (const IoError& error) {
        QVERIFY2(
            error.message().startsWith("Fehler bei den Daten von \"https://example.org/archive.json\": "),
            qPrintable(error.message()));
    }
}

void TestArchiveImport::mergeIntoAnEmptyFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    // Merging into a path that has no file yet creates the file with all three draws. newest is
    // the latest date merged.
    const Archive::ImportResult result = Archive::merge(path, Archive::parse(tidy, "archive"));
    QCOMPARE(result.added, 3);
    QCOMPARE(result.kept, 0);
    QCOMPARE(result.newest, QDate(2015, 4, 25));
    const std::vector<DrawRecord> draws = readAllDraws(path);
    QCOMPARE(int(draws.size()), 3);
    QCOMPARE(draws[2].zusatzzahl(), 13);
    // summary gives the count with its plural, the newest date as weekday and short date, and the
    // count kept.
    QCOMPARE(Archive::summary(result), QString("3 neue Ziehungen bis Sa 25.04.15, 0 vorhanden."));

    // Again: nothing new, the file not written.
    const QDateTime written = QFileInfo(path).lastModified();
    // The same draws from another form add nothing and count as kept. The unchanged modification
    // time shows that an import with nothing new does not rewrite the file.
    const Archive::ImportResult again = Archive::merge(path, Archive::parse(perDraw, "archive"));
    QCOMPARE(again.added, 0);
    QCOMPARE(again.kept, 3);
    QCOMPARE(QFileInfo(path).lastModified(), written);
}

void TestArchiveImport::mergeKeepsStoredDrawsAndInsertsInOrder() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    // A stored draw with a Zusatzzahl and add-on digits the archive lacks, and an open date.
    writeDrawFile(path, {{"22.04.2015", {6, 5, 4, 3, 2, 1}, 40, 0, "1234567", "123456"}});
    // Open dates are kept in a companion file whose path openDatesPath derives from the draw
    // file's path. One open date is supplied by the archive, the other is not.
    TextFile::write(openDatesPath(path), {"18.04.2015", "29.04.2015"});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // The archive's entry for the stored date has the same six numbers in another order and no
    // Zusatzzahl. It counts as kept, not refused, and the stored record with its Zusatzzahl and
    // digits stays.
    const Archive::ImportResult result = Archive::merge(path, Archive::parse(perDraw, "archive"));
    QCOMPARE(result.added, 2);
    QCOMPARE(result.kept, 1);
    QVERIFY(result.refused.empty());
    const std::vector<DrawRecord> draws = readAllDraws(path);
    QCOMPARE(int(draws.size()), 3);
    QCOMPARE(draws[0].date(), QDate(2015, 4, 18));
    QCOMPARE(draws[2].date(), QDate(2015, 4, 25));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An earlier draw is inserted ahead of the stored one, so the stored record moves to the
    // second slot. Its bytes there must equal the whole old file, which held only that record.
    QCOMPARE(file.readAll().mid(DrawRecord::Size, DrawRecord::Size), before); // byte for byte
    // The open date that came is no longer open.
    QCOMPARE(TextFile::read(openDatesPath(path)), QStringList{"29.04.2015"});
}

void TestArchiveImport::aDisagreeingRecordIsRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    // The first stored draw differs from the archive in one number. The second stored draw has a
    // Superzahl other than the archive's 9.
    writeDrawFile(path,
                  {{"22.04.2015", {1, 2, 3, 4, 5, 7}, 0, 0}, {"25.04.2015", {7, 8, 9, 10, 11, 12}, 0, 5}});
    const std::vector<DrawRecord> before = readAllDraws(path);
    const Archive::ImportResult result = Archive::merge(path, Archive::parse(perDraw, "archive"));
    // Only the earliest archive draw is new. Both disagreeing entries are refused, and the stored
    // records stay, so none is counted as kept.
    QCOMPARE(result.added, 1);
    QCOMPARE(result.kept, 0);
    QCOMPARE(int(result.refused.size()), 2);
    // The position is the entry's place in the archive, here its second entry.
    QCOMPARE(result.refused[0].position, qint64(2));
    QVERIFY2(result.refused[0].reason.startsWith("die Gewinnzahlen weichen von der gespeicherten Ziehung ab"),
             qPrintable(result.refused[0].reason));
    // The reason quotes the stored draw, with a dash for the Zusatzzahl it does not hold.
    QVERIFY2(result.refused[1].reason.startsWith(
                 "die Angaben zur Superzahl weichen von der gespeicherten Ziehung ab "
                 "(gespeichert: Sa 25.04.15: 7 8 9 10 11 12, Zusatzzahl –, Superzahl 5,"),
             qPrintable(result.refused[1].reason));
    const std::vector<DrawRecord> after = readAllDraws(path);
    // The inserted draw shifts both stored records back one place, each unchanged.
    QCOMPARE(after[1], before[0]);
    QCOMPARE(after[2], before[1]);
    // summary puts the counts on its first line, then one line per refused entry, led by Eintrag
    // and its position.
    QVERIFY2(Archive::summary(result).startsWith("1 neue Ziehung bis Sa 25.04.15, 0 vorhanden, 2 abgelehnt.\n"
                                                 "Eintrag 2: die Gewinnzahlen weichen"),
             qPrintable(Archive::summary(result)));
}

void TestArchiveImport::aFailedWriteLeavesTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, {{"22.04.2015", {1, 2, 3, 4, 5, 6}, 0, 0}});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The new file may not grow past 40 bytes: the write fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // The old limit is saved and put back right after the merge, before any QVERIFY can return
    // early, so later tests run without the limit.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 40;
    setrlimit(RLIMIT_FSIZE, &small);
    bool failed = false;
    try {
        Archive::merge(path, Archive::parse(perDraw, "archive"));
    } catch (const IoError& error) {
        // Only an IoError that names the draw file sets failed. Any other IoError leaves it false.
        failed = error.message().contains("Zahlen08.dat");
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(failed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // Besides the unchanged bytes, no temporary file may be left beside the draw file after the
    // failed write.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zahlen08.dat"});
}

// The program's own history file without its last 50 draws takes them back from the archive's JSON.
void TestArchiveImport::theRealHistoryMinusItsLastDraws() {
    // Today moves forward so the newest draws in the history fall before it and are not refused as
    // future dates.
    Clock::setToday(QDate(2026, 12, 13));
    QFile resource(":/data/lotto-history.json");
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const Archive::Content content = Archive::parse(resource.readAll(), "lotto-history.json");
    QVERIFY(content.refused.empty());
    std::vector<DrawRecord> all;
    for (const Archive::Draw& draw : content.draws)
        all.push_back(draw.record);
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    // The file is written without the last 50 records. Merging the full parse must add exactly
    // those 50, keep every earlier one, and give back the whole list in order.
    writeDrawFileAtomically(path, std::vector<DrawRecord>(all.begin(), all.end() - 50));
    const Archive::ImportResult result = Archive::merge(path, content);
    QCOMPARE(result.added, 50);
    QCOMPARE(result.kept, int(all.size()) - 50);
    QVERIFY(readAllDraws(path) == all);
}

void TestArchiveImport::missingDrawDays_data() {
    QTest::addColumn<QDate>("newest");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("missing");
    // Each row gives the newest stored date, a UTC instant and the number of draw days that should
    // be missing by then.
    const auto utc = [](int y, int m, int d, int h, int min) {
        return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
    };
    // Summer time: Berlin is UTC+2; winter: UTC+1.
    QTest::newRow("the day after") << QDate(2026, 7, 22) << utc(2026, 7, 23, 10, 0) << 0;
    QTest::newRow("Saturday before the draw") << QDate(2026, 7, 22) << utc(2026, 7, 25, 17, 24) << 0;
    // Two minutes separate these Saturday rows, so in summer the draw counts as past between 17:24
    // and 17:26 UTC, which is 19:24 to 19:26 local time.
    QTest::newRow("Saturday after the draw") << QDate(2026, 7, 22) << utc(2026, 7, 25, 17, 26) << 1;
    QTest::newRow("Wednesday 18:24 in winter") << QDate(2026, 12, 12) << utc(2026, 12, 16, 17, 24) << 0;
    // In winter the Wednesday rows place that moment between 18:24 and 18:26 local time, 17:24 to
    // 17:26 UTC.
    QTest::newRow("Wednesday 18:26 in winter") << QDate(2026, 12, 12) << utc(2026, 12, 16, 17, 26) << 1;
    QTest::newRow("the bundled history on 13.12.2026") << QDate(2026, 7, 22) << utc(2026, 12, 13, 8, 0) << 41;
    // An invalid newest date, as from an empty file, yields no missing draw days and no notice.
    QTest::newRow("an empty file") << QDate() << utc(2026, 12, 13, 8, 0) << 0;
}

void TestArchiveImport::missingDrawDays() {
    QFETCH(QDate, newest);
    QFETCH(QDateTime, now);
    QFETCH(int, missing);
    const MissingDraws found = missingDraws(newest, now);
    QCOMPARE(found.drawDays, missing);
    // missingDrawsNotice fills %1 with the newest stored date and %2 with the count of draw days.
    // The check below ties an empty notice to a count of zero.
    const QString notice = missingDrawsNotice(
        found, "Ziehungen seit dem %1 fehlen (%2 Ziehungstage) – Aktualisieren mit Strg+A");
    if (missing == 41)
        QCOMPARE(
            notice,
            QString("Ziehungen seit dem 22.07.2026 fehlen (41 Ziehungstage) – Aktualisieren mit Strg+A"));
    QCOMPARE(notice.isEmpty(), missing == 0);
}

QTEST_GUILESS_MAIN(TestArchiveImport)
#include "tst_archive_import.moc"
