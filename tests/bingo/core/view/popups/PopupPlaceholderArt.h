/*
 * Builds simple vector art for the generic and consent popups and puts it where the game's layout
 * looks for its assets. Small helpers make boxes, text fields and buttons, and two builders
 * assemble them under the part names the popups search for. Handle classes wrap each tree, and
 * install() registers those classes with the layout position. It has to run before a popup is
 * opened. Tests compare against the coordinates here, so moving a part changes their expected
 * values.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/mvc/ClassRef.h"

namespace bingotest {

using namespace platform::display;

// Stand-in art for the generic and consent popups, with every named part they use: panels,
// text fields and three-state buttons whose label is second from the top in each state.
class PopupPlaceholderArt {
public:
    // The corner radius defaults to 16; 0 gives square corners, as needed for a full-screen
    // background. The outline is 3 wide and drawn along the edge, so it is part of the look of
    // every box.
    static std::shared_ptr<Shape> box(double x, double y, double w, double h, std::uint32_t color, double radius = 16) {
        auto shape = std::make_shared<Shape>();
        shape->graphics().lineStyle(3, 0x203040);
        shape->graphics().beginFill(color);
        shape->graphics().drawRoundRect(x, y, w, h, radius, radius);
        shape->graphics().endFill();
        return shape;
    }
    // The format is set before the text, so the label goes in with its size, colour and centring
    // already in place.
    static std::shared_ptr<TextField> text(const std::string& name, double x, double y, double w, double h, double size,
                                           std::uint32_t color, const std::string& label = "") {
        auto field = std::make_shared<TextField>();
        field->setName(name);
        TextFormat format;
        format.size = size;
        format.color = color;
        format.bold = true;
        format.align = TextFormatAlign::Center;
        field->setDefaultTextFormat(format);
        field->setWordWrap(true);
        field->setMultiline(true);
        field->setX(x);
        field->setY(y);
        field->setWidth(w);
        field->setHeight(h);
        field->setText(label);
        return field;
    }
    static std::shared_ptr<SimpleButton> button(const std::string& name, double x, double y, double w, double h,
                                                std::uint32_t color, const std::string& label) {
        // Makes a new sprite on each call, because a display object can have just one parent and
        // the three states must not share children.
        auto state = [&](std::uint32_t fill) {
            auto sprite = std::make_shared<Sprite>();
            sprite->addChild(box(0, 0, w, h, fill, h / 2));
            // The field is 28 high and starts 14 above the middle: on a button 64 high it runs
            // from 18 to 46.
            sprite->addChild(text("label", 0, h / 2 - 14, w, 28, 20, 0xFFFFFF, label));
            // An empty top layer that makes the label second from the top. Without it the index
            // numChildren - 2 would hit the box, and the cast to a text field would give null.
            sprite->addChild(std::make_shared<Shape>());
            return sprite;
        };
        // Adds or takes 16 in each colour channel: 0x2E9A3E becomes 0x3EAA4E and 0x1E8A2E. Each
        // channel must lie between 0x10 and 0xEF, or the sum carries into its neighbour.
        auto made = std::make_shared<SimpleButton>(state(color), state(color + 0x101010), state(color - 0x101010),
                                                   box(0, 0, w, h, color, h / 2));
        made->setName(name);
        made->setX(x);
        made->setY(y);
        return made;
    }

    // The panel is 726 x 452, with btn1 and btn2 each 120 from its sides (406 + 200 = 606 = 726 -
    // 120).
    static DisplayObjectPtr generic() {
        auto art = std::make_shared<Sprite>();
        auto bg = std::make_shared<Sprite>();
        bg->setName("bg");
        auto middle = box(0, 0, 726, 452, 0xF4E7C8, 32);
        // The panel has its own name inside "bg" so that the background scale can shrink it
        // without touching the title, the contents or the close button.
        middle->setName("dynamicMc");
        bg->addChild(middle);
        art->addChild(bg);
        art->addChild(box(40, 16, 646, 64, 0x7B3FA0, 24));
        art->addChild(text("titleTxt", 40, 28, 646, 48, 30, 0xFFFFFF, "Title"));
        auto contents = std::make_shared<Sprite>();
        contents->setName("contents");
        // The base that the text shift multiplies; the body and the numbered buttons are placed
        // relative to it and move together.
        contents->setY(100);
        contents->addChild(text("bodyTxt", 50, 20, 626, 180, 22, 0x402010, "Body"));
        contents->addChild(button("btn1", 120, 240, 200, 64, 0x2E9A3E, "YES"));
        contents->addChild(button("btn2", 406, 240, 200, 64, 0xC0392B, "NO"));
        art->addChild(contents);
        // Hangs over the panel's top right corner by 18 each way: 680 + 64 = 744 against a width
        // of 726, and y is -18.
        art->addChild(button("closeBtn", 680, -18, 64, 64, 0xB03030, "X"));
        return art;
    }

    // Flat, unlike the generic art: title, body, links and accept button are direct children, with
    // no "bg" or "contents" between.
    static DisplayObjectPtr gdpr() {
        auto art = std::make_shared<Sprite>();
        art->addChild(box(0, 0, 726, 452, 0xE8F0F8, 32));
        art->addChild(box(40, 16, 646, 64, 0x1F5F9F, 24));
        art->addChild(text("titleTxt", 40, 28, 646, 48, 30, 0xFFFFFF, "Title"));
        art->addChild(text("bodyTxt", 50, 110, 626, 150, 22, 0x102030, "Body"));
        for (int i = 1; i <= 2; ++i) {
            auto link = std::make_shared<Sprite>();
            link->setName("linkBtn_" + std::to_string(i));
            // Leaves 70 free at both sides: the second link ends at 386 + 270 = 656, and 726 - 656
            // = 70.
            link->setX(i == 1 ? 70 : 386);
            link->setY(270);
            link->addChild(box(0, 0, 270, 44, 0xFFFFFF, 12));
            link->addChild(text("linkTxt", 0, 8, 270, 32, 20, 0x1F5FBF, "link"));
            art->addChild(link);
        }
        art->addChild(button("btn", 263, 350, 200, 64, 0x2E9A3E, "ACCEPT"));
        return art;
    }

    // Registers both under the layout's popup asset keys, and the layout rows.
    static void install();
};

// Needs no constructor arguments, so it can be made from its class reference; each instance builds
// a fresh tree.
class PlaceholderGenericArt : public platform::art::DisplayHandle {
public:
    PlaceholderGenericArt() : DisplayHandle(PopupPlaceholderArt::generic()) {}
};

class PlaceholderGdprArt : public platform::art::DisplayHandle {
public:
    PlaceholderGdprArt() : DisplayHandle(PopupPlaceholderArt::gdpr()) {}
};

// Derives from the layout to write its static tables. They outlast a single test, so each fixture
// fills them again.
class PlaceholderLayout : public bingo::UILayout {
public:
    static void install() {
        // Clears every row first, so no position from an earlier layout remains; then the generic
        // popup gets its own.
        values.assign(bingo::UILayoutKeys::TOTAL_KEYS, nullptr);
        // Centres the 726 x 452 panel on a 1024 x 768 stage: (1024 - 726) / 2 = 149 and (768 -
        // 452) / 2 = 158.
        values[bingo::UILayoutKeys::POPUP_GENERIC] =
            std::make_shared<std::vector<double>>(std::vector<double>{149, 158});
        assets[bingo::UILayoutKeys::ASSET_KEYS_GENERIC] = platform::mvc::ClassRef::of<PlaceholderGenericArt>();
        assets[bingo::UILayoutKeys::ASSET_KEYS_GDPR_POPUP] = platform::mvc::ClassRef::of<PlaceholderGdprArt>();
    }
};

// Defined down here because it needs PlaceholderLayout complete, and inline because the header may
// be included in several test files.
inline void PopupPlaceholderArt::install() {
    PlaceholderLayout::install();
}

}  // namespace bingotest
