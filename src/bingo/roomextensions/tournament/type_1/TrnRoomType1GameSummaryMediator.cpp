/*
 * Brings the room's progress items and the summary popup together when the art has loaded. The
 * round number comes from the room, the points from the popup's raw data, and the table is read
 * back from the room's items after the booking, so it includes the round just played. The base
 * callback runs last, when the popup already holds its points.
 */
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1GameSummaryMediator.h"

#include <algorithm>
#include <array>

#include "bingo/roomextensions/tournament/type_1/TrnRoomType1GameSummary.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1RoomModel.h"
#include "core/ns/nsViewSetter.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TrnRoomType1GameSummaryMediator,
                     "com.torvik.bingo.roomextensions.tournament.type_1::TrnRoomType1GameSummaryMediator")

namespace bingo {

namespace {

// The base mediator keeps its view key to itself; the points table is this mediator's to fill.
struct ViewKey : core::nsViewSetter::Open {
    static core::nsViewSetter get() { return nsViewSetterKey(); }
};

}  // namespace

void TrnRoomType1GameSummaryMediator::assetLoadCallback() {
    auto popup = std::dynamic_pointer_cast<TrnRoomType1GameSummary>(_popup);
    auto room = std::dynamic_pointer_cast<TrnRoomType1RoomModel>(getInjectedInstance<RoomModel>());
    if (popup && room) {
        const int round = room->playedRounds();
        // takeStartedRound() clears the flag as it reads it and stands first in the test, so the
        // flag is used up even when round is 0.
        if (room->takeStartedRound() && round > 0) {
            auto vo = std::dynamic_pointer_cast<PopupVOGameSummary>(popup->vo());
            // A missing value object or a negative score books 0 points.
            const int points = vo ? std::max(0, vo->rawData().get(TournamentRules::POINTS_KEY).toInt()) : 0;
            // addItem adds to the count, so booking 50 points twice would show 100; the flag taken
            // above prevents that.
            room->addItem(TrnRoomType1RoomModel::getCollectionId(round), points);
        } else {
            log("a round this room's screen did not buy: its points are not booked here");
        }
        std::array<int, 3> points{};
        // Rounds count from 1 and i from 0: with round at 2, items 1 and 2 are read and the third
        // entry is NOT_PLAYED.
        for (int i = 0; i < 3; ++i)
            points[static_cast<std::size_t>(i)] = i < round
                                                      ? room->itemCount(TrnRoomType1RoomModel::getCollectionId(i + 1))
                                                      : TrnRoomType1GameSummary::NOT_PLAYED;
        popup->setRoundsPoints(ViewKey::get(), points);
    }
    PopupGameSummaryMediator::assetLoadCallback();
}

void TrnRoomType1GameSummaryMediator::unlockChests() {}

}  // namespace bingo
