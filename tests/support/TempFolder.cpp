/*
 * Creates a uniquely named folder on construction and deletes its tree on destruction.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <string>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bingo-test-XXXXXX").string();
    // mkdtemp fills in the X's in place; if it fails, path_ stays empty.
    if (char* made = ::mkdtemp(pattern.data())) path_ = made;
}

TempFolder::~TempFolder() {
    // Takes removal errors, which would otherwise throw from the destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
