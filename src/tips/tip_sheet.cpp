/*
 * Turns tip sheet rows and positions into widget names and reduces cell texts to the numbers the
 * sheet accepts.
 */
#include "tips/tip_sheet.h"

std::optional<int> cellNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

namespace TipSheet {

// E.g. row 7, position 2: firstCell 43 gives "Edit44".
QString cellName(int row, int position) {
    return QStringLiteral("Edit%1").arg(rows[static_cast<std::size_t>(row - 1)].firstCell + position - 1);
}

QString editButtonName(int row) {
    return QStringLiteral("Tipp%1Edit").arg(row);
}

QString normalizedCell(const QString& text) {
    const std::optional<int> number = cellNumber(text);
    // "0", "50" and text that is no integer all give an empty cell.
    if (!number || *number < 1 || *number > 49)
        return {};
    return QString::number(*number);
}

std::array<QString, Positions> cellsFromChosen(const std::array<QString, Positions>& cells,
                                               const std::vector<int>& chosenAscending) {
    std::array<QString, Positions> result = cells;
    for (std::size_t i = 0; i < chosenAscending.size() && i < result.size(); ++i)
        result[i] = QString::number(chosenAscending[i]);
    return result;
}

std::vector<int> numbersToMark(const std::array<QString, Positions>& cells) {
    std::vector<int> numbers;
    for (const QString& text : cells) {
        const std::optional<int> number = cellNumber(text);
        // Unlike normalizedCell, there is no 1 to 49 check here, so any integer in a cell is
        // passed on.
        if (!number)
            break;
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace TipSheet
