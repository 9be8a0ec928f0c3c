#pragma once

#include <cstddef>
#include <string>

namespace core {

// A payload as the log shows it (and so as it is uploaded): a short prefix only, however large
// the reply or request was.
class LogPayload {
public:
    static constexpr std::size_t PREFIX = 512;

    // At most PREFIX bytes, cut on a character's start, and its whole size after a longer text.
    static std::string prefix(const std::string& text);
};

}  // namespace core
