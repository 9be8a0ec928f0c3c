/*
 * Checks a key-value store kept as one JSON file per name: a test changes the live map, calls
 * flush, then opens the same name through a second instance to see what reached the disk. The
 * fixture points the shared storage folder at a temporary one, so a test starts without any store.
 * Write failures are produced by putting a folder where the file belongs. Changes are kept only
 * when initialize came first.
 */
#include "core/data/LocalSavedData.h"

#include <gtest/gtest.h>

#include "core/utils/Log.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/SharedObject.h"
#include "support/TempFolder.h"

using core::LocalSavedData;
using platform::Value;
using platform::storage::FileIO;
using platform::storage::SharedObject;

namespace {

class LocalSavedDataTest : public ::testing::Test {
protected:
    // The storage folder is a static setting that outlives the fixture, so the old one is
    // remembered before it is replaced and put back in TearDown.
    void SetUp() override {
        saved = SharedObject::storageFolder();
        SharedObject::setStorageFolder(dir.path());
    }
    void TearDown() override { SharedObject::setStorageFolder(saved); }

    // Must match the name the store gives its file, so "s" is s.json, or the checks for a missing
    // file would pass without proving anything.
    std::filesystem::path file(const std::string& name) { return dir.path() / (name + ".json"); }
    // Puts a folder where the store's file goes, so that every write of the store fails.
    void blockWrites(const std::string& name) {
        // The file has to go first, because a directory cannot be created where a regular file has
        // the same name.
        FileIO::remove(file(name));
        std::filesystem::create_directories(file(name) / "blocked");
    }
    // The folder is not empty, so a plain remove would fail. Afterwards neither the folder nor the
    // earlier file exists.
    void unblockWrites(const std::string& name) { std::filesystem::remove_all(file(name)); }

    Value reopened(const std::string& name) {
        LocalSavedData other;
        other.initialize(name);
        return other.data();
    }

    testsupport::TempFolder dir;
    std::filesystem::path saved;
};

TEST_F(LocalSavedDataTest, BeforeOpeningNothingIsKept) {
    LocalSavedData store;
    // The value lands in a map that is dropped at the end of the statement.
    store.data().set("k", 1);
    EXPECT_FALSE(store.data().has("k")) << "a fresh map at every read";
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.clearAll());
}

TEST_F(LocalSavedDataTest, FlushWritesChangedKeysOnly) {
    LocalSavedData store;
    store.initialize("radudarove");
    // True means that nothing is left unsaved, not that a file was written.
    EXPECT_TRUE(store.flush()) << "nothing changed, nothing written";
    EXPECT_FALSE(FileIO::exists(file("radudarove")));

    store.data().set(LocalSavedData::KEY_PAST_SESSION_LOGIN_TYPE, LocalSavedData::VAL_LOGIN_TYPE_GUEST);
    store.data().set(LocalSavedData::KEY_MUSIC_ENABLED, true);
    // A null value is still a key of its own: after reopening, has gives true and the value is
    // null.
    store.data().set("nothing", nullptr);
    EXPECT_TRUE(store.flush());
    Value back = reopened("radudarove");
    EXPECT_EQ(back.get("pastloginSessionType").toString(), "guest");
    EXPECT_TRUE(back.get("musicEnabled").toBool());
    EXPECT_TRUE(back.has("nothing"));
    EXPECT_TRUE(back.get("nothing").isNull());

    // With writes blocked, a true result can only come from flush finding no difference. It
    // compares values, so calling set with an equal value does not count as a change.
    blockWrites("radudarove");
    store.data().set(LocalSavedData::KEY_MUSIC_ENABLED, true);
    EXPECT_TRUE(store.flush()) << "the same value again writes nothing";
}

TEST_F(LocalSavedDataTest, OnlyTheFirstInitializeOpens) {
    LocalSavedData store;
    store.initialize("a");
    store.initialize("b");
    store.data().set("k", "v");
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(FileIO::exists(file("a")));
    EXPECT_FALSE(FileIO::exists(file("b")));
}

TEST_F(LocalSavedDataTest, RemovedKeysAreDeletedFromTheStore) {
    LocalSavedData store;
    store.initialize("s");
    store.data().set("keep", 1);
    store.data().set("drop", 2);
    ASSERT_TRUE(store.flush());
    // A removal is a change too: flush has to drop a key that is saved but no longer in the map.
    store.data().remove("drop");
    ASSERT_TRUE(store.flush());
    Value back = reopened("s");
    EXPECT_TRUE(back.has("keep"));
    EXPECT_FALSE(back.has("drop"));
}

TEST_F(LocalSavedDataTest, AFailedWriteKeepsThePreviousValueAndIsRetried) {
    LocalSavedData store;
    store.initialize("s");
    store.data().set("k", "old");
    ASSERT_TRUE(store.flush());
    blockWrites("s");
    store.data().set("k", "new");
    store.data().set("fresh", 1);
    EXPECT_FALSE(store.flush());
    unblockWrites("s");
    EXPECT_TRUE(store.flush()) << "the keys that failed are written now";
    // The earlier file went away with the blocking folder, so both values come from the second
    // flush: "k" stands for a changed key, "fresh" for an added one.
    Value back = reopened("s");
    EXPECT_EQ(back.get("k").toString(), "new");
    EXPECT_EQ(back.get("fresh").toInt(), 1);
}

TEST_F(LocalSavedDataTest, ClearAllEmptiesTheDeviceToo) {
    LocalSavedData store;
    store.initialize("s");
    store.data().set("k", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(store.clearAll());
    EXPECT_FALSE(store.data().has("k"));
    EXPECT_TRUE(reopened("s").keys().empty());
}

TEST_F(LocalSavedDataTest, ADamagedStoreIsReportedAndOpensEmpty) {
    // The JSON breaks off inside a literal, so it cannot be parsed.
    ASSERT_TRUE(FileIO::writeAtomic(file("s"), "{\"k\": tru"));
    // Log text piles up across tests, so the search starts at the length noted here.
    auto since = core::Log::logTraces().size();
    LocalSavedData store;
    store.initialize("s");
    EXPECT_NE(core::Log::logTraces().find("damaged store", since), std::string::npos);
    EXPECT_TRUE(store.data().keys().empty());
    store.data().set("k", true);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(reopened("s").get("k").toBool());
}

TEST_F(LocalSavedDataTest, AfterCleanUpTheDataStaysReadableButNothingIsWritten) {
    LocalSavedData store;
    store.initialize("s");
    // Left unflushed on purpose: the missing file then shows that neither cleanUp nor the later
    // flush wrote it.
    store.data().set("k", 1);
    store.cleanUp();
    EXPECT_EQ(store.data().get("k").toInt(), 1);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(FileIO::exists(file("s")));
}

TEST_F(LocalSavedDataTest, AnUnusableNameIsReported) {
    auto since = core::Log::logTraces().size();
    LocalSavedData store;
    // The refused name leaves the store unopened, so flush fails just as it does before
    // initialize.
    store.initialize("../escape");
    EXPECT_NE(core::Log::logTraces().find("invalid store name", since), std::string::npos);
    EXPECT_FALSE(store.flush());
}

}  // namespace
