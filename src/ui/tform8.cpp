#include "ui/tform8.h"

#include "ui/accessible_names.h"
#include "ui_tform8.h"

TForm8::TForm8(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm8>()) {
    ui->setupUi(this);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    nameControls(this);
}

TForm8::~TForm8() = default;

void TForm8::load(const ControlSettings& values) {
    for (int n = 1; n <= 23; ++n)
        findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))
            ->setText(values.text(QStringLiteral("Edit%1F8").arg(n)));
    (values.integer(QStringLiteral("RadioF8")) == 1 ? ui->RadioGroup1Item1 : ui->RadioGroup1Item0)
        ->setChecked(true);
}

void TForm8::store(ControlSettings& values) const {
    for (int n = 1; n <= 23; ++n)
        values.setText(QStringLiteral("Edit%1F8").arg(n),
                       findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))->text());
    values.setInteger(QStringLiteral("RadioF8"), ui->RadioGroup1Item1->isChecked() ? 1 : 0);
}
