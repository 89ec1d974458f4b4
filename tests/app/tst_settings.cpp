/*
 * Tests how control settings are stored, loaded and written back. SettingsStore keeps typed values
 * in a JSON file under a config directory; loadStoredSettings fills a ControlSettings from a
 * store, measured against a given day; writeStoredSettings puts the values back. The low-level
 * tests work on a store in a temporary directory. The MainWindow tests prepare the store, start a
 * window over two draws, and check the controls, the status bar and the desktop's recorded
 * messages and questions. Two tests run the command-line program as a child process with
 * XDG_CONFIG_HOME pointed at the test's config directory.
 */
#include "core/calc_rules.h"
#include "core/control_settings.h"
#include "core/stored_settings.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "support/scripted_desktop.h"
#include "ui/form1.h"

#include "ui/date_field.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The fixed day every test measures dates against; init() hands it to Clock and cleanup() clears
// it, so date rules never depend on the real calendar.
const QDate today(2015, 4, 25);

// A store file written by a test, in its own directory.
struct StoreFile {
    QTemporaryDir dir;
    // The "Brennwald" subdirectory need not exist beforehand: storeKeepsTypes saves without
    // creating it, while tests that write raw bytes make it themselves.
    QString path() const { return dir.filePath("Brennwald/Ruzoz.json"); }
    // Each call builds a new store over the file as it stands at that moment, which is how
    // storeKeepsTypes reopens what it saved.
    SettingsStore store() const { return SettingsStore(path()); }
};

// Starts from a default ControlSettings, so any value the store lacks or the loader rejects shows
// up as its design value.
ControlSettings loaded(const SettingsStore& store) {
    ControlSettings values;
    loadStoredSettings(store, values, today);
    return values;
}

// The window on a program directory with three draws, on the settings store below `config`.
// The window over a program directory with two draws, started when the test has prepared the store.
MainWindow twoDraws() {
    // Start::Later leaves the window unstarted, so a test can put files in its config directory
    // before calling start().
    return MainWindow(today,
                      recordsFromRows({{"15.04.2015", {1, 2, 3, 4, 5, 6}, 0, 1},
                                       {"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}}),
                      MainWindow::Start::Later);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { Clock::setToday(today); }
    void cleanup() { Clock::setToday(QDate()); }

    void storeKeepsTypes();
    void damagedStoreIsEmpty_data();
    void damagedStoreIsEmpty();
    void loadingRules();
    void wrongTypeEndsItsGroup();
    void editsAndOtherForms();
    void savingOrderAndWindowState();
    void windowRoundTrip();
    void everyRuleControlIsItsTableRow();
    void firstStartAndDamagedStore();
    void commandLineReadsButNeverWrites();
    void aFailedSaveAtCloseIsSaid_data();
    void aFailedSaveAtCloseIsSaid();
    void aRefusedStoreIsSaidOnce_data();
    void aRefusedStoreIsSaidOnce();
};

void TestSettings::storeKeepsTypes() {
    StoreFile file;
    SettingsStore store = file.store();
    store.writeInteger("UpDown7", 200);
    store.writeBool("Chekcbox1", true);
    store.writeString("Edit1", "17");
    store.writeDate("DateTimePicker2", QDate(2000, 1, 1));
    store.writeBinary("DruckSchrift", QByteArray(1, '\x05'));
    store.save();

    const SettingsStore again = file.store();
    QVERIFY(!again.damaged());
    QCOMPARE(again.readInteger("UpDown7"), 200);
    QVERIFY(again.readBool("Chekcbox1"));
    // A value written as bool reads back with type Integer.
    QCOMPARE(again.type("Chekcbox1"), SettingsStore::Type::Integer);
    QCOMPARE(again.readString("Edit1"), QString("17"));
    QCOMPARE(again.readDate("DateTimePicker2"), QDate(2000, 1, 1));
    // A date reads back as 8 bytes of binary.
    QCOMPARE(again.readBinary("DateTimePicker2").size(), 8);
    QCOMPARE(again.readBinary("DruckSchrift"), QByteArray(1, '\x05'));
    // Reading a value under a type other than its own throws WrongType rather than converting;
    // this holds for integer, string and date reads.
    QVERIFY_THROWS_EXCEPTION(SettingsStore::WrongType, again.readInteger("Edit1"));
    QVERIFY_THROWS_EXCEPTION(SettingsStore::WrongType, again.readString("UpDown7"));
    QVERIFY_THROWS_EXCEPTION(SettingsStore::WrongType, again.readDate("DruckSchrift"));

    // The file names its key, is its owner's alone, and nothing is left beside it.
    QFile saved(file.path());
    // None of the group or other read/write bits may be set on the saved file.
    QCOMPARE(saved.permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(saved.readAll())["key"].toString(),
             QString("\\SOFTWARE\\Brennwald\\Ruzoz"));
    // Only the JSON file stands in its directory after saving, so no temporary or backup file may
    // remain.
    QCOMPARE(QDir(file.dir.filePath("Brennwald")).entryList(QDir::Files), QStringList{"Ruzoz.json"});
}

void TestSettings::damagedStoreIsEmpty_data() {
    QTest::addColumn<QByteArray>("content");
    // 4096 bytes from a fixed seed, so the same noise is written on every run.
    QByteArray noise(4096, '\0');
    QRandomGenerator random(99);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    QTest::newRow("random bytes") << noise;
    // JSON cut off in the middle of a value, and below it valid JSON whose top level is an array
    // instead of an object.
    QTest::newRow("cut off") << QByteArray(R"({"key":"x","values":{"UpDown7":{"integer":2)");
    QTest::newRow("a list") << QByteArray("[1,2,3]");
}

void TestSettings::damagedStoreIsEmpty() {
    QFETCH(QByteArray, content);
    StoreFile file;
    QDir().mkpath(file.dir.filePath("Brennwald"));
    QFile raw(file.path());
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write(content);
    raw.close();
    const SettingsStore store = file.store();
    // Whatever the damage, the store counts as damaged and holds no keys, so loading falls back to
    // the design value 50 for UpDown7.
    QVERIFY(store.damaged());
    QVERIFY(!store.exists("UpDown7"));
    const ControlSettings values = loaded(store);
    QCOMPARE(values.upDown(7), 50);
}

void TestSettings::loadingRules() {
    StoreFile file;
    SettingsStore store = file.store();
    // An empty store: the design state, the window at least as designed, the port "80".
    ControlSettings values = loaded(store);
    QCOMPARE(values.integer("width"), 580);
    QCOMPARE(values.integer("height"), 556);
    QCOMPARE(values.date("DateTimePicker2"), QDate(1955, 10, 9));
    QCOMPARE(values.text("ProxyPortEdit"), QString("80"));
    QCOMPARE(values.integer("Sprache"), 0);
    QCOMPARE(values.upDown(7), 50);
    QCOMPARE(values.integer("Land"), 1);

    // Storing Chekcbox16 and Chekcbox17 both false loads them both checked.
    store.writeBool("Chekcbox16", false);
    store.writeBool("Chekcbox17", false);
    // A stored 400 by 300 is smaller than the designed 580 by 556, so the designed size is kept.
    store.writeInteger("height", 300);
    store.writeInteger("width", 400);
    // A date only three days before today gives way to the design date, while a date a year back
    // is kept.
    store.writeDate("DateTimePicker2", today.addDays(-3));
    // With an empty proxy host the stored port 8080 loads as "80"; once the host is "proxy", 8080
    // is kept.
    store.writeString("ProxyHostEdit", "");
    store.writeString("ProxyPortEdit", "8080");
    store.writeInteger("UpDown7", 200);
    store.writeInteger("UpDown12", 400); // clamped by the control
    // UpDown12's stored 400 comes back as 75.
    values = loaded(store);
    QVERIFY(values.checkBox(16) && values.checkBox(17));
    QCOMPARE(values.integer("height"), 556);
    QCOMPARE(values.integer("width"), 580);
    QCOMPARE(values.date("DateTimePicker2"), QDate(1955, 10, 9));
    QCOMPARE(values.text("ProxyPortEdit"), QString("80"));
    QCOMPARE(values.upDown(7), 200);
    QCOMPARE(values.upDown(12), 75);

    store.writeDate("DateTimePicker2", today.addYears(-1));
    store.writeString("ProxyHostEdit", "proxy");
    store.writeString("Browser", "x"); // a string that is not empty unchecks "Linkseite aktivieren"
    // Loading into values that are already set: the stored non-empty "Browser" string overrides
    // the true set here.
    values.setBool("Browser", true);
    loadStoredSettings(store, values, today);
    QCOMPARE(values.date("DateTimePicker2"), today.addYears(-1));
    QCOMPARE(values.text("ProxyPortEdit"), QString("8080"));
    QVERIFY(!values.boolean("Browser"));
    // A date stored as a string is of the wrong type and gives the design date.
    store.writeString("DateTimePicker2", "gestern");
    QCOMPARE(loaded(store).date("DateTimePicker2"), QDate(1955, 10, 9));
}

void TestSettings::wrongTypeEndsItsGroup() {
    StoreFile file;
    SettingsStore store = file.store();
    store.writeBool("Chekcbox2", true);
    // Chekcbox2 before the wrong-typed entry is read. Chekcbox5 keeps its design state, and
    // Chekcbox6 and Land after it are not read: Chekcbox6 stays unchecked and Land stays 1 instead
    // of 7.
    store.writeString("Chekcbox5", "ja"); // ends group A here
    store.writeBool("Chekcbox6", true);
    store.writeInteger("Land", 7);
    store.writeInteger("UpDown3", 4); // group B is read all the same
    store.writeInteger("Edit1", 9);   // ... up to this tip cell of the wrong type
    // Edit1 of the wrong type stops the tip cells, so Edit2's "33" is never read. Losnummer is
    // still read, and TippTop stays at its design 39.
    store.writeString("Edit2", "33");
    store.writeString("Losnummer", "1234567");
    const ControlSettings values = loaded(store);
    QVERIFY(values.checkBox(2));
    QVERIFY(values.checkBox(5)); // its design state
    QVERIFY(!values.checkBox(6));
    QCOMPARE(values.integer("Land"), 1);
    QCOMPARE(values.integer("TippTop"), 39);
    QCOMPARE(values.upDown(3), 4);
    QCOMPARE(values.text("Edit2"), QString());
    QCOMPARE(values.text("Losnummer"), QString("1234567"));

    // The print font is read only all together.
    store.writeBinary("DruckSchrift", QByteArray(1, '\x02'));
    // With DruckFontSize stored as a string, the size stays 8 and the color reads 255.
    store.writeInteger("DruckFontColor", 255);
    store.writeString("DruckFontSize", "groß");
    QCOMPARE(loaded(store).integer("DruckFontColor"), 255);
    QCOMPARE(loaded(store).integer("DruckFontSize"), 8);
}

void TestSettings::editsAndOtherForms() {
    StoreFile file;
    SettingsStore store = file.store();
    // Edit85 sets UpDown12 to 40, and Edit81 is read as the text of ZWEIPREIS. Edit14F8, never
    // stored, keeps its design "schein.jpg".
    store.writeString("Edit85", "40"); // the edit of UpDown12
    store.writeString("Edit81", "0,75");
    store.writeString("Edit3F8", "5");
    store.writeInteger("RadioF8", 1);
    ControlSettings values = loaded(store);
    QCOMPARE(values.upDown(12), 40);
    QCOMPARE(values.text("ZWEIPREIS"), QString("0,75"));
    QCOMPARE(values.text("Edit3F8"), QString("5"));
    QCOMPARE(values.text("Edit14F8"), QString("schein.jpg"));
    QCOMPARE(values.integer("RadioF8"), 1);
    // When both forms are stored, the key read later decides: ZWEIPREIS's own "0,60" replaces the
    // "0,75" from Edit81.
    store.writeString("ZWEIPREIS", "0,60"); // read later: it wins
    QCOMPARE(loaded(store).text("ZWEIPREIS"), QString("0,60"));
}

void TestSettings::savingOrderAndWindowState() {
    StoreFile file;
    SettingsStore store = file.store();
    store.writeInteger("height", 700);
    ControlSettings values;
    // The values say 900 while the store holds 700; which one survives depends on the third
    // argument of writeStoredSettings.
    values.setInteger("height", 900);
    values.setText("Edit7", "12");
    values.setDate("DateTimePicker2", QDate(2001, 2, 3));
    writeStoredSettings(store, values, false); // maximised: the size stays as stored
    QCOMPARE(store.readInteger("height"), 700);
    // Check boxes are written under the store's Chekcbox names with Integer type.
    QCOMPARE(store.type("Chekcbox16"), SettingsStore::Type::Integer);
    QCOMPARE(store.readString("Edit7"), QString("12"));
    QCOMPARE(store.readDate("DateTimePicker2"), QDate(2001, 2, 3));
    QVERIFY(!store.exists("Edit37"));           // only the tip cells among the edits
    QVERIFY(!store.exists("Drucker_Richtung")); // read, never written
    writeStoredSettings(store, values, true);
    // Not maximised: the size from the values replaces the stored one.
    QCOMPARE(store.readInteger("height"), 900);
}

// The rules' table and the window's controls say the same: name, design value, range; the settings
// store's defaults come from the table, and reading the controls gives the table's defaults.
void TestSettings::everyRuleControlIsItsTableRow() {
    // Builds the window and starts it at once; no store has been prepared, so the store holds no
    // values.
    MainWindow window = twoDraws();
    window.start();
    const ControlSettings design;
    // Every mismatch is collected before failing, so one run reports all rows that differ, not
    // only the first.
    QStringList differences;
    for (const CalcRuleRow& row : calcRuleTable()) {
        const QString name = row.controlName();
        // A check box must exist under the row's control name and be checked exactly when the
        // row's design value is 1. An up-down must match the row's design value, minimum and
        // maximum.
        if (row.kind == CalcRuleRow::Kind::CheckBox) {
            auto* box = window.form->findChild<QCheckBox*>(name);
            if (!box)
                differences << name + ": no such check box";
            else if (int(box->isChecked()) != row.designValue())
                differences << QString("%1: checked %2, the table says %3")
                                   .arg(name)
                                   .arg(box->isChecked())
                                   .arg(row.designValue());
        } else {
            auto* upDown = window.form->findChild<QSpinBox*>(name);
            if (!upDown)
                differences << name + ": no such up-down";
            else if (upDown->value() != row.designValue() || upDown->minimum() != row.minimum ||
                     upDown->maximum() != row.maximum)
                differences << QString("%1: %2 in %3..%4, the table says %5 in %6..%7")
                                   .arg(name)
                                   .arg(upDown->value())
                                   .arg(upDown->minimum())
                                   .arg(upDown->maximum())
                                   .arg(row.designValue())
                                   .arg(row.minimum)
                                   .arg(row.maximum);
        }
        // Independently of the window, a default ControlSettings must hold the row's design value
        // under the row's number.
        const int stored = row.kind == CalcRuleRow::Kind::CheckBox ? int(design.checkBox(row.number))
                                                                   : design.upDown(row.number);
        if (stored != row.designValue())
            differences << QString("%1: the store's default is %2").arg(row.settingName()).arg(stored);
    }
    if (!differences.isEmpty())
        QFAIL(qPrintable("\n" + differences.join('\n')));
    // The window's reading of its controls gives the rules as declared (the end date aside).
    const CalcRules read = window.form->readCalcSettings().rules;
    for (const CalcRuleRow& row : calcRuleTable())
        QVERIFY2(row.valueIn(read) == row.designValue(), qPrintable(row.meaning));
}

void TestSettings::windowRoundTrip() {
    MainWindow first = twoDraws();
    {
        first.start();
        // LaufMax is 50000 with UpDown7 at its design 50, and 200000 after the restart with
        // UpDown7 set to 200.
        QCOMPARE(first.form->shellFields().LaufMax, 50000);
        // Changes reach every kind of stored control: tip cells, up-downs, check boxes, the date
        // field, the proxy edits, the ticket number and the window size.
        first.form->tipCell(1, 1)->setText("7");
        first.form->tipCell(14, 6)->setText("49");
        first.child<QSpinBox>("UpDown12")->setValue(40);
        first.child<QSpinBox>("UpDown7")->setValue(200);
        first.child<QCheckBox>("CheckBox14")->setChecked(false);
        first.child<QCheckBox>("CheckBox31")->setChecked(true); // the analysis' box on "Datenbank"
        first.child<QCheckBox>("CheckBox16")->setChecked(false);
        first.child<QCheckBox>("CheckBox17")->setChecked(false);
        first.child<DateField>("DateTimePicker2")->setDate(QDate(2000, 1, 1));
        first.child<QLineEdit>("ProxyHostEdit")->setText("proxy.example");
        first.child<QLineEdit>("ProxyPortEdit")->setText("3128");
        first.form->tipSheet().setTicketNumber("7654321");
        first.form->resize(700, 650);
    }
    // Started again over the same directory and store.
    first.start();
    // The same window object under a second name; every check below reads from the restarted
    // window.
    MainWindow& second = first;
    QCOMPARE(second.form->tipCell(1, 1)->text(), QString("7"));
    QCOMPARE(second.form->tipCell(14, 6)->text(), QString("49"));
    QCOMPARE(second.child<QSpinBox>("UpDown12")->value(), 40);
    QCOMPARE(second.form->shellFields().LaufMax, 200000);
    QVERIFY(!second.child<QCheckBox>("CheckBox14")->isChecked());
    QVERIFY(second.child<QCheckBox>("CheckBox31")->isChecked());
    // CheckBox31 sits on the tab sheet named TabSheet4, not only under the form.
    QCOMPARE(second.child<QCheckBox>("CheckBox31")->parentWidget()->objectName(), QString("TabSheet4"));
    QVERIFY(second.child<QCheckBox>("CheckBox16")->isChecked()); // both off: both on again
    QVERIFY(second.child<QCheckBox>("CheckBox17")->isChecked());
    // 2000-01-01 lies years before today, so the rule that replaces recent dates keeps it.
    QCOMPARE(second.child<DateField>("DateTimePicker2")->date(), QDate(2000, 1, 1));
    QCOMPARE(second.child<QLineEdit>("ProxyPortEdit")->text(), QString("3128"));
    QCOMPARE(second.form->losNr(), QString("7654321"));
    // The label joins catalogue entry 12, ": " and the ticket number.
    QCOMPARE(second.child<QLabel>("Losnummer")->text(), QString("Schein Nr : 7654321"));
    QCOMPARE(second.form->size(), QSize(700, 650));
    // Nothing in the round trip may raise a message box.
    QVERIFY(second.desktop.messages.isEmpty());
}

void TestSettings::firstStartAndDamagedStore() {
    MainWindow started = twoDraws();
    const QTemporaryDir& config = started.config;
    QDir().mkpath(config.filePath("Brennwald"));
    QFile noise(config.filePath("Brennwald/Ruzoz.json"));
    QVERIFY(noise.open(QIODevice::WriteOnly));
    // 1000 bytes of 0xff cannot be parsed, so the store is damaged before the first start.
    noise.write(QByteArray(1000, '\xff'));
    noise.close();
    started.start();
    // A damaged store on a first start shows no message box and leaves the design values. The
    // label shows "Scheinnummer?" because no ticket number was loaded.
    QVERIFY(started.form->startupDone());
    QVERIFY(started.desktop.messages.isEmpty());
    QVERIFY(started.form->width() >= 580 && started.form->height() >= 556);
    QCOMPARE(started.child<DateField>("DateTimePicker2")->date(), QDate(1955, 10, 9));
    QCOMPARE(started.child<QLineEdit>("ProxyPortEdit")->text(), QString("80"));
    QCOMPARE(started.form->shellFields().LaufMax, 50000);
    QCOMPARE(started.child<QLabel>("Losnummer")->text(), QString("Scheinnummer?"));
    QVERIFY(started.child<QCheckBox>("CheckBox14")->isChecked());
    // Closing replaces the damaged store with a sound one.
    started.form->close();
    // Closing writes a store that reads back undamaged.
    QVERIFY(!SettingsStore(config.filePath("Brennwald/Ruzoz.json")).damaged());
}

void TestSettings::commandLineReadsButNeverWrites() {
    QTemporaryDir home, config;
    SettingsStore store(config.filePath("Brennwald/Ruzoz.json"));
    store.writeInteger("UpDown8", 3);
    store.writeBool("Chekcbox2", true);
    store.save();
    // The store's bytes before the command-line program runs, compared byte for byte afterwards.
    const QByteArray before = [&] {
        QFile file(store.path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    cli.setProcessEnvironment(environment);
    // --set changes UpDown12 only in this run: the printed settings show 40 while the file keeps
    // its old bytes.
    cli.start(QStringLiteral(QUINTORA_CLI), {"--home", home.path(), "--set", "UpDown12=40", "settings"});
    // Waits up to 60 seconds for the child process; a hang fails the test instead of blocking the
    // run.
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonObject settings = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QCOMPARE(settings["UpDown8"].toInt(), 3);
    QCOMPARE(settings["UpDown12"].toInt(), 40);
    QCOMPARE(settings["Chekcbox2"].toBool(), true);
    // Dates are printed as dd.MM.yyyy; this one is the design date, since none was stored.
    QCOMPARE(settings["DateTimePicker2"].toString(), QString("09.10.1955"));
    QFile file(store.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestSettings::aFailedSaveAtCloseIsSaid_data() {
    QTest::addColumn<bool>("fullDisk"); // else a directory stands where the file should be
    QTest::newRow("directory in its place") << false;
    QTest::newRow("full disk") << true;
}

void TestSettings::aFailedSaveAtCloseIsSaid() {
    QFETCH(bool, fullDisk);
    MainWindow started = twoDraws();
    const QString path = started.config.filePath("Brennwald/Ruzoz.json");
    if (fullDisk) {
        // The full-disk case needs an existing store, so that the unchanged old file can be
        // compared after the failed save.
        SettingsStore old(path);
        old.writeInteger("UpDown7", 60);
        old.save();
    } else {
        // The directory case makes the store path itself a directory, which opening for writing
        // cannot replace.
        QVERIFY(QDir().mkpath(path));
    }
    const QByteArray before = [&] {
        QFile file(path);
        // When the path is a directory the open fails and the snapshot is empty; only the
        // full-disk branch compares it.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    started.start();
    // The first question is answered yes, so the save is tried again and fails again; the second
    // is answered no. Exactly two questions are expected.
    started.desktop.yesNoAnswers = {true, false}; // try again once, then close without saving

    // A full disk: no file may grow past a few hundred bytes (a write past it fails as on a full disk).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // A copy of the limits in force before the change, restored right after closing so that later
    // writes are not cut short.
    const rlimit unlimited = limit;
    if (fullDisk) {
        // Only the soft limit drops to 300 bytes; the hard limit is left alone, so the restore
        // below is allowed.
        limit.rlim_cur = 300;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    started.form->close();
    setrlimit(RLIMIT_FSIZE, &unlimited);

    QVERIFY(!started.form->isVisible());
    // The desktop log keeps each question as a line starting with "question: "; each one names the
    // native path, the reason, that the old file is unchanged, and what "Nein" does.
    QStringList questions = started.desktop.log.filter(QRegularExpression("^question: "));
    QCOMPARE(questions.size(), 2);
    for (const QString& question : questions) {
        QVERIFY2(question.contains("Die Einstellungen wurden nicht gespeichert"), qPrintable(question));
        QVERIFY2(question.contains(QDir::toNativeSeparators(path)), qPrintable(question));
        // "Is a directory" is the system's error text for opening a directory for writing; a write
        // past the size limit is reported as "Schreibfehler".
        QVERIFY2(question.contains(fullDisk ? "Schreibfehler" : "Is a directory"), qPrintable(question));
        QVERIFY2(question.contains("Die bisherige Einstellungsdatei ist unverändert."), qPrintable(question));
        QVERIFY2(question.contains("\"Nein\" schließt ohne zu speichern"), qPrintable(question));
    }
    QVERIFY(started.desktop.messages.isEmpty());
    if (fullDisk) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    } else {
        QVERIFY(QFileInfo(path).isDir());
    }
    // Hidden files are listed too, so a dot-named temporary file left behind would fail the test.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             fullDisk ? QStringList{"Ruzoz.json"} : QStringList{}); // no temporary file left
}

void TestSettings::aRefusedStoreIsSaidOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << "fifo"
                          << "keine gewöhnliche Datei";
    QTest::newRow("directory") << "directory"
                               << "keine gewöhnliche Datei";
    QTest::newRow("damaged") << "damaged"
                             << "beschädigt";
}

void TestSettings::aRefusedStoreIsSaidOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    MainWindow started = twoDraws();
    const QString path = started.config.filePath("Brennwald/Ruzoz.json");
    // For "directory" the store path itself becomes a directory; the other kinds only need its
    // parent.
    QVERIFY(QDir().mkpath(kind == "directory" ? path : QFileInfo(path).absolutePath()));
    if (kind == "fifo") {
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0); // no writer: opening it would block
    } else if (kind == "damaged") {
        QFile noise(path);
        // An object cut off after "values": the JSON cannot be parsed, so the store is damaged.
        QVERIFY(noise.open(QIODevice::WriteOnly) && noise.write("{\"values\": 7") > 0);
    }
    const QString said =
        QString("Die Einstellungen aus \"%1\" wurden nicht gelesen").arg(QDir::toNativeSeparators(path));

    // The command line says it on stderr and goes on with the defaults.
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", started.config.path());
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(QUINTORA_CLI), {"--home", started.dir.path(), "settings"});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    // The refusal appears exactly once in stderr, with its reason, and the program still exits 0
    // and prints the default UpDown7 of 50.
    QCOMPARE(err.count(said), 1);
    QVERIFY2(err.contains(reason), qPrintable(err));
    QCOMPARE(QJsonDocument::fromJson(cli.readAllStandardOutput()).object()["UpDown7"].toInt(), 50);

    // The window says it once, in the status bar; no message box stands in the way of the start.
    started.desktop.yesNoAnswers = {false};
    started.start();
    QVERIFY(started.form->startupDone());
    QVERIFY2(started.form->statusPanelText(1).startsWith(said), qPrintable(started.form->statusPanelText(1)));
    QVERIFY(started.form->statusPanelText(1).contains(reason));
    QVERIFY(started.desktop.messages.isEmpty());
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
