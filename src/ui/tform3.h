#pragma once

#include "draws/draw_record.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TForm3;
}

// The draw entry dialog "Zahlen der Ziehung eingeben".
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Fills the inputs from a draw: date, numbers, Zusatzzahl and Superzahl (clamped by the spin
    // fields), the add-on digits as text.
    void setDraw(const DrawRecord& record);
    // The draw as entered; nullopt (and `problem` set) when a digit is not a single digit 0 to 9.
    std::optional<DrawRecord> enteredDraw(QString* problem) const;
    // What keeps the entry from being stored (a digit, a number out of range, a number twice), or nullopt.
    std::optional<QString> entryProblem() const;

    // Shows a problem found on OK; the dialog then stays open with everything typed.
    std::function<void(const QString&)> showProblem;

    void accept() override;

private:
    std::unique_ptr<Ui::TForm3> ui;
};
