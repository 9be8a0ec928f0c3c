#pragma once

#include <cstdint>
#include <string>

#include "bingo/core/models/BingoModel.h"
#include "core/ns/nsModelSetter.h"
#include "rules/RewardTypes.h"

namespace bingo {

// One quantity of one reward type, with its localized name and description.
class Reward : public BingoModel, private core::nsModelSetter::Open {
public:
    // The numbering the back end shares.
    static constexpr const char* TYPE_CHIPS = rules::RewardTypes::CHIPS;
    static constexpr const char* TYPE_COINS = rules::RewardTypes::COINS;
    static constexpr const char* TYPE_BOOSTER = rules::RewardTypes::BOOSTERS;
    static constexpr const char* TYPE_KEYS = rules::RewardTypes::KEYS;
    static constexpr const char* TYPE_LOGIN_BONUS = rules::RewardTypes::LOGIN_BONUS;
    static constexpr const char* TYPE_COLLECTION_BONUS = rules::RewardTypes::COLLECTION_BONUS;
    static constexpr const char* TYPE_XP = rules::RewardTypes::XP;
    static constexpr const char* TYPE_MYSTRY = rules::RewardTypes::MYSTERY;

    // A quantity as a signed whole number: fraction cut, no number 0, out of range clamped.
    static std::int32_t toQuantity(const platform::Value& qty);

    // False when the settings have no record for the type; the reward is then unusable.
    bool init(core::nsModelSetter, const std::string& type, const platform::Value& qty);
    // Credits the reward to the player (chips, coins, boosters, keys, experience).
    void add();

    const std::string& type() const { return type_; }
    std::int32_t qty() const { return qty_; }
    const std::string& name() const { return name_; }
    const std::string& desc() const { return desc_; }
    const std::string& assetId() const { return assetId_; }
    const platform::Value& staticData() const { return staticData_; }
    const platform::Value& extra() const { return extra_; }
    void addExtra(const std::string& key, const platform::Value& value) { extra_.set(key, value); }
    std::string toString() const { return desc_; }

    void cleanUp() override;

private:
    std::string type_;
    std::int32_t qty_ = 0;
    std::string name_;
    std::string desc_;
    std::string assetId_;
    platform::Value staticData_ = platform::Value(nullptr);
    platform::Value extra_ = platform::Value::object();
};

}  // namespace bingo
