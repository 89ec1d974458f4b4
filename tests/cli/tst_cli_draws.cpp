/*
 * Runs the command-line program named by QUINTORA_CLI as a child process and checks its draws
 * command from outside. A good draw file gives exit code 0, nothing on standard error and one JSON
 * object per stored draw in file order. A missing draw file gives exit code 1, with the file named
 * on standard error. A command line the program cannot use gives exit code 2. Each test passes its
 * own temporary directory with --home.
 */
#include "support/draw_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Result of one finished run, with both output streams decoded from UTF-8.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(QUINTORA_CLI), arguments);
    // The return value is not checked. A run still going after 60 seconds is judged by whatever
    // exit code and output QProcess reports then, so the comparisons fail instead of the test
    // hanging.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestCliDraws : public QObject {
    Q_OBJECT

private slots:
    void printsOneObjectPerDrawInFileOrder();
    void missingDrawFileIsAnError();
    void wrongCommandLine();
};

void TestCliDraws::printsOneObjectPerDrawInFileOrder() {
    QTemporaryDir dir;
    writeDrawFile(dir.filePath("Zahlen08.dat"),
                  {{"03.05.2013", {40, 7, 23, 1, 15, 9}, 33, 4, "0123456", "047118"},
                   {"04.05.2013", {2, 4, 6, 8, 10, 12}, 0, 0, "9999999", "000001"}});
    const CliRun run = runCli({"--home", dir.path(), "draws"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The first line is compared as text, which fixes the key order, the lack of spaces and the
    // printing of the digit strings as arrays of single digits.
    QCOMPARE(lines[0], QString("{\"date\":\"03.05.2013\",\"numbers\":[40,7,23,1,15,9],\"zusatzzahl\":33,"
                               "\"superzahl\":4,\"spiel77\":[0,1,2,3,4,5,6],\"super6\":[0,4,7,1,1,8]}"));
    // The second line is parsed instead, so its check holds whatever the key order. The last
    // super6 digit of "000001" must come out as 1.
    const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    QCOMPARE(second["date"].toString(), QString("04.05.2013"));
    QCOMPARE(second["zusatzzahl"].toInt(), 0);
    QCOMPARE(second["super6"].toArray().last().toInt(), 1);
}

void TestCliDraws::missingDrawFileIsAnError() {
    QTemporaryDir dir;
    const CliRun run = runCli({"--home", dir.path(), "draws"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.contains("Zahlen08.dat"));
}

void TestCliDraws::wrongCommandLine() {
    // Exit code 2 covers an unknown command, no command at all, --home with no value after it, and
    // an option given with draws that the run refuses.
    QCOMPARE(runCli({"frobnicate"}).exitCode, 2);
    QCOMPARE(runCli({}).exitCode, 2);
    const CliRun run = runCli({"draws", "--home"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("--home"));
    QCOMPARE(runCli({"--losnr", "1", "draws"}).exitCode, 2);
}

QTEST_GUILESS_MAIN(TestCliDraws)
#include "tst_cli_draws.moc"
