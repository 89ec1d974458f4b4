// Tip files and the tip text: handlers of the main window.
#include "platform/clock.h"
#include "platform/io_error.h"
#include "platform/own_text.h"
#include "platform/text_file.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui/tform5.h"
#include "ui_form1.h"

#include <QDir>
#include <QPushButton>
#include <QToolButton>

namespace {
// The same filter is used for both the save dialog and the open dialog.
const QString TipFileFilter = QStringLiteral("Tippdatei (*.qtf)");
}

void TForm1::setupTipFiles() {
    connect(ui->SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(ui->SpeedButton16, &QToolButton::clicked, this, [this] { SpeedButton16Click(); });
    connect(ui->BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
}

// Row r goes to index r-1, with cells read from the tip sheet; an empty cell becomes an empty
// string.
SheetRows TForm1::sheetRows() const {
    SheetRows rows;
    for (int row = 1; row <= TipSheet::Rows; ++row)
        rows[std::size_t(row - 1)] = rowCells(row);
    return rows;
}

// Index 6 is read, so digits() must hold at least seven entries.
int TForm1::superzahlDigit() const {
    // The seventh digit of the ticket of this hand-over, as the submission dialog shows it.
    return form5_->digits()[6];
}

// The proposed name is built from the picker date and today. An empty name means the dialog was
// cancelled, and nothing is written.
void TForm1::SpeedButton15Click() {
    const QString proposal = TipFiles::proposedFileName(ui->DateTimePicker1->date(), Clock::today());
    const QString fileName = desktop_.saveFileName(QString(), proposal, TipFileFilter, QStringLiteral("qtf"));
    if (fileName.isEmpty())
        return;
    // The status text is set only when runAction reports that the write succeeded.
    if (runAction([&] { TextFile::write(fileName, TipFiles::tipFileLines(sheetRows(), losNr())); }))
        setStatusPanelText(1, OwnText::tr("Tipps gespeichert: %1").arg(QDir::toNativeSeparators(fileName)));
}

// SpeedButton5Click runs in every case: after a load, after a failed load, and when the dialog was
// cancelled.
void TForm1::SpeedButton16Click() {
    const QString fileName =
        desktop_.openFileName(QString(), fields.Home + QStringLiteral("Tipps"), TipFileFilter);
    if (!fileName.isEmpty())
        runAction([&] { Textladen(fileName); });
    SpeedButton5Click();
}

// A file that is not tip text throws IoError before the sheet changes. The clearing, the row
// writes and the ticket number then all fall into one undo step, using catalogue entry 57.
void TForm1::Textladen(const QString& Dateiname) {
    // The file is read whole before anything changes: a file that cannot be read leaves the sheet.
    const QStringList lines = TextFile::read(Dateiname);
    if (!TipFiles::isTipText(lines))
        throw IoError(Dateiname, OwnText::tr("Die Datei ist keine Tippdatei (sie enthält keinen Text)."));
    const TipFiles::LoadedTips loaded = TipFiles::readTipFile(lines);
    TipSheetModel::Step step(tipSheet_, catalogue.text(57), true);
    // Unlocked rows are cleared first, so a row the file leaves out ends up empty instead of
    // keeping its old tips.
    SpeedButton11Click();
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        if (const auto& cells = loaded.rows[std::size_t(row - 1)])
            setRowCells(row, *cells); // a locked row too
    }
    // The ticket number is replaced only when the file holds one; otherwise the old one stays.
    if (loaded.losNr)
        tipSheet_.setTicketNumber(*loaded.losNr, true);
}

// If the Tipps folder cannot be made, the IoError goes to runAction and written stays false. A
// failed write shows catalogue entry 55 and also returns false.
bool TForm1::OnlineSpielClick() {
    bool written = false;
    runAction([&] {
        QDir home(fields.Home);
        if (!home.exists(QStringLiteral("Tipps")) && !home.mkdir(QStringLiteral("Tipps")))
            throw IoError(fields.Home + QStringLiteral("Tipps"),
                          OwnText::tr("Das Verzeichnis kann nicht angelegt werden."));
        try {
            TextFile::write(TipFiles::handOverPath(fields.Home, fields.aktDatum),
                            TipFiles::handOverLines(sheetRows(), superzahlDigit()));
            written = true;
        } catch (const IoError&) {
            // A hand-over without its tip file would go on with nothing behind it: it ends here.
            desktop_.showMessage(catalogue.text(55));
        }
    });
    return written;
}

// The tip text date comes from the current draw's date and the two check boxes. If no lines can be
// made, the reason is shown and nothing is written.
void TForm1::BitBtn7Click() {
    const QDate drawDate =
        TipFiles::tipTextDate(current.Datum1, ui->CheckBox16->isChecked(), ui->CheckBox17->isChecked());
    QString problem;
    const std::optional<QStringList> lines =
        TipFiles::tipTextLines(sheetRows(), drawDate, catalogue, &problem);
    if (!lines) {
        desktop_.showMessage(problem);
        return;
    }
    ui->Memo1->setPlainText(lines->join(QLatin1Char('\n')));
    const QString path = fields.Home + QStringLiteral("Tipp.txt");
    // Tipp.txt in the home folder is opened for the user only if the write succeeded; the memo
    // shows the text either way.
    if (runAction([&] { TextFile::write(path, *lines); }))
        openForUser(path);
}
