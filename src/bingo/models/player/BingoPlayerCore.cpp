/*
 * Keeps the player's counters, gift black list and friend lists within their rules. change() is
 * the guarded way to move a counter: it refuses to go below zero, caps at INT_MAX and announces
 * success with PlayerEvent::CHANGE.
 */
#include "bingo/models/player/BingoPlayerCore.h"

#include <algorithm>
#include <climits>

#include "bingo/events/PlayerEvent.h"
#include "core/utils/Log.h"

namespace bingo {

// The sum is made in 64 bits so it cannot overflow. From 50, a delta of -80 gives -30, which is
// logged and refused with the counter untouched.
bool BingoPlayerCore::change(int& counter, int delta, const char* counterName) {
    const long long next = static_cast<long long>(counter) + delta;
    if (next < 0) {
        core::Log::logError("BingoPlayer - refused to take " + std::to_string(-static_cast<long long>(delta)) + " " +
                            counterName + " from a balance of " + std::to_string(counter));
        return false;
    }
    // Stored before the event goes out, so listeners read the new balance.
    counter = static_cast<int>(std::min<long long>(next, INT_MAX));
    dispatch(std::make_shared<PlayerEvent>(PlayerEvent::CHANGE));
    return true;
}

bool BingoPlayerCore::canSendGift(const std::string& userId, const std::string&) const {
    return std::find(giftSendingBlackList_.begin(), giftSendingBlackList_.end(), userId) == giftSendingBlackList_.end();
}

// An id already listed is not added twice.
void BingoPlayerCore::pushUsersToGiftSendingBlackList(core::nsModelSetter, const std::string& userId) {
    if (canSendGift(userId, "")) giftSendingBlackList_.push_back(userId);
}

// Does nothing when there is no user data or no value under the key.
void BingoPlayerCore::removeSolobingoData(const std::string& key) {
    const auto userData = getData("soloBingo").get("user_data");
    if (userData.isContainer() && !userData.get(key).isNullish()) userData.remove(key);
}

// An index outside the list is ignored.
void BingoPlayerCore::SendingActionChest(int index) {
    if (index >= 0 && index < static_cast<int>(sendingActionChest_.size())) sendingActionChest_[index] = 1;
}

std::vector<std::string> BingoPlayerCore::idsOf(const std::vector<platform::Value>& friends) {
    std::vector<std::string> ids;
    for (const auto& f : friends)
        ids.push_back(f.get("id").toString());
    return ids;
}

// Both lists are replaced together, so an index means the same friend in each.
void BingoPlayerCore::setallFriendsLib(const std::vector<platform::Value>& friends) {
    allFriendsLib_ = friends;
    allFriendsIds_ = idsOf(friends);
}

// Adds to the list and does not replace it: {1, 2} given {2, 3, 3} becomes {1, 2, 3}.
void BingoPlayerCore::setExcludeIds(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (std::find(excludeIds_.begin(), excludeIds_.end(), id) == excludeIds_.end()) excludeIds_.push_back(id);
}

void BingoPlayerCore::resetTempCount() {
    tempBingoCount_ = 0;
    log("BingoCount Resetted");
}

}  // namespace bingo
