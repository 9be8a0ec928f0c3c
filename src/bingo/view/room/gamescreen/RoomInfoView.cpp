/*
 * Draws the room info panel and fills in its figures. init() reads the logo box from the layout
 * and places the panel art; addRoomLogo() fits a logo into that box, measured from the panel's
 * position. updateInfo() hands the player count and the bingos left to two updaters, which write a
 * text only when its number changes. init() has to come first, as without the art both updaters
 * return before they record anything.
 */
#include "bingo/view/room/gamescreen/RoomInfoView.h"

#include <algorithm>

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::RoomInfoView, "com.torvik.bingo.view.room.gamescreen::RoomInfoView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

std::shared_ptr<TextField> fieldIn(const DisplayObjectPtr& parent, const char* name) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    return container ? std::dynamic_pointer_cast<TextField>(container->getChildByName(name)) : nullptr;
}

// With 25 for the mark, "%n% players" becomes "25 players"; a text without the mark comes back
// unchanged.
std::string replaceFirst(std::string text, const std::string& mark, const std::string& with) {
    if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
    return text;
}

}  // namespace

void RoomInfoView::init(core::nsViewSetter key, const std::shared_ptr<core::AssetsClassPool>& pool,
                        const InitData& extra) {
    GameScreenComponent::init(key, pool, extra);
    // A missing or shorter row leaves all four box values at their defaults, since index 5 is the
    // last one read.
    if (auto row = UILayout::getValues(UILayoutKeys::GAME_ROOM_INFO); row && row->size() >= 6) {
        _boxX = (*row)[2];
        _boxY = (*row)[3];
        _boxW = (*row)[4];
        _boxH = (*row)[5];
    }
    _display = createArt(pool, AssetsKeys::GAME_ROOM_INFO);
    if (!_display) return;
    const auto at = UILayout::getPos(UILayoutKeys::GAME_ROOM_INFO).value_or(Point{0, 8});
    _display->setX(at.x);
    _display->setY(at.y);
    addChild(_display);
}

void RoomInfoView::addRoomLogo(const DisplayObjectPtr& logo) {
    if (!logo || isCleaned()) return;
    if (_logo && _logo->parent()) _logo->parent()->removeChild(_logo);
    _logo = logo;
    const double px = _display ? _display->x() : 0, py = _display ? _display->y() : 0;
    const double cx = px + _boxX + core::UIUtils::halvedAsInteger(_boxW);
    const double cy = py + _boxY + core::UIUtils::halvedAsInteger(_boxH);
    // Fitted to the box and centred on it; a logo drawn about its origin has its origin there.
    const Rectangle box = logo->getBounds(logo.get());
    // The smaller ratio keeps the whole logo inside undistorted: in a 122 by 60 box, a 244 by 60
    // logo gets min(0.5, 1) = 0.5. Empty bounds keep scale 1, which avoids dividing by zero.
    const double scale = box.width > 0 && box.height > 0 ? std::min(_boxW / box.width, _boxH / box.height) : 1;
    logo->setScaleX(scale);
    logo->setScaleY(scale);
    // A logo spanning 0 to 244 has its own centre at 122, so at scale 0.5 its origin goes 61 to
    // the left of cx.
    logo->setX(cx - (box.x + box.width / 2) * scale);
    logo->setY(cy - (box.y + box.height / 2) * scale);
    addChild(logo);
}

void RoomInfoView::cleanUp() {
    if (_pulse) _pulse->cleanUp();
    _pulse.reset();
    GameScreenComponent::cleanUp();
}

void RoomInfoView::updateInfo(int players, int bingosLeft, const std::shared_ptr<core::LocaleXML>& locale) {
    // Stored first, because both updaters take their wording from it.
    _locale = locale;
    updatePlayers(players);
    updateBingosLeft(bingosLeft);
}

void RoomInfoView::updatePlayers(int players) {
    // _players starts at -1, so a first count of 0 is still written.
    if (!_display || players == _players) return;
    _players = players;
    if (auto field = fieldIn(_display, "playersTxt"))
        field->setText(replaceFirst(_locale ? _locale->msg("278") : "%n%", "%n%", std::to_string(players)));
}

void RoomInfoView::updateBingosLeft(int bingosLeft) {
    if (!_display || bingosLeft == _bingosLeft || bingosLeft < 0) return;
    _bingosLeft = bingosLeft;
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    auto bingoMc = container ? container->getChildByName("bingoMc") : nullptr;
    if (auto field = fieldIn(bingoMc, "bingoTxt")) field->setText(std::to_string(bingosLeft));
    if (auto field = fieldIn(bingoMc, "nameTxt")) field->setText(_locale ? _locale->msg("279") : "");
    // A count of 16 stays quiet and 15 pulses. The sound goes out even when the art has no counter
    // to scale.
    if (bingosLeft >= PULSE_BELOW) return;
    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>("1"));
    if (!bingoMc) return;
    // One pulse at a time: a new change restarts it from where the last one left the counter.
    if (_pulse) _pulse->cleanUp();
    auto pulse = _pulse = std::make_shared<core::Tweener>(bingoMc);
    auto scaled = [](double scale) {
        Value vars = Value::object();
        vars.set("scaleX", scale);
        vars.set("scaleY", scale);
        return vars;
    };
    // The last step returns to 1, so a pulse restarted halfway still ends at normal size.
    pulse->push(0.1, scaled(1.2));
    pulse->push(0.1, scaled(1));
    pulse->start();
}

}  // namespace bingo
