/*
 * Checks the reading and writing of tip files, hand-over files and the printed tip text, first
 * through the TipFiles functions directly and then through the main window driven by clicks and a
 * ScriptedDesktop. Table-driven cases feed rows of six cells and file lines. The window cases
 * script the file-dialog answers, then read back the files and the sheet's cells. A saved tip file
 * is fourteen row lines followed by the ticket number line, and the expectations here rely on that
 * layout throughout.
 */
#include "core/formats.h"
#include "platform/text_file.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "tips/tip_files.h"
#include "ui/form1.h"
#include "ui/tform5.h"

#include "ui/date_field.h"
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

using Cells = std::array<QString, 6>;

// Fills the cells from the first one on; with fewer than six texts the remaining cells stay empty.
Cells cells(std::initializer_list<const char*> texts) {
    Cells result;
    std::size_t i = 0;
    for (const char* text : texts)
        result[i++] = QString::fromUtf8(text);
    return result;
}

// Row r becomes "r,r+10,r+20,r+30,r+31,r+32", e.g. row 3 gives "3,13,23,33,34,35"; the first field
// equals the row number, so fileVariants can tell which line landed in which row.
QStringList rowLines(int count) {
    QStringList lines;
    for (int row = 1; row <= count; ++row)
        lines << QString("%1,%2,%3,%4,%5,%6")
                     .arg(row)
                     .arg(row + 10)
                     .arg(row + 20)
                     .arg(row + 30)
                     .arg(row + 31)
                     .arg(row + 32);
    return lines;
}

// The two draws every window case is built from; the newest is Saturday 18.04.2015.
const std::vector<DrawRow> draws = {{"15.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},
                                    {"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}};

} // namespace

// Registers Cells with the meta-type system so that it can be a QTest data column.
Q_DECLARE_METATYPE(Cells)

class TestTipFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Formats::applyProcessWide(); }
    void savedLines();
    void proposedNames_data();
    void proposedNames();
    void rowParse_data();
    void rowParse();
    void fileVariants_data();
    void fileVariants();
    void handOverAndTipText();
    void windowSavesAndLoads();
    void handOverFileFailureEndsTheHandOver();
    void tipTextIsWrittenAndOpened();
};

// An empty sheet still saves fifteen lines: fourteen rows of five commas each and an empty ticket
// line; a filled first row and a ticket number appear as the first and the last line.
void TestTipFiles::savedLines() {
    SheetRows rows;
    QStringList lines = TipFiles::tipFileLines(rows, QString());
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.first(), QString(",,,,,"));
    QCOMPARE(lines.last(), QString());
    rows[0] = cells({"3", "11", "17", "28", "40", "49"});
    lines = TipFiles::tipFileLines(rows, "1234567");
    QCOMPARE(lines.first(), QString("3,11,17,28,40,49"));
    QCOMPARE(lines.last(), QString("1234567"));
}

void TestTipFiles::proposedNames_data() {
    // The end date is the newest draw: a Saturday proposes the next Wednesday, a Wednesday the
    // next Saturday, a Sunday the following Wednesday, and a Monday is expected to give the date
    // passed as today, 30.04.2015.
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("name");
    QTest::newRow("Saturday") << QDate(2015, 4, 18) << "20150422.qtf";
    QTest::newRow("Wednesday") << QDate(2015, 4, 22) << "20150425.qtf";
    QTest::newRow("Sunday") << QDate(1960, 5, 1) << "19600504.qtf";
    QTest::newRow("Monday: today") << QDate(2015, 4, 20) << "20150430.qtf";
}

void TestTipFiles::proposedNames() {
    QFETCH(QDate, end);
    QFETCH(QString, name);
    QCOMPARE(TipFiles::proposedFileName(end, QDate(2015, 4, 30)), name);
}

void TestTipFiles::rowParse_data() {
    // A colon or a seventh field ends the row; with only two fields the second goes to the sixth
    // cell; zero, 50, text and other values outside 1..49 leave a cell empty, while "07" and " 8"
    // are read as 7 and 8.
    QTest::addColumn<QString>("line");
    QTest::addColumn<Cells>("expected");
    QTest::newRow("plain") << "3,11,17,28,40,49" << cells({"3", "11", "17", "28", "40", "49"});
    QTest::newRow("colon and text") << "1,2,3,4,5,6:x" << cells({"1", "2", "3", "4", "5", "6"});
    QTest::newRow("hand-over field") << "1,2,3,4,5,6,7" << cells({"1", "2", "3", "4", "5", "6"});
    QTest::newRow("two fields") << "1,2" << cells({"1", "", "", "", "", "2"});
    QTest::newRow("empty row") << ",,,,," << cells({"", "", "", "", "", ""});
    QTest::newRow("out of range") << "0,50,x,07, 8,49" << cells({"", "", "", "7", "8", "49"});
}

void TestTipFiles::rowParse() {
    QFETCH(QString, line);
    QFETCH(Cells, expected);
    QCOMPARE(TipFiles::parseRow(line), expected);
}

void TestTipFiles::fileVariants_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("losNr"); // "-" for none
    // Up to thirteen lines, every line is a row; only a fifteenth line is taken as the ticket
    // number, and an empty fifteenth line gives an empty number rather than none.
    QTest::newRow("empty file") << QStringList{} << 0 << "-";
    QTest::newRow("12 rows") << rowLines(12) << 12 << "-";
    QTest::newRow("12 rows and the ticket") << rowLines(12) + QStringList{"1234567"} << 12 << "1234567";
    QTest::newRow("13 rows") << rowLines(13) << 13 << "-";
    // Line 14 holds a row: it never becomes the ticket number.
    QTest::newRow("14 rows") << rowLines(14) << 14 << "-";
    QTest::newRow("as saved") << rowLines(14) + QStringList{"7654321"} << 14 << "7654321";
    QTest::newRow("saved without ticket") << rowLines(14) + QStringList{""} << 14 << "";
}

void TestTipFiles::fileVariants() {
    QFETCH(QStringList, lines);
    QFETCH(int, rows);
    QFETCH(QString, losNr);
    // Every row up to the expected count must be present with the row number in its first cell;
    // all later rows must be absent.
    const TipFiles::LoadedTips loaded = TipFiles::readTipFile(lines);
    for (int row = 0; row < 14; ++row) {
        QCOMPARE(loaded.rows[std::size_t(row)].has_value(), row < rows);
        if (row < rows)
            QCOMPARE(loaded.rows[std::size_t(row)]->at(0), QString::number(row + 1));
    }
    QCOMPARE(loaded.losNr.value_or("-"), losNr);
}

void TestTipFiles::handOverAndTipText() {
    SheetRows rows;
    rows[1] = cells({"3", "11", "17", "28", "40", "49"});
    rows[11] = cells({"1", "2", "9", "10", "33", "45"});
    // Only filled rows are handed over, in row order, each with the digit appended as a seventh
    // field.
    QCOMPARE(TipFiles::handOverLines(rows, 7), (QStringList{"3,11,17,28,40,49,7", "1,2,9,10,33,45,7"}));
    // The path is the given home, then "Tipps/", then the date as yyyymmdd with ".qtf".
    QCOMPARE(TipFiles::handOverPath("/home/q/", QDate(1955, 10, 9)), QString("/home/q/Tipps/19551009.qtf"));

    // Only row 12: the three header lines and one row line.
    rows[1] = Cells();
    const MessageCatalogue texts;
    QString problem;
    // The text starts with a caption line ending in the weekday and date, a line of 46 tildes and
    // an empty line, followed by one line per filled row.
    const auto lines = TipFiles::tipTextLines(rows, QDate(2015, 4, 22), texts, &problem);
    QVERIFY(lines);
    QCOMPARE(lines->size(), 4);
    QVERIFY(lines->at(0).endsWith(" Tipp für Mittwoch 22.04.15"));
    QCOMPARE(lines->at(1), QString(46, '~'));
    QCOMPARE(lines->at(2), QString());
    // Row numbers take two places and the numbers are right-aligned, so " 1." lines up under
    // "12.".
    QCOMPARE(lines->at(3), QString("12. Tipp:  1    2    9   10   33   45"));
    rows[0] = cells({"4", "5", "6", "7", "8", "9"});
    QCOMPARE(TipFiles::tipTextLines(rows, QDate(2015, 4, 22), texts, &problem)->at(3),
             QString(" 1. Tipp:  4    5    6    7    8    9"));
    rows[0][3].clear();
    // A row with an empty cell stops the text: no lines come back, and problem names the row.
    QVERIFY(!TipFiles::tipTextLines(rows, QDate(2015, 4, 22), texts, &problem));
    QVERIFY(problem.contains("Tipp 1"));

    QCOMPARE(TipFiles::tipTextDate(QDate(2015, 4, 18), true, false), QDate(2015, 4, 25)); // Saturdays only
    // With the second flag set as well, a Saturday leads to the Wednesday after it and a Wednesday
    // to the next Saturday.
    QCOMPARE(TipFiles::tipTextDate(QDate(2015, 4, 18), true, true), QDate(2015, 4, 22));
    QCOMPARE(TipFiles::tipTextDate(QDate(2015, 4, 22), true, true), QDate(2015, 4, 25));
}

void TestTipFiles::windowSavesAndLoads() {
    // The window is opened on 25.04.2015 with the two draws above.
    MainWindow w(QDate(2015, 4, 25), recordsFromRows(draws));
    TForm1& form = *w.form;
    form.setRowCells(1, cells({"3", "11", "17", "28", "40", "49"}));
    form.tipSheet().setTicketNumber("1234567");
    const QString saved = w.dir.filePath("mine.qtf");
    // The scripted save dialog answers with this path.
    w.desktop.fileNameAnswers = {saved};
    QTest::mouseClick(w.named<QToolButton>("Speichern"), Qt::LeftButton);
    // The proposal names the draw after Saturday 18.04.2015.
    QCOMPARE(w.desktop.log.last(), QString("save file:  | 20150422.qtf | Tippdatei (*.qtf) | qtf"));
    // Fifteen lines: row 1 first, the ticket number last.
    QStringList lines = TextFile::read(saved);
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines[0], QString("3,11,17,28,40,49"));
    QCOMPARE(lines[14], QString("1234567"));
    QCOMPARE(form.statusPanelText(1), "Tipps gespeichert: " + saved);

    // Loading: unlocked rows cleared, a locked row overwritten, the ticket number taken.
    lines[0] = "1,2,3,4,5,6:Lieblingstipp";
    // The new ticket number, together with the text after the colon on the first line, is what
    // loading must take up and strip.
    lines[14] = "7654321";
    TextFile::write(saved, lines);
    form.setRowCells(2, cells({"9", "19", "29", "39", "41", "42"}));
    form.setRowCells(5, cells({"9", "19", "29", "39", "41", "42"}));
    // Row 5 gets numbers first and is then locked, so loading must replace them with the file's
    // fifth line, set just below.
    form.Label30Click(5); // lock row 5
    lines[4] = "5,6,7,8,9,10";
    TextFile::write(saved, lines);
    w.desktop.fileNameAnswers = {saved};
    QTest::mouseClick(w.named<QToolButton>("Laden"), Qt::LeftButton);
    // The open dialog starts in the Tipps folder under the program's home.
    QVERIFY(
        w.desktop.log.contains("open file:  | " + w.form->shellFields().Home + "Tipps | Tippdatei (*.qtf)"));
    QCOMPARE(form.rowCells(1), cells({"1", "2", "3", "4", "5", "6"}));
    // Row 2 was unlocked and its line in the file holds no numbers, so it is cleared.
    QCOMPARE(form.rowCells(2), Cells());
    QCOMPARE(form.rowCells(5), cells({"5", "6", "7", "8", "9", "10"}));
    QCOMPARE(form.losNr(), QString("7654321"));
    QCOMPARE(form.hitLabel(1)->text(), QString("0")); // checked against the draw again

    // A file that cannot be read ends the loading with its message.
    w.desktop.fileNameAnswers = {w.dir.filePath("missing.qtf")};
    // SpeedButton16Click is the load action called directly, here with a scripted answer naming a
    // file that does not exist.
    form.SpeedButton16Click();
    QVERIFY(w.desktop.messages.last().contains("missing.qtf"));

    // So does a file far larger than any tip file (sparse: no disk space taken); the sheet stays.
    const QString huge = w.dir.filePath("huge.qtf");
    QFile file(huge);
    // resize extends the empty file to one byte over TextFile::MaximumSize without writing any
    // data.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(TextFile::MaximumSize + 1));
    file.close();
    w.desktop.fileNameAnswers = {huge};
    form.SpeedButton16Click();
    QVERIFY2(
        w.desktop.messages.last().contains("huge.qtf") &&
            w.desktop.messages.last().contains(QString::number(TextFile::MaximumSize + 1) + " Bytes groß"),
        qPrintable(w.desktop.messages.last()));
    // The sheet keeps the rows from the earlier load.
    QCOMPARE(form.rowCells(5), cells({"5", "6", "7", "8", "9", "10"}));
}

void TestTipFiles::handOverFileFailureEndsTheHandOver() {
    MainWindow w(QDate(2015, 4, 25), recordsFromRows(draws));
    TForm1& form = *w.form;
    form.setRowCells(3, cells({"3", "11", "17", "28", "40", "49"}));
    // The Superzahl digit is the seventh digit of this hand-over's ticket, not of the one kept before.
    form.tipSheet().setTicketNumber("1234560");
    // The seventh digit, 8, becomes the appended field, so the file holds the row ending in ",8".
    form.form5().setDigits({9, 9, 9, 9, 9, 9, 8});
    QVERIFY(form.OnlineSpielClick());
    // The hand-over file is named after 09.10.1955 in this window's Tipps folder.
    const QString path = w.dir.filePath("Tipps/19551009.qtf");
    QCOMPARE(TextFile::read(path), QStringList{"3,11,17,28,40,49,8"});

    // The file cannot be written (a directory stands in its place): message 55, and no success.
    QFile::remove(path);
    // mkpath makes a directory at the file's path, so writing the file fails.
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!form.OnlineSpielClick());
    QCOMPARE(w.desktop.messages.last(), form.messages().text(55));
}

void TestTipFiles::tipTextIsWrittenAndOpened() {
    MainWindow w(QDate(2015, 4, 25), recordsFromRows(draws));
    TForm1& form = *w.form;
    form.setRowCells(2, cells({"3", "11", "17", "28", "40", "49"}));
    // Clicking Tipp writes Tipp.txt into the window's folder and hands it to the desktop to open.
    QTest::mouseClick(w.named<QPushButton>("Tipp"), Qt::LeftButton);
    const QString path = w.dir.filePath("Tipp.txt");
    QCOMPARE(w.desktop.openedDocuments.last(), path);
    const QStringList lines = TextFile::read(path);
    QCOMPARE(lines.size(), 4);
    // The newest draw is Saturday 18.04.2015, so the text is for Wednesday 22.04.15.
    QVERIFY(lines[0].endsWith("Tipp für Mittwoch 22.04.15"));
    QCOMPARE(lines[3], QString(" 2. Tipp:  3   11   17   28   40   49"));
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // Read raw, the file shows CRLF line ends: the tilde line, then the empty line.
    QVERIFY(raw.readAll().contains("~\r\n\r\n"));
}

QTEST_MAIN(TestTipFiles)
#include "tst_tip_files.moc"
