// The program's own profile file: values that outlive the run, in the user's
// configuration folder, a damaged file read as far as it makes sense.
#include "platform/winbase.h"

#include "services_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Tests the profile calls by writing and reading one INI file on disk. SetUp points
// XDG_CONFIG_HOME at a folder named after the process, so the relative kFile resolves beneath it,
// and TearDown puts the variable back. A test stores values through WritePrivateProfileString or
// plants raw text with WriteFileText, then checks them through the profile calls or the raw bytes.
// The variable has to be set before a test's first profile call, or the user's real folder would
// be used.
constexpr const char* kFile = "zenorama-test/settings.ini";

class PrivateProfile : public CoreTest {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time apart. The folder is only
        // cleared here, not made, so a test starts with neither folder nor file.
        dir_ = fs::temp_directory_path() / ("profile-test-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Copied before setenv below, which may invalidate the pointer getenv gave. hadOld_ tells
        // an unset variable from an empty one, as old_ is "" for both.
        old_ = old ? old : "";
        hadOld_ = old != nullptr;
        setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (hadOld_) {
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        fs::remove_all(dir_);
    }
    // The default "-" is a value no test stores, so getting it back means the key was not found.
    std::string Get(const char* section, const char* key, const char* def = "-") {
        char buffer[64];
        GetPrivateProfileString(section, key, def, buffer, sizeof buffer, kFile);
        return buffer;
    }
    std::string FileText() {
        std::ifstream in(dir_ / kFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Bypasses the profile calls, so a test can plant text they would not write themselves. The
    // binary mode keeps \r and odd bytes as given.
    void WriteFileText(const std::string& text) {
        fs::create_directories((dir_ / kFile).parent_path());
        std::ofstream(dir_ / kFile, std::ios::binary) << text;
    }
    fs::path dir_;
    std::string old_;
    bool hadOld_ = false;
};

TEST_F(PrivateProfile, MissingFileGivesTheDefaults) {
    EXPECT_EQ(Get("Window", "Width", "800"), "800");
    // The result is unsigned, so a default of -5 comes back as the UINT it converts to.
    EXPECT_EQ(GetPrivateProfileInt("Window", "Width", -5, kFile), UINT(int16_t(-5)));
}

TEST_F(PrivateProfile, ValuesOutliveTheRunInTheConfigurationFolder) {
    ASSERT_TRUE(WritePrivateProfileString("Window", "Width", "1024", kFile));
    ASSERT_TRUE(WritePrivateProfileString("Window", "Height", "700", kFile));
    ASSERT_TRUE(WritePrivateProfileString("Options", "Grid", "0", kFile));
    // Writing Width a second time replaces it where it stands: it stays ahead of Height, and no
    // second line appears.
    ASSERT_TRUE(WritePrivateProfileString("Window", "Width", "1100", kFile));
    EXPECT_EQ(FileText(), "[Window]\nWidth=1100\nHeight=700\n\n[Options]\nGrid=0\n");
    EXPECT_EQ(Get("WINDOW", "width"), "1100");
    EXPECT_EQ(GetPrivateProfileInt("options", "GRID", 1, kFile), 0u);
    // No temporary file is left beside it.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(dir_ / "zenorama-test"), fs::directory_iterator()), 1);
}

TEST_F(PrivateProfile, NullValueRemovesTheKeyAndNullKeyTheSection) {
    WritePrivateProfileString("Recent", "1", "/srv/galaxy-a", kFile);
    WritePrivateProfileString("Recent", "2", "/srv/galaxy-b", kFile);
    WritePrivateProfileString("Zoom", "Level", "12", kFile);
    WritePrivateProfileString("Recent", "1", nullptr, kFile);
    EXPECT_EQ(Get("Recent", "1"), "-");
    EXPECT_EQ(Get("Recent", "2"), "/srv/galaxy-b");
    // A null key drops the whole section, here the remaining key 2, while Zoom beside it keeps its
    // value.
    WritePrivateProfileString("Recent", nullptr, nullptr, kFile);
    EXPECT_EQ(Get("Recent", "2"), "-");
    EXPECT_EQ(Get("Zoom", "Level"), "12");
}

TEST_F(PrivateProfile, DamagedFileKeepsWhatItCanAndLosesNoLineOnWrite) {
    // "[Window" lacks its bracket, so the Width=abc below it belongs to no section that can be
    // read. The 640 under the whole header is found, without the blanks around it or the \r.
    WriteFileText("garbage before any section\n[Window\nWidth=abc\n[Window]\n  Width = 640 \r\n"
                  "\x01\x02\xff\n; a comment\n[Options]\nGrid=0\n");
    EXPECT_EQ(Get("Window", "Width"), "640");
    EXPECT_EQ(GetPrivateProfileInt("Options", "Grid", 1, kFile), 0u);
    // A number that is no number reads as 0, as the system reads it.
    WritePrivateProfileString("Window", "Height", "tall", kFile);
    EXPECT_EQ(GetPrivateProfileInt("Window", "Height", 480, kFile), 0u);
    const std::string text = FileText();
    EXPECT_NE(text.find("; a comment"), std::string::npos);
    EXPECT_NE(text.find("garbage before any section"), std::string::npos);
    // The new key joins its section, whose first broken header does not count.
    const size_t window = text.find("[Window]\n");
    const size_t height = text.find("Height=tall\n");
    EXPECT_LT(window, height) << text;
    EXPECT_LT(height, text.find("[Options]")) << text;
}

TEST_F(PrivateProfile, LongValueIsCutToTheBuffer) {
    WritePrivateProfileString("Recent", "1", "abcdefghij", kFile);
    char buffer[8];
    // Eight bytes hold seven characters and the terminator, and the count returned leaves the
    // terminator out.
    EXPECT_EQ(GetPrivateProfileString("Recent", "1", "", buffer, sizeof buffer, kFile), 7);
    EXPECT_STREQ(buffer, "abcdefg");
}

TEST_F(PrivateProfile, UnwritableFolderIsAFailure) {
    // Writing an empty file first makes dir_ itself, without which the plain file that takes the
    // folder's name below could not be created.
    WriteFileText("");
    fs::remove_all(dir_ / "zenorama-test");
    std::ofstream(dir_ / "zenorama-test") << "a file where the folder should be";
    EXPECT_FALSE(WritePrivateProfileString("Window", "Width", "1", kFile));
}

} // namespace
