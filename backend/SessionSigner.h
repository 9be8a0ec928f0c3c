#pragma once

#include <string>

namespace backend {

// Makes and checks session signatures: an HMAC-SHA256 of the user id under the back end's
// secret, so a signature cannot be made for another user without the secret.
class SessionSigner {
public:
    explicit SessionSigner(std::string secret) : secret_(std::move(secret)) {}

    std::string sign(const std::string& userId) const;
    // Compares in constant time.
    bool verify(const std::string& userId, const std::string& signature) const;

    // A random secret for runs that configure none.
    static std::string randomSecret();

private:
    std::string secret_;
};

}  // namespace backend
