/*
 * Checks ControlSettings against its design defaults, its refusal of values outside a control's
 * type or range, and the rules it applies on loading. Each slot builds a fresh settings object, so
 * the slots share no state.
 */
#include "core/control_settings.h"

#include <QtTest>

class TestControlSettings : public QObject {
    Q_OBJECT

private slots:
    void designState();
    void settingValues();
    void loadingRulesProtectTheDrawWindow();
};

void TestControlSettings::designState() {
    const ControlSettings settings;
    QVERIFY(settings.checkBox(16));
    QVERIFY(settings.checkBox(14));
    QVERIFY(!settings.checkBox(15));
    QVERIFY(!settings.checkBox(35));
    // has() is false for a key the design state does not hold, here check box 21.
    QVERIFY(!settings.has("Chekcbox21"));
    QCOMPARE(settings.upDown(7), 50);
    QCOMPARE(settings.upDown(12), 30);
    QCOMPARE(settings.upDown(21), 100);
    QCOMPARE(settings.integer("RadioGroup2"), 3);
    QCOMPARE(settings.date("DateTimePicker2"), QDate(1955, 10, 9));
    QCOMPARE(settings.text("ProxyPortEdit"), QString("80"));
    QVERIFY(settings.has("Edit107"));
    QVERIFY(!settings.has("Edit37")); // an up-down's edit, not a tip cell
}

void TestControlSettings::settingValues() {
    ControlSettings settings;
    settings.set("UpDown12", "40");
    QCOMPARE(settings.upDown(12), 40);
    settings.set("Chekcbox17", "0");
    QVERIFY(!settings.checkBox(17));
    settings.set("Chekcbox15", "1");
    QVERIFY(settings.checkBox(15));
    // Values outside a control's type or range are refused with the control's name.
    try {
        // 400 lies above the range 5 to 75 of UpDown12, so set() throws and the stored value stays
        // 40.
        settings.set("UpDown12", "400");
        QFAIL("accepted");
    } catch (const std::invalid_argument& error) {
        QCOMPARE(QString(error.what()), QString("UpDown12 erwartet eine Zahl von 5 bis 75, nicht \"400\""));
    }
    QCOMPARE(settings.upDown(12), 40);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, settings.set("UpDown1", "3"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, settings.set("Chekcbox15", "2"));
    // Unlike set(), setInteger() accepts an out-of-range number and clamps it to the nearest
    // bound, so 400 becomes 75.
    settings.setInteger("UpDown12", 400); // a stored value is clamped by the control, as the window does
    QCOMPARE(settings.upDown(12), 75);
    settings.set("DateTimePicker2", "01.01.2000");
    QCOMPARE(settings.date("DateTimePicker2"), QDate(2000, 1, 1));
    settings.set("Edit1", "17");
    QCOMPARE(settings.text("Edit1"), QString("17"));

    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, settings.set("Foo", "1"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, settings.set("UpDown12", "viel"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, settings.set("Chekcbox1", "ja"));
    // A day that does not exist in its month is refused just like text that is no date at all.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, settings.set("DateTimePicker2", "31.02.2000"));
}

void TestControlSettings::loadingRulesProtectTheDrawWindow() {
    const QDate today(2015, 4, 25);
    ControlSettings settings;
    settings.set("Chekcbox16", "0");
    settings.set("Chekcbox17", "0");
    // The loading rules reset a draw-window date only days before today to the design date, and
    // check boxes 16 and 17 come back checked.
    settings.set("DateTimePicker2", "22.04.2015");
    settings.applyLoadingRules(today);
    QVERIFY(settings.checkBox(16) && settings.checkBox(17));
    QCOMPARE(settings.date("DateTimePicker2"), QDate(1955, 10, 9));

    settings.set("Chekcbox17", "0");
    // A date a year before today is kept, and check box 17 then stays unchecked.
    settings.set("DateTimePicker2", "25.04.2014");
    settings.applyLoadingRules(today);
    QVERIFY(!settings.checkBox(17));
    QCOMPARE(settings.date("DateTimePicker2"), QDate(2014, 4, 25));
}

QTEST_GUILESS_MAIN(TestControlSettings)
#include "tst_control_settings.moc"
