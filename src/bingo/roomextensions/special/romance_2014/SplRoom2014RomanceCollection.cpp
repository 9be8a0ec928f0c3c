/*
 * Shows the romance room's collection as one heart that grows with the number of collected items.
 * The popup is built in one pass: texts and buttons first, then the heart and celebration art, and
 * last the choice of which of the two to display. A collection in progress with new items first
 * shows the count from before them, then grows after a delay. The delayed call and the tween chain
 * are kept in lists so that cleaning up can stop them, and a shared flag guards their callbacks.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCollection.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014RomanceCollection,
                     "com.torvik.bingo.roomextensions.special.romance_2014::SplRoom2014RomanceCollection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

constexpr std::size_t PLACE_X = 3;
constexpr std::size_t PLACE_Y = 4;

void setScaleOf(DisplayObject& display, double scale) {
    display.setScaleX(scale);
    display.setScaleY(scale);
}

}  // namespace

// Left empty because initView does the building, with the room model and texts it also needs.
void SplRoom2014RomanceCollection::init(const std::shared_ptr<PopupVOCollection>&) {}

// Scales linearly between MIN_SCALE and FULL_SCALE: 5 of 20 lies a quarter of the way up. Counts
// above displayCount stop at full and negative ones at the minimum; a displayCount of zero or less
// gives the full size.
double SplRoom2014RomanceCollection::heartScale(int count, int displayCount) {
    const double share = displayCount > 0 ? std::min(static_cast<double>(count) / displayCount, 1.0) : 1.0;
    return MIN_SCALE + std::max(share, 0.0) * (FULL_SCALE - MIN_SCALE);
}

std::string SplRoom2014RomanceCollection::counterText() const {
    auto field = part<TextField>(std::dynamic_pointer_cast<DisplayObjectContainer>(_heart), "counterTxt");
    return field ? field->text() : std::string();
}

void SplRoom2014RomanceCollection::initView(const std::shared_ptr<RoomModel>& roomModel,
                                            const std::shared_ptr<PopupVOCollection>& vo,
                                            const std::shared_ptr<core::LocaleXML>& localeXml) {
    // A popup already closing is not built again.
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    if (roomModel) setRoomModel(roomModel);
    if (localeXml) _localeXML = localeXml;
    const auto layout = UILayout::getValues(UILayoutKeys::SPL_2014_ROMANCE_COLLECTION);
    // Both coordinates come from the layout or both from the defaults, as the row must reach
    // PLACE_Y to be used.
    const double x = layout && layout->size() > PLACE_Y ? (*layout)[PLACE_X] : 512;
    const double y = layout && layout->size() > PLACE_Y ? (*layout)[PLACE_Y] : 440;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    setText(part<TextField>(_display, "titleTxt"), msg("184"));
    setText(part<TextField>(_display, "descTxt"), msg("224"));
    setText(part<TextField>(_display, "tipTxt"), msg("185"));
    setText(part<TextField>(_display, "rewardTxt"), vo->rewardQty());
    setText(part<TextField>(_display, "rewardTitleTxt"), msg("61"));
    auto claim = part<SimpleButton>(_display, "claimBtn");
    if (claim) core::ButtonTexts::setBtnText(*claim, msg("50"));

    // Missing art gives null, which later steps test for. The mouse is turned off so that art
    // lying over the popup does not take clicks meant for its buttons.
    auto make = [&vo](const char* key) -> DisplayObjectPtr {
        const auto cls = vo->loadedClasses.get(key).native<platform::art::ArtClass>();
        auto art = cls ? cls->create() : nullptr;
        if (art) art->setMouseEnabled(false);
        return art;
    };
    _heart = make("heart");
    _celebration = make("heartCeleb");
    // This just places the art; setHeartState decides which piece goes on the display.
    for (const auto& art : {_heart, _celebration}) {
        if (!art) continue;
        art->setX(x);
        art->setY(y);
    }
    registerShareCheck(part<MovieClip>(_display, "shareCheck"));
    if (claim) {
        // The button works for a reward that is earned and not yet claimed; otherwise it is
        // disabled and gets no listener.
        if ((vo->completed() || vo->mandatoryReached()) && !vo->claimed())
            _claimListener = claim->addEventListener(MouseEvent::CLICK,
                                                     [this](platform::events::Event& e) { rewardClickListener(e); });
        else
            core::UIUtils::enableDisplay(claim, false);
    }
    setHeartState();
    registerResetBtn(claim);
}

// Takes both pieces off at full size, then adds at most one. Claimed is tested before completed,
// so a claimed level shows the celebration's last frame, or the finished heart on the last level,
// and does not play the celebration again.
void SplRoom2014RomanceCollection::setHeartState() {
    auto vo = data();
    for (const auto& art : {_heart, _celebration}) {
        if (!art) continue;
        core::UIUtils::removeChild(art, false);
        setScaleOf(*art, FULL_SCALE);
    }
    if (!vo || !_display) return;
    auto celebration = std::dynamic_pointer_cast<MovieClip>(_celebration);
    if (vo->claimed()) {
        if (vo->level() >= vo->maxLevel()) {
            if (_heart) _display->addChild(_heart);
            setText(part<TextField>(std::dynamic_pointer_cast<DisplayObjectContainer>(_heart), "counterTxt"),
                    std::string("Completed"));
        } else if (celebration) {
            _display->addChild(celebration);
            celebration->gotoAndStop(celebration->totalFrames());
        }
        return;
    }
    if (vo->completed()) {
        if (!celebration) return;
        _display->addChild(celebration);
        // An unclaimed completed level plays the celebration from its first frame.
        celebration->gotoAndStop(1);
        core::UIUtils::playAnim(celebration, 1, {}, false, "", 2);
        return;
    }
    if (!_heart) return;
    _display->addChild(_heart);
    const auto& items = vo->items();
    const int count = items.empty() ? 0 : items.front()->count;
    // Kept in a member because showHeart and the delayed growth read it later. With no items the
    // counter reads 0/0 and the heart has its full size.
    _displayCount = items.empty() ? 0 : items.front()->displayCount;
    const Value added = vo->recentlyAddedItems.get(ITEM_ID);
    // The added amount may come as a number or a string; anything else, or a negative amount,
    // counts as nothing new.
    const int n = added.isNumber() || added.isString() ? std::max(0, added.toInt()) : 0;
    if (n <= 0) {
        showHeart(count);
        return;
    }
    // With 7 of 10 collected and 3 of them new, the heart opens at 4/10. If more are reported new
    // than are counted, it opens at 0.
    showHeart(std::max(0, count - n));
    std::weak_ptr<bool> alive = _alive;
    // The flag is checked before any member is touched, since the popup may be closed during the
    // delay.
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(GROW_DELAY, [this, alive, count] {
        auto flag = alive.lock();
        if (!flag || !*flag || isCleaned() || !_heart) return;
        // The counter text changes when the chain ends: in the example it reads 4/10 while the
        // heart grows and 7/10 afterwards.
        auto grow = std::make_shared<core::Tweener>(_heart, platform::Callback([this, alive, count] {
                                                        if (auto f = alive.lock(); f && *f) showHeart(count);
                                                    }));
        // The heart first swells 0.3 past its final scale and then settles back to it.
        grow->push(GROW_STEP, core::scaledVars(heartScale(count, _displayCount) + 0.3));
        grow->push(GROW_STEP, core::scaledVars(heartScale(count, _displayCount)));
        grow->start();
        _tweeners.push_back(grow);
    }));
}

// Sets size and text from the same count, so the two agree whenever this is called.
void SplRoom2014RomanceCollection::showHeart(int count) {
    if (!_heart) return;
    setScaleOf(*_heart, heartScale(count, _displayCount));
    setText(part<TextField>(std::dynamic_pointer_cast<DisplayObjectContainer>(_heart), "counterTxt"),
            std::to_string(count) + "/" + std::to_string(_displayCount));
}

// The flag goes down first, then pending delays are killed before the tween chains, so that no
// delay can start a new chain. The claim listener is removed while _display is still there, ahead
// of the base's clean-up.
void SplRoom2014RomanceCollection::cleanUp() {
    *_alive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& chain : _tweeners)
        if (chain) chain->cleanUp();
    _tweeners.clear();
    if (_claimListener && _display)
        if (auto claim = part<SimpleButton>(_display, "claimBtn")) claim->removeEventListener(_claimListener);
    _claimListener = 0;
    PopupCollection::cleanUp();
}

}  // namespace bingo
