/*
 * Turns times, ranks, numbers and byte counts into display text, with two small string helpers
 * beside them. The functions keep no state, and both time formats pad their fields through
 * twoDigits, which pads but never shortens: 125 hours print as "125".
 */
#include "core/utils/Formatting.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/value/Value.h"

namespace core::Formatting {

using platform::Value;

namespace {

std::string twoDigits(std::uint64_t n) {
    std::string out = n < 10 ? "0" : "";
    out += std::to_string(n);
    return out;
}

}  // namespace

std::string getTimeString(std::uint64_t milliseconds, bool withHours, bool withDays) {
    std::uint64_t s = milliseconds / 1000;
    std::uint64_t h = withHours ? s / 3600 : 0;
    // Minutes use the full hour count, so this must come before the days are split off. With both
    // flags 90061000 ms is 25 h, 1 min and 1 s, and gives "1 Day 01:01:01". Without hours they run
    // past 59: 3725000 ms gives "62:05".
    std::uint64_t m = (s - 3600 * h) / 60;
    std::uint64_t sec = s % 60;
    std::uint64_t d = 0;
    if (withHours && withDays) {
        d = h / 24;
        h %= 24;
    }
    std::string out;
    if (d > 0) out += std::to_string(d) + " Day" + (d > 1 ? "s" : "") + " ";
    if (withHours) out += twoDigits(h) + ":";
    return out + twoDigits(m) + ":" + twoDigits(sec);
}

std::string readableTime(int seconds) {
    if (seconds < 0) seconds = 0;
    auto s = static_cast<std::uint64_t>(seconds);
    return twoDigits(s / 3600) + ":" + twoDigits(s / 60 % 60) + ":" + twoDigits(s % 60);
}

std::string getRankSuffix(int place, bool withNumber) {
    static const char* suffixes[] = {"st", "nd", "rd", "th"};
    int last = place % 10;
    int lastTwo = place % 100;
    const char* suffix = suffixes[3];
    // 11 to 13 take "th" despite their last digit: 22 gives "22nd" but 112 gives "112th". Zero and
    // negative places also take "th".
    if (place > 0 && last >= 1 && last <= 3 && !(lastTwo >= 11 && lastTwo <= 13)) suffix = suffixes[last - 1];
    return withNumber ? std::to_string(place) + suffix : std::string(suffix);
}

std::string getNumberToString(std::int32_t n, int width) {
    // The sign stays in front of the padding: -5 at width 3 is "-05".
    bool negative = n < 0;
    // Widened to 64 bits first, because negating the smallest 32-bit value would overflow.
    std::string digits = std::to_string(negative ? -static_cast<std::int64_t>(n) : n);
    int room = width - static_cast<int>(digits.size()) - (negative ? 1 : 0);
    if (room > 0) digits.insert(0, static_cast<std::size_t>(room), '0');
    return negative ? "-" + digits : digits;
}

std::string getFileSize(std::int64_t bytes, bool scale) {
    if (!scale) return std::to_string(bytes) + " bytes";
    static const char* units[] = {"bytes", "kb", "Mb", "Gb", "Tb"};
    double value = static_cast<double>(bytes);
    int unit = 0;
    // Exactly 1024 stays in its unit, and Tb is the last unit however large the value.
    while (value > 1024 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    return Value::numberToString(std::round(value * 100) / 100) + " " + units[unit];
}

std::string upperCase(std::string text) {
    // toupper is undefined for negative values, so each char is passed as unsigned.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string replacedOnce(std::string text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace core::Formatting
