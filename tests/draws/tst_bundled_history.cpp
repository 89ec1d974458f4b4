/*
 * Checks how the bundled draw history is read, installed and placed. drawsFromArchiveJson turns
 * archive JSON into draw records and throws an IoError naming the first damaged entry.
 * bundledHistory returns the built-in list, which installBundledHistory writes only into a home
 * with no draw file under either name. programPlaces chooses where home and data live, either
 * beside the program or under the user's data directory. setUpHome creates that home, writes the
 * history, and copies data files, renewing only those the user has left unchanged.
 */
#include "draws/bundled_history.h"
#include "draws/draw_file.h"
#include "draws/program_home.h"
#include "platform/io_error.h"
#include "support/draw_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent directories first, because the tests write into trees that do not exist yet.
// A failed open returns from this helper only, though the test is still recorded as failed.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestBundledHistory : public QObject {
    Q_OBJECT

private slots:
    void readsTheArchiveFormat();
    void refusesDamagedEntries_data();
    void refusesDamagedEntries();
    void theBundledHistory();
    void firstStartWritesTheBundledHistory();
    void anExistingDrawFileIsNeverTouched_data();
    void anExistingDrawFileIsNeverTouched();
    void anUnwritableDirectoryIsAnError();
    void anInstalledProgramKeepsHomeInTheUsersDataDirectory();
    void aProgramInItsOwnDirectoryKeepsHomeBesideItself();
};

void TestBundledHistory::readsTheArchiveFormat() {
    // Dates may lack a leading zero, and an entry may lack the Superzahl.
    const QByteArray json = R"({"data":[
        {"id":1,"date":"09.10.1955","Lottozahl":[3,12,13,16,23,41]},
        {"id":2,"date":"7.12.1991","Lottozahl":[49,1,30,2,17,8],"Superzahl":0},
        {"id":3,"date":"22.07.2026","Lottozahl":[3,5,10,14,25,49],"Superzahl":9}]})";
    const std::vector<DrawRecord> draws = drawsFromArchiveJson(json, "archive.json");
    // Compared through describedDraws, so a mismatch shows readable text. The rows give a
    // Superzahl only where the archive has one.
    QCOMPARE(describedDraws(draws),
             describedDraws(recordsFromRows({{"09.10.1955", {3, 12, 13, 16, 23, 41}},
                                             {"07.12.1991", {49, 1, 30, 2, 17, 8}, 0, 0},
                                             {"22.07.2026", {3, 5, 10, 14, 25, 49}, 0, 9}})));
    // What the archive does not hold is unknown, marked so in the record: a Superzahl 0 is a drawn 0.
    QVERIFY(draws[1].hasKnownFlags() && draws[1].knownSuperzahl() == 0);
    QVERIFY(!draws[1].knowsZusatzzahl() && !draws[1].knowsSpiel77() && !draws[1].knowsSuper6());
    // An empty data list is no error and gives no draws.
    QVERIFY(drawsFromArchiveJson(R"({"data":[]})", "archive.json").empty());
}

void TestBundledHistory::refusesDamagedEntries_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");
    // A good first entry, then `second`.
    const auto good = [](const char* second) {
        return QByteArray(R"({"data":[{"date":"01.01.2000","Lottozahl":[1,2,3,4,5,6]},)") + second + "]}";
    };
    QTest::newRow("not JSON") << QByteArray("{\"data\":[") << "Kein gültiges JSON";
    QTest::newRow("no list") << QByteArray(R"({"draws":[]})") << "\"data\"";
    QTest::newRow("five numbers") << good(R"({"date":"02.01.2000","Lottozahl":[1,2,3,4,5]})")
                                  << "Eintrag 2: es sind nicht sechs";
    QTest::newRow("number twice") << good(R"({"date":"02.01.2000","Lottozahl":[1,2,3,4,5,5]})")
                                  << "Eintrag 2: Die sechs Gewinnzahlen müssen verschieden sein.";
    QTest::newRow("number 50") << good(R"({"date":"02.01.2000","Lottozahl":[1,2,3,4,5,50]})")
                               << "Eintrag 2: Die Gewinnzahlen müssen zwischen 1 und 49";
    QTest::newRow("number as text") << good(R"({"date":"02.01.2000","Lottozahl":[1,2,3,4,5,"6"]})")
                                    << "Eintrag 2: Die Gewinnzahlen müssen zwischen 1 und 49";
    QTest::newRow("fraction") << good(R"({"date":"02.01.2000","Lottozahl":[1,2,3,4,5,6.5]})")
                              << "Eintrag 2: Die Gewinnzahlen müssen zwischen 1 und 49";
    // 1e300 is a valid JSON number but not an integer from 1 to 49, so it gets the same reason as
    // text or a fraction.
    QTest::newRow("huge number") << good(R"({"date":"02.01.2000","Lottozahl":[1,2,3,4,5,1e300]})")
                                 << "Eintrag 2: Die Gewinnzahlen müssen zwischen 1 und 49";
    QTest::newRow("Superzahl 10") << good(R"({"date":"02.01.2000","Lottozahl":[1,2,3,4,5,6],"Superzahl":10})")
                                  << "Eintrag 2: Die Superzahl muss zwischen 0 und 9";
    QTest::newRow("no date") << good(R"({"Lottozahl":[1,2,3,4,5,6]})") << "Eintrag 2: kein gültiges Datum";
    QTest::newRow("31 February") << good(R"({"date":"31.02.2000","Lottozahl":[1,2,3,4,5,6]})")
                                 << "Eintrag 2: kein gültiges Datum";
    // A real calendar day outside the years 1955 to 2100 is still refused.
    QTest::newRow("year 9177") << good(R"({"date":"22.07.9177","Lottozahl":[1,2,3,4,5,6]})")
                               << "Eintrag 2: Das Datum ist kein Tag zwischen 1955 und 2100.";
    // Dates must strictly increase, so a repeat of the first entry's date is refused like a date
    // going back. Archive::parse instead merges identical repeats.
    QTest::newRow("date twice") << good(R"({"date":"01.01.2000","Lottozahl":[1,2,3,4,5,6]})")
                                << "Eintrag 2: das Datum 01.01.2000 folgt nicht auf 01.01.2000.";
    QTest::newRow("date going back") << good(R"({"date":"31.12.1999","Lottozahl":[1,2,3,4,5,6]})")
                                     << "Eintrag 2: das Datum 31.12.1999 folgt nicht";
}

void TestBundledHistory::refusesDamagedEntries() {
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    try {
        drawsFromArchiveJson(json, "archive.json");
        QFAIL("accepted");
    } catch (const IoError& error) {
        // The IoError carries the source name given to the parser as its file name.
        QCOMPARE(error.fileName(), QString("archive.json"));
        QVERIFY2(error.reason().contains(reason), qPrintable(error.reason()));
    }
}

void TestBundledHistory::theBundledHistory() {
    const std::vector<DrawRecord> draws = bundledHistory();
    // A fixed count and both ends of the built-in list, so any change to the bundled data shows up
    // here.
    QCOMPARE(int(draws.size()), 5031);
    QCOMPARE(describedDraws({draws.front(), draws.back()}),
             describedDraws(recordsFromRows(
                 {{"09.10.1955", {3, 12, 13, 16, 23, 41}}, {"22.07.2026", {3, 5, 10, 14, 25, 49}, 0, 3}})));
    // The Superzahl begins on 07.12.1991.
    const auto firstWithSuperzahl = std::find_if(
        draws.begin(), draws.end(), [](const DrawRecord& draw) { return draw.superzahl() != 0; });
    QVERIFY(firstWithSuperzahl->date() >= QDate(1991, 12, 7));
}

void TestBundledHistory::firstStartWritesTheBundledHistory() {
    QTemporaryDir dir;
    // homeOf gives the directory as a home path with a trailing separator, as the file name
    // expected in the unwritable-home test shows. The first install writes the draw file and
    // returns true.
    QVERIFY(installBundledHistory(homeOf(dir.path())));
    QCOMPARE(readAllDraws(dir.filePath("Zahlen08.dat")), bundledHistory());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zahlen08.dat"}); // nothing left behind
    QVERIFY(!installBundledHistory(homeOf(dir.path())));                            // only once
}

void TestBundledHistory::anExistingDrawFileIsNeverTouched_data() {
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("draws");
    QTest::newRow("draw file") << "Zahlen08.dat" << 3;
    QTest::newRow("empty draw file") << "Zahlen08.dat" << 0;
    QTest::newRow("legacy draw file") << "Zahlen.dat" << 3;
}

void TestBundledHistory::anExistingDrawFileIsNeverTouched() {
    QFETCH(QString, existing);
    QFETCH(int, draws);
    QTemporaryDir dir;
    std::vector<DrawRow> rows = {{"08.04.2015", {1, 2, 3, 4, 5, 6}},
                                 {"11.04.2015", {7, 8, 9, 10, 11, 12}},
                                 {"15.04.2015", {13, 14, 15, 16, 17, 18}}};
    // Cutting the rows to zero leaves an empty draw file, which still exists and therefore still
    // blocks the install.
    rows.resize(std::size_t(draws));
    // A legacy file under the old name also blocks the install, and no new file may appear beside
    // it.
    if (existing == "Zahlen.dat")
        writeLegacyDrawFile(dir.filePath(existing), rows);
    else
        writeDrawFile(dir.filePath(existing), rows);
    const QByteArray before = fileBytes(dir.filePath(existing));
    QVERIFY(!installBundledHistory(homeOf(dir.path())));
    QCOMPARE(fileBytes(dir.filePath(existing)), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{existing});
}

void TestBundledHistory::anUnwritableDirectoryIsAnError() {
    QTemporaryDir dir;
    // The home names a directory that does not exist. installBundledHistory must throw rather than
    // return false, naming the draw file it could not write.
    const QString home = homeOf(dir.filePath("missing"));
    try {
        installBundledHistory(home);
        QFAIL("no error");
    } catch (const IoError& error) {
        QCOMPARE(error.fileName(), home + "Zahlen08.dat");
    }
}

// "<prefix>/bin" beside "<prefix>/share/quintora": Home is made in the data home and filled from the
// installed data; a second start keeps what the user changed and brings back only what is missing.
void TestBundledHistory::anInstalledProgramKeepsHomeInTheUsersDataDirectory() {
    QTemporaryDir prefix, dataHome;
    const QString data = prefix.filePath("share/quintora/");
    QVERIFY(QDir().mkpath(prefix.filePath("bin")));
    writeBytes(data + "land/bezeich.txt.en", "names");
    writeBytes(data + "Script/Lotto.qcs", "template");
    writeBytes(data + "yippee.wav", "RIFF");
    // The installed template is made read-only to check that the copy in home becomes writable for
    // its owner.
    QVERIFY(QFile::setPermissions(data + "Script/Lotto.qcs",
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    // A bin directory with share/quintora beside it marks an installed program. Home goes under
    // the data home, data stays under the prefix, and homeApart is true.
    const ProgramPlaces places = programPlaces(prefix.filePath("bin"), dataHome.path());
    const QString home = dataHome.filePath("quintora/");
    QCOMPARE(places.home, home);
    QCOMPARE(places.data, data);
    QVERIFY(places.homeApart());

    const HomeSetup first = setUpHome(places);
    QVERIFY(first.homeCreated);
    QVERIFY(first.historyWritten);
    // Copied files are named by their paths relative to the data directory.
    QCOMPARE(first.copied, QStringList({"Script/Lotto.qcs", "land/bezeich.txt.en", "yippee.wav"}));
    QCOMPARE(readAllDraws(home + "Zahlen08.dat"), bundledHistory());
    QCOMPARE(fileBytes(home + "Script/Lotto.qcs"), QByteArray("template"));
    QVERIFY(QFileInfo(home + "Script/Lotto.qcs").permissions() & QFile::WriteOwner); // the user's copy

    // An update of the program brings new data files; the user changed one copy and removed another.
    writeBytes(home + "land/bezeich.txt.en", "the user's names");
    QVERIFY(QFile::remove(home + "Script/Lotto.qcs"));
    writeBytes(data + "land/bezeich.txt.en", "names, second edition");
    writeBytes(data + "yippee.wav", "RIFF, second edition");
    // On the second run the removed copy is copied again and the unchanged copy with a changed
    // source is renewed. The copy the user changed stays, even though its source changed too.
    const HomeSetup second = setUpHome(places);
    QVERIFY(!second.homeCreated);
    QVERIFY(!second.historyWritten);
    QCOMPARE(second.copied, QStringList({"Script/Lotto.qcs"}));
    QCOMPARE(second.renewed, QStringList({"yippee.wav"}));
    QCOMPARE(fileBytes(home + "land/bezeich.txt.en"), QByteArray("the user's names"));
    QCOMPARE(fileBytes(home + "yippee.wav"), QByteArray("RIFF, second edition"));
    // With nothing new or missing, a third run copies and renews nothing.
    const HomeSetup third = setUpHome(places);
    QVERIFY(third.copied.isEmpty() && third.renewed.isEmpty());

    // A data home that cannot hold a directory is named.
    QTemporaryDir other;
    // A plain file where the data home should be makes setUpHome throw, naming the home path it
    // tried to create.
    writeBytes(other.filePath("file"), "x");
    try {
        setUpHome(programPlaces(prefix.filePath("bin"), other.filePath("file")));
        QFAIL("no error");
    } catch (const IoError& error) {
        QCOMPARE(error.fileName(), other.filePath("file/quintora/"));
    }
}

void TestBundledHistory::aProgramInItsOwnDirectoryKeepsHomeBesideItself() {
    QTemporaryDir own, dataHome;
    // A directory not laid out as bin beside share counts as the program's own, so home and data
    // are both that directory. setUpHome writes the history there but creates no home, copies
    // nothing and leaves the data home empty.
    const ProgramPlaces places = programPlaces(own.path(), dataHome.path());
    QCOMPARE(places.home, own.path() + "/");
    QCOMPARE(places.data, places.home);
    const HomeSetup setup = setUpHome(places);
    QVERIFY(!setup.homeCreated);
    QVERIFY(setup.historyWritten);
    QVERIFY(setup.copied.isEmpty());
    QVERIFY(QDir(dataHome.path()).isEmpty());
    // A directory the user cannot write (root writes everywhere, so this is seen only by a user).
    if (geteuid() != 0) {
        // Write permission is restored right after programPlaces, before any comparison can fail,
        // so the temporary directory can be removed. A home that cannot be written moves to the
        // data home, while data stays beside the program.
        QVERIFY(QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::ExeOwner));
        const ProgramPlaces readOnly = programPlaces(own.path(), dataHome.path());
        QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(readOnly.home, dataHome.filePath("quintora/"));
        QCOMPARE(readOnly.data, own.path() + "/");
    }
}

QTEST_GUILESS_MAIN(TestBundledHistory)
#include "tst_bundled_history.moc"
