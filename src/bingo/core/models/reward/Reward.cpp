/*
 * Turns a type code and a loosely typed quantity into a reward with a localized name and
 * description, then hands its quantity to the player on request. init has to succeed first, since
 * it fills the fields that add and the accessors read. Settings, locale and player are fetched
 * from the injector at the moment of use and are not kept.
 */
#include "bingo/core/models/reward/Reward.h"

#include <cmath>
#include <limits>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/player/BingoPlayer.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/utils/Log.h"

namespace bingo {

using platform::Value;

namespace {

// Replaces one occurrence at most; text without the placeholder comes back unchanged.
std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// Clamping comes before the cast because converting an out-of-range double to an integer is
// undefined in C++. So 2.9 gives 2, -2.9 gives -2, and 3000000000 gives 2147483647; infinities end
// at the limits too.
std::int32_t Reward::toQuantity(const Value& qty) {
    const double n = std::trunc(qty.toNumber());
    if (std::isnan(n)) return 0;
    if (n >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (n <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(n);
}

bool Reward::init(core::nsModelSetter, const std::string& type, const Value& qty) {
    type_ = type;
    extra_ = Value::object();
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    staticData_ = settings ? settings->getSettings("rewards", "reward", type) : Value(nullptr);
    // On this path type_ and extra_ are already set, while name, quantity and asset id are not.
    if (!staticData_.isContainer()) return false;
    const auto locale = getInjectedInstance<core::LocaleXML>();
    name_ = locale ? locale->msg(staticData_.get("name_id").toString()) : std::string();
    qty_ = toQuantity(qty);
    assetId_ = staticData_.get("ast_id").isNullish() ? std::string() : staticData_.get("ast_id").toString();
    // An existing description is kept. The quantity goes in before the name, so text within the
    // name is not searched for the quantity's placeholder.
    if (desc_.empty() && locale)
        desc_ = replaceFirst(replaceFirst(locale->msg("28"), "%n%", std::to_string(qty_)), "%nm%", name_);
    return true;
}

void Reward::add() {
    // Login bonus, collection bonus and mystery rewards change no counter.
    if (type_ != TYPE_CHIPS && type_ != TYPE_COINS && type_ != TYPE_BOOSTER && type_ != TYPE_KEYS && type_ != TYPE_XP)
        return;
    const auto player = getInjectedInstance<BingoPlayer>();
    if (!player) {
        core::Log::logError("Reward.add, " + desc_);
        return;
    }
    // The player's setters take this key as their first argument; the class gets it through its
    // private nsModelSetter::Open base.
    const auto key = nsModelSetterKey();
    if (type_ == TYPE_CHIPS)
        player->setChips(key, qty_);
    else if (type_ == TYPE_COINS)
        player->setCoins(key, qty_);
    else if (type_ == TYPE_BOOSTER)
        player->setBoosters(key, qty_);
    else if (type_ == TYPE_KEYS)
        player->setKeys(key, qty_);
    else if (type_ == TYPE_XP)
        player->setXP(key, qty_);
}

void Reward::cleanUp() {
    staticData_ = Value(nullptr);
    extra_ = Value(nullptr);
    BingoModel::cleanUp();
}

}  // namespace bingo
