/*
 * Checks the ClickScript functions that build and start a click script. replaceAll and fill turn a
 * template's placeholders into the sheet's cells, the ticket's options and digits, a message and
 * the tip-file path, and TextFile then writes the filled text back in the template's own encoding.
 * Further slots check the program's argument list, the script, template and update addresses,
 * where findProgram looks for the program, and when updatesTemplate lets a server answer replace
 * the local template. One slot checks that the arguments reach a started process unchanged. Each
 * slot builds its own SheetRows and Ticket, and files go to temporary directories.
 */
#include "handover/click_script.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace ClickScript;

class TestClickScript : public QObject {
    Q_OBJECT

private slots:
    void replacing();
    void fillingEveryPlaceholder();
    void theFilledScriptKeepsTheTemplatesEncoding_data();
    void theFilledScriptKeepsTheTemplatesEncoding();
    void theSampleTemplate();
    void arguments();
    void findingTheProgram();
    void templateUpdates_data();
    void templateUpdates();
    void theStandInReceivesItsArguments();
};

void TestClickScript::replacing() {
    // replaceAll matches the needle without regard to case, so both "[sa]" and "[SA]" are
    // replaced. It does not rescan inserted text: each match becomes "[SA][SA]" once, where a loop
    // that searched its own output again would never end.
    QCOMPARE(replaceAll("a[sa]b[SA]", "[SA]", "[SA][SA]"), QString("a[SA][SA]b[SA][SA]"));
    // An empty needle leaves the text unchanged instead of matching between every character.
    QCOMPARE(replaceAll("xx", "", "y"), QString("xx"));
}

void TestClickScript::fillingEveryPlaceholder() {
    SheetRows rows;
    // Index 0 is the first tip row; the placeholder [Zc_r] reads column c of row r, both counted
    // from 1, so [Z1_1] gives "3" and [Z6_1] gives "49".
    rows[0] = {"3", "11", "17", "28", "40", "49"};
    rows[13] = {"[SA]", "", "", "", "", "7"}; // a cell never read as a placeholder
    Ticket ticket;
    ticket.saturday = true;
    ticket.spiel77 = true;
    ticket.digits = {1, 2, 3, 4, 5, 6, 7};
    bool usesTipFile = true;
    // Traced: [Z1_14] inserts the cell text "[SA]", which stays although [sa] is a placeholder, so
    // filled values are never scanned again; [Z2_14] is empty. With only Saturday set, [sa] is JA
    // and [mi] and [misa] are NEIN. Spiel 77 alone gives NEINJANEIN. [LOS1][los7] are the first
    // and seventh digits, "17". Unknown names and a lone "[" pass through.
    QString filled =
        fill("[z1_1]-[Z6_1]|[Z1_14]|[Z2_14]|[sa][mi][misa]|[glueck][spiel77][super6]|[LOS1][los7]|"
             "[MELDUNGFERTIG]|[unknown]|[",
             rows, ticket, "/q/Tipps/19551009.qtf", &usesTipFile);
    QCOMPARE(filled,
             QString("3-49|[SA]||JANEINNEIN|NEINJANEIN|17|Bitte überprüfen Sie jetzt den Tipp und dann "
                     "können Sie ihn abgeben!|[unknown]|["));
    // The template has no [TIPPDATEI], so the flag, true beforehand, is reset to false.
    QVERIFY(!usesTipFile);
    // Every [TIPPDATEI], in any case, becomes the tip-file path, and the flag is set.
    filled = fill("[TIPPDATEI]\r\nrest [tippdatei]", rows, ticket, "/q/Tipps/19551009.qtf", &usesTipFile);
    QVERIFY(usesTipFile);
    QCOMPARE(filled, QString("/q/Tipps/19551009.qtf\r\nrest /q/Tipps/19551009.qtf"));
}

void TestClickScript::theFilledScriptKeepsTheTemplatesEncoding_data() {
    QTest::addColumn<QByteArray>("templateBytes");
    QTest::addColumn<QByteArray>("expected"); // the filled script's bytes
    const QByteArray message = "Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!";
    // The template mixes CRLF and a bare LF. The expected bytes end every line with CRLF, since
    // the lines are joined, filled, split and written again. The "ü" makes the encoding matter.
    QTest::newRow("UTF-8") << QByteArray("ausfüllen [Z1_1]\r\n[MELDUNGFERTIG]\n")
                           << QByteArray("ausfüllen 3\r\n" + message + "\r\n");
    // The template's byte-order mark must be written back in front of the filled script.
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                              "ausfüllen [Z1_1]\r\n[MELDUNGFERTIG]\r\n")
                                                << QByteArray("\xef\xbb\xbf"
                                                              "ausfüllen 3\r\n" +
                                                              message + "\r\n");
    // The same text as single-byte Windows-1252; encode converts from the QString, so "ü" becomes
    // one byte.
    QStringEncoder ansi("windows-1252");
    QTest::newRow("Windows-1252")
        << QByteArray(ansi.encode(QString("ausfüllen [Z1_1]\r\n[MELDUNGFERTIG]\r\n")))
        << QByteArray(ansi.encode(QString("ausfüllen 3\r\n") + QString::fromUtf8(message) + "\r\n"));
    // A second encoder builds the expected bytes, since a QStringEncoder keeps its state after the
    // first encode and would not write the byte-order mark again.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16")
        << QByteArray(utf16.encode(QString("ausfüllen [Z1_1]\r\n[MELDUNGFERTIG]\r\n")))
        << QByteArray(QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
                          .encode(QString("ausfüllen 3\r\n") + QString::fromUtf8(message) + "\r\n"));
}

void TestClickScript::theFilledScriptKeepsTheTemplatesEncoding() {
    QFETCH(QByteArray, templateBytes);
    QFETCH(QByteArray, expected);
    // decodeKeepingEncoding returns the lines together with the encoding it found, and
    // writeInEncoding uses that encoding for the filled lines.
    const TextFile::EncodedText text = TextFile::decodeKeepingEncoding(templateBytes);
    SheetRows rows;
    rows[0] = {"3", "11", "17", "28", "40", "49"};
    bool usesTipFile = false;
    // Only [Z1_1] and [MELDUNGFERTIG] occur, so a default Ticket is enough.
    const QString filled = fill(text.lines.join("\r\n"), rows, Ticket{}, "/q/t.qtf", &usesTipFile);
    QTemporaryDir dir;
    const QString script = dir.filePath("20261213.qcs");
    TextFile::writeInEncoding(script, filled.split("\r\n"), text.encoding);
    QFile file(script);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
}

void TestClickScript::theSampleTemplate() {
    // The template shipped beside the program uses every placeholder.
    const QStringList lines =
        TextFile::read(QStringLiteral(QUINTORA_SOURCE "/data/Script/Lotto_de_lotto.qcs"));
    SheetRows rows;
    // Every row gets the same six numbers, so any row placeholder has a value to take.
    for (auto& row : rows)
        row = {"1", "2", "3", "4", "5", "6"};
    Ticket ticket;
    bool usesTipFile = false;
    const QString filled = fill(lines.join("\n"), rows, ticket, "/tips.qtf", &usesTipFile);
    QVERIFY(usesTipFile);
    // The check ignores case and covers every placeholder family; on failure the whole filled text
    // is printed.
    QVERIFY2(
        !filled.contains(QRegularExpression("\\[(Z\\d_\\d+|SA|MI|MISA|GLUECK|SPIEL77|SUPER6|LOS\\d|TIPPDATEI|"
                                            "MELDUNGFERTIG)\\]",
                                            QRegularExpression::CaseInsensitiveOption)),
        qPrintable(filled));
    // The template writes row 14's six cells separated by spaces.
    QVERIFY(filled.contains("TIPP 14: 1 2 3 4 5 6"));
}

void TestClickScript::arguments() {
    // The list starts with START and the script path, and the empty second value becomes "0". The
    // text with quotes and a semicolon stays one element, unchanged.
    QCOMPARE(programArguments("/h/Tipps/20260722.qcs", "", "ich \"du\"; rm -rf /", "5", ""),
             (QStringList{"START", "/h/Tipps/20260722.qcs", "0", "ich \"du\"; rm -rf /", "5", ""}));
    // The script is named after the date as yyyyMMdd, under Tipps in the home directory, which
    // ends in a slash.
    QCOMPARE(filledScriptPath("/h/", QDate(2026, 7, 22)), QString("/h/Tipps/20260722.qcs"));
    QCOMPARE(defaultTemplatePath("/h/"), QString("/h/Script/Lotto_de_lotto.qcs"));
}

void TestClickScript::findingTheProgram() {
    QTemporaryDir root;
    QDir(root.path()).mkpath("Programme/Brennwald/Quintora");
    QDir(root.path()).mkpath("Programme/Brennwald/Klickwerk");
    const QString home = root.filePath("Programme/Brennwald/Quintora/");
    // Nothing is installed yet: with no stored directory the search starts from the home path and
    // finds no program.
    QVERIFY(!findProgram(QString(), home));
    QFile program(root.filePath("Programme/Brennwald/Klickwerk/Klickwerk.exe"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    // The program is found as Klickwerk/Klickwerk.exe beside the Quintora folder, under the same
    // Brennwald directory.
    QCOMPARE(findProgram(QString(), home).value_or(""), program.fileName());
    QVERIFY(!findProgram(QString(), root.filePath("elsewhere/"))); // no "Brennwald" in the path
    QVERIFY(!findProgram(root.filePath("missing"), home));         // the stored directory counts alone
    // A stored directory that holds the program is used whatever the home path.
    QCOMPARE(findProgram(root.filePath("Programme/Brennwald/Klickwerk"), "/x/").value_or(""),
             program.fileName());
}

void TestClickScript::templateUpdates_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("answerAge"); // days before the local file; negative: newer; 99: no date
    QTest::addColumn<bool>("localExists");
    QTest::addColumn<bool>("replaces");
    // Only this row replaces: status 200, an answer dated one day after the local file, and a
    // local file present.
    QTest::newRow("newer") << 200 << -1 << true << true;
    QTest::newRow("older") << 200 << 1 << true << false;
    QTest::newRow("same") << 200 << 0 << true << false;
    QTest::newRow("no date") << 200 << 99 << true << false;
    QTest::newRow("404 with a newer date") << 404 << -1 << true << false;
    QTest::newRow("no local file") << 200 << -1 << false << false;
}

void TestClickScript::templateUpdates() {
    QFETCH(int, status);
    QFETCH(int, answerAge);
    QFETCH(bool, localExists);
    QFETCH(bool, replaces);
    const QDateTime local(QDate(2026, 7, 1), QTime(12, 0));
    // answerAge 99 gives an invalid QDateTime, the case of an answer without a date. A negative
    // age puts the answer after the local file.
    const QDateTime answer = answerAge == 99 ? QDateTime() : local.addDays(-answerAge);
    QCOMPARE(updatesTemplate(status, answer, local, localExists), replaces);
    // The update address is the server base, "scripts/", the template's file name and ".txt".
    QCOMPARE(templateUpdateAddress("http://127.0.0.1:8049/", "/h/Script/Lotto_de_lotto.qcs"),
             QString("http://127.0.0.1:8049/scripts/Lotto_de_lotto.qcs.txt"));
}

void TestClickScript::theStandInReceivesItsArguments() {
    QTemporaryDir dir;
    // The empty second value again becomes "0". The last value "p w" holds a space that a shell
    // would split.
    const QStringList arguments =
        programArguments(dir.filePath("20260722.qcs"), "", "ich \"du\"; echo x", "", "p w");
    QProcess standIn;
    standIn.start(QStringLiteral(QUINTORA_STANDIN), arguments); // an argument list: no shell in between
    // Wait up to ten seconds for the program to end.
    QVERIFY(standIn.waitForFinished(10000));
    QCOMPARE(standIn.exitCode(), 0);
    // The program at QUINTORA_STANDIN writes each argument it got on its own line into a file
    // named after the script plus ".received".
    QFile received(dir.filePath("20260722.qcs.received"));
    QVERIFY(received.open(QIODevice::ReadOnly));
    // START and its five arguments, each exactly as given.
    QCOMPARE(arguments.size(), 6);
    // join plus a final newline gives one argument per line, so any splitting or quoting on the
    // way would show as a difference.
    QCOMPARE(QString::fromUtf8(received.readAll()), arguments.join('\n') + '\n');
}

QTEST_GUILESS_MAIN(TestClickScript)
#include "tst_click_script.moc"
