/*
 * Builds the list that ties each room view class to its mediator, working from class names instead
 * of types. pairNames holds the names in mapping order, and getList looks both halves up in the
 * ClassRegistry and appends the pairs it can resolve to the list it was given. The result then
 * passes through the base class's getList.
 */
#include "bingo/view/room/MediatorsListRoomView.h"

#include "platform/mvc/ClassRegistry.h"

namespace bingo {

namespace {

// The three constants below append to this one, so it must stay the first: namespace-level strings
// in one source file are built in order of declaration.
const std::string kRoom = "com.torvik.bingo.view.room";
const std::string kBuyCard = kRoom + ".buycard";
const std::string kGameScreen = kRoom + ".gamescreen";
const std::string kCard = kRoom + ".card";

}  // namespace

const std::vector<std::pair<std::string, std::string>>& MediatorsListRoomView::pairNames() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::pair<std::string, std::string>> names = {
        {kRoom + "::RoomView", kRoom + "::RoomMediator"},
        {kBuyCard + "::BuyCardView", kBuyCard + "::BuyCardMediator"},
        {kBuyCard + "::QSBingoView", kBuyCard + "::QSBingoMediator"},
        // The game screen's twelve pairs.
        {kGameScreen + "::GameScreenView", kGameScreen + "::GameScreenMediator"},
        {kGameScreen + "::NumberChartView", kGameScreen + "::NumberChartMediator"},
        {kGameScreen + "::NumberCallingView", kGameScreen + "::NumberCallingMediator"},
        {kGameScreen + "::ChatAndWinnersView", kGameScreen + "::ChatAndWinnersMediator"},
        {kGameScreen + "::ChatView", kGameScreen + "::ChatMediator"},
        {kGameScreen + "::RoomInfoView", kGameScreen + "::RoomInfoMediator"},
        {kGameScreen + "::RoomCollectionButtonsView", kGameScreen + "::RoomCollectionButtonsMediator"},
        {kGameScreen + "::WinnersListView", kGameScreen + "::WinnersListMediator"},
        {kCard + "::CardView", kCard + "::CardMediator"},
        {kCard + "::CellView", kCard + "::CellMediator"},
        {kGameScreen + "::CardsComponent", kGameScreen + "::CardsComponentMediator"},
        {kGameScreen + ".powerup::PowerupMeter", kGameScreen + ".powerup::PowerupMeterMediator"},
    };
    return names;
}

core::ViewMediatorPairs MediatorsListRoomView::getList(core::ViewMediatorPairs list) {
    auto& registry = platform::mvc::ClassRegistry::instance();
    for (const auto& [view, mediator] : pairNames()) {
        const auto viewClass = registry.find(view);
        const auto mediatorClass = registry.find(mediator);
        // One missing half drops the whole pair, so a view is not listed without its mediator.
        if (viewClass && mediatorClass) list.push_back({viewClass, mediatorClass});
    }
    return core::ViewMediatorsList::getList(std::move(list));
}

}  // namespace bingo
