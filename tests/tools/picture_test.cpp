// The pictures zenorama-galaxy writes replace the old ones whole.
#include "map_files/picture_file.h"
#include "tests/support/scratch_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class PictureFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(scratch.Path().empty()); }
    std::string Path(const char* name) const { return scratch.PathOf(name).string(); }
    static QByteArray Read(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    size_t Entries() const {
        return size_t(std::distance(fs::directory_iterator(scratch.Path()), {}));
    }
    ScratchDir scratch;
};

TEST_F(PictureFile, ReplacesTheOldPictureAndKeepsItsPermissions) {
    ASSERT_EQ(WritePicture(Path("map.png"), "old"), "");
    ASSERT_EQ(chmod(Path("map.png").c_str(), 0640), 0);
    ASSERT_EQ(WritePicture(Path("map.png"), "new picture"), "");
    EXPECT_EQ(Read(Path("map.png")), "new picture");
    struct stat info;
    ASSERT_EQ(stat(Path("map.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), 1u); // no temporary file left beside it
}

TEST_F(PictureFile, WritesThroughASymbolicLink) {
    ASSERT_EQ(WritePicture(Path("real.png"), "old"), "");
    fs::create_symlink(scratch.PathOf("real.png"), scratch.PathOf("link.png"));
    ASSERT_EQ(WritePicture(Path("link.png"), "new"), "");
    EXPECT_TRUE(fs::is_symlink(scratch.PathOf("link.png")));
    EXPECT_EQ(Read(Path("real.png")), "new");
}

// A picture that cannot take the old one's place leaves it as it was, and no temporary
// file behind: here the name is a folder with something in it.
TEST_F(PictureFile, AFailureLeavesWhatWasThere) {
    fs::create_directory(scratch.PathOf("map.png"));
    ASSERT_EQ(WritePicture(Path("map.png/inside"), "kept"), "");
    const std::string error = WritePicture(Path("map.png"), "new");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(Path("map.png/inside")), "kept");
    EXPECT_EQ(Entries(), 1u);
    EXPECT_EQ(WritePicture(Path("no-such-folder/map.png"), "new"), "No such file or directory");
}

} // namespace
