#pragma once

#include "tips/tip_sheet.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// The tip sheet as the program holds it: 14 rows of six numbers (0 for an empty cell, else 1 to 49),
// the row locks and the ticket number, with an undo history of the user's steps. The cells of the
// window show and edit it; every reader (checks, files, hand-over) reads it.
//
// A step is one action of the user that replaces rows (a calculation, a load, clearing, the number
// dialog, typing into a cell). Undoing a step puts back what the step changed and what still stands as
// the step left it, so a later change that is no step of its own (a lock, say) is never overwritten: a
// row locked since the step keeps its numbers.
//
// What the user does while a step runs (a calculation processes the window's events) is the user's own:
// a lock, typing or the number dialog becomes an entry of its own, as if it had come just before the
// running step. Cancelling the running step keeps it, and undoing the running step leaves it to be
// undone on its own.
class TipSheetModel : public QObject {
    Q_OBJECT

public:
    using Row = std::array<int, TipSheet::Positions>;
    struct State {
        std::array<Row, TipSheet::Rows> rows{};
        std::array<bool, TipSheet::Rows> locked{};
        QString ticketNumber;
        bool ticketChosen = false; // the user typed or loaded the number (the dialog starts from it)
        bool operator==(const State&) const = default;
    };

    // The undo history keeps this many steps; older ones are forgotten.
    static constexpr int HistoryLimit = 100;

    explicit TipSheetModel(QObject* parent = nullptr);

    const State& state() const { return state_; }
    // Rows 1 to 14, positions 1 to 6.
    int number(int row, int position) const;
    const Row& row(int row) const;
    bool isLocked(int row) const;
    // A row counts on a ticket when its first cell holds a number.
    bool isPresent(int row) const { return number(row, 1) != 0; }
    const QString& ticketNumber() const { return state_.ticketNumber; }
    bool ticketChosenByUser() const { return state_.ticketChosen; }

    // Changes. A number outside 1 to 49 makes the cell empty. Each emits changed() when it changed
    // something; none of them is a step on its own (see Step).
    void setNumber(int row, int position, int number);
    void setRow(int row, const Row& numbers);
    void setLocked(int row, bool locked);
    void setTicketNumber(const QString& number, bool chosenByUser = false);
    // Empties every unlocked row.
    void clearUnlocked();
    void setState(const State& state);

    // One step of the user: what changes while it lives becomes one entry of the undo history, named
    // `name`, when it ends (nothing when nothing changed). Steps inside a step belong to the outer one.
    // cancel() puts everything back as it was when the step began and records nothing.
    class Step {
    public:
        // `byUser`: the user's own act (a lock, the number dialog); while another step runs it is not part
        // of that step but an entry of its own (see above). Otherwise a step inside a step belongs to the
        // outer one.
        Step(TipSheetModel& model, const QString& name, bool byUser = false);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        void cancel();

    private:
        TipSheetModel& model_;
        bool outer_;
        bool own_ = false; // the user's act while another step runs
        QString ownName_;
        State ownBefore_; // the sheet when the user's act began
    };

    // The user locks or unlocks a row: no step of its own, except while a step runs (see Step).
    void setLockedByUser(int row, bool locked, const QString& stepName);
    // Whether a step is running (a calculation, an analysis).
    bool stepRunning() const { return stepDepth_ > 0; }

    // Typing into a cell: the changes of one cell follow one another into one step until the cell is
    // left (endTyping) or another step begins.
    void typeNumber(int row, int position, int number, const QString& stepName);
    void endTyping() { typingCell_ = -1; }
    // Changes that only tidy what a step left (sorting a row after typing into it) belong to the latest
    // step when nothing else happened since; otherwise they are no step at all.
    void tidyLatestStep(const std::function<void()>& tidy);

    bool canUndo() const { return index_ > 0; }
    bool canRedo() const { return index_ < int(steps_.size()); }
    QString undoName() const;
    QString redoName() const;
    void undo();
    void redo();
    void clearHistory();
    int historySize() const { return int(steps_.size()); }

signals:
    void changed();
    void historyChanged();

private:
    struct Entry {
        QString name;
        State before, after;
    };
    void apply(const State& from, const State& to);
    void record(const QString& name, const State& before);
    void push(const QString& name, const State& before, const State& after);
    void recordOwnAct(const QString& name, const State& before);
    // Whether the latest step is the typing into `cell` that ended in `state`.
    bool typingContinues(int cell, const State& state) const;
    // The latest step now ends in `after`; a step that no longer changes anything goes.
    void extendLatestStep(const State& after);
    void setLockedQuietly(int row, bool locked);

    State state_;
    std::vector<Entry> steps_;
    int index_ = 0; // steps before this index are done, the rest undone
    int stepDepth_ = 0;
    QString stepName_;
    State stepBefore_;
    bool stepCancelled_ = false;
    int typingCell_ = -1; // (row - 1) * 6 + position - 1 of the cell being typed into, or -1
};
