#pragma once

#include <stdexcept>

namespace core {

// The raised error of logError with ERROR_SEVERE_FATAL; its message is the message argument.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace core
