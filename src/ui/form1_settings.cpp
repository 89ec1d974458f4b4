// The settings store as the main window loads and saves it.
#include "core/stored_settings.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui_form1.h"

#include "ui/date_field.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

void checkItem(QButtonGroup* group, int items, int index) {
    if (index < 0 || index >= items)
        return;
    if (QAbstractButton* item = group->button(index))
        item->setChecked(true);
}

constexpr int RadioGroup1Items = 3;
constexpr int RadioGroup2Items = 5;

} // namespace

// Line edits that hold a value of the same name, or of another name.
std::vector<std::pair<QString, QLineEdit*>> TForm1::storedLineEdits() const {
    return {{QStringLiteral("ZWEIPREIS"), ui->Edit81},
            {QStringLiteral("EINPREIS"), ui->Edit82},
            {QStringLiteral("URLEdit"), ui->URLEdit},
            {QStringLiteral("ProxyHostEdit"), ui->ProxyHostEdit},
            {QStringLiteral("ProxyPortEdit"), ui->ProxyPortEdit},
            {QStringLiteral("ProductServer"), ui->ProductServer},
            {QStringLiteral("UpdateServer"), ui->UpdateServer},
            {QStringLiteral("ArchiveUrl"), ui->ArchiveUrl}};
}

ControlSettings TForm1::controlValues() const {
    ControlSettings values = storedValues_;
    // A check box whose page is not built yet keeps its stored value.
    for (int n = 1; n <= 35; ++n) {
        if (QCheckBox* box = rulesView_->box(n))
            values.setBool(QStringLiteral("Chekcbox%1").arg(n), box->isChecked());
    }
    for (int n = 1; n <= 21; ++n)
        values.setInteger(QStringLiteral("UpDown%1").arg(n), rulesView_->upDown(n)->value());
    // The tip cells as the tip sheet holds them (unless the stored ones stay, see keepsStoredSheet).
    const bool storedSheetStays = keepsStoredSheet();
    for (int row = 1; row <= TipSheet::Rows && !storedSheetStays; ++row) {
        const int first = TipSheet::rows[std::size_t(row - 1)].firstCell;
        for (int position = 1; position <= TipSheet::Positions; ++position) {
            const int number = tipSheet_.number(row, position);
            values.setText(QStringLiteral("Edit%1").arg(first + position - 1),
                           number ? QString::number(number) : QString());
        }
    }
    for (const auto& [name, edit] : storedLineEdits())
        values.setText(name, edit->text());
    values.setBool(QStringLiteral("Browser"), ui->CheckBox21->isChecked());
    values.setInteger(QStringLiteral("Ziehungsquelle"), ui->Ziehungsquelle->currentIndex());
    values.setDate(QStringLiteral("DateTimePicker2"), ui->DateTimePicker2->date());
    values.setInteger(QStringLiteral("RadioGroup1"),
                      radioIndex(QStringLiteral("RadioGroup1"), RadioGroup1Items));
    values.setInteger(QStringLiteral("RadioGroup2"),
                      radioIndex(QStringLiteral("RadioGroup2"), RadioGroup2Items));
    values.setInteger(QStringLiteral("height"), height());
    values.setInteger(QStringLiteral("width"), width());
    values.setInteger(QStringLiteral("NeuerSchein"), handover.neuerSchein);
    values.setInteger(QStringLiteral("Land"), handover.Land);
    values.setInteger(QStringLiteral("TippTop"), handover.TippTop);
    values.setInteger(QStringLiteral("TippLeft"), handover.TippLeft);
    values.setInteger(QStringLiteral("Sprache"), fields.Sprache);
    if (!storedSheetStays)
        values.setText(QStringLiteral("Losnummer"), losNr());
    values.setInteger(QStringLiteral("Spiel77Ja"), ticket.SPiel77Ja);
    values.setInteger(QStringLiteral("Super6Ja"), ticket.Super6Ja);
    values.setInteger(QStringLiteral("GlueckJa"), ticket.GlueckJa);
    return values;
}

void TForm1::applyControlValues(const ControlSettings& values) {
    storedValues_ = values;
    for (int n = 1; n <= 35; ++n) {
        if (QCheckBox* box = rulesView_->box(n))
            box->setChecked(values.checkBox(n));
    }
    for (int n = 1; n <= 21; ++n)
        rulesView_->upDown(n)->setValue(values.upDown(n));
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const int first = TipSheet::rows[std::size_t(row - 1)].firstCell;
        for (int position = 1; position <= TipSheet::Positions; ++position)
            tipSheet_.setNumber(
                row, position,
                TipSheet::normalizedCell(values.text(QStringLiteral("Edit%1").arg(first + position - 1)))
                    .toInt());
    }
    for (const auto& [name, edit] : storedLineEdits())
        edit->setText(values.text(name));
    ui->CheckBox21->setChecked(values.boolean(QStringLiteral("Browser")));
    ui->Ziehungsquelle->setCurrentIndex(values.integer(QStringLiteral("Ziehungsquelle")));
    ui->DateTimePicker2->setDate(values.date(QStringLiteral("DateTimePicker2")));
    checkItem(radioGroup(QStringLiteral("RadioGroup1")), RadioGroup1Items,
              values.integer(QStringLiteral("RadioGroup1")));
    checkItem(radioGroup(QStringLiteral("RadioGroup2")), RadioGroup2Items,
              values.integer(QStringLiteral("RadioGroup2")));
    resize(values.integer(QStringLiteral("width")), values.integer(QStringLiteral("height")));
    handover.neuerSchein = values.integer(QStringLiteral("NeuerSchein"));
    handover.Land = values.integer(QStringLiteral("Land"));
    handover.TippTop = values.integer(QStringLiteral("TippTop"));
    handover.TippLeft = values.integer(QStringLiteral("TippLeft"));
    fields.Sprache = values.integer(QStringLiteral("Sprache"));
    tipSheet_.setTicketNumber(values.text(QStringLiteral("Losnummer")));
    ticket.SPiel77Ja = values.integer(QStringLiteral("Spiel77Ja"));
    ticket.Super6Ja = values.integer(QStringLiteral("Super6Ja"));
    ticket.GlueckJa = values.integer(QStringLiteral("GlueckJa"));
    showTicketNumber();
}

namespace {
// The same tips and ticket number (the order within a row aside: the tip check sorts the rows).
bool sameTips(const TipSheetModel::State& a, const TipSheetModel::State& b) {
    for (std::size_t r = 0; r < a.rows.size(); ++r) {
        TipSheetModel::Row left = a.rows[r], right = b.rows[r];
        std::sort(left.begin(), left.end());
        std::sort(right.begin(), right.end());
        if (left != right)
            return false;
    }
    return a.ticketNumber == b.ticketNumber;
}
} // namespace

// The tip cells and the ticket number in the settings store are the user's own sheet. A hand-over from
// the command line never replaces them with the file's rows; a tip file opened at the start replaces
// them only when the user went on to work on the sheet (it is neither the file's nor the one before).
bool TForm1::keepsStoredSheet() const {
    if (startMode_.handOver)
        return true;
    return openedTipFile_ && (sameTips(tipSheet_.state(), openedTipFile_->opened) ||
                              sameTips(tipSheet_.state(), openedTipFile_->before));
}

int TForm1::radioIndex(const QString& group, int items) const {
    const int checked = radioGroup(group)->checkedId();
    return checked < items ? checked : -1;
}

QButtonGroup* TForm1::radioGroup(const QString& name) const {
    return radioGroups_.at(name);
}

void TForm1::loadSettings() {
    const SettingsStore store;
    // A file that is refused is said once, when the start is done.
    settingsRefusal_ = store.refusalMessage();
    ControlSettings values = controlValues(); // the design state of the controls
    loadStoredSettings(store, values, Clock::today());
    applyControlValues(values);
}

bool TForm1::saveSettings() {
    // A failure leaves the old store as it was and says why; the user tries again or closes without
    // saving.
    for (;;) {
        QString failure;
        try {
            SettingsStore store;
            writeStoredSettings(store, controlValues(), windowState() == Qt::WindowNoState);
            store.save();
            return true;
        } catch (const std::exception& error) {
            failure = settingsNotSaved(error);
        }
        if (QFileInfo::exists(SettingsStore::defaultPath()))
            failure += QLatin1Char('\n') + OwnText::tr("Die bisherige Einstellungsdatei ist unverändert.");
        if (!desktop_.askYesNo(failure + QStringLiteral("\n\n") +
                                   OwnText::tr("Noch einmal versuchen? \"Nein\" schließt ohne zu speichern."),
                               OwnText::tr("Einstellungen nicht gespeichert")))
            return false;
    }
}

QString TForm1::settingsNotSaved(const std::exception& error) {
    const auto* io = dynamic_cast<const IoError*>(&error);
    return OwnText::tr("Die Einstellungen wurden nicht gespeichert: %1")
        .arg(io ? io->message() : QString::fromUtf8(error.what()));
}
