#pragma once

#include <cstdint>
#include <string>

namespace backend {

// A time in seconds since 1970 as the records store it: "YYYY-MM-DD HH:MM:SS", in UTC.
std::string dateText(std::int64_t seconds);

}  // namespace backend
