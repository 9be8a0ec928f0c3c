#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "platform/value/Json.h"

namespace bingo::test {

// The shipped offline modes document, decoded once; callers get their own copy.
inline const platform::Value& modesDocument() {
    static const platform::Value modes = [] {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/offline/offlineModes.json");
        std::stringstream text;
        text << in.rdbuf();
        return platform::Json::parse(text.str()).value_or(platform::Value());
    }();
    return modes;
}

inline platform::Value offlineModes() {
    return modesDocument().deepCopy();
}

inline platform::Value offlineMode(const char* key) {
    return modesDocument().get("list").get(key).deepCopy();
}

}  // namespace bingo::test
