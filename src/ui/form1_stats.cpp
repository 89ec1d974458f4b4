// Statistics handlers of the main window.
#include "ui/form1.h"
#include "ui/accessible_names.h"
#include "platform/own_text.h"
#include "core/formats.h"
#include "draws/draw_file.h"
#include "ui/bar_chart.h"
#include "stats/statistics.h"
#include "ui_form1.h"

#include <QApplication>
#include <QChartView>
#include <QCursor>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

void TForm1::setupStatistics() {
    chart1_ = std::make_unique<BarChart>(ui->Chart1);
    chart2_ = std::make_unique<BarChart>(ui->Chart2);
    chart3_ = std::make_unique<BarChart>(ui->Chart3);
    const std::pair<QPushButton*, int> super6Buttons[] = {
        {ui->BitBtn33, 1}, {ui->BitBtn34, 2}, {ui->BitBtn32, 3}, {ui->BitBtn31, 4},
        {ui->BitBtn30, 5}, {ui->BitBtn10, 6}, {ui->BitBtn35, 7}};
    for (const auto& [button, position] : super6Buttons) {
        connect(button, &QPushButton::clicked, this, [this, position] { Verteilung(position); });
    }
    const std::pair<QPushButton*, int> spiel77Buttons[] = {
        {ui->BitBtn14, 1}, {ui->BitBtn15, 2}, {ui->BitBtn13, 3}, {ui->BitBtn12, 4},
        {ui->BitBtn11, 5}, {ui->BitBtn17, 6}, {ui->BitBtn18, 7}, {ui->BitBtn16, 8}};
    for (const auto& [button, position] : spiel77Buttons) {
        connect(button, &QPushButton::clicked, this, [this, position] { Verteilung77(position); });
    }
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

// The statistics pages' own names, hints and headings in the current language; the charts shown are
// drawn again in it.
void TForm1::nameStatistics() {
    const std::pair<QPushButton*, int> super6Buttons[] = {
        {ui->BitBtn33, 1}, {ui->BitBtn34, 2}, {ui->BitBtn32, 3}, {ui->BitBtn31, 4},
        {ui->BitBtn30, 5}, {ui->BitBtn10, 6}, {ui->BitBtn35, 7}};
    for (const auto& [button, position] : super6Buttons)
        button->setAccessibleName(position == 7 ? OwnText::tr("Super 6: alle Stellen")
                                                : OwnText::tr("Super 6: Stelle %1").arg(position));
    const std::pair<QPushButton*, int> spiel77Buttons[] = {
        {ui->BitBtn14, 1}, {ui->BitBtn15, 2}, {ui->BitBtn13, 3}, {ui->BitBtn12, 4},
        {ui->BitBtn11, 5}, {ui->BitBtn17, 6}, {ui->BitBtn18, 7}, {ui->BitBtn16, 8}};
    for (const auto& [button, position] : spiel77Buttons)
        button->setAccessibleName(position == 8 ? OwnText::tr("Spiel 77: alle Stellen")
                                                : OwnText::tr("Spiel 77: Stelle %1").arg(position));
    ui->Chart1->setAccessibleName(OwnText::tr("Diagramm"));
    ui->Chart2->setAccessibleName(OwnText::tr("Diagramm Super 6"));
    ui->Chart3->setAccessibleName(OwnText::tr("Diagramm Spiel 77"));
    const std::pair<QToolButton*, QString> steps[] = {
        {ui->SpeedButton30, OwnText::tr("vorhergehende Ziehung anzeigen")},
        {ui->SpeedButton18, OwnText::tr("nächste Ziehung anzeigen")},
        {ui->SpeedButton19, OwnText::tr("vorhergehende Ziehung anzeigen")},
        {ui->SpeedButton20, OwnText::tr("nächste Ziehung anzeigen")}};
    for (const auto& [button, hint] : steps)
        setOwnToolTip(button, hint);
    // The chart page's short captions in plain words.
    const std::pair<QToolButton*, QString> charts[] = {
        {ui->SpeedButton900, OwnText::tr("QS (Quersumme): wie oft jede Summe der sechs Gewinnzahlen vorkam")},
        {ui->SpeedButton1, OwnText::tr("Paare: wie oft zwei aufeinanderfolgende Zahlen (wie 7 und 8) zusammen gezogen wurden")},
        {ui->SpeedButton3, OwnText::tr("Dreier: wie oft drei aufeinanderfolgende Zahlen (wie 7, 8, 9) zusammen gezogen wurden")},
        {ui->SpeedButton2, OwnText::tr("Vierer: wie oft vier aufeinanderfolgende Zahlen (wie 7, 8, 9, 10) zusammen gezogen wurden")},
        {ui->SpeedButton9, OwnText::tr("Ausstehende: seit wie vielen Ziehungen jede Zahl nicht mehr gezogen wurde")},
        {ui->SpeedButton33, OwnText::tr("Superzahl: wie oft jede Superzahl (0 bis 9) gezogen wurde")}};
    for (const auto& [button, hint] : charts)
        setOwnToolTip(button, hint);
    // The period label's texts are the program's own in every language (the language files leave it).
    ui->AblaufStand->setToolTip(OwnText::tr("Das Enddatum, bis zu dem das Diagramm die Ziehungen zählt"));
    setOwnToolTip(ui->AblaufSchritt, OwnText::tr("Um wie viel das Enddatum bei jedem Schritt des Ablaufs weiterrückt"));
    const QString stepNames[] = {OwnText::tr("1 Tag"), OwnText::tr("1 Woche"), OwnText::tr("1 Monat"),
                                 OwnText::tr("1 Jahr")};
    for (int i = 0; i < ui->AblaufSchritt->count() && i < int(std::size(stepNames)); ++i)
        ui->AblaufSchritt->setItemText(i, stepNames[i]);
    const QStringList digitHeading = {
        OwnText::tr("Beim Online-Tipp können Sie so eine Losnummer wählen noch nie gezogen wurde."),
        OwnText::tr("Mehr Optionen unter \"Berechnung=>Allgemein\"")};
    chart2_->setHeading(digitHeading);
    chart3_->setHeading(digitHeading);
    // Copies: drawing again replaces the stored function while it runs.
    if (const std::function<void()> redraw = redrawChart1_; redraw && lastStatisticOk_)
        redraw();
    if (const std::function<void()> redraw = redrawDigitChart_)
        redraw();
}

QString TForm1::chart1Title() const {
    return chart1_->title();
}

bool TForm1::showStatistic(
    int animationTag, bool startInclusive,
    const std::function<ChartData(const std::vector<DrawRecord>&, const DrawWindow&)>& statistic) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (animationTag != 0)
        animationTag_ = animationTag;
    // Drawn again in another language, for the same period.
    redrawChart1_ = [this, animationTag, startInclusive, statistic] {
        showStatistic(animationTag, startInclusive, statistic);
    };
    const bool done = runAction([&] {
        const DrawWindow window = drawWindow(startInclusive);
        lastChart_ = statistic(*loadDraws(), window);
        chart1_->show(lastChart_);
        // The period the chart counts, also at every step of the animation.
        ui->AblaufStand->setText(OwnText::tr("Zeitraum: %1 bis %2")
                                     .arg(Formats::date(window.start), Formats::date(window.end)));
    });
    QApplication::restoreOverrideCursor();
    lastStatisticOk_ = done;
    return done;
}

void TForm1::SpeedButton2Click() {
    showStatistic(1, true, [this](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
        return frequencyStatistic(draws, window, catalogue);
    });
}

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
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        for (const QString& cell : rowCells(row))
            cells.push_back(cell);
    }
    lastChart_ = tipDistributionStatistic(cells, catalogue);
    redrawChart1_ = nullptr;
    chart1_->show(lastChart_);
    ui->PageControl1->setCurrentWidget(ui->TabSheet5);
}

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

void TForm1::SpeedButton3Click() {
    showStatistic(0, true, [this](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
        return superzahlFrequency(draws, window, catalogue);
    });
}

void TForm1::SuperseltenClick() {
    ui->PageControl1->setCurrentWidget(ui->TabSheet5);
    animationTag_ = 4;
    SpeedButton3Click();
}

void TForm1::Button8Click() {
    if (showStatistic(5, false, [this](const std::vector<DrawRecord>& draws, const DrawWindow& window) {
            return superzahlOverdue(draws, window, catalogue);
        }))
        ui->PageControl1->setCurrentWidget(ui->TabSheet5);
}

void TForm1::Verteilung(int ZahlPos) {
    showDigitStatistic(DigitGame::Super6, ZahlPos);
}

void TForm1::Verteilung77(int ZahlPos) {
    showDigitStatistic(DigitGame::Spiel77, ZahlPos);
}

void TForm1::showDigitStatistic(DigitGame game, int position) {
    const bool super6 = game == DigitGame::Super6;
    const DigitMode mode = (super6 ? ui->RadioGroup3Item0 : ui->RadioGroup4Item0)->isChecked()
                               ? DigitMode::HowOften
                               : DigitMode::Overdue;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runAction([&] {
        const DrawStore::Draws loaded = loadDraws();
        const std::vector<DrawRecord>& draws = *loaded;
        const QDate end = ui->DateTimePicker1->date();
        const QDate start = digitStatisticStart(ui->DateTimePicker2->date(), end);
        ui->DateTimePicker2->setDate(start);
        fields.aktDatum = start;
        lastDigitChart_ = digitStatistic(game, position, mode, draws, start, end, catalogue);
        redrawDigitChart_ = [this, game, position] { showDigitStatistic(game, position); };
        (super6 ? chart2_ : chart3_)->show(lastDigitChart_);
    });
    QApplication::restoreOverrideCursor();
}

void TForm1::BitBtn20Click() {
    merkDatum = ui->DateTimePicker1->date();
    ui->DateTimePicker1->setDate(ui->DateTimePicker2->date());
    Timer1.start();
    ui->BitBtn20->hide();
    ui->BitBtn21->show();
}

void TForm1::BitBtn21Click() {
    ui->DateTimePicker1->setDate(merkDatum);
    Timer1.stop();
    ui->BitBtn20->show();
    ui->BitBtn21->hide();
}

void TForm1::Timer1Timer() {
    if (ui->DateTimePicker1->date() == merkDatum) {
        Timer1.stop();
        ui->BitBtn20->show();
        ui->BitBtn21->hide();
        return;
    }
    // One step as chosen below the chart (one day as designed, or a week, a month, a year), never
    // past the date the animation started from.
    const QDate now = ui->DateTimePicker1->date();
    QDate next = now.addDays(1);
    switch (ui->AblaufSchritt->currentIndex()) {
    case 1:
        next = now.addDays(7);
        break;
    case 2:
        next = now.addMonths(1);
        break;
    case 3:
        next = now.addYears(1);
        break;
    default:
        break;
    }
    ui->DateTimePicker1->setDate(std::min(next, merkDatum));
    switch (animationTag_) {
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
