/*
 * Builds and tears down a loading overlay from a scripted spinner and a dark rectangle. init
 * parses the frame script if that has not been done, picks art for the layout's scale, and hands
 * both to an animator inside a centred holder. The parsed script is shared by all instances and
 * outlives cleanUp, while the animator and holder belong to one showing. The layout table and game
 * environment should be filled before init, since size and scale are read just once there.
 */
#include "bingo/core/assets/LoadingAnimation.h"

#include <cmath>

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/GameEnvironment.h"
#include "core/utils/JsonHelpers.h"
#include "core/utils/UIUtils.h"
#include "core/view/FlashSprite.h"

namespace bingo {

using platform::Value;

const char* const LoadingAnimation::ASSET_1x = "LOADING_ANIMATION_1x";
const char* const LoadingAnimation::ASSET_2x = "LOADING_ANIMATION_2x";
// Frame 1 gives full values for five children; later frames give x, y and r for the second child
// alone, and the empty objects keep its place in the array. It circles in steps of about 15
// degrees, passing from 180 at frame 13 to -164.99 at frame 14, and frame 25 is back at frame 1's
// position.
const char* const LoadingAnimation::SCRIPT_STR =
    R"({"1":{"cF":1,"x":0,"y":0,"sX":1,"sY":1,"r":0,"a":1,"ch":[{"x":-102.9,"y":-140.4,"sX":0.63,"sY":0.63,"r":0,"a":0.38},{"x":-59.75,"y":-140.4,"sX":0.63,"sY":0.63,"r":0,"a":1},{"x":0,"y":-39.05,"sX":1,"sY":1,"r":0,"a":1},{"x":1.55,"y":-23.7,"sX":1,"sY":1,"r":0,"a":1},{"x":-102.9,"y":91.8,"sX":1,"sY":1,"r":0,"a":0.38}]},"2":{"cF":2,"ch":[{},{"x":-31,"y":-152.25,"r":15.01},{},{},{}]},"3":{"cF":3,"ch":[{},{"x":-0.55,"y":-156.3,"r":29.86},{},{},{}]},"4":{"cF":4,"ch":[{},{"x":30.55,"y":-152.5,"r":45},{},{},{}]},"5":{"cF":5,"ch":[{},{"x":59.45,"y":-140.4,"r":60.14},{},{},{}]},"6":{"cF":6,"ch":[{},{"x":83.9,"y":-121.75,"r":74.99},{},{},{}]},"7":{"cF":7,"ch":[{},{"x":102.95,"y":-97.2,"r":90},{},{},{}]},"8":{"cF":8,"ch":[{},{"x":114.8,"y":-68.45,"r":105.01},{},{},{}]},"9":{"cF":9,"ch":[{},{"x":118.85,"y":-38,"r":119.86},{},{},{}]},"10":{"cF":10,"ch":[{},{"x":115.05,"y":-6.9,"r":135},{},{},{}]},"11":{"cF":11,"ch":[{},{"x":102.95,"y":22,"r":150.14},{},{},{}]},"12":{"cF":12,"ch":[{},{"x":84.3,"y":46.45,"r":164.99},{},{},{}]},"13":{"cF":13,"ch":[{},{"x":59.75,"y":65.5,"r":180},{},{},{}]},"14":{"cF":14,"ch":[{},{"x":31,"y":77.35,"r":-164.99},{},{},{}]},"15":{"cF":15,"ch":[{},{"x":0.55,"y":81.4,"r":-150.14},{},{},{}]},"16":{"cF":16,"ch":[{},{"x":-30.55,"y":77.6,"r":-135},{},{},{}]},"17":{"cF":17,"ch":[{},{"x":-59.45,"y":65.5,"r":-119.86},{},{},{}]},"18":{"cF":18,"ch":[{},{"x":-83.9,"y":46.85,"r":-105.01},{},{},{}]},"19":{"cF":19,"ch":[{},{"x":-102.95,"y":22.3,"r":-90},{},{},{}]},"20":{"cF":20,"ch":[{},{"x":-114.8,"y":-6.45,"r":-74.99},{},{},{}]},"21":{"cF":21,"ch":[{},{"x":-118.85,"y":-36.9,"r":-60.14},{},{},{}]},"22":{"cF":22,"ch":[{},{"x":-115.05,"y":-68,"r":-45},{},{},{}]},"23":{"cF":23,"ch":[{},{"x":-102.95,"y":-96.9,"r":-29.86},{},{},{}]},"24":{"cF":24,"ch":[{},{"x":-84.3,"y":-121.35,"r":-15.01},{},{},{}]},"25":{"cF":25,"ch":[{},{"x":-59.75,"y":-140.4,"r":0},{},{},{}]}})";

namespace {
int parses = 0;
}

// Starts as null, which init takes as "not parsed yet"; the reference lets init store the result
// in place.
Value& LoadingAnimation::SCRIPT_OBJ() {
    static Value script(nullptr);
    return script;
}

int LoadingAnimation::scriptParses() {
    return parses;
}

void LoadingAnimation::init() {
    if (SCRIPT_OBJ().isNull()) {
        SCRIPT_OBJ() = core::JsonHelpers::jsonObject(SCRIPT_STR);
        ++parses;
    }
    // Any scale below 2 takes the 1x art, including the 0 that getNum gives for a missing row.
    int scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE) >= 2 ? 2 : 1;
    auto cls = EmbeddedAssets_Core::getClass(scale == 2 ? ASSET_2x : ASSET_1x);
    // Stays null when the class is not registered or its art is not a container.
    auto art = cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    _display =
        std::make_shared<core::ScriptAnimator>(art, SCRIPT_OBJ(), 25, scale, core::ScriptAnimator::DATA_FORMAT_2);
    auto env = core::GameEnvironment::current();
    double w = env ? env->getNum(core::GameEnvironment::KEY_GAME_RESOLUTION_WIDTH) : 0;
    double h = env ? env->getNum(core::GameEnvironment::KEY_GAME_RESOLUTION_HEIGHT) : 0;
    // A NaN or infinite size would spread into the holder's position and the cover, so it counts
    // as 0.
    if (!std::isfinite(w)) w = 0;
    if (!std::isfinite(h)) h = 0;
    _holder = std::make_shared<core::FlashSprite>();
    // Floored to keep the spinner on whole pixels: a width of 1365 puts it at 682.
    _holder->setX(std::floor(w / 2));
    _holder->setY(std::floor(h / 2));
    _holder->addChild(_display);
    addChild(_holder);
    _display->play();
    graphics().clear();
    graphics().beginFill(0x000000, 0.95);
    // Reaches a fifth of the size past each edge: for a width of 1000 it runs from -200 to 1200.
    graphics().drawRect(-0.2 * w, -0.2 * h, 1.4 * w, 1.4 * h);
    graphics().endFill();
}

void LoadingAnimation::cleanUp() {
    // The animator is cleaned up before the holder that contains it, and both pointers are then
    // dropped so that init can build new ones.
    if (_display) _display->cleanUp();
    core::UIUtils::cleanUpDisplay(_holder);
    _display.reset();
    _holder.reset();
    graphics().clear();
    BingoView::cleanUp();
}

}  // namespace bingo
