/*
 * Runs the command-line program as a child process and checks its exit code, stdout and stderr for
 * each command. The commands covered are listing and checking the draw file, writing the bundled
 * history on a first start, wrong arguments and help, checking rows, statistics, tip calculation,
 * the HTTP server with update, script templates and the portal link, adding and deleting draws,
 * importing archives, and the escaping of control characters. Exit code 0 is success, 1 is a
 * failure of the work, and 2 is a wrong command line that leaves --home untouched. runCli blocks
 * on the child; runCliServing keeps this process's event loop running so a ScriptedHttpServer
 * owned by the test can answer. rawRequest sends hand-written HTTP so requests an ordinary client
 * never sends can be tested.
 */
#include "draws/bundled_history.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "platform/http_client.h"
#include "support/draw_fixture.h"
#include "support/scripted_http_server.h"
#include "support/synthetic_history.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// Exit code and the UTF-8 text of stdout and stderr of one program run.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Sends `request` as it stands to the server on `port` and returns all it answered until it closed.
QByteArray rawRequest(quint16 port, const QByteArray& request) {
    // Sends the bytes as given, so the tests can send a POST, escape sequences or two
    // Content-Lengths.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // No connection within 5 s gives an empty answer.
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(request);
    QByteArray answer;
    // Reads until the server closes the connection or stays silent for 5 s.
    while (socket.waitForReadyRead(5000))
        answer += socket.readAll();
    return answer;
}

CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(QUINTORA_CLI), arguments);
    // Blocks for up to 60 s without running this process's event loop, so only a server in another
    // process can answer meanwhile.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// As runCli, while this process's own event loop runs (for a server in this process).
CliRun runCliServing(const QStringList& arguments) {
    QProcess process;
    // qWaitFor processes this process's events while it waits, so an in-process server can serve
    // the child; on a timeout the streams are read as they stand.
    process.start(QStringLiteral(QUINTORA_CLI), arguments);
    (void)QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

private slots:
    void printsOneObjectPerDrawInFileOrder();
    void checkListsDamagedDraws();
    void firstStartWritesTheBundledHistory();
    void wrongCommandLine();
    void helpAndVersion();
    void checkComparesRowsWithTheDrawOfTheEndDate();
    void checkErrors();
    void statsPrintsTheChartData();
    void tipsRunTheCalculation();
    void serveAndUpdateEndToEnd();
    void serverAnswersADrawStoredWhileItRuns();
    void portalLinkThroughTheServer();
    void serverHandsOutScriptTemplates();
    void addAndDeleteDraws();
    void anOverfullFileCanBeCheckedAndRepaired();
    void importAndUpdateFromTheArchive();
    void unknownValuesStayUnknown();
    void importFromAnAddressWhoseAnswerBreaksOff_data();
    void importFromAnAddressWhoseAnswerBreaksOff();
    void refusedInputSaysWhy();
    void valuesOutsideTheirRangeAreRefused_data();
    void valuesOutsideTheirRangeAreRefused();
    void controlCharactersOfArgumentsAreShownEscaped_data();
    void controlCharactersOfArgumentsAreShownEscaped();
};

void TestCli::printsOneObjectPerDrawInFileOrder() {
    QTemporaryDir dir;
    // The third draw is the oldest but is written last: the listing must keep file order, not sort
    // by date.
    writeDrawFile(
        dir.filePath("Zahlen08.dat"),
        {{"03.05.2013", {40, 7, 23, 1, 15, 9}, 33, 4, "0123456", "047118"},
         {"04.05.2013", {2, 4, 6, 8, 10, 12}, 0, 0, "9999999", "000001"},
         {"02.07.1961", {28, 15, 11, 41, 44, 7}, 0, 0}}); // no Zusatzzahl, Superzahl or digits known
    const CliRun run = runCli({"--home", dir.path(), "draws"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // Values unknown for a 1961 draw print as null.
    QCOMPARE(lines[2], QString("{\"date\":\"02.07.1961\",\"numbers\":[28,15,11,41,44,7],\"zusatzzahl\":null,"
                               "\"superzahl\":null,\"spiel77\":null,\"super6\":null}"));
    // Spiel 77 and Super 6 print as arrays of single digits.
    QCOMPARE(lines[0], QString("{\"date\":\"03.05.2013\",\"numbers\":[40,7,23,1,15,9],\"zusatzzahl\":33,"
                               "\"superzahl\":4,\"spiel77\":[0,1,2,3,4,5,6],\"super6\":[0,4,7,1,1,8]}"));
    const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    QCOMPARE(second["date"].toString(), QString("04.05.2013"));
    QVERIFY(second["zusatzzahl"].isNull()); // none after the cut-over
    // The same stored 0 that prints as null for the Zusatzzahl is a real Superzahl 0 here.
    QCOMPARE(second["superzahl"].toInt(), 0);
    QCOMPARE(second["super6"].toArray().last().toInt(), 1);
}

void TestCli::checkListsDamagedDraws() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, {{"01.05.2013", {40, 7, 23, 1, 15, 9}, 33, 4, "0123456", "047118"},
                         {"04.05.2013", {2, 4, 6, 8, 10, 12}, 0, 0, "9999999", "000001"}});
    CliRun run = runCli({"--home", dir.path(), "draws", "--check"});
    QCOMPARE(run.exitCode, 0);
    // Two clean records give exit 0 and a summary of 0 damaged as the last line of stdout.
    QVERIFY(run.out.trimmed().endsWith("2 Ziehungen, davon 0 beschädigt."));

    std::vector<DrawRecord> records = readAllDraws(path);
    // Writing 12 into byte 8 of the first record yields the Superzahl range message below.
    records[0].setByte(8, 12);
    records.push_back(records[1]);
    // An infinite day count leaves the third record without a readable date.
    records[2].dayCount = std::numeric_limits<double>::infinity();
    records.push_back(records[1]);
    records[3].setDate(QDate(2013, 5, 7)); // a Tuesday: no draw took place
    // Written through the fixture, so the program reads exactly these four records.
    writeDrawFileAtomically(path, records);
    run = runCli({"--home", dir.path(), "draws", "--check"});
    // Any damaged record makes the check exit 1.
    QCOMPARE(run.exitCode, 1);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QString("Datensatz 1 (Mi 01.05.13): Die Superzahl muss zwischen 0 und 9 liegen."));
    QCOMPARE(lines[1], QString("Datensatz 3 (?? ??.??.?"
                               "?): Das Datum ist kein Tag zwischen 1955 und 2100."));
    QCOMPARE(
        lines[2],
        QString(
            "Datensatz 4 (Di 07.05.13): 07.05.2013 ist ein Dienstag: an diesem Tag gibt es keine Ziehung."));
    // With damage found, the summary goes to stderr, while stdout keeps one line per finding.
    QVERIFY2(run.err.contains("4 Ziehungen, davon 3 beschädigt."), qPrintable(run.err));
    // Listing the draws still shows every record as stored.
    run = runCli({"--home", dir.path(), "draws"});
    QCOMPARE(run.exitCode, 0);
    // Listing is not checking: all four records are printed, and the exit code is 0.
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts).size(), 4);

    // A word that does not belong is named.
    run = runCli({"--home", dir.path(), "draws", "--check", "extra"});
    // Exit code 2 marks a wrong command line.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("\"draws --check\" erwartet keine weiteren Argumente, nicht \"extra\"."),
             qPrintable(run.err));
}

void TestCli::firstStartWritesTheBundledHistory() {
    QTemporaryDir dir;
    // Native separators are used because the message names the file the way the platform writes
    // paths.
    const QString drawFile = QDir::toNativeSeparators(dir.filePath("Zahlen08.dat"));
    // A wrong command line changes nothing, even on a first start.
    for (const QStringList& wrong :
         {QStringList{"stats", "nonsense"}, QStringList{"tips", "--frob"}, QStringList{"check", "1,2,3,4,5"},
          QStringList{"draws", "add", "x"}, QStringList{"analyse", "parameters"},
          QStringList{"tips", "--lock", "99"}, QStringList{"stats", "super6", "--position", "99"},
          QStringList{"stats", "spiel77", "--mode", "oft"},
          QStringList{"analyse", "parameters", "--seed", "1", "--lock", "0"},
          QStringList{"--frob", "x", "draws"}}) {
        // Each wrong command line exits 2 with home still empty, so the arguments are checked
        // before the bundled history is written.
        QCOMPARE(runCli(QStringList{"--home", dir.path()} + wrong).exitCode, 2);
        QVERIFY2(QDir(dir.path()).isEmpty(), qPrintable(wrong.join(' ')));
    }
    // An archive that cannot be read changes nothing either.
    QCOMPARE(runCli({"--home", dir.path(), "import", dir.filePath("missing.json")}).exitCode, 1);
    // A failed import, with exit 1, also leaves home empty.
    QVERIFY(QDir(dir.path()).isEmpty());
    // The first command that needs the draws writes the bundled history, as the window does, and says so.
    CliRun run = runCli({"--home", dir.path(), "draws"});
    QCOMPARE(run.exitCode, 0);
    // The bundled history has 5031 draws, and the written file equals bundledHistory() record for
    // record.
    QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts).size(), 5031);
    QVERIFY2(
        run.err.contains(QString("Die mitgelieferten Ziehungen wurden als \"%1\" angelegt.").arg(drawFile)),
        qPrintable(run.err));
    QCOMPARE(readAllDraws(drawFile), bundledHistory());
    // The second start finds them and says nothing of it.
    run = runCli({"--home", dir.path(), "draws"});
    QCOMPARE(run.exitCode, 0);
    // Once the file exists, the bundled draws are not mentioned.
    QVERIFY2(!run.err.contains("mitgelieferten"), qPrintable(run.err));

    // A --home that does not exist is named and not made.
    run = runCli({"--home", dir.filePath("fehlt"), "draws"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("fehlt"), qPrintable(run.err));
    // The missing directory is reported with exit 1 and is not created.
    QVERIFY(!QFileInfo::exists(dir.filePath("fehlt")));
}

void TestCli::wrongCommandLine() {
    QCOMPARE(runCli({"frobnicate"}).exitCode, 2);
    QCOMPARE(runCli({}).exitCode, 2);
    // --home with no value after it is named in the error.
    const CliRun run = runCli({"draws", "--home"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("--home"));
    // --losnr is not accepted before the command.
    QCOMPARE(runCli({"--losnr", "1", "draws"}).exitCode, 2);
    // An unknown option is named, long or short, before or after the command.
    for (const QStringList& arguments : {QStringList{"tips", "--frob"}, QStringList{"--frob", "tips"},
                                         QStringList{"stats", "-x", "frequency"}}) {
        const CliRun unknown = runCli(arguments);
        QCOMPARE(unknown.exitCode, 2);
        // The error names the unknown option, -x or --frob, wherever it stood.
        QVERIFY2(unknown.err.contains(arguments.contains("-x") ? "-x" : "--frob"), qPrintable(unknown.err));
        QVERIFY(unknown.out.isEmpty());
        // Each such error ends with a blank line and the help hint, and prints nothing on stdout.
        QVERIFY2(unknown.err.endsWith("\n\nHilfe: quintora-cli --help, quintora-cli BEFEHL --help\n"),
                 qPrintable(unknown.err));
    }
    // Without any word the whole usage.
    QVERIFY(runCli({}).err.contains("\nBefehle:\n"));
    // A switch takes no value; "analyse" needs its action.
    QCOMPARE(runCli({"search", "--first=1", "1,2,3,4,5,6"}).exitCode, 2);
    // analyse without an action names both of its actions.
    QVERIFY(runCli({"analyse"})
                .err.startsWith("\"analyse\" erwartet eine Aktion: \"analyse parameters\", "
                                "\"analyse draws\"."));
}

// --help and -h on the program and on every command: the usage on stdout, exit 0, nothing run.
void TestCli::helpAndVersion() {
    const CliRun overview = runCli({"--help"});
    QCOMPARE(overview.exitCode, 0);
    QVERIFY(overview.out.startsWith("Aufruf: quintora-cli"));
    QVERIFY(overview.err.isEmpty());
    // -h and help print the same usage as --help.
    QCOMPARE(runCli({"-h"}).out, overview.out);
    QCOMPARE(runCli({"help"}).out, overview.out);
    const QStringList commands{"draws", "update", "import", "serve", "analyse", "check",
                               "stats", "tips",   "search", "link",  "settings"};
    for (const QString& command : commands) {
        // Each command is listed in the usage on its own indented line.
        QVERIFY2(overview.out.contains("\n  " + command + " "), qPrintable(command));
        QTemporaryDir dir;
        for (const QStringList& arguments :
             {QStringList{command, "--help"}, QStringList{"-h", command}, QStringList{"help", command},
              QStringList{command, "--frob", "-h"}}) {
            // Help wins even after an unknown option, as the "--frob -h" form shows.
            const CliRun run = runCli(QStringList{"--home", dir.path()} + arguments);
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.startsWith("Aufruf:"), qPrintable(arguments.join(' ')));
            QVERIFY2(run.out.contains("quintora-cli " + command), qPrintable(run.out));
            QVERIFY(run.out.contains("--home VERZEICHNIS"));
            QVERIFY(run.err.isEmpty());
        }
        QVERIFY2(QDir(dir.path()).isEmpty(), qPrintable(command)); // help runs nothing
    }
    // A command's own options are in its help, and only there.
    const QString tips = runCli({"tips", "--help"}).out;
    QVERIFY(tips.contains("--seed N") && tips.contains("--lock R"));
    // --threshold belongs to other commands and does not appear in the help for tips.
    QVERIFY(!tips.contains("--threshold"));
    // help for an unknown command is a wrong command line.
    QCOMPARE(runCli({"help", "frobnicate"}).exitCode, 2);

    const CliRun version = runCli({"--version"});
    QCOMPARE(version.exitCode, 0);
    // --version prints the program name and a two-part number on a single line.
    QVERIFY2(QRegularExpression("^quintora-cli \\d+\\.\\d+\n$").match(version.out).hasMatch(),
             qPrintable(version.out));
}

void TestCli::checkComparesRowsWithTheDrawOfTheEndDate() {
    QTemporaryDir dir;
    writeDrawFile(dir.filePath("Zahlen08.dat"),
                  {{"27.04.2013", {1, 2, 3, 4, 5, 6}, 7, 1, "1111111", "111111"},
                   {"01.05.2013", {30, 9, 44, 17, 5, 12}, 22, 7, "9934567", "047118"},
                   {"04.05.2013", {30, 9, 44, 17, 5, 12}, 0, 7, "1234560", "234567"}});
    // --end 30.04.2013 lies between the draws of 27.04. and 01.05., and the rows are checked
    // against 01.05.2013.
    CliRun run = runCli({"--home", dir.path(), "--end", "30.04.2013", "check", "41,30,22,17,9,3",
                         "40,7,23,1,15,9", "--losnr", "1234567"});
    QCOMPARE(run.exitCode, 0);
    // Row 3, 9, 17, 22, 30, 41: 9, 17 and 30 hit, 22 is the Zusatzzahl and the ticket's last
    // digit, 7, is the Superzahl, giving 3 + Z + S, class 7. Row 1, 7, 9, 15, 23, 40 hits only 9,
    // giving 1 + S and no class.
    QCOMPARE(
        run.out.trimmed(),
        QString(
            "{\"draw\":{\"date\":\"01.05.2013\",\"numbers\":[30,9,44,17,5,12],\"zusatzzahl\":22,"
            "\"superzahl\":7},\"rows\":[{\"numbers\":[3,9,17,22,30,41],\"hits\":3,\"marks\":[0,1,1,2,1,0],"
            "\"zusatz\":true,\"super\":true,\"wins\":true,\"label\":\"3 + Z + "
            "S\",\"class\":7,\"classNote\":null},{\"numbers\":[1,7,9,15,23,40],"
            "\"hits\":1,\"marks\":[0,0,1,0,0,0],\"zusatz\":false,\"super\":true,\"wins\":false,"
            "\"label\":\"1 + S\",\"class\":null,\"classNote\":null}]}"));

    // Without --end the newest draw before today is taken; two hits and the Superzahl win after the cut-over.
    run = runCli({"--home", dir.path(), "check", "1,2,3,4,9,17", "--losnr", "0000007"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // Without --end, 04.05.2013 is taken, the newest draw in the file.
    QCOMPARE(result["draw"].toObject()["date"].toString(), QString("04.05.2013"));
    const QJsonObject row = result["rows"].toArray().first().toObject();
    QCOMPARE(row["label"].toString(), QString("2 + S"));
    QVERIFY(row["wins"].toBool());
    // Since the cut-over, 2 + S is class 9.
    QCOMPARE(row["class"].toInt(), 9);
    // Without a ticket number the Superzahl cannot count: the class without it, and a note that says so.
    run = runCli({"--home", dir.path(), "check", "1,2,3,4,9,17"});
    const QJsonObject unknown =
        QJsonDocument::fromJson(run.out.toUtf8()).object()["rows"].toArray().first().toObject();
    // Without a ticket number two hits have no class, and classNote says the Superzahl was not
    // checked.
    QVERIFY(unknown["class"].isNull());
    QCOMPARE(unknown["classNote"].toString(), QString("ohne Superzahl geprüft"));
}

void TestCli::checkErrors() {
    QTemporaryDir dir;
    // An empty draw file: no draw to check against.
    writeDrawFile(dir.filePath("Zahlen08.dat"), {});
    // An empty draw file leaves nothing to check against: exit 1 with the reason.
    const CliRun run = runCli({"--home", dir.path(), "check", "1,2,3,4,5,6"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Die Datei enthält keine Ziehung."), qPrintable(run.err));
    // No row, five numbers, a 50, a letter, a ticket number with a letter and the date 31.02. are
    // each a wrong command line.
    for (const QStringList& wrong :
         {QStringList{"check"}, QStringList{"check", "1,2,3,4,5"}, QStringList{"check", "1,2,3,4,5,50"},
          QStringList{"check", "1,2,3,4,5,x"}, QStringList{"check", "1,2,3,4,5,6", "--losnr", "12a"},
          QStringList{"--end", "31.02.2013", "check", "1,2,3,4,5,6"}})
        QCOMPARE(runCli(QStringList{"--home", dir.path()} + wrong).exitCode, 2);
}

void TestCli::statsPrintsTheChartData() {
    QTemporaryDir dir;
    writeDrawFile(dir.filePath("Zahlen08.dat"), {{"27.04.2013", {1, 2, 3, 4, 5, 6}, 7, 1},
                                                 {"01.05.2013", {30, 9, 44, 17, 5, 12}, 22, 7},
                                                 {"04.05.2013", {30, 9, 44, 17, 5, 12}, 0, 7}});
    // --end 01.05.2013 keeps 27.04. and 01.05.; the Quersumme 69 is the mean of 21 and 117.
    CliRun run = runCli({"--home", dir.path(), "--end", "01.05.2013", "stats", "frequency"});
    QCOMPARE(run.exitCode, 0);
    QJsonObject chart = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(chart["title"].toString(), QString("Zahlenverteilung     Ziehungen: 2    Quersumme: 69"));
    const QJsonArray points = chart["points"].toArray();
    QCOMPARE(points.size(), 49);
    // Index 4 is number 5, drawn in both, so its value is 2 and it is red; index 29 is number 30,
    // drawn once, and it is green.
    QCOMPARE(points[4].toObject()["value"].toInt(), 2);
    QCOMPARE(points[4].toObject()["color"].toString(), QString("red"));
    QCOMPARE(points[29].toObject()["color"].toString(), QString("green"));
    // The axis is fixed, with its maximum at the highest count, 2.
    QCOMPARE(chart["axis"].toObject()["auto"].toBool(), false);
    QCOMPARE(chart["axis"].toObject()["max"].toInt(), 2);

    // Only Wednesday draws; the start date is not counted by the overdue statistic.
    run = runCli({"--home", dir.path(), "--set", "Chekcbox16=0", "--set", "DateTimePicker2=27.04.2013",
                  "stats", "overdue"});
    chart = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(chart["points"].toArray()[0].toObject()["value"].toInt(), 2);
    QCOMPARE(chart["points"].toArray()[29].toObject()["value"].toInt(), 1);
    // Both weekday boxes off means both on: three draws, number 1 drawn in the first only.
    run = runCli(
        {"--home", dir.path(), "--set", "Chekcbox16=0", "--set", "Chekcbox17=0", "stats", "frequency"});
    chart = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // All three draws count: (21 + 117 + 117) / 3 = 85.
    QCOMPARE(chart["title"].toString(), QString("Zahlenverteilung     Ziehungen: 3    Quersumme: 85"));

    // The digit statistics with position and mode; the other kinds by their point counts.
    writeDrawFile(dir.filePath("Zahlen08.dat"),
                  {{"27.04.2013", {1, 2, 3, 4, 5, 6}, 7, 1, "1234567", "123456"},
                   {"01.05.2013", {30, 9, 44, 17, 5, 12}, 22, 7, "7654321", "654321"}});
    // Position 1 of Spiel 77 holds 1 in the first draw and 7 in the second, so digits 1 and 7 each
    // count once.
    run = runCli({"--home", dir.path(), "stats", "spiel77", "--position", "1", "--mode", "wie-oft"});
    chart = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(chart["points"].toArray()[1].toObject()["value"].toInt(), 1);
    QCOMPARE(chart["points"].toArray()[7].toObject()["value"].toInt(), 1);
    QCOMPARE(chart["points"].toArray()[7].toObject()["color"].toString(), QString("green"));
    const QList<QPair<QString, int>> kinds = {
        {"pairs", 48}, {"triples", 47}, {"quads", 49},     {"crosssums", 1},          {"primes", 7},
        {"odd", 7},    {"even", 7},     {"superzahl", 10}, {"superzahl-overdue", 10}, {"super6", 10}};
    // Each other kind runs with DateTimePicker2=28.04.2013, and only its number of points is
    // checked.
    for (const auto& [kind, points] : kinds) {
        run = runCli({"--home", dir.path(), "--set", "DateTimePicker2=28.04.2013", "stats", kind});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(run.out.toUtf8()).object()["points"].toArray().size(), points);
    }
    // A position past Super 6's digits, an unknown mode, a position for a kind without positions,
    // an unknown kind, an unknown --set key and a box value that is no number all exit 2.
    QCOMPARE(runCli({"--home", dir.path(), "stats", "super6", "--position", "8"}).exitCode, 2);
    QCOMPARE(runCli({"--home", dir.path(), "stats", "spiel77", "--mode", "oft"}).exitCode, 2);
    QCOMPARE(runCli({"--home", dir.path(), "stats", "pairs", "--position", "1"}).exitCode, 2);
    QCOMPARE(runCli({"--home", dir.path(), "stats", "nonsense"}).exitCode, 2);
    QCOMPARE(runCli({"--home", dir.path(), "--set", "Foo=1", "stats", "frequency"}).exitCode, 2);
    QCOMPARE(runCli({"--home", dir.path(), "--set", "Chekcbox16=x", "stats", "frequency"}).exitCode, 2);
}

void TestCli::tipsRunTheCalculation() {
    QTemporaryDir dir;
    // 300 synthetic draws, written record by record, give the calculation a history.
    DrawFile file(dir.filePath("Zahlen08.dat"));
    file.create();
    for (const DrawRecord& record : syntheticHistory(300))
        file.write(record);
    file.close();
    // Edit13 to Edit18 hold 40, 7, 23, 1, 15, 9, and --lock 3 keeps them as row 3.
    const QStringList common = {"--home",    dir.path(), "--seed",   "4711",      "--set",
                                "Edit13=40", "--set",    "Edit14=7", "--set",     "Edit15=23",
                                "--set",     "Edit16=1", "--set",    "Edit17=15", "--set",
                                "Edit18=9",  "--lock",   "3",        "tips"};
    const CliRun first = runCli(common);
    QCOMPARE(first.exitCode, 0);
    const QJsonObject result = QJsonDocument::fromJson(first.out.toUtf8()).object();
    const QJsonArray rows = result["rows"].toArray();
    QCOMPARE(rows.size(), 14);
    QCOMPARE(rows[2].toArray(), (QJsonArray{1, 7, 9, 15, 23, 40})); // the locked row, sorted by the check
    for (int row = 0; row < 12; ++row)
        QCOMPARE(rows[row].toArray().size(), 6);
    // Twelve rows are calculated; rows 13 and 14 stay empty.
    QVERIFY(rows[12].toArray().isEmpty() && rows[13].toArray().isEmpty());
    QCOMPARE(result["status"].toString(), QString("Tipps wurden neu berechnet"));
    QVERIFY(result["attempts"].toInt() >= 11);
    QVERIFY(result["pool"].toArray().size() >= 40);
    QCOMPARE(runCli(common).out, first.out); // the same seed gives the same tips

    // UpDown8=1 yields one calculated row, so the second row is already empty.
    const CliRun one = runCli({"--home", dir.path(), "--seed", "1", "--set", "UpDown8=1", "tips"});
    const QJsonArray oneRows = QJsonDocument::fromJson(one.out.toUtf8()).object()["rows"].toArray();
    QCOMPARE(oneRows[0].toArray().size(), 6);
    QVERIFY(oneRows[1].toArray().isEmpty());

    const CliRun none = runCli({"--home", dir.path(), "--seed", "1", "--set", "Chekcbox15=1", "--set",
                                "Chekcbox10=0", "--set", "Chekcbox14=0", "tips"});
    const QJsonObject noneResult = QJsonDocument::fromJson(none.out.toUtf8()).object();
    // With these three boxes the pool is empty, and the status asks for other parameters.
    QCOMPARE(noneResult["status"].toString(), QString("Ändern Sie die Parameter um 12 Tipps zuberechnen"));
    QVERIFY(noneResult["pool"].toArray().isEmpty());

    // Lock row 15 is out of range, and the seed must be a number.
    QCOMPARE(runCli({"--home", dir.path(), "--lock", "15", "tips"}).exitCode, 2);
    QCOMPARE(runCli({"--home", dir.path(), "--seed", "x", "tips"}).exitCode, 2);
}

void TestCli::serveAndUpdateEndToEnd() {
    // Two years of Wednesday and Saturday draws up to today in home A; home B holds only the first.
    QTemporaryDir homeA, homeB;
    // 3000 synthetic draws supply more than the roughly 209 Wednesday and Saturday draws in two
    // years; only their numbers are kept, because the dates are rewritten.
    std::vector<DrawRecord> draws = syntheticHistory(3000);
    QDate day = QDate::currentDate().addDays(-730);
    // The first date is the first Saturday on or after the day 730 days ago.
    while (day.dayOfWeek() != Qt::Saturday)
        day = day.addDays(1);
    std::vector<DrawRecord> recent;
    for (DrawRecord record : draws) {
        if (day > QDate::currentDate())
            break;
        record.setDate(day);
        recent.push_back(record);
        // Saturday + 4 is Wednesday and Wednesday + 3 is Saturday, so the dates alternate between
        // the two draw days up to today.
        day = day.addDays(day.dayOfWeek() == Qt::Saturday ? 4 : 3);
    }
    appendDraws(homeA.filePath("Zahlen08.dat"), recent);
    // Home B starts with the first draw only, so update must fetch all the others.
    appendDraws(homeB.filePath("Zahlen08.dat"), {recent.front()});

    QProcess server;
    // Port 0 lets the system choose a port; the last word of the banner is the server's URL.
    server.start(QStringLiteral(QUINTORA_CLI), {"--home", homeA.path(), "serve", "--port", "0"});
    QVERIFY(server.waitForReadyRead(10000));
    const QString banner = QString::fromUtf8(server.readLine()).trimmed();
    const QString url = banner.section(' ', -1);
    QVERIFY2(url.startsWith("http://127.0.0.1:"), qPrintable(banner));

    // runCli blocks here, which works because the server runs in its own process.
    const CliRun update = runCli({"--home", homeB.path(), "update", "--server", url});
    // Anything but GET and HEAD is refused, and logged with its own method.
    const quint16 port = quint16(url.section(':', -1).toUInt());
    const QByteArray answer =
        rawRequest(port, "POST /zahlen/lotto_neu.asp HTTP/1.0\r\nContent-Length: 0\r\n\r\n");
    // A POST is answered 405.
    QVERIFY2(answer.startsWith("HTTP/1.1 405 "), answer.constData());
    // A target with a terminal's escape sequence is logged escaped; two Content-Lengths that disagree
    // are refused.
    rawRequest(port, "GET /\x1b[2Jx HTTP/1.0\r\n\r\n");
    const QByteArray refused =
        rawRequest(port, "GET / HTTP/1.0\r\nContent-Length: 0\r\nContent-Length: 5\r\n\r\n");
    // Two Content-Length headers that disagree are answered 400.
    QVERIFY2(refused.startsWith("HTTP/1.1 400 "), refused.constData());
    // The server logs to its stderr, which is read after the server is killed.
    server.kill();
    server.waitForFinished();
    QCOMPARE(update.exitCode, 0);
    QVERIFY(update.out.contains("Ziehungen gespeichert"));
    // After the update both homes list the same draws.
    QCOMPARE(runCli({"--home", homeB.path(), "draws"}).out, runCli({"--home", homeA.path(), "draws"}).out);
    const QString serverLog = QString::fromUtf8(server.readAllStandardError());
    QVERIFY(serverLog.contains("GET /zahlen/lotto_neu.asp?Programm=VodivER&Datum="));
    QVERIFY(serverLog.contains("POST /zahlen/lotto_neu.asp 405"));
    // The ESC byte shows as \x1b in the log and never appears raw.
    QVERIFY2(serverLog.contains("GET /\\x1b[2Jx 4"), qPrintable(serverLog));
    QVERIFY(!serverLog.contains(QChar(0x1b)));
}

void TestCli::serverAnswersADrawStoredWhileItRuns() {
    // The server keeps the draws in memory; a draw appended to the file is in its next answer.
    QTemporaryDir home;
    // Two synthetic draws: the first is on disk at start, and the second is appended while the
    // server runs.
    std::vector<DrawRecord> draws = syntheticHistory(2);
    appendDraws(home.filePath("Zahlen08.dat"), {draws[0]});
    QProcess server;
    server.start(QStringLiteral(QUINTORA_CLI), {"--home", home.path(), "serve", "--port", "0"});
    QVERIFY(server.waitForReadyRead(10000));
    const quint16 port = quint16(QString::fromUtf8(server.readLine()).trimmed().section(':', -1).toUInt());
    // Asks for the date of the second draw, written as yyyyMMdd.
    const QByteArray request = "GET /zahlen/lotto_neu.asp?Programm=VodivER&Datum=" +
                               draws[1].date().toString("yyyyMMdd").toLatin1() + " HTTP/1.0\r\n\r\n";
    const QByteArray before = rawRequest(port, request);
    appendDraws(home.filePath("Zahlen08.dat"), {draws[1]});
    const QByteArray after = rawRequest(port, request);
    server.kill();
    server.waitForFinished();
    // Before the append, the answer is a 200 with an empty body.
    QVERIFY2(before.startsWith("HTTP/1.1 200 ") && before.endsWith("\r\n\r\n"), before.constData());
    // After the append, the answer ends with the draw's result line.
    QVERIFY2(after.endsWith(resultLine(draws[1]).toLatin1() + "\r\n"), after.constData());
}

void TestCli::serverHandsOutScriptTemplates() {
    QTemporaryDir home;
    writeDrawFile(home.filePath("Zahlen08.dat"), {{"18.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}});
    QDir().mkpath(home.filePath("Script"));
    // A template in Script/ is served under /scripts/ with .txt added to its name.
    QFile script(home.filePath("Script/Lotto_de_lotto.qcs"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("[Z1_1]\r\n");
    script.close();
    // A link in Script/ to a file elsewhere is no template of Script/.
    QTemporaryDir elsewhere;
    QFile secret(elsewhere.filePath("geheim.qcs"));
    QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("geheim\r\n") == 8);
    secret.close();
    // A link inside Script/ that points at a file in another directory.
    QVERIFY(QFile::link(secret.fileName(), home.filePath("Script/Fremd.qcs")));
    QProcess server;
    server.start(QStringLiteral(QUINTORA_CLI), {"--home", home.path(), "serve", "--port", "0"});
    QVERIFY(server.waitForReadyRead(10000));
    const QString url = QString::fromUtf8(server.readLine()).trimmed().section(' ', -1);
    HttpClient client;
    const HttpClient::Response found = client.get(QUrl(url + "/scripts/Lotto_de_lotto.qcs.txt"), {});
    const HttpClient::Response missing = client.get(QUrl(url + "/scripts/fehlt.qcs.txt"), {});
    // An encoded ../ that asks for the draw file.
    const HttpClient::Response outside = client.get(QUrl(url + "/scripts/..%2FZahlen08.dat.txt"), {});
    const HttpClient::Response linkedOut = client.get(QUrl(url + "/scripts/Fremd.qcs.txt"), {});
    // Placeholders in the target are logged as they came, every field in its place.
    QVERIFY(!rawRequest(quint16(QUrl(url).port()),
                        "GET /400-%1%20-%9 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
                 .isEmpty());
    server.kill();
    server.waitForFinished();
    // The request's %1 and %9 must appear in the log as sent, followed by a three-digit status and
    // a number.
    const QString log = QString::fromUtf8(server.readAllStandardError());
    QVERIFY2(log.contains(QRegularExpression("^127\\.0\\.0\\.1 GET /400-%1%20-%9 \\d{3} \\d+$",
                                             QRegularExpression::MultilineOption)),
             qPrintable(log));
    // The link's target is not served, and its content never appears.
    QCOMPARE(linkedOut.status, 404);
    QVERIFY(!linkedOut.body.contains("geheim"));
    QCOMPARE(found.status, 200);
    QCOMPARE(found.body, QByteArray("[Z1_1]\r\n"));
    // Last-Modified matches the file's time to the second.
    QCOMPARE(found.lastModified.toSecsSinceEpoch(), QFileInfo(script).lastModified().toSecsSinceEpoch());
    QCOMPARE(missing.status, 404);
    // Neither a missing template nor the encoded ../ reaches a file.
    QCOMPARE(outside.status, 404);
}

void TestCli::portalLinkThroughTheServer() {
    QTemporaryDir home;
    writeDrawFile(home.filePath("Zahlen08.dat"), {{"18.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}});
    // The base link already carries an encoded diurl ending in "?"; the link command appends its
    // parameters, encoded once more, inside it.
    const QString base = "https://partner.example/c?id=7&diurl=https%3A%2F%2Fportal.example%2Fcart%3F";
    QProcess server;
    server.start(QStringLiteral(QUINTORA_CLI),
                 {"--home", home.path(), "serve", "--port", "0", "--base-link", base});
    QVERIFY(server.waitForReadyRead(10000));
    const QString url = QString::fromUtf8(server.readLine()).trimmed().section(' ', -1);

    // Edit1=3 and Edit6=49 become the first and sixth cells of row 1, as kasten1 shows, and the
    // ticket number 1&x=1 holds characters that must not split the link.
    const CliRun link =
        runCli({"--home", home.path(), "--set", "ProductServer=" + url, "--set", "Edit1=3", "--set",
                "Edit6=49", "link", "--tips", "2", "--days", "M", "--super6", "--losnr", "1&x=1"});
    server.kill();
    server.waitForFinished();
    QCOMPARE(link.exitCode, 0);
    // The day, no Spiel 77 and --super6 come first, inside the encoded diurl.
    QVERIFY(link.out.startsWith(base + "tag_teilnahme%3DM%26spiel77_teilnahme%3D0%26super6_teilnahme%3D1"));
    // The ticket number is encoded twice: & becomes %26, and then %2526 inside diurl, so it adds
    // no parameter.
    QVERIFY(link.out.contains("%26spielscheinnummer%3D1%2526x%253D1%26"));
    // kasten1 is 3,,,,,49, row 2 has six empty cells, and row 3 is empty.
    QVERIFY(link.out.contains("%26kasten1%3D3%2C%2C%2C%2C%2C49%26kasten2%3D%2C%2C%2C%2C%2C%26kasten3%3D%26"));
    // --tips 2 reaches the server as Tipps=2 in the logged request.
    QVERIFY(QString::fromUtf8(server.readAllStandardError())
                .contains("GET /lotto/lotto.asp?Spiel=Ruzoz&Wo=Lottohelden&Tipps=2 200"));

    // No server: the reason, and no link.
    server.waitForFinished();
    // With the server killed, the link command exits 1 with the reason and prints no link.
    const CliRun failed = runCli({"--home", home.path(), "--set", "ProductServer=" + url, "link"});
    QCOMPARE(failed.exitCode, 1);
    QVERIFY(failed.out.isEmpty());
    QVERIFY(failed.err.contains("Verbindung abgelehnt"));
}

void TestCli::addAndDeleteDraws() {
    QTemporaryDir dir;
    writeDrawFile(dir.filePath("Zahlen08.dat"), {{"18.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}});
    // The arguments are the date, six numbers, the Zusatzzahl, the Superzahl, Spiel 77 and Super
    // 6, in that order.
    CliRun run = runCli({"--home", dir.path(), "draws", "add", "22.04.2015", "45", "3", "27", "14", "33",
                         "19", "0", "8", "0471180", "047118"});
    QCOMPARE(run.exitCode, 0);
    QStringList lines = runCli({"--home", dir.path(), "draws"}).out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The numbers are stored ascending: 45, 3, 27, 14, 33, 19 are listed as 3, 14, 19, 27, 33, 45.
    QVERIFY(lines[1].contains("\"numbers\":[3,14,19,27,33,45]"));
    QVERIFY(lines[1].contains("\"super6\":[0,4,7,1,1,8]"));

    // A number given twice is refused with exit 2.
    QCOMPARE(runCli({"--home", dir.path(), "draws", "add", "22.04.2015", "1", "1", "2", "3", "4", "5", "0",
                     "8", "0000000", "000000"})
                 .exitCode,
             2);
    // A letter among the Spiel 77 digits is refused as well.
    QCOMPARE(runCli({"--home", dir.path(), "draws", "add", "22.04.2015", "1", "2", "3", "4", "5", "6", "0",
                     "8", "00000x0", "000000"})
                 .exitCode,
             2);
    run = runCli({"--home", dir.path(), "draws", "delete", "18.04.2015"});
    QCOMPARE(run.exitCode, 0);
    lines = runCli({"--home", dir.path(), "draws"}).out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].startsWith("{\"date\":\"22.04.2015\""));

    // Deleting a date without a draw is no success; dates outside the history are refused.
    run = runCli({"--home", dir.path(), "draws", "delete", "01.01.1990"});
    // Deleting a date that has no draw is a failure, with exit 1.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains("keine Ziehung vom 01.01.1990"));
    // 08.10.1955 is one day before the earliest date allowed, 09.10.1955.
    for (const char* date : {"01.01.0001", "08.10.1955", "31.12.9999"}) {
        run = runCli({"--home", dir.path(), "draws", "add", date, "1", "2", "3", "4", "5", "6", "0", "8",
                      "0000000", "000000"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("liegt nicht zwischen dem 09.10.1955 und heute"));
    }
}

// A file past the record limit (as a flooding update of an older version left it) is still listed, checked
// and repaired; nothing is added to it.
void TestCli::anOverfullFileCanBeCheckedAndRepaired() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path,
                  {{"18.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}, {"22.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}});
    std::vector<DrawRecord> records = readAllDraws(path);
    const DrawRecord flooded = records.back();
    // The file then holds MaximumRecords + 3 records, 100003 as the message below says: the two
    // written draws and 100001 copies of the second.
    records.resize(std::size_t(DrawFile::MaximumRecords) + 3, flooded);
    writeDrawFileAtomically(path, records);

    CliRun run = runCli({"--home", dir.path(), "draws", "--check"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains("Die Datei hält 100003 Ziehungen, mehr als die 100000"),
             qPrintable(run.out.left(500)));
    QVERIFY(run.out.contains("Datensatz 3 (Mi 22.04.15): "));
    // 100001 records count as damaged, and the first one reported is record 3, the first copy.
    QVERIFY(run.out.trimmed().endsWith("100003 Ziehungen, davon 100001 beschädigt."));

    run = runCli({"--home", dir.path(), "draws", "add", "25.04.2015", "1", "2", "3", "4", "5", "6", "0", "8",
                  "0000000", "000000"});
    // Adding to a file past the limit fails with exit 1 and writes nothing.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("hält schon 100003 Ziehungen"), qPrintable(run.err));
    QCOMPARE(qint64(readAllDraws(path).size()), DrawFile::MaximumRecords + 3);

    run = runCli({"--home", dir.path(), "draws", "delete", "22.04.2015"});
    QCOMPARE(run.exitCode, 0);
    // Deleting 22.04.2015 removes every copy and leaves the 18.04. draw, after which the file
    // checks clean.
    QCOMPARE(int(readAllDraws(path).size()), 1);
    QCOMPARE(runCli({"--home", dir.path(), "draws", "--check"}).exitCode, 0);
}

// An archive draw without its Superzahl is checked without it, never as Superzahl 0; "-" enters a value
// as unknown; a day without a draw is refused.
void TestCli::unknownValuesStayUnknown() {
    QTemporaryDir dir;
    writeDrawFile(dir.filePath("Zahlen08.dat"),
                  {{"22.07.2026", {7, 8, 9, 10, 11, 12}, 0, 4, "1234567", "234567"}});
    const QString archive = dir.filePath("archiv.json");
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The archive's draw has only its six numbers.
    file.write(R"({"data":[{"date":"25.07.2026","Lottozahl":[1,2,3,4,5,6]}]})");
    file.close();
    CliRun run = runCli({"--home", dir.path(), "import", archive});
    QCOMPARE(run.exitCode, 0);
    // Ticket 1234560: its last digit cannot be compared with an unknown Superzahl.
    run = runCli({"--home", dir.path(), "--end", "25.07.2026", "check", "--losnr", "1234560", "1,2,3,4,5,6"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject check = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QVERIFY(check["draw"].toObject()["superzahl"].isNull());
    const QJsonObject row = check["rows"].toArray().first().toObject();
    QCOMPARE(row["label"].toString(), QString("6"));
    // Six hits without a known Superzahl give class 2 with the note.
    QCOMPARE(row["class"].toInt(), 2);
    QCOMPARE(row["classNote"].toString(), QString("ohne Superzahl geprüft"));

    // Zusatzzahl 0, Superzahl "-" and Super 6 "-": each dash is stored as unknown.
    run = runCli({"--home", dir.path(), "draws", "add", "29.07.2026", "1", "2", "3", "4", "5", "6", "0", "-",
                  "1234567", "-"});
    QCOMPARE(run.exitCode, 0);
    run = runCli({"--home", dir.path(), "draws"});
    const QJsonObject entered =
        QJsonDocument::fromJson(run.out.split('\n', Qt::SkipEmptyParts).last().toUtf8()).object();
    // All three are null; the Zusatzzahl 0 also prints as null, as it did for 04.05.2013 in
    // printsOneObjectPerDrawInFileOrder.
    QVERIFY(entered["superzahl"].isNull() && entered["zusatzzahl"].isNull() && entered["super6"].isNull());
    QCOMPARE(entered["spiel77"].toArray().size(), 7);

    // A refusal names the field and the value as given.
    run = runCli({"--home", dir.path(), "draws", "add", "29.07.2026", "1", "2", "3", "4", "5", "6", "-", "10",
                  "1234567", "-"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("Superzahl: \"10\" ist keine Zahl von 0 bis 9."), qPrintable(run.err));
    run = runCli({"--home", dir.path(), "draws", "add", "29.07.2026", "1", "2", "3", "4", "5", "6", "-", "1",
                  "12345", "-"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("Spiel 77: \"12345\" sind nicht 7 Ziffern"), qPrintable(run.err));
    run = runCli({"--home", dir.path(), "draws", "add", "28.07.2026", "1", "2", "3", "4", "5", "6", "0", "1",
                  "1234567", "123456"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("28.07.2026 ist ein Dienstag: an diesem Tag gibt es keine Ziehung."),
             qPrintable(run.err));
    // Only the original draw, the imported one and the first entered one are stored.
    QCOMPARE(int(readAllDraws(dir.filePath("Zahlen08.dat")).size()), 3);
}

void TestCli::importAndUpdateFromTheArchive() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, {{"18.04.2015", {1, 2, 3, 4, 5, 6}, 0, 2}});
    const QString csv = dir.filePath("archiv.csv");
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header and three records: 18.04. equals the stored draw, 22.04. is new, and 25.04. has
    // only seven fields.
    file.write("date,n1,n2,n3,n4,n5,n6,sz\n18.04.2015,1,2,3,4,5,6,2\n22.04.2015,3,14,19,27,33,45,8\n"
               "25.04.2015,1,2,3,4,5,\n");
    file.close();
    CliRun run = runCli({"--home", dir.path(), "import", csv});
    QCOMPARE(run.exitCode, 1); // a record was refused
    // Position 4 counts the header line, so it is the 25.04. line.
    QCOMPARE(
        run.out.trimmed(),
        QString(
            R"({"added":1,"kept":1,"filled":0,"refused":[{"position":4,"reason":"7 Felder statt 8."}]})"));
    QCOMPARE(int(readAllDraws(path).size()), 2);

    // The archive's tidy JSON from an address, then "update" from the archive: nothing new.
    ScriptedHttpServer server;
    // Long-format JSON with one object per value: six Lottozahl objects and one Superzahl object
    // for 25.04.2015.
    QByteArray tidy = "[";
    for (const int number : {7, 8, 9, 10, 11, 12})
        tidy += QByteArray(R"({"id":3,"date":"25.04.2015","variable":"Lottozahl","value":)") +
                QByteArray::number(number) + "},";
    tidy += R"({"id":3,"date":"25.04.2015","variable":"Superzahl","value":4}])";
    server.replies[""] = ScriptedHttpServer::Reply::ok(tidy);
    const QString url = server.baseUrl() + "/tidy.json";
    // runCliServing keeps this process's event loop running so the in-process server can answer.
    run = runCliServing({"--home", dir.path(), "--end", "01.05.2015", "import", url});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.trimmed(), QString(R"({"added":1,"kept":0,"filled":0,"refused":[]})"));
    QCOMPARE(readAllDraws(path).back().date(), QDate(2015, 4, 25));
    run = runCliServing({"--home", dir.path(), "--set", "ArchiveUrl=" + url, "update"});
    QCOMPARE(run.exitCode, 0);
    // The update finds 25.04.2015 already stored, so there is nothing new.
    QCOMPARE(run.out.trimmed(),
             QString("Keine neuen Ziehungen: die Datenbank ist auf dem neuesten Stand (Sa 25.04.15)."));
    // Import and update each requested the same target once.
    QCOMPARE(server.requestedTargets, (QStringList{"/tidy.json", "/tidy.json"}));

    // A source that answers with an error stores nothing and fails.
    server.replies[""] = ScriptedHttpServer::Reply::withStatus(404, "Not Found");
    // Answered with 404, the update fails with the status named, and nothing is stored.
    run = runCliServing({"--home", dir.path(), "--set", "ArchiveUrl=" + url, "update"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("Der Server antwortet 404 Not Found; nichts wurde gespeichert."),
             qPrintable(run.err));
    // The file still holds the three draws.
    QCOMPARE(int(readAllDraws(path).size()), 3);
}

void TestCli::importFromAnAddressWhoseAnswerBreaksOff_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("fewer bytes than announced") << "cut";
    QTest::newRow("connection reset") << "reset";
}

void TestCli::importFromAnAddressWhoseAnswerBreaksOff() {
    QFETCH(QString, fault);
    QTemporaryDir dir;
    const QString path = dir.filePath("Zahlen08.dat");
    writeDrawFile(path, {{"18.04.2015", {1, 2, 3, 4, 5, 6}, 0, 2}});
    const QByteArray csv = "date,n1,n2,n3,n4,n5,n6,sz\n22.04.2015,3,14,19,27,33,45,8\n";
    ScriptedHttpServer server;
    ScriptedHttpServer::Reply reply = ScriptedHttpServer::Reply::ok(csv);
    if (fault == "cut") {
        // The answer announces more bytes than it sends.
        reply.cutShort = true;
    } else {
        reply.body = csv + QByteArray(4000, '\n') + csv; // the reset comes after the first half
        reply.reset = true;
    }
    server.replies[""] = reply;
    const CliRun run = runCliServing({"--home", dir.path(), "import", server.baseUrl() + "/archiv.csv"});
    QCOMPARE(run.exitCode, 1);
    // The message names the server's address and port and says nothing was stored.
    QVERIFY2(run.err.contains("Der Server 127.0.0.1:" + QString::number(server.serverPort()) +
                              " hat die Verbindung vorzeitig beendet; nichts wurde gespeichert."),
             qPrintable(run.err));
    // The broken answer is not reported as empty.
    QVERIFY2(!run.err.contains("leer"), qPrintable(run.err));
    // The 22.04. draw from the part that arrived is not stored either.
    QCOMPARE(int(readAllDraws(path).size()), 1);
}

void TestCli::refusedInputSaysWhy() {
    QTemporaryDir dir;
    writeDrawFile(dir.filePath("Zahlen08.dat"), {{"18.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}});
    CliRun run = runCli({"--home", dir.path(), "check", "1,1,2,3,4,5"});
    QCOMPARE(run.exitCode, 2);
    // A number given twice is refused with the reason.
    QVERIFY(run.err.contains("sechs verschiedene Zahlen"));
    run = runCli({"--home", dir.path(), "--set", "Chekcbox17=2", "settings"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("Chekcbox17 erwartet 0 oder 1"));
    run = runCli({"--home", dir.path(), "--set", "UpDown12=400", "settings"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("UpDown12 erwartet eine Zahl von 5 bis 75"));
    run = runCli({"--home", dir.path(), "--set", "ProxyPortEdit=achtzig", "--set", "ProxyHostEdit=proxy",
                  "--end", "25.04.2015", "update"});
    // The proxy port is refused only when update runs, so the exit code is 1, not 2.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("\"achtzig\" ist keine gültige Portnummer"), qPrintable(run.err));
}

void TestCli::valuesOutsideTheirRangeAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    const QString row = "1,2,3,4,5,6";
    QTest::newRow("search threshold below")
        << QStringList{"search", "--threshold", "-1", row}
        << "--threshold erwartet eine ganze Zahl von 0 bis 6, nicht \"-1\".";
    QTest::newRow("search threshold above")
        << QStringList{"search", "--threshold", "7", row} << "von 0 bis 6";
    QTest::newRow("study threshold") << QStringList{"analyse", "draws", "--threshold", "100"}
                                     << "von 0 bis 6";
    QTest::newRow("seed below") << QStringList{"tips", "--seed", "-1"}
                                << "--seed erwartet eine ganze Zahl von 1 bis 99999999";
    QTest::newRow("seed above") << QStringList{"analyse", "parameters", "--seed", "100000000"}
                                << "von 1 bis 99999999";
    // Twenty digits overflow 64 bits and are still reported as out of range.
    QTest::newRow("seed beyond 64 bits")
        << QStringList{"tips", "--seed", "99999999999999999999"} << "von 1 bis 99999999";
    QTest::newRow("lock") << QStringList{"tips", "--seed", "1", "--lock", "15"}
                          << "--lock erwartet eine ganze Zahl von 1 bis 14";
    QTest::newRow("tips") << QStringList{"link", "--tips", "0"}
                          << "--tips erwartet eine ganze Zahl von 1 bis 14";
    QTest::newRow("port") << QStringList{"serve", "--port", "65536"}
                          << "--port erwartet eine ganze Zahl von 0 bis 65535";
    // A ticket number of 34 digits.
    QTest::newRow("losnr of check") << QStringList{"check", "--losnr", QString(34, '7'), row}
                                    << "höchstens 7 Ziffern";
    QTest::newRow("losnr of link") << QStringList{"link", "--losnr", "12345678"} << "höchstens 7 Ziffern";
    // The accepted dates run from 09.10.1955 to 31.12.2100.
    QTest::newRow("end before the first draw") << QStringList{"--end", "01.01.1800", "draws"}
                                               << "(erwartet TT.MM.JJJJ vom 09.10.1955 bis 31.12.2100)";
    QTest::newRow("end after 2100") << QStringList{"--end", "01.01.2101", "tips", "--seed", "1"}
                                    << "bis 31.12.2100";
    // Only http: and https: addresses are accepted, both as the base link and as ProductServer.
    QTest::newRow("base link") << QStringList{"serve", "--base-link", "javascript:alert(1)"}
                               << "\"javascript:alert(1)\" ist keine Internetadresse (http: oder https:).";
    QTest::newRow("product server") << QStringList{"--set", "ProductServer=file:///etc/passwd", "link"}
                                    << "\"file:///etc/passwd\" ist keine Internetadresse";
}

// A value outside its range is a wrong command line: exit 2, the range named, nothing done in Home.
void TestCli::valuesOutsideTheirRangeAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const CliRun run = runCli(QStringList{"--home", dir.path()} + arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    // Nothing appears on stdout, and nothing is created in home.
    QVERIFY(run.out.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestCli::controlCharactersOfArgumentsAreShownEscaped_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown");
    // Each case puts control characters in a different place: a tip row, an option value, a date
    // and a file name.
    QTest::newRow("tip row") << QStringList{"check", "1,2,3,4,5,6\x1b[2J"} << "1,2,3,4,5,6\\x1b[2J";
    QTest::newRow("option value") << QStringList{"search", "--threshold", "\x07\x7f", "1,2,3,4,5,6"}
                                  << "\\x07\\x7f";
    QTest::newRow("line break") << QStringList{"draws", "delete", "01.01.2015\nFehler"}
                                << "01.01.2015\\x0aFehler";
    QTest::newRow("file name") << QStringList{"check", "--file", "tipp\x1b]0;x\x07.qtf"}
                               << "tipp\\x1b]0;x\\x07.qtf";
}

// One helper shows what came from outside: no control character of an argument reaches the terminal.
void TestCli::controlCharactersOfArgumentsAreShownEscaped() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    writeDrawFile(dir.filePath("Zahlen08.dat"), {{"18.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1}});
    const CliRun run = runCli(QStringList{"--home", dir.path()} + arguments);
    // Every such argument is refused.
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.contains(shown), qPrintable(run.err));
    // Apart from line breaks, every character on stderr is printable: at least 0x20 and not 0x7f.
    for (const QChar c : run.err)
        QVERIFY2(c == '\n' || (c.unicode() >= 0x20 && c.unicode() != 0x7f), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
