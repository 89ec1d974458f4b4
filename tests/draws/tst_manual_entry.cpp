/*
 * Exercises the manual-entry functions against draw files of 32-byte records that the fixture
 * writes. prefillDraw picks a draw to show, storeEnteredDraw appends, corrects or inserts one, and
 * deleteDraws removes a date, while the checks reject bad entries and digits. Each test uses its
 * own temporary directory and seeds the file with the same six stored rows. It then reads the file
 * back with readAllDraws to compare dates, numbers and file size.
 */
#include "draws/draw_file.h"
#include "draws/manual_entry.h"
#include "platform/io_error.h"
#include "support/draw_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keeps the file's order, so the list comparisons below also check that records stay sorted by
// date.
QList<QDate> datesOf(const std::vector<DrawRecord>& draws) {
    QList<QDate> dates;
    for (const DrawRecord& draw : draws)
        dates << draw.date();
    return dates;
}

// Fixes every value but the date and the six numbers: Zusatzzahl 7, Superzahl 3, Spiel 77 1234567
// and Super 6 123456, which the correction test reads back.
DrawRecord entered(const char* date, std::array<int, 6> numbers) {
    return recordFromRow({date, numbers, 7, 3, "1234567", "123456"});
}

// Six records, so a file of them is 6 × 32 = 192 bytes. The 1986 rows show which paths drop a day
// without a draw, and the 22.04.2015 pair shows which paths fold a date into one record.
const std::vector<DrawRow> stored = {
    {"28.05.1986", {1, 2, 3, 4, 5, 6}, 7, 0}, // a Wednesday before 04.06.1986
    {"04.06.1986", {2, 3, 4, 5, 6, 7}, 8, 0}, // the first Wednesday that stays
    {"18.04.2015", {3, 4, 5, 6, 7, 8}, 0, 1},   {"22.04.2015", {4, 5, 6, 7, 8, 9}, 0, 2},
    {"22.04.2015", {5, 6, 7, 8, 9, 10}, 0, 3}, // the same date twice
    {"25.04.2015", {6, 7, 8, 9, 10, 11}, 0, 4},
};

} // namespace

class TestManualEntry : public QObject {
    Q_OBJECT

private slots:
    void prefill();
    void appendAfterTheNewest();
    void correctInPlaceAndInsert();
    void deleteEveryDrawOfTheDate();
    void checks();
};

void TestManualEntry::prefill() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    // A missing file and one with no records both throw, since there is then no draw to prefill
    // from.
    QVERIFY_THROWS_EXCEPTION(IoError, prefillDraw(path, QDate(2015, 4, 22)));
    writeDrawFile(path, {});
    QVERIFY_THROWS_EXCEPTION(IoError, prefillDraw(path, QDate(2015, 4, 22)));
    writeDrawFile(path, stored);
    // Of the two 22.04.2015 rows the first, with Superzahl 2, is taken. 23.04.2015 has no row, so
    // the newest, 25.04.2015, is offered instead.
    QCOMPARE(prefillDraw(path, QDate(2015, 4, 22)).superzahl(), 2);             // the first of the date
    QCOMPARE(prefillDraw(path, QDate(2015, 4, 23)).date(), QDate(2015, 4, 25)); // else the newest
}

void TestManualEntry::appendAfterTheNewest() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, stored);
    // 29.04.2015 is later than every stored date, so the draw goes on the end: 6 + 1 records make
    // 224 bytes.
    storeEnteredDraw(path, entered("29.04.2015", {45, 3, 27, 14, 33, 19}));
    QCOMPARE(QFileInfo(path).size(), qint64(7 * 32));
    const std::vector<DrawRecord> draws = readAllDraws(path);
    // The numbers were entered unsorted and come back ascending.
    QCOMPARE(draws.back().numbers(), (std::array<int, 6>{3, 14, 19, 27, 33, 45}));
    QCOMPARE(draws.front().date(), QDate(1986, 5, 28)); // the append path removes nothing
}

void TestManualEntry::correctInPlaceAndInsert() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, stored);
    // Storing a date already in the file rewrites the whole file rather than appending.
    storeEnteredDraw(path, entered("22.04.2015", {1, 12, 23, 34, 45, 49}));
    std::vector<DrawRecord> draws = readAllDraws(path);
    // The draw of 22.04.2015 replaces both stored ones; the Wednesday of 28.05.1986 is gone.
    QCOMPARE(datesOf(draws),
             (QList<QDate>{QDate(1986, 6, 4), QDate(2015, 4, 18), QDate(2015, 4, 22), QDate(2015, 4, 25)}));
    QCOMPARE(draws[2].numbers(), (std::array<int, 6>{1, 12, 23, 34, 45, 49}));
    // The string 1234567 from entered() is kept as seven single digits.
    QCOMPARE(draws[2].spiel77(), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
    // Hidden files are listed too, so a dot-file left over from the rewrite would also fail this
    // comparison.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Zahlen08.dat"}); // no temporary file

    // 19.04.2015 falls between two stored dates and is inserted in date order, so the file grows
    // to five records.
    storeEnteredDraw(path, entered("19.04.2015", {2, 4, 6, 8, 10, 12}));
    draws = readAllDraws(path);
    QCOMPARE(datesOf(draws), (QList<QDate>{QDate(1986, 6, 4), QDate(2015, 4, 18), QDate(2015, 4, 19),
                                           QDate(2015, 4, 22), QDate(2015, 4, 25)}));
    // Correcting in place keeps the size when nothing is dropped.
    storeEnteredDraw(path, entered("18.04.2015", {9, 10, 11, 12, 13, 14}));
    // Five records of 32 bytes make 160 bytes.
    QCOMPARE(QFileInfo(path).size(), qint64(5 * 32));
    // Index 1 is 18.04.2015, just after 04.06.1986, and its smallest number is now 9.
    QCOMPARE(readAllDraws(path)[1].numbers()[0], 9);
}

void TestManualEntry::deleteEveryDrawOfTheDate() {
    QTemporaryDir dir;
    // The listing below expects the file directly in dir, so the path built from homeOf names that
    // directory.
    const QString home = homeOf(dir.path());
    const QString path = home + "Zahlen08.dat";
    writeDrawFile(path, stored);
    // Both 22.04.2015 records go, leaving 6 − 2 = 4, so this path keeps the 1986 Wednesday that
    // the correction drops.
    deleteDraws(path, QDate(2015, 4, 22));
    QCOMPARE(int(readAllDraws(path).size()), 4);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Zahlen08.dat"}); // no temporary file
    // With 25.04.2015 removed, the newest record left is 18.04.2015.
    deleteDraws(path, QDate(2015, 4, 25));
    QCOMPARE(readAllDraws(path).back().date(), QDate(2015, 4, 18));
}

void TestManualEntry::checks() {
    // A valid entry gives no problem, while a repeated number or a 0 each gives one.
    QVERIFY(!enteredDrawProblem(entered("22.04.2015", {1, 2, 3, 4, 5, 6})));
    QVERIFY(enteredDrawProblem(entered("22.04.2015", {1, 2, 3, 4, 5, 5})));
    QVERIFY(enteredDrawProblem(entered("22.04.2015", {0, 2, 3, 4, 5, 6})));
    DrawRecord digit = entered("22.04.2015", {1, 2, 3, 4, 5, 6});
    // A change to one raw byte, made past the setters, is reported as well.
    digit.setByte(12, 12);
    QVERIFY(enteredDrawProblem(digit));
    // Spaces around a single digit are accepted; two digits, an empty string or a letter give no
    // value.
    QCOMPARE(enteredDigit(" 7 "), std::optional<int>(7));
    QVERIFY(!enteredDigit("12"));
    QVERIFY(!enteredDigit(""));
    QVERIFY(!enteredDigit("x"));
}

QTEST_GUILESS_MAIN(TestManualEntry)
#include "tst_manual_entry.moc"
