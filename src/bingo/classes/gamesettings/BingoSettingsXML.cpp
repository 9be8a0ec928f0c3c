/*
 * Keeps the level range of each tip beside its id, so a tip can be drawn without reading the
 * document again. initialize() fills two parallel lists that getTip() walks by index, so both must
 * grow together.
 */
#include "bingo/classes/gamesettings/BingoSettingsXML.h"

#include <cmath>

namespace bingo {

using platform::Value;

namespace {

int wholeNumber(const Value& v) {
    if (v.isNullish()) return 0;
    double n = Value::stringToNumber(v.toString());
    // Non-finite or huge numbers become 0, which keeps the cast and the later plus or minus 1
    // within int.
    if (!std::isfinite(n) || std::fabs(n) > 1e9) return 0;
    return static_cast<int>(std::floor(n));
}

}  // namespace

BingoSettingsXML::BingoSettingsXML() : random_(std::random_device{}()) {}

void BingoSettingsXML::initialize(const platform::xml::XmlDocument& document, const std::string& baseUrl) {
    GameSettingsXMLBase::initialize(document, baseUrl);
    tipIds_.clear();
    tipRanges_.clear();
    Value tips = settings_.isContainer() ? settings_.get("tips").get("tip") : Value();
    for (const auto& id : tips.keys()) {
        Value tip = tips.get(id);
        tipIds_.push_back(id);
        // Limits 5 and 10 are stored as (4, 11), so the strict comparisons in getTip() accept
        // levels 5 to 10.
        tipRanges_.emplace_back(wholeNumber(tip.get("req_level_gt")) - 1, wholeNumber(tip.get("req_level_lt")) + 1);
    }
}

Value BingoSettingsXML::getTip(int level, const std::string& exceptId) {
    std::vector<std::string> candidates;
    for (std::size_t i = 0; i < tipIds_.size(); ++i) {
        auto [lower, upper] = tipRanges_[i];
        if (tipIds_[i] != exceptId && lower < level && level < upper) candidates.push_back(tipIds_[i]);
    }
    if (candidates.empty()) return Value(nullptr);
    std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
    return getSettings("tips", "tip", candidates[pick(random_)]);
}

}  // namespace bingo
