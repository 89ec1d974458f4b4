// Tip check handlers of the main window.
#include "draws/draw_file.h"
#include "platform/own_text.h"
#include "ui/accessible_names.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui_form1.h"

#include <QLabel>
#include <QLineEdit>

// Keeps the verdict for one tip, checked against the current draw and ticket number, in
// checkResult.
void TForm1::Zettelcheck(const std::array<QString, 6>& tip) {
    checkResult = ::Zettelcheck(tip, current, losNr());
}

// The statistic is reset on every call. While a calculation runs (sortieren false), nothing else
// happens.
void TForm1::Komplettcheck() {
    statistik.reset();
    if (!fields.sortieren)
        return;
    // Every complete row sorted ascending: part of the step that left it unsorted.
    tipSheet_.tidyLatestStep([this] {
        for (int row = 1; row <= TipSheet::Rows; ++row) {
            const RowCheck check = checkRow(rowCells(row), current, losNr());
            if (check.complete)
                tipSheet_.setRow(row, check.numbers);
        }
    });
    // Checked again after sorting. Each complete row adds to the statistic, and checkResult ends
    // with the last complete row. Each winning row plays the sound once.
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const RowCheck check = checkRow(rowCells(row), current, losNr());
        tipSheetView_->showRowCheck(row, check);
        if (!check.complete)
            continue;
        checkResult = check.result;
        statistik.count(check.result);
        if (check.wins)
            desktop_.playSound(fields.Home + fields.SoundName);
    }

    // The ticket label changes only when ticketLabel gives one.
    if (const std::optional<TicketLabel> label =
            ticketLabel(losNr(), current, ticket.SPiel77Ja == 1, ticket.Super6Ja == 1, catalogue.text(12)))
        tipSheetView_->showTicketLabel(label->caption, label->red);
}

// A missing draw file is reported and then created empty; no draw is chosen in that case.
void TForm1::SpeedButton5Click() {
    runAction([this] {
        DrawFile file(drawFilePath());
        if (!file.exists()) {
            desktop_.showMessage(OwnText::tr("Lesen Sie zuerst die Daten der Ziehungen ein"));
            file.create();
            file.close();
            return;
        }
        const DrawStore::Draws loaded = loadDraws();
        const std::vector<DrawRecord>& draws = *loaded;
        // Starts invalid; the newest record date is what the missing-draw hint is based on.
        QDate newest;
        for (const DrawRecord& record : draws)
            newest = std::max(newest, record.date());
        showMissingDraws(newest);
        fields.aktDatum = ui->DateTimePicker1->date();
        // Picks the first draw on or after the picker date, so the picker may move forward to the
        // draw actually chosen.
        if (const std::optional<DrawChoice> choice = chooseDrawOnOrAfter(draws, fields.aktDatum)) {
            current = CurrentDraw::fromRecord(choice->record, choice->position);
            browser_->show(chosenDrawTexts(choice->record, choice->firstOfFile));
        }
        // Without a draw in the file the previous current draw stays, and the pickers go back to it.
        if (current.Datum1.isValid())
            ui->DateTimePicker1->setDate(current.Datum1);
        browser_->copyLineToTipSheet();
        Komplettcheck();
    });
}
