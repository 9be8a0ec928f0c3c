#pragma once

#include <string>

#include "core/services/logger/LoggerBase.h"

namespace core {

// The logger of the hosted analytics service. It stays switched off in this game: nothing sets
// _initialized, so no event ever leaves the client through it.
class FloxLogger : public LoggerBase {
public:
    void initService(const platform::Value& params = platform::Value(nullptr)) override { (void)params; }
    void logEvent(const std::string& name, const platform::Value& properties) {
        (void)name;
        (void)properties;
    }
    bool initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace core
