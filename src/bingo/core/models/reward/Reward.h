#pragma once

#include <cstdint>
#include <string>

#include "bingo/core/models/BingoModel.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// One quantity of one reward type, with its localized name and description.
class Reward : public BingoModel, private core::nsModelSetter::Open {
public:
    static constexpr const char* TYPE_CHIPS = "1";
    static constexpr const char* TYPE_COINS = "2";
    static constexpr const char* TYPE_BOOSTER = "3";
    static constexpr const char* TYPE_KEYS = "4";
    static constexpr const char* TYPE_LOGIN_BONUS = "5";
    static constexpr const char* TYPE_COLLECTION_BONUS = "6";
    static constexpr const char* TYPE_XP = "7";
    static constexpr const char* TYPE_MYSTRY = "8";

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
