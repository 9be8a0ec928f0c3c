#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

namespace core {
class AssetsClassPool;
class LocaleXML;
}  // namespace core

namespace bingo {

class AppMemory;
class BingoSettingsXML;
class BingoPlayer;
class BingoViewPort;

// What the lobby hands to each tab's carousel when it builds it.
struct LobbyBuildArgs {
    std::shared_ptr<BingoSettingsXML> settings;
    std::shared_ptr<core::LocaleXML> locale;
    std::shared_ptr<core::AssetsClassPool> classPool;
    std::shared_ptr<platform::events::EventDispatcher> contextDispatcher;
    std::shared_ptr<BingoPlayer> player;
    std::shared_ptr<BingoViewPort> viewport;
    // The app's memory of the lobby; a lobby built without one keeps its own.
    std::shared_ptr<AppMemory> memory;
};

// Base of a lobby tab's room carousel: the tab's record, its two arrows and the menu container.
class LobbySubMenuView : public BingoView {
public:
    static constexpr const char* ROOM_SELECT = "LobbySubMenuView.roomSelect";

    static std::shared_ptr<LobbySubMenuView> createInstance(const platform::Value& record);

    explicit LobbySubMenuView(const platform::Value& record = platform::Value::object());

    virtual void init(const LobbyBuildArgs& args);
    virtual void moveRoom(bool left) { (void)left; }
    // The tab id the record's hyperlinks give for that game-server room id.
    std::optional<std::string> getHyperLinkForRoom(const std::string& roomId) const;
    const platform::Value& data() const { return _data; }
    const std::string& id() const { return _id; }
    virtual void hide();
    virtual void show();
    void cleanUp() override;

    const platform::display::DisplayObjectPtr& leftArrow() const { return _leftArrow; }
    const platform::display::DisplayObjectPtr& rightArrow() const { return _rightArrow; }

protected:
    platform::Value _data;
    std::string _id;
    std::shared_ptr<core::AssetsClassPool> _classPool;
    std::shared_ptr<AppMemory> _memory;
    platform::display::DisplayObjectPtr _leftArrow, _rightArrow;
    platform::events::ListenerId _leftListener = 0, _rightListener = 0;
    std::shared_ptr<core::FlashSprite> _menuContainer;
};

}  // namespace bingo
