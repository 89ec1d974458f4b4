// The command line's outputs on the bundled history, compared byte for byte with the ones recorded in
// tests/cli/outputs (standard output, standard error when there is any, and the report an analysis
// writes). QUINTORA_RECORD_OUTPUTS=1 records them anew instead: only for a change meant to alter them.
#include "draws/bundled_history.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Case {
    QString name;
    QStringList arguments;
};

// Reads cases.txt from the recorded directory. Each line that is not blank and does not start with
// # holds a case name, then the program's arguments, split on runs of whitespace. A file that
// cannot be opened gives an empty list, which the caller rejects through its minimum count.
QList<Case> cases(const QString& directory) {
    QFile file(QDir(directory).filePath("cases.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Case> found;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        QStringList words = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // Blank lines were skipped above, so every line reaching here has at least one word, and
        // takeFirst never runs on an empty list.
        const QString name = words.takeFirst();
        found.append({name, words});
    }
    return found;
}

// Gives an empty array when the file cannot be opened, so an unreadable recorded file compares
// like an empty one.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCliOutputs : public QObject {
    Q_OBJECT

private slots:
    void outputsAsRecorded();
};

void TestCliOutputs::outputsAsRecorded() {
    const QString recorded = QStringLiteral(QUINTORA_OUTPUTS);
    const bool record = qEnvironmentVariable("QUINTORA_RECORD_OUTPUTS") == QLatin1String("1");
    const QList<Case> table = cases(recorded);
    // Requiring at least ten cases keeps a missing or cut-short cases file from passing with
    // nothing compared.
    QVERIFY2(table.size() >= 10, "the table of cases is missing");

    // One home with the bundled history serves every case, so all cases see the same draws. Only
    // the report files are cleared between cases.
    QTemporaryDir home, config;
    QVERIFY(installBundledHistory(home.path() + '/'));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path()); // the settings store's defaults
    const QStringList reports{"Test.txt", "Test.rtf"};

    QStringList differences;
    for (const Case& c : table) {
        // Reports left by the previous case are removed first, so any report found after the run
        // was written by this case.
        for (const QString& report : reports)
            QFile::remove(QDir(home.path()).filePath(report));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUINTORA_CLI), QStringList{"--home", home.path()} + c.arguments);
        QVERIFY2(process.waitForFinished(120000), qPrintable(c.name));
        // Standard output is always kept, even when empty. Standard error and the reports are kept
        // only when present.
        QList<QPair<QString, QByteArray>> outputs{{c.name + ".out", process.readAllStandardOutput()}};
        if (const QByteArray err = process.readAllStandardError(); !err.isEmpty())
            outputs.append({c.name + ".err", err});
        for (const QString& report : reports) {
            if (const QString path = QDir(home.path()).filePath(report); QFile::exists(path))
                outputs.append({c.name + "." + report, contentsOf(path)});
        }
        // A nonzero exit code is a difference in its own right. It is reported in recording mode
        // too, so a failing case makes the test fail even while its outputs are recorded.
        if (process.exitCode() != 0)
            differences << QString("%1: exit code %2").arg(c.name).arg(process.exitCode());
        for (const auto& [file, bytes] : outputs) {
            const QString path = QDir(recorded).filePath(file);
            // In recording mode every output overwrites its recorded file and nothing is compared.
            if (record) {
                QFile out(path);
                QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(bytes);
            } else if (!QFile::exists(path)) {
                differences << QString("%1: not recorded").arg(file);
            } else if (contentsOf(path) != bytes) {
                differences << QString("%1: differs from the recorded output").arg(file);
            }
        }
        // A recorded file the run no longer writes is a difference too.
        if (!record) {
            // Standard output is not among these suffixes because it is always written.
            for (const QString& suffix : QStringList{".err", ".Test.txt", ".Test.rtf"}) {
                const QString file = c.name + suffix;
                const bool written = std::any_of(outputs.begin(), outputs.end(),
                                                 [&](const auto& o) { return o.first == file; });
                if (!written && QFile::exists(QDir(recorded).filePath(file)))
                    differences << QString("%1: recorded, not written").arg(file);
            }
        }
    }
    // Differences from all cases are collected and reported together in one failure, instead of
    // stopping at the first case.
    if (!differences.isEmpty())
        QFAIL(qPrintable("\n" + differences.join('\n')));
}

QTEST_GUILESS_MAIN(TestCliOutputs)
#include "tst_cli_outputs.moc"
