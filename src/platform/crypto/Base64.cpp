/*
 * Both encode() forms and decode() work on one whole block in memory, sizing the output first and
 * trimming it to what OpenSSL reports.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace platform::crypto {

std::string Base64::encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters, so 4 bytes need 4 * ((4 + 2) / 3) =
    // 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(written));
    return out;
}

std::string Base64::encode(const std::vector<std::uint8_t>& bytes) {
    return encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    if (text.empty()) return out;
    // EVP_DecodeBlock keeps the padding bytes as zeros, so they are counted off afterwards.
    int written =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    // "TQ==" decodes to three bytes, and its two padding marks leave one.
    out.resize(static_cast<size_t>(written) - padding);
    return out;
}

}  // namespace platform::crypto
