// The charts of the main window.
#include "ui/statistics_page.h"
#include "core/formats.h"
#include "core/message_catalogue.h"
#include "platform/own_text.h"
#include "ui/accessible_names.h"
#include "ui/bar_chart.h"
#include "ui_form1.h"

#include <QApplication>
#include <QChartView>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
// One replay step every 150 ms, so a replay over 100 daily steps takes about 15 seconds.
constexpr int ReplayTickMs = 150;
} // namespace

StatisticsPage::StatisticsPage(Ui::TForm1& ui, const MessageCatalogue& catalogue, Window window,
                               QObject* parent)
    : QObject(parent), ui_(ui), catalogue_(catalogue), window_(std::move(window)),
      chart1_(std::make_unique<BarChart>(ui.Chart1)), chart2_(std::make_unique<BarChart>(ui.Chart2)),
      chart3_(std::make_unique<BarChart>(ui.Chart3)) {
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setInterval(ReplayTickMs);
    // Each tick advances the end date once; replayStep itself stops the timer when replayEnd_ is
    // reached.
    connect(&timer_, &QTimer::timeout, this, [this] { replayStep(); });
    // BitBtn20 starts and BitBtn21 stops the replay; startReplay and endReplay show one and hide
    // the other, so only one is visible at a time.
    connect(ui.BitBtn20, &QPushButton::clicked, this, [this] { startReplay(); });
    connect(ui.BitBtn21, &QPushButton::clicked, this, [this] { stopReplay(); });
}

StatisticsPage::~StatisticsPage() = default;

void StatisticsPage::showOwnTexts() {
    // Each button is paired with the position it stands for, because the buttons' names do not
    // follow the positions; position 7 means all six digits.
    const std::pair<QPushButton*, int> super6Buttons[] = {
        {ui_.BitBtn33, 1}, {ui_.BitBtn34, 2}, {ui_.BitBtn32, 3}, {ui_.BitBtn31, 4},
        {ui_.BitBtn30, 5}, {ui_.BitBtn10, 6}, {ui_.BitBtn35, 7}};
    for (const auto& [button, position] : super6Buttons)
        button->setAccessibleName(position == 7 ? OwnText::tr("Super 6: alle Stellen")
                                                : OwnText::tr("Super 6: Stelle %1").arg(position));
    // The same for Spiel 77, where position 8 means all seven digits.
    const std::pair<QPushButton*, int> spiel77Buttons[] = {
        {ui_.BitBtn14, 1}, {ui_.BitBtn15, 2}, {ui_.BitBtn13, 3}, {ui_.BitBtn12, 4},
        {ui_.BitBtn11, 5}, {ui_.BitBtn17, 6}, {ui_.BitBtn18, 7}, {ui_.BitBtn16, 8}};
    for (const auto& [button, position] : spiel77Buttons)
        button->setAccessibleName(position == 8 ? OwnText::tr("Spiel 77: alle Stellen")
                                                : OwnText::tr("Spiel 77: Stelle %1").arg(position));
    ui_.Chart1->setAccessibleName(OwnText::tr("Diagramm"));
    ui_.Chart2->setAccessibleName(OwnText::tr("Diagramm Super 6"));
    ui_.Chart3->setAccessibleName(OwnText::tr("Diagramm Spiel 77"));
    const std::pair<QToolButton*, QString> steps[] = {
        {ui_.SpeedButton30, OwnText::tr("vorhergehende Ziehung anzeigen")},
        {ui_.SpeedButton18, OwnText::tr("nächste Ziehung anzeigen")},
        {ui_.SpeedButton19, OwnText::tr("vorhergehende Ziehung anzeigen")},
        {ui_.SpeedButton20, OwnText::tr("nächste Ziehung anzeigen")}};
    for (const auto& [button, hint] : steps)
        setOwnToolTip(button, hint);
    // The chart page's short captions in plain words.
    const std::pair<QToolButton*, QString> charts[] = {
        {ui_.SpeedButton900, OwnText::tr("QS (Quersumme): wie oft jede Summe der sechs Gewinnzahlen vorkam")},
        {ui_.SpeedButton1,
         OwnText::tr("Paare: wie oft zwei aufeinanderfolgende Zahlen (wie 7 und 8) zusammen gezogen wurden")},
        {ui_.SpeedButton3,
         OwnText::tr(
             "Dreier: wie oft drei aufeinanderfolgende Zahlen (wie 7, 8, 9) zusammen gezogen wurden")},
        {ui_.SpeedButton2,
         OwnText::tr(
             "Vierer: wie oft vier aufeinanderfolgende Zahlen (wie 7, 8, 9, 10) zusammen gezogen wurden")},
        {ui_.SpeedButton9,
         OwnText::tr("Ausstehende: seit wie vielen Ziehungen jede Zahl nicht mehr gezogen wurde")},
        {ui_.SpeedButton33, OwnText::tr("Superzahl: wie oft jede Superzahl (0 bis 9) gezogen wurde")}};
    for (const auto& [button, hint] : charts)
        setOwnToolTip(button, hint);
    // The period label's texts are the program's own in every language (the language files leave it).
    ui_.AblaufStand->setToolTip(OwnText::tr("Das Enddatum, bis zu dem das Diagramm die Ziehungen zählt"));
    setOwnToolTip(ui_.AblaufSchritt,
                  OwnText::tr("Um wie viel das Enddatum bei jedem Schritt des Ablaufs weiterrückt"));
    const QString stepNames[] = {OwnText::tr("1 Tag"), OwnText::tr("1 Woche"), OwnText::tr("1 Monat"),
                                 OwnText::tr("1 Jahr")};
    // Stops at the shorter of the combo's items and the four names, so extra items keep their
    // texts.
    for (int i = 0; i < ui_.AblaufSchritt->count() && i < int(std::size(stepNames)); ++i)
        ui_.AblaufSchritt->setItemText(i, stepNames[i]);
    const QStringList digitHeading = {
        OwnText::tr("Beim Online-Tipp können Sie so eine Losnummer wählen noch nie gezogen wurde."),
        OwnText::tr("Mehr Optionen unter \"Berechnung=>Allgemein\"")};
    // Both digit charts carry the same two-line heading.
    chart2_->setHeading(digitHeading);
    chart3_->setHeading(digitHeading);
    // Copies: drawing again replaces the stored function while it runs.
    if (const std::function<void()> redraw = redrawChart1_; redraw && lastOk_)
        redraw();
    // The digit chart is drawn again whenever one has been drawn, without the lastOk_ check that
    // Chart1 gets.
    if (const std::function<void()> redraw = redrawDigitChart_)
        redraw();
}

QString StatisticsPage::title() const {
    return chart1_->title();
}

// The arguments are captured by value into redrawChart1_, so that showOwnTexts can repeat exactly
// this call. The statistic runs inside runAction, whose result becomes both the return value and
// lastOk_.
bool StatisticsPage::show(int replayTag, bool startInclusive, const Statistic& statistic) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (replayTag != 0)
        replayTag_ = replayTag;
    // Drawn again in another language, for the same period.
    redrawChart1_ = [this, replayTag, startInclusive, statistic] {
        // The redraw passes the same tag, so a nonzero tag is set again as the replay's statistic.
        show(replayTag, startInclusive, statistic);
    };
    const bool done = window_.runAction([&] {
        const DrawWindow period = window_.drawWindow(startInclusive);
        lastChart_ = statistic(*window_.draws(), period);
        chart1_->show(lastChart_);
        // The period the chart counts, also at every step of the replay.
        ui_.AblaufStand->setText(
            OwnText::tr("Zeitraum: %1 bis %2").arg(Formats::date(period.start), Formats::date(period.end)));
    });
    // Restored after runAction returns, whether or not it succeeded, pairing the setOverrideCursor
    // above.
    QApplication::restoreOverrideCursor();
    lastOk_ = done;
    return done;
}

void StatisticsPage::showChart(const ChartData& chart) {
    lastChart_ = chart;
    // Cleared so that a later language change does not replace this chart with an earlier
    // statistic.
    redrawChart1_ = nullptr;
    chart1_->show(lastChart_);
}

// The bars are dropped, but the title of the chart shown now is kept.
void StatisticsPage::empty() {
    ChartData emptied;
    emptied.title = title();
    showChart(emptied);
}

void StatisticsPage::showDigits(DigitGame game, int position) {
    const bool super6 = game == DigitGame::Super6;
    // Item 0 of the game's radio group means HowOften, and any other choice means Overdue; group 3
    // belongs to Super 6 and group 4 to Spiel 77.
    const DigitMode mode = (super6 ? ui_.RadioGroup3Item0 : ui_.RadioGroup4Item0)->isChecked()
                               ? DigitMode::HowOften
                               : DigitMode::Overdue;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window_.runAction([&] {
        const DrawStore::Draws draws = window_.draws();
        const QDate end = ui_.DateTimePicker1->date();
        // digitStatisticStart may move the start. The moved date is written back to the picker and
        // passed to startMoved, so the window's remembered period follows it.
        const QDate start = digitStatisticStart(ui_.DateTimePicker2->date(), end);
        ui_.DateTimePicker2->setDate(start);
        window_.startMoved(start);
        lastDigitChart_ = digitStatistic(game, position, mode, *draws, start, end, catalogue_);
        // Set only after the statistic has been computed, so a chart that failed is not drawn
        // again on a language change.
        redrawDigitChart_ = [this, game, position] { showDigits(game, position); };
        (super6 ? chart2_ : chart3_)->show(lastDigitChart_);
    });
    QApplication::restoreOverrideCursor();
}

// The end picker jumps back to the start picker's date, and the ticks walk it forward to the old
// end. For example, from 1 Jan to 31 Jan in daily steps, 30 ticks move the date and a 31st ends
// the replay.
void StatisticsPage::startReplay() {
    replayEnd_ = ui_.DateTimePicker1->date();
    ui_.DateTimePicker1->setDate(ui_.DateTimePicker2->date());
    timer_.start();
    ui_.BitBtn20->hide();
    ui_.BitBtn21->show();
}

// Unlike endReplay alone, this puts the end date back where it stood before the replay.
void StatisticsPage::stopReplay() {
    ui_.DateTimePicker1->setDate(replayEnd_);
    endReplay();
}

void StatisticsPage::endReplay() {
    timer_.stop();
    ui_.BitBtn20->show();
    ui_.BitBtn21->hide();
}

void StatisticsPage::replayStep() {
    // The end is checked at the start of a tick, so the final date is shown for a whole tick
    // before the replay stops.
    if (ui_.DateTimePicker1->date() == replayEnd_) {
        endReplay();
        return;
    }
    // One step as chosen below the chart (one day as designed, or a week, a month, a year), never
    // past the date the replay started from.
    const QDate now = ui_.DateTimePicker1->date();
    QDate next = now.addDays(1);
    // Index 0, or any index not listed, steps one day.
    switch (ui_.AblaufSchritt->currentIndex()) {
    case 1:
        next = now.addDays(7);
        break;
    case 2:
        // QDate clamps to the month's last day. For example, 31 Jan becomes 28 Feb (29 in a leap
        // year), and the next step from there gives 28 Mar.
        next = now.addMonths(1);
        break;
    case 3:
        next = now.addYears(1);
        break;
    default:
        break;
    }
    // Clamped to the end, so with weekly steps from 1 Mar toward 10 Mar the dates go 8 Mar, then
    // 10 Mar rather than 15 Mar.
    ui_.DateTimePicker1->setDate(std::min(next, replayEnd_));
    // With tag 0 the date still moves, but no chart is drawn again.
    if (replayTag_ != 0)
        emit replayRequested(replayTag_);
}
