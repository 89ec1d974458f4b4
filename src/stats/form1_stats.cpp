// Statistics handlers of the main window.
#include "app/form1.h"
#include "draws/draw_file.h"
#include "stats/bar_chart.h"
#include "stats/statistics.h"
#include "ui_form1.h"

#include <QApplication>
#include <QChartView>
#include <QCursor>

// This must run before any handler or chart1Title, since they all use chart1_. SpeedButton9 and
// Button5 share one handler, while SpeedButton200 and SpeedButton900 drive the frequency and the
// cross-sum handlers.
void TForm1::setupStatistics() {
    chart1_ = std::make_unique<BarChart>(ui->Chart1);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(ui->SpeedButton200, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(ui->SpeedButton9, &QToolButton::clicked, this, [this] { Button5Click(); });
    connect(ui->Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(ui->SpeedButton900, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(ui->Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(ui->Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(ui->Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(ui->Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(ui->BitBtn20, &QPushButton::clicked, this, [this] { BitBtn20Click(); });
    connect(ui->BitBtn21, &QPushButton::clicked, this, [this] { BitBtn21Click(); });
}

QString TForm1::chart1Title() const {
    return chart1_->title();
}

// Shows the wait cursor for the whole run and calls readAllDraws on every run. It keeps the result
// in lastChart_, draws it, and returns what runAction returns; callers use that to decide whether
// to switch to the chart tab.
bool TForm1::showStatistic(
    int animationTag, bool startInclusive,
    const std::function<ChartData(const std::vector<DrawRecord>&, const DrawWindow&)>& statistic) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Tag 0 leaves the stored tag alone, so the per-draw statistics never change which statistic
    // the timer replays.
    if (animationTag != 0)
        ui->BitBtn20->setProperty("tag", animationTag);
    const bool done = runAction([&] {
        const DrawWindow window = drawWindow(startInclusive);
        lastChart_ = statistic(readAllDraws(drawFilePath()), window);
        chart1_->show(lastChart_);
    });
    QApplication::restoreOverrideCursor();
    return done;
}

void TForm1::SpeedButton2Click() {
    showStatistic(1, true, [this](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
        return frequencyStatistic(draws, window, catalogue);
    });
}

void TForm1::Button5Click() {
    // Tag 3 lets the timer replay this overdue statistic, and the chart tab is shown only when the
    // run reports success.
    if (showStatistic(3, false, [this](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
            return overdueStatistic(draws, window, catalogue);
        }))
        ui->PageControl1->setCurrentWidget(ui->TabSheet5);
}

void TForm1::SpeedButton9Click() {
    showStatistic(2, false, [this](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
        return crossSumStatistic(draws, window, catalogue);
    });
}

void TForm1::showPerDrawStatistic(NumberKind kind) {
    if (showStatistic(0, false, [this, kind](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
            return perDrawStatistic(kind, draws, window, catalogue);
        }))
        ui->PageControl1->setCurrentWidget(ui->TabSheet5);
}

void TForm1::Button9Click() {
    showPerDrawStatistic(NumberKind::Primes);
}

void TForm1::Button10Click() {
    showPerDrawStatistic(NumberKind::Odd);
}

void TForm1::Button11Click() {
    showPerDrawStatistic(NumberKind::Even);
}

void TForm1::Button6Click() {
    std::vector<QString> cells;
    // Cells are gathered row by row, because the count stops at the first cell that holds no
    // number.
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        for (const QString& cell : rowCells(row))
            cells.push_back(cell);
    }
    lastChart_ = tipDistributionStatistic(cells, catalogue);
    chart1_->show(lastChart_);
    ui->PageControl1->setCurrentWidget(ui->TabSheet5);
}

// Remembers the first picker's date, moves that picker to the second picker's date and lets the
// timer step it day by day. The button pair swaps so that only the stop button shows.
void TForm1::BitBtn20Click() {
    merkDatum = ui->DateTimePicker1->date();
    ui->DateTimePicker1->setDate(ui->DateTimePicker2->date());
    Timer1.start();
    ui->BitBtn20->hide();
    ui->BitBtn21->show();
}

// Stopping by hand puts the remembered date back.
void TForm1::BitBtn21Click() {
    ui->DateTimePicker1->setDate(merkDatum);
    Timer1.stop();
    ui->BitBtn20->show();
    ui->BitBtn21->hide();
}

// The date is compared before it is advanced, so reaching the remembered date ends the run and
// restores the buttons without another statistic.
void TForm1::Timer1Timer() {
    if (ui->DateTimePicker1->date() == merkDatum) {
        Timer1.stop();
        ui->BitBtn20->show();
        ui->BitBtn21->hide();
        return;
    }
    ui->DateTimePicker1->setDate(ui->DateTimePicker1->date().addDays(1));
    // Tag 1 reruns the frequency statistic, 2 the cross-sum statistic and 3 the overdue statistic
    // for the new date; any other tag only moves the date.
    switch (ui->BitBtn20->property("tag").toInt()) {
    case 1:
        SpeedButton2Click();
        break;
    case 2:
        SpeedButton9Click();
        break;
    case 3:
        Button5Click();
        break;
    default:
        break;
    }
}
