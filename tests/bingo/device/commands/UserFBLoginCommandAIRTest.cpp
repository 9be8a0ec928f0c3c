/*
 * Checks a device's Facebook login from two sides: the mapped command must turn into exactly one
 * guest login, and the device hash must be settled between the saved-data store and a file on
 * disk. The hash tests go through a probe that runs the login call and reads back the hash it
 * leaves. Each settle uses a new probe, so a hash passes from one call to the next only through
 * the store or the file. The storage folder and the hash prefix are global state, replaced for
 * each test and put back afterwards.
 */
#include "bingo/device/commands/UserFBLoginCommandAIR.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "bingo/platform/commands/PlatformUserFBLoginCommand.h"
#include "bingo/platform/commands/PlatformUserGuestLoginCommand.h"
#include "core/data/LocalSavedData.h"
#include "core/events/UserLoginEvent.h"
#include "core/mvc/ContextFixture.h"
#include "platform/crypto/Md5.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/SharedObject.h"
#include "support/TempFolder.h"

namespace core::testing {
namespace {

TEST_F(ContextFixture, AFacebookLoginWithoutFacebookFallsBackToTheGuestLogin) {
    context->commandMap()->mapEvent(UserLoginEvent::DO_FB_LOGIN,
                                    platform::mvc::ClassRef::of<bingo::UserFBLoginCommandAIR>());
    int guestLogins = 0;
    context->eventDispatcher()->addEventListener(UserLoginEvent::DO_GUEST_LOGIN,
                                                 [&](platform::events::Event&) { ++guestLogins; });
    dispatch(std::make_shared<UserLoginEvent>(UserLoginEvent::DO_FB_LOGIN));
    EXPECT_EQ(guestLogins, 1);
}

}  // namespace
}  // namespace core::testing

namespace bingo {
namespace {

using platform::Value;

// The device-hash step of the Facebook login, without the login request that follows it.
class HashProbe : public PlatformUserFBLoginCommand {
public:
    // The hash is copied before release(), so the result does not depend on what the command keeps
    // once released.
    std::string settle() {
        makeLoginCall();
        std::string hash = _deviceUniqID;
        release();
        return hash;
    }
};

// Sets the device build's hash prefix for the life of the object and puts the previous one back,
// so that the tests that run after these see the prefix they started with.
class DevicePrefix {
public:
    // The exchange installs the new prefix and hands back the old one in a single step.
    explicit DevicePrefix(std::string prefix)
        : _saved(std::exchange(PlatformUserGuestLoginCommand::deviceHashPrefix, std::move(prefix))) {}
    ~DevicePrefix() { PlatformUserGuestLoginCommand::deviceHashPrefix = _saved; }
    // A copy would restore the prefix a second time, so copying is ruled out.
    DevicePrefix(const DevicePrefix&) = delete;
    DevicePrefix& operator=(const DevicePrefix&) = delete;

private:
    std::string _saved;
};

class DeviceHashTest : public core::testing::ContextFixture {
protected:
    // The storage folder is redirected before the store is initialized and the hash path is asked
    // for, so that both are set up with the temp folder in force.
    void SetUp() override {
        ContextFixture::SetUp();
        saved = platform::storage::SharedObject::storageFolder();
        platform::storage::SharedObject::setStorageFolder(folder.path());
        store = std::make_shared<core::LocalSavedData>();
        store->initialize("radudarove");
        injector().mapValue(store);
        hashFile = PlatformUserGuestLoginCommand::deviceHashFile();
    }
    void TearDown() override {
        platform::storage::SharedObject::setStorageFolder(saved);
        ContextFixture::TearDown();
    }
    std::string settle() {
        // A fresh probe comes from the injector each time, after SetUp has mapped the store.
        auto probe =
            std::dynamic_pointer_cast<HashProbe>(injector().instantiate(platform::mvc::ClassRef::of<HashProbe>()));
        return probe->settle();
    }
    // The marker tells an unreadable file from an empty one.
    std::string fileText() const { return platform::storage::FileIO::read(hashFile).value_or("<none>"); }

    DevicePrefix prefix{"bingoMirlo-"};
    testsupport::TempFolder folder;
    std::filesystem::path saved;
    std::filesystem::path hashFile;
    std::shared_ptr<core::LocalSavedData> store;
};

TEST_F(DeviceHashTest, TheHashIsKeptInTheStoreAndTheFileAndMadeAgainWhenTheyDisagree) {
    const std::string expected = platform::crypto::Md5::hex("bingoMirlo-olvekSimulator");
    EXPECT_EQ(settle(), expected) << "first start: made from the simulator's identity";
    EXPECT_EQ(store->data().get(core::UserLoginCommand::KEY_DEVICE_HASH).toString(), expected);
    EXPECT_EQ(fileText(), expected);

    // Both places get a value that differs from the computed MD5, so getting it back proves that
    // nothing was made again.
    store->data().set(core::UserLoginCommand::KEY_DEVICE_HASH, "feedc0de");
    platform::storage::FileIO::writeAtomic(hashFile, "feedc0de");
    EXPECT_EQ(settle(), "feedc0de") << "file and store agree: their value stands";

    // Only the file changes; the store still holds feedc0de. Neither side wins, and the computed
    // hash replaces both.
    platform::storage::FileIO::writeAtomic(hashFile, "other");
    EXPECT_EQ(settle(), expected) << "they disagree: made again";
    EXPECT_EQ(fileText(), expected);
}

TEST_F(DeviceHashTest, AHashFileThatCannotBeReadOrWrittenLeavesTheStoredValueInCharge) {
    store->data().set(core::UserLoginCommand::KEY_DEVICE_HASH, "feedc0de");
    // A folder where the file should be: it is there but cannot be read as a file.
    std::filesystem::create_directories(hashFile);
    // An unreadable file does not count as a disagreement: the stored value is returned, not the
    // computed MD5.
    EXPECT_EQ(settle(), "feedc0de");

    std::filesystem::remove_all(hashFile);
    store->data().remove(core::UserLoginCommand::KEY_DEVICE_HASH);
    // The documents folder is a file: nothing can be written under it.
    std::filesystem::remove_all(folder.path() / "documents");
    platform::storage::FileIO::writeAtomic(folder.path() / "documents", "x");
    // With the store entry gone and no file possible, the hash has to be made, and it still
    // reaches the store although the file cannot be written.
    const std::string made = settle();
    EXPECT_EQ(made, platform::crypto::Md5::hex("bingoMirlo-olvekSimulator"));
    EXPECT_EQ(store->data().get(core::UserLoginCommand::KEY_DEVICE_HASH).toString(), made);
}

}  // namespace
}  // namespace bingo
