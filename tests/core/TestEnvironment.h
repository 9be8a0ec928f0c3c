/*
 * Gives a test its own GameEnvironment that is registered under a key and made current by install,
 * filled through set and setNative, and dropped by uninstall with that same key.
 */
#pragma once

#include <memory>
#include <string>

#include "core/GameEnvironment.h"
#include "support/TestKeys.h"

namespace coretest {

// An environment registered and made current for one test, removed again at the end.
class TestEnvironment : public core::GameEnvironment {
public:
    static std::shared_ptr<TestEnvironment> install(const std::string& key = "test") {
        auto env = std::make_shared<TestEnvironment>();
        env->key_ = key;
        // The environment is registered before setCurrent, which selects it by key alone.
        add(key, env);
        setCurrent(key);
        return env;
    }
    static void uninstall(const std::string& key = "test") { remove(key); }

    void set(const std::string& key, platform::Value value) {
        setValue(testkeys::Keys::gameEnv(), key, std::move(value));
    }
    template <typename T>
    void setNative(const std::string& key, const std::shared_ptr<T>& object) {
        setObject(testkeys::Keys::gameEnv(), key, object);
    }

private:
    std::string key_;
};

}  // namespace coretest
