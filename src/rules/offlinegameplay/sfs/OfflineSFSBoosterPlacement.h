#pragma once

namespace bingo {

// A booster lying on a card: [type, booster id, position]. Type 0 is dealt with the card, type 1
// placed during the round; position -1 means the whole card.
struct OfflineSFSBoosterPlacement {
    static constexpr int TYPE_INITIAL_FREE = 0;
    static constexpr int TYPE_USE_IN_GAME = 1;

    int type = 0;
    int id = 0;
    int pos = -1;

    bool operator==(const OfflineSFSBoosterPlacement&) const = default;
};

}  // namespace bingo
