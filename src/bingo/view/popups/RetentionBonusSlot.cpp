/*
 * Builds one day's slot from the given art class and fills it in. The constructor creates the
 * clip, and init picks its frames and writes the day and reward texts. Without usable art the slot
 * stays empty and init does nothing.
 */
#include "bingo/view/popups/RetentionBonusSlot.h"

#include "core/classes/gamesettings/LocaleXML.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::display::MovieClip;
using platform::display::TextField;

RetentionBonusSlot::RetentionBonusSlot(const platform::art::ArtClassPtr& slotClass) {
    _display = slotClass ? std::dynamic_pointer_cast<MovieClip>(slotClass->create()) : nullptr;
    if (!_display) return;
    _display->setScaleX(0.85);
    _display->setScaleY(0.85);
    addChild(_display);
}

std::shared_ptr<MovieClip> RetentionBonusSlot::status() const {
    return _display ? std::dynamic_pointer_cast<MovieClip>(_display->getChildByName("statusMc")) : nullptr;
}

void RetentionBonusSlot::init(int day, int today, const std::shared_ptr<RewardData>& rewards,
                              const core::LocaleXML* locale) {
    if (!_display) return;
    // The day number is itself the frame number. With today at 3, day 2 shows as collected, day 3
    // as today and day 4 as to come.
    _display->gotoAndStop(day);
    if (auto state = status())
        state->gotoAndStop(day == today ? STATUS_TODAY : day < today ? STATUS_COLLECTED : STATUS_TO_COME);
    if (auto dayTxt = std::dynamic_pointer_cast<TextField>(_display->getChildByName("dayTxt"))) {
        std::string text = locale ? locale->msg("197") : std::string("Day %n%");
        // Only the first placeholder is replaced, so "Day %n%" becomes "Day 3" for day 3.
        if (auto at = text.find("%n%"); at != std::string::npos) text.replace(at, 3, std::to_string(day));
        dayTxt->setText(text);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        auto field = std::dynamic_pointer_cast<TextField>(_display->getChildByName("rwrd" + std::to_string(i) + "Txt"));
        if (!field) continue;
        // Fields without a reward are set to empty text, which also clears what an earlier init
        // wrote.
        const bool has = rewards && i < rewards->rewards().size() && rewards->rewards()[i];
        field->setText(has ? rewards->rewards()[i]->desc() : std::string());
    }
}

}  // namespace bingo
