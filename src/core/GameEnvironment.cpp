/*
 * Keeps a registry of environments by key and one active key, both shared by the whole process,
 * and reads typed values out of the environment's own data. A key is registered and made current
 * in separate steps, so current() gives null until both agree.
 */
#include "core/GameEnvironment.h"

#include <limits>

namespace core {

using platform::Value;

GameEnvironment::GameEnvironment() : data_(Value::object()) {}

GameEnvironment::~GameEnvironment() = default;

// A local static is built on first use, so the registry is ready even for calls made during static
// initialization.
std::map<std::string, std::shared_ptr<GameEnvironment>>& GameEnvironment::instances() {
    static std::map<std::string, std::shared_ptr<GameEnvironment>> registry;
    return registry;
}

std::string& GameEnvironment::activeEnvKey() {
    static std::string key;
    return key;
}

std::shared_ptr<GameEnvironment> GameEnvironment::current() {
    auto& registry = instances();
    auto it = registry.find(activeEnvKey());
    return it == registry.end() ? nullptr : it->second;
}

void GameEnvironment::add(const std::string& key, std::shared_ptr<GameEnvironment> environment) {
    instances()[key] = std::move(environment);
}

// The active key stays as it was, so removing the current environment makes current() null.
// Callers that still hold the shared pointer keep the object alive.
void GameEnvironment::remove(const std::string& key) {
    instances().erase(key);
}

void GameEnvironment::setCurrent(const std::string& key) {
    activeEnvKey() = key;
}

void GameEnvironment::setValue(nsGameEnvSetter, const std::string& key, Value value) {
    data_.set(key, std::move(value));
}

Value GameEnvironment::lookup(const std::string& key) const {
    return data_.get(key);
}

Value GameEnvironment::getObject(const std::string& key) const {
    Value v = lookup(key);
    return v.isUndefined() ? Value(nullptr) : v;
}

Value GameEnvironment::getString(const std::string& key) const {
    Value v = lookup(key);
    return v.isNullish() ? Value(nullptr) : Value(v.toString());
}

// Only an undefined value gives NaN here; a stored null goes through toNumber instead.
double GameEnvironment::getNum(const std::string& key) const {
    Value v = lookup(key);
    return v.isUndefined() ? std::numeric_limits<double>::quiet_NaN() : v.toNumber();
}

bool GameEnvironment::getBool(const std::string& key) const {
    return lookup(key).toBool();
}

std::int32_t GameEnvironment::getInt(const std::string& key) const {
    return lookup(key).toInt();
}

std::uint32_t GameEnvironment::getUInt(const std::string& key) const {
    // A negative value wraps: -1 comes back as 4294967295.
    return static_cast<std::uint32_t>(lookup(key).toInt());
}

void GameEnvironment::cleanUp() {}

}  // namespace core
