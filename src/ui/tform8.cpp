/*
 * Copies the 23 position edits and the two-way radio choice between the dialog and a
 * ControlSettings store, with each edit's key built from its 1-based index. load and store use the
 * same key scheme, so a stored value reads back into the same edit.
 */
#include "ui/tform8.h"

#include "ui/accessible_names.h"
#include "ui_tform8.h"

TForm8::TForm8(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm8>()) {
    ui->setupUi(this);
    positions_ = {ui->Edit1,  ui->Edit2,  ui->Edit3,  ui->Edit4,  ui->Edit5,  ui->Edit6,
                  ui->Edit7,  ui->Edit8,  ui->Edit9,  ui->Edit10, ui->Edit11, ui->Edit12,
                  ui->Edit13, ui->Edit14, ui->Edit15, ui->Edit16, ui->Edit17, ui->Edit18,
                  ui->Edit19, ui->Edit20, ui->Edit21, ui->Edit22, ui->Edit23};
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    nameControls(this);
}

TForm8::~TForm8() = default;

// Any RadioF8 value other than 1 selects the first radio item, so the dialog always shows exactly
// one choice.
void TForm8::load(const ControlSettings& values) {
    for (std::size_t i = 0; i < positions_.size(); ++i)
        positions_[i]->setText(values.text(QStringLiteral("Edit%1F8").arg(i + 1)));
    (values.integer(QStringLiteral("RadioF8")) == 1 ? ui->RadioGroup1Item1 : ui->RadioGroup1Item0)
        ->setChecked(true);
}

void TForm8::store(ControlSettings& values) const {
    for (std::size_t i = 0; i < positions_.size(); ++i)
        values.setText(QStringLiteral("Edit%1F8").arg(i + 1), positions_[i]->text());
    values.setInteger(QStringLiteral("RadioF8"), ui->RadioGroup1Item1->isChecked() ? 1 : 0);
}
