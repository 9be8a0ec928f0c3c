/*
 * Builds the collection popup from the loaded art and the popup's data, then releases its claim
 * listener on the way out. init() runs first: it installs the art, fills texts, decides whether
 * the reward can be claimed and passes each face's item count to showFace(). The art is looked up
 * by child name, so those names are the contract between this code and the clip. cleanUp() undoes
 * the click listener before the base class tears down the rest.
 */
#include "bingo/roomextensions/special/rm_06/SplRoom06Collection.h"

#include <algorithm>

#include "core/utils/ButtonTexts.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom06Collection, "com.torvik.bingo.roomextensions.special.rm_06::SplRoom06Collection")

namespace bingo {

using namespace platform::display;

void SplRoom06Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    auto cls = vo->loadedClasses.get("collection").native<platform::art::ArtClass>();
    auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    if (!art) {
        log("ERROR - the room has no collection art");
        return;
    }
    setAsset(nsViewSetterKey(), art);
    // The parts below are looked up inside _display, so nothing more is filled in without it.
    if (!_display) return;
    auto share = part<MovieClip>(_display, "shareCheck");
    registerShareCheck(share);
    setText(part<TextField>(_display, "titleTxt"), msg("250"));
    setText(part<TextField>(_display, "infoTxt"), msg("251"));
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    _claimBtn = part<SimpleButton>(_display, "claimBtn");
    if (_claimBtn) {
        core::ButtonTexts::setBtnText(*_claimBtn, msg("50"), "", 0, true, false, 0);
        // A click is listened for only when the reward is due and not yet taken; otherwise the
        // button is disabled and _claimListener stays as it was.
        if ((vo->completed() || vo->mandatoryReached()) && !vo->claimed())
            _claimListener = _claimBtn->addEventListener(
                MouseEvent::CLICK, [this](platform::events::Event& e) { rewardClickListener(e); });
        else
            core::UIUtils::enableDisplay(_claimBtn, false);
    }
    updateLevelProgressBar();
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    const auto& items = vo->items();
    for (int face = 1; face <= FACES; ++face) {
        const auto index = static_cast<std::size_t>(face - 1);
        // Faces count from 1 and items from 0, so face 6 reads items[5]; a missing or null item
        // counts as 0.
        showFace(face, index < items.size() && items[index] ? items[index]->count : 0);
    }
    registerResetBtn(_claimBtn);
}

void SplRoom06Collection::showFace(int face, int count) {
    auto group = part<DisplayObjectContainer>(_display, "checkMc" + std::to_string(face));
    if (!group) return;
    // Five of a face complete it: every mark ticked, none left open.
    const int ticked = std::clamp(count, 0, MAX_CHECK);
    // Walks mc0, mc1 and on until a name is missing, so the art decides where the row ends. With a
    // count of 2, mc0 and mc1 show their last frame, mc2 stays open on frame 1, and mc3 and mc4
    // are hidden.
    for (int i = 0;; ++i) {
        auto mark = part<MovieClip>(group, "mc" + std::to_string(i));
        if (!mark) break;
        if (i >= MAX_CHECK || i > ticked) {
            mark->setVisible(false);
            continue;
        }
        mark->setVisible(true);
        if (auto picture = part<MovieClip>(mark, "mc")) picture->gotoAndStop(face);
        mark->gotoAndStop(i < ticked ? mark->totalFrames() : 1);
    }
}

// The click handler captures this, so it is taken off the button while the button is still held.
void SplRoom06Collection::cleanUp() {
    if (_claimBtn && _claimListener) _claimBtn->removeEventListener(_claimListener);
    _claimListener = 0;
    _claimBtn.reset();
    PopupCollection::cleanUp();
}

}  // namespace bingo
