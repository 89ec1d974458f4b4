#pragma once

#include "draws/draw_store.h"
#include "draws/draw_window.h"
#include "stats/chart_data.h"
#include "stats/digit_statistics.h"

#include <QDate>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class BarChart;
class MessageCatalogue;
namespace Ui {
class TForm1;
}

// The charts: "Diagramm" with its replay below, and the Super 6 and Spiel 77 digit charts on the
// database page. It finds its widgets once, computes a statistic from the draws and shows it, keeps
// what it showed last (the calculation reads it) and draws it again in another language. Which button
// shows which statistic is the window's wiring.
class StatisticsPage : public QObject {
    Q_OBJECT

public:
    using Statistic = std::function<ChartData(const std::vector<DrawRecord>&, const DrawWindow&)>;
    // What the page asks of the window.
    struct Window {
        // Runs a user action; a failing file operation ends it with its message shown. False then.
        std::function<bool(const std::function<void()>&)> runAction;
        std::function<DrawStore::Draws()> draws;
        // The period of the date pickers (remembered by the window as the statistics period).
        std::function<DrawWindow(bool startInclusive)> drawWindow;
        // The digit charts moved the period's start.
        std::function<void(const QDate&)> startMoved;
    };

    StatisticsPage(Ui::TForm1& ui, const MessageCatalogue& catalogue, Window window,
                   QObject* parent = nullptr);
    ~StatisticsPage() override;

    // Shows `statistic` over the period on "Diagramm"; false when the draws could not be read.
    // `replayTag` (1 to 5) makes it the statistic the replay runs again; 0 keeps the one before.
    bool show(int replayTag, bool startInclusive, const Statistic& statistic);
    // Shows a chart computed elsewhere (the tips' numbers, the search's tally, an emptied chart).
    void showChart(const ChartData& chart);
    // Shows the title of the chart shown now over no bars.
    void empty();
    // Super 6 or Spiel 77 digits (position 1 to 6 or 7, 7 or 8 for all), as often or overdue as the
    // chart's radio group says.
    void showDigits(DigitGame game, int position);

    const ChartData& lastChart() const { return lastChart_; }
    bool lastStatisticOk() const { return lastOk_; }
    const ChartData& lastDigitChart() const { return lastDigitChart_; }
    QString title() const;

    // The replay: the end date walks from the period's start to where it stood, one step per tick,
    // and the window shows the replayed statistic again at each (replayRequested).
    void startReplay();
    void stopReplay(); // back to where it stood
    void replayStep(); // one tick
    void endReplay();  // stops where it is (another page was chosen)
    QTimer& replayTimer() { return timer_; }
    // 1 frequency, 2 cross sums, 3 overdue, 4 Superzahl frequency, 5 Superzahl overdue, 0 none yet.
    int replayTag() const { return replayTag_; }
    void setReplayTag(int tag) { replayTag_ = tag; }

    // The pages' own names, hints and headings in the current language; the charts shown are drawn
    // again in it.
    void showOwnTexts();

signals:
    void replayRequested(int tag);

private:
    Ui::TForm1& ui_;
    const MessageCatalogue& catalogue_;
    Window window_;
    std::unique_ptr<BarChart> chart1_;
    std::unique_ptr<BarChart> chart2_; // Super 6 digits
    std::unique_ptr<BarChart> chart3_; // Spiel 77 digits
    ChartData lastChart_;
    ChartData lastDigitChart_;
    bool lastOk_ = true;
    std::function<void()> redrawChart1_;     // the statistic on "Diagramm", drawn again
    std::function<void()> redrawDigitChart_; // the digit chart last drawn, drawn again
    QTimer timer_;
    QDate replayEnd_; // the end date when the replay started
    int replayTag_ = 0;
};
