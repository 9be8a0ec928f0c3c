#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bingo {

// Decides where a winner's picture may be loaded from: a player's picture only over http or
// https from one of the allowed hosts, a bot's only as a numbered PNG file of the bots folder.
class WinnerPictureAddress {
public:
    // The address to load, or nothing when the picture is not to be loaded.
    static std::optional<std::string> vet(const std::string& address, const std::vector<std::string>& allowedHosts,
                                          const std::string& botsFolder);
    // The host of an http or https address, lower case; empty for anything else.
    static std::string hostOf(const std::string& address);
};

}  // namespace bingo
