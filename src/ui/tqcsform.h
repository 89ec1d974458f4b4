#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TQCSForm;
}

// The script chooser: the click-script template (those in "Script" offered) and the four parameters.
class TQCSForm : public QDialog {
    Q_OBJECT

public:
    explicit TQCSForm(QWidget* parent = nullptr);
    ~TQCSForm() override;

    QString scriptDirectory;                    // "<Home>Script"
    std::function<QString()> browse;            // picks a template (the open dialog); empty when cancelled
    std::function<void(const QString&)> update; // brings the chosen template up to date before OK ends

    QString templatePath() const;
    void setTemplatePath(const QString& path);
    // ZAHL1, TEXT1, ZAHL2, TEXT2.
    QStringList parameters() const;
    void setParameters(const QStringList& parameters);

    void FormShow();     // lists the templates of "Script"
    void BitBtn2Click(); // OK: update the template, then close with OK
    void FormClose();    // an empty ZAHL1 or ZAHL2 becomes "0"

private:
    std::unique_ptr<Ui::TQCSForm> ui;
};
