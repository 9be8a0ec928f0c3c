/*
 * Passes the room's calls on to the carnival game screen, which is looked up afresh on each call;
 * a call is dropped when the current screen is absent or of another class. It also adds the
 * carnival components' mediators to those of the base room view.
 */
#include "bingo/roomextensions/carnival/generic/CarnivalRoomView.h"

#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"
#include "bingo/roomextensions/carnival/generic/MediatorsListCarnivalComponents.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/MediatorMap.h"

BINGO_REGISTER_CLASS(bingo::CarnivalRoomView, "com.torvik.bingo.roomextensions.carnival.generic::CarnivalRoomView")

namespace bingo {

namespace {

// Null stands both for no screen and for a screen of another class, so callers test the result
// before use.
CarnivalGameScreenView* carnivalScreen(const RoomView& view) {
    return dynamic_cast<CarnivalGameScreenView*>(view.gameScreenView().get());
}

}  // namespace

void CarnivalRoomView::updateCarnivalConfig(const platform::Value& config) {
    if (auto* screen = carnivalScreen(*this)) screen->updateCarnivalConfig(config);
}

void CarnivalRoomView::updateDaubsCounter(int daubs, int max) {
    if (auto* screen = carnivalScreen(*this)) screen->updateDaubsCounter(daubs, max);
}

void CarnivalRoomView::askUserToEnter(const std::map<std::string, platform::Value>& artClasses,
                                      const std::vector<int>& prices) {
    if (auto* screen = carnivalScreen(*this)) screen->askUserToEnter(artClasses, prices);
}

void CarnivalRoomView::mapViewMediators(platform::mvc::MediatorMap& mediatorMap) {
    RoomView::mapViewMediators(mediatorMap);
    // Runs after the base mappings, and the test leaves a view class that already has a mediator
    // with the one it has.
    for (const auto& pair : MediatorsListCarnivalComponents().getList())
        if (!mediatorMap.hasMapping(pair.viewClass)) mediatorMap.mapView(pair.viewClass, pair.mediatorClass);
}

}  // namespace bingo
