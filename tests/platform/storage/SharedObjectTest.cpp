/*
 * Tests named stores that keep a value tree in a JSON file: getLocal opens or shares one, data()
 * is edited in memory, and flush() writes it out. What a test proves often depends on who still
 * holds the store, because a held store is handed out again while a released one has to be read
 * from its file.
 */
#include "platform/storage/SharedObject.h"

#include <gtest/gtest.h>

#include "platform/storage/FileIO.h"
#include "support/TempFolder.h"

using platform::Value;
using platform::storage::FileIO;
using platform::storage::SharedObject;

namespace {

// Points the static storage folder at a fresh temporary one for each test, so stores never mix
// with real ones or with those of another test. TearDown runs before the members are destroyed, so
// the old folder is back in place before the temporary one goes.
class SharedObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = SharedObject::storageFolder();
        SharedObject::setStorageFolder(dir.path());
    }
    void TearDown() override { SharedObject::setStorageFolder(saved); }

    testsupport::TempFolder dir;
    std::filesystem::path saved;
};

TEST_F(SharedObjectTest, FlushedValuesComeBackInALaterOpening) {
    {
        // The inner block lets go of the store; without it the second opening would get the same
        // live instance and say nothing about the file.
        auto store = SharedObject::getLocal("radudarove");
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->loadError().empty());
        store->data().set("text", "fb");
        store->data().set("int", 3);
        store->data().set("num", 1.5);
        store->data().set("flag", true);
        store->data().set("none", nullptr);
        store->data().set("nested", Value::array({1, "two"}));
        ASSERT_TRUE(store->flush(1024));
    }
    auto again = SharedObject::getLocal("radudarove");
    const Value& d = again->data();
    EXPECT_EQ(d.get("text").toString(), "fb");
    EXPECT_TRUE(d.get("int").isInt());
    EXPECT_EQ(d.get("int").toInt(), 3);
    EXPECT_DOUBLE_EQ(d.get("num").toNumber(), 1.5);
    EXPECT_TRUE(d.get("flag").strictEquals(Value(true)));
    // get() alone could not tell a stored null from a missing key if both read as empty, so
    // presence and kind are checked apart.
    EXPECT_TRUE(d.has("none"));
    EXPECT_TRUE(d.get("none").isNull());
    EXPECT_EQ(d.get("nested").toString(), "1,two");
}

TEST_F(SharedObjectTest, OneInstancePerNameWhileHeld) {
    auto a = SharedObject::getLocal("a");
    auto b = SharedObject::getLocal("a");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, SharedObject::getLocal("b"));
}

TEST_F(SharedObjectTest, DamagedFilesOpenEmptyAndSaySo) {
    // In turn: an object cut short, valid JSON whose root is not an object, bytes that are not
    // valid UTF-8, and an empty file.
    for (const char* text : {"{\"a\": 1", "[1, 2]", "\xff\xfe garbage", ""}) {
        ASSERT_TRUE(FileIO::writeAtomic(dir.path() / "bad.json", text));
        auto store = SharedObject::getLocal("bad");
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->loadError().empty()) << text;
        EXPECT_TRUE(store->data().isObject());
        EXPECT_TRUE(store->data().keys().empty());
        store->data().set("k", "v");
        EXPECT_TRUE(store->flush()) << "a damaged store is replaced by the next flush";
        // Released so that the next opening reads the replaced file. The temporary in the
        // following line dies at the end of its statement, which lets the next round load its own
        // damaged text.
        store.reset();
        EXPECT_EQ(SharedObject::getLocal("bad")->data().get("k").toString(), "v");
        store.reset();
    }
}

TEST_F(SharedObjectTest, NamesCannotLeaveTheFolder) {
    // A name becomes part of a file name, so separators, leading dots, blanks and the empty name
    // are refused, each with an error.
    for (const char* name : {"", "../x", "a/b", ".hidden", "a b", "..", "x\\y"}) {
        std::string error;
        EXPECT_FALSE(SharedObject::getLocal(name, &error)) << name;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(SharedObject::getLocal("offlineGameState"));
}

TEST_F(SharedObjectTest, ClearDeletesTheFileAndCloseStopsWrites) {
    auto store = SharedObject::getLocal("c");
    store->data().set("k", 1);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(FileIO::exists(store->path()));
    store->clear();
    EXPECT_FALSE(FileIO::exists(store->path()));
    EXPECT_TRUE(store->data().keys().empty());

    // Unsaved data is present when the store closes, so a write slipping through would bring back
    // the file that clear() removed.
    store->data().set("k", 2);
    store->close();
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(FileIO::exists(store->path()));
    EXPECT_NE(SharedObject::getLocal("c"), store) << "a closed store is opened anew";
}

TEST_F(SharedObjectTest, RefusesAFlushWithoutTheRoomAskedFor) {
    auto store = SharedObject::getLocal("big");
    std::string error;
    // No disk has this many bytes free, so the refusal does not depend on the machine.
    EXPECT_FALSE(store->flush(UINTMAX_MAX, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
