/*
 * Fills the pattern popup in two steps: init() sets the background, art and standard texts, then
 * generatePatterns() lays the regular patterns out as a grid of slots. The second step needs the
 * art from the first and may replace its texts. The slots are kept in _slots, which gives each new
 * slot its grid position and lets cleanUp() take them all down.
 */
#include "bingo/view/popups/PopupPattern.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/models/room/patterns/Pattern.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/UIUtils.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupPattern, "com.torvik.bingo.view.popups::PopupPattern")

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;

namespace {

// The background's text, or the art's own field of that name.
std::shared_ptr<TextField> field(const std::shared_ptr<DisplayObjectContainer>& bg,
                                 const std::shared_ptr<DisplayObjectContainer>& display, const std::string& name) {
    auto inBg = bg ? std::dynamic_pointer_cast<TextField>(bg->getChildByName(name)) : nullptr;
    return inBg ? inBg : display ? std::dynamic_pointer_cast<TextField>(display->getChildByName(name)) : nullptr;
}

}  // namespace

void PopupPattern::init() {
    if (_status >= STATUS_CLOSING) return;
    // Background and art come before the texts, because the text fields are looked up inside them.
    addBg(BG_TYPE_2);
    setDisplayAsset(AssetsKeys::POPUP_PATTERN);
    setText(field(_bg, _display, "titleTxt"), msg("175"));
    setText(part<TextField>(_display, "infoTxt"), msg("58"));
    setText(field(_bg, _display, "descTxt"), msg("182"));
}

void PopupPattern::generatePatterns(const RoomModel& room) {
    if (room.patterns()) generatePatterns(room.patterns()->patterns(), room.rowCount());
}

void PopupPattern::generatePatterns(const std::vector<std::shared_ptr<Pattern>>& patterns, int rows) {
    // Without a preceding init() there is no art to fill, so the call does nothing.
    if (!_display || !_classPool) return;
    auto row = UILayout::getValues(UILayoutKeys::POPUP_PATTERN);
    // Index 9 is the highest one read below, so a shorter layout row is refused as a whole.
    if (!row || row->size() < 10) return;
    const auto& v = *row;
    const double x0 = v[0], y0 = v[1], dx = v[2], dy = v[3], r = v[5], px = v[6], py = v[7], sx = v[8], sy = v[9];
    auto slotClass = _classPool->getAsset(AssetsKeys::POPUP_PATTERN_SLOT);
    for (const auto& pattern : patterns) {
        if (!pattern || pattern->type() != Pattern::TYPE_REGULAR) continue;
        // Counted from the slots made so far, not from the loop, so skipped patterns leave no gap
        // in the grid.
        const int k = static_cast<int>(_slots.size());
        auto slot = std::dynamic_pointer_cast<DisplayObjectContainer>(makeDisplay(slotClass));
        if (!slot) slot = std::make_shared<core::FlashSprite>();
        auto drawing = BingoUtils::createPatten(pattern->cells(), r, sx, sy, rows, pattern->color());
        drawing->setX(px);
        drawing->setY(py);
        slot->addChild(drawing);
        // With five to a row, k = 7 lands in column 2 of row 1: x0 + 2 * dx, y0 + dy.
        slot->setX(x0 + (k % PER_ROW) * dx);
        slot->setY(y0 + (k / PER_ROW) * dy);
        addChild(slot);
        _slots.push_back(slot);
    }
    const std::size_t n = _slots.size();
    if (n % PER_ROW != 0) {
        // Half the width of the missing slots, in whole units: 7 slots with dx = 80 lack 3, so 240
        // >> 1 moves the last row by 120. In that case the loop starts at 7 / 5 * 5 = 5 and
        // touches slots 5 and 6.
        const double shift = static_cast<double>(static_cast<int>((PER_ROW - n % PER_ROW) * dx) >> 1);
        for (std::size_t i = n / PER_ROW * PER_ROW; i < n; ++i)
            _slots[i]->setX(_slots[i]->x() + shift);
    }
    // Replaces the three texts set by init(), which therefore has to run first.
    if (n == 1) {
        setText(field(_bg, _display, "titleTxt"), std::string("Blackout"));
        setText(part<TextField>(_display, "infoTxt"), std::string("Daub all the numbers on the card to Bingo"));
        setText(field(_bg, _display, "descTxt"),
                std::string("All boosters but Instant-win, are available for this room"));
    }
}

void PopupPattern::cleanUp() {
    for (auto& slot : _slots) {
        core::UIUtils::cleanUpDisplay(slot);
        if (auto parent = slot->parent()) parent->removeChild(slot);
    }
    _slots.clear();
    BingoPopup::cleanUp();
}

}  // namespace bingo
