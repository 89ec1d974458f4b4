// Calculation handlers of the main window.
#include "calc/tip_generation.h"
#include "draws/draw_file.h"
#include "platform/io_error.h"
#include "platform/own_text.h"
#include "ui/accessible_names.h"
#include "ui/bar_chart.h"
#include "ui/caption_flow.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui/status_hints.h"
#include "ui/tform6.h"
#include "ui_form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <climits>

namespace {
// A calculation shorter than this shows no progress.
constexpr qint64 ShowProgressAfterMs = 300;
} // namespace

// The main window as the calculation sees it.
class TForm1::Form1CalculationHost : public CalculationHost {
public:
    // The settings are a snapshot taken here; relax and processEvents refresh it, so edits made
    // during a run reach the calculation only at those points. history_ is not set here: the
    // caller must assign it before the calculation asks for history(), which dereferences it.
    explicit Form1CalculationHost(TForm1& form) : form_(form), settings_(form.readCalcSettings()) {}

    const CalcSettings& settings() override { return settings_; }
    const DrawHistory& history() override { return *history_; }

    // Writes the relaxed value into the rules view, then reads the settings back so settings()
    // returns the rules including this change.
    void relax(const CalcRuleRow& rule, int value) override {
        form_.rulesView_->setValue(rule, value);
        settings_ = form_.readCalcSettings();
    }

    // Lets the window handle pending input, including a second click on the calculate button that
    // asks for a stop. Then it takes the rules, dates and draw file as they are now.
    void processEvents() override {
        QCoreApplication::processEvents();
        settings_ = form_.readCalcSettings();
        try {
            // drawHistory hands back the cached history unless the loaded draws differ, so an
            // unchanged file costs no rebuild; history_ is replaced only when the read succeeds.
            history_ = form_.drawHistory(); // a changed draw file is read again
        } catch (const IoError&) {
            return; // unreadable now: the tests go on with the draws read before
        }
    }

    // Polls the stop request that Label28Click sets when it is triggered again while the
    // calculation runs.
    bool stopRequested() override {
        return form_.activity_.stopRequested(ActivityState::Activity::Calculating);
    }

    // Shows the pool as an editable number list on the first page. Ok keeps the pool, Retry
    // replaces it with the user's edited list, and any other dialog result aborts.
    ListResult numberList(NumberPool& pool) override {
        TForm6& dialog = *form_.form6_;
        form_.ui->PageControl1->setCurrentWidget(form_.ui->TabSheet1);
        dialog.setNumberList(numberListFromPool(pool));
        // The calculation holds a wait cursor; the arrow is pushed for the modal dialog and popped
        // right after, keeping the override stack balanced.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int result = form_.runDialog_(dialog);
        QApplication::restoreOverrideCursor();
        if (result == TForm6::Ok)
            return ListResult::Ok;
        if (result == TForm6::Retry) {
            pool = poolFromNumberList(dialog.numberList());
            return ListResult::Retry;
        }
        return ListResult::Abort;
    }

    // Shows one finished row: the cross-sum label changes only when a sum is given, and the six
    // cells are overwritten unless the row is excepted below.
    void rowDone(int row, const std::array<int, 6>& numbers, std::optional<int> crossSum) override {
        form_.ui->PageControl1->setCurrentWidget(form_.ui->TabSheet1);
        if (crossSum)
            form_.crossSumLabel(row)->setText(QString::number(*crossSum));
        // A locked row reported with six zeros and no cross sum keeps the cells it has. For
        // example, locked row 3 with {0,0,0,0,0,0} and no sum is left untouched, while the same
        // row with a sum of 0 is overwritten.
        const bool lockedIncomplete = !crossSum && numbers == std::array<int, 6>{} && form_.isRowLocked(row);
        if (!lockedIncomplete) {
            std::array<QString, 6> cells;
            for (std::size_t i = 0; i < 6; ++i)
                cells[i] = QString::number(numbers[i]);
            form_.setRowCells(row, cells);
        }
        // repaint paints at once instead of waiting for the event loop, so each row is visible
        // while the calculation keeps running.
        form_.repaint();
    }

    // Runs the window's own handler for the wanted statistic, which fills the chart, then shows
    // the chart page. A failed statistic becomes an IoError naming the draw file; otherwise the
    // chart just drawn is returned.
    ChartData statistic(PoolStatistic kind) override {
        switch (kind) {
        case PoolStatistic::Pairs:
            form_.Button2Click();
            break;
        case PoolStatistic::Triples:
            form_.Button3Click();
            break;
        case PoolStatistic::Quads:
            form_.Button4Click();
            break;
        case PoolStatistic::Frequency:
            form_.SpeedButton2Click();
            break;
        case PoolStatistic::Overdue:
            form_.Button5Click();
            break;
        }
        form_.ui->PageControl1->setCurrentWidget(form_.ui->TabSheet5);
        form_.repaint();
        if (!form_.statistics_->lastStatisticOk())
            throw IoError(form_.drawFilePath(), OwnText::tr("Die Statistik konnte nicht berechnet werden."));
        return form_.lastChart();
    }

    // Messages go to panel 1; panel 0 is kept for the progress text.
    void status(const QString& text) override { form_.setStatusPanelText(1, text); }

    // A calculation that takes a while says how far it is and how fast it goes.
    void attemptsMade(long long attempts, long long budget, qint64 elapsedMs) override {
        // The progress takes int, so counts are clamped: 3,000,000,000 attempts are passed as
        // INT_MAX.
        form_.activity_.setProgress(ActivityState::Activity::Calculating,
                                    int(std::min<long long>(attempts, INT_MAX)),
                                    int(std::min<long long>(budget, INT_MAX)));
        // Progress is always recorded, but the status text appears only after 300 ms, so short
        // runs do not flicker.
        if (elapsedMs < ShowProgressAfterMs)
            return;
        // Integer arithmetic: 1,914,168 attempts in 300 ms give 6,380,560 per second, and against
        // a budget of 20,000,000 they give 9 percent, rounded down. A zero time or budget yields 0
        // instead of a division by zero.
        const long long perSecond = elapsedMs > 0 ? attempts * 1000 / elapsedMs : 0;
        const long long percent = budget > 0 ? attempts * 100 / budget : 0;
        // Short for the narrow panel ("9 % · 6.380.562/s"), in words in its hint.
        form_.setStatusPanelText(
            0, QStringLiteral("%1 % · %2/s").arg(percent).arg(QLocale().toString(perSecond)),
            OwnText::tr("%1 von %2 Versuchen, %3 je Sekunde")
                .arg(QLocale().toString(attempts), QLocale().toString(budget),
                     QLocale().toString(perSecond)));
    }

    // Unlocked rows give no cells, so the calculation may fill them; locked rows give their
    // current text.
    std::optional<std::array<QString, 6>> lockedRow(int row, const CalculationInput&) override {
        if (!form_.isRowLocked(row))
            return std::nullopt;
        return form_.rowCells(row); // as the row is now: it may have been edited during the run
    }
    void generationStarting() override { form_.ui->PageControl1->setCurrentWidget(form_.ui->TabSheet1); }
    // Called before the history tests, which reuse the chart's series.
    void historyTestsStarting() override {
        // The history tests use the chart's series: the statistic shown there is emptied.
        form_.statistics_->empty();
    }

    // Public so Label28Click can set it before the run; processEvents replaces it when the draw
    // file changes.
    std::shared_ptr<const DrawHistory> history_;

private:
    TForm1& form_;
    CalcSettings settings_;
};

// Builds the rules view that readCalcSettings reads, so it must run before any calculation starts;
// the spin box value is stored in thousands, for example 5 becomes a LaufMax of 5000, and
// Label28Click reads it again the same way at each start.
void TForm1::setupCalculation() {
    rulesView_ = std::make_unique<CalcRulesView>(*ui);
    connect(ui->UpDown7, &QSpinBox::valueChanged, this, [this](int value) { fields.LaufMax = value * 1000; });

    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { Label28Click(); });
    connect(ui->Berechnen1, &QAction::triggered, this, [this] { Label28Click(); });
    connect(ui->SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });

    // The small chart buttons and underlined notes of the calculation pages.
    const auto toChartPage = [this](void (TForm1::*statistic)()) {
        // Wraps a statistic handler so it first switches to the chart page and then runs.
        return [this, statistic] {
            ui->PageControl1->setCurrentWidget(ui->TabSheet5);
            (this->*statistic)();
        };
    };
    // These buttons run their statistic on whatever page is shown; the buttons and labels below
    // switch to the chart page first.
    const std::pair<QToolButton*, void (TForm1::*)()> chartButtons[] = {
        {ui->SpeedButton26, &TForm1::SpeedButton2Click}, {ui->SpeedButton22, &TForm1::Button5Click},
        {ui->SpeedButton21, &TForm1::Button2Click},      {ui->SpeedButton27, &TForm1::Button3Click},
        {ui->SpeedButton28, &TForm1::Button4Click},      {ui->SpeedButton29, &TForm1::Button9Click},
        {ui->SpeedButton31, &TForm1::Button11Click},     {ui->SpeedButton32, &TForm1::Button10Click}};
    for (const auto& [button, statistic] : chartButtons)
        connect(button, &QToolButton::clicked, this, [this, statistic] { (this->*statistic)(); });
    const std::pair<QToolButton*, void (TForm1::*)()> toChartButtons[] = {
        {ui->SpeedButton23, &TForm1::Button2Click},
        {ui->SpeedButton24, &TForm1::Button3Click},
        {ui->SpeedButton25, &TForm1::Button4Click},
        {ui->SpeedButton17, &TForm1::SpeedButton9Click}};
    for (const auto& [button, statistic] : toChartButtons)
        connect(button, &QToolButton::clicked, this, toChartPage(statistic));
    const std::pair<QLabel*, void (TForm1::*)()> notes[] = {{ui->Label89, &TForm1::Button2Click},
                                                            {ui->Label91, &TForm1::Button3Click},
                                                            {ui->Label90, &TForm1::Button4Click},
                                                            {ui->Label88, &TForm1::SpeedButton9Click}};
    // The labels have no clicked signal, so the mouse-button release is caught through onEvent.
    for (const auto& [label, statistic] : notes)
        onEvent(label, QEvent::MouseButtonRelease, toChartPage(statistic));
    connect(ui->Superselten, &QPushButton::clicked, this, [this] { SuperseltenClick(); });
    connect(ui->SuperAus, &QPushButton::clicked, this, [this] { Button8Click(); });
}

// The period runs from DateTimePicker2 (start) to DateTimePicker1 (end).
CalcSettings TForm1::readCalcSettings() const {
    CalcSettings settings;
    settings.rules = rulesView_->rules();
    settings.start = ui->DateTimePicker2->date();
    settings.end = ui->DateTimePicker1->date();
    return settings;
}

// Loads the draws on every call, but builds a new history only when none exists yet or the loaded
// draws compare unequal to the cached ones. Callers holding the returned pointer keep their
// history alive even after the cache moves on.
std::shared_ptr<const DrawHistory> TForm1::drawHistory() {
    const DrawStore::Draws draws = loadDraws();
    if (!historyCache_.history || historyCache_.draws != draws)
        historyCache_ = {draws, std::make_shared<const DrawHistory>(*draws)};
    return historyCache_.history;
}

// The same button both starts and stops. While a run is active, this only marks the stop, and the
// calculation notices it through stopRequested.
void TForm1::Label28Click() {
    if (activity_.isRunning(ActivityState::Activity::Calculating)) {
        activity_.requestStop(ActivityState::Activity::Calculating); // it stops at its next attempt
        return;
    }
    activity_.begin(ActivityState::Activity::Calculating);
    const QString caption = ui->BitBtn4->text();
    // The caption changes for the run and is restored from caption after it.
    ui->BitBtn4->setText(catalogue.text(16));
    // While sortieren is false, Komplettcheck only resets the statistic and returns, so rows
    // written during the run are neither sorted nor checked.
    fields.sortieren = false;
    fields.LaufMax = ui->UpDown7->value() * 1000;
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The last three draws: the draw of the end date and the two before it, as the browser steps.
    CalculationInput input;
    // The browser steps move the end-date picker, so its date is saved here and restored after the
    // capture.
    const QDate endDate = ui->DateTimePicker1->date();
    // Raised only for the capture; it is lowered on both the normal and the error path.
    rethrowIoErrors_ = true;
    try {
        SpeedButton5Click();
        // d = 0 takes the draw chosen for the end date, and d = 1 and 2 each step back one draw
        // first. Numbers 1 to 8 of each draw are copied to the same indices, leaving index 0
        // unused.
        for (std::size_t d = 0; d < 3; ++d) {
            if (d > 0)
                SpeedButton6Click();
            for (int k = 1; k <= 8; ++k)
                input.last.values[d][std::size_t(k)] = current.Zahl[std::size_t(k)];
        }
    } catch (const IoError&) {
        // The draws not captured stay empty; the calculation reads the draw file next and says what
        // is wrong with it.
        rethrowIoErrors_ = false;
    }
    rethrowIoErrors_ = false;
    ui->DateTimePicker1->setDate(endDate);
    // Picks the end date's draw again, so the current draw is the one before the steps.
    SpeedButton5Click();
    // From here on the calculation is one step of the tip sheet: undone as a whole, or taken back at
    // once when it ends without a result the user wants.
    std::optional<TipSheetModel::Step> step(std::in_place, tipSheet_, catalogue.text(56));
    SpeedButton11Click();

    // Rows are numbered from 1, and locked row r is stored at index r - 1.
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        if (isRowLocked(row))
            input.locked[std::size_t(row - 1)] = rowCells(row);
    }

    // Stays true unless the calculation returns a result, so a run that never gets that far is
    // taken back like a cancel.
    bool cancelled = true;
    std::optional<QString> gaveUp;
    runAction([&] {
        Form1CalculationHost host(*this);
        host.history_ = drawHistory();
        const CalculationResult result = calculateTips(input, host, random, catalogue);
        cancelled = result.cancelled;
        lastAttempts_ = result.attempts;
        // A used-up budget asks the user only when the run was not cancelled.
        if (result.budgetUsedUp && !result.cancelled)
            gaveUp = calculationGaveUpMessage(result, ui->UpDown8->value());
    });

    fields.sortieren = true;
    QApplication::restoreOverrideCursor();
    ui->BitBtn4->setText(caption);
    activity_.end(ActivityState::Activity::Calculating);
    setStatusPanelText(0, QString()); // the progress goes with its work
    // By now sortieren is true again, so this Komplettcheck sorts and checks the restored sheet.
    if (cancelled) {
        // "Abbrechen" in the number list: the sheet as it was before.
        step->cancel();
        step.reset();
        Komplettcheck();
        setStatusPanelText(1, catalogue.text(64));
        return;
    }
    // Chooses the current draw again, which also checks the sheet, before the explicit check of
    // the new rows.
    SpeedButton5Click();
    Komplettcheck();
    if (gaveUp) {
        // Not every row found a tip: the partial result only when the user wants it.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool keep =
            desktop_.askYesNo(*gaveUp + QStringLiteral("\n\n") + catalogue.text(65), catalogue.text(56));
        QApplication::restoreOverrideCursor();
        // Declining the partial result takes the whole step back, just like a cancel.
        if (!keep) {
            step->cancel();
            step.reset();
            Komplettcheck();
        }
        setStatusPanelText(1, catalogue.text(keep ? 67 : 66));
    }
}

// The generator is reseeded only when a usable number came back.
void TForm1::SpeedButton13Click() {
    if (const std::optional<quint32> seed = askLuckyNumber())
        random.setSeed(*seed);
}

// A cancelled dialog falls back to the proposal, so cancelling still reseeds with it. Blanks
// around the answer are ignored, so " 123 " gives 123. Text that is not an integer shows a message
// and gives no seed.
std::optional<quint32> TForm1::askLuckyNumber() {
    const QString proposal = QString::number(random.below(99999));
    const std::optional<QString> answer = desktop_.inputBox(
        catalogue.text(30) + QStringLiteral(" (1-99999999)?"), catalogue.text(31), proposal);
    bool ok = false;
    const int seed = answer.value_or(proposal).trimmed().toInt(&ok);
    if (!ok) {
        desktop_.showMessage(catalogue.text(34));
        return std::nullopt;
    }
    return quint32(seed);
}
