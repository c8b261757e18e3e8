// The undo history on plain values: steps, walking back and forth, the limit and the
// saved state.
#include "edit/undo_history.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using History = UndoHistory<std::string>;

// A history at "a" through steps to "b" and "c".
History ThreeStates(size_t limit = 10) {
    History history(limit);
    history.Reset("a");
    history.Record("to b", "a", "b");
    history.Record("to c", "b", "c");
    return history;
}

TEST(UndoHistory, UndoAndRedoWalkTheStepsAndNameThem) {
    History history = ThreeStates();
    EXPECT_EQ(history.UndoName(), "to c");
    EXPECT_EQ(history.RedoName(), "");
    EXPECT_FALSE(history.CanRedo());

    EXPECT_EQ(history.Undo(), "b");
    EXPECT_EQ(history.UndoName(), "to b");
    EXPECT_EQ(history.RedoName(), "to c");
    EXPECT_EQ(history.Undo(), "a");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.UndoName(), "");
    // Nothing left: the state stays.
    EXPECT_EQ(history.Undo(), "a");

    EXPECT_EQ(history.Redo(), "b");
    EXPECT_EQ(history.Redo(), "c");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Current(), "c");
    EXPECT_EQ(history.UndoCount(), 2u);
}

TEST(UndoHistory, ANewStepAfterUndoDropsWhatCouldBeRedone) {
    History history = ThreeStates();
    history.Undo();
    history.Record("to d", "b", "d");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "to d");
    EXPECT_EQ(history.Undo(), "b");
    EXPECT_EQ(history.RedoName(), "to d");
    EXPECT_EQ(history.Undo(), "a");
}

// Undo gives the state the step recorded as before, which may say more than the current
// state did (the current planet before the operation).
TEST(UndoHistory, UndoGivesTheStateRecordedBeforeTheStep) {
    History history(10);
    history.Reset("a");
    history.Record("edit", "a, planet 7 current", "b");
    EXPECT_EQ(history.Undo(), "a, planet 7 current");
    EXPECT_EQ(history.Redo(), "b");
}

TEST(UndoHistory, TheOldestStepGoesBeyondTheLimit) {
    History history(3);
    history.Reset("0");
    for (int i = 1; i <= 5; ++i) {
        history.Record("to " + std::to_string(i), std::to_string(i - 1), std::to_string(i));
    }
    EXPECT_EQ(history.UndoCount(), 3u);
    EXPECT_EQ(history.Undo(), "4");
    EXPECT_EQ(history.Undo(), "3");
    EXPECT_EQ(history.Undo(), "2");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.RedoCount(), 3u);
}

TEST(UndoHistory, TwoHundredFiftySixStepsOfAGalaxySizedStateAreKept) {
    UndoHistory<std::vector<uint8_t>> history(256);
    history.Reset(std::vector<uint8_t>(70000, 0));
    for (int i = 1; i <= 300; ++i) {
        history.Record("step", std::vector<uint8_t>(70000, static_cast<uint8_t>(i - 1)),
                       std::vector<uint8_t>(70000, static_cast<uint8_t>(i)));
    }
    EXPECT_EQ(history.UndoCount(), 256u);
    for (int i = 0; i < 256; ++i) {
        history.Undo();
    }
    EXPECT_EQ(history.Current().front(), static_cast<uint8_t>(300 - 256));
}

TEST(UndoHistory, TheSavedStateIsKnownWhicheverWayItIsReached) {
    struct Case {
        const char* what;
        int undos, redos;
        bool atSaved;
    };
    // Saved at "b" (one step after the load).
    const Case cases[] = {
        {"as saved", 0, 0, true},
        {"one back", 1, 0, false},
        {"back and forth", 1, 1, true},
        {"back past it", 2, 0, false},
        {"back past it and forth to it", 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        History history = ThreeStates();
        history.Undo();
        history.MarkSaved();
        history.Redo();
        history.Undo(); // at "b", saved
        for (int i = 0; i < c.undos; ++i) {
            history.Undo();
        }
        for (int i = 0; i < c.redos; ++i) {
            history.Redo();
        }
        EXPECT_EQ(history.AtSaved(), c.atSaved);
    }
}

TEST(UndoHistory, ResetIsTheSavedStateWithNothingToWalk) {
    History history = ThreeStates();
    EXPECT_FALSE(history.AtSaved());
    history.Reset("z");
    EXPECT_TRUE(history.AtSaved());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    // A step that goes back to the same contents is still a new state: not the saved one.
    history.Record("edit", "z", "y");
    history.Record("edit back", "y", "z");
    EXPECT_FALSE(history.AtSaved());
    history.Undo();
    history.Undo();
    EXPECT_TRUE(history.AtSaved());
}

} // namespace
