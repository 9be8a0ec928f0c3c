/*
 * Gives popups their shared background, share box, scaling and class requests. Subclasses call the
 * protected helpers, while the guest flag comes from the mediator. Class requests leave as events
 * on the popup itself, carrying the callback with them. cleanUp undoes what addBg and
 * registerShareCheck set up.
 */
#include "bingo/view/popups/BingoPopup.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/vo/popups/VOPopupLoadClasses.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

using platform::display::MouseEvent;
using platform::display::TextField;

namespace {

// Indexed by the BG_TYPE constants 0 to 2, so the order here must match theirs.
const char* const kBgKeys[] = {"popupBgType1", "popupBgType2", "popupBgType3"};

}  // namespace

void BingoPopup::setGuestUserFlag(bool isGuest) {
    _isGuestUser = isGuest;
    // Covers a box registered before the flag arrived; registerShareCheck covers the other order.
    if (_isGuestUser && _shareCheck) _shareCheck->setVisible(false);
}

void BingoPopup::registerShareCheck(const std::shared_ptr<platform::display::MovieClip>& clip) {
    // The listener id belongs to the old clip, so it is removed before _shareCheck is replaced.
    if (_shareCheck && _shareListener) _shareCheck->removeEventListener(_shareListener);
    _shareListener = 0;
    _shareCheck = clip;
    if (!clip) return;
    if (auto text = part<TextField>(clip, "shareRewardTxt")) {
        text->setAutoSize(platform::display::TextFieldAutoSize::Left);
        text->setText(msg("249"));
    }
    // Frame 1 is the ticked state that shareChecked tests, so the box starts ticked.
    clip->gotoAndStop(1);
    clip->setMouseChildren(false);
    clip->setButtonMode(true);
    if (_isGuestUser) {
        clip->setVisible(false);
        return;
    }
    _shareListener = clip->addEventListener(MouseEvent::CLICK,
                                            [this](platform::events::Event& event) { shareCheckClickListener(event); });
}

void BingoPopup::shareCheckClickListener(platform::events::Event& event) {
    (void)event;
    // Swaps the two frames: 3 - 1 is 2, and 3 - 2 is 1.
    if (_shareCheck) _shareCheck->gotoAndStop(3 - _shareCheck->currentFrame());
}

bool BingoPopup::shareChecked() const {
    return _shareCheck && _shareCheck->currentFrame() == 1;
}

void BingoPopup::afterAnimComplete() {
    BingoBasePopup::afterAnimComplete();
    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(SOUND_OPEN));
}

void BingoPopup::scalePopup(double scale) {
    auto size = UILayout::getPos(UILayoutKeys::RESOLUTION).value_or(platform::display::Point{1024, 768});
    setScaleX(scale);
    setScaleY(scale);
    // Half of the space freed goes on each side: at 1024 by 768 and scale 0.8 the popup moves to
    // 102.4, 76.8.
    setX(size.x * (1 - scale) * 0.5);
    setY(size.y * (1 - scale) * 0.5);
}

void BingoPopup::hideCloseBtn() {
    if (auto button = part<platform::display::DisplayObject>(_bg, "closeBtn")) button->setVisible(false);
}

void BingoPopup::addBg(int kind) {
    // An unknown kind or a missing class pool leaves the popup without a new background.
    if (kind < BG_TYPE_1 || kind > BG_TYPE_3 || !_classPool) return;
    auto cls = _classPool->getAsset(kBgKeys[kind]);
    auto bg = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(makeDisplay(cls));
    if (!bg) return;
    // hideCloseBtn looks for its button in _bg, so it has an effect only after this assignment.
    _bg = bg;
    addChild(_bg);
    registerToClose(part<platform::display::SimpleButton>(_bg, "closeBtn"));
}

void BingoPopup::setText(const std::shared_ptr<TextField>& field, const std::string* text) {
    // A null text leaves what the field already shows; an empty string clears it.
    if (field && text) field->setText(*text);
}

void BingoPopup::loadClasses(const std::string& assetId, const std::vector<std::string>& classNames,
                             platform::Callback callback, const platform::Value& data) {
    auto request =
        std::make_shared<VOPopupLoadClasses>(assetId, classNames, platform::Value::function(std::move(callback)), data);
    dispatchEvent(std::make_shared<BingoEvent>(LOAD_CLASS_FROM_ASSET, request));
}

std::string BingoPopup::msg(const std::string& id) const {
    return _localeXML ? _localeXML->msg(id) : std::string();
}

void BingoPopup::cleanUp() {
    if (_bg) {
        if (_bg->parent()) _bg->parent()->removeChild(_bg.get());
        _bg = nullptr;
    }
    // The click listener captures a bare this, so it is taken off before the clip is let go.
    if (_shareCheck && _shareListener) _shareCheck->removeEventListener(_shareListener);
    _shareListener = 0;
    _shareCheck = nullptr;
    BingoBasePopup::cleanUp();
}

}  // namespace bingo
