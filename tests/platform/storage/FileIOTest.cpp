/*
 * Exercises file writes that either land whole or leave the old content, in direct mode and with
 * background writes switched on. Each test works in its own temporary folder and counts directory
 * entries or reads the file back to see what really reached the disk. Failures are expected as a
 * false result plus an error text.
 */
#include "platform/storage/FileIO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/TempFolder.h"

using platform::storage::FileIO;

TEST(FileIO, WritesAtomicallyAndReadsBack) {
    testsupport::TempFolder dir;
    auto path = dir.path() / "sub" / "a.txt";
    // The explicit length keeps the zero byte and what follows it; built from the literal alone,
    // the string would end after "one". The folder "sub" does not exist yet, so the write has to
    // create it.
    ASSERT_TRUE(FileIO::writeAtomic(path, std::string("one\0two", 7)));
    ASSERT_TRUE(FileIO::writeAtomic(path, "second"));
    EXPECT_EQ(FileIO::read(path), "second");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(path.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST(FileIO, FailuresAreReportedNotThrown) {
    testsupport::TempFolder dir;
    std::string error;
    EXPECT_FALSE(FileIO::read(dir.path() / "none", &error));
    EXPECT_NE(error.find("no such file"), std::string::npos);
    EXPECT_FALSE(FileIO::read(dir.path(), &error)) << "a folder is not a file";
    auto blocked = dir.path() / "blocked";
    // The child makes the folder non-empty, and its survival shows that the refused write touched
    // nothing.
    std::filesystem::create_directories(blocked / "x");
    EXPECT_FALSE(FileIO::writeAtomic(blocked, "data", &error)) << "a folder cannot be replaced";
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "x"));
}

TEST(FileIO, BackgroundWritesLandWholeAndInOrderAndLookupsWaitForThem) {
    testsupport::TempFolder dir;
    // Background mode is a static setting shared by the whole process. The destructor turns it off
    // even when a failed ASSERT returns early, so later tests write directly again.
    struct Background {
        Background() { FileIO::setBackgroundWrites(true); }
        ~Background() { FileIO::setBackgroundWrites(false); }
    } background;
    auto path = dir.path() / "sub" / "store.json";
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(FileIO::writeAtomic(path, "version " + std::to_string(i)));
    EXPECT_EQ(FileIO::read(path), "version 49") << "a read sees the last write handed over";
    ASSERT_TRUE(FileIO::writeAtomic(path, "gone"));
    EXPECT_TRUE(FileIO::remove(path)) << "a removal waits for the write before it";
    EXPECT_FALSE(FileIO::exists(path));
    ASSERT_TRUE(FileIO::writeAtomic(path, "last"));
    // The plain ifstream below knows nothing of writes still waiting, unlike FileIO::read, so they
    // must be finished first.
    FileIO::settle();
    std::ifstream raw(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(raw), std::istreambuf_iterator<char>()), "last");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(path.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}
