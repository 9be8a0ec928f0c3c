/*
 * Collects the gifts of a group one push at a time, spreading each gift over seven parallel lists.
 * The same index in every list belongs to the same gift, and push is the only method that changes
 * them. The reward id, message and allowedToAccept are set at construction and have no setters.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace bingo {

// One gift group of the gifts popup: the gifts of one reward type, in parallel lists.
class PopupVOGiftsAccept : public core::EventDataVO {
public:
    PopupVOGiftsAccept(std::string rewardId, std::optional<std::string> message, int allowedToAccept)
        : _rewardId(std::move(rewardId)),
          _message(std::move(message)),
          _allowedToAccept(allowedToAccept) {}

    // Appends one entry to each list, even when a string is empty, so that the indexes stay
    // aligned; a new per-gift list must be extended here too.
    void push(core::nsVOSetter, std::string id, int qty, std::string createdTime, std::string senderId,
              std::string senderFbId, std::string senderName, std::string senderPic) {
        _ids.push_back(std::move(id));
        _qtys.push_back(qty);
        _createdTimes.push_back(std::move(createdTime));
        _senderIds.push_back(std::move(senderId));
        _senderFbIds.push_back(std::move(senderFbId));
        _senderNames.push_back(std::move(senderName));
        _senderPics.push_back(std::move(senderPic));
        // Sums quantities, not gifts: pushes of 2 and 3 give 5 while ids() holds two entries.
        _totalAvailable += qty;
    }

    const std::string& rewardId() const { return _rewardId; }
    // Absent when the group has no gifts.
    const std::optional<std::string>& message() const { return _message; }
    int allowedToAccept() const { return _allowedToAccept; }
    const std::vector<std::string>& ids() const { return _ids; }
    const std::vector<int>& qtys() const { return _qtys; }
    const std::vector<std::string>& createdTimes() const { return _createdTimes; }
    const std::vector<std::string>& senderIds() const { return _senderIds; }
    const std::vector<std::string>& senderFbIds() const { return _senderFbIds; }
    const std::vector<std::string>& senderNames() const { return _senderNames; }
    const std::vector<std::string>& senderPics() const { return _senderPics; }
    int totalAvailable() const { return _totalAvailable; }

private:
    std::string _rewardId;
    std::optional<std::string> _message;
    // Stored for readers of the group only; push neither checks nor lowers it.
    int _allowedToAccept;
    std::vector<std::string> _ids;
    std::vector<int> _qtys;
    std::vector<std::string> _createdTimes, _senderIds, _senderFbIds, _senderNames, _senderPics;
    int _totalAvailable = 0;
};

}  // namespace bingo
