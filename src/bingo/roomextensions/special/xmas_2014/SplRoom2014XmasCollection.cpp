/*
 * Shows the gift shop and turns presses into events. init keeps the record and starts the art
 * load; artLoaded then builds the slots, texts and buttons from that record. Afterwards the
 * mediator changes the same record and calls updateItemsState and udpateMoneyLeft to bring the
 * screen in line. A slot's press goes out as BUY_CLICK and a reset as RESET_CLICK, both answered
 * outside the popup. Callbacks that can run late hold a weak copy of _alive, which cleanUp drops
 * first.
 */
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCollection.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "core/events/GameEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTarget.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014XmasCollection,
                     "com.torvik.bingo.roomextensions.special.xmas_2014::SplRoom2014XmasCollection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Reads one number of the popup's layout row; a missing or short row gives the fallback for that
// index alone.
double slotLayout(unsigned index, double fallback) {
    auto row = UILayout::getValues(UILayoutKeys::SPL_2014_XMAS_COLLECTION_POPUP);
    return row && row->size() > index ? (*row)[index] : fallback;
}

}  // namespace

void SplRoom2014XmasCollection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    // A record of another type, or a popup already closing, is ignored before the loading
    // animation goes up.
    if (!std::dynamic_pointer_cast<SplRoom2014XmasCollectionVO>(vo) || _status >= STATUS_CLOSING) return;
    _vo = vo;
    dispatchContextEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    // The art may arrive after cleanUp; the callback tests this token before it touches the popup.
    std::weak_ptr<bool> alive = _alive;
    loadClasses(ART_ASSET, {"Spl2014Xmas_Collection", "Spl2014Xmas_ColItem"},
                platform::Callback([this, alive](const Value&, const Value& classes) {
                    if (alive.lock()) artLoaded(classes);
                }));
}

void SplRoom2014XmasCollection::artLoaded(const Value& classes) {
    // The animation comes down before any early return, so neither a failed load nor a closing
    // popup leaves it up.
    dispatchContextEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    auto vo = shop();
    auto popupClass = classes.at(0).native<platform::art::ArtClass>();
    auto slotClass = classes.at(1).native<platform::art::ArtClass>();
    if (!vo || _status >= STATUS_CLOSING) return;
    if (!popupClass || !slotClass) {
        log("ERROR - the gift shop's art did not load");
        close();
        return;
    }
    setAsset(nsViewSetterKey(), popupClass->create());
    if (!_display) return;
    const double x0 = slotLayout(0, 125), y0 = slotLayout(1, 140), dx = slotLayout(2, 213), dy = slotLayout(3, 190);
    for (std::size_t i = 0; i < vo->itemIds.size(); ++i) {
        auto art = std::dynamic_pointer_cast<MovieClip>(slotClass->create());
        const int price = i < vo->itemCosts.size() ? vo->itemCosts[i] : 0;
        auto slot = std::make_shared<XmasCollectionItem>(vo->itemIds[i], art, price);
        // Slots fill rows of four: with the fallback layout, gift 5 is in column 1 of row 1, at x
        // = 125 + 213 = 338 and y = 140 + 190 = 330.
        slot->setX(x0 + static_cast<double>(i % 4) * dx);
        slot->setY(y0 + std::floor(static_cast<double>(i) / 4) * dy);
        _display->addChild(slot);
        _slotListeners.push_back(
            slot->addEventListener(XmasCollectionItem::BUY_CLICK, [this](platform::events::Event& e) {
                auto* event = dynamic_cast<core::GameEvent*>(&e);
                if (event && event->eventData())
                    dispatchEvent(std::make_shared<core::GameEvent>(BUY_CLICK, event->eventData()->data()));
            }));
        _slots.push_back(slot);
    }
    setText(part<TextField>(_display, "titleTxt"), msg("192"));
    setText(part<TextField>(_display, "infoTxt"), msg("193"));
    setText(part<TextField>(_display, "chipsTxt"), std::to_string(vo->chipsReward) + "x");
    setText(part<TextField>(_display, "infoTxt1"), msg("253"));
    setText(part<TextField>(_display, "remainingTxt"), "$ " + msg("254") + " :");
    setText(part<TextField>(_display, "rewardTxt"), msg("61"));
    // The text starts at zero, so the count that follows runs from 0 up to the balance.
    showMoney(0);
    udpateMoneyLeft();
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    auto share = part<MovieClip>(_display, "shareCheck");
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    registerShareCheck(share);
    updateItemsState();
    const bool allOwned = vo->allOwned();
    // Catches a level that was completed earlier but not claimed, since the mediator starts a
    // claim only after a purchase.
    if (allOwned && vo->completed() && !vo->claimed()) claimCompletionReward();
    auto resetMc = part<DisplayObjectContainer>(_display, "resetMc");
    // A reset is offered only after the reward is claimed, so the claim above and the reset button
    // exclude each other on one opening.
    const bool resetShown = allOwned && vo->claimed() && vo->completed();
    if (resetMc) resetMc->setVisible(resetShown);
    _resetBtn = part<SimpleButton>(resetMc, "resetBtn");
    if (resetShown && _resetBtn) {
        core::ButtonTexts::setBtnText(*_resetBtn, msg("311"));
        _resetBtnListener =
            _resetBtn->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { resetClicked(); });
        // A false showResetPopup skips the prompt for one opening only, as the flag is set back to
        // true right after. The button works either way.
        if (!_roomModel || _roomModel->showResetPopup) askToReset();
        if (_roomModel) _roomModel->showResetPopup = true;
    }
    show();
}

void SplRoom2014XmasCollection::updateItemsState() {
    auto vo = shop();
    if (!vo) return;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const bool owned = i < vo->itemBoughtFlags.size() && vo->itemBoughtFlags[i];
        const int price = i < vo->itemCosts.size() ? vo->itemCosts[i] : 0;
        // The price must be covered by the balance: 50 left buys a gift of 50 but not one of 51.
        // This also restores the buttons the mediator switches off during a purchase.
        _slots[i]->btnEnabled(!owned && vo->moneyLeft >= price);
        _slots[i]->checkEnabled(owned);
    }
}

void SplRoom2014XmasCollection::showMoney(int value) {
    _shownMoney = value;
    setText(part<TextField>(_display, "moneyTxt"), "$" + std::to_string(value));
}

// Runs the money text from the figure now shown to the record's balance in half a second. A call
// during a running count kills it and goes on from the figure reached, so the text does not jump.
void SplRoom2014XmasCollection::udpateMoneyLeft() {
    auto vo = shop();
    if (!vo || !_display) return;
    if (_count) _count->kill();
    _counter.set("n", _shownMoney);
    Value vars = Value::object();
    vars.set("n", vo->moneyLeft);
    std::weak_ptr<bool> alive = _alive;
    Value counter = _counter;
    vars.set("onUpdate", Value::function(platform::Callback([this, alive, counter] {
                 // The cast drops the fraction, so the text shows whole amounts while the count
                 // runs.
                 if (alive.lock()) showMoney(static_cast<int>(counter.get("n").toNumber()));
             })));
    vars.set("onComplete", Value::function(platform::Callback([this, alive] {
                 // Ends on the record's balance as it is at that moment, whatever the last update
                 // showed.
                 if (auto vo = alive.lock() ? shop() : nullptr) showMoney(vo->moneyLeft);
             })));
    _count = platform::tween::TweenEngine::shared().to(platform::tween::TweenTarget::of(_counter), 0.5, vars);
}

void SplRoom2014XmasCollection::claimCompletionReward() {
    showCollectionComplete();
}

// Both the button and the prompt end up here; the button is switched off before the event goes
// out.
void SplRoom2014XmasCollection::resetClicked() {
    if (_resetBtn) core::UIUtils::enableDisplay(_resetBtn, false);
    dispatchEvent(std::make_shared<core::GameEvent>(RESET_CLICK));
}

void SplRoom2014XmasCollection::askToReset() {
    auto prompt = std::make_shared<PopupVOGeneric>();
    prompt->title = msg("312");
    std::string body = msg("313");
    // Only the first "1" of the text is replaced by the level number: with _resetLvl at 2 it
    // becomes 3. A text without a "1" is left as it is.
    if (auto one = body.find('1'); one != std::string::npos) body.replace(one, 1, std::to_string(_resetLvl + 1));
    prompt->body = body;
    prompt->totalButtons = 1;
    prompt->buttonTexts = {msg("311")};
    prompt->bgScale = 0.7;
    prompt->textShiftPercent = 0.47;
    std::weak_ptr<bool> alive = _alive;
    prompt->callback = [this, alive](const Value& button) {
        // The prompt is a popup of its own and can be answered after this one is cleaned up, hence
        // the token.
        if (button.toInt() == 1 && alive.lock()) resetClicked();
    };
    dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), prompt, true)));
}

void SplRoom2014XmasCollection::cleanUp() {
    // Dropped first, so that art, tween and prompt callbacks still pending do nothing from here
    // on.
    _alive.reset();
    if (_count) _count->kill();
    _count.reset();
    // A slot and its listener are added together in artLoaded, so equal indexes belong together.
    for (std::size_t i = 0; i < _slots.size() && i < _slotListeners.size(); ++i)
        _slots[i]->removeEventListener(_slotListeners[i]);
    for (auto& slot : _slots)
        slot->cleanUp();
    _slots.clear();
    _slotListeners.clear();
    if (_resetBtn && _resetBtnListener) _resetBtn->removeEventListener(_resetBtnListener);
    _resetBtn.reset();
    _resetBtnListener = 0;
    PopupCollection::cleanUp();
}

}  // namespace bingo
