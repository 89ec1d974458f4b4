// The search of the tips through the draw history: handler of the main window.
#include "check/history_search.h"
#include "core/formats.h"
#include "draws/current_draw.h"
#include "draws/draw_file.h"
#include "platform/own_text.h"
#include "ui/bar_chart.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui_form1.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

// The window as the search sees it.
class TForm1::Form1SearchHost : public HistorySearch::Host {
public:
    // The host keeps references to the form and the desktop; it is built on the stack inside
    // SpeedButton4Click's action, so both outlive it.
    Form1SearchHost(TForm1& form, Desktop& desktop) : form_(form), desktop_(desktop) {}

    // Called by the search as it reaches each draw. It sets the form's current draw from the
    // record and its position, then shows that draw's chosen numbers in the browser, with the flag
    // false.
    void searching(const DrawRecord& record, int position) override {
        form_.current = CurrentDraw::fromRecord(record, position);
        form_.browser_->showSearched(chosenDrawTexts(record, false));
    }
    // Writes one tip row's hit text into that row's label, in red when the search marks it red and
    // in black otherwise. palette() hands back a copy, so the changed copy has to be set back.
    void rowChecked(int row, const HistorySearch::HitLabel& label) override {
        QLabel* hits = form_.hitLabel(row);
        hits->setText(label.text);
        QPalette palette = hits->palette();
        palette.setColor(QPalette::WindowText, label.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
        hits->setPalette(palette);
    }
    // Asked at each stop of the search. It builds the question from catalogue entries 6 and 7
    // around the stop date, uses entry 8 as the title, and returns the user's yes/no to the
    // search.
    bool goOn(const HistorySearch::Stop& stop) override {
        return desktop_.askYesNo(form_.catalogue.text(6) + Formats::date(stop.date) + QStringLiteral("   ") +
                                     form_.catalogue.text(7),
                                 form_.catalogue.text(8));
    }
    // The search calls this during its loop, so the window keeps repainting and answering input
    // while it runs.
    void processEvents() override { QCoreApplication::processEvents(); }

private:
    TForm1& form_;
    Desktop& desktop_;
};

void TForm1::setupSearch() {
    connect(ui->SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
}

// If the input box is cancelled, value_or still yields the default "6". The text is trimmed before
// parsing, so " 5 " gives 5, while "abc" shows a message and gives nullopt. Any integer passes; no
// range is checked here.
std::optional<int> TForm1::askThreshold(int promptEntry) {
    const QString text =
        desktop_.inputBox(catalogue.text(4), catalogue.text(promptEntry), QStringLiteral("6"))
            .value_or(QStringLiteral("6"));
    bool ok = false;
    const int threshold = text.trimmed().toInt(&ok);
    if (!ok) {
        desktop_.showMessage(QStringLiteral("\"%1\" ist keine gültige ganze Zahl.").arg(text));
        return std::nullopt;
    }
    return threshold;
}

void TForm1::SpeedButton4Click() {
    if (activity_.isRunning(ActivityState::Activity::Searching))
        return; // a click while the search runs starts no second one
    // Catalogue entry 5 is the prompt; a threshold that does not parse ends the click before
    // anything changes.
    const std::optional<int> threshold = askThreshold(5);
    if (!threshold)
        return;
    // This marks the search as running for the rest of the function, which is what the isRunning
    // guard above sees. The mark ends when the function returns.
    ActivityState::Run searching(activity_, ActivityState::Activity::Searching);
    runAction([&] {
        const DrawStore::Draws loaded = loadDraws();
        const std::vector<DrawRecord>& draws = *loaded;
        // Both picker dates are written into fields before the search, and the prize total is
        // reset to zero for this run.
        fields.aktDatum = ui->DateTimePicker2->date();
        fields.dfb = ui->DateTimePicker1->date();
        checkResult.Gewinn = 0;
        HistorySearch::Period period{fields.aktDatum, fields.dfb, ui->CheckBox16->isChecked(),
                                     ui->CheckBox17->isChecked()};
        // The chart is emptied before searching, so a search the user ends never shows a stale
        // chart from before.
        statistics_->empty();

        Form1SearchHost host(*this, desktop_);
        const HistorySearch::Result result =
            HistorySearch::search(draws, sheetRows(), losNr(), *threshold, period, host);

        // At the end of the draws the chart shows how often the rows reached each hit count; a search
        // ended with "No" leaves it empty.
        if (result.ended) {
            setStatusPanelText(1, OwnText::tr("Suche beendet nach %1 Ziehungen.").arg(result.searched));
            return;
        }
        // Hit counts 0 through 6 give seven bars, each read from result.tally at the index of its
        // hit count.
        ChartData tally;
        for (int hits = 0; hits <= 6; ++hits)
            tally.points.push_back({hits, double(result.tally[std::size_t(hits)]), BarColour::Series});
        tally.title = OwnText::tr("Treffer der Tipps in %1 Ziehungen").arg(result.searched);
        tally.pointText = OwnText::tr("%1 Richtige: %2-mal");
        statistics_->showChart(tally);
        // The prize classes reached, highest first.
        QStringList classes;
        // Prize classes 1 to 9 are read; index 0 is never looked at, and only classes with a
        // nonzero count are listed. For example, classes[3]=1 and classes[9]=4 give "1 × GK 3, 4 ×
        // GK 9".
        for (int klass = 1; klass <= 9; ++klass) {
            if (const int count = result.classes[std::size_t(klass)])
                classes << QStringLiteral("%1 × GK %2").arg(count).arg(klass);
        }
        // The number of stops is reported as how often at least the threshold was reached; the
        // class list is appended only when it is not empty.
        setStatusPanelText(
            1, OwnText::tr("%1 Ziehungen durchsucht, %2-mal mindestens %3 Richtige.")
                       .arg(result.searched)
                       .arg(result.stops.size())
                       .arg(*threshold) +
                   (classes.isEmpty()
                        ? QString()
                        : OwnText::tr(" Gewinnklassen: %1.").arg(classes.join(QStringLiteral(", ")))));
    });
}
