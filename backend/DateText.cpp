/*
 * Breaks the seconds down with gmtime_r and formats them, so 0 gives "1970-01-01 00:00:00".
 */
#include "backend/DateText.h"

#include <ctime>

namespace backend {

std::string dateText(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

}  // namespace backend
