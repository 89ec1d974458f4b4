// Every page of the main window at the design size: no visible control overlaps a sibling, and no
// text is wider than its control. With QUINTORA_SCREENSHOTS=DIR each page is also saved as a picture.
#include "calc/seeded_random.h"
#include "draws/bundled_history.h"
#include "support/draw_fixture.h"
#include "support/layout_checks.h"
#include "support/main_window.h"
#include "support/synthetic_history.h"
#include "ui/tform3.h"
#include "ui/tform5.h"
#include "ui/tform6.h"
#include "ui/tform8.h"
#include "ui/tqcsform.h"

#include "ui/date_field.h"
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

// Each private slot is run by QtTest as its own test case, with a fresh window or set of dialogs
// built inside the slot. No slot depends on state left by another.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void pagesAtTheDesignSize();
    void noSmallerThanTheDesign();
    void largerWindowsUseTheirWidth();
    void everyChartIsLegible();
    void dialogs();
    void everyControlHasAName();
};

// Every problem found, across all four sizes and every page, is collected first and then reported
// in one failure, so a single run lists them all rather than stopping at the first.
void TestLayout::pagesAtTheDesignSize() {
    MainWindow w(QDate(2015, 4, 25), syntheticHistory(300));
    const QString shots = qEnvironmentVariable("QUINTORA_SCREENSHOTS");
    QStringList problems;
    // The designed window size, half as large again, maximised on a common screen, and a wide screen.
    const QList<QSize> sizes{QSize(TForm1::DesignWidth, TForm1::DesignHeight),
                             QSize(TForm1::DesignWidth * 3 / 2, TForm1::DesignHeight * 3 / 2),
                             QSize(1280, 1024), QSize(1920, 1200)};
    for (const QSize& size : sizes) {
        w.form->resize(size);
        // Pending resize and layout events must be delivered before pages are shown, or the checks
        // would measure the previous size.
        QCoreApplication::processEvents();
        // A text label for the size, such as "1280x1024", used in screenshot names and problem
        // messages.
        const QString factor = QString("%1x%2").arg(size.width()).arg(size.height());
        for (const Page& page : pagesOf(*w.form)) {
            // The page is shown and events processed again so its geometry is final before the
            // picture is taken and the checks run.
            page.show();
            QCoreApplication::processEvents();
            if (!shots.isEmpty())
                w.form->grab().save(
                    QDir(shots).filePath(QString("%1-%2.png").arg(page.name).arg(factor).replace('/', '_')));
            for (const QString& problem : problemsOn(page.widget))
                problems << QString("%1 at %2: %3").arg(page.name).arg(factor).arg(problem);
        }
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable("\n" + problems.join('\n')));
}

// Asking for 400x300 must leave the form at exactly the design size, so the design size acts as
// the window's minimum.
void TestLayout::noSmallerThanTheDesign() {
    MainWindow w(QDate(2015, 4, 25), syntheticHistory(10));
    w.form->resize(400, 300);
    QCOMPARE(w.form->size(), QSize(TForm1::DesignWidth, TForm1::DesignHeight));
}

// A check box's indicator as the style draws it.
int indicatorWidth(QCheckBox* box) {
    // initFrom copies the box's state, font and rectangle into the option, so the style measures
    // the indicator as it would paint it at the current font.
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).width();
}

// Every chart, on the real history and on a period without draws, at the design size and on a wide
// screen: no chart text overlaps another and none is shortened.
void TestLayout::everyChartIsLegible() {
    // The form must be shown before charts are opened so their texts have real geometry to
    // compare.
    MainWindow w(QDate(2026, 7, 23), bundledHistory());
    w.form->show();
    auto* start = w.child<DateField>("DateTimePicker2");
    auto* end = w.child<DateField>("DateTimePicker1");
    QStringList problems;
    for (const QSize& size : {QSize(TForm1::DesignWidth, TForm1::DesignHeight), QSize(1920, 1200)}) {
        w.form->resize(size);
        QCoreApplication::processEvents();
        // The whole history, then one Monday (no draw on it).
        for (const auto& [from, to] : {std::pair(QDate(1955, 10, 9), QDate(2026, 7, 22)),
                                       std::pair(QDate(2026, 7, 20), QDate(2026, 7, 20))}) {
            // The start picker is DateTimePicker2 and the end picker is DateTimePicker1; both are
            // set before each round of charts.
            start->setDate(from);
            end->setDate(to);
            const QString where = QString("%1x%2, %3 to %4")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(from.toString("dd.MM.yyyy"), to.toString("dd.MM.yyyy"));
            const QString shots = qEnvironmentVariable("QUINTORA_SCREENSHOTS");
            // For each chart button, the whole form is checked for overlapping and shortened chart
            // texts; each problem carries the size, period and button that produced it.
            forEveryChart(*w.form, [&](QAbstractButton* button) {
                for (const QString& problem :
                     overlappingChartTexts(w.form.get()) + cutChartTexts(w.form.get()))
                    problems << QString("%1 after %2: %3").arg(where, button->objectName(), problem);
                if (!shots.isEmpty())
                    w.form->grab().save(QDir(shots).filePath(QString("chart-%1-%2x%3-%4.png")
                                                                 .arg(button->objectName())
                                                                 .arg(size.width())
                                                                 .arg(size.height())
                                                                 .arg(from == to ? "empty" : "all")));
            });
        }
    }
    // Identical lines are reported once.
    problems.removeDuplicates();
    if (!problems.isEmpty())
        QFAIL(qPrintable("\n" + problems.join('\n')));
}

void TestLayout::largerWindowsUseTheirWidth() {
    MainWindow w(QDate(2015, 4, 25), syntheticHistory(10));
    w.form->show();
    auto* saturdays = w.form->findChild<QCheckBox*>("CheckBox16");
    const int designIndicator = indicatorWidth(saturdays);
    const double designMenuFont = w.form->menuBar()->font().pointSizeF();
    const double designFont = saturdays->font().pointSizeF();
    // Wide and tall, wide and low, narrow and tall: the pages grow as far as both sides allow.
    for (const QSize& size : {QSize(1280, 1024), QSize(1920, 700), QSize(700, 1200)}) {
        w.form->resize(size);
        QCoreApplication::processEvents();
        // The scale is the smaller of the width and height ratios, so in 1920x700 a low window is
        // limited by its height and in 700x1200 a narrow one by its width.
        const double scale = std::min(size.width() / double(TForm1::DesignWidth),
                                      size.height() / double(TForm1::DesignHeight));
        QWidget* page = w.child("TabSheet1");
        QRect content;
        // Uniting the direct children's rectangles gives the bounding box of the page's content;
        // the initially null rectangle does not widen it.
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            content |= child->geometry();
        const QString where = QString("%1x%2").arg(size.width()).arg(size.height());
        // Content must lie entirely inside the page: QRect::right() is inclusive, hence the strict
        // comparison with the width.
        QVERIFY2(content.left() >= 0 && content.right() < page->width(), qPrintable(where));
        // The design's own margins are uneven by a few pixels; they grow with the scale.
        QVERIFY2(std::abs(content.left() - (page->width() - 1 - content.right())) <= 16,
                 qPrintable(where + ": the page's content is not centred"));
        // Content must fill at least 95 % of the design width less 8 pixels, scaled, so the page
        // really widens rather than staying at design size.
        QVERIFY2(content.width() >= 0.95 * scale * (TForm1::DesignWidth - 8), qPrintable(where));
        // QCOMPARE on doubles compares fuzzily, so the font must scale by exactly the same factor
        // as the layout.
        QCOMPARE(saturdays->font().pointSizeF(), designFont * scale);
        QCOMPARE(w.form->menuBar()->font().pointSizeF(), designMenuFont * scale);
        // The indicator may be rounded to whole pixels, so one pixel below the scaled design width
        // is allowed.
        QVERIFY2(indicatorWidth(saturdays) >= designIndicator * scale - 1, qPrintable(where));
    }
}

void TestLayout::dialogs() {
    // A fixed seed makes the random proposals, and therefore the dialogs' contents, the same on
    // every run.
    SeededRandom random(1);
    ScriptedDesktop desktop;
    TForm6 numbers(random, desktop);
    TForm3 entry;
    TForm5 submission(random, desktop);
    TForm8 positions;
    TQCSForm chooser;
    // A draw whose Superzahl and Spiel 77 number nobody knows: shown as "–" and empty digits.
    DrawRecord partlyKnown = recordFromRow({"18.04.2015", {7, 8, 9, 10, 11, 12}, 0, 2, "0000000", "123456"});
    partlyKnown.setSuperzahl(std::nullopt);
    entry.setDraw(partlyKnown);
    // The submission dialog after a proposal: what it was checked against stands under the number.
    submission.setDrawSource([] {
        return recordsFromRows({{"22.07.2026", {1, 2, 3, 4, 5, 6}, 0, 1, "1234567", "123456"}});
    });
    // Triggering the proposal fills the status label from the draw source set above; its last
    // draw, 22.07.2026, must appear as the date checked against.
    submission.SpeedButton2Click();
    QVERIFY(submission.findChild<QLabel*>("LosnummerStand")->text().endsWith("(geprüft bis zum 22.07.2026)"));
    const QString shots = qEnvironmentVariable("QUINTORA_SCREENSHOTS");
    QStringList problems;
    // The casts give the braced list a single element type, which the range-for needs to deduce an
    // initializer list.
    for (QDialog* dialog :
         {static_cast<QDialog*>(&numbers), static_cast<QDialog*>(&entry), static_cast<QDialog*>(&submission),
          static_cast<QDialog*>(&positions), static_cast<QDialog*>(&chooser)}) {
        // Each dialog is checked twice. The second pass turns on tip mode for the numbers dialog
        // and the hand-over layout for the submission dialog; the entry dialog is skipped there,
        // and the other two are simply shown again unchanged.
        for (const bool tipMode : {false, true}) {
            if (dialog == &entry && tipMode)
                continue;
            if (dialog == &numbers)
                numbers.setTipMode(tipMode);
            if (dialog == &submission)
                submission.setHandOverLayout(tipMode);
            dialog->show();
            QCoreApplication::processEvents();
            // The second pass adds "-tip" to the name, so its screenshot and messages do not clash
            // with the first.
            const QString name = dialog->objectName() + (tipMode ? "-tip" : "");
            if (!shots.isEmpty())
                dialog->grab().save(QDir(shots).filePath(name + ".png"));
            for (const QString& problem : problemsOn(dialog))
                problems << name + ": " + problem;
            // Hiding the dialog keeps only one dialog open at a time during the checks.
            dialog->hide();
        }
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable("\n" + problems.join('\n')));
}

// The name a screen reader reads for a control: it must say something in words.
QStringList unnamedControls(QWidget* root) {
    QStringList unnamed;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // Only widgets that take focus, are not hidden and belong to root's own window are considered;
    // pop-ups live in another window.
    for (QWidget* widget : widgets) {
        // Hidden buffers, pop-ups and the parts of composite controls (named by their control) are left out.
        if (widget->focusPolicy() == Qt::NoFocus || widget->isHidden() || widget->window() != root->window())
            continue;
        // Scroll-area viewports, children of spin boxes and combo boxes, tab bars, menu bars and
        // scroll bars are skipped, as their containing control carries the name.
        auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
        if ((scrollArea && scrollArea->viewport() == widget) ||
            qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
            qobject_cast<QComboBox*>(widget->parentWidget()) || widget->inherits("QTabBar") ||
            widget->inherits("QMenuBar") || widget->inherits("QScrollBar"))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // A widget without an accessible interface gets an empty name and is therefore reported.
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        // \p{L} matches any Unicode letter, so a name made only of digits or symbols such as "–"
        // counts as unnamed; the expression is static so it is built once.
        static const QRegularExpression word(QStringLiteral("\\p{L}"));
        if (!name.contains(word))
            unnamed << QString("%1 (%2) \"%3\"")
                           .arg(widget->objectName(), widget->metaObject()->className(), name);
    }
    return unnamed;
}

void TestLayout::everyControlHasAName() {
    MainWindow w(QDate(2015, 4, 25), syntheticHistory(10));
    SeededRandom random(1);
    ScriptedDesktop desktop;
    TForm6 numbers(random, desktop);
    TForm3 entry;
    // The main window and all five dialogs are checked, and every unnamed control is reported in
    // one failure.
    QStringList unnamed = unnamedControls(w.form.get());
    unnamed += unnamedControls(&numbers);
    unnamed += unnamedControls(&entry);
    TForm5 submission(random, desktop);
    unnamed += unnamedControls(&submission);
    TForm8 positions;
    unnamed += unnamedControls(&positions);
    TQCSForm chooser;
    unnamed += unnamedControls(&chooser);
    if (!unnamed.isEmpty())
        QFAIL(qPrintable("\n" + unnamed.join('\n')));

    // Names that say where a control belongs.
    QCOMPARE(w.form->tipCell(3, 5)->accessibleName(), QString("Tipp 3, Zahl 5"));
    QCOMPARE(w.child("Tipp7Edit")->accessibleName(), QString("Tipp 7 bearbeiten"));
    QCOMPARE(w.form->hitLabel(2)->accessibleName(), QString("Treffer Tipp 2"));
    QCOMPARE(w.form->crossSumLabel(2)->accessibleName(), QString("Quersumme Tipp 2"));
    QCOMPARE(w.child("SpeedButton26")->accessibleName(), QString("Diagramm: Zahlenverteilung"));
    QCOMPARE(w.child("UpDown12")->accessibleName(),
             QString("Zahlen die besonders oft gezogen wurden bevorzugen"));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
