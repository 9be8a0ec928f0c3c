#include "backend/gameserver/PhotoRoomJudge.h"

#include <cmath>
#include <vector>

#include "platform/value/Json.h"
#include "rules/special/PhotoRoomRules.h"

namespace backend {

using bingo::PhotoRoomRules;

namespace {

// The thresholds dealt: a photo after 6 to 12 daubs.
constexpr int FEWEST = 6;
constexpr int MOST = 12;

}  // namespace

bool PhotoRoomJudge::handles(const std::string& room) {
    return room == PhotoRoomRules::ROOM;
}

void PhotoRoomJudge::deal(ServerCard& card, std::mt19937& random) {
    if (card.cellCount() != PhotoRoomRules::CELLS) return;
    std::vector<int> set1(PhotoRoomRules::CELLS, 0);
    set1[0] = std::uniform_int_distribution<int>(FEWEST, MOST)(random);
    card.setHiddenSets(set1, std::vector<int>(PhotoRoomRules::CELLS, 0));
}

int PhotoRoomJudge::expectedPicture(int collected, const std::string& savedOrder) {
    const auto order = platform::Json::parseOr(savedOrder, platform::Value());
    if (!PhotoRoomRules::validOrder(order)) return 0;
    return order.at(static_cast<std::size_t>(PhotoRoomRules::pictureIndex(collected, 0))).toInt();
}

std::string PhotoRoomJudge::judgeClaim(const ServerCard& card, const platform::Value& params, int expected) {
    if (card.cellCount() != PhotoRoomRules::CELLS || !card.hasHiddenSets()) return "the card is no photo card";
    const int threshold = card.hidden1(0);
    if (threshold < 1 || card.markCount() < threshold) return "the card has not taken its photo";
    const auto picture = params.get("cardItmId");
    if (!picture.isNumber() || picture.toNumber() != std::floor(picture.toNumber()) || picture.toInt() < 1 ||
        picture.toInt() > PhotoRoomRules::PICTURES)
        return "cardItmId is no picture";
    if (expected > 0 && picture.toInt() != expected) return "cardItmId is not the player's next picture";
    return {};
}

void PhotoRoomJudge::keepPicture(ServerCard& card, const platform::Value& params) {
    card.setHidden2(0, params.get("cardItmId").toInt());
}

int PhotoRoomJudge::picture(const ServerCard& card) {
    return card.hidden2(0);
}

}  // namespace backend
