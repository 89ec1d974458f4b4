#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// A cell text read as a decimal integer, as the checks read it.
std::optional<int> cellNumber(const QString& text);

// The 14 rows of six cells of the tip sheet and the names of their controls.
namespace TipSheet {

constexpr int Rows = 14;
constexpr int Positions = 6;

struct RowNames {
    int firstCell;        // cells are "Edit<firstCell>" .. "Edit<firstCell + 5>"
    const char* rowLabel; // carries the lock
    const char* hitLabel;
    const char* crossSumLabel;
};

inline constexpr std::array<RowNames, Rows> rows = {{
    {1, "Label28", "Label22", "Label36"},
    {7, "Label30", "Label23", "Label37"},
    {13, "Label31", "Label24", "Label38"},
    {19, "Label32", "Label25", "Label39"},
    {25, "Label33", "Label26", "Label40"},
    {31, "Label34", "Label27", "Label41"},
    {43, "Label46", "Label45", "Label49"},
    {49, "Label48", "Label47", "Label50"},
    {56, "Label62", "Label65", "Label67"},
    {62, "Label61", "Label66", "Label68"},
    {68, "Label63", "Label69", "Label71"},
    {74, "Label64", "Label70", "Label72"},
    {96, "Label98", "Label100", "Label101"},
    {102, "Label99", "Label102", "Label103"},
}};

// "Edit<n>" of row (1..14) and position (1..6).
QString cellName(int row, int position);
// "Tipp<row>Edit".
QString editButtonName(int row);

// What a cell keeps of a text: the plain decimal form of an integer from 1 to 49, else nothing.
QString normalizedCell(const QString& text);

// The row's new cells after choosing numbers in the number dialog: the chosen numbers (ascending)
// fill the cells from the first on; cells beyond the chosen count keep their text.
std::array<QString, Positions> cellsFromChosen(const std::array<QString, Positions>& cells,
                                               const std::vector<int>& chosenAscending);

// The numbers to mark in the number dialog for a row: the cells' numbers from the first on, up to
// the first cell that is empty or holds no number.
std::vector<int> numbersToMark(const std::array<QString, Positions>& cells);

} // namespace TipSheet
