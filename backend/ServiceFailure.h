#pragma once

#include <string>

#include "platform/value/Value.h"

namespace backend {

// Error codes of a refused remote call, as the app's remote-call layer reports them.
constexpr int kErrorUnsupported = 1;
constexpr int kErrorNoPlayer = 2;
constexpr int kErrorMalformed = 3;
constexpr int kErrorRefused = 4;

// A refused call's answer: {"error": code, "message": why}.
inline platform::Value failed(int code, const std::string& message) {
    platform::Value entry = platform::Value::object();
    entry.set("error", code);
    entry.set("message", message);
    return entry;
}

}  // namespace backend
