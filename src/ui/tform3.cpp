#include "ui/tform3.h"
#include "platform/own_text.h"

#include "ui/accessible_names.h"
#include "draws/manual_entry.h"
#include "ui_tform3.h"

#include <QLineEdit>
#include <QSpinBox>


TForm3::TForm3(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    spins_ = {ui->UpDown1, ui->UpDown2, ui->UpDown3, ui->UpDown4, ui->UpDown5, ui->UpDown6, ui->UpDown7, ui->UpDown8};
    digitEdits_ = {ui->S77_1, ui->S77_2, ui->S77_3, ui->S77_4, ui->S77_5, ui->S77_6, ui->S77_7,
                   ui->SS_1,  ui->SS_2,  ui->SS_3,  ui->SS_4,  ui->SS_5,  ui->SS_6};
    for (int n = 1; n <= 8; ++n)
        spin(n)->findChild<QLineEdit*>()->setObjectName(QStringLiteral("Edit%1").arg(n));
    for (int n = 1; n <= 6; ++n)
        spin(n)->setAccessibleName(OwnText::tr("Gewinnzahl %1").arg(n));
    spin(7)->setAccessibleName(OwnText::tr("Zusatzzahl"));
    spin(8)->setAccessibleName(OwnText::tr("Superzahl"));
    for (int k = DrawRecord::Spiel77First; k <= DrawRecord::ByteCount; ++k) {
        const bool spiel77 = k < DrawRecord::Super6First;
        digitEdit(k)->setAccessibleName(
            OwnText::tr("%1, Ziffer %2")
                .arg(spiel77 ? OwnText::tr("Spiel 77") : OwnText::tr("Super 6"))
                .arg(k - (spiel77 ? DrawRecord::Spiel77First : DrawRecord::Super6First) + 1));
    }
    ui->DateTimePicker1->setAccessibleName(OwnText::tr("Datum der Ziehung"));
    spin(7)->setToolTip(OwnText::tr("Zusatzzahl (– für keine: Ziehungen ab dem 04.05.2013 haben keine Zusatzzahl)"));
    ui->DateTimePicker1->setKeepsRefusedText(true); // OK refuses it with its hint
    nameControls(this);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

TForm3::~TForm3() = default;

void TForm3::setDateRefusalHint(const QString& hint) {
    ui->DateTimePicker1->setRefusalHint(hint);
}

void TForm3::setDraw(const DrawRecord& record) {
    ui->DateTimePicker1->setDate(record.date());
    for (int k = 1; k <= 8; ++k)
        spin(k)->setValue(record.byte(k));
    for (int k = DrawRecord::Spiel77First; k <= DrawRecord::ByteCount; ++k)
        digitEdit(k)->setText(QString::number(record.byte(k)));
}

std::optional<DrawRecord> TForm3::enteredDraw(QString* problem) const {
    if (!ui->DateTimePicker1->holdsDate()) {
        *problem = ui->DateTimePicker1->refusal();
        return std::nullopt;
    }
    DrawRecord record;
    record.setDate(ui->DateTimePicker1->date());
    for (int k = 1; k <= 8; ++k)
        record.setByte(k, quint8(spin(k)->value()));
    for (int k = DrawRecord::Spiel77First; k <= DrawRecord::ByteCount; ++k) {
        const std::optional<int> digit = enteredDigit(digitEdit(k)->text());
        if (!digit) {
            *problem = OwnText::tr("\"%1\" ist keine Ziffer von 0 bis 9.").arg(digitEdit(k)->text());
            return std::nullopt;
        }
        record.setByte(k, quint8(*digit));
    }
    return record;
}

std::optional<QString> TForm3::entryProblem() const {
    QString problem;
    const std::optional<DrawRecord> record = enteredDraw(&problem);
    if (!record)
        return problem;
    return enteredDrawProblem(*record);
}

void TForm3::accept() {
    if (const std::optional<QString> problem = entryProblem()) {
        if (showProblem)
            showProblem(*problem);
        return;
    }
    QDialog::accept();
}
