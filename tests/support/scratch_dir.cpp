/*
 * Makes the folder in the constructor and removes it in the destructor; an empty path_ marks a
 * failed creation.
 */
#include "tests/support/scratch_dir.h"

#include <string>
#include <system_error>

#include <unistd.h>

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zenorama-XXXXXX").string();
    // mkdtemp replaces the X's in pattern itself, so on success pattern is the folder's real path.
    if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

ScratchDir::~ScratchDir() {
    if (path_.empty()) {
        return;
    }
    // Without the owner's permissions remove_all could not list or empty the folder. Errors are
    // dropped because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}
