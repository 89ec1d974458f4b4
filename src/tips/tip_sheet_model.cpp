/*
 * Keeps the sheet's numbers, locks and ticket in one State and records the user's steps as
 * before/after pairs in a bounded history. The setters clean numbers to 0..49 and emit changed()
 * only when something differs. A Step object brackets one action: the outermost one snapshots the
 * state and, when it is destroyed, pushes one entry if something changed and it was not cancelled,
 * while stepDepth_ counts the nesting. Typing and user acts during a running step get entries of
 * their own through typeNumber, recordOwnAct and extendLatestStep, and undo and redo replay an
 * entry only where the sheet still matches it.
 */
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

TipSheetModel::TipSheetModel(QObject* parent) : QObject(parent) {
}

int TipSheetModel::number(int row, int position) const {
    if (!validRow(row) || position < 1 || position > TipSheet::Positions)
        return 0;
    return state_.rows[index(row)][index(position)];
}

// An invalid row gets a static all-zero row, so the returned reference is always valid.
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
    // The comparison is made after cleaning, so writing 50 into an empty cell changes nothing and
    // emits nothing.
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

// There is no range check and no signal here; its caller, setLocked, checks the row first.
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
    // The change is built on a copy and applied through setState, so the whole clear emits
    // changed() once.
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

// There are three cases. A user act while a step runs (own_) stays out of the depth count and
// keeps its own snapshot. The outermost step snapshots the sheet into the model. A nested non-user
// step only deepens the count. At depth 0, a byUser step is an ordinary outer step.
TipSheetModel::Step::Step(TipSheetModel& model, const QString& name, bool byUser)
    : model_(model), outer_(model.stepDepth_ == 0), own_(byUser && model.stepDepth_ > 0) {
    if (own_) {
        model_.endTyping();
        ownName_ = name;
        ownBefore_ = model_.state_;
        return;
    }
    if (outer_) {
        model_.endTyping();
        model_.stepName_ = name;
        model_.stepBefore_ = model_.state_;
        model_.stepCancelled_ = false;
    }
    ++model_.stepDepth_;
}

TipSheetModel::Step::~Step() {
    if (own_) {
        model_.recordOwnAct(ownName_, ownBefore_);
        return;
    }
    --model_.stepDepth_;
    // Only the outermost step records, and record itself skips a step that changed nothing.
    if (outer_ && !model_.stepCancelled_)
        model_.record(model_.stepName_, model_.stepBefore_);
}

void TipSheetModel::Step::cancel() {
    if (own_) {
        model_.setState(ownBefore_);
        // ownBefore_ is reset to the restored sheet, so the destructor's recordOwnAct finds no
        // change and adds nothing.
        ownBefore_ = model_.state_;
        return;
    }
    // The flag is shared, so cancelling a nested step also cancels the recording of the whole
    // outer step.
    model_.stepCancelled_ = true;
    model_.setState(model_.stepBefore_);
}

void TipSheetModel::record(const QString& name, const State& before) {
    if (before == state_)
        return;
    push(name, before, state_);
}

void TipSheetModel::push(const QString& name, const State& before, const State& after) {
    // Any undone entries after index_ are dropped; past 100 entries the oldest goes, e.g. 100 + 1
    // leaves 100 entries with index_ at 100.
    steps_.erase(steps_.begin() + index_, steps_.end());
    steps_.push_back({name, before, after});
    if (int(steps_.size()) > HistoryLimit)
        steps_.erase(steps_.begin());
    index_ = int(steps_.size());
    emit historyChanged();
}

// The user's act while a step runs, from `before` to the sheet now: the rows, locks and ticket it
// changed become an entry of their own that comes before the running step, which from now on starts
// from them (so cancelling it keeps them, and undoing it leaves them).
void TipSheetModel::recordOwnAct(const QString& name, const State& before) {
    // E.g. locking row 3 during a calculation gives an entry from stepBefore_ to stepBefore_ with
    // row 3 locked, and the calculation's own row changes stay out of it.
    State after = stepBefore_;
    for (std::size_t r = 0; r < after.rows.size(); ++r) {
        if (state_.rows[r] != before.rows[r])
            after.rows[r] = state_.rows[r];
        if (state_.locked[r] != before.locked[r])
            after.locked[r] = state_.locked[r];
    }
    if (state_.ticketNumber != before.ticketNumber || state_.ticketChosen != before.ticketChosen) {
        after.ticketNumber = state_.ticketNumber;
        after.ticketChosen = state_.ticketChosen;
    }
    if (after == stepBefore_)
        return;
    push(name, stepBefore_, after);
    stepBefore_ = after;
}

void TipSheetModel::setLockedByUser(int row, bool locked, const QString& stepName) {
    // Outside a step, a lock goes into no history entry at all.
    if (stepDepth_ == 0) {
        setLocked(row, locked);
        return;
    }
    Step step(*this, stepName, true);
    setLocked(row, locked);
}

void TipSheetModel::typeNumber(int row, int position, int number, const QString& stepName) {
    if (!validRow(row) || position < 1 || position > TipSheet::Positions)
        return;
    // The cell index, e.g. row 2, position 3 gives 1 * 6 + 2 = 8.
    const int cell = int(index(row)) * TipSheet::Positions + int(index(position));
    const State before = state_;
    setNumber(row, position, number);
    if (before == state_)
        return;
    if (stepDepth_ > 0) {
        // Typing while a step runs: the user's own entry, one per cell as always.
        const std::size_t r = index(row);
        // The latest entry is this cell's own typing when it ends where the running step now
        // starts, so the new row joins both.
        if (typingContinues(cell, stepBefore_)) {
            stepBefore_.rows[r] = state_.rows[r];
            extendLatestStep(stepBefore_);
            return;
        }
        recordOwnAct(stepName, before);
        typingCell_ = cell;
        return;
    }
    // Typing on in the same cell extends the latest step, as long as that step is the typing itself.
    if (typingContinues(cell, before)) {
        extendLatestStep(state_);
        return;
    }
    record(stepName, before);
    typingCell_ = cell;
}

bool TipSheetModel::typingContinues(int cell, const State& state) const {
    return typingCell_ == cell && index_ == int(steps_.size()) && index_ > 0 && steps_.back().after == state;
}

void TipSheetModel::extendLatestStep(const State& after) {
    steps_.back().after = after;
    // Typing that brings the cell back to where it started, e.g. typing 7 and deleting it, removes
    // the entry.
    if (steps_.back().after == steps_.back().before) {
        steps_.pop_back();
        index_ = int(steps_.size());
        typingCell_ = -1;
        emit historyChanged();
    }
}

void TipSheetModel::tidyLatestStep(const std::function<void()>& tidy) {
    const State before = state_;
    tidy();
    // Inside a running step, the tidying is left to that step's own snapshot.
    if (before == state_ || stepDepth_ > 0)
        return;
    // The tidied rows are folded into the latest entry only when it is not undone and its rows end
    // as the sheet stood before tidying.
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
// (a row that holds the same numbers in another order counts as standing). A row the user locked since
// keeps its numbers.
void TipSheetModel::apply(const State& from, const State& to) {
    State next = state_;
    for (std::size_t r = 0; r < next.rows.size(); ++r) {
        // E.g. undoing a step that turned row 1 from 1..6 into 7..12 restores 1..6 only if row 1
        // still holds 7..12 in some order; a row the user changed or locked since keeps its
        // numbers.
        const bool lockedSince = next.locked[r] && !from.locked[r];
        if (!lockedSince && sorted(from.rows[r]) != sorted(to.rows[r]) &&
            sorted(next.rows[r]) == sorted(from.rows[r]))
            next.rows[r] = to.rows[r];
        // Locks and the ticket are put back by the same rule, only where they still stand as
        // `from` left them.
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
    // Ending the typing here makes typing after an undo start a fresh entry instead of extending
    // an old one.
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
    // Only the history is cleared; the sheet itself is left as it is.
    steps_.clear();
    index_ = 0;
    typingCell_ = -1;
    emit historyChanged();
}
