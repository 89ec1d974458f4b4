// Files in hostile places. A full disk never empties a file: every kind of write the program makes, run
// against a file-size limit (RLIMIT_FSIZE, which needs no mount and no root; a write past it fails as on
// a full disk), keeps the old file byte for byte, says why, and leaves no temporary file behind. A pipe
// or a device where a file should be is refused before it is read. A symbolic link is the user's: every
// writer keeps it and replaces the file it points to. What a killed write left goes at the next start.
#include "check/historical_analysis.h"
#include "draws/draw_file.h"
#include "draws/manual_entry.h"
#include "draws/program_home.h"
#include "platform/io_error.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `write` while no file may grow past `limit` bytes; returns the error it threw.
std::optional<IoError> underLimit(rlim_t limit, const std::function<void()>& write) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    std::optional<IoError> error;
    try {
        write();
    } catch (const IoError& thrown) {
        error = thrown;
    }
    setrlimit(RLIMIT_FSIZE, &before);
    return error;
}

std::vector<DrawRecord> draws(int count) {
    std::vector<DrawRecord> records;
    QDate day(2000, 1, 1);
    for (int i = 0; i < count; ++i, day = day.addDays(7)) {
        DrawRecord record;
        record.setDate(day);
        record.setNumbers({1 + i % 40, 2 + i % 40, 3 + i % 40, 4 + i % 40, 5 + i % 40, 49});
        records.push_back(record);
    }
    return records;
}

} // namespace

class TestFileSafety : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); } // a write past the limit fails, not the process
    void everyWriteKeepsTheOldFile_data();
    void everyWriteKeepsTheOldFile();
    void everyWriterKeepsALinkAndChangesItsTarget_data();
    void everyWriterKeepsALinkAndChangesItsTarget();
    void aFailedWriteThroughALinkNamesTheLink();
    void leftoversOfAKilledWriteGoAtTheNextStart();
    void pipesAndDevicesAreRefusedBeforeTheyAreRead_data();
    void pipesAndDevicesAreRefusedBeforeTheyAreRead();
};

void TestFileSafety::everyWriteKeepsTheOldFile_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind :
         {"text file", "settings", "report", "draw file whole", "draw file rewritten", "draw file appended"})
        QTest::newRow(kind) << QString(kind);
}

void TestFileSafety::everyWriteKeepsTheOldFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString home = dir.path() + "/";
    QString path;
    std::function<void()> write;
    rlim_t limit = 2048;
    if (kind == "text file") {
        path = dir.filePath("Tipp.qtf");
        TextFile::write(path, QStringList(40, "3,11,17,28,40,49"));
        write = [&] { TextFile::write(path, QStringList(400, "1,2,3,4,5,6")); };
    } else if (kind == "settings") {
        SettingsStore store(dir.filePath("Ruzoz.json"));
        store.writeString("Edit1", "7");
        store.save();
        path = store.path();
        write = [&] {
            SettingsStore bigger(path);
            for (int n = 0; n < 200; ++n)
                bigger.writeString(QString("Wert%1").arg(n), QString(20, 'x'));
            bigger.save();
        };
    } else if (kind == "report") {
        path = drawStudyReportPath(home);
        writeDrawStudyReport(home, {"alt"});
        write = [&] {
            writeDrawStudyReport(home, QStringList(300, "Treffer von Ziehungen in der Datenbank"));
        };
    } else if (kind == "draw file whole") {
        path = DrawFile::pathIn(home);
        writeDrawFileAtomically(path, draws(10));
        write = [&] { writeDrawFileAtomically(path, draws(200)); };
    } else if (kind == "draw file rewritten") {
        path = DrawFile::pathIn(home);
        writeDrawFileAtomically(path, draws(100)); // 3200 bytes, more than the limit lets a new file hold
        write = [&] {
            DrawRecord earlier = draws(1).front();
            earlier.setDate(QDate(1999, 12, 29));
            storeEnteredDraw(path, earlier);
        };
    } else {
        path = DrawFile::pathIn(home);
        writeDrawFileAtomically(path, draws(60)); // 1920 bytes
        limit = 1930;                             // room for a part of one more draw only
        write = [&] { appendDraws(path, {draws(61).back()}); };
    }
    const QByteArray before = bytesOf(path);
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

    const std::optional<IoError> error = underLimit(limit, write);
    QVERIFY2(error.has_value(), "the failed write was reported as success");
    QVERIFY2(error->message().contains(QFileInfo(path).fileName()), qPrintable(error->message()));
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

void TestFileSafety::everyWriterKeepsALinkAndChangesItsTarget_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("chain"); // Home's link points to another link, which points to the file
    for (const char* writer : {"draw file appended", "draw file replaced", "draw file rewritten",
                               "draw deleted", "settings", "tip file", "report"}) {
        QTest::addRow("%s", writer) << QString(writer) << false;
        QTest::addRow("%s, chain of links", writer) << QString(writer) << true;
    }
}

void TestFileSafety::everyWriterKeepsALinkAndChangesItsTarget() {
    QFETCH(QString, writer);
    QFETCH(bool, chain);
    QTemporaryDir homeDir, dotfiles;
    const QString home = homeDir.path() + "/";
    const bool drawFile = writer.startsWith("draw");
    const QString name = drawFile               ? "Zahlen08.dat"
                         : writer == "settings" ? "Ruzoz.json"
                         : writer == "report"   ? QFileInfo(drawStudyReportPath(home)).fileName()
                                                : "Tipp.qtf";
    const QString link = home + name;
    const QString target = dotfiles.filePath(name);
    if (drawFile)
        writeDrawFileAtomically(target, draws(3));
    else
        TextFile::write(target, {"alt"});
    // A relative link, as a dotfile manager makes them, or a chain: Home -> dotfiles/link -> dotfiles/file.
    if (chain) {
        QVERIFY(QFile::link(name, dotfiles.filePath("link")));
        QVERIFY(QFile::link(dotfiles.filePath("link"), link));
    } else {
        QVERIFY(QFile::link(target, link));
    }
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(target, permissions));

    if (writer == "draw file appended") {
        appendDraws(link, {draws(4).back()});
        QCOMPARE(int(readAllDraws(target).size()), 4);
    } else if (writer == "draw file replaced") {
        writeDrawFileAtomically(link, draws(5));
        QCOMPARE(int(readAllDraws(target).size()), 5);
    } else if (writer == "draw file rewritten") {
        DrawRecord earlier = draws(1).front();
        earlier.setDate(QDate(1999, 12, 29));
        storeEnteredDraw(link, earlier);
        QCOMPARE(readAllDraws(target).front().date(), QDate(1999, 12, 29));
    } else if (writer == "draw deleted") {
        deleteDraws(link, draws(3)[1].date());
        QCOMPARE(int(readAllDraws(target).size()), 2);
    } else if (writer == "settings") {
        SettingsStore store(link);
        store.writeString("Edit1", "7");
        store.save();
        QCOMPARE(SettingsStore(target).readString("Edit1"), QString("7"));
    } else if (writer == "tip file") {
        TextFile::write(link, {"1,2,3,4,5,6"});
        QCOMPARE(TextFile::read(target), QStringList{"1,2,3,4,5,6"});
    } else {
        writeDrawStudyReport(home, {"neu"});
        QVERIFY(TextFile::read(target).join('\n').contains("neu"));
    }
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo(target).isSymLink());
    // The settings are the owner's only; any other file keeps its own permissions (rw-r-----).
    QCOMPARE(int(QFileInfo(target).permissions() & 0x0fff), writer == "settings" ? 0x600 : 0x640);
    // No temporary file beside the link or beside the file.
    QCOMPARE(QDir(home).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
    const QStringList beside = QDir(dotfiles.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QCOMPARE(QSet<QString>(beside.begin(), beside.end()),
             chain ? (QSet<QString>{name, "link"}) : QSet<QString>{name});
}

void TestFileSafety::aFailedWriteThroughALinkNamesTheLink() {
    QTemporaryDir homeDir, dotfiles;
    const QString link = homeDir.filePath("Zahlen08.dat");
    const QString target = dotfiles.filePath("Zahlen08.dat");
    writeDrawFileAtomically(target, draws(100));
    QVERIFY(QFile::link(target, link));
    const QByteArray before = bytesOf(target);
    const std::optional<IoError> error =
        underLimit(2048, [&] { deleteDraws(link, draws(1).front().date()); });
    QVERIFY(error.has_value());
    QCOMPARE(error->fileName(), link); // the file the user knows, not a temporary one
    QCOMPARE(bytesOf(target), before);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QDir(dotfiles.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Zahlen08.dat"});
}

void TestFileSafety::leftoversOfAKilledWriteGoAtTheNextStart() {
    QTemporaryDir dir;
    const QString home = dir.path() + "/";
    QVERIFY(QDir().mkpath(home + "Tipps"));
    // A process that has ended: its temporary files are leftovers.
    const qint64 deadPid = [&] {
        QProcess process;
        process.start("sh", {"-c", "echo $$"});
        process.waitForFinished();
        return process.readAllStandardOutput().trimmed().toLongLong();
    }();
    QVERIFY(deadPid > 0);
    const QString deadName = QString(".Zahlen08.dat.~%1-a1B2c3").arg(deadPid);
    const QString running = QString(".Zahlen08.dat.~%1-x9Y8z7").arg(QCoreApplication::applicationPid());
    const QStringList kept{"Zahlen08.dat",
                           "Zahlen08.dat.a1B2c3",                     // the user's, whatever it looks like
                           QString(".Tipp.txt.~%1-abc").arg(deadPid), // not six letters
                           running};                                  // a writer still at work
    for (const QString& name :
         kept + QStringList{deadName, "Tipps/" + QString(".Tipp.qtf.~%1-zzzzzz").arg(deadPid)}) {
        QFile file(home + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const QStringList removed = removeWritersLeftovers(home);

    QCOMPARE(removed, (QStringList{deadName, "Tipps/" + QString(".Tipp.qtf.~%1-zzzzzz").arg(deadPid)}));
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(QDir(home).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    QVERIFY(QDir(home + "Tipps").isEmpty());

    // A draw file that is a link is written beside its target: a leftover there goes, others' files stay.
    QTemporaryDir elsewhere;
    QFile target(elsewhere.filePath("z.dat"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    QVERIFY(QFile::remove(home + "Zahlen08.dat"));
    QVERIFY(QFile::link(target.fileName(), home + "Zahlen08.dat"));
    const QString besideTarget = QString(".z.dat.~%1-q1W2e3").arg(deadPid);
    const QString notOurs = QString(".other.dat.~%1-q1W2e3").arg(deadPid);
    for (const QString& name : {besideTarget, notOurs}) {
        QFile file(elsewhere.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(removeWritersLeftovers(home), QStringList{QDir(elsewhere.path()).filePath(besideTarget)});
    QVERIFY(QFileInfo::exists(elsewhere.filePath(notOurs)));
    QVERIFY(QFileInfo(home + "Zahlen08.dat").isSymLink());

    // A temporary file of this program's writers has that form.
    QVERIFY(SafeFile::temporaryFileOwner(
                QFileInfo(SafeFile::temporaryPathBeside(home + "Zahlen08.dat")).fileName()) ==
            QCoreApplication::applicationPid());
}

void TestFileSafety::pipesAndDevicesAreRefusedBeforeTheyAreRead_data() {
    QTest::addColumn<QString>("special"); // "fifo", "oversized" (a sparse 64 MB file) or a device
    QTest::addColumn<QString>("reader");
    for (const QString special : {"fifo", "/dev/zero", "oversized"}) {
        for (const QString reader : {"text file", "template", "draw file", "settings"})
            QTest::addRow("%s, %s", qPrintable(special), qPrintable(reader)) << special << reader;
    }
}

void TestFileSafety::pipesAndDevicesAreRefusedBeforeTheyAreRead() {
    QFETCH(QString, special);
    QFETCH(QString, reader);
    QTemporaryDir dir;
    QString path = special;
    if (special == "fifo") {
        path = dir.filePath("Zahlen08.dat");
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0); // no writer: opening it would hang
    } else if (special == "oversized") {
        path = dir.filePath("Zahlen08.dat");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(64) << 20));
    }
    if (reader == "settings") {
        const SettingsStore store(path);
        QVERIFY(store.damaged());
        QVERIFY(!store.exists("Edit1"));
        return;
    }
    try {
        if (reader == "text file")
            TextFile::read(path);
        else if (reader == "template")
            TextFile::readKeepingEncoding(path);
        else
            readAllDraws(path);
        QFAIL("a special file was read");
    } catch (const IoError& error) {
        if (special == "oversized")
            QVERIFY2(error.reason().startsWith("Die Datei ist 67108864 Bytes groß"),
                     qPrintable(error.reason()));
        else
            QCOMPARE(error.reason(), IoError::notARegularFile());
    }
}

QTEST_GUILESS_MAIN(TestFileSafety)
#include "tst_file_safety.moc"
