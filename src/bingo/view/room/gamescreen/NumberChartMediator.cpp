/*
 * Connects the number chart view to the room model: the view asks for its cells with an event, and
 * the answer is the model's current columns.
 */
#include "bingo/view/room/gamescreen/NumberChartMediator.h"

#include "bingo/models/room/RoomModel.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::NumberChartMediator, "com.torvik.bingo.view.room.gamescreen::NumberChartMediator")

namespace bingo {

void NumberChartMediator::onRegister() {
    GameScreenComponentMediator::onRegister();
    _chart = std::dynamic_pointer_cast<NumberChartView>(_view);
    if (!_chart) return;
    // The listener must be in place before init(), which sends GENERATE_CELLS as its last step.
    _generateListener = _chart->addEventListener(NumberChartView::GENERATE_CELLS, [this](platform::events::Event&) {
        auto room = getInjectedInstance<RoomModel>();
        if (_chart && room) _chart->generateCells(room->getNumberChartData());
    });
    _chart->init(nsViewSetterKey(), getInjectedInstance<core::AssetsClassPool>(), getInjectedInstance<RoomModel>());
}

void NumberChartMediator::cleanUp() {
    // The listener goes while _chart still points to the view it was added to.
    if (_chart && _generateListener) _chart->removeEventListener(_generateListener);
    _generateListener = 0;
    _chart.reset();
    GameScreenComponentMediator::cleanUp();
}

}  // namespace bingo
