#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace backend {

// The billing stand-in's own RSA key (2048 bits): it signs purchase receipts with SHA-256, and
// the gateway checks receipts against its public half. Made on first start and kept, private,
// in a PEM file readable only by its owner; an empty path keeps it in memory for one run.
class BillingKey {
public:
    BillingKey();
    ~BillingKey();
    BillingKey(const BillingKey&) = delete;
    BillingKey& operator=(const BillingKey&) = delete;

    // Loads the key at the path, or makes and writes one there; false with the reason on failure.
    bool open(const std::filesystem::path& file, std::string* error = nullptr);
    bool ready() const;

    // Base64 of the signature of the text.
    std::string sign(const std::string& text) const;
    // True when the signature is Base64 of a valid signature of exactly this text under the
    // public key given as Base64 of its X.509 structure.
    static bool verify(const std::string& publicKeyBase64, const std::string& text, const std::string& signatureBase64);
    // The public half, as Base64 of its X.509 structure (what the app is built with).
    std::string publicKeyBase64() const;

private:
    struct Key;
    std::unique_ptr<Key> key_;
};

}  // namespace backend
