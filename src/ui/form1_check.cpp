// Tip check handlers of the main window.
#include "ui/form1.h"
#include "platform/own_text.h"
#include "ui/accessible_names.h"
#include "draws/draw_file.h"
#include "ui/desktop.h"
#include "ui_form1.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// The background of a cell whose number stands more than once in its row.
const QColor RepeatedNumberColour(255, 150, 150);
} // namespace

// The hit column in plain words, with the row's prize class where it has one.
QString TForm1::hitHint(const QString& prizeText) {
    const QString meaning = OwnText::tr("Treffer: wie viele Zahlen dieses Tipps in der angezeigten Ziehung "
                                        "gezogen wurden; \"+ Z\": dazu die Zusatzzahl, \"+ S\": dazu die "
                                        "Superzahl (letzte Ziffer der Losnummer); \"GK\": die erreichte Gewinnklasse.");
    return prizeText.isEmpty() ? meaning : prizeText + QLatin1Char('\n') + meaning;
}

void TForm1::Zettelcheck(const std::array<QString, 6>& tip) {
    checkResult = ::Zettelcheck(tip, current, losNr());
}

void TForm1::setCellColour(QLineEdit* cell, CellMark mark) {
    QPalette palette = cell->palette();
    switch (mark) {
    case CellMark::Hit:
        palette.setColor(QPalette::Base, QColor(0, 255, 0));
        break;
    case CellMark::Zusatzzahl:
        palette.setColor(QPalette::Base, QColor(255, 255, 0));
        break;
    case CellMark::Repeated:
        palette.setColor(QPalette::Base, RepeatedNumberColour);
        break;
    case CellMark::None:
        palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        break;
    }
    cell->setPalette(palette);
    // A repeated number says why it is marked; every other cell keeps its own hint.
    if (!cell->property("ownToolTip").isValid())
        cell->setProperty("ownToolTip", cell->toolTip());
    cell->setToolTip(mark == CellMark::Repeated
                         ? OwnText::tr("Die Zahl %1 steht mehrmals in diesem Tipp: sie zählt nur einmal, "
                                          "und der Tipp kann so nicht gewinnen.")
                               .arg(cell->text())
                         : cell->property("ownToolTip").toString());
}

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
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const RowCheck check = checkRow(rowCells(row), current, losNr());
        if (!check.complete) {
            for (int position = 1; position <= TipSheet::Positions; ++position)
                setCellColour(tipCell(row, position), CellMark::None);
            hitLabel(row)->clear();
            setProgramToolTip(hitLabel(row), hitHint(QString()));
            hitLabel(row)->setAccessibleDescription(QString());
            crossSumLabel(row)->clear();
            continue;
        }
        crossSumLabel(row)->setText(QString::number(check.crossSum));
        for (int position = 1; position <= TipSheet::Positions; ++position) {
            QLineEdit* cell = tipCell(row, position);
            setCellColour(cell, check.marks[static_cast<std::size_t>(position - 1)]);
        }
        checkResult = check.result;
        statistik.count(check.result);

        QLabel* hits = hitLabel(row);
        // The prize class beside the hits where the label has room for it; always in its hint.
        QString text = check.hitLabel;
        if (check.prize.number) {
            for (const QString& suffix : {QStringLiteral(" · GK %1"), QStringLiteral(" GK%1")}) {
                const QString longer = check.hitLabel + suffix.arg(*check.prize.number);
                if (hits->fontMetrics().horizontalAdvance(longer) <= hits->width()) {
                    text = longer;
                    break;
                }
            }
        }
        hits->setText(text);
        setProgramToolTip(hits, hitHint(check.prizeText));
        hits->setAccessibleDescription(check.prizeText);
        QPalette palette = hits->palette();
        palette.setColor(QPalette::WindowText, check.wins ? QColor(255, 0, 0) : QColor(0, 0, 0));
        hits->setPalette(palette);
        if (check.wins)
            desktop_.playSound(fields.Home + fields.SoundName);
    }

    if (const std::optional<TicketLabel> label = ticketLabel(losNr(), current, ticket.SPiel77Ja == 1,
                                                             ticket.Super6Ja == 1, catalogue.text(12))) {
        ui->Losnummer->setText(label->caption);
        QPalette palette = ui->Losnummer->palette();
        palette.setColor(QPalette::WindowText, label->red ? QColor(255, 0, 0) : QColor(0, 0, 0));
        ui->Losnummer->setPalette(palette);
    }
}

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
        QDate newest;
        for (const DrawRecord& record : draws)
            newest = std::max(newest, record.date());
        showMissingDraws(newest);
        fields.aktDatum = ui->DateTimePicker1->date();
        if (const std::optional<DrawChoice> choice = chooseDrawOnOrAfter(draws, fields.aktDatum)) {
            current = CurrentDraw::fromRecord(choice->record, choice->position);
            showDrawTexts(chosenDrawTexts(choice->record, choice->firstOfFile));
        }
        // Without a draw in the file the previous current draw stays, and the pickers go back to it.
        if (current.Datum1.isValid())
            ui->DateTimePicker1->setDate(current.Datum1);
        ui->Label35->setText(ui->Label29->text());
        Komplettcheck();
    });
}
