/*
 * Signing and checking run the same path: verify() signs the user id afresh and compares the hex
 * text, so both sides depend on one secret and one lowercase format.
 */
#include "backend/SessionSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace backend {

namespace {

std::string hex(const unsigned char* data, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half of the byte goes first, so 0xA7 becomes "a7".
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

}  // namespace

std::string SessionSigner::sign(const std::string& userId) const {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
         reinterpret_cast<const unsigned char*>(userId.data()), userId.size(), mac, &size);
    return hex(mac, size);
}

bool SessionSigner::verify(const std::string& userId, const std::string& signature) const {
    std::string expected = sign(userId);
    // CRYPTO_memcmp reads expected.size() bytes from both strings, so the sizes must match first.
    // An empty user id fails whatever its signature.
    return !userId.empty() && signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string SessionSigner::randomSecret() {
    unsigned char raw[32];
    RAND_bytes(raw, sizeof raw);
    return hex(raw, sizeof raw);
}

}  // namespace backend
