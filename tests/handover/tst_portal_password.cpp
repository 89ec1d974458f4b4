// The portal password of the click-script hand-over: dots in its field, kept in the desktop's secret
// store when one answers, in the owner-only settings file only where none does. The suite runs this
// program twice: once with a secret service of its own (with_secret_service.sh sets
// QUINTORA_EXPECT_SECRET_SERVICE=1) and once without any session bus.
#include "handover/portal_password.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "ui/form1.h"
#include "ui/tform5.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

struct Window : MainWindow {
    Window()
        : MainWindow(QDate(2015, 4, 23), recordsFromRows({{"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2}})) {
        form->setRowCells(1, {"3", "11", "17", "28", "40", "49"});
        // The click-script program is installed; the template names the password.
        installClickProgram(QStringLiteral(QUINTORA_STANDIN));
        QDir().mkpath(dir.filePath("Script"));
        TextFile::write(dir.filePath("Script/Lotto_de_lotto.qcs"), {"[Z1_1]"});
    }
    // A hand-over by the click script; the chooser's password field is read, and set to `typed` unless
    // that is empty. Returns what the field showed.
    QString handOver(const QString& typed, QLineEdit::EchoMode* echo = nullptr) {
        QString shown;
        form->setDialogRunner([&](QDialog& dialog) -> int {
            if (dialog.objectName() == "TForm5") {
                dialog.findChild<QPushButton*>("BitBtn3")->click();
                return dialog.result();
            }
            auto* password = dialog.findChild<QLineEdit*>("LabeledEdit5");
            shown = password->text();
            if (echo)
                *echo = password->echoMode();
            if (!typed.isEmpty())
                password->setText(typed);
            dialog.findChild<QPushButton*>("BitBtn2")->click();
            return dialog.result();
        });
        form->OnlineTippClick();
        return shown;
    }
    static SettingsStore key() {
        return SettingsStore(QFileInfo(SettingsStore::defaultPath()).dir().filePath("KlickRobot.json"));
    }
};

// A secret store that answers as told and counts what it was asked to write.
struct ScriptedStore : SecretStore {
    Reading reading;
    Status writeAnswer = Status::Found;
    QStringList written;
    Reading read(const QString&) override { return reading; }
    Status write(const QString&, const QString& secret) override {
        written << secret;
        return writeAnswer;
    }
};

bool secretServiceExpected() {
    return qEnvironmentVariable("QUINTORA_EXPECT_SECRET_SERVICE") == "1";
}

} // namespace

class TestPortalPassword : public QObject {
    Q_OBJECT

private slots:
    void aPasswordInTheSettingsFileMovesOnTheNextSave();
    void roundTrip();
    void whatIsKeptWhereWhenTheStoreFails();
};

void TestPortalPassword::roundTrip() {
    Window w;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    w.handOver("geheim 1", &echo);
    QCOMPARE(echo, QLineEdit::Password); // dots, also while typing
    QCOMPARE(w.desktop.startedArguments.last().last(), QString("geheim 1"));

    if (secretServiceExpected()) {
        QVERIFY(!Window::key().exists("LottoText2")); // not in the file
        QVERIFY(w.desktop.messages.isEmpty());
    } else {
        QCOMPARE(Window::key().readString("LottoText2"), QString("geheim 1"));
        QCOMPARE(QFileInfo(Window::key().path()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFileDevice::Permissions());
        QCOMPARE(
            w.desktop.messages,
            QStringList{"Kein Schlüsselbund des Desktops erreichbar: das Kennwort wird in der nur für Sie "
                        "lesbaren Einstellungsdatei gespeichert."});
    }
    // The next hand-over offers it again (said once only).
    QCOMPARE(w.handOver({}), QString("geheim 1"));
    QCOMPARE(w.desktop.messages.size(), secretServiceExpected() ? 0 : 1);
}

void TestPortalPassword::aPasswordInTheSettingsFileMovesOnTheNextSave() {
    Window w;
    SettingsStore before = Window::key();
    before.writeString("LottoText2", "alt");
    before.save();
    QCOMPARE(w.handOver({}), QString("alt"));
    QCOMPARE(Window::key().exists("LottoText2"), !secretServiceExpected());
    QCOMPARE(w.handOver({}), QString("alt"));
}

void TestPortalPassword::whatIsKeptWhereWhenTheStoreFails() {
    using Status = SecretStore::Status;
    using PortalPassword::KeptIn;
    ScriptedStore store;
    SettingsStore key = SettingsStore::fromData({});

    // The store could not be read: the field opens empty, and confirming it overwrites nothing.
    store.reading = {Status::Unavailable, {}};
    PortalPassword::Loaded shown = PortalPassword::load(store, key);
    QCOMPARE(shown.password, QString());
    QCOMPARE(PortalPassword::keep(store, key, shown, ""), KeptIn::Unchanged);
    QVERIFY(store.written.isEmpty());

    // A new password where no store answers goes into the key.
    store.writeAnswer = Status::Unavailable;
    QCOMPARE(PortalPassword::keep(store, key, shown, "neu"), KeptIn::SettingsKey);
    QCOMPARE(key.readString("LottoText2"), QString("neu"));

    // A store that refuses (the user said no at its prompt) keeps nothing, and the key is not used.
    store.reading = {Status::Missing, {}};
    store.writeAnswer = Status::Refused;
    shown = PortalPassword::load(store, key);
    QCOMPARE(shown.password, QString("neu"));
    QCOMPARE(PortalPassword::keep(store, key, shown, "anders"), KeptIn::Nowhere);
    QCOMPARE(key.readString("LottoText2"), QString("neu"));

    // The store's own password, confirmed as it is, is not written again.
    store.reading = {Status::Found, "im Schlüsselbund"};
    store.written.clear();
    shown = PortalPassword::load(store, key);
    QCOMPARE(shown.password, QString("im Schlüsselbund"));
    QCOMPARE(PortalPassword::keep(store, key, shown, "im Schlüsselbund"), KeptIn::Unchanged);
    QVERIFY(store.written.isEmpty());
}

QTEST_MAIN(TestPortalPassword)
#include "tst_portal_password.moc"
