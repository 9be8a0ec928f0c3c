/*
 * Declares the mediator that supplies the chart's columns when the view asks for them.
 */
#pragma once

#include <memory>

#include "bingo/view/room/gamescreen/GameScreenComponentMediator.h"
#include "bingo/view/room/gamescreen/NumberChartView.h"
#include "core/ns/nsViewSetter.h"

namespace bingo {

// Finishes the number chart with the room's columns.
class NumberChartMediator : public GameScreenComponentMediator, protected core::nsViewSetter::Open {
public:
    void onRegister() override;
    void cleanUp() override;

protected:
    std::shared_ptr<NumberChartView> _chart;

private:
    // Is 0 while no listener is registered, which cleanUp() checks before removing it.
    platform::events::ListenerId _generateListener = 0;
};

}  // namespace bingo
