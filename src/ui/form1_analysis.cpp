// The historical analyses of the main window: the parameter test and the draw study.
#include "check/historical_analysis.h"
#include "core/formats.h"
#include "draws/draw_file.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "platform/own_text.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui_form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace {

// How often pending input is handled while an analysis runs.
constexpr int EventBudgetMs = 15;

// While an analysis runs: Escape stops it, the main window (and its menus) take no other input than
// a click on the running analysis' button; dialogs (the draw study's question) work as ever.
class AnalysisInputGuard : public QObject {
public:
    AnalysisInputGuard(TForm1& form, QAbstractButton* button) : form_(form), button_(button) {
        qApp->installEventFilter(this);
    }
    ~AnalysisInputGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget->window() != &form_ && !qobject_cast<QMenu*>(widget->window())))
            return false; // a dialog
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            form_.stopAnalysis();
            event->accept();
            return true;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // no shortcut of the window fires; the key press that follows is dropped
            return true;
        }
        const bool onButton = widget == button_ || button_->isAncestorOf(widget);
        const bool mouse = event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease;
        return !(onButton && mouse);
    }

private:
    TForm1& form_;
    QAbstractButton* button_;
};

} // namespace

// The window as the analyses see it: progress in the status bar, input handled every 15 ms.
class TForm1::Form1AnalysisHost : public AnalysisHost {
public:
    Form1AnalysisHost(TForm1& form, ActivityState::Activity kind) : form_(form), kind_(kind) {}

    void progress(int done, int total, const QDate& date) override {
        form_.activity_.setProgress(kind_, done, total);
        form_.setStatusPanelText(0, OwnText::tr("%1 von %2 Ziehungen").arg(done).arg(total));
        if (date.isValid())
            form_.setStatusPanelText(1, Formats::drawDate(date));
    }
    // The first time at once (a stop asked for before the work began is seen), then every 15 ms.
    void processEvents() override {
        if (sinceEvents_.isValid() && sinceEvents_.elapsed() < EventBudgetMs)
            return;
        QCoreApplication::processEvents();
        sinceEvents_.start();
    }
    bool stopRequested() override { return form_.activity_.stopRequested(kind_); }
    bool continueAfterMatch(const QDate& matchDate) override {
        return form_.desktop_.askYesNo(form_.catalogue.text(6) + Formats::date(matchDate) +
                                           QStringLiteral("  ") + form_.catalogue.text(7),
                                       form_.catalogue.text(8));
    }

private:
    TForm1& form_;
    ActivityState::Activity kind_;
    QElapsedTimer sinceEvents_;
};

void TForm1::setupAnalysis() {
    connect(ui->BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(ui->BitBtn19, &QPushButton::clicked, this, [this] { BitBtn19Click(); });
}

void TForm1::stopAnalysis() {
    activity_.requestStop(ActivityState::Activity::AnalysingParameters);
    activity_.requestStop(ActivityState::Activity::AnalysingDraws);
}

void TForm1::runAnalysis(ActivityState::Activity kind, QAbstractButton* button,
                         const std::function<void()>& work) {
    ActivityState::Run running(activity_, kind);
    const QString caption = button->text();
    button->setText(QStringLiteral("&Anhalten"));
    const QString description = button->accessibleDescription();
    button->setAccessibleDescription(OwnText::tr("Hält die laufende Analyse an (auch mit Esc)."));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    {
        AnalysisInputGuard guard(*this, button);
        runAction(work);
    }
    QApplication::restoreOverrideCursor();
    button->setText(caption);
    button->setAccessibleDescription(description);
    // The progress goes when its work ends; a stop is said in full where there is room for it.
    setStatusPanelText(0, QString());
    if (activity_.stopRequested(kind))
        setStatusPanelText(1, OwnText::tr("Analyse angehalten nach %1 von %2 Ziehungen: kein Bericht.")
                                  .arg(activity_.done(kind))
                                  .arg(activity_.total(kind)));
}

void TForm1::BitBtn9Click() {
    if (activity_.isAnalysing()) {
        activity_.requestStop(ActivityState::Activity::AnalysingParameters);
        return;
    }
    // The number list dialog must not appear for every calculation; the box is restored in every case.
    const bool numberListBox = ui->CheckBox20->isChecked();
    ui->CheckBox20->setChecked(false);
    const QDate start = ui->DateTimePicker1->date();
    SpeedButton5Click();
    const std::optional<quint32> lucky = askLuckyNumber();
    if (!lucky) {
        ui->CheckBox20->setChecked(numberListBox);
        return;
    }
    random.setSeed(*lucky);
    setStatusPanelText(1, catalogue.text(31) + QLatin1Char(' ') + QString::number(*lucky));

    ParameterTestInput input;
    input.controls = controlValues();
    input.start = start;
    input.today = Clock::today();
    input.luckyNumber = *lucky;
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        if (isRowLocked(row))
            input.locked[std::size_t(row - 1)] = rowCells(row);
    }
    input.losNr = losNr();

    std::optional<ParameterTestResult> result;
    runAnalysis(ActivityState::Activity::AnalysingParameters, ui->BitBtn9, [&] {
        const DrawStore::Draws loaded = loadDraws();
        const std::vector<DrawRecord>& draws = *loaded;
        Form1AnalysisHost host(*this, ActivityState::Activity::AnalysingParameters);
        result = runParameterTest(draws, input, host, catalogue);
    });
    ui->CheckBox20->setChecked(numberListBox);
    if (!result || result->stopped)
        return;

    // The window ends as the replay did: the last tips on the sheet, checked against the last draw. One
    // step: Ctrl+Z brings the user's tips back.
    const TipSheetModel::State before = tipSheet_.state();
    {
        TipSheetModel::Step step(tipSheet_, catalogue.text(61));
        for (int row = 1; row <= TipSheet::Rows; ++row) {
            if (!isRowLocked(row))
                setRowCells(row, result->lastTips[std::size_t(row - 1)]);
        }
        ui->DateTimePicker1->setDate(result->lastDate);
        SpeedButton5Click();
    }
    if (tipSheet_.state().rows != before.rows)
        setStatusPanelText(1, catalogue.text(63));
    runAction([&] {
        writeParameterTestReport(fields.Home, parameterTestReport(*result, catalogue));
        openForUser(parameterTestReportPath(fields.Home));
    });
}

void TForm1::BitBtn19Click() {
    if (activity_.isAnalysing()) {
        activity_.requestStop(ActivityState::Activity::AnalysingDraws);
        return;
    }
    SpeedButton5Click();
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    const std::optional<int> threshold = askThreshold(39);
    if (!threshold)
        return;
    DrawStudyInput input;
    input.start = ui->DateTimePicker1->date();
    input.windowStart = ui->DateTimePicker2->date();
    input.weekendDraws = ui->CheckBox16->isChecked();
    input.wednesdayDraws = ui->CheckBox17->isChecked();
    input.threshold = *threshold;

    std::optional<DrawStudyResult> result;
    std::vector<DrawRecord> draws;
    runAnalysis(ActivityState::Activity::AnalysingDraws, ui->BitBtn19, [&] {
        draws = *loadDraws();
        Form1AnalysisHost host(*this, ActivityState::Activity::AnalysingDraws);
        result = runDrawStudy(draws, input, host);
    });
    if (!result || result->stopped)
        return;

    // The last draw compared stands in row 1 and is the current draw.
    if (result->lastPosition >= 0) {
        const DrawRecord& last = draws[std::size_t(result->lastPosition)];
        const TipSheetModel::State before = tipSheet_.state();
        TipSheetModel::Step step(tipSheet_, catalogue.text(61));
        SpeedButton11Click();
        std::array<QString, TipSheet::Positions> cells;
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = QString::number(last.numbers()[i]);
        setRowCells(1, cells);
        if (last.date().isValid())
            ui->DateTimePicker1->setDate(last.date());
        SpeedButton5Click();
        if (tipSheet_.state().rows != before.rows)
            setStatusPanelText(1, catalogue.text(63));
    }
    runAction([&] {
        writeDrawStudyReport(fields.Home, drawStudyReportLines(*result, catalogue));
        openForUser(drawStudyReportPath(fields.Home));
    });
}
