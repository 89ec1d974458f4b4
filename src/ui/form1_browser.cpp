// Draw browser handlers of the main window.
#include "draws/draw_check.h"
#include "draws/draw_file.h"
#include "platform/io_error.h"
#include "platform/own_text.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui_form1.h"

// Builds the browser view on the window's controls and routes its requests: a Back step goes to
// SpeedButton6Click, a Forward step to SpeedButton7Click, and a chosen draw to SpeedButton5Click.
void TForm1::setupBrowser() {
    browser_ = std::make_unique<DrawBrowserView>(*ui);
    connect(browser_.get(), &DrawBrowserView::stepRequested, this, [this](StepDirection direction) {
        if (direction == StepDirection::Back)
            SpeedButton6Click();
        else
            SpeedButton7Click();
    });
    connect(browser_.get(), &DrawBrowserView::chosenDrawRequested, this, [this] { SpeedButton5Click(); });
}

void TForm1::SpeedButton6Click() {
    stepDraw(StepDirection::Back);
}

void TForm1::SpeedButton7Click() {
    stepDraw(StepDirection::Forward);
}

// Runs inside runAction, so an IoError (from loading or from the empty-file check) ends the step
// with its message and leaves the current draw unchanged.
void TForm1::stepDraw(StepDirection direction) {
    runAction([this, direction] {
        const DrawStore::Draws loaded = loadDraws();
        const std::vector<DrawRecord>& draws = *loaded;
        // browseStep's position indexes draws below, so an empty file must stop here.
        if (draws.empty())
            throw IoError(drawFilePath(),
                          OwnText::tr("Lesen hinter dem Dateiende: die Datei enthält keine Ziehung."));
        fields.aktDatum = ui->DateTimePicker2->date();

        const BrowseStep step = browseStep(draws, current.Position, direction, ui->CheckBox16->isChecked(),
                                           ui->CheckBox17->isChecked());
        const DrawRecord& record = draws[static_cast<std::size_t>(step.position)];
        current = CurrentDraw::fromRecord(record, step.position);

        // Stepping back compares against the start picker's date as read before the step; stepping
        // forward compares against the new draw's date.
        const QDate compared = step.lastDirection == StepDirection::Back ? fields.aktDatum : current.Datum1;
        const bool beforeCutover = zusatzzahlCutover() > compared;
        // The box is cleared before it can be hidden, so a hidden box is never left checked.
        if (!beforeCutover)
            ui->CheckBox35->setChecked(false);
        ui->CheckBox35->setVisible(beforeCutover);

        browser_->show(browserDrawTexts(record));
        ui->DateTimePicker1->setDate(current.Datum1);
        // The picker takes the new draw's date first, so the full check runs against that draw.
        Komplettcheck();
    });
}

bool TForm1::reportDamagedDraws() {
    std::vector<DrawRecord> draws;
    // No draw file yet means nothing to report, which is not a failure.
    if (!DrawFile(drawFilePath()).exists())
        return true;
    if (!runAction([&] { draws = *loadDraws(); }))
        return false;
    const std::vector<DamagedRecord> damaged = damagedRecords(draws);
    if (damaged.empty())
        return true;
    // The message lists at most ten records; for 13 damaged records it shows ten lines and then "…
    // und 3 weitere.".
    constexpr std::size_t Listed = 10;
    QStringList lines;
    for (std::size_t i = 0; i < damaged.size() && i < Listed; ++i)
        lines << damagedRecordLine(damaged[i]);
    if (damaged.size() > Listed)
        lines << OwnText::tr("… und %1 weitere.").arg(damaged.size() - Listed);
    const QString summary = (damaged.size() == 1 ? OwnText::tr("\"%1\" enthält %2 beschädigte Ziehung.")
                                                 : OwnText::tr("\"%1\" enthält %2 beschädigte Ziehungen."))
                                .arg(fields.ZahlenFile)
                                .arg(damaged.size());
    setStatusPanelText(1, summary);
    desktop_.showMessage(summary + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) +
                         QStringLiteral("\n\n") +
                         OwnText::tr("Sie werden so angezeigt, wie sie gespeichert sind; "
                                     "\"quintora-cli draws --check\" listet alle."));
    return true;
}
