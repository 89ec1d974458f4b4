// Calculation handlers of the main window.
#include "ui/caption_flow.h"
#include "platform/own_text.h"
#include "ui/form1.h"
#include "ui/accessible_names.h"
#include "ui/status_hints.h"
#include "ui/tform6.h"
#include "calc/tip_generation.h"
#include "draws/draw_file.h"
#include "ui/desktop.h"
#include "platform/io_error.h"
#include "ui/bar_chart.h"
#include "ui_form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The edit that shows each up-down's position: UpDown n drives Edit upDownEdits[n].
constexpr std::array<int, 22> upDownEdits = {0,  37, 38, 39, 40, 41, 42, 55, 80, 88, 83,
                                             84, 85, 86, 87, 89, 90, 91, 92, 93, 94, 95};

} // namespace

// The main window as the calculation sees it.
class TForm1::Form1CalculationHost : public CalculationHost {
public:
    explicit Form1CalculationHost(TForm1& form) : form_(form), settings_(form.readCalcSettings()) {}

    const CalcSettings& settings() override { return settings_; }
    const DrawHistory& history() override { return *history_; }

    void relax(const CalcRuleRow& rule, int value) override {
        if (rule.kind == CalcRuleRow::Kind::CheckBox)
            form_.calcBoxes_[std::size_t(rule.number)]->setChecked(value != 0);
        else
            form_.upDowns_[std::size_t(rule.number)]->setValue(value);
        settings_ = form_.readCalcSettings();
    }

    void processEvents() override {
        QCoreApplication::processEvents();
        settings_ = form_.readCalcSettings();
        try {
            history_ = form_.drawHistory(); // a changed draw file is read again
        } catch (const IoError&) {
            return; // unreadable now: the tests go on with the draws read before
        }
    }

    bool stopRequested() override { return form_.activity_.stopRequested(ActivityState::Activity::Calculating); }

    ListResult numberList(NumberPool& pool) override {
        TForm6& dialog = *form_.form6_;
        form_.ui->PageControl1->setCurrentWidget(form_.ui->TabSheet1);
        dialog.setNumberList(numberListFromPool(pool));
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

    void rowDone(int row, const std::array<int, 6>& numbers, std::optional<int> crossSum) override {
        form_.ui->PageControl1->setCurrentWidget(form_.ui->TabSheet1);
        if (crossSum)
            form_.crossSumLabel(row)->setText(QString::number(*crossSum));
        const bool lockedIncomplete = !crossSum && numbers == std::array<int, 6>{} && form_.isRowLocked(row);
        if (!lockedIncomplete) {
            std::array<QString, 6> cells;
            for (std::size_t i = 0; i < 6; ++i)
                cells[i] = QString::number(numbers[i]);
            form_.setRowCells(row, cells);
        }
        form_.repaint();
    }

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
            throw IoError(form_.drawFilePath(),
                          OwnText::tr("Die Statistik konnte nicht berechnet werden."));
        return form_.lastChart();
    }

    void status(const QString& text) override { form_.setStatusPanelText(1, text); }

    std::optional<std::array<QString, 6>> lockedRow(int row, const CalculationInput&) override {
        if (!form_.isRowLocked(row))
            return std::nullopt;
        return form_.rowCells(row); // as the row is now: it may have been edited during the run
    }
    void generationStarting() override { form_.ui->PageControl1->setCurrentWidget(form_.ui->TabSheet1); }
    void historyTestsStarting() override {
        // The history tests use the chart's series: the statistic shown there is emptied.
        form_.statistics_->empty();
    }

    std::shared_ptr<const DrawHistory> history_;

private:
    TForm1& form_;
    CalcSettings settings_;
};

// The program's own names and hints of the calculation page, in the current language.
void TForm1::nameCalculation() {
    // The small chart buttons show a bar: their names say which chart.
    const std::pair<QToolButton*, QString> chartNames[] = {
        {ui->SpeedButton26, OwnText::tr("Diagramm: Zahlenverteilung")},
        {ui->SpeedButton22, OwnText::tr("Diagramm: überfällige Zahlen")},
        {ui->SpeedButton21, OwnText::tr("Diagramm: Paare")},
        {ui->SpeedButton27, OwnText::tr("Diagramm: Dreier")},
        {ui->SpeedButton28, OwnText::tr("Diagramm: Vierer")},
        {ui->SpeedButton29, OwnText::tr("Diagramm: Primzahlen pro Tipp")},
        {ui->SpeedButton31, OwnText::tr("Diagramm: gerade Zahlen pro Tipp")},
        {ui->SpeedButton32, OwnText::tr("Diagramm: ungerade Zahlen pro Tipp")},
        {ui->SpeedButton23, OwnText::tr("Diagramm: Paare")},
        {ui->SpeedButton24, OwnText::tr("Diagramm: Dreier")},
        {ui->SpeedButton25, OwnText::tr("Diagramm: Vierer")},
        {ui->SpeedButton17, OwnText::tr("Diagramm: Quersummen")}};
    for (const auto& [button, name] : chartNames) {
        button->setAccessibleName(name);
        setOwnToolTip(button, name);
    }
    ui->UpDown1->setAccessibleName(OwnText::tr("Quersumme von"));
    ui->UpDown2->setAccessibleName(OwnText::tr("Quersumme bis"));

    // The rules the design left without a hint, in plain words.
    const QString pairs = OwnText::tr("Zahlen, die oft als Paar nebeneinander gezogen wurden (wie 7 und 8), "
                                      "kommen öfter in die Tipps.");
    const QString triples = OwnText::tr("Zahlen, die oft als Dreierreihe gezogen wurden (wie 7, 8, 9), kommen "
                                        "öfter in die Tipps.");
    const QString quads = OwnText::tr("Zahlen, die oft als Viererreihe gezogen wurden (wie 7, 8, 9, 10), "
                                      "kommen öfter in die Tipps.");
    const QString rarest = OwnText::tr("Statt der häufigsten Reihen die seltensten bevorzugen.");
    const QString mostShared = OwnText::tr("Höchstens so viele Zahlen darf ein Tipp mit den schon berechneten "
                                           "Tipps gemeinsam haben.");
    const QString leastShared = OwnText::tr("Mindestens so viele Zahlen muss ein Tipp mit den schon berechneten "
                                            "Tipps gemeinsam haben.");
    const QString lastDraws = OwnText::tr("Höchstens so viele Zahlen dieser Ziehung darf ein Tipp enthalten (0: "
                                          "keine).");
    const QString crossSum = OwnText::tr("Die Summe der sechs Zahlen jedes Tipps liegt zwischen diesen Grenzen "
                                         "(21 bis 279).");
    const std::pair<QWidget*, QString> rules[] = {
        {ui->CheckBox1, pairs},
        {ui->CheckBox6, triples},
        {ui->CheckBox7, quads},
        {ui->CheckBox11, rarest},
        {ui->CheckBox12, rarest},
        {ui->CheckBox13, rarest},
        {ui->CheckBox19, OwnText::tr("Die Nachbarn der Zahlen der letzten Ziehung (eins kleiner, eins größer) "
                                     "kommen öfter in die Tipps.")},
        {ui->CheckBox29, OwnText::tr("Die Zahlen 1 bis 12 kommen in keinen Tipp: viele tippen Geburtstage, "
                                     "ein Gewinn mit ihnen wird mit mehr Spielern geteilt.")},
        {ui->CheckBox30, OwnText::tr("Die Zahlen 1 bis 31 (Tage eines Datums) kommen seltener in die Tipps.")},
        {ui->CheckBox35, OwnText::tr("Bei den Prüfungen gegen frühere Ziehungen zählt die Zusatzzahl als Treffer "
                                     "mit (nur für Ziehungen vor dem 04.05.2013).")},
        {ui->CheckBox3, mostShared},
        {ui->UpDown3, mostShared},
        {ui->CheckBox24, leastShared},
        {ui->UpDown9, leastShared},
        {ui->CheckBox27, OwnText::tr("Die Grenzen gelten für jeden früheren Tipp einzeln, nicht nur für den "
                                     "ähnlichsten.")},
        {ui->UpDown4, lastDraws},
        {ui->UpDown5, lastDraws},
        {ui->UpDown11, lastDraws},
        {ui->UpDown1, crossSum},
        {ui->UpDown2, crossSum},
        {ui->CheckBox22, OwnText::tr("Jeder Tipp enthält mindestens so viele Primzahlen (2, 3, 5, 7, 11 …).")},
        {ui->UpDown10, OwnText::tr("Jeder Tipp enthält mindestens so viele Primzahlen (2, 3, 5, 7, 11 …).")},
        {ui->CheckBox25, OwnText::tr("Jeder Tipp enthält mindestens so viele gerade Zahlen.")},
        {ui->UpDown15, OwnText::tr("Jeder Tipp enthält mindestens so viele gerade Zahlen.")},
        {ui->CheckBox26, OwnText::tr("Jeder Tipp enthält mindestens so viele ungerade Zahlen.")},
        {ui->UpDown16, OwnText::tr("Jeder Tipp enthält mindestens so viele ungerade Zahlen.")},
        {ui->CheckBox8, OwnText::tr("Jeder Tipp enthält zwei aufeinanderfolgende Zahlen (wie 7 und 8).")},
        {ui->CheckBox18, OwnText::tr("Kein Tipp enthält drei oder mehr aufeinanderfolgende Zahlen (wie 7, 8, 9).")},
        {ui->CheckBox15, OwnText::tr("Nur die nach den Regeln der Seite \"Statistisch\" bevorzugten Zahlen "
                                     "kommen in die Tipps; sonst hat jede Zahl von 1 bis 49 eine Grundchance.")},
        {ui->CheckBox20, OwnText::tr("Zeigt vor der Berechnung die Zahlen mit ihrer Gewichtung; Sie können sie "
                                     "dort ändern.")},
        {ui->UpDown7, OwnText::tr("So viele Tausend Versuche macht die Berechnung höchstens, um Tipps zu finden, "
                                  "die alle Regeln erfüllen.")},
    };
    for (const auto& [control, hint] : rules)
        setOwnToolTip(control, hint);
}

void TForm1::setupCalculation() {
    for (int n = 1; n <= 35; ++n)
        calcBoxes_[std::size_t(n)] = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
    for (int n = 1; n <= 21; ++n) {
        QSpinBox* upDown = findChild<QSpinBox*>(QStringLiteral("UpDown%1").arg(n));
        upDowns_[std::size_t(n)] = upDown;
        // The spin field's edit carries the edit's name and the hint.
        QLineEdit* edit = upDown->findChild<QLineEdit*>();
        edit->setObjectName(QStringLiteral("Edit%1").arg(upDownEdits[std::size_t(n)]));
        edit->setToolTip(upDown->toolTip());
    }

    // "Quersummen von [UpDown1] bis [UpDown2] im Tipp zulassen": the fields sit between the words.
    flowCaption(ui->Label42, {ui->UpDown1, ui->UpDown2});

    // Couplings of the bounds, when a mouse button goes down or up on an up-down.
    const auto couple = [this](int number, QEvent::Type type, std::function<void()> effect) {
        onEvent(upDowns_[std::size_t(number)], type, std::move(effect));
    };
    const auto sumOfEvenAndOdd = [this](int own, int other) {
        upDowns_[std::size_t(own)]->setMaximum(6 - upDowns_[std::size_t(other)]->value());
    };
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        couple(15, type, [=] { sumOfEvenAndOdd(15, 16); });
        couple(16, type, [=] { sumOfEvenAndOdd(16, 15); });
    }
    couple(3, QEvent::MouseButtonPress, [this] {
        upDowns_[9]->setMaximum(upDowns_[3]->value());
        upDowns_[3]->setMinimum(upDowns_[9]->value());
    });
    couple(9, QEvent::MouseButtonRelease, [this] { upDowns_[3]->setMinimum(upDowns_[9]->value()); });
    connect(ui->UpDown7, &QSpinBox::valueChanged, this, [this](int value) { fields.LaufMax = value * 1000; });

    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { Label28Click(); });
    connect(ui->Berechnen1, &QAction::triggered, this, [this] { Label28Click(); });
    connect(ui->SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });

    // The small chart buttons and underlined notes of the calculation pages.
    const auto toChartPage = [this](void (TForm1::*statistic)()) {
        return [this, statistic] {
            ui->PageControl1->setCurrentWidget(ui->TabSheet5);
            (this->*statistic)();
        };
    };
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
    for (const auto& [label, statistic] : notes)
        onEvent(label, QEvent::MouseButtonRelease, toChartPage(statistic));
    connect(ui->Superselten, &QPushButton::clicked, this, [this] { SuperseltenClick(); });
    connect(ui->SuperAus, &QPushButton::clicked, this, [this] { Button8Click(); });
}

CalcSettings TForm1::readCalcSettings() const {
    CalcSettings settings;
    for (const CalcRuleRow& row : calcRuleTable()) {
        const std::size_t n = std::size_t(row.number);
        row.setIn(settings.rules, row.kind == CalcRuleRow::Kind::CheckBox ? int(calcBoxes_[n]->isChecked())
                                                                          : upDowns_[n]->value());
    }
    settings.start = ui->DateTimePicker2->date();
    settings.end = ui->DateTimePicker1->date();
    return settings;
}

std::shared_ptr<const DrawHistory> TForm1::drawHistory() {
    const DrawStore::Draws draws = loadDraws();
    if (!historyCache_.history || historyCache_.draws != draws)
        historyCache_ = {draws, std::make_shared<const DrawHistory>(*draws)};
    return historyCache_.history;
}

void TForm1::Label28Click() {
    if (activity_.isRunning(ActivityState::Activity::Calculating)) {
        activity_.requestStop(ActivityState::Activity::Calculating); // it stops at its next attempt
        return;
    }
    activity_.begin(ActivityState::Activity::Calculating);
    const QString caption = ui->BitBtn4->text();
    ui->BitBtn4->setText(catalogue.text(16));
    fields.sortieren = false;
    fields.LaufMax = ui->UpDown7->value() * 1000;
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The last three draws: the draw of the end date and the two before it, as the browser steps.
    CalculationInput input;
    const QDate endDate = ui->DateTimePicker1->date();
    rethrowIoErrors_ = true;
    try {
        SpeedButton5Click();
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
    SpeedButton5Click();
    // From here on the calculation is one step of the tip sheet: undone as a whole, or taken back at
    // once when it ends without a result the user wants.
    std::optional<TipSheetModel::Step> step(std::in_place, tipSheet_, catalogue.text(56));
    SpeedButton11Click();

    for (int row = 1; row <= TipSheet::Rows; ++row) {
        if (isRowLocked(row))
            input.locked[std::size_t(row - 1)] = rowCells(row);
    }

    bool cancelled = true;
    std::optional<QString> gaveUp;
    runAction([&] {
        Form1CalculationHost host(*this);
        host.history_ = drawHistory();
        const CalculationResult result = calculateTips(input, host, random, catalogue);
        cancelled = result.cancelled;
        lastAttempts_ = result.attempts;
        if (result.budgetUsedUp && !result.cancelled)
            gaveUp = calculationGaveUpMessage(result, ui->UpDown8->value());
    });

    fields.sortieren = true;
    QApplication::restoreOverrideCursor();
    ui->BitBtn4->setText(caption);
    activity_.end(ActivityState::Activity::Calculating);
    if (cancelled) {
        // "Abbrechen" in the number list: the sheet as it was before.
        step->cancel();
        step.reset();
        Komplettcheck();
        setStatusPanelText(1, catalogue.text(64));
        return;
    }
    SpeedButton5Click();
    Komplettcheck();
    if (gaveUp) {
        // Not every row found a tip: the partial result only when the user wants it.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool keep = desktop_.askYesNo(*gaveUp + QStringLiteral("\n\n") + catalogue.text(65),
                                            catalogue.text(56));
        QApplication::restoreOverrideCursor();
        if (!keep) {
            step->cancel();
            step.reset();
            Komplettcheck();
        }
        setStatusPanelText(1, catalogue.text(keep ? 67 : 66));
    }
}

void TForm1::SpeedButton13Click() {
    if (const std::optional<quint32> seed = askLuckyNumber())
        random.setSeed(*seed);
}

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
