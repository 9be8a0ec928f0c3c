#include "bingo/core/assets/EmbeddedAssets_Core.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"

namespace bingo {

namespace {

// Placeholder art at scale 1; "{S}" in a name stands for the scale. Buttons carry their label
// second from the top of each state, as the popups expect.
const char* kCoreArt = R"({
  "library": "core",
  "symbols": {
    "GENERIC_POPUP_SMALL_{S}x": {"children": [
      {"name": "bg", "children": [{"name": "dynamicMc", "shape": "roundRect", "width": 500, "height": 320, "corner": 30, "fill": "#2B4F8C"}]},
      {"name": "titleTxt", "text": "", "x": 30, "y": 20, "width": 440, "height": 40, "size": 28, "color": "#FFFFFF", "align": "center"},
      {"name": "contents", "y": 80, "children": [
        {"name": "bodyTxt", "text": "", "x": 30, "width": 440, "height": 140, "size": 20, "color": "#FFFFFF", "align": "center"},
        {"name": "btn1", "symbol": "CORE_BUTTON_{S}x", "x": 70, "y": 160},
        {"name": "btn2", "symbol": "CORE_BUTTON_{S}x", "x": 270, "y": 160}]},
      {"name": "closeBtn", "symbol": "CORE_CLOSE_BUTTON_{S}x", "x": 460, "y": -10}]},
    "GDPR_POPUP_{S}x": {"children": [
      {"shape": "roundRect", "width": 600, "height": 400, "corner": 30, "fill": "#2B4F8C"},
      {"name": "titleTxt", "text": "", "x": 30, "y": 20, "width": 540, "height": 40, "size": 28, "color": "#FFFFFF", "align": "center"},
      {"name": "bodyTxt", "text": "", "x": 30, "y": 70, "width": 540, "height": 200, "size": 18, "color": "#FFFFFF"},
      {"name": "linkBtn_1", "x": 60, "y": 280, "children": [{"name": "linkTxt", "text": "", "width": 200, "height": 30, "size": 18, "color": "#9FD3FF"}]},
      {"name": "linkBtn_2", "x": 340, "y": 280, "children": [{"name": "linkTxt", "text": "", "width": 200, "height": 30, "size": 18, "color": "#9FD3FF"}]},
      {"name": "btn", "symbol": "CORE_BUTTON_{S}x", "x": 220, "y": 330}]},
    "POPUP_REPORT_ISSUE_POPUP_{S}x": {"children": [
      {"shape": "roundRect", "width": 560, "height": 360, "corner": 30, "fill": "#3A3A3A"},
      {"name": "userIdTxt", "text": "", "x": 30, "y": 20, "width": 500, "height": 30, "size": 16, "color": "#FFFFFF"},
      {"name": "bodyTxt", "text": "", "x": 30, "y": 60, "width": 500, "height": 200, "size": 18, "color": "#000000"},
      {"name": "btn", "symbol": "CORE_BUTTON_{S}x", "x": 200, "y": 290},
      {"name": "closeBtn", "symbol": "CORE_CLOSE_BUTTON_{S}x", "x": 520, "y": -10}]},
    "POPUP_REPORT_ISSUE_BTN_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "circle", "width": 40, "fill": "#D04040"}, {"text": "!", "width": 40, "height": 40, "size": 24, "color": "#FFFFFF", "align": "center"}, {"shape": "rect", "width": 0, "height": 0}]}},
    "LOGIN_POPUP_{S}x": {"children": [
      {"shape": "rect", "width": 1024, "height": 768, "fill": "#1A0A38", "fillAlpha": 0.55},
      {"shape": "roundRect", "x": 222, "y": 222, "width": 580, "height": 356, "corner": 40, "fill": "#000000", "fillAlpha": 0.3},
      {"shape": "roundRect", "x": 222, "y": 214, "width": 580, "height": 356, "corner": 40, "fill": "#FFF6E0", "line": "#E8B949", "lineWidth": 6},
      {"shape": "roundRect", "x": 312, "y": 190, "width": 400, "height": 60, "corner": 30, "fill": "#D6246E", "line": "#A8124F", "lineWidth": 3},
      {"text": "Welcome!", "x": 312, "y": 198, "width": 400, "height": 44, "size": 32, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"},
      {"text": "How would you like to play?", "x": 252, "y": 300, "width": 520, "height": 40, "size": 26, "color": "#3A2A4D", "align": "center", "bold": true},
      {"text": "Your chips and levels are kept either way.", "x": 252, "y": 350, "width": 520, "height": 40, "size": 20, "color": "#3A2A4D", "align": "center"},
      {"name": "guestBtn", "symbol": "LOGIN_GUEST_BUTTON_{S}x", "x": 272, "y": 470},
      {"name": "fbBtn", "symbol": "LOGIN_FB_BUTTON_{S}x", "x": 532, "y": 470}]},
    "LOGIN_GUEST_BUTTON_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "roundRect", "width": 220, "height": 64, "corner": 22, "fill": "#46C04A", "line": "#2E9234", "lineWidth": 3}, {"text": "Play as Guest", "y": 14, "width": 220, "height": 40, "size": 26, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"}], "down": [{"shape": "roundRect", "y": 2, "width": 220, "height": 64, "corner": 22, "fill": "#2E9234", "line": "#2E9234", "lineWidth": 3}, {"text": "Play as Guest", "y": 16, "width": 220, "height": 40, "size": 26, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"}]}},
    "LOGIN_FB_BUTTON_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "roundRect", "width": 220, "height": 64, "corner": 22, "fill": "#3FA9F5", "line": "#1F78C8", "lineWidth": 3}, {"text": "Facebook", "y": 14, "width": 220, "height": 40, "size": 26, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"}], "down": [{"shape": "roundRect", "y": 2, "width": 220, "height": 64, "corner": 22, "fill": "#1F78C8", "line": "#1F78C8", "lineWidth": 3}, {"text": "Facebook", "y": 16, "width": 220, "height": 40, "size": 26, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"}]}},
    "FB_CONNECT_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "roundRect", "width": 120, "height": 40, "corner": 10, "fill": "#3B5998"}, {"text": "Connect", "width": 120, "height": 40, "size": 16, "color": "#FFFFFF", "align": "center"}, {"shape": "rect", "width": 0, "height": 0}]}},
    "FB_DISCONNECT_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "roundRect", "width": 120, "height": 40, "corner": 10, "fill": "#5A6B8C"}, {"text": "Disconnect", "width": 120, "height": 40, "size": 16, "color": "#FFFFFF", "align": "center"}, {"shape": "rect", "width": 0, "height": 0}]}},
    "GUEST_PIC_{S}x": {"kind": "Bitmap", "width": 60, "height": 60, "fill": "#A0A0A0"},
    "ICON_{S}x_WILD": {"width": 50, "height": 50}, "ICON_{S}x_LUCKY": {"width": 50, "height": 50},
    "ICON_{S}x_FREECELL": {"width": 50, "height": 50}, "ICON_{S}x_CHIPS": {"width": 50, "height": 50},
    "ICON_{S}x_COINS": {"width": 50, "height": 50}, "ICON_{S}x_CHEST": {"width": 50, "height": 50},
    "ICON_{S}x_DRAW5": {"width": 50, "height": 50}, "ICON_{S}x_MULTI_FREE_CELL": {"width": 50, "height": 50},
    "ICON_{S}x_DOUBLE_COINS": {"width": 50, "height": 50}, "ICON_{S}x_BUY": {"width": 50, "height": 50},
    "ANIM_{S}x_AWARD_GLOW_1": {"width": 80, "height": 80}, "ANIM_{S}x_AWARD_ANIM_1": {"width": 80, "height": 80},
    "ANIM_{S}x_PLACE_TYPE_1_NEW": {"width": 60, "height": 60}, "ANIM_{S}x_COLLECT_TYPE_1": {"width": 60, "height": 60},
    "ANIM_{S}x_PLACE_TYPE_1": {"kind": "MovieClip", "frames": 16, "width": 60, "height": 60},
    "ANIM_{S}x_PLACE_TYPE_FREE_CELL": {"kind": "MovieClip", "frames": 16, "width": 60, "height": 60},
    "ANIM_BINGO_{S}x_MAIN": {"kind": "MovieClip", "frames": 30, "children": [
      {"shape": "roundRect", "width": 300, "height": 120, "corner": 20, "fill": "#F0B020"},
      {"name": "rankMc", "x": 100, "y": 30, "children": [
        {"name": "numTxt", "text": "1", "width": 60, "height": 50, "size": 36, "color": "#FFFFFF"},
        {"name": "suffixTxt", "text": "st", "x": 60, "width": 40, "height": 30, "size": 18, "color": "#FFFFFF"}]}]},
    "ANIM_BINGO_{S}x_BAD": {"kind": "MovieClip", "frames": 30, "children": [
      {"shape": "roundRect", "width": 300, "height": 120, "corner": 20, "fill": "#7090C0"},
      {"name": "timerMc", "symbol": "CORE_TIMER_{S}x", "x": 100, "y": 30}]},
    "ANIM_BINGO_{S}x_GLOW": {"width": 120, "height": 120}, "ANIM_BINGO_{S}x_CIRCLE_GLOW": {"width": 120, "height": 120},
    "ANIM_BINGO_{S}x_YELLOW_GLOW": {"width": 120, "height": 120},
    "TUT_{S}x_MSG_BOX": {"children": [
      {"name": "bg", "children": [
        {"name": "middleMc", "shape": "rect", "width": 300, "height": 100, "fill": "#FFFFFF"},
        {"name": "rightMc", "shape": "rect", "x": 300, "width": 20, "height": 100, "fill": "#E0E0E0"}]},
      {"name": "txt", "text": "", "x": 20, "y": 10, "width": 280, "height": 80, "size": 18},
      {"name": "badgeMc", "shape": "circle", "x": -20, "y": -20, "width": 40, "fill": "#F0B020"}]},
    "TUT_{S}x_ARROW": {"kind": "MovieClip", "frames": 12, "children": [{"shape": "rect", "x": -10, "width": 20, "height": 50, "fill": "#F0B020"}]},
    "TUT_{S}x_FOCUS": {"width": 100, "height": 100},
    "LOADING_ANIMATION_{S}x": {"children": [
      {"shape": "circle", "width": 40, "fill": "#FFFFFF"}, {"shape": "circle", "width": 40, "fill": "#FFFFFF"},
      {"shape": "circle", "width": 60, "fill": "#F0B020"}, {"text": "", "width": 10, "height": 10},
      {"shape": "circle", "width": 40, "fill": "#FFFFFF"}]},
    "CORE_BUTTON_{S}x": {"kind": "SimpleButton", "states": {
      "up": [{"shape": "roundRect", "width": 160, "height": 50, "corner": 16, "fill": "#4CAF50"}, {"text": "OK", "width": 160, "height": 50, "size": 22, "color": "#FFFFFF", "align": "center"}, {"shape": "rect", "width": 0, "height": 0}],
      "down": [{"shape": "roundRect", "width": 160, "height": 50, "corner": 16, "fill": "#388E3C"}, {"text": "OK", "width": 160, "height": 50, "size": 22, "color": "#FFFFFF", "align": "center"}, {"shape": "rect", "width": 0, "height": 0}]}},
    "CORE_CLOSE_BUTTON_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "circle", "width": 40, "fill": "#C03030"}, {"text": "X", "width": 40, "height": 40, "size": 22, "color": "#FFFFFF", "align": "center"}, {"shape": "rect", "width": 0, "height": 0}]}},
    "CORE_TIMER_{S}x": {"kind": "MovieClip", "frames": 2, "children": [
      {"name": "txt", "text": "", "width": 80, "height": 40, "size": 24, "color": "#FFFFFF", "frames": [1, 1]}]}
  }
})";

void scaleNodes(std::vector<platform::art::ArtNode>& nodes, double s) {
    for (auto& n : nodes) {
        n.x *= s;
        n.y *= s;
        n.width *= s;
        n.height *= s;
        n.corner *= s;
        n.size *= s;
        n.lineWidth *= s;
        if (!n.symbol.empty()) n.symbol.replace(n.symbol.find("{S}"), 3, s == 1 ? "1" : "2");
        scaleNodes(n.children, s);
    }
}

// The library at one scale: names filled in, every length multiplied by the scale.
std::shared_ptr<platform::art::ArtLibrary> atScale(const platform::art::ArtLibrary& base, int scale) {
    std::vector<std::shared_ptr<const platform::art::SymbolDef>> symbols;
    for (const auto& def : base.symbols()) {
        if (scale == 1 && def->name.rfind("GDPR_POPUP_", 0) == 0) continue;  // the consent popup is 2x only
        auto copy = std::make_shared<platform::art::SymbolDef>(*def);
        copy->name.replace(copy->name.find("{S}"), 3, std::to_string(scale));
        copy->width *= scale;
        copy->height *= scale;
        for (auto* list : {&copy->children, &copy->up, &copy->over, &copy->down, &copy->hit}) scaleNodes(*list, scale);
        symbols.push_back(std::move(copy));
    }
    return std::make_shared<platform::art::ArtLibrary>("core_" + std::to_string(scale) + "x", std::move(symbols));
}

// Its own class space (classes point back at the space they live in, so it is filled in place).
platform::art::ClassSpace& registry() {
    static platform::art::ClassSpace space;
    static const bool filled = [] {
        auto base = platform::art::ArtLibraryReader::read(kCoreArt);
        if (!base) return false;
        space.define(atScale(*base, 1));
        space.define(atScale(*base, 2));
        return true;
    }();
    (void)filled;
    return space;
}

}  // namespace

platform::art::ArtClassPtr EmbeddedAssets_Core::getClass(const std::string& name) {
    return registry().getDefinition(name);
}

platform::art::ArtClassPtr EmbeddedAssets_Core::getBingoAnimAsset(const std::string& name) {
    int scale = static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    return getClass("ANIM_BINGO_" + std::to_string(scale < 1 ? 1 : scale) + "x_" + name);
}

std::vector<std::string> EmbeddedAssets_Core::names() { return registry().names(); }

}  // namespace bingo
