// Every date field takes a date as a user types it, key by key, and refuses one that cannot be.
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "ui/date_field.h"
#include "ui/form1.h"
#include "ui/tform3.h"

#include <QApplication>
#include <QClipboard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

namespace {

enum class Way { Keys, SelectAllThenKeys, Paste };

// Types `text` into the field as a user would: a click into it (which selects what it shows), or
// Ctrl+A, then the keys one by one, or Ctrl+V; then Tab to leave it.
void enter(DateField* field, const QString& text, Way way) {
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(10, field->height() / 2));
    QApplication::processEvents();
    switch (way) {
    case Way::Keys:
        QTest::keyClicks(field, text);
        break;
    case Way::SelectAllThenKeys:
        field->setCursorPosition(3);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        break;
    case Way::Paste:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    QTest::keyClick(field, Qt::Key_Tab);
}

// Brings the tab pages that hold `widget` to the front.
void showPageOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
        }
    }
}

} // namespace

class TestDateFields : public QObject {
    Q_OBJECT

private slots:
    void typedDates_data();
    void typedDates();
    void theDrawEntryRefusesADateThatIsNone();
};

void TestDateFields::typedDates_data() {
    QTest::addColumn<QString>("field"); // "end", "start" or "entry"
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected"); // invalid: refused
    const QList<std::pair<QString, Way>> ways = {
        {"keys", Way::Keys}, {"select all, keys", Way::SelectAllThenKeys}, {"paste", Way::Paste}};
    for (const QString field : {"end", "start", "entry"}) {
        for (const auto& [name, way] : ways) {
            const auto row = [&](const QString& typed, const QDate& expected) {
                QTest::addRow("%s, %s, %s", qPrintable(field), qPrintable(name), qPrintable(typed))
                    << field << int(way) << typed << expected;
            };
            row("05.03.2019", QDate(2019, 3, 5));
            row("05032019", QDate(2019, 3, 5));
            row("29.02.2024", QDate(2024, 2, 29));
            row("5.3.2019", QDate(2019, 3, 5));
            row("25.07.2026", QDate(2026, 7, 25));
            row("31.02.2024", QDate());
            row("01.01.1900", QDate());
            if (way == Way::Paste)
                row("05.03.20190", QDate()); // a ninth digit is refused, never cut off
        }
    }
    // Pasted as other programs write dates.
    for (const QString field : {"end", "entry"}) {
        QTest::addRow("%s, paste, ISO", qPrintable(field))
            << field << int(Way::Paste) << "2019-03-05" << QDate(2019, 3, 5);
        QTest::addRow("%s, paste, blanks", qPrintable(field))
            << field << int(Way::Paste) << " 05.03.2019 " << QDate(2019, 3, 5);
        QTest::addRow("%s, paste, words", qPrintable(field))
            << field << int(Way::Paste) << "morgen" << QDate();
    }
}

void TestDateFields::typedDates() {
    QFETCH(QString, field);
    QFETCH(int, way);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);
    MainWindow w(QDate(2026, 12, 13), recordsFromRows({{"22.07.2026", {3, 5, 10, 14, 25, 49}, 0, 3}}));
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    std::unique_ptr<TForm3> entry;
    DateField* date = nullptr;
    if (field == "entry") {
        entry = std::make_unique<TForm3>();
        entry->setDraw(recordFromRow({"22.07.2026", {3, 5, 10, 14, 25, 49}, 0, 3}));
        entry->show();
        entry->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(entry.get()));
        date = entry->findChild<DateField*>("DateTimePicker1");
    } else {
        date = w.child<DateField>(field == "end" ? "DateTimePicker1" : "DateTimePicker2");
        showPageOf(date);
    }
    QVERIFY(date->isVisible());
    QVERIFY(!date->accessibleName().isEmpty());
    const QDate before = date->date();

    enter(date, typed, Way(way));
    if (expected.isValid()) {
        QCOMPARE(date->date(), expected);
        QCOMPARE(date->text(), expected.toString("dd.MM.yyyy"));
        QVERIFY(date->holdsDate());
    } else {
        // Refused: the date held before stands, and the hint says what was refused.
        QCOMPARE(date->date(), before);
        const QString refusal = "Kein gültiges Datum (TT.MM.JJJJ): " + typed;
        if (field == "entry") {
            // The dialog's field keeps the text in red; its OK refuses it.
            QCOMPARE(date->text(), typed);
            QVERIFY(!date->holdsDate());
            QCOMPARE(date->refusal(), refusal);
            QCOMPARE(date->toolTip(), refusal);
            QCOMPARE(entry->entryProblem().value_or(""), refusal);
        } else {
            // The window's field shows again the date everything goes on using.
            QCOMPARE(date->text(), before.toString("dd.MM.yyyy"));
            QVERIFY(date->holdsDate());
            QCOMPARE(w.form->statusPanelText(1), refusal);
        }
    }
}

void TestDateFields::theDrawEntryRefusesADateThatIsNone() {
    TForm3 entry;
    entry.setDraw(recordFromRow({"22.07.2026", {3, 5, 10, 14, 25, 49}, 0, 3}));
    auto* date = entry.findChild<DateField*>("DateTimePicker1");
    date->setText("31.02.2024");
    date->setModified(true);
    emit date->textEdited(date->text());
    QCOMPARE(entry.entryProblem().value_or(""), QString("Kein gültiges Datum (TT.MM.JJJJ): 31.02.2024"));
}

QTEST_MAIN(TestDateFields)
#include "tst_date_fields.moc"
