#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/classes/gamesettings/GameSettingsXMLBase.h"

namespace bingo {

// The game's settings document: the generic lookups plus the tips shown between rounds, chosen
// by the player's level.
class BingoSettingsXML : public core::GameSettingsXMLBase {
public:
    BingoSettingsXML();

    void initialize(const platform::xml::XmlDocument& document, const std::string& baseUrl) override;
    // A random tip record for that level other than exceptId, or null when none fits.
    platform::Value getTip(int level, const std::string& exceptId = {});

    void seedRandom(std::uint32_t seed) { random_.seed(seed); }

private:
    std::vector<std::string> tipIds_;
    std::vector<std::pair<int, int>> tipRanges_;  // (req_level_gt - 1, req_level_lt + 1)
    std::mt19937 random_;
};

}  // namespace bingo
