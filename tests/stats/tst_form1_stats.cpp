/*
 * Drives the main form through a window holding three 2013 draws and checks the statistic charts
 * it draws, the page each button shows and the end-date animation. Each test builds its own
 * Window, presses buttons by object name or calls the form's handlers directly. It then reads the
 * result back as data, through lastChart, lastDigitChart, chart1Title and animationTag, and as
 * drawn, through the chart views, which shownBars and categoryLabelBoxes turn back into values,
 * colours and label positions. The animation is stepped by calling Timer1Timer by hand, so each
 * call is exactly one step.
 */
#include "platform/clock.h"
#include "support/draw_fixture.h"
#include "support/main_window.h"
#include "support/scripted_desktop.h"
#include "ui/form1.h"

#include "ui/date_field.h"
#include <QAbstractAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

struct Window : MainWindow {
    Window()
        : MainWindow(QDate(2015, 4, 25),
                     recordsFromRows({{"27.04.2013", {1, 2, 3, 4, 5, 6}, 7, 1, "1234567", "123456"},
                                      {"01.05.2013", {30, 9, 44, 17, 5, 12}, 22, 7, "7654321", "654321"},
                                      {"04.05.2013", {30, 9, 44, 17, 5, 12}, 0, 7, "1111111", "111111"}})) {}
    // The end of the period; its start is DateTimePicker2, which the tests set directly.
    DateField* endDate() const { return child<DateField>("DateTimePicker1"); }
};

// The bars as the chart shows them: per category the value and the colour of the set it is in.
QList<QPair<double, QColor>> shownBars(QChartView* view) {
    // Empty unless the chart holds exactly one series, which is then read as a stacked bar series
    // with one set per colour.
    QList<QPair<double, QColor>> bars;
    const auto series = view->chart()->series();
    if (series.size() != 1)
        return bars;
    const auto sets = static_cast<QStackedBarSeries*>(series.first())->barSets();
    // For each category the last set with a nonzero value wins; a category that is zero in every
    // set comes back as 0 with an invalid colour.
    for (int i = 0; i < sets.first()->count(); ++i) {
        QPair<double, QColor> bar{0.0, QColor()};
        for (QBarSet* set : sets) {
            if (set->at(i) != 0.0)
                bar = {set->at(i), set->color()};
        }
        bars << bar;
    }
    return bars;
}

// The category labels drawn under a chart's bars, left to right.
QList<QRectF> categoryLabelBoxes(QChartView* view) {
    QList<QRectF> boxes;
    // Takes every visible simple text item in the scene, ordered by left edge so neighbours in the
    // list are neighbours on screen.
    for (const QGraphicsItem* item : view->scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item); text && text->isVisible())
            boxes << text->sceneBoundingRect();
    }
    std::sort(boxes.begin(), boxes.end(),
              [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    return boxes;
}

} // namespace

class TestForm1Stats : public QObject {
    Q_OBJECT

private slots:
    void toolBarButtonsDrawTheCharts();
    void animationStepsTheEndDateAndStops();
    void missingDrawFileLeavesTheChart();
    void crossSumAndPerDrawCharts();
    void runAndSuperzahlCharts();
    void digitChartsOnTheirPages();
};

void TestForm1Stats::toolBarButtonsDrawTheCharts() {
    Window w;
    auto* view = w.child<QChartView>("Chart1");
    auto* pages = w.child<QTabWidget>("PageControl1");
    pages->setCurrentIndex(0);

    QTest::mouseClick(w.child<QToolButton>("SpeedButton200"), Qt::LeftButton);
    QList<QPair<double, QColor>> bars = shownBars(view);
    QCOMPARE(bars.size(), 49);
    QCOMPARE(bars[4].first, 3.0);                // 5 in all three draws
    QCOMPARE(bars[4].second, QColor(255, 0, 0)); // a prime
    QCOMPARE(bars[29].first, 2.0);               // 30
    QCOMPARE(bars[29].second, QColor(0, 192, 0));
    QCOMPARE(w.form->chart1Title(), QString("Zahlenverteilung     Ziehungen: 3    Quersumme: 85"));
    QCOMPARE(w.form->animationTag(), 1);
    QCOMPARE(pages->currentIndex(), 0); // the frequency chart does not switch the page
    // A new chart replaces its axes: the old ones are gone, not kept aside.
    const QPointer<QAbstractAxis> oldAxis = view->chart()->axes().first();
    // A QPointer turns null when its object is deleted, so this shows the redraw deleted the old
    // axis rather than only detaching it.
    QTest::mouseClick(w.child<QToolButton>("SpeedButton200"), Qt::LeftButton);
    QVERIFY(oldAxis.isNull());
    QCOMPARE(view->chart()->axes().size(), 2);
    // A screen reader gets the title and every bar.
    QCOMPARE(view->accessibleName(), QString("Zahlenverteilung Ziehungen: 3 Quersumme: 85"));
    // The accessible name is the title with its runs of spaces collapsed; the description joins
    // each bar's text with semicolons.
    QVERIFY(view->accessibleDescription().contains("Zahl 5: 3-mal gezogen; Zahl 6: 1-mal gezogen"));
    QVERIFY(w.child<QLabel>("Chart1Empty")->isHidden());

    // Overdue chart: 30 is in the latest draw and counts 1; 1 was last drawn three draws back and
    // counts 3.
    QTest::mouseClick(w.child<QPushButton>("Button5"), Qt::LeftButton);
    QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet5"));
    QCOMPARE(w.form->chart1Title(),
             QString("Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?"));
    QCOMPARE(w.form->lastChart().points[29].value, 1.0);
    QCOMPARE(w.form->lastChart().points[0].value, 3.0);
    QCOMPARE(w.form->animationTag(), 3);

    // A period without draws says so over the chart.
    w.child<DateField>("DateTimePicker2")->setDate(QDate(2014, 1, 1));
    // The start now lies after every draw, so there is nothing to count, and both the label and
    // the description say so.
    QTest::mouseClick(w.child<QToolButton>("SpeedButton200"), Qt::LeftButton);
    QVERIFY(!w.child<QLabel>("Chart1Empty")->isHidden());
    QCOMPARE(w.child<QLabel>("Chart1Empty")->text(), QString("keine Daten im Zeitraum"));
    QVERIFY(view->accessibleDescription().endsWith("keine Daten im Zeitraum"));
}

void TestForm1Stats::animationStepsTheEndDateAndStops() {
    Window w;
    TForm1& form = *w.form;
    w.child<DateField>("DateTimePicker2")->setDate(QDate(2013, 5, 2));
    form.SpeedButton2Click();
    QCOMPARE(w.endDate()->date(), QDate(2013, 5, 4));

    // Starting hides the start button, shows the stop button and sets the end back to the start
    // date; the old end, 04.05.2013, is kept as the goal.
    QTest::mouseClick(w.child<QPushButton>("BitBtn20"), Qt::LeftButton);
    QVERIFY(form.animationTimer().isActive());
    QVERIFY(w.child<QPushButton>("BitBtn20")->isHidden());
    QVERIFY(!w.child<QPushButton>("BitBtn21")->isHidden());
    QCOMPARE(w.endDate()->date(), QDate(2013, 5, 2));

    // Each tick moves the end one day and redraws; up to 03.05.2013 the period holds no draw yet.
    form.Timer1Timer();
    QCOMPARE(w.endDate()->date(), QDate(2013, 5, 3));
    QCOMPARE(form.lastChart().points[29].value, 0.0); // 04.05.2013 not yet in the period
    QCOMPARE(w.child<QLabel>("AblaufStand")->text(), QString("Zeitraum: 02.05.2013 bis 03.05.2013"));
    form.Timer1Timer();
    QCOMPARE(w.endDate()->date(), QDate(2013, 5, 4));
    QCOMPARE(form.lastChart().points[29].value, 1.0);
    form.Timer1Timer(); // the remembered date is reached: stop
    QVERIFY(!form.animationTimer().isActive());
    QVERIFY(!w.child<QPushButton>("BitBtn20")->isHidden());

    // Stopping by hand restores the end date; a page change stops and leaves it where it is.
    QTest::mouseClick(w.child<QPushButton>("BitBtn20"), Qt::LeftButton);
    // One tick reaches 03.05.2013, and stopping by hand puts the remembered 04.05.2013 back.
    form.Timer1Timer();
    QTest::mouseClick(w.child<QPushButton>("BitBtn21"), Qt::LeftButton);
    QVERIFY(!form.animationTimer().isActive());
    QCOMPARE(w.endDate()->date(), QDate(2013, 5, 4));
    QTest::mouseClick(w.child<QPushButton>("BitBtn20"), Qt::LeftButton);
    form.Timer1Timer();
    // A page change stops the timer too, but leaves the stepped date.
    w.child<QTabWidget>("PageControl1")->setCurrentIndex(3);
    QVERIFY(!form.animationTimer().isActive());
    QCOMPARE(w.endDate()->date(), QDate(2013, 5, 3));

    // Larger steps, chosen below the chart, never go past the date the animation started from.
    w.child<DateField>("DateTimePicker2")->setDate(QDate(2013, 4, 1));
    w.child<QComboBox>("AblaufSchritt")->setCurrentIndex(1); // a week
    w.endDate()->setDate(QDate(2013, 5, 4));
    // From 01.04.2013 the weekly steps reach 29.04; the next would land on 06.05, past the goal,
    // so it is cut to 04.05.2013, and the tick after that, already at the goal, stops the timer,
    // which is why 04.05 appears twice.
    QTest::mouseClick(w.child<QPushButton>("BitBtn20"), Qt::LeftButton);
    QList<QDate> steps;
    while (form.animationTimer().isActive()) {
        form.Timer1Timer();
        steps << w.endDate()->date();
    }
    QCOMPARE(steps, (QList<QDate>{QDate(2013, 4, 8), QDate(2013, 4, 15), QDate(2013, 4, 22),
                                  QDate(2013, 4, 29), QDate(2013, 5, 4), QDate(2013, 5, 4)}));
}

// With a draw file gone, the overdue button reports it in a single message and replaces nothing:
// data, title and the 49 drawn bars stay as they were.
void TestForm1Stats::missingDrawFileLeavesTheChart() {
    Window w;
    TForm1& form = *w.form;
    const ChartData before = form.lastChart();
    const QString title = form.chart1Title();
    QFile::remove(w.dir.filePath("Zahlen08.dat"));
    form.Button5Click();
    QCOMPARE(w.desktop.messages.size(), 1);
    QVERIFY(w.desktop.messages.first().contains("Zahlen08.dat"));
    QCOMPARE(form.lastChart().points, before.points);
    QCOMPARE(form.chart1Title(), title);
    QCOMPARE(shownBars(w.child<QChartView>("Chart1")).size(), 49);
}

void TestForm1Stats::crossSumAndPerDrawCharts() {
    Window w;
    TForm1& form = *w.form;
    auto* pages = w.child<QTabWidget>("PageControl1");
    pages->setCurrentIndex(0);
    // The cross-sum categories run from the smallest to the largest sum in the period, 1+2+3+4+5+6
    // = 21 and 30+9+44+17+5+12 = 117, so 117 − 21 + 1 = 97 bars.
    QTest::mouseClick(w.child<QToolButton>("SpeedButton900"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(w.form->animationTag(), 2);
    QCOMPARE(form.lastChart().points.front().x, 21);
    QCOMPARE(form.lastChart().points.back().x, 117);
    QCOMPARE(int(shownBars(w.child<QChartView>("Chart1")).size()), 97);
    // Its 97 categories are labelled only as densely as the labels fit, at the design size and on a large
    // screen; a label never touches another.
    pages->setCurrentWidget(w.child<QWidget>("TabSheet5"));
    for (const QSize size : {QSize(580, 556), QSize(1920, 1200)}) {
        form.resize(size);
        // The chart page is shown so the view has a real size, and processEvents lets the resize
        // and layout finish before the labels are read.
        QApplication::processEvents();
        const QList<QRectF> labels = categoryLabelBoxes(w.child<QChartView>("Chart1"));
        // At least five labels but fewer than one per category shows the labels were thinned;
        // checking sorted neighbours shows none overlap.
        QVERIFY2(labels.size() >= 5 && labels.size() < 97, qPrintable(QString::number(labels.size())));
        for (qsizetype i = 1; i < labels.size(); ++i)
            QVERIFY2(!labels[i - 1].intersects(labels[i]),
                     qPrintable(QString("at %1x%2").arg(size.width()).arg(size.height())));
    }
    form.resize(580, 556);
    pages->setCurrentIndex(0);

    // The per-draw charts switch to the chart page and leave the draw the tips are compared with.
    const QDate shown = form.currentDraw().Datum1;
    // Button9 counts primes per tip; afterwards the tag is still the cross-sum chart's 2 and the
    // compared draw is unchanged.
    QTest::mouseClick(w.child<QPushButton>("Button9"), Qt::LeftButton);
    QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet5"));
    QCOMPARE(form.chart1Title(),
             QString("Anzahl der Primzahlen pro Tipp bei 3 Ziehungen. 39% waren Primzahlen."));
    QCOMPARE(form.currentDraw().Datum1, shown);
    QCOMPARE(w.form->animationTag(), 2);

    pages->setCurrentIndex(0);
    // With 7 typed into two tip cells, the chart Button6 draws has 2 at index 6, the bar for
    // number 7.
    form.tipCell(1, 1)->setText("7");
    form.tipCell(1, 2)->setText("7");
    QTest::mouseClick(w.child<QPushButton>("Button6"), Qt::LeftButton);
    QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet5"));
    QCOMPARE(form.lastChart().points[6].value, 2.0);
}

void TestForm1Stats::runAndSuperzahlCharts() {
    Window w;
    TForm1& form = *w.form;
    auto* pages = w.child<QTabWidget>("PageControl1");
    const QDate shown = form.currentDraw().Datum1;

    // Each run button jumps to the chart page: pairs give 48 bars, triples 47, and quads keep all
    // 49.
    for (const auto& [button, points, word] :
         {std::tuple{"SpeedButton1", 48, "Paare"}, std::tuple{"SpeedButton3", 47, "Dreier"},
          std::tuple{"SpeedButton2", 49, "Vierer"}}) {
        pages->setCurrentIndex(0);
        QTest::mouseClick(w.child<QToolButton>(button), Qt::LeftButton);
        QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet5"));
        QCOMPARE(int(shownBars(w.child<QChartView>("Chart1")).size()), points);
        QVERIFY(form.chart1Title().contains(word));
    }
    QCOMPARE(form.currentDraw().Datum1, shown); // the draw the tips are compared with stays
    // Five pairs, all from 27.04.2013: 1-2, 2-3, 3-4, 4-5 and 5-6; the other two draws hold no
    // consecutive numbers.
    QTest::mouseClick(w.child<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(form.chart1Title(), QString("Ziehungen: 3     Paare gefunden : 5"));

    pages->setCurrentIndex(0);
    // Superzahl frequency: 7 is the Superzahl of both May draws and 1 that of the April draw.
    QTest::mouseClick(w.child<QToolButton>("SpeedButton33"), Qt::LeftButton);
    QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet5"));
    QCOMPARE(w.form->animationTag(), 4);
    QCOMPARE(int(form.lastChart().points.size()), 10);
    QCOMPARE(form.lastChart().points[7].value, 2.0);
    QCOMPARE(form.lastChart().points[1].value, 1.0);

    QTest::mouseClick(w.child<QToolButton>("SpeedButton34"), Qt::LeftButton);
    QCOMPARE(w.form->animationTag(), 5);
    QCOMPARE(form.chart1Title(), QString("Welche Superzahl wurde am längsten nicht gezogen?"));
    QCOMPARE(form.lastChart().points[7].value, 1.0);

    // The animation re-runs the Superzahl statistic named by the tag.
    w.child<DateField>("DateTimePicker2")->setDate(QDate(2013, 4, 28));
    // Starting sets the end to 28.04.2013 and the tick moves it to 29.04.2013, a period without
    // draws, so the tag-5 chart is redrawn with 7 at 0.
    form.BitBtn20Click();
    form.Timer1Timer();
    QCOMPARE(form.chart1Title(), QString("Welche Superzahl wurde am längsten nicht gezogen?"));
    QCOMPARE(form.lastChart().points[7].value, 0.0); // nothing counted up to 29.04.2013
    form.BitBtn21Click();
}

void TestForm1Stats::digitChartsOnTheirPages() {
    Window w;
    TForm1& form = *w.form;
    auto* pages = w.child<QTabWidget>("PageControl1");
    pages->setCurrentWidget(w.child("TabSheet11"));
    QTest::mouseClick(w.child<QPushButton>("BitBtn35"), Qt::LeftButton); // all Super 6 digits, "ausstehend"
    QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet11"));
    const QList<QPair<double, QColor>> bars = shownBars(w.child<QChartView>("Chart2"));
    QCOMPARE(bars.size(), 10);
    // The Super 6 digits are 123456, 654321 and 111111: 1 is in the latest draw (1), 2 to 6 were
    // last in the middle draw (2), and 0, 7, 8 and 9 appear in none (3, the draw count).
    const QList<double> overdue = {3, 1, 2, 2, 2, 2, 2, 3, 3, 3};
    for (int digit = 0; digit <= 9; ++digit)
        QCOMPARE(bars[digit].first, overdue[digit]);
    QCOMPARE(bars[1].second, QColor(0, 192, 0));
    QVERIFY(w.child<QChartView>("Chart2")->chart()->title().contains("Losnummer"));

    // With the end date before the start date the start moves to one year before the end, and stays.
    w.child<DateField>("DateTimePicker2")->setDate(QDate(2014, 1, 1));
    w.child<QRadioButton>("RadioGroup4Item0")->setChecked(true); // "wie oft"
    QTest::mouseClick(w.child<QPushButton>("BitBtn14"), Qt::LeftButton);
    // The end is 04.05.2013 here, so the start moves to 04.05.2012 before counting.
    QCOMPARE(w.child<DateField>("DateTimePicker2")->date(), QDate(2012, 5, 4));
    QCOMPARE(form.lastDigitChart().title.value_or(""),
             QString("Zahlenverteilung  Ziehungen: 3    Quersumme: 3"));
    QCOMPARE(form.lastDigitChart().points[1].value, 2.0);
    QCOMPARE(form.lastDigitChart().points[7].value, 1.0);
}

QTEST_MAIN(TestForm1Stats)
#include "tst_form1_stats.moc"
