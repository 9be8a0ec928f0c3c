/*
 * Prepares everything the batch caller needs to run in a test: environment values, a temporary
 * storage folder, the timer, the application parameters and the local store. A test asks for a
 * call with an AMFServerCallEvent, which the command map passes to the command that serves it.
 * Error events raised on the context's bus are collected in a list. TearDown puts the shared
 * storage folder and the environment back, so one test does not affect the next.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TestEnvironment.h"
#include "core/commands/amf/AMFServerCallMakeCommand.h"
#include "core/data/LocalSavedData.h"
#include "core/events/GameErrorEvent.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/models/AppParams.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/GameTimer.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "platform/storage/SharedObject.h"
#include "support/TempFolder.h"

namespace core::testing {

// A context with the game timer on the virtual clock, the application parameters, the local
// store and the batch caller, with AMFServerCallEvent mapped to its command as start-up maps it.
class AMFBatchCallerFixture : public ContextFixture, protected nsModelSetter::Open {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // The storage folder is global to the process, so the old one is remembered for TearDown.
        savedFolder = platform::storage::SharedObject::storageFolder();
        platform::storage::SharedObject::setStorageFolder(storage.path());
        // The environment is filled before the objects below are created, since the timer takes
        // its period from it.
        env = coretest::TestEnvironment::install();
        env->set("base_timerDelay", 40);
        env->set("base_version", "17.0");
        env->set("device", "android");
        env->set("device_version", "13");
        env->set("lang", "EN");
        env->set("reso", "2048");
        env->set("user_type", "guest");
        injector().mapSingleton<GameTimer>();
        injector().mapSingleton<AppParams>();
        injector().mapValue(std::make_shared<LocalSavedData>());
        injector().mapSingleton<AMFBatchCaller>();
        context->commandMap()->mapEvent(AMFServerCallEvent::MAKE,
                                        platform::mvc::ClassRef::of<AMFServerCallMakeCommand>());
        // Keeps the data of each error event, so tests can check both how many were raised and
        // what they said.
        context->eventDispatcher()->addEventListener(GameErrorEvent::ERROR, [this](platform::events::Event& e) {
            errors.push_back(static_cast<GameErrorEvent&>(e).errorData()->data());
        });
        store = injector().getInstance<LocalSavedData>();
        store->initialize("radudarove");
        timer = injector().getInstance<GameTimer>();
        params = injector().getInstance<AppParams>();
        caller = injector().getInstance<AMFBatchCaller>();
    }
    void TearDown() override {
        // The caller is null if SetUp ended early. Otherwise it is cleaned up first, while the
        // environment and the storage folder it ran with are still in place.
        if (caller) caller->cleanUp();
        coretest::TestEnvironment::uninstall();
        platform::storage::SharedObject::setStorageFolder(savedFolder);
        ContextFixture::TearDown();
    }

    // Sets the user id and signature. AppParams::init asks for a key, which this class can make
    // because it inherits nsModelSetter::Open.
    void logIn(const std::string& userId, const std::string& signature) {
        platform::Value boot = platform::Value::object();
        boot.set("user_id", userId);
        boot.set("user_sig", signature);
        params->init(nsModelSetterKey(), boot);
    }
    // Asks for a call the way callers do, through the context bus.
    void ask(const std::string& api, const platform::Value& params = platform::Value(), platform::Callback success = {},
             platform::Callback failure = {}) {
        dispatch(std::make_shared<AMFServerCallEvent>(api, params, std::move(success), std::move(failure)));
    }

    testsupport::TempFolder storage;
    std::filesystem::path savedFolder;
    std::shared_ptr<coretest::TestEnvironment> env;
    std::shared_ptr<LocalSavedData> store;
    std::shared_ptr<GameTimer> timer;
    std::shared_ptr<AppParams> params;
    std::shared_ptr<AMFBatchCaller> caller;
    std::vector<platform::Value> errors;
};

}  // namespace core::testing
