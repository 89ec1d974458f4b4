/*
 * Lets the user pick a click-script template path from an editable combo box and edit four
 * parameter fields, which it hands out as one ordered list. The owner sets scriptDirectory and
 * calls FormShow to fill the combo with that directory's .qcs files. It may also set the browse
 * and update callbacks, then reads the path and parameters back after OK. OK runs update on the
 * current path before accepting, and every close turns an empty number field into 0.
 */
#include "ui/tqcsform.h"
#include "platform/own_text.h"

#include "ui/accessible_names.h"
#include "ui_tqcsform.h"

#include <QDir>

TQCSForm::TQCSForm(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TQCSForm>()) {
    ui->setupUi(this);
    ui->LabeledEdit4->setPlaceholderText(OwnText::tr("Anmeldename beim Portal"));
    ui->LabeledEdit5->setPlaceholderText(OwnText::tr("Kennwort beim Portal"));
    ui->LabeledEdit5->setEchoMode(QLineEdit::Password); // dots, also while typing
    ui->LabeledEdit1->setAccessibleName(OwnText::tr("Brennwalds Click-Script File"));
    // The four parameters the click script receives, in plain words.
    const QString number = OwnText::tr("Eine Zahl, die das Klick-Script als Parameter %1 bekommt (leer: 0).");
    setOwnToolTip(ui->LabeledEdit2, number.arg(QStringLiteral("ZAHL1")));
    setOwnToolTip(ui->LabeledEdit3, number.arg(QStringLiteral("ZAHL2")));
    setOwnToolTip(ui->LabeledEdit4, OwnText::tr("Ein Text, den das Klick-Script als Parameter TEXT1 bekommt, "
                                                "etwa Ihr Anmeldename beim Portal."));
    setOwnToolTip(ui->LabeledEdit5,
                  OwnText::tr("Ein Text, den das Klick-Script als Parameter TEXT2 bekommt, "
                              "etwa Ihr Kennwort beim Portal (nur für Sie lesbar gespeichert)."));
    connect(ui->BitBtn1, &QToolButton::clicked, this, [this] {
        // Without a browse callback the button does nothing, and a cancelled pick returns empty
        // text, which leaves the path as it was.
        if (!browse)
            return;
        const QString chosen = browse();
        if (!chosen.isEmpty())
            setTemplatePath(chosen);
    });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(ui->BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    // finished is emitted on every way the dialog ends, so FormClose runs after OK and after
    // Cancel alike.
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
    nameControls(this);
}

TQCSForm::~TQCSForm() = default;

QString TQCSForm::templatePath() const {
    return ui->LabeledEdit1->currentText();
}

void TQCSForm::setTemplatePath(const QString& path) {
    ui->LabeledEdit1->setEditText(path);
}

// The list interleaves the fields: edits 2, 4, 3 and 5 give ZAHL1, TEXT1, ZAHL2 and TEXT2.
// setParameters reads the same order, and entries missing from a shorter list become empty text.
QStringList TQCSForm::parameters() const {
    return {ui->LabeledEdit2->text(), ui->LabeledEdit4->text(), ui->LabeledEdit3->text(),
            ui->LabeledEdit5->text()};
}

void TQCSForm::setParameters(const QStringList& parameters) {
    ui->LabeledEdit2->setText(parameters.value(0));
    ui->LabeledEdit4->setText(parameters.value(1));
    ui->LabeledEdit3->setText(parameters.value(2));
    ui->LabeledEdit5->setText(parameters.value(3));
}

void TQCSForm::FormShow() {
    // The typed path is read before clear() empties the combo, so it survives the refill. With no
    // path yet the last listed file is taken, and with none listed the field stays empty.
    QString remembered = templatePath();
    ui->LabeledEdit1->clear();
    const QDir scripts(scriptDirectory);
    for (const QString& name : scripts.entryList({QStringLiteral("*.qcs")}, QDir::Files))
        ui->LabeledEdit1->addItem(scripts.filePath(name));
    if (remembered.isEmpty() && ui->LabeledEdit1->count() > 0)
        remembered = ui->LabeledEdit1->itemText(ui->LabeledEdit1->count() - 1);
    setTemplatePath(remembered);
}

void TQCSForm::BitBtn2Click() {
    if (update)
        update(templatePath());
    accept();
}

void TQCSForm::FormClose() {
    for (QLineEdit* number : {ui->LabeledEdit2, ui->LabeledEdit3}) {
        if (number->text().isEmpty())
            number->setText(QStringLiteral("0"));
    }
}
