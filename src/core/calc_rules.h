#pragma once

#include <QString>

#include <array>
#include <optional>
#include <variant>

// The rules of the calculation and its neighbours (the weekday filters, the analysis, the ticket
// number), by what they mean. Each is one check box or one up-down of the window; `calcRuleTable()`
// declares them once: the window's controls, the settings store's defaults and ranges, the command
// line's --set and the calculation all read that table.
struct CalcRules {
    // "Statistisch": which numbers the pool prefers.
    bool preferFrequent = false;             // CheckBox2
    int frequentPercent = 30;                // UpDown12
    bool preferRare = true;                  // CheckBox14
    int rarePercent = 20;                    // UpDown14
    bool preferOverdue = true;               // CheckBox10
    int overduePercent = 30;                 // UpDown13
    bool preferPairs = false;                // CheckBox1
    bool rarestPairs = false;                // CheckBox11
    bool preferTriples = false;              // CheckBox6
    bool rarestTriples = false;              // CheckBox12
    bool preferQuads = false;                // CheckBox7
    bool rarestQuads = false;                // CheckBox13
    bool preferNeighboursOfLastDraw = false; // CheckBox19
    bool avoidMonths = false;                // CheckBox29: no 1 to 12
    bool fewerDates = false;                 // CheckBox30: 1 to 31 less often

    // "Schein Optimierung": tips against each other and against past draws.
    bool limitMostShared = true;     // CheckBox3
    int mostShared = 2;              // UpDown3
    bool limitLeastShared = true;    // CheckBox24
    int leastShared = 0;             // UpDown9
    bool boundsForEveryTip = false;  // CheckBox27: both bounds against every earlier tip singly
    bool historyRules = true;        // CheckBox28: the tests against past draws at all, and the first of them
    int recentHits = 3;              // UpDown17: no tip reaches this many hits ...
    int recentDraws = 10;            // UpDown18: ... in the last this many draws
    bool secondRecentRule = true;    // CheckBox34
    int secondRecentHits = 4;        // UpDown20
    int secondRecentDraws = 100;     // UpDown21
    bool neverInWindow = true;       // CheckBox9: no tip ever reached ...
    int neverInWindowHits = 5;       // UpDown6: ... this many hits in the draw window
    bool limitLastDraw = true;       // CheckBox4
    int lastDrawLimit = 0;           // UpDown4 (0: its numbers leave the pool)
    bool limitSecondLastDraw = true; // CheckBox5
    int secondLastDrawLimit = 1;     // UpDown5
    bool limitThirdLastDraw = true;  // CheckBox23
    int thirdLastDrawLimit = 2;      // UpDown11
    bool zusatzzahlCounts =
        false; // CheckBox35: the Zusatzzahl counts as a hit in the tests against past draws

    // "Mathematisch": every tip.
    int crossSumFrom = 50;      // UpDown1
    int crossSumTo = 250;       // UpDown2
    bool minimumPrimes = false; // CheckBox22
    int primes = 2;             // UpDown10
    bool minimumEven = false;   // CheckBox25
    int even = 2;               // UpDown15
    bool minimumOdd = false;    // CheckBox26
    int odd = 2;                // UpDown16
    bool forcePair = false;     // CheckBox8
    bool noRunsOfThree = true;  // CheckBox18

    // "Allgemein" and the tip sheet.
    bool onlyPreferred = false;   // CheckBox15
    bool showNumberList = false;  // CheckBox20
    int attemptsInThousands = 50; // UpDown7
    int tipCount = 12;            // UpDown8

    // The draw window's weekdays (every statistic and calculation).
    bool weekendDraws = true;   // CheckBox16
    bool wednesdayDraws = true; // CheckBox17

    // Elsewhere: the parameter test, the ticket number, the submission.
    bool recalculateOnlyAfterThree = false; // CheckBox31
    bool saturdaysOnly = false;             // CheckBox32
    bool avoidRecentSuperzahl = false;      // CheckBox33
    int recentSuperzahlDraws = 1;           // UpDown19
};

// One row of the table: a check box (`CheckBox<number>`, stored as "Chekcbox<number>") or an up-down
// (`UpDown<number>`, stored as "UpDown<number>") and the rule it holds.
struct CalcRuleRow {
    enum class Kind { CheckBox, UpDown };
    Kind kind;
    int number;
    const char* meaning; // the rule's name in CalcRules
    std::variant<bool CalcRules::*, int CalcRules::*> rule;
    int minimum = 0, maximum = 1; // an up-down's range (a check box: 0 to 1)

    QString controlName() const; // "CheckBox27", "UpDown6"
    QString settingName() const; // "Chekcbox27", "UpDown6"
    int designValue() const;     // the rule's default, as in CalcRules{} (a check box: 0 or 1)
    int valueIn(const CalcRules& rules) const;
    void setIn(CalcRules& rules, int value) const;
};

const std::array<CalcRuleRow, 55>& calcRuleTable();
// The row of an up-down by its number.
const CalcRuleRow* upDownRule(int number);
// The row of a rule.
const CalcRuleRow& ruleRow(bool CalcRules::*rule);
const CalcRuleRow& ruleRow(int CalcRules::*rule);
