/*
 * Fills in the collection-complete animation once its art has loaded, then plays the sound and
 * raises the claim without waiting for a click. The button raises a separate continue event, and
 * closing is left to whoever listens for it. Art that never arrives means no claim, since the
 * claim is raised from initAsset.
 */
#include "bingo/view/anim/AnimCollectionComplete.h"

#include <algorithm>
#include <cctype>

#include "bingo/events/BingoEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/UIUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::AnimCollectionComplete, "com.torvik.bingo.view.anim::AnimCollectionComplete")

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;

AnimCollectionComplete::AnimCollectionComplete(std::string roomId, int level, std::shared_ptr<core::LocaleXML> locale,
                                               platform::Callback callback)
    : AnimBaseView(std::move(callback)),
      _roomId(std::move(roomId)),
      _level(level),
      _locale(std::move(locale)) {
    _assetId = ASSET_ID;
}

void AnimCollectionComplete::initAsset() {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    auto msg = [this](const char* id) { return _locale ? _locale->msg(id) : std::string(); };
    // Each named child is optional: art without a title, info text or button still plays the sound
    // and raises the claim.
    if (art) {
        if (auto title = std::dynamic_pointer_cast<TextField>(art->getChildByName("titleTxt")))
            title->setText(msg("329"));
        if (auto info = std::dynamic_pointer_cast<TextField>(art->getChildByName("infoTxt"))) info->setText(msg("330"));
        _claimBtn = std::dynamic_pointer_cast<platform::display::SimpleButton>(art->getChildByName("claimBtn"));
    }
    if (_claimBtn) {
        std::string label = msg("66");
        // The lambda takes an unsigned char because toupper is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        std::transform(label.begin(), label.end(), label.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        core::ButtonTexts::setBtnText(*_claimBtn, label);
        _claimListener = _claimBtn->addEventListener(platform::display::MouseEvent::CLICK,
                                                     [this](platform::events::Event& e) { claimClickListener(e); });
    }
    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(SOUND_ID));
    // Raised last, when the texts and button are ready; a listener has to be attached before the
    // art arrives.
    dispatchEvent(std::make_shared<BingoEvent>(CLAIM_CLICK));
}

void AnimCollectionComplete::claimClickListener(platform::events::Event&) {
    // Disabled first, so that a second click does not raise the event again.
    if (_claimBtn) core::UIUtils::enableDisplay(_claimBtn, false);
    dispatchEvent(std::make_shared<BingoEvent>(CONTINUE_CLICK));
}

void AnimCollectionComplete::cleanUp() {
    // The listener captures this, so it must come off before the view lets go of the button. The
    // base clean-up follows, since it drops the art and runs the owner's callback.
    if (_claimBtn && _claimListener) _claimBtn->removeEventListener(_claimListener);
    _claimListener = 0;
    _claimBtn = nullptr;
    AnimBaseView::cleanUp();
}

}  // namespace bingo
