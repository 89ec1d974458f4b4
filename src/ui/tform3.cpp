/*
 * A dialog for entering or editing one draw. It holds the date, six winning numbers, the
 * Zusatzzahl and the Superzahl in eight spin boxes, and the Spiel 77 and Super 6 digits in
 * thirteen line edits. setDraw fills the fields from a record, and enteredDraw reads them back
 * into a record or a problem text. accept closes the dialog only when entryProblem finds nothing;
 * otherwise it passes the text to showProblem. A spin box at its minimum and a wholly empty digit
 * row both stand for unknown.
 */
#include "ui/tform3.h"
#include "platform/own_text.h"

#include "draws/draw_calendar.h"
#include "draws/manual_entry.h"
#include "ui/accessible_names.h"
#include "ui_tform3.h"

#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <vector>

TForm3::TForm3(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    spins_ = {ui->UpDown1, ui->UpDown2, ui->UpDown3, ui->UpDown4,
              ui->UpDown5, ui->UpDown6, ui->UpDown7, ui->UpDown8};
    digitEdits_ = {ui->S77_1, ui->S77_2, ui->S77_3, ui->S77_4, ui->S77_5, ui->S77_6, ui->S77_7,
                   ui->SS_1,  ui->SS_2,  ui->SS_3,  ui->SS_4,  ui->SS_5,  ui->SS_6};
    // findChild finds the spin box's own editor, which is given the name Edit1 to Edit8 in the
    // order of the spin boxes.
    for (int n = 1; n <= 8; ++n)
        spin(n)->findChild<QLineEdit*>()->setObjectName(QStringLiteral("Edit%1").arg(n));
    for (int n = 1; n <= 6; ++n)
        spin(n)->setAccessibleName(OwnText::tr("Gewinnzahl %1").arg(n));
    spin(7)->setAccessibleName(OwnText::tr("Zusatzzahl"));
    spin(8)->setAccessibleName(OwnText::tr("Superzahl"));
    // Digits are numbered from 1 within each game, so k equal to Super6First is named "Super 6,
    // Ziffer 1".
    for (int k = DrawRecord::Spiel77First; k <= DrawRecord::ByteCount; ++k) {
        const bool spiel77 = k < DrawRecord::Super6First;
        digitEdit(k)->setAccessibleName(
            OwnText::tr("%1, Ziffer %2")
                .arg(spiel77 ? OwnText::tr("Spiel 77") : OwnText::tr("Super 6"))
                .arg(k - (spiel77 ? DrawRecord::Spiel77First : DrawRecord::Super6First) + 1));
    }
    ui->DateTimePicker1->setAccessibleName(OwnText::tr("Datum der Ziehung"));
    setOwnToolTip(spin(8), OwnText::tr("Superzahl (– wenn unbekannt)"));
    for (QLineEdit* edit : digitEdits_)
        setOwnToolTip(edit, OwnText::tr("Leer lassen, wenn die Ziffern unbekannt sind"));
    spin(7)->setToolTip(
        OwnText::tr("Zusatzzahl (– für keine: Ziehungen ab dem 04.05.2013 haben keine Zusatzzahl)"));
    ui->DateTimePicker1->setKeepsRefusedText(true); // OK refuses it with its hint
    nameControls(this);
    // accept is virtual, so this connection reaches TForm3::accept with its checks; Cancel rejects
    // without any check.
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TForm3::~TForm3() = default;

void TForm3::setDateRefusalHint(const QString& hint) {
    ui->DateTimePicker1->setRefusalHint(hint);
}

void TForm3::setDraw(const DrawRecord& record) {
    ui->DateTimePicker1->setDate(record.date());
    for (int k = 1; k <= 6; ++k)
        spin(k)->setValue(record.byte(k));
    // What the draw does not know is shown as unknown ("–", empty digits), never as 0.
    spin(7)->setValue(record.knownZusatzzahl().value_or(spin(7)->minimum()));
    spin(8)->setValue(record.knownSuperzahl().value_or(spin(8)->minimum()));
    for (int k = DrawRecord::Spiel77First; k <= DrawRecord::ByteCount; ++k) {
        const bool known = k < DrawRecord::Super6First ? record.knowsSpiel77() : record.knowsSuper6();
        // A game whose digits are unknown leaves all of its edits empty.
        digitEdit(k)->setText(known ? QString::number(record.byte(k)) : QString());
    }
}

// `problem` is written only when nullopt is returned; a caller must pass a valid pointer.
std::optional<DrawRecord> TForm3::enteredDraw(QString* problem) const {
    // A refused date stops reading at once, before any other field is looked at.
    if (!ui->DateTimePicker1->holdsDate()) {
        *problem = ui->DateTimePicker1->refusal();
        return std::nullopt;
    }
    DrawRecord record;
    record.setDate(ui->DateTimePicker1->date());
    for (int k = 1; k <= 6; ++k)
        record.setByte(k, quint8(spin(k)->value()));
    // The spin fields' "–" and empty digit rows are unknown.
    record.setZusatzzahl(spin(7)->value() == spin(7)->minimum() ? std::nullopt
                                                                : std::optional<int>(spin(7)->value()));
    record.setSuperzahl(spin(8)->value() == spin(8)->minimum() ? std::nullopt
                                                               : std::optional<int>(spin(8)->value()));
    // There are three results: the outer nullopt means a problem was written, an empty inner
    // optional means the row was all empty (unknown), and otherwise the row's digits. For example,
    // three filled and four empty Spiel 77 edits give the "all 7 digits" problem. A bad character
    // stops the reading at the first edit holding one.
    const auto readDigits = [&](int first, int count,
                                const QString& game) -> std::optional<std::optional<std::vector<int>>> {
        std::vector<int> digits;
        int empty = 0;
        for (int k = first; k < first + count; ++k) {
            const QString text = digitEdit(k)->text().trimmed();
            if (text.isEmpty()) {
                ++empty;
                continue;
            }
            // Any text that enteredDigit refuses is reported with the edit's untrimmed text.
            const std::optional<int> digit = enteredDigit(text);
            if (!digit) {
                *problem = OwnText::tr("\"%1\" ist keine Ziffer von 0 bis 9.").arg(digitEdit(k)->text());
                return std::nullopt;
            }
            digits.push_back(*digit);
        }
        if (empty == count)
            return std::optional<std::vector<int>>();
        if (empty > 0) {
            *problem = OwnText::tr("%1: alle %2 Ziffern eingeben oder alle leer lassen (unbekannt).")
                           .arg(game)
                           .arg(count);
            return std::nullopt;
        }
        return std::optional<std::vector<int>>(digits);
    };
    // Spiel 77 is read first, so its problem is the one reported when both rows have problems.
    const auto spiel77 = readDigits(DrawRecord::Spiel77First, 7, OwnText::tr("Spiel 77"));
    if (!spiel77)
        return std::nullopt;
    const auto super6 = readDigits(DrawRecord::Super6First, 6, OwnText::tr("Super 6"));
    if (!super6)
        return std::nullopt;
    if (*spiel77) {
        // At this point the vector holds exactly one digit per edit, so it fills the array
        // completely.
        std::array<int, 7> digits{};
        std::copy((*spiel77)->begin(), (*spiel77)->end(), digits.begin());
        record.setSpiel77(digits);
    } else {
        record.setSpiel77(std::nullopt);
    }
    if (*super6) {
        std::array<int, 6> digits{};
        std::copy((*super6)->begin(), (*super6)->end(), digits.begin());
        record.setSuper6(digits);
    } else {
        record.setSuper6(std::nullopt);
    }
    return record;
}

// The checks run in order: the fields, then whether a draw took place on that date, then
// enteredDrawProblem on the whole record. The first problem found is the one returned.
std::optional<QString> TForm3::entryProblem() const {
    QString problem;
    const std::optional<DrawRecord> record = enteredDraw(&problem);
    if (!record)
        return problem;
    if (const std::optional<QString> noDraw = DrawCalendar::noDrawReason(record->date()))
        return noDraw;
    return enteredDrawProblem(*record);
}

void TForm3::accept() {
    if (const std::optional<QString> problem = entryProblem()) {
        // Without showProblem set, OK does nothing visible, and the dialog stays open.
        if (showProblem)
            showProblem(*problem);
        return;
    }
    QDialog::accept();
}
