/*
 * Wraps OpenSSL to hold one private key, sign text with it and check signatures, with Base64 at
 * the edges for signatures and public keys. open() has to succeed before sign() and
 * publicKeyBase64() give anything but an empty string. verify() is separate from that state: it
 * builds a public key from its argument, so it also works where no private key is held.
 */
#include "backend/BillingKey.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <vector>

namespace backend {

namespace {

// Four characters per started group of three bytes: a 256-byte signature takes 4 * (258 / 3) =
// 344. EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
std::string base64(const unsigned char* data, std::size_t size) {
    std::string out(4 * ((size + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

// Refuses empty text and lengths that are not a multiple of four before OpenSSL sees them.
bool unbase64(const std::string& text, std::vector<unsigned char>& out) {
    if (text.empty() || text.size() % 4 != 0) return false;
    out.assign(3 * text.size() / 4, 0);
    const int written =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return false;
    std::size_t size = static_cast<std::size_t>(written);
    // EVP_DecodeBlock counts padding as decoded zero bytes, so one byte is dropped per trailing
    // "=". For 344 characters ending in "==" it reports 258, and 256 remain.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i)
        --size;
    out.resize(size);
    return true;
}

}  // namespace

struct BillingKey::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

BillingKey::BillingKey() : key_(std::make_unique<Key>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Key to delete it.
BillingKey::~BillingKey() = default;

bool BillingKey::ready() const {
    return key_->pkey != nullptr;
}

// An existing key wins, and a new one is made only if the file cannot be opened. A file that opens
// but does not parse is an error and is left as it is, since replacing it would invalidate the
// receipts signed with the old key.
bool BillingKey::open(const std::filesystem::path& file, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // Gives -1 when the file cannot be opened, 0 when it holds no usable key and 1 when the key is
    // loaded.
    auto read = [&]() -> int {
        FILE* in = std::fopen(file.c_str(), "rb");
        if (!in) return -1;
        key_->pkey = PEM_read_PrivateKey(in, nullptr, nullptr, nullptr);
        std::fclose(in);
        return key_->pkey ? 1 : 0;
    };
    if (!file.empty()) {
        if (const int got = read(); got >= 0)
            return got == 1 || fail("the billing key file cannot be read: " + file.string());
    }
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr);
    const bool made = ctx && EVP_PKEY_keygen_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_keygen_bits(ctx, 2048) > 0 &&
                      EVP_PKEY_keygen(ctx, &key_->pkey) > 0;
    EVP_PKEY_CTX_free(ctx);
    if (!made) return fail("no billing key could be made");
    if (file.empty()) return true;
    std::error_code ec;
    // An error here is not checked, because a missing folder makes the fopen below fail.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Another back end may be making the same file at this moment: each writes its own temporary
    // file and links it in only where no key is yet, so the one that comes second reads the
    // first one's whole key instead of failing or keeping a key nobody else has.
    static std::atomic<unsigned> tmpSerial{0};
    // The process id separates processes and the serial separates calls within one process.
    const auto tmp = file.string() + ".tmp." + std::to_string(getpid()) + "." + std::to_string(++tmpSerial);
    // With this mask fopen creates the file with mode 0600, so the key is at no moment readable by
    // others. The mask belongs to the whole process, hence the restore right after.
    const mode_t old = umask(077);
    FILE* out = std::fopen(tmp.c_str(), "wb");
    umask(old);
    if (!out) return fail("the billing key cannot be written: " + file.string());
    const bool written = PEM_write_PrivateKey(out, key_->pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Buffered data may reach the disk only at fclose, so its result counts as part of the write.
    const bool closed = std::fclose(out) == 0;
    // link() fails with EEXIST when the name is taken, whereas a rename would silently replace the
    // other key.
    const bool linked = written && closed && ::link(tmp.c_str(), file.c_str()) == 0;
    // Kept before remove(), which may change errno.
    const int linkError = errno;
    std::filesystem::remove(tmp, ec);
    if (linked) return true;
    if (written && closed && linkError == EEXIST) {
        // Our own key loses to the one on disk and must be freed first, because read() overwrites
        // the pointer.
        EVP_PKEY_free(key_->pkey);
        key_->pkey = nullptr;
        return read() == 1 || fail("the billing key file cannot be read: " + file.string());
    }
    return fail("the billing key cannot be written: " + file.string());
}

// An empty result means failure, which callers have to check. The first EVP_DigestSign only asks
// for the largest size, and the second signs and sets the real one.
std::string BillingKey::sign(const std::string& text) const {
    if (!key_->pkey) return {};
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::size_t size = 0;
    std::vector<unsigned char> signature;
    bool ok =
        ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key_->pkey) == 1 &&
        EVP_DigestSign(ctx, nullptr, &size, reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    if (ok) {
        signature.resize(size);
        ok = EVP_DigestSign(ctx, signature.data(), &size, reinterpret_cast<const unsigned char*>(text.data()),
                            text.size()) == 1;
    }
    EVP_MD_CTX_free(ctx);
    return ok ? base64(signature.data(), size) : std::string();
}

bool BillingKey::verify(const std::string& publicKeyBase64, const std::string& text,
                        const std::string& signatureBase64) {
    std::vector<unsigned char> der;
    std::vector<unsigned char> signature;
    if (!unbase64(publicKeyBase64, der) || !unbase64(signatureBase64, signature)) return false;
    // d2i_PUBKEY moves the pointer it is given, so it gets a copy.
    const unsigned char* at = der.data();
    EVP_PKEY* publicKey = d2i_PUBKEY(nullptr, &at, static_cast<long>(der.size()));
    if (!publicKey) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, publicKey) == 1 &&
                    EVP_DigestVerify(ctx, signature.data(), signature.size(),
                                     reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(publicKey);
    return ok;
}

std::string BillingKey::publicKeyBase64() const {
    if (!key_->pkey) return {};
    unsigned char* der = nullptr;
    // Given a null pointer, i2d_PUBKEY allocates the buffer itself, and it has to be released with
    // OPENSSL_free.
    const int size = i2d_PUBKEY(key_->pkey, &der);
    if (size <= 0) return {};
    std::string text = base64(der, static_cast<std::size_t>(size));
    OPENSSL_free(der);
    return text;
}

}  // namespace backend
