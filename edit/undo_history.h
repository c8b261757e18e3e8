// A bounded history of editing steps over whole states: each step keeps the state before
// it and the name it is undone by ("Move planet"). Undo and Redo walk it; the state the
// last save (or the load) left is remembered so that walking back to it can say the
// edits are all gone again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

template <class State> class UndoHistory {
  public:
    explicit UndoHistory(size_t limit) : limit_(limit) {}

    // A fresh history on state, which counts as saved: the load.
    void Reset(State state) {
        undo_.clear();
        redo_.clear();
        current_ = std::move(state);
        serial_ = ++lastSerial_;
        savedSerial_ = serial_;
    }

    const State& Current() const { return current_; }

    // Makes after current through a step called name that undo takes back to before.
    // Whatever could be redone is gone; beyond the limit the oldest step is dropped.
    void Record(std::string name, State before, State after) {
        redo_.clear();
        undo_.push_back({std::move(name), std::move(before), serial_});
        if (undo_.size() > limit_) {
            undo_.pop_front();
        }
        current_ = std::move(after);
        serial_ = ++lastSerial_;
    }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The step Undo (Redo) would take back (make again); "" when there is none.
    const std::string& UndoName() const { return undo_.empty() ? none_ : undo_.back().name; }
    const std::string& RedoName() const { return redo_.empty() ? none_ : redo_.back().name; }

    // The state before the last step, which becomes current; the step can be redone.
    const State& Undo() { return Step(undo_, redo_); }
    // The state after the step last undone, which becomes current again.
    const State& Redo() { return Step(redo_, undo_); }

    // The current state is what the files now hold. The steps stay.
    void MarkSaved() { savedSerial_ = serial_; }
    // Whether the current state is the one last saved or loaded, reached by any walk.
    bool AtSaved() const { return serial_ == savedSerial_; }

    size_t UndoCount() const { return undo_.size(); }
    size_t RedoCount() const { return redo_.size(); }

  private:
    struct Entry {
        std::string name;
        State state;
        uint64_t serial; // which state this is, for AtSaved
    };

    const State& Step(std::deque<Entry>& from, std::deque<Entry>& to) {
        if (from.empty()) {
            return current_;
        }
        Entry taken = std::move(from.back());
        from.pop_back();
        to.push_back({taken.name, std::move(current_), serial_});
        current_ = std::move(taken.state);
        serial_ = taken.serial;
        return current_;
    }

    size_t limit_;
    std::deque<Entry> undo_;
    std::deque<Entry> redo_;
    State current_{};
    uint64_t serial_ = 0;
    uint64_t savedSerial_ = 0;
    uint64_t lastSerial_ = 0;
    const std::string none_;
};
