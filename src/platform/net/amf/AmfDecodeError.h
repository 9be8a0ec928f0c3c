#pragma once

#include <stdexcept>
#include <string>

namespace platform::net {

// Raised inside the AMF readers when the input is malformed; the readers' entry points catch it
// and report a clean failure, so it never leaves the codec.
class AmfDecodeError : public std::runtime_error {
public:
    explicit AmfDecodeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform::net
