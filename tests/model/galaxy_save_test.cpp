#include "galaxy_files_fixture.h"
#include "tests/support/interrupted_save.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

TEST_F(SafeSaveTest, SaveReplacesAllFourAndKeepsTheirPermissions) {
    chmod(PathOf("XYPLAN.DAT").c_str(), 0640);
    chmod(PathOf("SHIP.HST").c_str(), 0604);
    ASSERT_EQ(Save(), 0);
    EXPECT_NE(ReadBytes("PLANET.NM"), original_.names);
    EXPECT_NE(ReadBytes("XYPLAN.DAT"), original_.coords);
    struct stat st;
    ASSERT_EQ(stat(PathOf("XYPLAN.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_EQ(stat(PathOf("SHIP.HST").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_TRUE(Strays().empty());
}

TEST_F(SafeSaveTest, NewFilesGetTheUsualPermissions) {
    for (const char* name : kFiles) {
        std::filesystem::remove(PathOf(name));
    }
    const mode_t mask = umask(022);
    ASSERT_EQ(Save(), 0);
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat(PathOf("RACE.NM").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(SafeSaveTest, DirectoryWhereAFileShouldBeFailsAndChangesNothing) {
    std::filesystem::remove(PathOf("RACE.NM"));
    std::filesystem::create_directory(PathOf("RACE.NM"));

    EXPECT_EQ(Save(), 1);
    EXPECT_STREQ(GetGalaxyFileError(), "RACE.NM: Is a directory");
    ExpectOriginalsUntouched();
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("RACE.NM")));
    EXPECT_TRUE(Strays().empty());
}

// A folder that takes no new files, with files the user may write: the save goes over
// the old files in place, once all four images are made, and says so.
TEST_F(SafeSaveTest, ReadOnlyFolderWithWritableFilesIsSavedInPlaceAndSaysSo) {
    chmod(Dir().c_str(), 0555);
    const SaveResult saved = SaveAsUser(false);
    EXPECT_EQ(saved.result, 0) << saved.error;
    EXPECT_NE(saved.notice.find("The folder " + Dir() + " does not take new files"),
              std::string::npos)
        << saved.notice;
    EXPECT_NE(saved.notice.find("saved in place"), std::string::npos) << saved.notice;
    EXPECT_NE(ReadBytes("PLANET.NM"), original_.names);
    EXPECT_EQ(ReadBytes("RACE.NM"), original_.races); // unchanged tables, the same bytes
    std::strcpy(Planet(0).szPlanetName, "Other");
    ASSERT_EQ(Load(), 0);
    EXPECT_STREQ(Planet(0).szPlanetName, "Changed");
    EXPECT_TRUE(Strays().empty());
}

TEST_F(SafeSaveTest, ReadOnlyFolderWithAMissingFileNamesTheFolder) {
    std::filesystem::remove(PathOf("SHIP.HST"));
    chmod(Dir().c_str(), 0555);
    const SaveResult saved = SaveAsUser(false);
    EXPECT_EQ(saved.result, 1);
    EXPECT_EQ(saved.error,
              "SHIP.HST: the folder " + Dir() + " does not take new files (Permission denied)");
    ExpectOriginalsUntouched();
    EXPECT_FALSE(std::filesystem::exists(PathOf("SHIP.HST")));
    EXPECT_TRUE(Strays().empty());
}

TEST_F(SafeSaveTest, ReadOnlyFileIsNotReplaced) {
    chmod(Dir().c_str(), 0777);
    chmod(PathOf("XYPLAN.DAT").c_str(), 0444);
    const SaveResult saved = SaveAsUser(true);
    EXPECT_EQ(saved.result, 1);
    EXPECT_EQ(saved.error, "XYPLAN.DAT: Permission denied");
    ExpectOriginalsUntouched();
    EXPECT_TRUE(Strays().empty());
}

// A galaxy file that is a symbolic link (or a chain of them) stays one: the saved file
// is the one it points at.
TEST_F(SafeSaveTest, SymbolicLinksKeepPointingAtTheSavedFiles) {
    namespace fs = std::filesystem;
    fs::create_directory(PathOf("shared"));
    fs::rename(PathOf("PLANET.NM"), PathOf("shared/names.dat"));
    fs::create_symlink("shared/names.dat", PathOf("PLANET.NM"));
    fs::rename(PathOf("XYPLAN.DAT"), PathOf("shared/coords.dat"));
    fs::create_symlink("shared/coords.dat", PathOf("coords-link"));
    fs::create_symlink("coords-link", PathOf("XYPLAN.DAT"));

    ASSERT_EQ(Save(), 0) << GetGalaxyFileError();

    EXPECT_EQ(fs::read_symlink(PathOf("PLANET.NM")), "shared/names.dat");
    EXPECT_EQ(fs::read_symlink(PathOf("XYPLAN.DAT")), "coords-link");
    EXPECT_NE(ReadBytes("shared/names.dat"), original_.names);
    EXPECT_NE(ReadBytes("shared/coords.dat"), original_.coords);
    std::vector<std::string> shared;
    for (const auto& entry : fs::directory_iterator(PathOf("shared"))) {
        shared.push_back(entry.path().filename().string());
    }
    std::sort(shared.begin(), shared.end());
    EXPECT_EQ(shared, (std::vector<std::string>{"coords.dat", "names.dat"}));
    auto strays = Strays("shared");
    std::erase(strays, "coords-link");
    EXPECT_TRUE(strays.empty());
    std::strcpy(Planet(0).szPlanetName, "Other");
    ASSERT_EQ(Load(), 0);
    EXPECT_STREQ(Planet(0).szPlanetName, "Changed");
}

TEST_F(SafeSaveTest, OwnerGroupAndModeAreKept) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may give a file to another user";
    }
    ASSERT_EQ(chown(PathOf("RACE.NM").c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(PathOf("RACE.NM").c_str(), 0640), 0);
    ASSERT_EQ(chown(PathOf("SHIP.HST").c_str(), 0, 65534), 0);
    std::strcpy(szRaceNames[0][RACE_LONG], "Renamed race");
    ASSERT_EQ(Save(), 0) << GetGalaxyFileError();
    struct stat st;
    ASSERT_EQ(stat(PathOf("RACE.NM").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(ReadBytes("RACE.NM"), original_.races);
    ASSERT_EQ(stat(PathOf("SHIP.HST").c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, 65534u);
}

// A saver who may write a file but not give a new one its owner: the save is made, and
// the user is told.
TEST_F(SafeSaveTest, OwnerThatCannotBeKeptIsTold) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs a file of another user that this one may write";
    }
    for (const char* name : kFiles) {
        ASSERT_EQ(chmod(PathOf(name).c_str(), 0666), 0); // root's, writable for all
    }
    std::strcpy(szRaceNames[0][RACE_LONG], "Renamed race");
    const SaveResult saved = SaveAsUser(true, false);
    ASSERT_EQ(saved.result, 0) << saved.error;
    EXPECT_NE(saved.notice.find("RACE.NM could not keep its owner and group (user 0, group 0): "
                                "the saved file is yours."),
              std::string::npos)
        << saved.notice;
    struct stat st;
    ASSERT_EQ(stat(PathOf("RACE.NM").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_NE(ReadBytes("RACE.NM"), original_.races);
}

// An access control list on a galaxy file: its entries, as the file system keeps them.
Bytes AccessList(uint32_t extraUser) {
    // Version 2, then (tag, permissions, id) per entry: owner rw, the extra user r,
    // owning group r, mask r, others nothing.
    Bytes acl = {2, 0, 0, 0};
    const uint16_t entries[][2] = {{0x01, 6}, {0x02, 4}, {0x04, 4}, {0x10, 4}, {0x20, 0}};
    for (const auto& entry : entries) {
        const uint32_t id = entry[0] == 0x02 ? extraUser : 0xFFFFFFFF;
        for (int b = 0; b < 2; ++b)
            acl.push_back(uint8_t(entry[0] >> (8 * b)));
        for (int b = 0; b < 2; ++b)
            acl.push_back(uint8_t(entry[1] >> (8 * b)));
        for (int b = 0; b < 4; ++b)
            acl.push_back(uint8_t(id >> (8 * b)));
    }
    return acl;
}

TEST_F(SafeSaveTest, AccessControlListIsKept) {
    const Bytes acl = AccessList(65534);
    if (setxattr(PathOf("XYPLAN.DAT").c_str(), "system.posix_acl_access", acl.data(), acl.size(),
                 0) != 0) {
        GTEST_SKIP() << "this file system keeps no access control lists: " << std::strerror(errno);
    }
    ASSERT_EQ(Save(), 0) << GetGalaxyFileError();
    Bytes kept(64);
    const ssize_t size =
        getxattr(PathOf("XYPLAN.DAT").c_str(), "system.posix_acl_access", kept.data(), kept.size());
    ASSERT_GT(size, 0) << std::strerror(errno);
    kept.resize(size_t(size));
    EXPECT_EQ(kept, acl);
    EXPECT_NE(ReadBytes("XYPLAN.DAT"), original_.coords);
}

// The save replaces a file with more than one name by a new one, whole or not at all,
// and tells the user that the other names keep the former contents.
TEST_F(SafeSaveTest, HardLinkedFileIsReplacedAndTheUserTold) {
    std::filesystem::create_hard_link(PathOf("PLANET.NM"), PathOf("names-elsewhere"));
    ASSERT_EQ(Save(), 0) << GetGalaxyFileError();
    EXPECT_NE(std::string(GetGalaxyFileNotice()).find("PLANET.NM had other hard links"),
              std::string::npos)
        << GetGalaxyFileNotice();
    EXPECT_NE(ReadBytes("PLANET.NM"), original_.names);
    EXPECT_EQ(ReadBytes("names-elsewhere"), original_.names);
    EXPECT_EQ(Strays("names-elsewhere"), std::vector<std::string>{});
}

TEST_F(SafeSaveTest, SecondSaverIsToldWhileAnotherSaves) {
    const int fd = open(Dir().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0); // as a save of another program holds it
    EXPECT_EQ(Save(), 1);
    EXPECT_STREQ(GetGalaxyFileError(), "the galaxy: another program is saving it now");
    EXPECT_TRUE(GalaxyFilesUnchanged());
    ExpectOriginalsUntouched();
    close(fd);
    EXPECT_EQ(Save(), 0) << GetGalaxyFileError();
}

// What an interrupted save of ours leaves is removed by the next load or save; files
// that only look alike are the user's and stay, also a small .NAME.XXXXXX that a
// mkstemp could have made.
TEST_F(SafeSaveTest, LeftoversOfAnInterruptedSaveAreRemovedAndOnlyThose) {
    const char* const ours[] = {".PLANET.NM.zenorama-new.a1B2c3", ".XYPLAN.DAT.zenorama-new.Q1w2E3",
                                ".RACE.NM.zenorama-old.Zz9Yy8", ".zenorama-save.Kk1Jj2"};
    const char* const theirs[] = {".PLANET.NM.backup", ".PLANET.NM.a1B2c",  "PLANET.NM.a1B2c3",
                                  ".SHIP.HST.abc-de",  ".planet.nm.a1B2c3", ".RACE.NM.Old123",
                                  ".PLANET.NM.a1B2c3", ".XYPLAN.DAT.Q1w2E3"};
    for (const char* name : ours) {
        WriteBytes(name, Bytes(100, 'x'));
    }
    for (const char* name : theirs) {
        WriteBytes(name, Bytes(name[1] == 'X' ? 10 : 700, 'y'));
    }
    std::filesystem::create_directory(PathOf(".SHIP.HST.Ab12Cd")); // not a file of ours
    std::vector<std::string> kept(std::begin(theirs), std::end(theirs));
    kept.push_back(".SHIP.HST.Ab12Cd");
    std::sort(kept.begin(), kept.end());

    ASSERT_EQ(Load(), 0) << GetGalaxyFileError();
    EXPECT_EQ(std::string(GetGalaxyFileNotice()),
              "Removed 4 files that an interrupted save of the galaxy in " + Dir() +
                  " left behind.");
    auto strays = Strays();
    std::sort(strays.begin(), strays.end());
    EXPECT_EQ(strays, kept);

    WriteBytes(ours[1], Bytes(100, 'x'));
    ASSERT_EQ(Save(), 0) << GetGalaxyFileError();
    strays = Strays();
    std::sort(strays.begin(), strays.end());
    EXPECT_EQ(strays, kept);
}

// ---- Interrupted saves ----------------------------------------------------------------

// The four files as a save that stopped after `renamed` of its renames left them: the
// new files beside the old ones, links to the old ones, and the journal in the state
// given.
class InterruptedSaveTest : public SafeSaveTest {
  protected:
    void Interrupt(int renamed, const char* state) {
        ASSERT_TRUE(LeaveInterruptedSave(Dir(), renamed, state, newImages_));
        std::strcpy(Planet(0).szPlanetName, "In memory");
    }

    void ExpectNewFiles() {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ReadBytes(kFiles[i]), newImages_[i]) << kFiles[i];
        }
    }

    // Every name in the folder with its bytes.
    std::map<std::string, Bytes> Folder() {
        std::map<std::string, Bytes> files;
        for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
            const std::string name = entry.path().filename().string();
            files[name] = ReadBytes(name.c_str());
        }
        return files;
    }

    // The folder holds the original galaxy alone, and the tables hold the galaxy to save.
    void StartAgain() {
        std::filesystem::remove_all(Dir());
        std::filesystem::create_directory(Dir());
        WriteGalaxy(original_);
        ASSERT_EQ(Load(), 0) << GetGalaxyFileError();
        std::strcpy(Planet(0).szPlanetName, "Changed");
        Planet(0).xCoord ^= 0x5555;
    }

    Bytes newImages_[4];
};

TEST_F(InterruptedSaveTest, CommitIsCompletedByTheNextLoad) {
    for (int renamed : {0, 2, 4}) {
        SCOPED_TRACE(renamed);
        WriteGalaxy(original_);
        Interrupt(renamed, "commit");
        ASSERT_EQ(Load(), 0) << GetGalaxyFileError();
        EXPECT_EQ(std::string(GetGalaxyFileNotice()),
                  "An interrupted save of the galaxy in " + Dir() +
                      " was completed: the galaxy files are the ones it saved.");
        EXPECT_STREQ(Planet(0).szPlanetName, "Changed");
        ExpectNewFiles();
        EXPECT_TRUE(Strays().empty());
        std::strcpy(Planet(0).szPlanetName, "Changed");
    }
}

TEST_F(InterruptedSaveTest, UndoIsFinishedByTheNextSave) {
    WriteGalaxy(original_);
    Interrupt(2, "undo");
    std::strcpy(Planet(0).szPlanetName, "Saved now");
    ASSERT_EQ(Save(), 0) << GetGalaxyFileError();
    EXPECT_EQ(std::string(GetGalaxyFileNotice()),
              "An interrupted save of the galaxy in " + Dir() +
                  " was undone: the galaxy files are as they were before it.");
    ASSERT_EQ(Load(), 0);
    EXPECT_STREQ(Planet(0).szPlanetName, "Saved now");
    EXPECT_TRUE(Strays().empty());
}

TEST_F(InterruptedSaveTest, UndoIsFinishedByTheNextLoad) {
    WriteGalaxy(original_);
    Interrupt(3, "undo");
    ASSERT_EQ(Load(), 0) << GetGalaxyFileError();
    EXPECT_NE(std::string(GetGalaxyFileNotice()).find("was undone"), std::string::npos);
    ExpectOriginalsUntouched();
    for (const char* name : kFiles) {
        EXPECT_TRUE(std::filesystem::is_regular_file(PathOf(name))) << name;
    }
    EXPECT_TRUE(Strays().empty());
}

// Reading only: nothing on disk changes, and the galaxy is read as the next load will
// leave it.
TEST_F(InterruptedSaveTest, ReadOnlyLoadShowsTheGalaxyAsRecoveryWillLeaveItAndWritesNothing) {
    struct Case {
        int renamed;
        const char* state;
        const char* planet; // planet 1's name as read
        const char* will;
    };
    for (const Case& c :
         {Case{1, "commit", "Changed", "completed"}, Case{3, "undo", nullptr, "undone"}}) {
        SCOPED_TRACE(c.state);
        WriteGalaxy(original_);
        Interrupt(c.renamed, c.state);
        const auto before = Folder();
        ASSERT_EQ(InspectPlanetsIn(Dir().c_str(), hPlanets), 0) << GetGalaxyFileError();
        EXPECT_EQ(Folder(), before);
        EXPECT_EQ(GetPendingSave(),
                  std::string(c.will) == "completed" ? SAVE_PENDING_COMPLETE : SAVE_PENDING_UNDO);
        EXPECT_EQ(std::string(GetGalaxyFileNotice()),
                  "An interrupted save of the galaxy in " + Dir() +
                      " is pending: the next load or save will " +
                      (std::string(c.will) == "completed" ? "complete" : "undo") +
                      " it, and the galaxy is shown as that will leave it.");
        if (c.planet) {
            EXPECT_STREQ(Planet(0).szPlanetName, c.planet);
        } else {
            EXPECT_EQ(std::string(Planet(0).szPlanetName),
                      std::string(original_.names.begin(), original_.names.begin() + 20)
                          .substr(0, std::strlen(Planet(0).szPlanetName)));
            EXPECT_STRNE(Planet(0).szPlanetName, "Changed");
        }
        ASSERT_EQ(Load(), 0);
        EXPECT_NE(std::string(GetGalaxyFileNotice()).find(c.will), std::string::npos);
        EXPECT_EQ(GetPendingSave(), SAVE_NOT_PENDING);
        std::strcpy(Planet(0).szPlanetName, "Changed");
    }
}

// A journal the recovery cannot act on: one it cannot read, and one of an earlier version,
// which told the new files by their inodes only.
TEST_F(InterruptedSaveTest, JournalItCannotActOnStopsTheLoadAndChangesNothing) {
    const std::string keep =
        "nothing was changed: keep the galaxy files in " + Dir() +
        " and every file beside them whose name begins with .zenorama-save or with "
        ".PLANET.NM.zenorama- (and so for the other files): together they hold the galaxy "
        "from before the save and the one it saved. Move .zenorama-save away to use the "
        "galaxy as it is";
    struct Case {
        std::string journal, why;
    };
    const Case cases[] = {
        {"nonsense\n", ""},
        {"zenorama interrupted save 1\ncommit\n", // then the lines of the files, by inode
         " (it was written by an earlier version of the program, which cannot tell by their "
         "bytes which files it saved)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.journal);
        WriteGalaxy(original_);
        Interrupt(2, "commit");
        std::string journal = c.journal;
        for (const char* name : kFiles) {
            journal += std::string(name) + " ." + name + ".zenorama-new.Test0a ." + name +
                       ".zenorama-old.Test0a 2049:1234\n";
        }
        WriteBytes(".zenorama-save", Bytes(journal.begin(), journal.end()));
        const auto before = Folder();
        EXPECT_EQ(Load(), 1);
        EXPECT_EQ(std::string(GetGalaxyFileError()), "the galaxy: an interrupted save left " +
                                                         Dir() +
                                                         "/.zenorama-save, which cannot "
                                                         "be acted on" +
                                                         c.why + "; " + keep);
        EXPECT_EQ(Save(), 1);
        EXPECT_EQ(Folder(), before);
        std::filesystem::remove(PathOf(".zenorama-save"));
        ASSERT_EQ(Load(), 0) << GetGalaxyFileError(); // the leftovers go; two files stay new
        std::strcpy(Planet(0).szPlanetName, "Changed");
    }
}

// The folder copied (new inodes, hard links become files of their own) at every point of
// the renames: the copy recovers to the whole new galaxy, or the whole old one.
TEST_F(InterruptedSaveTest, CopiedFolderRecoversWhole) {
    for (const char* state : {"commit", "undo"}) {
        for (int renamed = 0; renamed <= 4; ++renamed) {
            SCOPED_TRACE(std::string(state) + ", renamed " + std::to_string(renamed));
            WriteGalaxy(original_);
            Interrupt(renamed, state);
            const std::filesystem::path copy = Dir() + "-copy";
            std::filesystem::remove_all(copy);
            std::filesystem::copy(Dir(), copy);
            ASSERT_EQ(ReadPlanetsIn(copy.c_str(), hPlanets), 0) << GetGalaxyFileError();
            const Bytes* originals[] = {&original_.names, &original_.coords, &original_.races,
                                        &original_.ships};
            for (int i = 0; i < 4; ++i) {
                std::ifstream in(copy / kFiles[i], std::ios::binary);
                const Bytes bytes(std::istreambuf_iterator<char>(in), {});
                EXPECT_EQ(bytes, std::string(state) == "commit" ? newImages_[i] : *originals[i])
                    << kFiles[i];
            }
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(copy), {}), 4);
            std::filesystem::remove_all(copy);
            StartAgain();
        }
    }
}

// A file that holds neither what it held before the save nor what the save wrote (the
// user changed it, or it is damaged): nothing is guessed, nothing changes, and the
// error names the file and the files to keep.
TEST_F(InterruptedSaveTest, FileOfUnknownBytesStopsTheRecoveryAndChangesNothing) {
    for (int renamed : {1, 3}) {
        for (int odd : {0, 3}) {
            SCOPED_TRACE("renamed " + std::to_string(renamed) + ", odd " + kFiles[odd]);
            WriteGalaxy(original_);
            Interrupt(renamed, "commit");
            WriteBytes(kFiles[odd], Bytes(100, 'z'));
            const auto before = Folder();
            EXPECT_EQ(Load(), 1);
            const std::string error = GetGalaxyFileError();
            EXPECT_EQ(error.rfind(std::string(kFiles[odd]) +
                                      ": an interrupted save cannot be recovered: " + Dir() + "/" +
                                      kFiles[odd] +
                                      " holds neither its bytes from before the save nor the "
                                      "saved ones; nothing was changed: keep PLANET.NM, ",
                                  0),
                      0u)
                << error;
            EXPECT_NE(error.find(".SHIP.HST.zenorama-old.Test0d, .zenorama-save in " + Dir()),
                      std::string::npos)
                << error;
            EXPECT_EQ(Folder(), before);
            StartAgain();
        }
    }
}

// ---- What is not a regular file ------------------------------------------------------

TEST_F(GalaxyFilesTest, FifoOrLinkLoopInPlaceOfAFileIsRefusedWithoutWaiting) {
    struct Case {
        const char* name;
        bool fifo; // else a link to itself
        const char* reason;
    };
    const Case cases[] = {
        {"PLANET.NM", true, "Is a FIFO, not a regular file"},
        {"SHIP.HST", true, "Is a FIFO, not a regular file"},
        {"RACE.NM", false, "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteGalaxy(GalaxyImages{});
        std::filesystem::remove(PathOf(c.name));
        if (c.fifo) {
            ASSERT_EQ(mkfifo(PathOf(c.name).c_str(), 0644), 0);
        } else {
            std::filesystem::create_symlink(c.name, PathOf(c.name));
        }
        alarm(20); // a read or write that waits for a writer or reader ends the tests
        const std::string expected = std::string(c.name) + ": " + c.reason;
        EXPECT_EQ(Load(), 1);
        EXPECT_EQ(GetGalaxyFileError(), expected);
        EXPECT_EQ(InspectPlanetsIn(Dir().c_str(), hPlanets), 1);
        EXPECT_EQ(GetGalaxyFileError(), expected);
        EXPECT_EQ(Save(), 1);
        EXPECT_EQ(GetGalaxyFileError(), expected);
        alarm(0);
        std::filesystem::remove(PathOf(c.name));
    }
}

} // namespace
