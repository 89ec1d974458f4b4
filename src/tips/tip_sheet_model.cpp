#include "tips/tip_sheet_model.h"

#include <algorithm>

namespace {

int plain(int number) {
    return number >= 1 && number <= 49 ? number : 0;
}

std::size_t index(int oneBased) {
    return std::size_t(oneBased - 1);
}

bool validRow(int row) {
    return row >= 1 && row <= TipSheet::Rows;
}

} // namespace

TipSheetModel::TipSheetModel(QObject* parent) : QObject(parent) {}

int TipSheetModel::number(int row, int position) const {
    if (!validRow(row) || position < 1 || position > TipSheet::Positions)
        return 0;
    return state_.rows[index(row)][index(position)];
}

const TipSheetModel::Row& TipSheetModel::row(int row) const {
    static const Row empty{};
    return validRow(row) ? state_.rows[index(row)] : empty;
}

bool TipSheetModel::isLocked(int row) const {
    return validRow(row) && state_.locked[index(row)];
}

void TipSheetModel::setNumber(int row, int position, int number) {
    if (!validRow(row) || position < 1 || position > TipSheet::Positions)
        return;
    int& cell = state_.rows[index(row)][index(position)];
    if (cell == plain(number))
        return;
    cell = plain(number);
    emit changed();
}

void TipSheetModel::setRow(int row, const Row& numbers) {
    if (!validRow(row))
        return;
    Row cleaned;
    std::transform(numbers.begin(), numbers.end(), cleaned.begin(), plain);
    if (state_.rows[index(row)] == cleaned)
        return;
    state_.rows[index(row)] = cleaned;
    emit changed();
}

void TipSheetModel::setLockedQuietly(int row, bool locked) {
    state_.locked[index(row)] = locked;
}

void TipSheetModel::setLocked(int row, bool locked) {
    if (!validRow(row) || state_.locked[index(row)] == locked)
        return;
    setLockedQuietly(row, locked);
    emit changed();
}

void TipSheetModel::setTicketNumber(const QString& number, bool chosenByUser) {
    if (state_.ticketNumber == number && state_.ticketChosen == chosenByUser)
        return;
    state_.ticketNumber = number;
    state_.ticketChosen = chosenByUser;
    emit changed();
}

void TipSheetModel::clearUnlocked() {
    State next = state_;
    for (std::size_t r = 0; r < next.rows.size(); ++r) {
        if (!next.locked[r])
            next.rows[r] = Row{};
    }
    setState(next);
}

void TipSheetModel::setState(const State& state) {
    if (state_ == state)
        return;
    State cleaned = state;
    for (Row& numbers : cleaned.rows)
        std::transform(numbers.begin(), numbers.end(), numbers.begin(), plain);
    state_ = cleaned;
    emit changed();
}

TipSheetModel::Step::Step(TipSheetModel& model, const QString& name)
    : model_(model), outer_(model.stepDepth_ == 0) {
    if (outer_) {
        model_.endTyping();
        model_.stepName_ = name;
        model_.stepBefore_ = model_.state_;
        model_.stepCancelled_ = false;
    }
    ++model_.stepDepth_;
}

TipSheetModel::Step::~Step() {
    --model_.stepDepth_;
    if (outer_ && !model_.stepCancelled_)
        model_.record(model_.stepName_, model_.stepBefore_);
}

void TipSheetModel::Step::cancel() {
    model_.stepCancelled_ = true;
    model_.setState(model_.stepBefore_);
}

void TipSheetModel::record(const QString& name, const State& before) {
    if (before == state_)
        return;
    steps_.erase(steps_.begin() + index_, steps_.end());
    steps_.push_back({name, before, state_});
    if (int(steps_.size()) > HistoryLimit)
        steps_.erase(steps_.begin());
    index_ = int(steps_.size());
    emit historyChanged();
}

void TipSheetModel::typeNumber(int row, int position, int number, const QString& stepName) {
    if (!validRow(row) || position < 1 || position > TipSheet::Positions)
        return;
    const int cell = int(index(row)) * TipSheet::Positions + int(index(position));
    const State before = state_;
    setNumber(row, position, number);
    if (before == state_ || stepDepth_ > 0)
        return;
    // Typing on in the same cell extends the latest step, as long as that step is the typing itself.
    if (typingCell_ == cell && index_ == int(steps_.size()) && index_ > 0 && steps_.back().after == before) {
        steps_.back().after = state_;
        if (steps_.back().after == steps_.back().before) {
            steps_.pop_back();
            index_ = int(steps_.size());
            typingCell_ = -1;
            emit historyChanged();
        }
        return;
    }
    record(stepName, before);
    typingCell_ = cell;
}

void TipSheetModel::tidyLatestStep(const std::function<void()>& tidy) {
    const State before = state_;
    tidy();
    if (before == state_ || stepDepth_ > 0)
        return;
    if (index_ == int(steps_.size()) && index_ > 0 && steps_.back().after.rows == before.rows)
        steps_.back().after.rows = state_.rows;
}

QString TipSheetModel::undoName() const {
    return canUndo() ? steps_[std::size_t(index_ - 1)].name : QString();
}

QString TipSheetModel::redoName() const {
    return canRedo() ? steps_[std::size_t(index_)].name : QString();
}

namespace {
// A row as a set of numbers: sorting it (the tip check does) changes nothing that matters.
TipSheetModel::Row sorted(TipSheetModel::Row row) {
    std::sort(row.begin(), row.end());
    return row;
}
} // namespace

// Puts back, of what a step turned from `from` into `to`, the parts that still stand as `from` left them
// (a row that holds the same numbers in another order counts as standing).
void TipSheetModel::apply(const State& from, const State& to) {
    State next = state_;
    for (std::size_t r = 0; r < next.rows.size(); ++r) {
        if (sorted(from.rows[r]) != sorted(to.rows[r]) && sorted(next.rows[r]) == sorted(from.rows[r]))
            next.rows[r] = to.rows[r];
        if (from.locked[r] != to.locked[r] && next.locked[r] == from.locked[r])
            next.locked[r] = to.locked[r];
    }
    if ((from.ticketNumber != to.ticketNumber || from.ticketChosen != to.ticketChosen) &&
        next.ticketNumber == from.ticketNumber && next.ticketChosen == from.ticketChosen) {
        next.ticketNumber = to.ticketNumber;
        next.ticketChosen = to.ticketChosen;
    }
    setState(next);
}

void TipSheetModel::undo() {
    if (!canUndo() || stepDepth_ > 0)
        return;
    endTyping();
    --index_;
    const Entry& entry = steps_[std::size_t(index_)];
    apply(entry.after, entry.before);
    emit historyChanged();
}

void TipSheetModel::redo() {
    if (!canRedo() || stepDepth_ > 0)
        return;
    endTyping();
    const Entry& entry = steps_[std::size_t(index_)];
    ++index_;
    apply(entry.before, entry.after);
    emit historyChanged();
}

void TipSheetModel::clearHistory() {
    steps_.clear();
    index_ = 0;
    typingCell_ = -1;
    emit historyChanged();
}
