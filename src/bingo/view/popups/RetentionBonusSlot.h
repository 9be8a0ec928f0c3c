/*
 * Declares the slot as a sprite around a clip made from art, so a caller creates it first and
 * calls init afterwards with the day and its rewards.
 */
#pragma once

#include <memory>

#include "bingo/core/models/reward/RewardData.h"
#include "core/view/FlashSprite.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MovieClip.h"

namespace core {
class LocaleXML;
}

namespace bingo {

// One day's slot art, scaled 0.85: its frame, its state and its rewards.
class RetentionBonusSlot : public core::FlashSprite {
public:
    // These are frame numbers of the "statusMc" clip, so they must follow the order of its frames.
    static constexpr int STATUS_COLLECTED = 1;
    static constexpr int STATUS_TO_COME = 2;
    static constexpr int STATUS_TODAY = 3;
    static constexpr int STATUS_CLAIMED = 4;

    explicit RetentionBonusSlot(const platform::art::ArtClassPtr& slotClass);
    void init(int day, int today, const std::shared_ptr<RewardData>& rewards, const core::LocaleXML* locale);
    const std::shared_ptr<platform::display::MovieClip>& display() const { return _display; }
    std::shared_ptr<platform::display::MovieClip> status() const;

private:
    // Null when the art class is missing or does not create a movie clip; status() is then null
    // too.
    std::shared_ptr<platform::display::MovieClip> _display;
};

}  // namespace bingo
