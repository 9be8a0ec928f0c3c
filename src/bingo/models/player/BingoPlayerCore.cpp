#include "bingo/models/player/BingoPlayerCore.h"

#include <algorithm>
#include <climits>

#include "bingo/events/PlayerEvent.h"

namespace bingo {

void BingoPlayerCore::change(int& counter, int delta) {
    const long long next = static_cast<long long>(counter) + delta;
    counter = static_cast<int>(std::clamp<long long>(next, 0, INT_MAX));
    dispatch(std::make_shared<PlayerEvent>(PlayerEvent::CHANGE));
}

bool BingoPlayerCore::canSendGift(const std::string& userId, const std::string&) const {
    return std::find(giftSendingBlackList_.begin(), giftSendingBlackList_.end(), userId) == giftSendingBlackList_.end();
}

void BingoPlayerCore::pushUsersToGiftSendingBlackList(core::nsModelSetter, const std::string& userId) {
    if (canSendGift(userId, "")) giftSendingBlackList_.push_back(userId);
}

void BingoPlayerCore::removeSolobingoData(const std::string& key) {
    const auto userData = getData("soloBingo").get("user_data");
    if (userData.isContainer() && !userData.get(key).isNullish()) userData.remove(key);
}

void BingoPlayerCore::SendingActionChest(int index) {
    if (index >= 0 && index < static_cast<int>(sendingActionChest_.size())) sendingActionChest_[index] = 1;
}

std::vector<std::string> BingoPlayerCore::idsOf(const std::vector<platform::Value>& friends) {
    std::vector<std::string> ids;
    for (const auto& f : friends) ids.push_back(f.get("id").toString());
    return ids;
}

void BingoPlayerCore::setallFriendsLib(const std::vector<platform::Value>& friends) {
    allFriendsLib_ = friends;
    allFriendsIds_ = idsOf(friends);
}

void BingoPlayerCore::setExcludeIds(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (std::find(excludeIds_.begin(), excludeIds_.end(), id) == excludeIds_.end()) excludeIds_.push_back(id);
}

void BingoPlayerCore::resetTempCount() {
    tempBingoCount_ = 0;
    log("BingoCount Resetted");
}

}  // namespace bingo
