/*
 * Shortens long texts for the log, stepping back over UTF-8 continuation bytes so that no
 * character is split.
 */
#include "core/utils/LogPayload.h"

namespace core {

std::string LogPayload::prefix(const std::string& text) {
    if (text.size() <= PREFIX) return text;
    std::size_t cut = PREFIX;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace core
