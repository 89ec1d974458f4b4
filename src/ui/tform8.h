#pragma once

#include "core/control_settings.h"

#include <QDialog>

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class TForm8;
}

// The print-positioning window: the stored positions of the printed ticket ("Edit1F8" to "Edit23F8",
// "RadioF8"). It only shows and keeps them; the program prints nothing.
class TForm8 : public QDialog {
    Q_OBJECT

public:
    explicit TForm8(QWidget* parent = nullptr);
    ~TForm8() override;

    void load(const ControlSettings& values);
    void store(ControlSettings& values) const;

private:
    std::unique_ptr<Ui::TForm8> ui;
    std::array<QLineEdit*, 23> positions_{}; // Edit1 .. Edit23, stored as "Edit1F8" .. "Edit23F8"
};
