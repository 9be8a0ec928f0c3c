/*
 * Turns the server's card data into a grid of cell values, a photo threshold and the picture
 * already taken, and puts that picture into the bingo call. The count of pictures taken sits on
 * the player rather than on the card, so the player's cards share it. A new picture order is
 * shuffled here, kept in the room collection and sent to the server.
 */
#include "bingo/roomextensions/special/rm_20/SplRoom20CardModel.h"

#include <cmath>
#include <random>

#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/PhotoRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom20CardModel, "com.torvik.bingo.roomextensions.special.rm_20::SplRoom20CardModel")

namespace bingo {

using platform::Value;
using R = PhotoRoomRules;

SplRoom20CardModel::SplRoom20CardModel() {
    // The engine is shared because std::function copies its lambda; the copies then draw from one
    // sequence.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    // The upper bound is inclusive, so 5 gives 0 to 4; the floor at 0 keeps the range valid when n
    // is 0.
    _randomBelow = [engine](int n) { return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(*engine); };
}

bool SplRoom20CardModel::init(int cardId, const Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    if (!CardModel::init(cardId, cardData)) return false;
    const auto set1 = getData("bhid_set1");
    const auto& dims = dimensions();
    _imgValues.assign(dims.size(), {});
    // The index runs on from column to column: with columns of five, value 5 lands at [1][0].
    int index = 0;
    for (std::size_t c = 0; c < dims.size(); ++c)
        for (int r = 0; r < dims[c]; ++r, ++index)
            _imgValues[c].push_back(set1.at(static_cast<std::size_t>(index)).toInt());
    _threshold = R::threshold(set1);
    if (_threshold < 1)
        core::Log::log("[SplRoom20CardModel] - card " + std::to_string(cardId) +
                       " bhid_set1 gives no photo threshold: no photo, no claim");
    const Value stored = getData("frontEndData");
    const double picture = stored.isNumber() ? stored.toNumber() : Value(stored.toString()).toNumber();
    // Fractions, NaN and numbers outside 1 to PICTURES become 0, which stands for no picture.
    _cardItemId = std::isfinite(picture) && picture == std::floor(picture) && picture >= 1 && picture <= R::PICTURES
                      ? static_cast<int>(picture)
                      : 0;
    return true;
}

VOBingoCall SplRoom20CardModel::getDataForBingoCall() const {
    VOBingoCall call = CardModel::getDataForBingoCall();
    call.cardItemId = _cardItemId;
    return call;
}

int SplRoom20CardModel::bingoCount() const {
    auto player = getInjectedInstance<BingoPlayer>();
    return player ? player->tempBingoCount() : 0;
}

void SplRoom20CardModel::addBingoCount(int add) {
    if (auto player = getInjectedInstance<BingoPlayer>()) player->setTempBingoCount(add);
}

void SplRoom20CardModel::setExtraUserData(const std::shared_ptr<RoomCollection>& collection,
                                          const std::string& roomId) {
    Value list = Value::array();
    for (int picture : R::newOrder(_randomBelow))
        list.push(picture);
    if (collection) collection->setExtraUserDataAsArr(nsModelSetterKey(), list);
    Value params = Value::object();
    params.set("room_id", roomId);
    params.set("extra_data", list);
    dispatch(std::make_shared<core::AMFServerCallEvent>("Collections.saveExtra", params));
}

}  // namespace bingo
