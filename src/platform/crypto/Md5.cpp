/*
 * Hashes the input in one call and spells each digest byte as two hex digits, high half first; a
 * failed digest gives an empty string.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

namespace platform::crypto {

std::string Md5::hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 15];
    }
    return out;
}

}  // namespace platform::crypto
