/*
 * Exercises the draw file layer. It covers the 32-byte DrawRecord layout and its day count,
 * reading and appending through DrawFile and the readAllDraws and appendDraws helpers, and
 * conversion of the 16-byte legacy file. It also covers replacement through a temporary file, the
 * date window and Zusatzzahl cut-over rules, damage checks on records, and DrawStore's cached
 * decoding. Files are written into a QTemporaryDir, so each test starts from known bytes. Errors
 * are checked through IoError's message, file name and reason, and several tests list the
 * directory to prove that no temporary file survives.
 */
#include "core/formats.h"
#include "draws/draw_check.h"
#include "draws/draw_file.h"
#include "draws/draw_store.h"
#include "draws/draw_window.h"
#include "draws/legacy_conversion.h"
#include "platform/io_error.h"
#include "support/draw_fixture.h"

#include <QCryptographicHash>
#include <QFile>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>

#include <cmath>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Parses dd.MM.yyyy; text in any other shape gives an invalid QDate.
QDate day(const char* text) {
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}

// Three draws after the cut-over, all with Zusatzzahl 0; the add-on strings carry leading zeros so
// the tests can see that they survive.
const std::vector<DrawRow> threeDraws = {
    {"18.04.2015", {3, 11, 23, 30, 41, 49}, 0, 7, "1234567", "047118"},
    {"22.04.2015", {1, 2, 3, 4, 5, 6}, 0, 0, "0000001", "100000"},
    {"25.04.2015", {40, 7, 23, 1, 15, 9}, 0, 9, "9876543", "654321"},
};

} // namespace

class TestDrawFile : public QObject {
    Q_OBJECT

private slots:
    void storeDecodesOnceAndSeesEveryChange();
    void dayCountsMatchTheCalendar();
    void recordLayoutIsLittleEndianWithByteNumbering();
    void recordsRoundTripThroughTheFile();
    void readingPrimitivesAndTheirErrors();
    void twoHandlesMayBeOpenAtOnce();
    void appendCreatesAMissingFileAndWritesAtTheEnd();
    void zusatzzahlCutover_data();
    void zusatzzahlCutover();
    void readingRule_data();
    void readingRule();
    void legacyConversion();
    void legacyConversionDoesNothingWhenTheDrawFileExists();
    void legacyConversionRefusesATruncatedFile();
    void rewriteReplacesTheFile();
    void rewriteInterruptedBeforeRenameLeavesTheOriginal();
    void aHugeFileIsRefusedAndDamagedDatesShow();
    void damagedRecords_data();
    void damagedRecords();
    void datesTwiceAndOutOfOrderAreListed();
};

// Day 0 is 30.12.1899, so 04.05.2013 is day 41398, and converting back drops any fraction.
void TestDrawFile::dayCountsMatchTheCalendar() {
    QCOMPARE(dayCountFromDate(day("09.10.1955")), 20371.0);
    QCOMPARE(dayCountFromDate(day("04.05.2013")), 41398.0);
    QCOMPARE(dateFromDayCount(41398.0), day("04.05.2013"));
    QCOMPARE(dateFromDayCount(0.0), QDate(1899, 12, 30));
    // A fraction is ignored: the date is a whole day.
    QCOMPARE(dateFromDayCount(41398.75), day("04.05.2013"));
}

void TestDrawFile::recordLayoutIsLittleEndianWithByteNumbering() {
    const DrawRecord record = recordFromRow({"04.05.2013", {1, 2, 3, 4, 5, 6}, 0, 8, "0123456", "047118"});
    char raw[DrawRecord::Size];
    // Filling with 0x5A first makes any byte that serialize leaves unwritten show up instead of
    // the expected value.
    std::memset(raw, 0x5A, sizeof raw);
    record.serialize(raw);

    double date;
    // The first eight bytes hold the day count as a little-endian double, copied back bit for bit;
    // the drawn numbers, bytes 1 to 6, follow at offsets 8 to 13.
    quint64 bits = qFromLittleEndian<quint64>(raw);
    std::memcpy(&date, &bits, sizeof date);
    QCOMPARE(date, 41398.0);
    // byte k lies at offset 7 + k
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(int(raw[7 + k]), k);
    // The Zusatzzahl (byte 7) and Superzahl (byte 8) sit at offsets 14 and 15.
    QCOMPARE(int(raw[7 + 7]), 0);
    QCOMPARE(int(raw[7 + 8]), 8);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(int(raw[7 + 9 + i]), i); // Spiel 77 digits 0 1 2 3 4 5 6, leading 0 kept
    // The Super 6 digits, bytes 16 to 21, sit at offsets 23 to 28 with the leading zero kept;
    // offsets 29 to 31 close the 32-byte record.
    const int super6[] = {0, 4, 7, 1, 1, 8};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(int(raw[7 + 16 + i]), super6[i]);
    QCOMPARE(QByteArray(raw + 29, 3), QByteArray(3, '\0')); // filler written as zero

    // Deserializing must give back an equal record, and the digit accessors return the digits in
    // the order written.
    QCOMPARE(DrawRecord::deserialize(raw), record);
    QCOMPARE(record.spiel77(), (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(record.super6(), (std::array<int, 6>{0, 4, 7, 1, 1, 8}));
}

// Three records make a file of 3 × 32 = 96 bytes, and reading them back must compare equal, field
// by field, to the fixture records.
void TestDrawFile::recordsRoundTripThroughTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, threeDraws);
    QCOMPARE(QFileInfo(path).size(), qint64(3 * 32));

    const std::vector<DrawRecord> read = readAllDraws(path);
    QCOMPARE(read, recordsFromRows(threeDraws));
    // The numbers keep the order in which they were written.
    QCOMPARE(read[2].numbers(), (std::array<int, 6>{40, 7, 23, 1, 15, 9}));
}

// Opening a missing file throws an IoError whose message names the path, and readAllDraws on that
// path throws as well.
void TestDrawFile::readingPrimitivesAndTheirErrors() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");

    DrawFile missing(path);
    QVERIFY(!missing.exists());
    try {
        missing.openExisting();
        QFAIL("opening a missing draw file must fail");
    } catch (const IoError& error) {
        QVERIFY(error.message().contains(path));
        QVERIFY(error.message().contains("nicht gefunden"));
    }
    QVERIFY_THROWS_EXCEPTION(IoError, readAllDraws(path));

    writeDrawFile(path, threeDraws);
    DrawFile file(path);
    file.openExisting();
    QCOMPARE(file.recordCount(), qint64(3));
    QVERIFY(!file.atEnd());
    QCOMPARE(file.readNext().date(), day("18.04.2015"));
    // readBlock returns how many records it filled: here the remaining 2 out of room for 1000, and
    // 0 once at the end, where readNext throws instead.
    DrawRecord block[1000];
    QCOMPARE(file.readBlock(block, 1000), 2);
    QCOMPARE(block[1].date(), day("25.04.2015"));
    QVERIFY(file.atEnd());
    QCOMPARE(file.readBlock(block, 1000), 0);
    try {
        file.readNext();
        QFAIL("reading behind the end must fail");
    } catch (const IoError& error) {
        QVERIFY(error.message().contains(path));
    }

    // An empty file: nothing to read, the first read is an error.
    DrawFile empty(dir.filePath("empty.dat"));
    // A freshly created file is at its end at once.
    empty.create();
    QVERIFY(empty.atEnd());
    QVERIFY_THROWS_EXCEPTION(IoError, empty.readNext());
}

// Each DrawFile keeps its own read position: the inner handle starts at the first record while the
// outer one goes on from the second, and closing the inner one leaves the outer one reading.
void TestDrawFile::twoHandlesMayBeOpenAtOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, threeDraws);
    DrawFile outer(path);
    outer.openExisting();
    outer.readNext();
    DrawFile inner(path);
    inner.openExisting();
    QCOMPARE(inner.readNext().date(), day("18.04.2015"));
    QCOMPARE(outer.readNext().date(), day("22.04.2015"));
    inner.close();
    QCOMPARE(outer.readNext().date(), day("25.04.2015"));
}

// The first appendDraws call creates the file; the second adds its records after the existing one,
// in the given order.
void TestDrawFile::appendCreatesAMissingFileAndWritesAtTheEnd() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    const std::vector<DrawRecord> records = recordsFromRows(threeDraws);
    appendDraws(path, {records[0]});
    appendDraws(path, {records[1], records[2]});
    QCOMPARE(readAllDraws(path), records);
}

// Draws up to and including 03.05.2013 have a Zusatzzahl; from 04.05.2013 on they do not.
void TestDrawFile::zusatzzahlCutover_data() {
    QTest::addColumn<QDate>("drawDate");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1955") << day("09.10.1955") << true;
    QTest::newRow("03.05.2013") << day("03.05.2013") << true;
    QTest::newRow("04.05.2013") << day("04.05.2013") << false;
    QTest::newRow("2015") << day("25.04.2015") << false;
}

void TestDrawFile::zusatzzahlCutover() {
    QFETCH(QDate, drawDate);
    QFETCH(bool, expected);
    QCOMPARE(hasZusatzzahl(drawDate), expected);
}

// A Sunday passes with only the Saturday box, and a Friday passes only when both boxes are ticked.
// The end date is inclusive either way, while an exclusive start rejects a draw on the start date
// itself.
void TestDrawFile::readingRule_data() {
    QTest::addColumn<QDate>("drawDate");
    QTest::addColumn<bool>("weekend");
    QTest::addColumn<bool>("wednesday");
    QTest::addColumn<bool>("startInclusive");
    QTest::addColumn<bool>("expected");

    // Period 09.10.1955 .. 25.04.2015 unless the row says otherwise.
    const QDate sunday1955 = day("09.10.1955"), saturday = day("18.04.2015"), wednesday = day("22.04.2015"),
                friday = day("17.04.2015"), end = day("25.04.2015");
    QTest::newRow("1955 Sunday, only Saturday box, inclusive start")
        << sunday1955 << true << false << true << true;
    QTest::newRow("1955 Sunday on the start date, exclusive start")
        << sunday1955 << true << true << false << false;
    QTest::newRow("Saturday, only Saturday box") << saturday << true << false << true << true;
    QTest::newRow("Saturday, only Wednesday box") << saturday << false << true << true << false;
    QTest::newRow("Wednesday, only Wednesday box") << wednesday << false << true << true << true;
    QTest::newRow("Wednesday, only Saturday box") << wednesday << true << false << true << false;
    QTest::newRow("Wednesday, both boxes") << wednesday << true << true << true << true;
    QTest::newRow("Friday, both boxes") << friday << true << true << true << true;
    QTest::newRow("Friday, only Saturday box") << friday << true << false << true << false;
    QTest::newRow("Friday, only Wednesday box") << friday << false << true << true << false;
    QTest::newRow("Saturday, no box") << saturday << false << false << true << false;
    QTest::newRow("end date is inclusive") << end << true << true << false << true;
    QTest::newRow("after the end date") << end.addDays(4) << true << true << true << false;
    QTest::newRow("before the start date") << sunday1955.addDays(-7) << true << true << true << false;
}

void TestDrawFile::readingRule() {
    QFETCH(QDate, drawDate);
    QFETCH(bool, weekend);
    QFETCH(bool, wednesday);
    QFETCH(bool, startInclusive);
    QFETCH(bool, expected);
    // DrawWindow takes, in order, start, end, start inclusive, weekend box and Wednesday box.
    DrawWindow window{day("09.10.1955"), day("25.04.2015"), startInclusive, weekend, wednesday};
    QCOMPARE(window.accepts(drawDate), expected);
}

// Converting must create the 32-byte file from the 16-byte legacy records, leave the legacy bytes
// untouched and leave no temporary file in the directory.
void TestDrawFile::legacyConversion() {
    QTemporaryDir dir;
    const QString home = homeOf(dir.path());
    const std::vector<DrawRow> rows = {
        {"09.10.1955", {3, 12, 13, 16, 23, 41}, 25, 0, "1111111", "222222"},
        {"03.05.2013", {4, 8, 15, 16, 23, 42}, 7, 5, "3333333", "444444"},
        {"04.05.2013", {1, 9, 17, 25, 33, 41}, 0, 9, "5555555", "666666"},
    };
    writeLegacyDrawFile(home + "Zahlen.dat", rows);
    const QByteArray legacyBefore = fileBytes(home + "Zahlen.dat");
    QCOMPARE(legacyBefore.size(), 3 * 16);

    QVERIFY(convertLegacyDrawFile(home));

    QCOMPARE(QFileInfo(home + "Zahlen08.dat").size(), qint64(3 * 32));
    QCOMPARE(fileBytes(home + "Zahlen.dat"), legacyBefore);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Zahlen.dat", "Zahlen08.dat"})); // no temporary file
    const std::vector<DrawRecord> converted = readAllDraws(home + "Zahlen08.dat");
    const std::vector<DrawRecord> original = recordsFromRows(rows);
    QCOMPARE(converted.size(), original.size());
    // Only the day count and bytes 1 to 8 carry over. Bytes 9 to 21, the add-on digits, are zero
    // after conversion, although the rows gave digits.
    for (std::size_t i = 0; i < converted.size(); ++i) {
        QCOMPARE(converted[i].dayCount, original[i].dayCount);
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(converted[i].byte(k), original[i].byte(k));
        for (int k = 9; k <= 21; ++k)
            QCOMPARE(converted[i].byte(k), quint8(0));
    }

    // Without any draw file, nothing happens.
    QTemporaryDir empty;
    // With no legacy file, convertLegacyDrawFile returns false and creates nothing.
    QVERIFY(!convertLegacyDrawFile(homeOf(empty.path())));
    QVERIFY(!QFileInfo::exists(empty.filePath("Zahlen08.dat")));
}

// An existing draw file wins over a present legacy file: conversion returns false and the draw
// file keeps its bytes.
void TestDrawFile::legacyConversionDoesNothingWhenTheDrawFileExists() {
    QTemporaryDir dir;
    const QString home = homeOf(dir.path());
    writeLegacyDrawFile(home + "Zahlen.dat", threeDraws);
    writeDrawFile(home + "Zahlen08.dat", {threeDraws[0]});
    const QByteArray before = fileBytes(home + "Zahlen08.dat");
    QVERIFY(!convertLegacyDrawFile(home));
    QCOMPARE(fileBytes(home + "Zahlen08.dat"), before);
}

// 2 × 16 + 5 = 37 bytes ends five bytes into the third record. Conversion throws an IoError naming
// the legacy file, and no draw file appears.
void TestDrawFile::legacyConversionRefusesATruncatedFile() {
    QTemporaryDir dir;
    const QString home = homeOf(dir.path());
    writeLegacyDrawFile(home + "Zahlen.dat", threeDraws);
    QFile::resize(home + "Zahlen.dat", 2 * 16 + 5);
    try {
        convertLegacyDrawFile(home);
        QFAIL("a legacy file ending inside a record must not convert");
    } catch (const IoError& error) {
        QVERIFY(error.message().contains("Zahlen.dat"));
    }
    QVERIFY(!QFileInfo::exists(home + "Zahlen08.dat"));
}

// rewriteThroughTemporary hands each existing record and the output file to the first callback,
// then calls the second once at the end. Here the 22.04.2015 draw is dropped and a new draw is
// added last, and the result replaces the file with no temporary file left.
void TestDrawFile::rewriteReplacesTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, threeDraws);
    const DrawRecord added = recordFromRow({"29.04.2015", {5, 6, 7, 8, 9, 10}, 0, 1, "0000000", "000000"});

    rewriteThroughTemporary(
        path,
        [](const DrawRecord& record, DrawFile& out) {
            if (record.date() != QDate(2015, 4, 22))
                out.write(record);
        },
        [&](DrawFile& out) { out.write(added); });

    const std::vector<DrawRecord> original = recordsFromRows(threeDraws);
    QCOMPARE(readAllDraws(path), (std::vector<DrawRecord>{original[0], original[2], added}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Zahlen08.dat"});
}

// The copy callback throws on the third record. The error must carry the original path and the
// thrown reason, the original bytes must stay, and the temporary file must be gone.
void TestDrawFile::rewriteInterruptedBeforeRenameLeavesTheOriginal() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, threeDraws);
    const QByteArray before = fileBytes(path);

    int copied = 0;
    const auto failOnThird = [&](const DrawRecord& record, DrawFile& out) {
        if (++copied == 3)
            throw IoError(out.path(), "Datenträger voll");
        out.write(record);
    };
    try {
        rewriteThroughTemporary(path, failOnThird);
        QFAIL("the failed rewrite was reported as success");
    } catch (const IoError& error) {
        QCOMPARE(error.fileName(), path); // the file the user knows, not the temporary one
        QCOMPARE(error.reason(), QString("Datenträger voll"));
    }
    QCOMPARE(fileBytes(path), before);
    // No partly written temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Zahlen08.dat"});

    // Called with only a copy callback that writes every record, the rewrite reproduces the
    // original bytes exactly.
    rewriteThroughTemporary(path, [](const DrawRecord& record, DrawFile& out) { out.write(record); });
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Zahlen08.dat"});
}

// A file one record longer than DrawFile::ReadableRecords is refused, with a reason that names a
// limit of 100000 draws. A file of 100001 records still reads in full, so ReadableRecords lies
// above that growth limit.
void TestDrawFile::aHugeFileIsRefusedAndDamagedDatesShow() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, {});
    QVERIFY(QFile::resize(path, (DrawFile::ReadableRecords + 1) * 32)); // sparse: no disk space taken
    try {
        readAllDraws(path);
        QFAIL("read");
    } catch (const IoError& error) {
        QVERIFY2(error.reason().contains("höchstens 100000 Ziehungen"), qPrintable(error.reason()));
    }
    // Past the limit of what a file may grow to, it is still read (and so can be listed and repaired).
    QVERIFY(QFile::resize(path, qint64(100001) * 32));
    QCOMPARE(int(readAllDraws(path).size()), 100001);

    // A file that is no whole number of records is named with its size and what is expected.
    QVERIFY(QFile::resize(path, qint64(3) * 32 + 31));
    // 3 × 32 + 31 = 127 bytes; the reason must name that size and the whole-record sizes on either
    // side, 96 and 128.
    try {
        readAllDraws(path);
        QFAIL("read");
    } catch (const IoError& error) {
        QVERIFY(error.message().contains(path));
        QVERIFY2(error.reason().contains("127 Bytes groß") &&
                     error.reason().contains("erwartet: 96 oder 128 Bytes"),
                 qPrintable(error.reason()));
    }
    // Appending to it is refused as well: nothing is written after a partial record.
    QVERIFY_THROWS_EXCEPTION(IoError, appendDraws(path, recordsFromRows(threeDraws)));
    // The refused append must leave the file at its 127 bytes.
    QCOMPARE(QFileInfo(path).size(), qint64(127));

    // A record whose date is no day (NaN) is shown as damaged, never read past the weekday names.
    DrawRecord damaged;
    damaged.dayCount = std::nan("");
    QCOMPARE(Formats::drawDate(damaged.date()), QString("?? ??.??.??"));
}

// Each row starts from a sound record, sets one day count and one byte, and names a word the
// damage text must contain; an empty word means the record must pass.
void TestDrawFile::damagedRecords_data() {
    QTest::addColumn<double>("dayCount");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("reason"); // empty: not damaged
    const double valid = dayCountFromDate(QDate(2015, 4, 8));
    QTest::newRow("sound") << valid << 1 << 1 << QString();
    // Dates from 01.01.1955 to 31.12.2100 pass, while the day before and the day after fail, as do
    // NaN, infinity and 1e300.
    QTest::newRow("first day of 1955") << dayCountFromDate(QDate(1955, 1, 1)) << 1 << 1 << QString();
    QTest::newRow("last day of 2100") << dayCountFromDate(QDate(2100, 12, 31)) << 1 << 1 << QString();
    QTest::newRow("1954") << dayCountFromDate(QDate(1954, 12, 31)) << 1 << 1 << "Datum";
    QTest::newRow("2101") << dayCountFromDate(QDate(2101, 1, 1)) << 1 << 1 << "Datum";
    QTest::newRow("NaN") << std::nan("") << 1 << 1 << "Datum";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1 << 1 << "Datum";
    QTest::newRow("huge") << 1.0e300 << 1 << 1 << "Datum";
    // A drawn number of 0 or 50 fails, and setting byte 2 to 1 repeats byte 1, which fails as a
    // duplicate.
    QTest::newRow("number 0") << valid << 3 << 0 << "zwischen 1 und 49";
    QTest::newRow("number 50") << valid << 6 << 50 << "zwischen 1 und 49";
    QTest::newRow("number twice") << valid << 2 << 1 << "verschieden";
    // A Zusatzzahl of 49 passes and 50 fails; a Superzahl of 10 fails, and so does an add-on digit
    // of 10 or 255.
    QTest::newRow("Zusatzzahl 49") << valid << 7 << 49 << QString();
    QTest::newRow("Zusatzzahl 50") << valid << 7 << 50 << "Zusatzzahl";
    QTest::newRow("Superzahl 10") << valid << 8 << 10 << "Superzahl";
    QTest::newRow("Spiel 77 digit 10") << valid << 9 << 10 << "Ziffer";
    QTest::newRow("Super 6 digit 255") << valid << 21 << 255 << "Ziffer";
}

void TestDrawFile::damagedRecords() {
    QFETCH(double, dayCount);
    QFETCH(int, byte);
    QFETCH(int, value);
    QFETCH(QString, reason);
    // The base record has Zusatzzahl 0 and Superzahl 1, which pass, before the row's day count and
    // byte replace its own.
    DrawRecord record = recordsFromRows({{"08.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}}).front();
    record.dayCount = dayCount;
    record.setByte(byte, quint8(value));
    const std::optional<QString> damage = recordDamage(record);
    QCOMPARE(damage.has_value(), !reason.isEmpty());
    if (damage)
        QVERIFY2(damage->contains(reason), qPrintable(*damage));

    // The list names the record's place in the file.
    const DrawRecord sound = recordsFromRows({{"11.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}}).front();
    // Placed between two sound records, the damaged one is listed as record 2, so numbering counts
    // from 1.
    const std::vector<DamagedRecord> listed = ::damagedRecords({sound, record, sound});
    QCOMPARE(int(listed.size()), reason.isEmpty() ? 0 : 1);
    if (!listed.empty())
        QVERIFY(damagedRecordLine(listed.front()).startsWith("Datensatz 2 ("));
}

// Every record is sound on its own, so only the misplaced check lists two of them. The third
// repeats a stored day, and the fourth is dated before the 11.04.2015 draw placed earlier. The
// fifth is later than every draw before it and is not listed.
void TestDrawFile::datesTwiceAndOutOfOrderAreListed() {
    const std::vector<DrawRecord> records = recordsFromRows({{"08.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},
                                                             {"11.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},
                                                             {"11.04.2015", {7, 8, 9, 10, 11, 12}, 0, 1},
                                                             {"04.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},
                                                             {"15.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}});
    QVERIFY(::damagedRecords(records).empty()); // sound draws, only misplaced
    const std::vector<DamagedRecord> listed = damagedOrMisplacedRecords(records);
    QCOMPARE(int(listed.size()), 2);
    QCOMPARE(damagedRecordLine(listed[0]),
             QString("Datensatz 3 (Sa 11.04.15): Der Tag ist schon gespeichert."));
    QCOMPARE(damagedRecordLine(listed[1]),
             QString("Datensatz 4 (Sa 04.04.15): Die Ziehung steht nach einer späteren (11.04.2015)."));
}

// DrawStore decodes the file once and hands the same shared draws to every caller until the file
// changes.
void TestDrawFile::storeDecodesOnceAndSeesEveryChange() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path,
                  {{"04.04.2015", {1, 2, 3, 4, 5, 6}, 7, 8}, {"08.04.2015", {9, 10, 11, 12, 13, 14}, 15, 1}});
    DrawStore store;
    QSignalSpy changes(&store, &DrawStore::changed);
    store.setPath(path);
    const DrawStore::Draws first = store.draws();
    QCOMPARE(first->size(), std::size_t(2));
    QCOMPARE(store.draws(), first); // decoded once, shared by every reader
    const int afterPath = int(changes.size());

    // Rewritten from outside at once, with the same size: seen at the next look, and announced.
    writeDrawFile(path,
                  {{"04.04.2015", {1, 2, 3, 4, 5, 7}, 8, 8}, {"08.04.2015", {9, 10, 11, 12, 13, 14}, 15, 1}});
    // The file keeps its size and only the content differs, yet the next draws() call must decode
    // anew and emit changed exactly once.
    const DrawStore::Draws second = store.draws();
    QVERIFY(second != first);
    QCOMPARE(second->front().numbers()[5], 7);
    QCOMPARE(int(changes.size()), afterPath + 1);

    // A missing file is the reading error it always was; the draws come back with the file.
    QFile::remove(path);
    // With the file removed, draws() throws; once the file is written again, the next call reads
    // it.
    QVERIFY_THROWS_EXCEPTION(IoError, store.draws());
    writeDrawFile(path, {{"04.04.2015", {1, 2, 3, 4, 5, 7}, 8, 8}});
    QCOMPARE(store.draws()->size(), std::size_t(1));

    // A writer of the program says so: announced at once.
    const int before = int(changes.size());
    store.fileWritten();
    QCOMPARE(int(changes.size()), before + 1);
    QCOMPARE(store.draws()->size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestDrawFile)
#include "tst_draw_file.moc"
