/*
 * Masks secrets and e-mail addresses in a text in three passes, each working on the result of the
 * one before. The first replaces the values of known root parameters wherever they stand and needs
 * a current GameEnvironment; the second finds values by the name written before them, and the
 * third finds addresses, both from the text alone. Whatever is not masked is copied through
 * unchanged.
 */
#include "core/utils/Redaction.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/GameEnvironment.h"

namespace core::Redaction {

using platform::Value;

// The mask is as long as the secret. Twelve characters or more keep their first two, so
// "abcdefghijkl" becomes "ab" and ten stars; eleven or fewer become stars only. Masking a masked
// value again changes nothing.
std::string maskSecret(const std::string& secret) {
    if (secret.empty()) return secret;
    std::size_t shown = secret.size() >= 12 ? 2 : 0;
    return secret.substr(0, shown) + std::string(secret.size() - shown, '*');
}

namespace {

std::string textOf(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

Value rootParams(const GameEnvironment& env) {
    return env.getObject(GameEnvironment::KEY_ROOT_PARAMS);
}

std::string rootParam(const GameEnvironment& env, const char* key) {
    return textOf(rootParams(env).get(key));
}

// Root parameters that hold secrets.
constexpr const char* kSecretParams[] = {"user_sig", "flox_id", "flox_key", "chartboost_sig", "fbook_access_token"};

bool isWordChar(char c) {
    // The cast is needed because isalnum is undefined for negative values, which the bytes of
    // non-ASCII text can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Takes the word by value because it lowers its case in place, so "Device_ID" matches as well.
bool isSecretName(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    // The remote calls' "comm_sig" is a batch number, not a secret.
    const bool endsWithSig = word.size() >= 3 && word.compare(word.size() - 3, 3, "sig") == 0 && word != "comm_sig";
    return endsWithSig || word == "device_id" || word.find("signature") != std::string::npos ||
           word.find("password") != std::string::npos || word.find("passwd") != std::string::npos ||
           word.find("secret") != std::string::npos || word.find("token") != std::string::npos ||
           word.find("hash") != std::string::npos;
}

// Masks the value that follows a secret-looking name and a ":" or "=", with an optional type in
// brackets, quotes and blanks between them.
std::string maskNamedValues(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isWordChar(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        // The name itself is always copied before any check, so each early continue below only
        // resumes the scan behind it and loses no text.
        out.append(text, i, end - i);
        const bool secret = isSecretName(text.substr(i, end - i));
        i = end;
        if (!secret) continue;
        std::size_t p = i;
        if (p < text.size() && text[p] == '[') {
            std::size_t close = text.find(']', p);
            // A bracket that is not closed within 64 characters is not taken for a type, and the
            // name counts as having no value.
            if (close == std::string::npos || close - p > 64) continue;
            p = close + 1;
        }
        while (p < text.size() && (text[p] == '"' || text[p] == '\'' || text[p] == ' '))
            ++p;
        if (p >= text.size() || (text[p] != ':' && text[p] != '=')) continue;
        ++p;
        while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
            ++p;
        std::size_t v = p;
        const bool quoted = p < text.size() && (text[p] == '"' || text[p] == '\'');
        const std::size_t closing = quoted ? text.find(text[p], p + 1) : std::string::npos;
        // A quoted value may hold blanks and commas, so it runs to its closing quote, provided
        // that quote is on the same line. With no later line break find gives npos, which is
        // larger than any position and passes the test.
        if (closing != std::string::npos && text.find('\n', p) > closing) {
            p += 1;
            v = closing;
        } else {
            // A quote left open on its line is stepped over, and the value then ends like an
            // unquoted one, at the first blank or delimiter.
            if (quoted) v = ++p;
            while (v < text.size() && std::string_view("\"'&,;}]<>").find(text[v]) == std::string_view::npos &&
                   !std::isspace(static_cast<unsigned char>(text[v])))
                ++v;
        }
        // Copies the separators as they are, then the mask: user_sig="ab cd" becomes
        // user_sig="*****", and the scan goes on at the closing quote.
        out.append(text, i, p - i);
        out += Redaction::maskSecret(text.substr(p, v - p));
        i = v;
    }
    return out;
}

bool isEmailChar(char c) {
    return isWordChar(c) || c == '.' || c == '-' || c == '+' || c == '%';
}

// Every "name@domain.tld" becomes "***@***".
std::string maskEmails(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        if (at < copied) continue;
        std::size_t start = at;
        // Stops at copied so that text already written out is not taken into a second address.
        while (start > copied && isEmailChar(text[start - 1]))
            --start;
        std::size_t end = at + 1;
        while (end < text.size() && isEmailChar(text[end]))
            ++end;
        while (end > at + 1 && text[end - 1] == '.')
            --end;
        const std::string domain = text.substr(at + 1, end - at - 1);
        const std::size_t dot = domain.find('.');
        // Without a name before the "@" or a dot inside the domain, as in "user@host", the text
        // stays as it is.
        if (start == at || dot == std::string::npos || dot == 0 || dot + 1 == domain.size()) continue;
        out.append(text, copied, start - copied);
        out += "***@***";
        copied = end;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

}  // namespace

std::string redactSecrets(const std::string& text) {
    std::string out = text;
    if (auto env = GameEnvironment::current()) {
        for (const char* key : kSecretParams) {
            const std::string secret = rootParam(*env, key);
            // Short values (a flag, a digit) would mask unrelated text.
            if (secret.size() < 6) continue;
            const std::string masked = maskSecret(secret);
            // The search resumes behind the mask. A secret made of stars is its own mask, and
            // searching from the same position would find it forever.
            for (std::size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + masked.size()))
                out.replace(at, secret.size(), masked);
        }
    }
    // Values masked above pass through the name pass unharmed, since a mask masks to itself.
    return maskEmails(maskNamedValues(out));
}

}  // namespace core::Redaction
