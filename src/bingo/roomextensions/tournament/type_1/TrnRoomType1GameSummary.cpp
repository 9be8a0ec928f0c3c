/*
 * Fills the art of a tournament round's summary once it has loaded: a row with the points of each
 * of three rounds, their total and the fixed captions. The chest count goes into the popup's value
 * object before the base class handles the art, and the texts are written after it. The points
 * come from setRoundsPoints, so that has to be called before the art arrives. The reward and chest
 * overrides are empty, so calls that reach them through the base class do nothing.
 */
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1GameSummary.h"

#include <algorithm>

#include "core/utils/UIUtils.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TrnRoomType1GameSummary,
                     "com.torvik.bingo.roomextensions.tournament.type_1::TrnRoomType1GameSummary")

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

// Replaces just the first "%n%": "%n% pts" with 40 gives "40 pts", and a text without the mark
// comes back unchanged.
std::string withNumber(std::string text, int n) {
    if (const auto at = text.find("%n%"); at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}

}  // namespace

void TrnRoomType1GameSummary::loadCompleteListener(platform::display::DisplayObjectPtr display,
                                                   const platform::Value& data) {
    if (auto vo = std::dynamic_pointer_cast<PopupVOGameSummary>(_vo))
        vo->pushCollection(nsVOSetterKey(), CHEST_ITEM, std::max(0, vo->chest()));
    PopupGameSummary::loadCompleteListener(std::move(display), data);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    // The display was moved into the base call, so the art is taken from _display; if that is null
    // or no container, no text is written.
    if (!art) return;
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        const int points = _roundsPoints[static_cast<std::size_t>(i)];
        // The two name series count differently: the first round fills "RoundText_1" but
        // "roundPointsTxt0".
        setText(part<TextField>(art, "RoundText_" + std::to_string(i + 1)),
                msg("298") + " " + std::to_string(i + 1) + ":");
        setText(part<TextField>(art, "roundPointsTxt" + std::to_string(i)),
                points != NOT_PLAYED ? withNumber(msg("201"), points) : withNumber(msg("202"), NOT_PLAYED));
        // NOT_PLAYED is -1 and must stay out of the sum: 120, 30 and -1 total 150, not 149.
        if (points > 0) total += points;
    }
    setText(part<TextField>(art, "roundPointsTxtTotal"), withNumber(msg("201"), total));
    if (auto button = part<SimpleButton>(art, "continueBtn")) {
        button->setEnabled(true);
        core::UIUtils::enableDisplay(button, true);
    }
    setText(part<TextField>(art, "titleScoreTxt"), msg("299"));
    setText(part<TextField>(art, "totalTxt"), msg("267") + " :");
}

void TrnRoomType1GameSummary::addReward(int, int) {}

void TrnRoomType1GameSummary::addChests(bool) {}

void TrnRoomType1GameSummary::openChests() {}

}  // namespace bingo
