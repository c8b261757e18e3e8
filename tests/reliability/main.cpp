// The reliability tests on the null backend, and at the end the table of every kind of fault with
// what its runs left behind.
#include "save_harness.h"

#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Prints, once the last test has run, what the tests gathered in the shared lists Table() and
// RecoveryTable(). GoogleTest calls TearDown after all tests, which prints the recovery runs with
// a row of sums, then the save runs. An empty list prints nothing, so a filtered run shows only
// the tables its tests filled. Nothing here judges a result; the checks are in the tests.
class PrintTable : public ::testing::Environment {
  public:
    // The recovery table comes before the early return, so it still appears when only recovery
    // tests ran and Table() is empty.
    void TearDown() override {
        PrintRecoveryTable();
        if (Table().empty()) {
            return;
        }
        // These widths are repeated in the row format below; change both or the headings drift off
        // their columns.
        std::printf("\n%-44s %5s %5s %5s %6s %10s %8s %7s\n", "kind", "runs", "old", "new", "mixes",
                    "leftovers", "pending", "untold");
        for (const Row& row : Table()) {
            std::printf("%-44s %5d %5d %5d %6d %10d %8d %7d\n", row.kind.c_str(), row.runs,
                        row.oldGalaxy, row.newGalaxy, row.mixes, row.leftovers, row.pending,
                        row.untold);
        }
        std::printf("(rows marked \"in place\": the save over the old files of a folder that "
                    "takes no new ones, whose promise is weaker)\n");
    }

    static void PrintRecoveryTable() {
        if (RecoveryTable().empty()) {
            return;
        }
        std::printf("\n%-28s %-14s %5s %9s %7s %9s %6s %5s %7s\n", "interrupted save",
                    "recovery fault", "runs", "completed", "undone", "untouched", "mixed", "lost",
                    "untold");
        RecoveryRow total{"all", ""};
        for (const RecoveryRow& row : RecoveryTable()) {
            Print(row);
            total.runs += row.runs;
            total.completed += row.completed;
            total.undone += row.undone;
            total.untouched += row.untouched;
            total.mixed += row.mixed;
            total.lost += row.lost;
            total.untold += row.untold;
        }
        Print(total);
        std::printf("(each run twice: in the folder as the save left it, and in a cp -a copy of "
                    "it, whose inodes differ)\n");
    }

    static void Print(const RecoveryRow& row) {
        std::printf("%-28s %-14s %5d %9d %7d %9d %6d %5d %7d\n", row.state.c_str(),
                    row.fault.c_str(), row.runs, row.completed, row.undone, row.untouched,
                    row.mixed, row.lost, row.untold);
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Lives in main so that it outlasts every test: it is destroyed only after RUN_ALL_TESTS has
    // returned.
    platform::HeadlessServices services; // the memory of the tests' own loads
    ::testing::AddGlobalTestEnvironment(new PrintTable);
    return RUN_ALL_TESTS();
}
