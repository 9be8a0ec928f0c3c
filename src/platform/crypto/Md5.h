#pragma once

#include <string>
#include <string_view>

namespace platform::crypto {

// MD5 digests through OpenSSL's EVP interface.
class Md5 {
public:
    static std::string hex(std::string_view data);  // 32 lower-case hex digits
};

}  // namespace platform::crypto
