#pragma once

#include "draws/draw_record.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QSpinBox;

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

    // The hint the date field gives when a typed text is no date.
    void setDateRefusalHint(const QString& hint);

    // Shows a problem found on OK; the dialog then stays open with everything typed.
    std::function<void(const QString&)> showProblem;

    void accept() override;

private:
    std::unique_ptr<Ui::TForm3> ui;
    // The fields of a draw, found once: winning numbers, Zusatzzahl and Superzahl (bytes 1 to 8), and
    // the Spiel 77 and Super 6 digits (bytes 9 to 21).
    std::array<QSpinBox*, 8> spins_{};
    std::array<QLineEdit*, 13> digitEdits_{};
    QSpinBox* spin(int byte) const { return spins_[std::size_t(byte - 1)]; }
    QLineEdit* digitEdit(int byte) const { return digitEdits_[std::size_t(byte - DrawRecord::Spiel77First)]; }
};
