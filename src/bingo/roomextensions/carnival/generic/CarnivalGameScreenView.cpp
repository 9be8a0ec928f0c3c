/*
 * Lays out the carnival screen's seven components and hands the room's updates on to them. Each
 * update looks its component up by id and does nothing when it is absent or of another class. The
 * entry panel takes card 0's place: askUserToEnter puts it up and relays its events, CountDown
 * starts its timed removal, and hideFlipCard takes it down. The panel, its listener ids and
 * _hideCall belong together, so a new panel first clears what the last one left.
 */
#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/carnival/generic/CompBooster.h"
#include "bingo/roomextensions/carnival/generic/CompDaubsCounter.h"
#include "bingo/roomextensions/carnival/generic/CompHTP.h"
#include "bingo/roomextensions/carnival/generic/CompHomeCollBtn.h"
#include "bingo/roomextensions/carnival/generic/CompRewards.h"
#include "bingo/roomextensions/carnival/generic/CompTopInfo.h"
#include "bingo/roomextensions/carnival/generic/EnterToCarnival.h"
#include "bingo/view/room/gamescreen/CardsComponent.h"
#include "core/events/GameEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::CarnivalGameScreenView,
                     "com.torvik.bingo.roomextensions.carnival.generic::CarnivalGameScreenView")

namespace bingo {

using platform::Value;
using platform::mvc::ClassRef;

CarnivalGameScreenView::CarnivalGameScreenView() {
    // The HUD's home button serves the carnival.
    _hideHomeButton = true;
}

std::vector<int> CarnivalGameScreenView::getComponentsIds() const {
    return {COMP_CRNVL_HOME_COLL_BTN, COMP_CRNVL_HTP,           COMP_CRNVL_TOP_INFO, COMP_CARDS_VIEW,
            COMP_CRNVL_BOOSTER,       COMP_CRNVL_DAUBS_COUNTER, COMP_CRNVL_REWARDS};
}

// Gives four numbers to each id of getComponentsIds, in the same order, 28 for 7, so a component
// added there needs its four here. The fourth group, 210, 87.4, 606, 680, belongs to
// COMP_CARDS_VIEW.
std::vector<double> CarnivalGameScreenView::getComponentsPositions() const {
    std::vector<double> positions = {0,   87,  203, 111, 0,   203, 204, 564, 0,   0,   1024, 82,  210, 87.4,
                                     606, 680, 821, 88,  203, 136, 821, 230, 203, 138, 821,  374, 199, 389};
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // A scale of 2 turns 87.4 into 174.8; a scale of zero or less is ignored, as it would collapse
    // or mirror the layout.
    if (s != 1 && s > 0)
        for (auto& n : positions)
            n *= s;
    return positions;
}

ClassRef CarnivalGameScreenView::getComponentClass(int id) const {
    switch (id) {
        case COMP_CRNVL_HOME_COLL_BTN:
            return ClassRef::of<CompHomeCollBtn>();
        case COMP_CRNVL_HTP:
            return ClassRef::of<CompHTP>();
        case COMP_CRNVL_TOP_INFO:
            return ClassRef::of<CompTopInfo>();
        case COMP_CRNVL_BOOSTER:
            return ClassRef::of<CompBooster>();
        case COMP_CRNVL_DAUBS_COUNTER:
            return ClassRef::of<CompDaubsCounter>();
        case COMP_CRNVL_REWARDS:
            return ClassRef::of<CompRewards>();
        // COMP_CARDS_VIEW has no case here, so the base class chooses its class.
        default:
            return GameScreenView::getComponentClass(id);
    }
}

void CarnivalGameScreenView::updateCarnivalConfig(const Value& config) {
    if (auto rewards = std::dynamic_pointer_cast<CompRewards>(getComponent(COMP_CRNVL_REWARDS)))
        rewards->setData(config.get("rewards"));
}

void CarnivalGameScreenView::updateDaubsCounter(int daubs, int max) {
    if (auto counter = std::dynamic_pointer_cast<CompDaubsCounter>(getComponent(COMP_CRNVL_DAUBS_COUNTER)))
        counter->updateDaubsCounter(daubs, max);
}

void CarnivalGameScreenView::askUserToEnter(const std::map<std::string, Value>& artClasses,
                                            const std::vector<int>& prices) {
    // A count-down still running belongs to the panel this one replaces.
    if (_hideCall) _hideCall->kill();
    _hideCall.reset();
    // Comes before the check for the cards component, so the old panel goes even when there is
    // nowhere to put a new one.
    hideFlipCard();
    auto* cards = cardsComponent();
    if (!cards) return;
    if (cards->getCard(0)) cards->removeCard(0);
    _flipCard = std::make_shared<EnterToCarnival>();
    cards->addChild(_flipCard);
    _flipCard->init(artClasses, prices, _localXml);
    for (const char* type : {ENTER_GAME, UPDATE_REWARDS_COMP}) {
        const std::string name = type;
        // The name is captured by value because the callback outlives the loop. The panel's event
        // is sent on under the same name, with an empty value if it is not a GameEvent.
        _flipListeners.push_back(_flipCard->addEventListener(name, [this, name](platform::events::Event& e) {
            auto* event = dynamic_cast<core::GameEvent*>(&e);
            dispatchEvent(std::make_shared<core::GameEvent>(name, event ? event->eventData()->data() : Value()));
        }));
    }
}

void CarnivalGameScreenView::resetBoosterMeter(CarnivalBoosterModel* model) {
    if (auto meter = std::dynamic_pointer_cast<CompBooster>(getComponent(COMP_CRNVL_BOOSTER))) meter->reset(model);
}

void CarnivalGameScreenView::disableBooster(bool flag) {
    if (auto meter = std::dynamic_pointer_cast<CompBooster>(getComponent(COMP_CRNVL_BOOSTER)))
        meter->disableBooster(flag);
}

void CarnivalGameScreenView::CountDown() {
    if (!_flipCard) return;
    _flipCard->countDown();
    if (_hideCall) _hideCall->kill();
    // The delayed call may outlast the view, so it holds the flag weakly and acts only while the
    // flag exists and is still true.
    std::weak_ptr<bool> alive = _alive;
    _hideCall = platform::tween::TweenEngine::shared().delayedCall(PANEL_SECONDS, [this, alive] {
        if (auto live = alive.lock(); live && *live) hideFlipCard();
    });
}

// May be called with no panel up. The listeners go before the panel's own cleanUp, so nothing it
// sends while closing is relayed.
void CarnivalGameScreenView::hideFlipCard() {
    if (!_flipCard) return;
    for (auto id : _flipListeners)
        _flipCard->removeEventListener(id);
    _flipListeners.clear();
    _flipCard->cleanUp();
    _flipCard.reset();
}

void CarnivalGameScreenView::UpdateCardsAndRewards() {
    if (_flipCard) _flipCard->updateFunction()();
}

void CarnivalGameScreenView::cleanUp() {
    *_alive = false;
    if (_hideCall) _hideCall->kill();
    _hideCall.reset();
    hideFlipCard();
    GameScreenView::cleanUp();
}

}  // namespace bingo
