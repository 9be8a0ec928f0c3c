/*
 * Shows one achievement record in row art that arrives after construction. The constructor only
 * stores its arguments; init adopts the art, picks its look and writes the texts, and does nothing
 * without both art and record.
 */
#include "bingo/view/popups/profile/ProfileAchievementItem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ProfileAchievementItem, "com.torvik.bingo.view.popups.profile::ProfileAchievementItem")

namespace bingo {

using platform::display::TextField;

ProfileAchievementItem::ProfileAchievementItem(std::shared_ptr<PopupVOAchievementsItem> item,
                                               std::vector<double> positions, std::function<double()> random)
    : _item(std::move(item)),
      _positions(std::move(positions)),
      _random(std::move(random)) {
    if (!_random) {
        // The lambda is mutable because each draw advances the engine it carries in its capture.
        _random = [engine = std::mt19937(std::random_device{}()),
                   uniform = std::uniform_real_distribution<double>(0, 1)]() mutable { return uniform(engine); };
    }
}

void ProfileAchievementItem::init(const std::shared_ptr<platform::display::MovieClip>& slot) {
    if (!slot || !_item) return;
    _slot = slot;
    addChild(slot);
    // Rounding up maps 0.5 to ceil(1.5) = 2 and 0.9 to 3; a draw of exactly 0 would give frame 0,
    // which the clamp lifts to 1.
    slot->gotoAndStop(std::clamp(static_cast<int>(std::ceil(_random() * 3)), 1, 3));
    // Only the first entry is read, and it serves as the scale of both axes; an empty list means
    // 1.
    const double scale = _positions.empty() ? 1 : _positions.front();
    slot->setScaleX(scale);
    slot->setScaleY(scale);
    auto text = [&](const char* name, const std::string& value) {
        if (auto field = std::dynamic_pointer_cast<TextField>(slot->getChildByName(name))) field->setText(value);
    };
    text("nameTxt", _item->name);
    text("descTxt", _item->desc);
    text("chipsTxt", std::to_string(_item->rewardChips));
    text("coinsTxt", std::to_string(_item->rewardCoins));
}

}  // namespace bingo
