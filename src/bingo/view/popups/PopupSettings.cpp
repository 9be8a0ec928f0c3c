/*
 * Builds the settings popup and handles its links, its key code and the way back to the lobby.
 * init() fills the art and collects listeners with their targets in _listeners, which cleanUp()
 * empties. The lobby button is registered as a closing button, so closeBtnClickListener() sorts
 * out plain closing, leaving for the lobby at once, and leaving after a confirmation when a game
 * is being played. Messages are not drawn here but requested as generic popups through the
 * context.
 */
#include "bingo/view/popups/PopupSettings.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/root/BingoAirSettings.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/popups/PopupVOSettings.h"
#include "core/GameEnvironment.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/host/Browser.h"
#include "platform/host/Clipboard.h"
#include "platform/host/XdgOpen.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupSettings, "com.torvik.bingo.view.popups::PopupSettings")

namespace bingo {

using platform::Value;
using platform::display::MouseEvent;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

// The position ties together the icon's name, its label below, its place in _icons, its frame and
// the type passed to setIconEnable(); a change of order has to be made in all of them.
constexpr const char* kIconNames[PopupSettings::ICON_COUNT] = {"sfxMc", "musicMc", "voiceMc", "supportMc", "graphicMc"};
constexpr const char* kIconLabels[PopupSettings::ICON_COUNT] = {"270", "271", "272", "273", "274"};

std::shared_ptr<PopupVOGeneric> messageData() {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    return vo;
}

}  // namespace

void PopupSettings::init(const std::string& userId, bool isPlayingGame) {
    if (_status >= STATUS_CLOSING) return;
    _isPlayingGame = isPlayingGame;
    setDisplayAsset(AssetsKeys::POPUP_SETTINGS_1);
    if (!_display || _status >= STATUS_CLOSING) return;
    for (int i = 0; i < ICON_COUNT; ++i) {
        auto icon = part<MovieClip>(_display, kIconNames[i]);
        // Stored even when null, so the positions stay aligned; setIconEnable() tests for it.
        _icons[static_cast<std::size_t>(i)] = icon;
        if (!icon) continue;
        // Frames count from 1: "sfxMc" stops at frame 1 and "graphicMc" at frame 5.
        icon->gotoAndStop(i + 1);
        setText(part<TextField>(icon, "txt"), msg(kIconLabels[i]));
        icon->setButtonMode(true);
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    setText(part<TextField>(_display, "userIdTxt"), msg("331") + " " + userId);
    setText(part<TextField>(_display, "titleTxt"), msg("328"));
    auto env = core::GameEnvironment::current();
    const platform::Value version = env ? env->getString(core::GameEnvironment::KEY_VERSION) : platform::Value();
    setText(part<TextField>(_display, "versionTxt"), "v" + (version.isNullish() ? std::string() : version.toString()));
    setText(part<TextField>(_display, "descTxt"), std::string(BingoAirSettings::STORE_BUILD ? "" : "DEV"));
    // The digit at the end of the name is what linkClick() later turns into an index into urls.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "linkBtn" + std::to_string(i);
        if (auto link = _display->getChildByName(name)) {
            auto id =
                link->addEventListener(MouseEvent::CLICK, [this, name](platform::events::Event&) { linkClick(name); });
            // The target is kept with the id, because removal has to be called on the object that
            // was listened to.
            _listeners.emplace_back(link, id);
        }
    }
    auto vo = std::dynamic_pointer_cast<PopupVOSettings>(_vo);
    auto lobby = part<SimpleButton>(_display, "lobbyBtn");
    // Remembered so that closeBtnClickListener() can recognise a lobby click among the closing
    // buttons.
    _lobbyBtn = lobby;
    if (vo && vo->showLobby())
        registerToClose(lobby);
    else if (lobby)
        lobby->setVisible(false);
    // The text is also emptied when there is no environment at all.
    if (!(env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD)))
        setText(part<TextField>(_display, "mergeAccountTxt"), std::string());

    auto player = getInjectedInstance<BingoPlayer>();
    auto linkBtn3 = _display->getChildByName("linkBtn3");
    // The extra link is placed relative to linkBtn3, so it needs that button as well as the
    // player's flag. With linkBtn3 at 400, 300 it stands at 250, 370.
    if (player && player->isEuUser() == 1 && linkBtn3) {
        _keyCodeLink = std::make_shared<TextField>();
        // Borrows the format of the user id text; without that field the link keeps the default
        // format.
        if (auto idTxt = part<TextField>(_display, "userIdTxt"))
            _keyCodeLink->setDefaultTextFormat(idTxt->defaultTextFormat());
        _keyCodeLink->setHtmlText("<u>Get your Key Code</u>");
        _keyCodeLink->setX(linkBtn3->x() - 150);
        _keyCodeLink->setY(linkBtn3->y() + 70);
        _keyCodeLink->setScaleX(2.5);
        _keyCodeLink->setScaleY(2.5);
        _keyCodeLink->setAutoSize(platform::display::TextFieldAutoSize::Left);
        _keyCodeLink->setSelectable(false);
        _display->addChild(_keyCodeLink);
        auto id =
            _keyCodeLink->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { keyCodeClick(); });
        _listeners.emplace_back(_keyCodeLink, id);
    }
}

void PopupSettings::setIconEnable(int type, bool enabled) {
    if (type < 0 || type >= ICON_COUNT) return;
    auto icon = _icons[static_cast<std::size_t>(type)];
    if (!icon) return;
    if (enabled)
        icon->setFilters({});
    else
        core::UIUtils::addAdjustColorFilter(icon, true, 0, 0, 0, -100);
}

bool PopupSettings::openPage(const std::string& url) {
    // The address is checked before anything is handed to the browser; either failure is logged
    // and gives false.
    if (!platform::host::XdgOpen::isWebAddress(url)) {
        core::Log::log("[PopupSettings] - not a web address, not opened: " + url);
        return false;
    }
    if (!platform::host::Browser::open(url)) {
        core::Log::log("[PopupSettings] - no browser to open " + url);
        return false;
    }
    return true;
}

void PopupSettings::linkClick(const std::string& buttonName) {
    // "linkBtn2" gives '2' - '0' = 2. A last character below '0' wraps to a huge unsigned value
    // and fails the range check. The name must not be empty, which holds for the names made in
    // init().
    const std::size_t index = static_cast<std::size_t>(buttonName.back() - '0');
    if (index >= urls.size()) return;
    openPage(urls[index]);
}

// The key code is shown and copied, never put into an address.
void PopupSettings::keyCodeClick() {
    auto player = getInjectedInstance<BingoPlayer>();
    const std::string code = player ? player->euUserHash() : std::string();
    auto vo = messageData();
    vo->title = "Key Code";
    vo->body = code;
    vo->isBodyTextSelectable = true;
    vo->buttonTexts = {std::string("COPY")};
    // Captures the code by value and nothing of the popup, so copying works after the settings
    // have closed. Only button 1 copies.
    vo->callback = platform::Callback([code](const Value& button) {
        if (button.toInt() != 1) return;
        if (!platform::host::Clipboard::setText(code)) core::Log::log("[PopupSettings] - no clipboard to copy to");
    });
    dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

// Shared by both ways to the lobby, the direct one and the confirmed one.
void PopupSettings::backToLobby() {
    dispatchContextEvent(std::make_shared<BingoUIEvent>(BingoUIEvent::USER_BACK_TO_LOBBY));
    dispatchContextEvent(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_LOBBY));
}

void PopupSettings::closeBtnClickListener(platform::events::Event& event) {
    const bool lobby = _lobbyBtn && event.currentTarget() == _lobbyBtn.get();
    if (!lobby) {
        BingoPopup::closeBtnClickListener(event);
        return;
    }
    core::Log::log("[" + className() + "] - User Click backToLobby");
    // Outside a game nothing needs confirming: the lobby events go out first, then the popup
    // closes the usual way.
    if (!_isPlayingGame) {
        backToLobby();
        BingoPopup::closeBtnClickListener(event);
        return;
    }
    auto vo = messageData();
    vo->title = msg("275");
    vo->body = msg("276");
    vo->buttonTexts = {msg("277")};
    // The answer may come after this popup has gone, hence the weak pointer. Until button 1 is
    // pressed the settings stay open and no lobby event is sent.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    vo->callback = platform::Callback([weak](const Value& button) {
        auto self = std::dynamic_pointer_cast<PopupSettings>(weak.lock());
        if (!self || button.toInt() != 1) return;
        self->backToLobby();
        // Closed directly, as the click event that began this is over by the time the answer
        // comes.
        self->close();
    });
    dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

void PopupSettings::cleanUp() {
    // Comes first, since the lambdas hold a bare this and must not be called once the popup is
    // torn down.
    for (auto& [target, id] : _listeners)
        target->removeEventListener(id);
    _listeners.clear();
    _icons = {};
    _keyCodeLink = nullptr;
    _lobbyBtn = nullptr;
    BingoPopup::cleanUp();
}

}  // namespace bingo
