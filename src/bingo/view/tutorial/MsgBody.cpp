/*
 * Builds the message box from a layout asset and stretches its named parts to the scaled width.
 * The arguments arrive in base units and are multiplied by the tutorial scale here. When the asset
 * cannot be made into a container, the constructor stops early, leaving box() null and nothing on
 * the display.
 */
#include "bingo/view/tutorial/MsgBody.h"

#include "bingo/view/tutorial/TutorialScale.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::display::DisplayObjectContainer;

MsgBody::MsgBody(double x, double y, double width, const std::string& text, int lines) {
    const double s = tutorialScale();
    auto made = UILayout::getAsset(UILayoutKeys::ASSET_KEYS_TUT_MSG_BOX).create();
    auto handle = std::dynamic_pointer_cast<platform::art::DisplayHandle>(made);
    _box = std::dynamic_pointer_cast<DisplayObjectContainer>(handle ? handle->object() : nullptr);
    if (!_box) return;
    width *= s;
    _box->setX(x * s);
    _box->setY(y * s);
    addChild(_box);
    // Half is a whole number, so an odd width loses its half unit: at scale 2, a width of 624
    // becomes 1248 and half is 624.
    const double half = static_cast<double>(static_cast<int>(width) >> 1);
    auto txt = std::dynamic_pointer_cast<platform::display::TextField>(_box->getChildByName("txt"));
    auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(_box->getChildByName("bg"));
    auto badge = _box->getChildByName("badgeMc");
    if (txt) {
        txt->setX(-half);
        txt->setWidth(width);
        txt->setText(text);
    }
    if (bg) {
        bg->setX(-half);
        // The pieces inside bg are placed from its left edge at -half, so an x of width falls on
        // the box's right side, and half falls on its centre.
        if (auto right = bg->getChildByName("rightMc")) right->setX(width);
        if (auto middle = bg->getChildByName("middleMc")) {
            middle->setX(half);
            middle->setWidth(width - 100 * s);
        }
    }
    if (badge) badge->setX(half - 20 * s);
    if (lines > 1) {
        // Only lines past the first add height: 2 lines at scale 2 add 80 to the background and
        // the text, and move the badge down by 80.
        const double extra = (lines - 1) * LINE_HEIGHT * s;
        if (bg) bg->setHeight(bg->height() + extra);
        if (badge) badge->setY(badge->y() + extra);
        if (txt) txt->setHeight(txt->height() + extra);
    }
}

}  // namespace bingo
