#pragma once

#include "core/calc_rules.h"

#include <QObject>

#include <array>

class QCheckBox;
class QSpinBox;
namespace Ui {
class TForm1;
}

// The calculation's rules as the pages "Allgemein" and "Statistisch" show them: one control per row of
// the rule table (check boxes CheckBox1..35 without 21, up-downs UpDown1..21), found once. It reads
// the rules the controls hold, sets a rule's control, keeps the bounds that depend on one another
// coupled, and gives each rule its hint in plain words.
class CalcRulesView : public QObject {
    Q_OBJECT

public:
    explicit CalcRulesView(Ui::TForm1& ui, QObject* parent = nullptr);

    CalcRules rules() const;
    int value(const CalcRuleRow& row) const;
    void setValue(const CalcRuleRow& row, int value);
    // A check box or an up-down by its number (CheckBox21, which holds no rule, is no rule's).
    QCheckBox* box(int number) const { return boxes_[std::size_t(number)]; }
    QSpinBox* upDown(int number) const { return upDowns_[std::size_t(number)]; }

    // The hints and names in the current language.
    void showOwnTexts();

private:
    Ui::TForm1& ui_;
    std::array<QCheckBox*, 36> boxes_{};  // by number, 1..35
    std::array<QSpinBox*, 22> upDowns_{}; // by number, 1..21
};
