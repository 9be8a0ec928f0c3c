#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/interfaces/ICleanable.h"
#include "core/ns/nsGameEnvSetter.h"
#include "platform/value/NativeObject.h"
#include "platform/value/Value.h"

namespace core {

// The process-wide facts of this run (version, screen, platform, timer period, root parameters
// and more), reached as GameEnvironment::current(). Application roots subclass it, register an
// instance under a key and make it current; everybody else only reads.
class GameEnvironment : public ICleanable {
public:
    static constexpr const char* KEY_VERSION = "base_version";
    static constexpr const char* KEY_STAGE = "stage";
    static constexpr const char* KEY_VIEWPORT = "viewport";
    static constexpr const char* KEY_SCREEN_WIDTH = "base_screenWidth";
    static constexpr const char* KEY_SCREEN_HEIGHT = "base_screenHeight";
    static constexpr const char* KEY_GAME_RESOLUTION_WIDTH = "base_gameResolutionWidth";
    static constexpr const char* KEY_GAME_RESOLUTION_HEIGHT = "base_gameResolutionHeight";
    static constexpr const char* KEY_SANDBOX = "base_keySandbox";
    static constexpr const char* KEY_IS_LIVE_BUILD = "base_keyIsLiveBuild";
    static constexpr const char* KEY_WEB_PROTOCOL = "base_webProtocol";
    static constexpr const char* KEY_TIMER_DELAY = "base_timerDelay";
    static constexpr const char* KEY_ROOT_PARAMS = "rootParams";
    static constexpr const char* KEY_RESOLUTION = "Resolution";
    static constexpr const char* KEY_IS_AIR_BUILD = "isAIRBuild";
    static constexpr const char* KEY_CONTEXT_DISPATCHER = "contextDispatcher";
    static constexpr const char* KEY_PLATFORM = "device";

    static constexpr const char* PLATFORM_ANDROID = "android";
    static constexpr const char* PLATFORM_IOS = "ios";
    static constexpr const char* PLATFORM_KINDLE = "kindle";

    GameEnvironment();
    ~GameEnvironment() override;
    GameEnvironment(const GameEnvironment&) = delete;
    GameEnvironment& operator=(const GameEnvironment&) = delete;

    // The environment registered under the active key; null while there is none.
    static std::shared_ptr<GameEnvironment> current();

    void setValue(nsGameEnvSetter, const std::string& key, platform::Value value);
    // C++ objects (the stage, the viewport, the context's bus) are kept by weak reference: the
    // environment tells where they are, it does not keep them alive.
    template <typename T>
    void setObject(nsGameEnvSetter key, const std::string& name, const std::shared_ptr<T>& object) {
        setValue(key, name, platform::Value::native(std::make_shared<Handle<T>>(object)));
    }

    platform::Value getObject(const std::string& key) const;  // null when missing
    platform::Value getString(const std::string& key) const;  // text, or null when missing
    double getNum(const std::string& key) const;              // NaN when missing
    bool getBool(const std::string& key) const;
    std::int32_t getInt(const std::string& key) const;
    std::uint32_t getUInt(const std::string& key) const;
    template <typename T>
    std::shared_ptr<T> getNative(const std::string& key) const {
        if (auto handle = lookup(key).native<Handle<T>>()) return handle->object.lock();
        return lookup(key).native<T>();
    }

    // Nothing in the base; the game's environment leaves the registry here.
    void cleanUp() override;

protected:
    static void add(const std::string& key, std::shared_ptr<GameEnvironment> environment);
    static void remove(const std::string& key);
    static void setCurrent(const std::string& key);

private:
    template <typename T>
    struct Handle : platform::NativeObject {
        explicit Handle(const std::shared_ptr<T>& o) : object(o) {}
        std::weak_ptr<T> object;
    };

    platform::Value lookup(const std::string& key) const;

    static std::map<std::string, std::shared_ptr<GameEnvironment>>& instances();
    static std::string& activeEnvKey();

    platform::Value data_;
};

}  // namespace core
