#pragma once

#include <string>

namespace core::Redaction {

// Masks a secret for the log: a few leading characters at most, the rest starred.
std::string maskSecret(const std::string& secret);
// The text as it may leave the device: the root parameters' secrets masked wherever they
// appear, and so is every value written after a secret-looking name ("user_sig=...",
// "\"password\":\"...\"", "bingoMirloDeviceHash[String]: ...", "device_id=..."), and
// e-mail addresses.
std::string redactSecrets(const std::string& text);

}  // namespace core::Redaction
