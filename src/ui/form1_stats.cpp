// Statistics handlers of the main window.
#include "platform/own_text.h"
#include "stats/statistics.h"
#include "ui/form1.h"
#include "ui_form1.h"

#include <QPushButton>
#include <QToolButton>

// The page gets its data only through these callbacks. startMoved writes a moved start date back
// into fields.aktDatum. statistics_ is created here, so every statistics handler, and the search's
// statistics_->empty(), needs this to have run first.
void TForm1::setupStatistics() {
    StatisticsPage::Window window;
    window.runAction = [this](const std::function<void()>& action) { return runAction(action); };
    window.draws = [this] { return loadDraws(); };
    window.drawWindow = [this](bool startInclusive) { return drawWindow(startInclusive); };
    window.startMoved = [this](const QDate& start) { fields.aktDatum = start; };
    statistics_ = std::make_unique<StatisticsPage>(*ui, catalogue, std::move(window));
    // A replay step sends a tag, and replay() maps it back to a handler.
    connect(statistics_.get(), &StatisticsPage::replayRequested, this, [this](int tag) { replay(tag); });
    // Each Super 6 button stands for one digit position, 1 to 7. The buttons are not in name
    // order, so this table is the only link between a button and its position.
    const std::pair<QPushButton*, int> super6Buttons[] = {
        {ui->BitBtn33, 1}, {ui->BitBtn34, 2}, {ui->BitBtn32, 3}, {ui->BitBtn31, 4},
        {ui->BitBtn30, 5}, {ui->BitBtn10, 6}, {ui->BitBtn35, 7}};
    for (const auto& [button, position] : super6Buttons) {
        connect(button, &QPushButton::clicked, this, [this, position] { Verteilung(position); });
    }
    // The same kind of mapping for the eight Spiel 77 digit positions.
    const std::pair<QPushButton*, int> spiel77Buttons[] = {
        {ui->BitBtn14, 1}, {ui->BitBtn15, 2}, {ui->BitBtn13, 3}, {ui->BitBtn12, 4},
        {ui->BitBtn11, 5}, {ui->BitBtn17, 6}, {ui->BitBtn18, 7}, {ui->BitBtn16, 8}};
    for (const auto& [button, position] : spiel77Buttons) {
        connect(button, &QPushButton::clicked, this, [this, position] { Verteilung77(position); });
    }
    // Each of these button pairs shares one handler, so both buttons show the same statistic.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui->Button2), static_cast<QAbstractButton*>(ui->SpeedButton1)})
        connect(button, &QAbstractButton::clicked, this, [this] { Button2Click(); });
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui->Button3), static_cast<QAbstractButton*>(ui->SpeedButton3)})
        connect(button, &QAbstractButton::clicked, this, [this] { Button3Click(); });
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui->Button4), static_cast<QAbstractButton*>(ui->SpeedButton2)})
        connect(button, &QAbstractButton::clicked, this, [this] { Button4Click(); });
    connect(ui->SpeedButton33, &QToolButton::clicked, this, [this] { SuperseltenClick(); });
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui->Button8), static_cast<QAbstractButton*>(ui->SpeedButton34)})
        connect(button, &QAbstractButton::clicked, this, [this] { Button8Click(); });
    // Which handler a button runs is set only here: SpeedButton200 runs SpeedButton2Click,
    // SpeedButton9 runs Button5Click and SpeedButton900 runs SpeedButton9Click.
    connect(ui->SpeedButton200, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(ui->SpeedButton9, &QToolButton::clicked, this, [this] { Button5Click(); });
    connect(ui->Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(ui->SpeedButton900, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(ui->Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(ui->Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(ui->Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(ui->Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
}

QString TForm1::chart1Title() const {
    return statistics_->title();
}

// The tag names the statistic; tags 1 to 5 are the ones replay() switches on. startInclusive is
// passed on to the draw window. Callers switch to TabSheet5 only when this returns true.
bool TForm1::showStatistic(int animationTag, bool startInclusive,
                           const StatisticsPage::Statistic& statistic) {
    return statistics_->show(animationTag, startInclusive, statistic);
}

void TForm1::SpeedButton2Click() {
    showStatistic(1, true, [this](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
        return frequencyStatistic(draws, window, catalogue);
    });
}

// Tag 3, the same tag replay() uses to call this handler again; the tab changes only when the
// statistic was shown.
void TForm1::Button5Click() {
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

// Tag 0 is used for odd, even and prime counts; replay() has no case for 0, so a replay step with
// this tag shows nothing.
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

// This needs no draws: every cell of every row is gathered in row order, empty cells as empty
// strings, and the tab is always switched.
void TForm1::Button6Click() {
    std::vector<QString> cells;
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        for (const QString& cell : rowCells(row))
            cells.push_back(cell);
    }
    statistics_->showChart(tipDistributionStatistic(cells, catalogue));
    ui->PageControl1->setCurrentWidget(ui->TabSheet5);
}

// Pairs, triples and quads all use tag 0 and the window without its start date.
void TForm1::showRunStatistic(RunLength length) {
    if (showStatistic(0, false,
                      [this, length](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
                          return runStatistic(length, draws, window, catalogue);
                      }))
        ui->PageControl1->setCurrentWidget(ui->TabSheet5);
}

void TForm1::Button2Click() {
    showRunStatistic(RunLength::Pairs);
}

void TForm1::Button3Click() {
    showRunStatistic(RunLength::Triples);
}

void TForm1::Button4Click() {
    showRunStatistic(RunLength::Quads);
}

// Unlike most handlers here, this one never switches the tab itself.
void TForm1::SpeedButton3Click() {
    showStatistic(0, true, [this](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
        return superzahlFrequency(draws, window, catalogue);
    });
}

// The tab is switched and the replay tag set to 4 before the statistic is shown. Tag 4 replays
// through SpeedButton3Click, so a replay step neither switches the tab nor sets the tag again.
void TForm1::SuperseltenClick() {
    ui->PageControl1->setCurrentWidget(ui->TabSheet5);
    statistics_->setReplayTag(4);
    SpeedButton3Click();
}

void TForm1::Button8Click() {
    if (showStatistic(5, false, [this](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
            return superzahlOverdue(draws, window, catalogue);
        }))
        ui->PageControl1->setCurrentWidget(ui->TabSheet5);
}

// ZahlPos is the 1-based position taken from the Super 6 button table.
void TForm1::Verteilung(int ZahlPos) {
    showDigitStatistic(DigitGame::Super6, ZahlPos);
}

void TForm1::Verteilung77(int ZahlPos) {
    showDigitStatistic(DigitGame::Spiel77, ZahlPos);
}

void TForm1::showDigitStatistic(DigitGame game, int position) {
    statistics_->showDigits(game, position);
}

void TForm1::BitBtn20Click() {
    statistics_->startReplay();
}

void TForm1::BitBtn21Click() {
    statistics_->stopReplay();
}

// Each timer tick advances the replay by one step, which ends up in replay() through
// replayRequested.
void TForm1::Timer1Timer() {
    statistics_->replayStep();
}

// One step of the replay: the statistic it replays, shown again by its button's handler.
void TForm1::replay(int tag) {
    // Tags 1 to 5 each go back to the handler that first showed that statistic; 0 and any other
    // tag do nothing.
    switch (tag) {
    case 1:
        SpeedButton2Click();
        break;
    case 2:
        SpeedButton9Click();
        break;
    case 3:
        Button5Click();
        break;
    case 4:
        SpeedButton3Click();
        break;
    case 5:
        Button8Click();
        break;
    default:
        break;
    }
}
