#pragma once

#include <cstdint>
#include <string>

namespace core::Formatting {

// Texts of times, ranks, numbers and sizes as the screens show them.
std::string getTimeString(std::uint64_t milliseconds, bool withHours = false, bool withDays = false);
std::string readableTime(int seconds);
std::string getRankSuffix(int place, bool withNumber = true);
std::string getNumberToString(std::int32_t n, int width = 2);
std::string getFileSize(std::int64_t bytes, bool scale = true);
// The text in capitals (ASCII letters).
std::string upperCase(std::string text);
// The text with its first `what` replaced by `with`; unchanged when it holds none.
std::string replacedOnce(std::string text, const std::string& what, const std::string& with);

}  // namespace core::Formatting
