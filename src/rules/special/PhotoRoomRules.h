#pragma once

#include <functional>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The photo room's rules on a card of 4 columns of 5 cells: every daub fires a shutter, and the
// daub whose place in the card's daub order reaches the card's threshold (the first value of
// "bhid_set1") takes a sharp photo, one of 30 pictures, and claims bingo with it. Which picture
// comes next follows the player's picture order: the (k + 1)-th picture collected is entry k.
class PhotoRoomRules {
public:
    static constexpr int CELLS = 20;
    static constexpr int PICTURES = 30;
    static constexpr const char* ROOM = "rm_20";
    static constexpr const char* CONFIG_ASSET = "cfg_rm_20";
    // The collection item of a picture.
    static constexpr const char* PICTURE_ITEM = "1";

    // The threshold of a card record's first hidden value; -1 when it is no whole number from 1.
    static int threshold(const platform::Value& set1);
    // Whether the daub at place (from 1; 0 for a cell not yet in the daub order) takes the photo.
    static bool takesPhoto(int place, int threshold) { return threshold >= 1 && place >= threshold; }
    // The order's index of the next picture: the pictures collected and those taken in this game,
    // at most the last.
    static int pictureIndex(int collected, int takenThisGame);
    // A new order of the pictures 1 to 30, shuffled (Fisher-Yates) with the random source, which
    // gives a whole number from 0 to below its argument.
    static std::vector<int> newOrder(const std::function<int(int)>& randomBelow);
    // Whether the list is an order of the pictures: each of 1 to 30 once.
    static bool validOrder(const std::vector<int>& order);
    static bool validOrder(const platform::Value& list);
};

}  // namespace bingo
