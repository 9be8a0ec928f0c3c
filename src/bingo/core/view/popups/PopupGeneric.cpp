/*
 * Fills the generic popup's art from a PopupVOGeneric and fits it to the panel. createUI runs
 * after the mediator's initialisation, or from show when the data has no mediator. It sets texts,
 * picture and buttons, then scales the background and shifts the contents; fitToPanel comes last
 * because it measures the outcome of those steps. A click on a registered button passes its number
 * to the data's callback and then closes the popup.
 */
#include "bingo/core/view/popups/PopupGeneric.h"

#include <algorithm>
#include <string>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/popups/PopupVOGenericRules.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;
using Rules = PopupVOGenericRules;

void PopupGeneric::setVO(core::nsVOSetter key, std::shared_ptr<core::PopupDataVO> vo) {
    // _vo is read only after the base call; data of another type leaves _customContainer as it
    // was.
    BingoBasePopup::setVO(key, std::move(vo));
    if (auto data = std::dynamic_pointer_cast<PopupVOGeneric>(_vo)) _customContainer = data->customContainer;
}

void PopupGeneric::initAfterMediator() {
    BingoBasePopup::initAfterMediator();
    createUI();
}

void PopupGeneric::show() {
    BingoBasePopup::show();
    auto data = std::dynamic_pointer_cast<PopupVOGeneric>(_vo);
    // A display that is already loaded is not built again.
    if (data && data->hasNoMediator && _status < STATUS_DISPLAY_LOADED) createUI();
}

void PopupGeneric::createUI() {
    auto data = std::dynamic_pointer_cast<PopupVOGeneric>(_vo);
    // Default data stands in when _vo is not a PopupVOGeneric, so the code below needs no null
    // checks.
    PopupVOGeneric none;
    const PopupVOGeneric& vo = data ? *data : none;
    if (vo.hideClose && vo.totalButtons <= 0) {
        // Nothing could ever close it.
        core::Log::logError("PopupGeneric.createUI", platform::Value("a popup without buttons needs its close button"));
        cleanUp();
        return;
    }
    auto pos = UILayout::getPos(UILayoutKeys::POPUP_GENERIC).value_or(platform::display::Point{});
    auto art = makeDisplay(UILayout::getAsset(UILayoutKeys::ASSET_KEYS_GENERIC));
    if (art) {
        art->setX(pos.x);
        art->setY(pos.y);
    }
    loadCompleteListener(art);
    // Loading may end without a display or with the popup closed, and then there is nothing to lay
    // out.
    if (!_display || _status == STATUS_CLOSED) return;

    if (auto title = Rules::part<TextField>(_display, "titleTxt")) title->setText(vo.title.value_or(""));
    auto contents = Rules::part<DisplayObjectContainer>(_display, "contents");
    if (auto body = Rules::part<TextField>(contents, "bodyTxt")) {
        body->setSelectable(vo.isBodyTextSelectable);
        // Messages run to two sentences and carry their own line breaks.
        body->setMultiline(true);
        body->setWordWrap(true);
        body->setText(vo.body.value_or(""));
    }
    // The art has two button slots: totalButtons of 5 shows 2, and -1 shows none.
    int shown = std::clamp(vo.totalButtons, 0, 2);
    // The looks are swapped before the loop, so each caption is written to the look its slot ends
    // up with.
    if (vo.firstButtonLeaves)
        swapLooks(Rules::part<SimpleButton>(contents, "btn1"), Rules::part<SimpleButton>(contents, "btn2"));
    showPicture(vo.picture);
    for (int i = 0; i < 2; ++i) {
        auto button = Rules::part<SimpleButton>(contents, "btn" + std::to_string(i + 1));
        if (!button) continue;
        if (i >= shown) {
            button->setVisible(false);
            continue;
        }
        // A missing or unset text leaves the caption drawn in the art.
        if (i < static_cast<int>(vo.buttonTexts.size()) && vo.buttonTexts[i]) {
            core::ButtonTexts::setBtnText(*button, *vo.buttonTexts[i]);
        }
        registerToClose(button);
        // Two shown buttons stay in place. A single one moves right by 0.7 of its width: 140 for a
        // button 200 wide.
        button->setX(button->x() + (2 - shown) * button->width() * 0.7);
    }
    auto closeBtn = Rules::part<SimpleButton>(_display, "closeBtn");
    if (vo.bgScale < 1) {
        auto bg = Rules::part<DisplayObjectContainer>(_display, "bg");
        if (auto middle = Rules::part<platform::display::DisplayObject>(bg, "dynamicMc")) middle->setScaleY(vo.bgScale);
        // The title and the close button take only 30% of the background's shrinking: a bgScale of
        // 0.5 gives f = 0.85.
        double f = 1 - (1 - vo.bgScale) * 0.3;
        if (auto title = Rules::part<TextField>(_display, "titleTxt")) title->setScaleY(f);
        if (closeBtn) {
            closeBtn->setScaleX(f);
            closeBtn->setScaleY(f);
        }
    }
    // Despite its name this is a factor, not a percentage: 0.9 moves contents from y 200 to 180.
    // Zero or less means no shift.
    if (vo.textShiftPercent > 0 && contents) contents->setY(contents->y() * vo.textShiftPercent);
    fitToPanel(shown);
    if (closeBtn) {
        if (vo.hideClose) {
            closeBtn->setVisible(false);
        } else {
            registerToClose(closeBtn);
        }
    }
}

// The two button slots trade their looks: names, places and listeners stay, so button numbers keep
// their meaning.
void PopupGeneric::swapLooks(const std::shared_ptr<SimpleButton>& a, const std::shared_ptr<SimpleButton>& b) {
    if (!a || !b) return;
    // The states of a are saved first, because a is overwritten before b is assigned.
    auto up = a->upState(), over = a->overState(), down = a->downState(), hit = a->hitTestState();
    a->setUpState(b->upState());
    a->setOverState(b->overState());
    a->setDownState(b->downState());
    a->setHitTestState(b->hitTestState());
    b->setUpState(up);
    b->setOverState(over);
    b->setDownState(down);
    b->setHitTestState(hit);
}

void PopupGeneric::showPicture(const std::string& label) {
    auto picture = Rules::part<MovieClip>(_display, "pictureMc");
    if (!picture) return;
    const auto& labels = picture->currentLabels();
    // gotoAndStop is reached only with a label the clip has; an unknown label hides the picture
    // instead of showing an unrelated frame.
    const bool known = std::any_of(labels.begin(), labels.end(),
                                   [&](const platform::display::FrameLabel& l) { return l.name == label; });
    picture->setVisible(known);
    if (known) picture->gotoAndStop(label);
}

// Whatever the background's scale and the text shift, the buttons sit inside the panel's bottom edge
// and the body is centred between the title ribbon and the buttons, so every generic popup looks alike.
void PopupGeneric::fitToPanel(int shown) {
    // Heights are worked out in the display's coordinates, so contents->y() is subtracted when a
    // child of contents is placed. For a shrunk panel the display first moves down by half the
    // lost height: a panel now 300 high at scale 0.75 was 400 in full, so it moves by 50.
    auto bg = Rules::part<DisplayObjectContainer>(_display, "bg");
    auto panel = Rules::part<platform::display::DisplayObject>(bg, "dynamicMc");
    auto contents = Rules::part<DisplayObjectContainer>(_display, "contents");
    auto title = Rules::part<TextField>(_display, "titleTxt");
    if (!panel || !contents || !title) return;
    // A shrunk background keeps the panel's centre where the full one had it.
    if (panel->scaleY() > 0 && panel->scaleY() < 1)
        _display->setY(_display->y() + panel->height() * (1 / panel->scaleY() - 1) * 0.5);
    const double panelTop = bg->y() + panel->y();
    const double panelBottom = panelTop + panel->height();
    const double margin = title->height() * 0.5;
    // With no buttons shown, the body's room reaches down towards the panel's bottom edge.
    double buttonsTop = panelBottom;
    for (int i = 0; i < shown; ++i) {
        auto button = Rules::part<SimpleButton>(contents, "btn" + std::to_string(i + 1));
        if (!button) continue;
        const double top = panelBottom - margin - button->height();
        button->setY(top - contents->y());
        buttonsTop = std::min(buttonsTop, top);
    }
    auto body = Rules::part<TextField>(contents, "bodyTxt");
    if (!body) return;
    const double top = title->y() + title->height() + margin * 0.5;
    // A title and buttons that meet or overlap leave a room of 0, never a negative one.
    const double room = std::max(0.0, buttonsTop - margin * 0.5 - top);
    // A picture stands at the body's left, centred in its room; the body keeps its right edge.
    auto picture = Rules::part<MovieClip>(_display, "pictureMc");
    if (picture && picture->visible()) {
        // The right edge is taken before the body moves. A body at x 100 and 400 wide, beside a
        // picture 120 wide with a margin of 20, ends up at x 240 and 260 wide.
        const double right = body->x() + body->width();
        picture->setX(contents->x() + body->x());
        picture->setY(top + std::max(0.0, (room - picture->height()) * 0.5));
        const double left = picture->x() + picture->width() + margin - contents->x();
        body->setX(left);
        body->setWidth(std::max(0.0, right - left));
    }
    // Measured after the width change, since a narrower body wraps into more lines. A room of 200
    // and a text of 80 give an offset of 60 and a height of 140. Text taller than the room starts
    // at its top and keeps its full height.
    const double offset = std::max(0.0, (room - body->textHeight()) * 0.5);
    body->setY(top + offset - contents->y());
    body->setHeight(std::max(room - offset, body->textHeight()));
}

void PopupGeneric::closeBtnClickListener(platform::events::Event& click) {
    // Slot names survive swapLooks, so the number reported is that of the slot, whatever look it
    // wears.
    Rules::answer(dynamic_cast<PopupVOGeneric*>(_vo.get()), click);
    BingoBasePopup::closeBtnClickListener(click);
}

}  // namespace bingo
